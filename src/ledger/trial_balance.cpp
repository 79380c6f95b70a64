#include "ledger/trial_balance.h"

#include <algorithm>
#include <optional>

#include "data/account_code.h"
#include "ledger/balance_month.h"
#include "ledger/field_positions.h"
#include "ledger/row_write.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"

namespace quvel::ledger {

namespace {

Movement difference(const Movement& upTo, const Movement& before) {
    return {upTo.no - before.no, upTo.co - before.co};
}

// The one-sided closing of an opening and the movements: debit when the net is above 0, credit
// when below, both 0 when it is 0.
void close(TrialBalanceRow& row, Decimal openingNo, Decimal openingCo) {
    const Decimal net = openingNo + row.psno - openingCo - row.psco;
    row.nock = net.sign() > 0 ? net : Decimal();
    row.cock = net.sign() < 0 ? -net : Decimal();
}

bool anyNotZero(std::initializer_list<Decimal> values) {
    return std::any_of(values.begin(), values.end(), [](Decimal v) { return !v.isZero(); });
}

const std::string& progressText() {
    static const std::string text =
        text::vni("Chöông trình ñang laäp baûng caân ñoái soá phaùt sinh: ");
    return text;
}

// The row of one chart account, or nothing when its gross opening, movements and closing are all
// 0. A parent takes the gross openings of the leaves under its number, netted to one side, and
// every posting under its number; a leaf its opening as stored and the postings on exactly it.
std::optional<TrialBalanceRow> accountRow(const ChartAccount& account,
                                          const AccountSums& leafOpenings,
                                          const AccountSums& movements) {
    TrialBalanceRow row;
    row.maxl = text::trimmed(account.maxl);
    row.tentk = account.tentk;
    Decimal openingNo, openingCo;
    if (isParentKind(account.maxl)) {
        row.sotk = text::trimmed(account.sotk);
        const Movement gross = leafOpenings.underPrefix(row.sotk);
        const Movement moved = movements.underPrefix(row.sotk);
        openingNo = gross.no;
        openingCo = gross.co;
        row.psno = moved.no;
        row.psco = moved.co;
        const Decimal netOpening = gross.no - gross.co;
        row.nodk = netOpening.sign() > 0 ? netOpening : Decimal();
        row.codk = netOpening.sign() < 0 ? -netOpening : Decimal();
    } else {
        row.sotk = account.sotk;
        const Movement moved = movements.exact(account.sotk);
        openingNo = account.sdno;
        openingCo = account.sdco;
        row.nodk = account.sdno;
        row.codk = account.sdco;
        row.psno = moved.no;
        row.psco = moved.co;
    }
    close(row, openingNo, openingCo);
    // The gross opening is tested, not the netted one: a parent whose leaves' openings cancel
    // out is still listed.
    if (!anyNotZero({openingNo, openingCo, row.psno, row.psco, row.nock, row.cock}))
        return std::nullopt;
    return row;
}

// The "Tổng cộng" row: the sums of the rows of the level-1 accounts, those whose number begins
// with no other account's number of the chart, each side apart. Whichever levels are listed,
// its debit and credit sides are equal when the openings and the postings balance.
TrialBalanceRow levelOneTotal(const std::vector<ChartAccount>& chart,
                              const AccountSums& leafOpenings, const AccountSums& movements) {
    TrialBalanceRow total;
    total.tentk = text::vni("Toång coäng");
    std::string levelOne;  // the last level-1 number met; the chart comes in number order
    for (const ChartAccount& account : chart) {
        const std::string number = text::trimmed(account.sotk);
        if (number.empty()) continue;
        if (!levelOne.empty() && number != levelOne && data::liesUnder(number, levelOne)) continue;
        levelOne = number;
        const auto row = accountRow(account, leafOpenings, movements);
        if (!row) continue;
        total.nodk += row->nodk;
        total.codk += row->codk;
        total.psno += row->psno;
        total.psco += row->psco;
        total.nock += row->nock;
        total.cock += row->cock;
    }
    return total;
}

}  // namespace

table::RowValues trialBalanceValues(const TrialBalanceRow& row) {
    RowWrite write;
    write.text("sotk", row.sotk)
        .text("maxl", row.maxl)
        .text("tentk", row.tentk)
        .number("nodk", row.nodk)
        .number("codk", row.codk)
        .number("psno", row.psno)
        .number("psco", row.psco)
        .number("nock", row.nock)
        .number("cock", row.cock)
        .text("tieude", row.tieude);
    return write.values();
}

void AccountSums::add(std::string_view account, Movement amounts) {
    Movement& sum = m_sums[text::trimRight(account)];
    sum.no += amounts.no;
    sum.co += amounts.co;
}

void AccountSums::addLine(std::string_view tkno, std::string_view tkco, Decimal stno,
                          Decimal stco) {
    m_sums[text::trimRight(tkno)].no += stno;
    m_sums[text::trimRight(tkco)].co += stco;
}

void AccountSums::finish() {
    m_sorted.clear();
    m_sorted.reserve(m_sums.size());
    for (auto& [account, sum] : m_sums) m_sorted.push_back({account, sum, {}});
    std::sort(m_sorted.begin(), m_sorted.end(),
              [](const Entry& a, const Entry& b) { return a.account < b.account; });
    Movement running;
    for (Entry& entry : m_sorted) {
        running.no += entry.sum.no;
        running.co += entry.sum.co;
        entry.through = running;
    }
}

Movement AccountSums::exact(std::string_view account) const {
    const auto found = m_sums.find(text::trimRight(account));
    return found == m_sums.end() ? Movement{} : found->second;
}

Movement AccountSums::underPrefix(std::string_view prefix) const {
    // The accounts that begin with the prefix stand together in the sorted order, from the first
    // one not less than the prefix.
    const auto first = std::lower_bound(
        m_sorted.begin(), m_sorted.end(), prefix,
        [](const Entry& entry, std::string_view key) { return entry.account < key; });
    const auto end = std::find_if_not(first, m_sorted.end(), [prefix](const Entry& entry) {
        return data::liesUnder(entry.account, prefix);
    });
    if (first == end) return {};
    const Movement before = first == m_sorted.begin() ? Movement{} : std::prev(first)->through;
    return difference(std::prev(end)->through, before);
}

bool switchOn(std::string_view flag) { return text::trimmed(flag) == "C"; }

std::vector<TrialBalanceRow> trialBalanceRows(const std::vector<ChartAccount>& chart,
                                              const AccountSums& movements,
                                              const TrialBalanceChoice& choice,
                                              Progress& progress) {
    AccountSums leafOpenings;
    if (choice.parents || choice.totals) {
        for (const ChartAccount& account : chart)
            if (!isParentKind(account.maxl))
                leafOpenings.add(account.sotk, {account.sdno, account.sdco});
    }
    leafOpenings.finish();

    progress.setUpper(static_cast<long>(chart.size()));
    std::vector<TrialBalanceRow> rows;
    long reached = 0;
    for (const ChartAccount& account : chart) {
        ++reached;
        if (progress.isOpen()) progress.step(reached, progressText() + account.sotk);
        const bool parent = isParentKind(account.maxl);
        if (parent ? !choice.parents : !choice.leaves) continue;
        if (auto row = accountRow(account, leafOpenings, movements)) {
            row->tieude = choice.tieude;
            rows.push_back(std::move(*row));
        }
    }
    if (choice.totals && !rows.empty()) {
        TrialBalanceRow total = levelOneTotal(chart, leafOpenings, movements);
        total.tieude = choice.tieude;
        rows.push_back(std::move(total));
    }
    return rows;
}

Result<std::vector<ChartAccount>> readChart(table::Table& chart) {
    FieldPositions field(chart);
    const int sotk = field("sotk"), tentk = field("tentk"), maxl = field("maxl"),
              sdno = field("sdno"), sdco = field("sdco");
    if (Status missing = field.status(); !missing) return missing;
    std::vector<ChartAccount> accounts;
    for (chart.goTop(); !chart.eof(); chart.skip()) {
        accounts.push_back({text::trimRight(chart.raw(sotk)), text::trimRight(chart.raw(tentk)),
                            std::string(chart.raw(maxl)), chart.getNumber(sdno),
                            chart.getNumber(sdco)});
    }
    return accounts;
}

Result<AccountSums> readMovements(table::Table& lines) {
    FieldPositions field(lines);
    const int tkno = field("tkno"), tkco = field("tkco"), stno = field("stno"),
              stco = field("stco");
    if (Status missing = field.status(); !missing) return missing;
    AccountSums sums;
    for (lines.goTop(); !lines.eof(); lines.skip())
        sums.addLine(lines.raw(tkno), lines.raw(tkco), lines.getNumber(stno),
                     lines.getNumber(stco));
    sums.finish();
    return sums;
}

Result<std::vector<TrialBalanceRow>> buildTrialBalance(table::Table& chart, table::Table& lines,
                                                       const TrialBalanceChoice& choice,
                                                       Progress& progress) {
    auto accounts = readChart(chart);
    if (!accounts) return accounts.status();
    auto movements = readMovements(lines);
    if (!movements) return movements.status();
    return trialBalanceRows(*accounts, *movements, choice, progress);
}

}  // namespace quvel::ledger
