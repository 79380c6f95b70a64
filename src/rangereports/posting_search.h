// The two searches of posting lines over the months of a range of dates: tim_sotien finds the
// lines whose amount lies in a range, tim_doiung the lines that debit one account and credit
// another (each a prefix, so a parent account takes in its sub-accounts). The dates, asked with
// khoang_ngay and mapped to months by the closing-day rule, only choose the months: every line of
// every month of the range is searched, whatever its date. CTCTTH is gathered from the months (and
// for tim_doiung TKTH too, so the account boxes look up the accounts of the months searched); the
// search's own dialog follows (khoang_sotien, khoang_tk_nt1), then the lines found are shown in a
// read-only list by date, sort code, kind and number (equal keys in month order, then entry
// order), titled with the search's condition. Nothing is printed.
//
// Every way the search ends early says why: an inverted amount range "Soá tieàn khoâng hôïp leä! ",
// a zero bound "Chöa nhaäp soá tieàn!", a blank account "Chöa nhaäp taøi khoaûn nôï!" or "Chöa
// nhaäp taøi khoaûn coù!", nothing found "Khoâng coù chöùng töø thoûa ñieàu kieän! ".
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/base/status.h"
#include "platform/table/table.h"
#include "platform/text/decimal.h"
#include "shell/dialogs/dialog_service.h"
#include "shell/shell_context.h"

namespace quvel::rangereports {

// khoang_sotien: the amount range, each a whole amount of up to twelve digits as typed (grouped
// by thousands or not); a blank box is 0.
struct KhoangSotien {
    std::string sotien1 = "0", sotien2 = "0";
    bool btv = false;
};

// khoang_tk_nt1: the debit and the credit account of the pair (8 characters, upper case), looked
// up in TKTH, with the names the lookup put beside them.
struct KhoangTkNt1 {
    std::string sotk1, sotk2;
    std::string tentk1, tentk2;
    bool btv = false;
};

// sotien1, sotien2 (15 characters: twelve digits and their group marks, whole amounts only);
// sotk1, sotk2 (codes of TKTH, with their names).
shell::DialogDescription describe(KhoangSotien& values, const shell::DialogPlace& place);
shell::DialogDescription describe(KhoangTkNt1& values, const shell::DialogPlace& place);

// The typed amount; an error for text that is no whole amount of up to twelve digits.
Result<text::Decimal> typedAmount(std::string_view typed);

// One posting line of CTCTTH as the list shows it; texts are the stored bytes.
struct PostingLine {
    std::string loaict, ngayct /* YYYYMMDD */, soct, makh, diengiai, tkno, tkco, mahd, sapxep;
    text::Decimal stno, stco;
};

// Every line of the table in its stored order. A missing field is an error naming the file.
Result<std::vector<PostingLine>> readPostingLines(table::Table& lines);

// The lines whose stno lies from `low` to `high`, both included.
std::vector<PostingLine> linesByAmount(const std::vector<PostingLine>& lines, text::Decimal low,
                                       text::Decimal high);
// The lines whose tkno begins with the trimmed `debit` and tkco with the trimmed `credit`.
std::vector<PostingLine> linesByPair(const std::vector<PostingLine>& lines, std::string_view debit,
                                     std::string_view credit);
// The list's order: the date, sapxep, loaict and soct as stored; equal keys keep their order.
void sortForList(std::vector<PostingLine>& lines);

// The list's titles (TCVN3): "KÕt qña t×m kiÕm theo sè tiÒn: ( tõ 1.000->2.000 )" and "KÕt qña
// t×m kiÕm theo ®èi øng tµi kho¶n: TKNO: 642     TKCO: 111      )".
std::string amountSearchTitle(text::Decimal low, text::Decimal high);
std::string pairSearchTitle(std::string_view sotk1, std::string_view sotk2);

// The read-only list of the lines found (chungtu_DanhMuc_Browse): the Qt form for the program,
// a recording one in tests, none in the headless runner. Returns when the user closes it (Esc).
class PostingListView {
  public:
    virtual ~PostingListView() = default;

    // `title` is TCVN3.
    virtual void showPostingList(const std::vector<PostingLine>& lines,
                                 const std::string& title) = 0;
};

// Cancel, a refused or blank date range and a month without data end the run in the range
// question; the early ends above with their messages. A table that cannot be read or written is
// shown and returned.
Status tim_sotien(shell::ShellContext& context, shell::DialogService& dialogs,
                  PostingListView& list);
Status tim_doiung(shell::ShellContext& context, shell::DialogService& dialogs,
                  PostingListView& list);

// "Khoâng coù chöùng töø thoûa ñieàu kieän! ", "Soá tieàn khoâng hôïp leä! ", "Chöa nhaäp soá
// tieàn!", "Chöa nhaäp taøi khoaûn nôï!", "Chöa nhaäp taøi khoaûn coù!" (VNI).
const std::string& noPostingFoundMessage();
const std::string& invalidAmountMessage();
const std::string& noAmountMessage();
const std::string& noDebitAccountMessage();
const std::string& noCreditAccountMessage();

}  // namespace quvel::rangereports
