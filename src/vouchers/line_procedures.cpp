#include "vouchers/line_procedures.h"

#include "data/voucher_tables.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "vouchers/header_procedures.h"
#include "vouchers/line_kind.h"

namespace quvel::vouchers {

namespace {

using data::RoleAccount;
using text::Decimal;

constexpr int kNoteMode = 301;

int refuse(Prompter& prompter, std::string_view shown) {
    prompter.ThongBao1(text::vni(shown), kNoteMode);
    return kRefused;
}

int fail(Prompter& prompter, const Status& status) {
    prompter.ThongBao(status.message());
    return kRefused;
}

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
    return account.size() >= 3 && settingValue.size() >= 3 &&
           account.substr(0, 3) == settingValue.substr(0, 3);
}

// Prefix test on trimmed texts; a blank setting is begun by every account.
bool beginsWith(std::string_view account, std::string_view settingValue) {
    const std::string prefix = text::trimmed(settingValue);
    return account.substr(0, std::min(account.size(), prefix.size())) == prefix &&
           account.size() >= prefix.size();
}

struct Account {
    bool found = false;
    bool parent = false;
    bool foreign = false;
};

// Only the account itself counts: a number that merely begins another account's is not in
// the chart.
Account findAccount(table::Table& tk, const std::string& number) {
    Account account;
    if (!tk.seek(text::padRight(number, 8), table::SeekMode::Exact)) return account;
    account.found = true;
    account.parent = text::trimRight(tk.getString("maxl")) == text::vni("Meï");
    account.foreign = text::trimRight(tk.getString("tknt")) == "C";
    return account;
}

// Whether the customer of the foreign-currency tests is a foreign-currency one.
bool foreignCustomer(VoucherList& list, const LineKind& kind, const LineDraft& draft) {
    table::Table& kh = list.kh();
    if (kind.customerOfLine) {
        std::string code = text::trimmed(draft.makh);
        if (code.empty() && list.hasCurrent()) code = text::trimmed(list.ct().getString("makh"));
        if (code.empty() || !kh.seek(text::padRight(code, 15), table::SeekMode::Exact))
            return false;
    } else if (kh.eof() || kh.bof()) {
        return false;
    }
    return text::trimRight(kh.getString("khnt")) == "C";
}

Status checkWidth(std::string_view field, std::string_view value) {
    const table::FieldDef* def = data::postingLineLayout().field(field);
    if (def && static_cast<int>(text::trimRight(value).size()) > def->width)
        return Status::error("the field " + std::string(field) + " holds at most " +
                             std::to_string(def->width) + " characters");
    return Status::ok();
}

Status stampLine(table::Table& ctct, const data::VoucherKindInfo& info, const std::string& number,
                 Date date) {
    Status status = ctct.replace("loaict", info.lineCode);
    if (status) status = ctct.replace("soct", number);
    if (status) status = ctct.replace("ngayct", date);
    if (status) status = ctct.replace("sapxep", info.sortCode);
    return status;
}

Status writeLine(VoucherList& list, const LineDraft& draft) {
    table::Table& ctct = list.ctct();
    const std::pair<std::string_view, const std::string*> texts[] = {
        {"tkno", &draft.tkno}, {"tkco", &draft.tkco},         {"dvnt", &draft.dvnt},
        {"makh", &draft.makh}, {"diengiai", &draft.diengiai}, {"mahd", &draft.mahd}};
    const std::pair<std::string_view, Decimal> amounts[] = {{"stno", draft.stno},
                                                            {"stco", draft.stco},
                                                            {"stnont", draft.stnont},
                                                            {"stcont", draft.stcont},
                                                            {"tygia", draft.tygia}};
    Status status = ctct.replace(list.numberField(), list.currentNumber());
    for (const auto& [field, value] : texts) {
        if (!status) break;
        const table::FieldDef* def = data::postingLineLayout().field(field);
        status = ctct.replace(field, text::padRight(*value, def ? def->width : 0));
    }
    for (const auto& [field, value] : amounts) {
        if (!status) break;
        status = ctct.replace(field, value);
    }
    if (status)
        status = stampLine(ctct, list.kind(), list.currentNumber(), list.ct().getDate("ngay"));
    return status;
}

}  // namespace

std::string lineListTitle(VoucherList& list) {
    const LineKind& kind = lineKind(list.kind().kind);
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
    std::string customer = current ? text::trimRight(ctct.getString("makh")) : std::string();
    if (customer.empty()) customer = text::trimRight(list.ct().getString("makh"));
    if (current && kind.newLineKeepsActivity) draft.mahd = ctct.getString("mahd");
    draft.makh = customer;
    draft.number = list.currentNumber();
    const data::VoucherKindInfo& info = list.kind();
    draft.tkno = text::trimmed(setting(list, info.debit.newLine));
    draft.tkco = text::trimmed(setting(list, info.credit.newLine));
    return draft;
}

