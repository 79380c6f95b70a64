#include "data/statement_tables.h"

#include "data/field_builders.h"

namespace quvel::data {

namespace {

using namespace fields;

// Accounts, kinds and names keep the widths of TK's fields.
constexpr int kAccountWidth = 8;
constexpr int kKindWidth = 5;
constexpr int kNameWidth = 60;
constexpr int kSectionWidth = 60;  // phan
constexpr int kNoteWidth = 10;     // tminh

table::RecordLayout makeBalanceSheet() {
    table::RecordLayout layout;
    layout.stem = "CDKT";
    layout.fields = {
        text("phan", kSectionWidth),              // A
        text("chitieu", kStatementCaptionWidth),  // B
        text("maso", kBalanceSheetCodeWidth),     // C
        text("tminh", kNoteWidth),                // D
        text("ghichu", kStatementRuleWidth),      // E: the line's special rule, if any
        text("tumaso", kBalanceSheetCodeWidth),   // F: a range of lines
        text("denmaso", kBalanceSheetCodeWidth),  // G
        text("tutk", kAccountWidth),              // H: a range of accounts
        text("dentk", kAccountWidth),             // I
        number("sddk", kStatementAmountWidth),    // J: opening
        number("sdck", kStatementAmountWidth),    // K: closing
    };
    return layout;
}

table::RecordLayout makeIncomeStatement(std::string stem) {
    table::RecordLayout layout;
    layout.stem = std::move(stem);
    layout.fields = {
        text("chitieu", kStatementCaptionWidth),  // A
        text("maso", kIncomeStatementCodeWidth),  // B
        text("tminh", kNoteWidth),                // C
        text("socai", kAccountWidth),             // D: the ledger account
        logical("stno"),                          // E: true debit amounts, false credit
        text("tkdu", kAccountWidth),              // F: the counter account; blank for all
        number("sotien", kStatementAmountWidth),  // G
    };
    return layout;
}

table::RecordLayout makeStatementAccounts() {
    table::RecordLayout layout;
    layout.stem = "SOTK";
    layout.fields = {
        text("sotk", kAccountWidth), text("maxl", kKindWidth), text("tentk", kNameWidth),
        text("ghichu", kStatementRuleWidth),  // CDKT, KQKD, LCTT, TMBC, TKQT or NSNN
    };
    layout.tags = {tag("sotk", {"sotk"})};
    return layout;
}

}  // namespace

const table::RecordLayout& balanceSheetLayout() {
    static const table::RecordLayout layout = makeBalanceSheet();
    return layout;
}

const table::RecordLayout& incomeStatementLayout() {
    static const table::RecordLayout layout = makeIncomeStatement("KQKD");
    return layout;
}

const table::RecordLayout& incomeStatementOldLayout() {
    static const table::RecordLayout layout = makeIncomeStatement("KQKD_MAU2");
    return layout;
}

const table::RecordLayout& statementAccountLayout() {
    static const table::RecordLayout layout = makeStatementAccounts();
    return layout;
}

}  // namespace quvel::data
