#include "stock/issue_cost_check.h"

#include <algorithm>
#include <numeric>

#include "platform/text/compare.h"
#include "stock/month_stock.h"

namespace quvel::stock {

namespace {

using text::Decimal;
using Kind = StockMovement::Kind;

// The tolerance of a stored unit cost against the stock held's.
const Decimal kCostTolerance = *Decimal::parse("0.5");

enum class Pass { Check, Rewrite };

// One issue line judged against the stock held just before it.
struct Verdict {
    StockHeld held;
    bool shortage = false;
    bool costOff = false;   // the stored unit cost is more than the tolerance away
    bool valueOff = false;  // the stored value is not the expected one
    Decimal dongia;         // the unit cost the pass leaves on the line
    Decimal thanhtien;      // the value the pass expects (the check) or leaves (the rewrite)
};

struct Running {
    StockHeld held;
    Decimal received, issued;  // quantities so far in the walk
};

// Walks the month's lines in their one order; `visit(issue index, verdict, running)` for each
// issue line, the running quantities already holding the line's own.
template <class Visit>
void walk(const CheckedMonth& month, Pass pass, const IssueStep& step, Visit&& visit) {
    const size_t receiptCount = month.receipts.size();
    const auto movement = [&](size_t at) -> const StockMovement& {
        return at < receiptCount ? month.receipts[at] : month.issues[at - receiptCount].movement;
    };
    std::vector<size_t> order(receiptCount + month.issues.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::sort(order.begin(), order.end(),
              [&](size_t a, size_t b) { return comesBefore(movement(a), movement(b)); });

    std::unordered_map<std::string, Running> items;
    items.reserve(month.items.size());
    long steps = 0;
    for (size_t at : order) {
        const StockMovement& m = movement(at);
        std::string key = text::trimRight(m.masp);
        auto found = items.find(key);
        if (found == items.end())
            found = items.emplace(key, Running{month.item(key).opening, {}, {}}).first;
        Running& running = found->second;
        if (m.kind == Kind::Receipt) {
            applyMovement(running.held, m);
            running.received += m.soluong;
            continue;
        }
        const size_t issue = at - receiptCount;
        const IssueLine& line = month.issues[issue];
        if (step) step(++steps, line);
        Verdict v;
        v.held = running.held;
        const Decimal left = v.held.quantity - m.soluong;
        v.shortage = left < Decimal();
        v.dongia = line.dongia;
        if (!v.held.quantity.isZero()) {
            const Decimal expected = text::unitCostOf(v.held.value, v.held.quantity);
            v.costOff = (line.dongia - expected).abs() > kCostTolerance;
            if (v.costOff && pass == Pass::Rewrite) v.dongia = expected;
        }
        v.thanhtien = left.isZero() ? v.held.value : (m.soluong * v.dongia).rounded(0);
        v.valueOff = v.thanhtien != m.thanhtien;
        running.issued += m.soluong;
        visit(issue, v, running);
        running.held.quantity -= m.soluong;
        running.held.value -= pass == Pass::Rewrite ? v.thanhtien : m.thanhtien;
    }
}

}  // namespace

const CheckedItem& CheckedMonth::item(const std::string& masp) const {
    static const CheckedItem kNone;
    const auto found = items.find(text::trimRight(masp));
    return found == items.end() ? kNone : found->second;
}

Result<CheckedMonth> readCheckedMonth(table::Table& catalog, table::Table& receipts,
                                      table::Table& issues) {
    for (const table::Table* t : {&catalog, &receipts, &issues})
        if (t->fieldIndex("masp") < 0)
            return Status::error(t->path().string() + ": the table has no field masp");
    CheckedMonth month;
    if (Status s = catalog.setOrder(""); !s) return s;
    for (catalog.goTop(); !catalog.eof(); catalog.skip()) {
        CheckedItem item{catalog.getString("tensp"), catalog.getString("dvt"),
                         {catalog.getNumber("slt"), catalog.getNumber("thanhtien")}};
        // The first row of a code, as a seek on the catalog's tag finds it.
        month.items.emplace(text::trimRight(catalog.getString("masp")), std::move(item));
    }
    if (Status s = receipts.setOrder(""); !s) return s;
    for (receipts.goTop(); !receipts.eof(); receipts.skip())
        month.receipts.push_back(movementAt(receipts, Kind::Receipt));
    if (Status s = issues.setOrder(""); !s) return s;
    for (issues.goTop(); !issues.eof(); issues.skip())
        month.issues.push_back({movementAt(issues, Kind::Issue), issues.getNumber("dongia")});
    return month;
}

bool IssueCostCheck::hasCostFinding() const {
    return std::any_of(findings.begin(), findings.end(), [](const IssueFinding& f) {
        return f.kind != IssueFinding::Kind::Shortage;
    });
}

IssueCostCheck checkIssueCosts(const CheckedMonth& month, const IssueStep& step) {
    IssueCostCheck check;
    walk(month, Pass::Check, step, [&](size_t issue, const Verdict& v, const Running& running) {
        using FindingKind = IssueFinding::Kind;
        if (v.shortage) {
            IssueFinding f{FindingKind::Shortage, issue};
            f.sltdk = month.item(month.issues[issue].movement.masp).opening.quantity;
            f.sln = running.received;
            f.slx = running.issued;
            f.sltlk = f.sltdk + f.sln - f.slx;
            check.findings.push_back(f);
        }
        if (v.costOff) check.findings.push_back({FindingKind::UnitCost, issue});
        if (v.valueOff) check.findings.push_back({FindingKind::Value, issue});
    });
    return check;
}

std::vector<IssueRewrite> rewriteIssueCosts(const CheckedMonth& month, const IssueStep& step) {
    std::vector<IssueRewrite> rewrites;
    walk(month, Pass::Rewrite, step, [&](size_t issue, const Verdict& v, const Running&) {
        if (v.costOff || v.valueOff) rewrites.push_back({issue, v.dongia, v.thanhtien});
    });
    return rewrites;
}

}  // namespace quvel::stock
