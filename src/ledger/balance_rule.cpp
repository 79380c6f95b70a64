/*
 * Computes closing balances, decides whether a block is shown and derives a row's rate, all as
 * plain functions without shared state. Local and foreign figures are kept apart throughout, and
 * the currency choice decides whether foreign figures alone can show a block.
 */
#include "ledger/balance_rule.h"

#include "platform/text/compare.h"

namespace quvel::ledger {

namespace {

// debit - credit on the debit side when it is not negative, else 0; the same for the credit side.
void closeSides(Decimal debit, Decimal credit, Decimal& closingDebit, Decimal& closingCredit) {
    const Decimal net = debit - credit;
    // Both tests include 0, so a zero net gives 0 on each side. Debit 130 against credit 150 nets
    // to -20 and closes as debit 0, credit 20.
    closingDebit = net.sign() >= 0 ? net : Decimal();
    closingCredit = net.sign() <= 0 ? -net : Decimal();
}

bool isYes(std::string_view flag) { return text::trimmed(flag) == "C"; }

}  // namespace

BookAmounts oneSidedClosing(const BookAmounts& opening, const BookAmounts& movement) {
    BookAmounts closing;
    closeSides(opening.no + movement.no, opening.co + movement.co, closing.no, closing.co);
    closeSides(opening.nont + movement.nont, opening.cont + movement.cont, closing.nont,
               closing.cont);
    return closing;
}

BookCurrency bookCurrency(std::string_view bcnt1, std::string_view bcnt2) {
    if (!isYes(bcnt1)) return BookCurrency::Local;
    return isYes(bcnt2) ? BookCurrency::Both : BookCurrency::Foreign;
}

std::string layoutFor(BookCurrency currency, const std::array<std::string_view, 3>& names) {
    // The enum value is the index into the names, so the order of BookCurrency must match the
    // order in which callers list their layouts.
    return std::string(names[static_cast<size_t>(currency)]);
}

bool hasLocalFigures(const BookAmounts& opening, const BookAmounts& movement) {
    return !opening.no.isZero() || !opening.co.isZero() || !movement.no.isZero() ||
           !movement.co.isZero();
}

bool hasForeignFigures(const BookAmounts& opening, const BookAmounts& movement) {
    return !opening.nont.isZero() || !opening.cont.isZero() || !movement.nont.isZero() ||
           !movement.cont.isZero();
}

bool showsBlock(const BookAmounts& opening, const BookAmounts& movement, BookCurrency currency) {
    if (hasLocalFigures(opening, movement)) return true;
    return currency != BookCurrency::Local && hasForeignFigures(opening, movement);
}

Decimal rowRate(Decimal stno, Decimal stco, Decimal stnont, Decimal stcont) {
    const Decimal foreign = stnont + stcont;
    if (foreign.isZero()) return Decimal();
    // Rounded once, from the exact quotient: hundredths = local x 100 / foreign.
    __int128 numerator = (stno + stco).millionths() * 100;
    __int128 denominator = foreign.millionths();
    // The sign moves to the numerator, so that the remainder test below works on positive numbers.
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    const bool negative = numerator < 0;
    const __int128 magnitude = negative ? -numerator : numerator;
    __int128 hundredths = magnitude / denominator;
    // Adding one to the magnitude rounds a half away from zero: 1 / 8 gives 12 hundredths with
    // half the denominator left, so 0.13, and -1 / 8 gives -0.13.
    if ((magnitude % denominator) * 2 >= denominator) ++hundredths;
    constexpr __int128 kMillionthsPerHundredth = 10000;
    return Decimal::fromMillionths((negative ? -hundredths : hundredths) * kMillionthsPerHundredth);
}

}  // namespace quvel::ledger
