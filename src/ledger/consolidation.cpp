/*
 * Gathers the monthly tables of a period into work tables that cover the whole range.
 * consolidationVariant tells which work tables a program needs; consolidate empties those, then
 * walks the months in order, passing accounts and customers through CatalogGathering and copying
 * posting and invoice lines with appendLines. Month order matters: the first row met for a code is
 * the one kept, and only the first month's openings survive. Oddities in the catalogs don't stop
 * the run but collect in one shared list of findings, sorted at the end.
 */
#include "ledger/consolidation.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <memory>
#include <unordered_set>

#include "data/customer_tables.h"
#include "data/range_tables.h"
#include "ledger/field_positions.h"
#include "platform/table/row_appender.h"
#include "platform/table/row_value.h"
#include "platform/table/table.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"

namespace quvel::ledger {

namespace {

namespace fs = std::filesystem;
using text::Decimal;

// Program names must be entered in lower case, because consolidationVariant folds only the name it
// is asked for.
struct NamedVariant {
    std::string_view program;
    ConsolidationVariant variant;
};

// Which work tables each range program gathers (TKTH, KHTH, CTCTTH, HDDRTH, HDDVTH) and whether
// its line tables take their month.
constexpr std::array kVariants = {
    // {TKTH, KHTH, CTCTTH, HDDRTH, HDDVTH, stamp}
    NamedVariant{"socai_chitiet_nt", {true, true, true, false, false, true}},
    NamedVariant{"socai_tonghop_nt", {true, false, true, false, false, true}},
    NamedVariant{"socai_ct_ngay", {true, true, true, false, false, false}},
    NamedVariant{"bang_cdps_nt", {true, false, true, false, false, true}},
    NamedVariant{"chitiet_cn_nt", {true, true, true, false, false, true}},
    NamedVariant{"tonghop_cn_nt", {true, true, true, false, false, true}},
    NamedVariant{"tim_sotien", {false, false, true, false, false, false}},
    NamedVariant{"tim_doiung", {true, false, true, false, false, false}},
    NamedVariant{"bk_02gtgt_nt", {false, true, false, true, false, true}},
    NamedVariant{"bk_03gtgt_nt", {false, true, false, false, true, true}},
    NamedVariant{"bk_02gtgt_nhom", {false, true, false, true, false, true}},
    NamedVariant{"bk_03gtgt_nhom", {false, true, false, false, true, true}},
};

std::string folded(std::string_view name) {
    std::string lower(name);
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // bytes above 127 can be where char is signed.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

// The work table of the data folder, made when the data folder lacks it, emptied, open for
// writing.
Result<std::unique_ptr<table::Table>> openEmptied(const fs::path& dataFolder,
                                                  const table::RecordLayout& layout) {
    auto opened = table::openOrCreate(dataFolder, layout, table::OpenMode::ReadWrite);
    if (!opened) return opened.status();
    // Without emptying, a second run would append its rows to those of the run before.
    if (Status emptied = (*opened)->zap(); !emptied) return emptied;
    return opened;
}

Result<std::unique_ptr<table::Table>> openMonth(const fs::path& dataFolder, std::string_view family,
                                                data::Period month) {
    // Read through the file's own fields, in stored order: no tag is needed.
    return table::Table::open(data::periodFile(dataFolder, family, month), nullptr,
                              table::OpenMode::ReadOnly);
}

using table::fieldPosition;

// Gives null when the row lacks the field. The pointer leads into the row's own values, so it is
// good only while that row is left as it is.
std::string* valueOf(table::RowValues& row, std::string_view field) {
    const size_t at = fieldPosition(row, field);
    return at < row.values.size() ? &row.values[at] : nullptr;
}

std::string textOf(const table::RowValues& row, std::string_view field) {
    const size_t at = fieldPosition(row, field);
    return at < row.values.size() ? text::trimRight(row.values[at]) : std::string();
}

// A missing field and a text that doesn't parse both count as zero, so a bad amount never stops
// the gathering.
Decimal numberOf(const table::RowValues& row, std::string_view field) {
    const size_t at = fieldPosition(row, field);
    if (at >= row.values.size()) return {};
    return Decimal::parse(row.values[at]).value_or(Decimal());
}

// What sets the accounts and the customers apart in the first-month rule.
struct CatalogKind {
    std::string_view family;  // "TK", "KHDM"
    std::string_view code, name;
    std::vector<std::string_view> openings;  // every opening field: 0 on a later-only row
    // These are the fields summed into a finding's debit and credit, local currency only. For a
    // customer, sdno131 of 100 and sdno331 of 50 give a debit of 150.
    std::vector<std::string_view> debits, credits;
    ConsolidationFinding::Kind duplicate, blank, later;
};

// The kind is a static object because CatalogGathering keeps a reference to it.
const CatalogKind& accountsKind() {
    static const CatalogKind kind{"TK",
                                  "sotk",
                                  "tentk",
                                  {"sdno", "sdco", "sdnont", "sdcont"},
                                  {"sdno"},
                                  {"sdco"},
                                  ConsolidationFinding::Kind::DuplicateAccount,
                                  ConsolidationFinding::Kind::BlankAccount,
                                  ConsolidationFinding::Kind::LaterAccount};
    return kind;
}

const CatalogKind& customersKind() {
    static const CatalogKind kind{"KHDM",
                                  "makh",
                                  "tenkh",
                                  {"sdno131", "sdco131", "sdno331", "sdco331", "sdno131nt",
                                   "sdco131nt", "sdno331nt", "sdco331nt"},
                                  {"sdno131", "sdno331"},
                                  {"sdco131", "sdco331"},
                                  ConsolidationFinding::Kind::DuplicateCustomer,
                                  ConsolidationFinding::Kind::BlankCustomer,
                                  ConsolidationFinding::Kind::LaterCustomer};
    return kind;
}

// Gathers one catalog (TK into TKTH, KHDM into KHTH) month by month, after the rule above.
class CatalogGathering {
  public:
    // The appender and the findings are held by reference and must outlive this object.
    CatalogGathering(const CatalogKind& kind, table::RowAppender& work,
                     std::vector<ConsolidationFinding>& findings)
        : m_kind(kind), m_work(work), m_findings(findings) {}

    // Call it once per month in ascending order, with `first` true for the first month only. If
    // 111 and 112 are in March and 111 and 113 in April, a range starting in March takes 111 and
    // 112 with their openings, skips 111 in April, and adds 113 with its openings set to 0.
    Status addMonth(const fs::path& dataFolder, data::Period month, bool first) {
        auto source = openMonth(dataFolder, m_kind.family, month);
        if (!source) return source.status();
        table::Table& rows = **source;
        FieldPositions field(rows);
        const int code = field(m_kind.code);
        // The position is checked before the loop, since `code` can't be used for reading when the
        // table lacks the field.
        if (Status missing = field.status(); !missing) return missing;
        for (rows.goTop(); !rows.eof(); rows.skip()) {
            const std::string key(rows.raw(code));  // every character counts
            if (text::trimmed(key).empty()) {
                // Rows without a code are left out in every month, but reported only for the
                // first.
                if (first) m_findings.push_back(finding(m_kind.blank, month, rows.row()));
                continue;
            }
            // One insert both tests the code and records it; the set lives on from month to month.
            const bool seen = !m_seen.insert(key).second;
            if (seen) {
                // In the first month a code already seen is a duplicate within the catalog. In
                // later months it is the normal case, as most codes return each month, so it is
                // skipped silently.
                if (first) m_findings.push_back(finding(m_kind.duplicate, month, rows.row()));
                continue;
            }
            table::RowValues row = rows.row();
            if (!first) {
                // The finding has to be made before the openings are cleared, because it reads its
                // amounts from the same row.
                if (hasOpening(row)) m_findings.push_back(finding(m_kind.later, month, row));
                // The range's opening is that of its first month, so an opening that first turns
                // up later must not be added to it.
                for (std::string_view opening : m_kind.openings)
                    if (std::string* value = valueOf(row, opening)) *value = "0";
            }
            if (Status added = m_work.add(row); !added) return added;
        }
        // The result of closing is passed on, so a failure there also fails the month.
        return rows.close();
    }

  private:
    bool hasOpening(const table::RowValues& row) const {
        // Each field is tested by itself instead of their sum, so a debit of 100 against a credit
        // of 100 still counts as an opening. Foreign-currency fields count too.
        return std::any_of(m_kind.openings.begin(), m_kind.openings.end(),
                           [&](std::string_view field) { return !numberOf(row, field).isZero(); });
    }

    ConsolidationFinding finding(ConsolidationFinding::Kind kind, data::Period month,
                                 const table::RowValues& row) const {
        ConsolidationFinding found;
        found.kind = kind;
        found.month = month;
        found.code = textOf(row, m_kind.code);
        found.name = textOf(row, m_kind.name);
        for (std::string_view field : m_kind.debits) found.debit += numberOf(row, field);
        for (std::string_view field : m_kind.credits) found.credit += numberOf(row, field);
        return found;
    }

    const CatalogKind& m_kind;
    table::RowAppender& m_work;
    std::vector<ConsolidationFinding>& m_findings;
    std::unordered_set<std::string> m_seen;
};

// Adds every row of the month's `family` to `work`, with `thang` when a stamp is given.
Status appendLines(const fs::path& dataFolder, std::string_view family, data::Period month,
                   table::RowAppender& work, const std::string& stamp) {
    auto source = openMonth(dataFolder, family, month);
    if (!source) return source.status();
    table::Table& rows = **source;
    // The names are set up once and only the values change from row to row.
    table::RowValues row;
    for (const table::FieldDef& field : rows.fields()) row.names.push_back(field.name);
    const bool stamped = !stamp.empty();
    // The stamp must stay the last name, because the loop below writes it through values.back().
    if (stamped) row.names.push_back("thang");
    row.values.resize(row.names.size());
    const size_t fieldCount = rows.fields().size();
    for (rows.goTop(); !rows.eof(); rows.skip()) {
        for (size_t i = 0; i < fieldCount; ++i) {
            const table::FieldType type = rows.fields()[i].type;
            // For these types the record itself holds only a reference to the content, so the
            // content is fetched separately; other fields are copied as raw bytes without parsing.
            if (type == table::FieldType::Memo || type == table::FieldType::Picture)
                row.values[i] = rows.getMemo(rows.fields()[i].name);
            else
                row.values[i].assign(rows.raw(static_cast<int>(i)));
        }
        if (stamped) row.values.back() = stamp;
        if (Status added = work.add(row); !added) return added;
    }
    return rows.close();
}

std::string monthNote(data::Period month) {
    return text::vni("Chöông trình ñang toång hôïp soá lieäu ñeán thaùng: ") +
           data::monthText(month) + "/" + data::yearText(month);
}

}  // namespace

std::optional<ConsolidationVariant> consolidationVariant(std::string_view program) {
    // The search ignores case, so "BANG_CDPS_NT" finds its entry too; a program that isn't in the
    // table gives nullopt.
    const std::string name = folded(program);
    for (const NamedVariant& entry : kVariants)
        if (entry.program == name) return entry.variant;
    return std::nullopt;
}

std::string rangeMonthStamp(data::Period month) {
    // The stamp is padded to the width of the month column, the form in which appendLines copies
    // it into each row.
    return text::padRight(data::monthText(month) + "/" + data::yearText(month),
                          data::kRangeMonthWidth);
}

Result<std::vector<ConsolidationFinding>> consolidate(const fs::path& dataFolder,
                                                      const RangePeriod& period,
                                                      const ConsolidationVariant& variant,
                                                      Prompter& prompter) {
    struct Work {
        bool wanted;
        const table::RecordLayout& layout;
        std::string_view family;  // of a line table
        // The appender refers to this table. Members are destroyed in reverse order, so declaring
        // the table first keeps it alive until the appender is gone.
        std::unique_ptr<table::Table> table;
        std::unique_ptr<table::RowAppender> rows;  // the month's rows, written month by month
    };
    // The order is relied on below: the first two entries are addressed by index as accounts and
    // customers, and an empty family marks them as catalogs that appendLines must not handle.
    Work works[] = {
        {variant.accounts, data::rangeAccountLayout(), "", nullptr, nullptr},
        {variant.customers, data::customerRangeLayout(), "", nullptr, nullptr},
        {variant.lines, data::rangePostingLineLayout(), "CTCT", nullptr, nullptr},
        {variant.sales, data::rangeSalesInvoiceLayout(), "HDDR", nullptr, nullptr},
        {variant.purchases, data::rangePurchaseInvoiceLayout(), "HDDV", nullptr, nullptr},
    };
    for (Work& work : works) {
        // An unwanted table keeps null pointers, and the later loops test those instead of the
        // flag.
        if (!work.wanted) continue;
        auto opened = openEmptied(dataFolder, work.layout);
        if (!opened) return opened.status();
        work.table = std::move(*opened);
        work.rows = std::make_unique<table::RowAppender>(*work.table);
    }

    std::vector<ConsolidationFinding> findings;
    // Both stay alive over all months so that their sets of seen codes carry over; each exists
    // only if its work table is wanted.
    std::optional<CatalogGathering> accounts, customers;
    if (works[0].rows) accounts.emplace(accountsKind(), *works[0].rows, findings);
    if (works[1].rows) customers.emplace(customersKind(), *works[1].rows, findings);
    bool first = true;
    for (const data::Period month : period.months()) {
        prompter.ThongBao1(monthNote(month), 0, 1000, 205, 160);
        if (accounts)
            if (Status s = accounts->addMonth(dataFolder, month, first); !s) return s;
        if (customers)
            if (Status s = customers->addMonth(dataFolder, month, first); !s) return s;
        // An empty stamp tells appendLines to leave out the month column altogether.
        const std::string stamp = variant.stamp ? rangeMonthStamp(month) : std::string();
        for (Work& work : works) {
            if (!work.rows || work.family.empty()) continue;
            if (Status s = appendLines(dataFolder, work.family, month, *work.rows, stamp); !s)
                return s;
        }
        // Each month's rows are written out before the next month is read, and the same appenders
        // are then used again.
        for (Work& work : works)
            if (work.rows)
                if (Status written = work.rows->finish(); !written) return written;
        first = false;
    }
    // The findings of the first month first, then the later accounts before the later
    // customers, each in the order found.
    std::stable_sort(findings.begin(), findings.end(),
                     [](const ConsolidationFinding& a, const ConsolidationFinding& b) {
                         // The order of the report follows the order in which the kinds are
                         // declared in the enum, so moving an enumerator changes it. The stable
                         // sort keeps findings of one kind in month and row order.
                         return a.kind < b.kind;
                     });
    // The tables are closed explicitly so that a failure on closing reaches the caller instead of
    // being lost in a destructor.
    for (Work& work : works)
        if (work.table)
            if (Status closed = work.table->close(); !closed) return closed;
    // A successful result may still carry findings; what to do about them is left to the caller.
    return findings;
}

shell::LookupCatalog monthRangeAccounts(const fs::path& dataFolder) {
    // The lookup reads the work table, not a month's chart, so it offers the accounts of the
    // latest consolidation that gathered accounts.
    return {table::resolveTableFile(dataFolder, "TKTH.DBF"),
            &data::rangeAccountLayout(),
            "sotk",
            "sotk",
            "tentk",
            8,
            shell::LookupVariant::Short};
}

}  // namespace quvel::ledger
