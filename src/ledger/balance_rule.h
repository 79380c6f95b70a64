// The balance rule the books share: an account's (or a customer's) opening balance and its month's
// debit and credit movements, in local and in foreign currency, give its one-sided closing
// balance; a block is left out when it has nothing to show; a row's exchange rate comes from its
// own amounts; and the currency switches of a book's dialog pick its layout.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/text/decimal.h"

namespace quvel::ledger {

using text::Decimal;

// Debit and credit, in local currency (whole units) and in foreign currency (two decimals). An
// opening balance, a movement or a closing balance.
struct BookAmounts {
    Decimal no, co, nont, cont;

    BookAmounts& operator+=(const BookAmounts& other) {
        no += other.no;
        co += other.co;
        nont += other.nont;
        cont += other.cont;
        return *this;
    }
    friend bool operator==(const BookAmounts&, const BookAmounts&) = default;
};

// The closing balance on one side only: debit when opening debit plus debit movement is not less
// than opening credit plus credit movement, else credit; a balance of 0 gives 0 on both sides.
// The foreign closing follows the same rule from the foreign figures alone.
BookAmounts oneSidedClosing(const BookAmounts& opening, const BookAmounts& movement);

// The layout a book prints, chosen by its dialog's switches bcnt1 (foreign currency) and bcnt2
// (local currency): bcnt1 "K" gives the local layout whatever bcnt2; bcnt1 "C" gives the foreign
// layout with bcnt2 "K" and the two-currency layout with bcnt2 "C".
enum class BookCurrency { Local, Foreign, Both };

BookCurrency bookCurrency(std::string_view bcnt1, std::string_view bcnt2);
// The book's layout among its three names, in the order local, foreign, two-currency.
std::string layoutFor(BookCurrency currency, const std::array<std::string_view, 3>& names);

// Whether a block is written: any local opening or movement that is not 0.
//
// Our rule: each of the four figures is tested for 0, not their sum, since a negative line can
// bring the sum to 0 while the closing balance is not 0. Our rule too: the foreign-currency and
// two-currency layouts also show an account or customer whose figures are in foreign currency
// only (any foreign opening or movement not 0); the local layout leaves it out.
bool showsBlock(const BookAmounts& opening, const BookAmounts& movement, BookCurrency currency);
// The same test on one currency's figures alone (the summary of debts picks its currency).
bool hasLocalFigures(const BookAmounts& opening, const BookAmounts& movement);
bool hasForeignFigures(const BookAmounts& opening, const BookAmounts& movement);

// The exchange rate of a row: (stno + stco) / (stnont + stcont) rounded half away from zero to
// two decimals, or 0 when the row has no foreign amount.
Decimal rowRate(Decimal stno, Decimal stco, Decimal stnont, Decimal stcont);

}  // namespace quvel::ledger
