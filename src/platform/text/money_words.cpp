#include "platform/text/money_words.h"

#include <array>
#include <cctype>

#include "platform/text/literal.h"

namespace quvel::text {
namespace {

// Every word carries its trailing blank.
struct Words {
    std::array<std::string, 10> digit{vni("khoâng "), vni("moät "), vni("hai "),
                                      vni("ba "),     vni("boán "), vni("naêm "),
                                      vni("saùu "),   vni("baûy "), vni("taùm "),
                                      vni("chín ")};
    std::string hundred = vni("traêm ");
    std::string tenAlone = vni("möôøi ");  // a tens digit 1
    std::string tens = vni("möôi ");       // after a tens digit 2 to 9
    std::string odd = vni("leû ");         // a tens digit 0 before a non-zero units digit
    std::string fiveAfterTens = vni("laêm ");
    std::string oneAfterTens = vni("moát ");
    std::string thousand = vni("ngaøn ");
    std::string million = vni("trieäu ");
    std::string billion = vni("tyû ");
    std::string minus = vni("AÂm ");
};

const Words& words() {
    static const Words kWords;
    return kWords;
}

// Decimal digits of a non-negative whole number, most significant first; "0" for zero.
std::string digitsOf(__int128 value) {
    std::string digits;
    do {
        digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(value % 10)));
        value /= 10;
    } while (value > 0);
    return digits;
}

// The words of one digit at index `i` of `digits`; `j` digits stand to its right.
void appendDigit(std::string& out, const std::string& digits, size_t i, size_t j) {
    const Words& w = words();
    const int d = digits[i] - '0';
    switch (j % 3) {
        case 2:  // hundreds: a whole group of zeros says nothing
            if (d != 0 || digits[i + 1] != '0' || digits[i + 2] != '0')
                out += w.digit[d] + w.hundred;
            break;
        case 1:  // tens
            if (d == 1)
                out += w.tenAlone;
            else if (d == 0)
                out += digits[i + 1] != '0' ? w.odd : std::string();
            else
                out += w.digit[d] + w.tens;
            break;
        default: {  // units; the digit before it, when there is one, is its group's tens
            const int tensDigit = i > 0 ? digits[i - 1] - '0' : -1;
            if (d == 5 && tensDigit > 0)
                out += w.fiveAfterTens;
            else if (d == 1 && tensDigit >= 2)
                out += w.oneAfterTens;
            else if (d != 0)
                out += w.digit[d];
            break;
        }
    }
}

// The group word after the units digit of a group: the thousands of millions always (that
// group leads whenever it is present), millions and thousands only for a group not all zeros.
// Above the thousands of millions the three words repeat (ngaøn tyû, trieäu tyû, tyû tyû).
void appendGroupWord(std::string& out, const std::string& digits, size_t i, size_t j) {
    if (j == 0 || j % 3 != 0) return;
    const Words& w = words();
    if (j % 9 == 0) {
        out += w.billion;
        return;
    }
    bool allZero = true;
    for (size_t k = 0; k < 3 && k <= i; ++k) allZero = allZero && digits[i - k] == '0';
    if (!allZero) out += j % 9 == 6 ? w.million : w.thousand;
}

}  // namespace

std::string tienchu(Decimal amount) {
    const __int128 whole = amount.rounded(0).millionths() / 1'000'000;
    if (whole == 0) return {};
    std::string out;
    if (whole < 0) out = words().minus;
    const std::string digits = digitsOf(whole < 0 ? -whole : whole);
    for (size_t i = 0; i < digits.size(); ++i) {
        const size_t j = digits.size() - 1 - i;
        appendDigit(out, digits, i, j);
        appendGroupWord(out, digits, i, j);
    }
    out[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(out[0])));
    return out;
}

}  // namespace quvel::text