int saveLine(VoucherList& list, LineDraft& draft, Prompter& prompter) {
    if (!list.hasCurrent()) return kRefused;
    draft.tkno = text::trimmed(draft.tkno);
    draft.tkco = text::trimmed(draft.tkco);
    const LineKind& kind = lineKind(list.kind().kind);
    const data::VoucherKindInfo& info = list.kind();

    const bool noCredit = draft.tkco.empty();
    const bool noDebit = draft.tkno.empty();
    constexpr std::string_view kNoCredit = "Chöa nhaäp taøi khoaûn coù!";
    constexpr std::string_view kNoDebit = "Chöa nhaäp taøi khoaûn nôï!";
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
    settings.goTop();
    auto role = [&settings](RoleAccount account) {
        const std::string_view field = data::settingsField(account);
        return field.empty() || settings.eof() ? std::string() : settings.getString(field);
    };
    const std::string cash = role(RoleAccount::Cash);
    const std::string bank = role(RoleAccount::Bank);
    auto offRequired = [&](const data::SideRule& rule, const std::string& account) {
        return rule.required != RoleAccount::None && !sameFirstThree(account, role(rule.required));
    };
    auto onForbidden = [&](const data::SideRule& rule, const std::string& account) {
        return (rule.cashForbidden && sameFirstThree(account, cash)) ||
               (rule.bankForbidden && sameFirstThree(account, bank));
    };
    if (offRequired(info.debit, draft.tkno)) return refuse(prompter, kind.debitRequiredNote);
    if (offRequired(info.credit, draft.tkco)) return refuse(prompter, kind.creditRequiredNote);
    if (onForbidden(info.debit, draft.tkno)) return refuse(prompter, kind.debitForbiddenNote);
    if (onForbidden(info.credit, draft.tkco)) return refuse(prompter, kind.creditForbiddenNote);

    const bool foreignLine = debit.foreign || credit.foreign;
    if (foreignLine && draft.stnont.isZero())
        return refuse(prompter, "Ñònh khoaûn ngoaïi teä phaûi coù soá tieàn ngoaïi teä!");
    const bool foreignParty = foreignCustomer(list, kind, draft);
    if (!foreignLine && !draft.stnont.isZero() && !foreignParty)
        return refuse(prompter, "Ñònh khoaûn noäi teä khoâng coù soá tieàn ngoaïi teä!");
    if (foreignParty && draft.stnont.isZero()) {
        const std::string gain = settings.eof() ? "" : settings.getString("tk_cltg");
        const std::string loss = settings.eof() ? "" : settings.getString("tk_cltg_lo");
        const bool exchangeLine = beginsWith(draft.tkno, gain) || beginsWith(draft.tkno, loss) ||
                                  beginsWith(draft.tkco, gain) || beginsWith(draft.tkco, loss);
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
    if (draft.stno != draft.stco) return refuse(prompter, "Soá tieàn nôï coù khoâng caân baèng");

    for (auto [field, value] : {std::pair<std::string_view, std::string_view>{"dvnt", draft.dvnt},
                                {"makh", draft.makh},
                                {"diengiai", draft.diengiai},
                                {"mahd", draft.mahd}})
        if (Status status = checkWidth(field, value); !status) return fail(prompter, status);

    table::Table& ctct = list.ctct();
    if (draft.mode == EditMode::Edit) {
        if (!ctct.go(draft.recno))
            return fail(prompter, Status::error(ctct.path().string() + ", row " +
                                                std::to_string(draft.recno) +
                                                ": the line is no longer there"));
    } else if (Status status = ctct.append(); !status) {
        return fail(prompter, status);
    }
    const uint32_t recno = ctct.recno();
    if (Status status = writeLine(list, draft); !status) return fail(prompter, status);
    ctct.go(recno);
    return kSaved;
}

void deleteLine(VoucherList& list, Prompter& prompter, std::string_view programTitle) {
    table::Table& ctct = list.ctct();
    if (ctct.eof() || ctct.bof()) return;
    const std::string question = text::vni("Baïn coù chaéc chaén muoán xoaù chi tieát: ") +
                                 text::trimmed(ctct.getString("tkco")) + text::vni(" khoâng?");
    if (!prompter.confirm(question, programTitle)) return;
    const uint32_t recno = ctct.recno();
    ctct.skip(1);
    const uint32_t next = ctct.eof() ? 0 : ctct.recno();
    ctct.go(recno);
    if (Status status = ctct.deleteCurrent(); !status) {
        prompter.ThongBao(status.message());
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
    const Date date = ct.getDate("ngay");
    Decimal total, foreignTotal;
    std::string firstDescription;
    std::string currency = "   ";
    bool first = true;
    for (ctct.goTop(); !ctct.eof(); ctct.skip(1)) {
        total += ctct.getNumber("stco");
        foreignTotal += ctct.getNumber("stcont");
        if (Status status = stampLine(ctct, list.kind(), number, date); !status) return status;
        if (first) firstDescription = ctct.getString("diengiai");
        first = false;
        if (!ctct.getNumber("stnont").isZero()) currency = ctct.getString("dvnt");
    }
    ctct.goTop();
    const Decimal invoices = ct.getNumber("tienhang") + ct.getNumber("thuevat");
    const bool mismatch = !invoices.isZero() && invoices.abs() != total.abs();
    Status status = ct.replace("sotien", total);
    if (status) status = ct.replace("sotiennt", foreignTotal);
    if (status) status = ct.replace("dvnt", text::padRight(currency, 3));
    if (status && text::trimmed(ct.getString("lydo")).empty())
        status = ct.replace("lydo", text::padRight(firstDescription, 105));
    if (status) status = ct.replace("ks", Decimal(mismatch ? 1 : 0));
    return status;
}

}  // namespace quvel::vouchers
