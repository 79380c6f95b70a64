// tonghop_luong13 over a year of demo months whose payroll the test writes month by month (a
// joiner in March, a leaver after June, months without pay, a month of all-zero lines, two lines
// in a month, a line without an employee), run headless as the menu runs it. The figures are
// checked against the test's own reading of every month's NV and LG: the employees of the range,
// their months with pay, months of service, average day pay, coefficient, 13th-month pay,
// instalments and holiday bonus, worked out here in whole numbers. Then: the 13th-month sheet
// read back from its PDF, a run over part of the codes followed by a writer, a shorter range, a
// run where nobody qualifies, and the runs that end early leaving both tables as they were.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <map>
#include <set>

#include "data/payroll_tables.h"
#include "data/period.h"
#include "payroll/pay_range.h"
#include "payroll/payroll_program_host.h"
#include "platform/table/table.h"
#include "platform/text/codec.h"
#include "platform/text/compare.h"
#include "support/demo_months.h"
#include "support/file_bytes.h"
#include "support/headless_run.h"
#include "support/voucher_month.h"

namespace quvel::payroll {
namespace {

namespace fs = std::filesystem;
using Strings = std::vector<std::string>;
using testing::Fields;
using testing::FieldRow;

bool has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

std::string vni(const char* utf8) { return *text::encode(text::Code::Vni, utf8); }

// ---- The payroll the month step writes ------------------------------------------------------

struct DemoEmployee {
    const char* manv;
    const char* honv;  // UTF-8, stored as VNI
    const char* tennv;
    int sothanglv;     // in the month the employee is first entered
    int joins;         // that month
    long long pay;     // the day pay of a month is this plus the month times 1,001
    std::set<int> paid;     // the months with lines
    std::set<int> zeroPay;  // months whose line holds nothing
    std::set<int> twoLines; // months with a second line
};

const std::vector<DemoEmployee>& demoEmployees() {
    static const std::vector<DemoEmployee> staff{
        {"NV01", "Nguyễn Văn", "An", 10, 1, 5'000'000,
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, {}, {5, 12}},
        {"NV02", "Trần Thị", "Bình", 0, 1, 4'200'001, {1, 2, 3, 4, 5, 6}, {}, {}},  // leaves
        {"NV03", "Lê Văn", "Cường", 47, 1, 6'300'000, {1, 2, 3, 5, 6, 7, 9, 10, 11, 12}, {}, {}},
        {"NV04", "Phạm Thị", "Dung", 0, 3, 3'900'007, {3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, {}, {}},
        {"NV05", "Hoàng Văn", "Em", 66, 1, 12'000'003,
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, {7}, {}},
        {"NV06", "Võ Thị", "Giang", 5, 1, 0, {}, {}, {}},  // never paid
    };
    return staff;
}

Fields payLine(const char* manv, long long luongnc, long long luong13 = 0) {
    const std::string pay = std::to_string(luongnc);
    return {{"manv", manv},        {"lcb", pay},
            {"ngaychuan", "26"},   {"ngaycong", "26"},
            {"luongnc", pay},      {"luong13", std::to_string(luong13)},
            {"tongcong", std::to_string(luongnc + luong13)},
            {"trubhxh", "80000"},  {"conlanh", std::to_string(luongnc + luong13 - 80'000)}};
}

Fields zeroLine(const char* manv) {
    return {{"manv", manv}, {"ngaychuan", "0"}, {"luongnc", "0"}, {"tongcong", "0"}};
}

void writeMonthPayroll(const fs::path& dataFolder, data::Period month) {
    std::vector<Fields> joiners, lines;
    for (const DemoEmployee& e : demoEmployees()) {
        if (e.joins == month.month)
            joiners.push_back({{"manv", e.manv}, {"honv", vni(e.honv)}, {"tennv", vni(e.tennv)},
                               {"sothanglv", std::to_string(e.sothanglv)}, {"machucvu", "NV"},
                               {"mabophan", "01"}, {"phainopbh", "C"}, {"cmnd", "012345678"}});
        if (!e.paid.count(month.month)) continue;
        const long long pay = e.pay + month.month * 1'001;
        lines.push_back(e.zeroPay.count(month.month) ? zeroLine(e.manv) : payLine(e.manv, pay));
    }
    // The second lines come after the others, as lines entered later.
    for (const DemoEmployee& e : demoEmployees())
        if (e.twoLines.count(month.month)) lines.push_back(payLine(e.manv, 500'000, 12'345));
    if (month.month == 2 || month.month == 12) lines.push_back(payLine("NV99", 9'000'000));
    testing::appendRows(data::periodFile(dataFolder, "NV", month), data::employeeLayout(), joiners);
    testing::appendRows(data::periodFile(dataFolder, "LG", month), data::payLineLayout(), lines);
}

// ---- The oracle -----------------------------------------------------------------------------

// A stored number in hundredths ("26.00", "-5", "").
long long hundredths(const std::string& stored) {
    if (stored.empty()) return 0;
    const bool negative = stored[0] == '-';
    long long whole = 0, fraction = 0;
    int decimals = 0;
    bool point = false;
    for (char c : stored.substr(negative ? 1 : 0)) {
        if (c == '.') {
            point = true;
        } else if (point) {
            if (decimals < 2) fraction = fraction * 10 + (c - '0'), ++decimals;
        } else {
            whole = whole * 10 + (c - '0');
        }
    }
    while (decimals < 2) fraction *= 10, ++decimals;
    const long long value = whole * 100 + fraction;
    return negative ? -value : value;
}

long long whole(const FieldRow& row, const char* field) {
    const auto found = row.find(field);
    return found == row.end() ? 0 : hundredths(found->second) / 100;
}

// Half away from zero, for a positive divisor.
long long roundDiv(long long n, long long d) { return n >= 0 ? (2 * n + d) / (2 * d) : -((-2 * n + d) / (2 * d)); }

const std::array<const char*, 21> kPaySums{
    "lcb",     "pcnl",     "ngaychuan", "ngaycong", "truphep", "chinhsach", "luongnc",
    "pcdoanhso", "pchqabc", "pcdatdo",  "luong13",  "tongcong", "trubhxh", "trubhyt",
    "thuetncn", "tamung",  "cuocdt",    "thechan",  "trukhac",  "conlanh",  "bhtn"};

struct Expected {
    std::string manv, honv, tennv, thang;
    long long luong13tb = 0, hesoHundredths = 0, luong13 = 0, dot1 = 0, dot2 = 0, thuongle = 0;
    long long sothang_lk = 0;
    int months = 0;  // months with pay
};

struct Oracle {
    std::vector<Expected> qualifying;          // the luong13 rows, in code order
    std::map<std::string, int> historyRows;    // by code: the months with pay
};

// Reads every month's NV and LG of the range, and works the 13th-month pay out for the codes
// from manv1 to manv2.
Oracle oracle(const fs::path& dataFolder, const std::vector<data::Period>& months,
              const std::string& manv1, const std::string& manv2) {
    // The range's employees: the first month's rows, then the earliest row of a later code.
    std::map<std::string, FieldRow> employees;
    for (const data::Period& month : months)
        for (const FieldRow& row : testing::fieldRows(data::periodFile(dataFolder, "NV", month)))
            employees.emplace(row.at("manv"), row);
    std::map<std::string, std::vector<std::pair<data::Period, long long>>> paidMonths;
    for (const data::Period& month : months) {
        std::set<std::string> codes;
        for (const FieldRow& row : testing::fieldRows(data::periodFile(dataFolder, "NV", month)))
            codes.insert(row.at("manv"));
        std::map<std::string, std::pair<long long, long long>> sums;  // all fields, day pay
        for (const FieldRow& line : testing::fieldRows(data::periodFile(dataFolder, "LG", month))) {
            const std::string& code = line.at("manv");
            if (!codes.count(code)) continue;
            for (const char* field : kPaySums) sums[code].first += hundredths(line.at(field));
            sums[code].second += whole(line, "luongnc");
        }
        for (const auto& [code, sum] : sums)
            if (sum.first != 0) paidMonths[code].push_back({month, sum.second});
    }
    Oracle result;
    const data::Period last = months.back();
    for (const auto& [code, row] : employees) {
        if (code < manv1 || code > manv2) continue;
        const auto& paid = paidMonths[code];
        if (paid.empty()) continue;
        result.historyRows[code] = int(paid.size());
        if (!(paid.back().first == last)) continue;
        Expected e;
        e.manv = code;
        e.honv = row.at("honv");
        e.tennv = row.at("tennv");
        e.thang = data::monthText(last) + "/" + data::yearText(last);
        e.months = int(paid.size());
        long long dayPay = 0;
        for (const auto& month : paid) dayPay += month.second;
        const long long service = whole(row, "sothanglv") + e.months - 1;
        e.sothang_lk = service;
        e.luong13tb = roundDiv(dayPay, e.months);
        e.hesoHundredths = service < 12   ? roundDiv(e.months * 100, 12)
                           : service >= 72 ? 200
                                           : 100 + 10 * ((service - 12) / 6);
        e.luong13 = roundDiv(e.luong13tb * e.hesoHundredths, 100);
        e.dot1 = roundDiv(e.luong13, 2);
        e.dot2 = e.luong13 - e.dot1;
        e.thuongle = service <= 2    ? 50'000
                     : service <= 12 ? 100'000
                     : service <= 24 ? 200'000
                     : service <= 36 ? 300'000
                     : service <= 48 ? 400'000
                                     : 500'000;
        result.qualifying.push_back(e);
    }
    return result;
}

std::string twoDecimals(long long hundredths) {
    char text[32];
    std::snprintf(text, sizeof text, "%lld.%02lld", hundredths / 100, hundredths % 100);
    return text;
}

// 1234567 -> "1.234.567", as the printed page shows amounts.
std::string shownAmount(long long amount) {
    std::string digits = std::to_string(amount), out;
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += '.';
        out += digits[i];
    }
    return out;
}

// ---- The runs -------------------------------------------------------------------------------

class ThirteenthMonthOracle : public ::testing::Test {
  protected:
    ThirteenthMonthOracle()
        : m_months({1, 2024}, 12, 5, "thirteenth-month payroll", writeMonthPayroll) {}

    fs::path data() const { return m_months.dataFolder(); }
    fs::path amountsFile() const { return table::resolveTableFile(data(), "LUONG13.DBF"); }
    fs::path historyFile() const { return table::resolveTableFile(data(), "LUONG_TH1.DBF"); }
    fs::path december(const char* family) const {
        return data::periodFile(data(), family, {12, 2024});
    }
    std::vector<data::Period> monthsTo(int last) const {
        return {m_months.months().begin(), m_months.months().begin() + last};
    }
    testing::HeadlessOutcome run(std::vector<std::string> args) const {
        return testing::runHeadless(m_months.root(), std::move(args));
    }
    testing::HeadlessOutcome wholeYear(std::vector<std::string> more = {}) const {
        std::vector<std::string> args{"tonghop_luong13", "th1=01", "nm1=2024", "th2=12",
                                      "nm2=2024"};
        for (std::string& arg : more) args.push_back(std::move(arg));
        return run(std::move(args));
    }
    // luong13 as written, each row against the oracle's.
    void expectAmounts(const std::vector<Expected>& expected) const {
        const std::vector<FieldRow> rows = testing::fieldRows(amountsFile());
        ASSERT_EQ(rows.size(), expected.size());
        for (size_t i = 0; i < rows.size(); ++i) {
            const FieldRow& row = rows[i];
            const Expected& e = expected[i];
            SCOPED_TRACE(e.manv);
            EXPECT_EQ(testing::wholeNumber(row, "stt"), long(i + 1));
            EXPECT_EQ(row.at("manv"), e.manv);
            EXPECT_EQ(row.at("honv"), e.honv);
            EXPECT_EQ(row.at("tennv"), e.tennv);
            EXPECT_EQ(row.at("thang"), e.thang);
            EXPECT_EQ(row.at("heso"), twoDecimals(e.hesoHundredths));
            EXPECT_EQ(testing::wholeNumber(row, "luong13tb"), e.luong13tb);
            EXPECT_EQ(testing::wholeNumber(row, "luong13"), e.luong13);
            EXPECT_EQ(testing::wholeNumber(row, "dot1"), e.dot1);
            EXPECT_EQ(testing::wholeNumber(row, "dot2"), e.dot2);
            EXPECT_EQ(testing::wholeNumber(row, "thuongle"), e.thuongle);
            EXPECT_EQ(testing::wholeNumber(row, "sothang_lk"), e.sothang_lk);
            EXPECT_EQ(testing::wholeNumber(row, "sothang_lv"), 1);
        }
    }

    testing::DemoMonths m_months;  // January to December 2024, working month December
};

TEST_F(ThirteenthMonthOracle, AYearGivesEveryQualifyingEmployeeTheOraclesAmounts) {
    const Oracle expected = oracle(data(), m_months.months(), "", "\x7f");
    // The leaver (last paid in June) and the employee never paid do not qualify.
    Strings codes;
    for (const Expected& e : expected.qualifying) codes.push_back(e.manv);
    ASSERT_EQ(codes, (Strings{"NV01", "NV03", "NV04", "NV05"}));
    // NV05's July lines hold nothing: eleven months with pay; the joiner has ten from March.
    EXPECT_EQ(expected.historyRows.at("NV05"), 11);
    EXPECT_EQ(expected.qualifying[2].sothang_lk, 9);

    const testing::HeadlessOutcome out = wholeYear();
    ASSERT_EQ(out.status, 0) << out.err << out.out;
    expectAmounts(expected.qualifying);

    // The history: one row per month with pay; the last row of a qualifying employee carries
    // the amounts, the others none.
    std::map<std::string, int> rowsOf;
    std::map<std::string, FieldRow> lastOf;
    for (const FieldRow& row : testing::fieldRows(historyFile())) {
        ++rowsOf[row.at("manv")];
        if (testing::wholeNumber(row, "dot1") != 0 && row.at("thang") != "12/2024")
            ADD_FAILURE() << "amounts on an earlier row of " << row.at("manv");
        lastOf[row.at("manv")] = row;
    }
    EXPECT_EQ(rowsOf, expected.historyRows);
    for (const Expected& e : expected.qualifying) {
        const FieldRow& last = lastOf[e.manv];
        EXPECT_EQ(last.at("thang"), "12/2024") << e.manv;
        EXPECT_EQ(testing::wholeNumber(last, "luong13"), e.luong13) << e.manv;
        EXPECT_EQ(testing::wholeNumber(last, "dot2"), e.dot2) << e.manv;
        EXPECT_EQ(testing::wholeNumber(last, "thuongle"), e.thuongle) << e.manv;
        EXPECT_EQ(last.at("heso"), twoDecimals(e.hesoHundredths)) << e.manv;
    }
    EXPECT_EQ(testing::wholeNumber(lastOf["NV02"], "dot1"), 0);

    // The sheet: the Vietnamese names, the range and the totals of the instalments and bonuses.
    const std::string pdf = testing::pdfText(m_months.root() / "PDF" / "hoso_luong13.pdf");
    long long dot1 = 0, dot2 = 0, bonus = 0;
    for (const Expected& e : expected.qualifying) dot1 += e.dot1, dot2 += e.dot2, bonus += e.thuongle;
    for (const std::string& part :
         {std::string("BẢNG TÍNH LƯƠNG THÁNG 13 VÀ THƯỞNG LỄ"), std::string("Nguyễn Văn"),
          std::string("Cường"), std::string("Từ tháng 01/2024->12/2024"), shownAmount(dot1),
          shownAmount(dot2), shownAmount(bonus), std::string("Kế toán trưởng")})
        EXPECT_TRUE(has(pdf, part)) << part << "\n" << pdf;
}

TEST_F(ThirteenthMonthOracle, APartOfTheCodesThenAWriterGivesEveryoneOutsideItZero) {
    const Oracle expected = oracle(data(), m_months.months(), "NV03", "NV04");
    ASSERT_EQ(expected.qualifying.size(), 2u);
    const testing::HeadlessOutcome out = wholeYear({"manv1=NV03", "manv2=NV04"});
    ASSERT_EQ(out.status, 0) << out.err << out.out;
    expectAmounts(expected.qualifying);

    // Amounts left in the first lines of two employees outside the codes.
    for (uint32_t recno : {1u, 4u}) {
        auto lines = table::Table::open(december("LG"), &data::payLineLayout(),
                                        table::OpenMode::ReadWrite);
        ASSERT_TRUE(lines);
        ASSERT_TRUE((*lines)->go(recno));
        ASSERT_TRUE((*lines)->replace("luong13", text::Decimal(777)));
        ASSERT_TRUE((*lines)->close());
    }
    const testing::HeadlessOutcome written = run({"luong13_tc", "--answer", "1"});
    ASSERT_EQ(written.status, 0) << written.err << written.out;
    // NV01's second line of December holds 12,345 of 13th-month pay: the month has some.
    EXPECT_TRUE(has(written.out, "message: Tháng này đã có số liệu lương tháng 13!"))
        << written.out;
    const long long nv03 = expected.qualifying[0].luong13;
    const long long nv04 = expected.qualifying[1].luong13;
    // December's lines in the order entered: NV01, NV03, NV04, NV05, NV01's second, NV99.
    const Strings after = testing::tableRows(december("LG"), {"manv", "luong13"});
    EXPECT_EQ(after, (Strings{"NV01/0", "NV03/" + std::to_string(nv03),
                              "NV04/" + std::to_string(nv04), "NV05/0", "NV01/12345",
                              "NV99/0"}));
}

TEST_F(ThirteenthMonthOracle, AShorterRangeEndsOnItsOwnLastMonth) {
    const Oracle expected = oracle(data(), monthsTo(6), "", "\x7f");
    // Paid in June, the leaver qualifies now.
    ASSERT_EQ(expected.qualifying.size(), 5u);
    EXPECT_EQ(expected.qualifying[1].manv, "NV02");
    const testing::HeadlessOutcome out =
        run({"tonghop_luong13", "th1=01", "nm1=2024", "th2=06", "nm2=2024"});
    ASSERT_EQ(out.status, 0) << out.err << out.out;
    expectAmounts(expected.qualifying);
}

TEST_F(ThirteenthMonthOracle, ARunWhereNobodyQualifiesEmptiesTheAmounts) {
    ASSERT_EQ(wholeYear().status, 0);
    ASSERT_FALSE(testing::fieldRows(amountsFile()).empty());
    const testing::HeadlessOutcome out = wholeYear({"manv1=NV02", "manv2=NV02"});
    ASSERT_EQ(out.status, 0) << out.err << out.out;
    EXPECT_TRUE(testing::fieldRows(amountsFile()).empty());
    // The leaver's six months stay in the history, without amounts.
    EXPECT_EQ(testing::tableRows(historyFile(), {"manv", "thang", "dot1"}),
              (Strings{"NV02/01/2024/", "NV02/02/2024/", "NV02/03/2024/", "NV02/04/2024/",
                       "NV02/05/2024/", "NV02/06/2024/"}));
}

TEST_F(ThirteenthMonthOracle, ARunEndedByAMissingOrBlankMonthLeavesBothTablesAsTheyWere) {
    ASSERT_EQ(wholeYear().status, 0);
    const std::string amounts = testing::fileBytes(amountsFile());
    const std::string history = testing::fileBytes(historyFile());
    const testing::HeadlessOutcome missing =
        run({"tonghop_luong13", "th1=12", "nm1=2023", "th2=12", "nm2=2024"});
    EXPECT_TRUE(has(missing.out, "note: Tháng 12/2023 không có số liệu!")) << missing.out;
    const testing::HeadlessOutcome blank =
        run({"tonghop_luong13", "th1=01", "nm1=2024", "th2=", "nm2=2024"});
    EXPECT_EQ(blank.status, 0) << blank.err << blank.out;
    EXPECT_EQ(testing::fileBytes(amountsFile()), amounts);
    EXPECT_EQ(testing::fileBytes(historyFile()), history);
}

TEST_F(ThirteenthMonthOracle, InProcessCancellingTheEmployeeRangeLeavesBothTablesAsTheyWere) {
    ASSERT_EQ(wholeYear().status, 0);
    const std::string amounts = testing::fileBytes(amountsFile());
    const std::string history = testing::fileBytes(historyFile());

    testing::PayrollPrograms programs(m_months.root());
    programs.session._th = "12";
    programs.dialogs.then(
        testing::accept({{"th1", "01"}, {"nm1", "2024"}, {"th2", "12"}, {"nm2", "2024"}}));
    programs.dialogs.then(testing::cancel());
    ASSERT_TRUE(programs.run("tonghop_luong13"));
    EXPECT_EQ(programs.frame.calls, (std::vector<bool>{true, false}));
    EXPECT_TRUE(programs.reports.shown().empty());
    EXPECT_EQ(testing::fileBytes(amountsFile()), amounts);
    EXPECT_EQ(testing::fileBytes(historyFile()), history);
    // The employee range opened on NVTH's first and last code.
    const auto opened = programs.dialogs.openedAs<KhoangNv6>();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(text::trimmed(opened[0].manv1) + "-" + text::trimmed(opened[0].manv2), "NV01-NV06");
}

TEST_F(ThirteenthMonthOracle, InProcessTheSheetIsPreviewedAfterTheWalkOfTheCodeRange) {
    testing::PayrollPrograms programs(m_months.root());
    programs.session._th = "12";
    programs.dialogs.then(
        testing::accept({{"th1", "01"}, {"nm1", "2024"}, {"th2", "12"}, {"nm2", "2024"}}));
    programs.dialogs.then(testing::accept({{"manv1", "NV02"}, {"manv2", "NV04"}}));
    ASSERT_TRUE(programs.run("tonghop_luong13"));
    ASSERT_EQ(programs.reports.shown().size(), 1u);
    const report::ShownReport& shown = programs.reports.shown()[0];
    EXPECT_EQ(shown.name, "hoso_luong13");
    EXPECT_EQ(shown.folder, programs.session.drepo_luong);
    EXPECT_EQ(shown.mode, report::ShowMode::PreviewOnly);
    const Oracle expected = oracle(data(), m_months.months(), "NV02", "NV04");
    size_t rows = 0;
    for (const auto& [code, count] : expected.historyRows) rows += size_t(count);
    EXPECT_EQ(shown.rows.size(), rows);

    // The last walk is the history's, over the three codes of the range.
    const auto& progress = *programs.prompter.progresses().back();
    EXPECT_EQ(progress.upper, 3);
    Strings walked;
    for (const std::string& message : progress.messages)
        walked.push_back(text::decode(text::Code::Vni, message));
    EXPECT_EQ(walked, (Strings{"Chương trình đang lập hồ sơ lương: NV02",
                               "Chương trình đang lập hồ sơ lương: NV03",
                               "Chương trình đang lập hồ sơ lương: NV04"}));
    EXPECT_FALSE(progress.open);
}

}  // namespace
}  // namespace quvel::payroll
