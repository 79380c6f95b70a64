/*
 * Copies a table row into a PayLine by walking a list that pairs field names with members, so a
 * new number field needs one more pair and the array's count raised with it.
 */
#include "payroll/pay_line_row.h"

#include <array>
#include <utility>

namespace quvel::payroll {

namespace {

using Figure = Decimal PayLine::*;

// LG's number fields that the formulas read, each with its member.
constexpr std::array<std::pair<const char*, Figure>, 22> kFigures{{
    {"lcb", &PayLine::lcb},
    {"pcnl", &PayLine::pcnl},
    {"ngaychuan", &PayLine::ngaychuan},
    {"ngaycong", &PayLine::ngaycong},
    {"luongnc", &PayLine::luongnc},
    {"pcdoanhso", &PayLine::pcdoanhso},
    {"pcdatdo", &PayLine::pcdatdo},
    {"pchqabc", &PayLine::pchqabc},
    {"luong13", &PayLine::luong13},
    {"tongcong", &PayLine::tongcong},
    {"trubhxh", &PayLine::trubhxh},
    {"trubhyt", &PayLine::trubhyt},
    {"bhtn", &PayLine::bhtn},
    {"gtgcbt", &PayLine::gtgcbt},
    {"songuoipt", &PayLine::songuoipt},
    {"gtgcpt", &PayLine::gtgcpt},
    {"thuetncn", &PayLine::thuetncn},
    {"tamung", &PayLine::tamung},
    {"cuocdt", &PayLine::cuocdt},
    {"thechan", &PayLine::thechan},
    {"trukhac", &PayLine::trukhac},
    {"conlanh", &PayLine::conlanh},
}};

}  // namespace

PayLine readPayLine(const table::Table& lines) {
    PayLine line;
    // A member without a pair in kFigures is not read from the row and keeps its initial value.
    for (const auto& [field, member] : kFigures) line.*member = lines.getNumber(field);
    // The grade is text, so it stands outside the list of Decimal members.
    line.xeploai = lines.getString("xeploai");
    return line;
}

}  // namespace quvel::payroll
