/*
 * Works out what each account of a range stood at on a start date, rebuilds the period on those
 * balances and stores them in the tables. startDateBalances gives positions into period.accounts;
 * betweenDates and writeStartDateBalances look accounts up by these positions, so they need a
 * period with the same account list. betweenDates builds its result in memory and leaves its input
 * alone, while writeStartDateBalances changes TKTH row by row and copies each changed row into
 * TKTH_NHAP in the same pass.
 */
#include "ledger/start_date_balances.h"

#include <system_error>
#include <unordered_map>

#include "data/range_tables.h"
#include "platform/table/table.h"
#include "platform/text/compare.h"
#include "platform/text/format.h"
#include "platform/text/literal.h"

namespace quvel::ledger {

namespace {

namespace fs = std::filesystem;

// TKTH_NHAP: the fields of TK, no tags.
const table::RecordLayout& startBalanceLayout() {
    static const table::RecordLayout layout = [] {
        table::RecordLayout copy = data::rangeAccountLayout();
        copy.stem = "TKTH_NHAP";
        copy.tags.clear();
        return copy;
    }();
    return layout;
}

// Works on the current row of `t` and stops at the first field that fails, so the fields before it
// may already hold their new values.
Status writeOpenings(table::Table& t, const BookAmounts& balance) {
    for (auto [field, value] : {std::pair{"sdno", balance.no},
                                {"sdco", balance.co},
                                {"sdnont", balance.nont},
                                {"sdcont", balance.cont}})
        if (Status s = t.replace(field, value); !s) return s;
    return Status::ok();
}

}  // namespace

std::vector<StartBalance> startDateBalances(const BookPeriod& period, const AccountRange& range,
                                            Date start) {
    const std::vector<uint32_t> accounts = accountsInRange(period.accounts, range);
    // One subject per entry of `accounts`, in the same order: place s below means the same account
    // in accounts, openings and moved.
    std::vector<BookSubject> subjects;
    subjects.reserve(accounts.size());
    for (uint32_t a : accounts)
        subjects.push_back({text::trimmed(period.accounts[a].sotk), period.accounts[a].parent});
    const SubjectIndex index(subjects);
    std::vector<uint32_t> earlier;
    // Strictly before the start: with a start of 10/03 a line of 09/03 goes into the balance, and
    // one of 10/03 is left for the ledger, so no line counts twice.
    for (uint32_t i = 0; i < period.lines.size(); ++i)
        if (period.lines[i].ngayct < start) earlier.push_back(i);
    const std::vector<SubjectLines> moved = index.walk(period.lines, earlier);
    const std::vector<BookAmounts> openings = index.openings(period.accounts, accounts);
    std::vector<StartBalance> balances;
    balances.reserve(accounts.size());
    for (size_t s = 0; s < accounts.size(); ++s)
        balances.push_back({accounts[s], oneSidedClosing(openings[s], moved[s].movement)});
    return balances;
}

BookPeriod betweenDates(const BookPeriod& period, const std::vector<StartBalance>& balances,
                        Date from, Date to) {
    BookPeriod result;
    // The whole chart is copied, so the positions in `balances` still fit and the accounts outside
    // the range keep their openings.
    result.accounts = period.accounts;
    for (const StartBalance& b : balances) result.accounts[b.account].opening = b.balance;
    result.customers = period.customers;
    result.customerRecords = period.customerRecords;
    // Both ends are included; when `from` lies after `to`, no line passes.
    for (const BookLine& line : period.lines)
        if (!(line.ngayct < from) && !(to < line.ngayct)) {
            result.lines.push_back(line);
            result.lines.back().thang.clear();
        }
    return result;
}

Status writeStartDateBalances(const fs::path& dataFolder, const BookPeriod& period,
                              const std::vector<StartBalance>& balances, Date start,
                              Progress& progress) {
    // Keyed by the number as the period holds it, while the lookup below cuts the trailing blanks
    // of the table's number, so the period's numbers must carry none. The pointers lead into
    // `balances`, which must stay unchanged during the walk.
    std::unordered_map<std::string, const BookAmounts*> byNumber;
    for (const StartBalance& b : balances) byNumber[period.accounts[b.account].sotk] = &b.balance;

    auto chart = table::Table::open(table::resolveTableFile(dataFolder, "TKTH.DBF"),
                                    &data::rangeAccountLayout(), table::OpenMode::ReadWrite);
    if (!chart) return chart.status();
    table::Table& t = **chart;
    if (Status ordered = t.setOrder("sotk"); !ordered) return ordered;

    const fs::path nhapFile = table::resolveTableFile(dataFolder, "TKTH_NHAP.DBF");
    std::error_code error;
    // The existence test comes first because remove also returns false for a missing file, which
    // would then be taken for a failure.
    if (fs::exists(nhapFile) && !fs::remove(nhapFile, error))
        return Status::error(nhapFile.string() + ": " + error.message());
    auto created = table::Table::create(nhapFile, startBalanceLayout());
    if (!created) return created.status();
    table::Table& nhap = **created;

    static const std::string message = text::vni("Chöông trình ñang tính soá dö taøi khoaûn: ");
    static const std::string onDay = text::vni(" ngaøy ");
    progress.setUpper(static_cast<long>(balances.size()));
    long step = 0;
    for (t.goTop(); !t.eof(); t.skip()) {
        const std::string sotk = text::trimRight(t.getString("sotk"));
        const auto found = byNumber.find(sotk);
        // Rows outside the range are neither changed nor counted, which keeps the steps within the
        // bound set above.
        if (found == byNumber.end()) continue;
        progress.step(++step, message + sotk + onDay + text::formatDate(start));
        // The openings go in before the row is copied, so TKTH_NHAP receives the new ones; uutien
        // is blanked afterwards in the copy alone, and TKTH keeps its own.
        if (Status s = writeOpenings(t, *found->second); !s) return s;
        if (Status s = nhap.appendRow(t.row()); !s) return s;
        if (Status s = nhap.replace("uutien", ""); !s) return s;
    }
    progress.finish();
    if (Status closed = nhap.close(); !closed) return closed;
    return t.close();
}

}  // namespace quvel::ledger
