/*
 * Carries a posting line of the current voucher from draft to stored row, and brings the header up
 * to date at the end. prepareLine fills a LineDraft from the row under the cursor or from presets;
 * saveLine tests the edited draft and writes it as one ledger::RowWrite, finding an edited row
 * again by the draft's recno. The procedures work on the table cursors of the shared VoucherList,
 * so a seek or skip here changes which row later calls find current. closeLines belongs after the
 * edits, because it sums the stored lines.
 */
#include "vouchers/line_procedures.h"

#include "data/account_code.h"
#include "ledger/header_totals.h"
#include "ledger/line_stamp.h"
#include "ledger/row_write.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "shell/program_run.h"
#include "vouchers/line_kind.h"
#include "vouchers/save_refusal.h"

namespace quvel::vouchers {

namespace {

using data::RoleAccount;
using text::Decimal;

// Expects the note in its stored VNI form and converts it here, so callers must not convert it
// first.
EditResult refuse(Prompter& prompter, std::string_view shown) {
    return refuseWithNote(prompter, text::vni(shown));
}

// Moves the settings table to its first row. A role without a settings field and an empty settings
// table both give an empty text, which prepareLine turns into a blank account.
std::string setting(VoucherList& list, RoleAccount role) {
    const std::string_view field = data::settingsField(role);
    if (field.empty()) return {};
    table::Table& settings = list.bienchung();
    settings.goTop();
    return settings.eof() ? std::string() : settings.getString(field);
}

// The kind rule's comparison: the first three characters of both; an account of fewer than
// three characters matches nothing.
bool sameFirstThree(std::string_view account, std::string_view settingValue) {
    // A setting of 1121 matches account 1122 on 112, but not 1111. With a setting shorter than
    // three characters, a required rule refuses every account and a forbidden rule refuses none.
    return account.size() >= 3 && settingValue.size() >= 3 &&
           account.substr(0, 3) == settingValue.substr(0, 3);
}

// Prefix test on trimmed texts; a blank setting is begun by every account.
bool beginsWith(std::string_view account, std::string_view settingValue) {
    return data::liesUnder(account, text::trimmed(settingValue));
}

// What the chart says about one account number. The other two flags mean something only when found
// is true.
struct Account {
    bool found = false;
    bool parent = false;
    bool foreign = false;
};

// Only the account itself counts: a number that merely begins another account's is not in
// the chart.
Account findAccount(table::Table& tk, const std::string& number) {
    Account account;
    // The number is padded to eight characters for the exact seek, so 111 is sought with five
    // trailing blanks and does not stop at 1111.
    if (!tk.seek(text::padRight(number, 8), table::SeekMode::Exact)) return account;
    account.found = true;
    account.parent = data::isParentKindExactly(tk.getString("maxl"));
    account.foreign = text::trimRight(tk.getString("tknt")) == "C";
    return account;
}

// Whether the customer of the foreign-currency tests is a foreign-currency one.
bool foreignCustomer(VoucherList& list, const LineKind& kind, const LineDraft& draft) {
    table::Table& kh = list.kh();
    if (kind.customerOfLine) {
        // The line's own customer goes first and the voucher's stands in when it is blank. A code
        // that is still blank, or not in the customer table, counts as not foreign. The seek also
        // moves the customer table's cursor.
        std::string code = text::trimmed(draft.makh);
        if (code.empty() && list.hasCurrent()) code = text::trimmed(list.ct().getString("makh"));
        if (code.empty() || !kh.seek(text::padRight(code, 15), table::SeekMode::Exact))
            return false;
    } else if (kh.eof() || kh.bof()) {
        return false;
    }
    return text::trimRight(kh.getString("khnt")) == "C";
}

// The whole posting line as the save writes it: the draft's values under the voucher's number,
// with the voucher's stamp.
ledger::RowWrite lineRow(VoucherList& list, const LineDraft& draft) {
    ledger::RowWrite row;
    // The number comes from the list, not from draft.number, so a line is stored under the current
    // voucher whatever the draft holds. The date in the stamp is read from the voucher header, so
    // a current voucher is required.
    row.text(list.numberField(), list.currentNumber())
        .text("tkno", draft.tkno)
        .text("tkco", draft.tkco)
        .text("dvnt", draft.dvnt)
        .text("makh", draft.makh)
        .text("diengiai", draft.diengiai)
        .text("mahd", draft.mahd)
        .number("stno", draft.stno)
        .number("stco", draft.stco)
        .number("stnont", draft.stnont)
        .number("stcont", draft.stcont)
        .number("tygia", draft.tygia)
        .merge(ledger::lineStamp(list.kind(), list.currentNumber(), list.ct().getDate("ngay")));
    return row;
}

}  // namespace

std::string lineListTitle(VoucherList& list) {
    const LineKind& kind = lineKind(list.kind().kind);
    // The number goes in as it is; only the two texts around it are TCVN3 and need converting.
    return text::tcvn3(kind.listTitle) + list.currentNumber() + text::tcvn3(kind.listLegend);
}

std::optional<LineDraft> prepareLine(VoucherList& list, EditMode mode) {
    if (!list.hasCurrent()) return std::nullopt;
    table::Table& ctct = list.ctct();
    const bool current = !ctct.eof() && !ctct.bof();
    if (mode == EditMode::Edit && !current) return std::nullopt;

    const LineKind& kind = lineKind(list.kind().kind);
    LineDraft draft;
    draft.mode = mode;
    draft.caption = text::tcvn3(mode == EditMode::Add ? kind.addCaption : kind.editCaption);
    if (mode == EditMode::Edit) {
        // saveLine goes back to this row by its number, so the save does not depend on where the
        // cursor stands by then.
        draft.recno = ctct.recno();
        draft.number = ctct.getString(list.numberField());
        draft.tkno = text::trimRight(ctct.getString("tkno"));
        draft.tkco = text::trimRight(ctct.getString("tkco"));
        draft.stno = ctct.getNumber("stno");
        draft.stco = ctct.getNumber("stco");
        draft.stnont = ctct.getNumber("stnont");
        draft.stcont = ctct.getNumber("stcont");
        draft.tygia = ctct.getNumber("tygia");
        draft.dvnt = ctct.getString("dvnt");
        draft.makh = text::trimRight(ctct.getString("makh"));
        draft.diengiai = text::trimRight(ctct.getString("diengiai"));
        draft.mahd = ctct.getString("mahd");
        return draft;
    }
    // A new line after one for customer A proposes A again; a blank customer there, or an empty
    // list, falls back to the voucher's.
    std::string customer = current ? text::trimRight(ctct.getString("makh")) : std::string();
    if (customer.empty()) customer = text::trimRight(list.ct().getString("makh"));
    if (current && kind.newLineKeepsActivity) draft.mahd = ctct.getString("mahd");
    draft.makh = customer;
    draft.number = list.currentNumber();
    const data::VoucherKindInfo& info = list.kind();
    // Each side asks for its own preset role, and a side without a settings field for its role
    // stays blank.
    draft.tkno = text::trimmed(setting(list, info.debit.newLine));
    draft.tkco = text::trimmed(setting(list, info.credit.newLine));
    return draft;
}

EditResult saveLine(VoucherList& list, LineDraft& draft, Prompter& prompter) {
    if (!list.hasCurrent()) return EditResult::Refused;
    // The trimmed accounts are put back into the draft, so the tests, the stored row and the
    // caller's draft all hold the same text. The first failing test returns, and nothing is
    // written before the last one passes.
    draft.tkno = text::trimmed(draft.tkno);
    draft.tkco = text::trimmed(draft.tkco);
    const LineKind& kind = lineKind(list.kind().kind);
    const data::VoucherKindInfo& info = list.kind();

    const bool noCredit = draft.tkco.empty();
    const bool noDebit = draft.tkno.empty();
    constexpr std::string_view kNoCredit = "Chöa nhaäp taøi khoaûn coù!";
    constexpr std::string_view kNoDebit = "Chöa nhaäp taøi khoaûn nôï!";
    // This matters only when both accounts are blank: BN then reports the debit side, the other
    // kinds the credit side.
    if (kind.debitTestedFirst && noDebit) return refuse(prompter, kNoDebit);
    if (noCredit) return refuse(prompter, kNoCredit);
    if (noDebit) return refuse(prompter, kNoDebit);

    const Account debit = findAccount(list.tk(), draft.tkno);
    if (!debit.found || debit.parent)
        return refuse(prompter, "Taøi khoaûn nôï phaûi laø taøi khoaûn con");
    const Account credit = findAccount(list.tk(), draft.tkco);
    if (!credit.found || credit.parent)
        return refuse(prompter, "Taøi khoaûn coù phaûi laø taøi khoaûn con");

    // The settings row, read once for every test below.
    table::Table& settings = list.bienchung();
    // The role lambda below reads whichever row this table stands on, so the cursor must not move
    // until the tests are done.
    settings.goTop();
    auto role = [&settings](RoleAccount account) {
        const std::string_view field = data::settingsField(account);
        return field.empty() || settings.eof() ? std::string() : settings.getString(field);
    };
    const std::string cash = role(RoleAccount::Cash);
    const std::string bank = role(RoleAccount::Bank);
    // A side whose rule names no required account passes unconditionally.
    auto offRequired = [&](const data::SideRule& rule, const std::string& account) {
        return rule.required != RoleAccount::None && !sameFirstThree(account, role(rule.required));
    };
    // With a cash setting of 1111, account 1112 is refused as well, since both begin with 111.
    auto onForbidden = [&](const data::SideRule& rule, const std::string& account) {
        return (rule.cashForbidden && sameFirstThree(account, cash)) ||
               (rule.bankForbidden && sameFirstThree(account, bank));
    };
    // The notes come from the kind's row in line_kind.cpp, apart from the rules they explain. A
    // rule added to a kind needs its text there too; PK, for one, has all four blank.
    if (offRequired(info.debit, draft.tkno)) return refuse(prompter, kind.debitRequiredNote);
    if (offRequired(info.credit, draft.tkco)) return refuse(prompter, kind.creditRequiredNote);
    if (onForbidden(info.debit, draft.tkno)) return refuse(prompter, kind.debitForbiddenNote);
    if (onForbidden(info.credit, draft.tkco)) return refuse(prompter, kind.creditForbiddenNote);

    // One foreign account on either side is enough to make the line a foreign one, and stnont
    // alone stands for the foreign amount in these tests.
    const bool foreignLine = debit.foreign || credit.foreign;
    if (foreignLine && draft.stnont.isZero())
        return refuse(prompter, "Ñònh khoaûn ngoaïi teä phaûi coù soá tieàn ngoaïi teä!");
    const bool foreignParty = foreignCustomer(list, kind, draft);
    // A foreign amount on two local accounts is accepted only when the customer is a
    // foreign-currency one.
    if (!foreignLine && !draft.stnont.isZero() && !foreignParty)
        return refuse(prompter, "Ñònh khoaûn noäi teä khoâng coù soá tieàn ngoaïi teä!");
    // Foreign accounts without an amount were refused above, so both accounts are local here.
    if (foreignParty && draft.stnont.isZero()) {
        const std::string gain = settings.eof() ? "" : settings.getString("tk_cltg");
        const std::string loss = settings.eof() ? "" : settings.getString("tk_cltg_lo");
        // A line on either of these settings' accounts is exempt from the amount. Since every
        // account begins with a blank setting, one blank setting exempts every line.
        const bool exchangeLine = beginsWith(draft.tkno, gain) || beginsWith(draft.tkno, loss) ||
                                  beginsWith(draft.tkco, gain) || beginsWith(draft.tkco, loss);
        // Stays true for kinds that name no role, so all their lines are tested. For BT with a
        // receivable setting of 131, a debit of 1311 needs the amount and 1388 does not. The
        // credit result would replace the debit one, but no kind names both.
        bool onRole = true;
        if (kind.foreignCustomerDebit != RoleAccount::None)
            onRole = beginsWith(draft.tkno, role(kind.foreignCustomerDebit));
        if (kind.foreignCustomerCredit != RoleAccount::None)
            onRole = beginsWith(draft.tkco, role(kind.foreignCustomerCredit));
        if (!exchangeLine && onRole)
            return refuse(prompter, "Khaùch haøng ngoaïi teä phaûi coù soá tieàn ngoaïi teä!");
    }
    if (info.customerOnDebtAccounts && text::trimmed(draft.makh).empty()) {
        const std::string receivable = role(RoleAccount::Receivable);
        const std::string payable = role(RoleAccount::Payable);
        auto onDebt = [&](const std::string& account) {
            return beginsWith(account, receivable) || beginsWith(account, payable);
        };
        if (onDebt(draft.tkno) || onDebt(draft.tkco))
            return refuse(prompter, "Chöùng töø phaûi coù maõ khaùch haøng!");
    }
    // The comparison is exact, with no tolerance for rounding.
    if (draft.stno != draft.stco) return refuse(prompter, "Soá tieàn nôï coù khoâng caân baèng");

    const ledger::RowWrite row = lineRow(list, draft);
    table::Table& ctct = list.ctct();
    Status written;
    if (draft.mode == EditMode::Edit) {
        // If the row cannot be reached, the save fails with the table's path and row number
        // instead of writing over whatever row is current.
        if (!ctct.go(draft.recno))
            return failWithMessage(prompter, Status::error(ctct.path().string() + ", row " +
                                                           std::to_string(draft.recno) +
                                                           ": the line is no longer there"));
        written = row.writeTo(ctct);
    } else {
        written = row.appendTo(ctct);
    }
    if (!written) return refuseStoredRow(prompter, written);
    return EditResult::Saved;
}

void deleteLine(VoucherList& list, Prompter& prompter, std::string_view programTitle) {
    table::Table& ctct = list.ctct();
    if (ctct.eof() || ctct.bof()) return;
    const std::string question = text::vni("Baïn coù chaéc chaén muoán xoaù chi tieát: ") +
                                 text::trimmed(ctct.getString("tkco")) + text::vni(" khoâng?");
    if (!prompter.confirm(question, programTitle)) return;
    // The following line is looked up before the deletion, and the cursor then returns so that
    // deleteCurrent removes the line the question named. A next of 0 means there is none.
    const uint32_t recno = ctct.recno();
    ctct.skip(1);
    const uint32_t next = ctct.eof() ? 0 : ctct.recno();
    ctct.go(recno);
    if (Status status = ctct.deleteCurrent(); !status) {
        (void)shell::tellFailure(prompter, status);
        ctct.go(recno);
        return;
    }
    if (next == 0 || !ctct.go(next)) ctct.goBottom();
}

Status closeLines(VoucherList& list) {
    if (!list.hasCurrent()) return Status::ok();
    table::Table& ct = list.ct();
    table::Table& ctct = list.ctct();
    const std::string number = list.currentNumber();
    // Stamping comes first, and a failure here returns before the header is touched.
    Status stamped = ledger::stampVoucherLines(ctct, list.kind(), number, ct.getDate("ngay"));
    if (!stamped) return stamped;
    auto totals = ledger::lineTotals(ctct, list.kind(), number);
    // Placed before the check so that the list is back on its first line whether or not the
    // summing succeeded.
    ctct.goTop();
    if (!totals) return totals.status();
    return ledger::RowWrite().merge(ledger::lineTotalsRow(*totals, ct)).writeTo(ct);
}

}  // namespace quvel::vouchers
