/*
 * Fills the balance fields of parent accounts from the leaf accounts. One pass over the table
 * copies leaves and parents into memory, the leaves are sorted by number, and a loop over the
 * parents sums the matching run of leaves and writes the result. As only leaves are summed, nested
 * parents count nothing twice and can be written in any order.
 */
#include "shell/parent_rollup.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "data/account_code.h"
#include "platform/text/compare.h"

namespace quvel::shell {

namespace {

constexpr std::array<const char*, 4> kBalanceFields{"sdno", "sdco", "sdnont", "sdcont"};

struct Leaf {
    std::string number;  // as stored, blank-padded
    std::array<text::Decimal, 4> balances;
};

}  // namespace

Status rollUpParents(table::Table& tk) {
    // A chart opened to have a bad value typed again is not summed until it is good.
    if (tk.valueFault().recno != 0) return tk.fieldStatus();

    const int numberField = tk.fieldIndex("sotk");
    const int kindField = tk.fieldIndex("maxl");
    std::array<int, 4> balanceFields{};
    for (size_t i = 0; i < kBalanceFields.size(); ++i)
        balanceFields[i] = tk.fieldIndex(kBalanceFields[i]);
    if (numberField < 0 || kindField < 0 ||
        std::find(balanceFields.begin(), balanceFields.end(), -1) != balanceFields.end())
        return Status::error(tk.path().string() + ": not a chart of accounts (sotk, maxl, sdno, "
                                                  "sdco, sdnont, sdcont)");

    // The passes below move the current row, so its position is kept for the end.
    const bool wasEof = tk.eof();
    const uint32_t current = tk.recno();

    std::vector<Leaf> leaves;
    std::vector<std::pair<uint32_t, std::string>> parents;  // row, number without blanks
    for (uint32_t recno = 1; recno <= tk.recordCount(); ++recno) {
        if (!tk.go(recno)) continue;  // deleted
        const std::string_view kind = tk.raw(kindField);
        if (data::isLeafKindExactly(kind)) {
            Leaf leaf{std::string(tk.raw(numberField)), {}};
            for (size_t i = 0; i < balanceFields.size(); ++i)
                leaf.balances[i] = tk.getNumber(balanceFields[i]);
            leaves.push_back(std::move(leaf));
        } else if (data::isParentKindExactly(kind)) {
            parents.emplace_back(recno, text::trimmed(tk.raw(numberField)));
        }
    }
    std::sort(leaves.begin(), leaves.end(),
              [](const Leaf& a, const Leaf& b) { return a.number < b.number; });

    Status status;
    for (const auto& [recno, prefix] : parents) {
        // The leaves that begin with the prefix stand together in number order.
        auto first = std::lower_bound(
            leaves.begin(), leaves.end(), prefix,
            [](const Leaf& leaf, const std::string& p) { return leaf.number < p; });
        std::array<text::Decimal, 4> sums{};
        // For parent "111" and leaves 1111, 1112 and 1121, the search lands on 1111, the loop adds
        // 1111 and 1112 and stops at 1121.
        for (auto it = first; it != leaves.end() && data::liesUnder(it->number, prefix); ++it)
            for (size_t i = 0; i < sums.size(); ++i) sums[i] += it->balances[i];
        tk.go(recno);
        // A failed write ends this loop and the one around it; parents already written keep their
        // new sums.
        for (size_t i = 0; i < sums.size() && status; ++i)
            status = tk.replace(kBalanceFields[i], sums[i]);
        if (!status) break;
    }

    // Reached after a failed write too, so the position is restored either way; go(0) is used when
    // the table was at its end or the old row cannot be reached.
    if (wasEof || !tk.go(current)) tk.go(0);
    return status;
}

}  // namespace quvel::shell
