#include "data/statement_template_tables.h"

#include "data/field_builders.h"
#include "data/statement_tables.h"

namespace quvel::data {

namespace {

using namespace fields;

constexpr int kAccountWidth = 8;   // as TK's sotk
constexpr int kActivityWidth = 2;  // as HOATDONG's mahd
constexpr int kNoteWidth = 10;     // tminh, as in CDKT and KQKD

table::RecordLayout makeDirectCashFlow() {
    table::RecordLayout layout;
    layout.stem = "LCTT";
    layout.fields = {
        text("chitieu", kStatementCaptionWidth),  // A
        text("maso", kTemplateLineCodeWidth),     // B
        text("tminh", kNoteWidth),                // C
        text("mahd", kActivityWidth),             // D: the activity, listed only
        number("sotien", kStatementAmountWidth),  // E
    };
    return layout;
}

table::RecordLayout makeIndirectCashFlow() {
    table::RecordLayout layout;
    layout.stem = "LCTT_GT";
    layout.fields = {
        text("chitieu", kStatementCaptionWidth),  // A
        text("maso", kTemplateLineCodeWidth),     // B
        text("tminh", kNoteWidth),                // C
        number("sotien", kStatementAmountWidth),  // D
    };
    return layout;
}

table::RecordLayout makeNotes() {
    table::RecordLayout layout;
    layout.stem = "TMBCTC";
    layout.fields = {
        text("stt", kTemplateLineNumberWidth),    // A
        text("chitieu", kStatementCaptionWidth),  // B
        text("sotk", kAccountWidth),              // C
        number("sdck", kStatementAmountWidth),    // D: closing, as the workbook gives it
        number("sddk", kStatementAmountWidth),    // E: opening, as the workbook gives it
    };
    return layout;
}

table::RecordLayout makeIncomeTaxReturn() {
    table::RecordLayout layout;
    layout.stem = "QTTNDN";
    layout.fields = {
        text("stt", kTemplateLineNumberWidth),    // A
        text("chitieu", kStatementCaptionWidth),  // B
        text("maso", kTemplateLineCodeWidth),     // C
        text("socai", kAccountWidth),             // D: the ledger account
        text("tkdu", kAccountWidth),              // E: the counter account; blank for all
        logical("stno"),                          // F: true debit amounts, false credit
        number("sotien", kStatementAmountWidth),  // G
    };
    return layout;
}

table::RecordLayout makeBudgetObligations() {
    table::RecordLayout layout;
    layout.stem = "NVNSNN";
    layout.fields = {
        text("stt", kTemplateLineNumberWidth),       // A
        text("chitieu", kStatementCaptionWidth),     // B
        text("muc", kBudgetChapterWidth),            // C
        text("socai", kAccountWidth),                // D: the tax account; blank: not computed
        number("ntcq", kStatementAmountWidth),       // E: owed at the start
        number("psnn", kStatementAmountWidth),       // F: arising
        number("truythu", kStatementAmountWidth),    // G: assessed back
        number("tongcong", kStatementAmountWidth),   // H: to pay
        number("dahoan", kStatementAmountWidth),     // I: refunded
        number("miengiam", kStatementAmountWidth),   // J: exempted or reduced
        number("danop", kStatementAmountWidth),      // K: paid
        number("sdck", kStatementAmountWidth),       // L: owed at the end
    };
    return layout;
}

}  // namespace

const table::RecordLayout& directCashFlowLayout() {
    static const table::RecordLayout layout = makeDirectCashFlow();
    return layout;
}

const table::RecordLayout& indirectCashFlowLayout() {
    static const table::RecordLayout layout = makeIndirectCashFlow();
    return layout;
}

const table::RecordLayout& statementNotesLayout() {
    static const table::RecordLayout layout = makeNotes();
    return layout;
}

const table::RecordLayout& incomeTaxReturnLayout() {
    static const table::RecordLayout layout = makeIncomeTaxReturn();
    return layout;
}

const table::RecordLayout& budgetObligationsLayout() {
    static const table::RecordLayout layout = makeBudgetObligations();
    return layout;
}

}  // namespace quvel::data
