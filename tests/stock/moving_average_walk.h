// The oracle of the issue costs, worked out from a month's raw rows apart from the program: the
// month's lines in their order (date; receipts first; receipts as stored, issues by note number,
// line number, then as stored), with each item's quantity and value held as running sums from
// the catalog's opening. Each issue costs the value held / the quantity held, to cents, times
// its quantity, to whole units; an issue that empties its item takes the whole value left.
#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "stock/raw_rows.h"

namespace quvel::testing {

struct WalkedIssue {
    const Row* row;
    long long heldQuantity;  // hundredths, before the issue
    long long unitCents;     // the cost per unit, in hundredths
    long long value;         // whole units
};

// The issues in the walk's order, each costed on the costs before it.
inline std::vector<WalkedIssue> movingAverageWalk(const std::vector<Row>& items,
                                                  const std::vector<Row>& receipts,
                                                  const std::vector<Row>& issues) {
    struct Movement {
        bool issue;
        std::string ngay, sophieu;
        long long stt;
        uint32_t recno;
        const Row* row;
    };
    std::vector<Movement> month;
    for (const Row& r : receipts) month.push_back({false, r["ngay"], "", 0, r.recno, &r});
    for (const Row& r : issues)
        month.push_back({true, r["ngay"], r["sophieu"], std::stoll(r["stt"]), r.recno, &r});
    std::sort(month.begin(), month.end(), [](const Movement& a, const Movement& b) {
        return std::tie(a.ngay, a.issue, a.sophieu, a.stt, a.recno) <
               std::tie(b.ngay, b.issue, b.sophieu, b.stt, b.recno);
    });
    std::map<std::string, long long> quantity, value;
    for (const Row& item : items) {
        quantity[item["masp"]] = hundredths(item["slt"]);
        value[item["masp"]] = whole(item["thanhtien"]);
    }
    std::vector<WalkedIssue> walked;
    for (const Movement& m : month) {
        const Row& line = *m.row;
        const std::string& masp = line["masp"];
        const long long q = hundredths(line["soluong"]);
        if (!m.issue) {
            quantity[masp] += q;
            value[masp] += whole(line["thanhtien"]);
            continue;
        }
        const long long held = quantity[masp];
        const long long unitCents =
            held <= 0 || value[masp] < 0 ? 0 : roundedQuotient(value[masp] * 10'000, held);
        const long long cost = q == held ? value[masp] : roundedQuotient(unitCents * q, 10'000);
        walked.push_back({&line, held, unitCents, cost});
        quantity[masp] -= q;
        value[masp] -= cost;
    }
    return walked;
}

}  // namespace quvel::testing
