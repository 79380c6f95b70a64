/*
 * Decides what a typed code means by moving a table and then reading the row it stands on. The
 * table's position is the shared state: the search sets it, the list may change it, and the code
 * and names of the answer are read from wherever it ends. The code order has to be in force before
 * the search, since it settles which of several matches comes first.
 */
#include "payroll/employee_code_box.h"

#include "payroll/employee_notes.h"
#include "platform/table/table.h"
#include "platform/text/compare.h"

namespace quvel::payroll {

shell::LookupOutcome positionForCodeBox(table::Table& codes, std::string_view typed,
                                        const CodeBoxRule& rule) {
    const std::string wanted = text::upperAscii(text::trimmed(typed));
    if (wanted.empty() && rule.blank == BlankBox::OpensNothing)
        return shell::LookupOutcome::StayEmpty;
    // The typed text is in capitals by now, so a stored "nv01" matches a typed "nv01" under Any
    // but not under Capitals.
    const auto stored = [&rule](const table::RecordView& row) {
        const std::string_view code = row.raw(rule.keyField);
        return rule.letters == LetterCase::Any ? text::upperAscii(code) : std::string(code);
    };
    // A blank text is kept out of this search because every code begins with it: the box would
    // count as found on the first row instead of opening the list.
    if (!wanted.empty() && codes.locate([&](const table::RecordView& row) {
            return stored(row).starts_with(wanted);
        }))
        return shell::LookupOutcome::Found;
    // With codes A012 and B120, a typed "12" begins neither, so the list opens on A012. A blank
    // text is contained in every code and so stops on the first row.
    if (!codes.locate([&](const table::RecordView& row) {
            return stored(row).find(wanted) != std::string::npos;
        }))
        codes.goTop();
    return shell::LookupOutcome::OpenList;
}

std::string codeBoxNames(const table::Table& codes, const CodeBoxTable& box) {
    std::string joined;
    for (const auto& field : box.nameFields) joined += codes.getString(field);
    return text::trimRight(joined);
}

Result<std::optional<shell::LookupChoice>> lookUpInCodeBox(table::Table& codes,
                                                           std::string_view typed,
                                                           const CodeBoxTable& box) {
    if (codes.order() != box.tag)
        if (Status ordered = codes.setOrder(box.tag); !ordered) return ordered;
    switch (positionForCodeBox(codes, typed, box.rule)) {
        case shell::LookupOutcome::StayEmpty:
            return std::optional<shell::LookupChoice>();
        case shell::LookupOutcome::Found:
            return std::optional<shell::LookupChoice>(
                shell::LookupChoice{std::string(typed), codeBoxNames(codes, box), false});
        case shell::LookupOutcome::OpenList:
            break;
    }
    if (box.list) box.list(codes);
    shell::LookupChoice chosen;
    chosen.listShown = true;
    // Without a current row the code and names stay blank but a choice is still returned, with
    // listShown set, unlike the empty answer of a box that opens nothing.
    if (!codes.eof() && !codes.bof() && codes.count() > 0) {
        chosen.code = codes.getString(box.rule.keyField);
        chosen.name = codeBoxNames(codes, box);
    }
    return std::optional<shell::LookupChoice>(std::move(chosen));
}

Result<std::optional<shell::LookupChoice>> lookUpEmployee(table::Table* employees,
                                                          const std::filesystem::path& dataFolder,
                                                          data::Period month,
                                                          std::string_view typed,
                                                          const CodeBoxRule& rule,
                                                          const shell::LookupList& list) {
    // The tag and the name fields keep their defaults, which are those of the employee table.
    CodeBoxTable box;
    box.rule = rule;
    box.list = list;
    if (employees) return lookUpInCodeBox(*employees, typed, box);
    auto opened = openMonthEmployees(dataFolder, month);
    if (!opened) return opened.status();
    auto answer = lookUpInCodeBox(**opened, typed, box);
    // A failed close is reported only when the lookup itself succeeded; otherwise the lookup's
    // error is the one returned.
    if (Status closed = (*opened)->close(); !closed && answer) return closed;
    return answer;
}

}  // namespace quvel::payroll
