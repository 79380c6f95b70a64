/*
 * Loads accounts, customers and posting lines into one BookPeriod, from a month's own tables or
 * from the tables of a range. readBookMonth and readBookRange pick the files and layouts and pass
 * them to the same three readers, which append to the period they are given. Accounts are read on
 * each call, customers and lines when BookTables asks for them. readStandardEntries stands apart
 * and reads a table that belongs to no month.
 */
#include "ledger/balance_month.h"

#include "data/account_code.h"
#include "data/account_table.h"
#include "data/catalog_tables.h"
#include "data/customer_tables.h"
#include "data/range_tables.h"
#include "data/voucher_tables.h"
#include "ledger/field_positions.h"
#include "platform/table/table.h"
#include "platform/text/compare.h"

namespace quvel::ledger {

namespace {

namespace fs = std::filesystem;

// An empty `order` leaves the rows in stored order; a named one needs the layout and sets that
// tag, so the scan follows its key.
Result<std::unique_ptr<table::Table>> openRead(const fs::path& file,
                                               const table::RecordLayout& layout,
                                               std::string_view order) {
    // Read through the file's own fields: the tags are not needed for a plain scan.
    auto opened =
        table::Table::open(file, order.empty() ? nullptr : &layout, table::OpenMode::ReadOnly);
    if (!opened) return opened.status();
    // A tag that cannot be set fails the read, so a caller never gets rows in another order than
    // it asked for.
    if (!order.empty())
        if (Status ordered = (*opened)->setOrder(order); !ordered) return ordered;
    return opened;
}

// Cuts trailing blanks alone; leading ones stay part of the text.
std::string textOf(const table::Table& table, int index) {
    return text::trimRight(table.raw(index));
}

// A capital C means yes; a blank or any other value means no.
bool isYes(std::string_view flag) { return text::trimmed(flag) == "C"; }

// Appends the accounts in sotk order, which is the order the period keeps.
Status readAccounts(const fs::path& file, const table::RecordLayout& layout, BookPeriod& period) {
    auto chart = openRead(file, layout, "sotk");
    if (!chart) return chart.status();
    table::Table& t = **chart;
    FieldPositions field(t);
    const int sotk = field("sotk"), tentk = field("tentk"), maxl = field("maxl"),
              sdno = field("sdno"), sdco = field("sdco"), sdnont = field("sdnont"),
              sdcont = field("sdcont"), dvnt = field("dvnt"), tknt = field("tknt");
    // One test after the lookups covers them together, and it must come before the scan uses the
    // positions.
    if (Status s = field.status(); !s) return s;
    for (t.goTop(); !t.eof(); t.skip()) {
        BookAccount account;
        account.sotk = textOf(t, sotk);
        account.tentk = textOf(t, tentk);
        account.parent = isParentKind(t.raw(maxl));
        // Filled by position: sdno, sdco, then sdnont and sdcont. The customer balances below use
        // the same order.
        account.opening = {t.getNumber(sdno), t.getNumber(sdco), t.getNumber(sdnont),
                           t.getNumber(sdcont)};
        account.dvnt = textOf(t, dvnt);
        account.foreign = isYes(t.raw(tknt));
        period.accounts.push_back(std::move(account));
    }
    return Status::ok();
}

// Appends the customers in makh order. Each carries two sets of balances, receivable from the 131
// columns and payable from the 331 columns.
Status readCustomers(const fs::path& file, const table::RecordLayout& layout, BookPeriod& period) {
    auto catalog = openRead(file, layout, "makh");
    if (!catalog) return catalog.status();
    table::Table& t = **catalog;
    FieldPositions field(t);
    const int makh = field("makh"), tenkh = field("tenkh"), dvnt = field("dvnt"),
              khnt = field("khnt"), no131 = field("sdno131"), co131 = field("sdco131"),
              no131nt = field("sdno131nt"), co131nt = field("sdco131nt"), no331 = field("sdno331"),
              co331 = field("sdco331"), no331nt = field("sdno331nt"), co331nt = field("sdco331nt");
    if (Status s = field.status(); !s) return s;
    // Taken from the table itself, not counted from the rows that the loop adds.
    period.customerRecords = t.recordCount();
    for (t.goTop(); !t.eof(); t.skip()) {
        BookCustomer customer;
        customer.makh = textOf(t, makh);
        customer.tenkh = textOf(t, tenkh);
        customer.dvnt = textOf(t, dvnt);
        customer.foreign = isYes(t.raw(khnt));
        customer.receivable = {t.getNumber(no131), t.getNumber(co131), t.getNumber(no131nt),
                               t.getNumber(co131nt)};
        customer.payable = {t.getNumber(no331), t.getNumber(co331), t.getNumber(no331nt),
                            t.getNumber(co331nt)};
        period.customers.push_back(std::move(customer));
    }
    return Status::ok();
}

// Asks for no order, so the lines keep the order in which they are stored. The same reader serves
// CTCT of one month and CTCTTH of a range.
Status readLines(const fs::path& file, BookPeriod& period) {
    auto lines = openRead(file, data::postingLineLayout(), "");
    if (!lines) return lines.status();
    table::Table& t = **lines;
    FieldPositions field(t);
    const int tkno = field("tkno"), tkco = field("tkco"), stno = field("stno"),
              stco = field("stco"), stnont = field("stnont"), stcont = field("stcont"),
              dvnt = field("dvnt"), makh = field("makh"), diengiai = field("diengiai"),
              loaict = field("loaict"), sapxep = field("sapxep"), soct = field("soct"),
              ngayct = field("ngayct");
    if (Status s = field.status(); !s) return s;
    // The month-range line table stamps each line with its month.
    const int thang = t.fieldIndex("thang");
    period.lines.reserve(t.recordCount());
    for (t.goTop(); !t.eof(); t.skip()) {
        BookLine line;
        line.tkno = textOf(t, tkno);
        line.tkco = textOf(t, tkco);
        line.stno = t.getNumber(stno);
        line.stco = t.getNumber(stco);
        line.stnont = t.getNumber(stnont);
        line.stcont = t.getNumber(stcont);
        line.dvnt = textOf(t, dvnt);
        line.makh = textOf(t, makh);
        line.diengiai = textOf(t, diengiai);
        line.loaict = textOf(t, loaict);
        line.sapxep = textOf(t, sapxep);
        line.soct = textOf(t, soct);
        // A stored date that cannot be read becomes a default Date; the line is kept and the read
        // goes on.
        line.ngayct = Date::fromStored(t.raw(ngayct)).value_or(Date());
        // thang is looked up outside `field`, so a table without it is no error and its lines keep
        // the thang they were constructed with.
        if (thang >= 0) line.thang = textOf(t, thang);
        period.lines.push_back(std::move(line));
    }
    return Status::ok();
}

}  // namespace

// Trims the stored kind before the test. The data:: qualifier is needed: without it the call would
// find this function again and recurse.
bool isParentKind(std::string_view maxl) { return data::isParentKind(text::trimmed(maxl)); }

// Any failure returns its status and drops what was read so far, so a caller gets a whole period
// or none. Tables not asked for leave their lists empty.
Result<BookPeriod> readBookMonth(const fs::path& dataFolder, data::Period month,
                                 BookTables tables) {
    BookPeriod period;
    if (Status s =
            readAccounts(data::periodFile(dataFolder, "TK", month), data::accountLayout(), period);
        !s)
        return s;
    if (tables.customers)
        if (Status s = readCustomers(data::periodFile(dataFolder, "KHDM", month),
                                     data::customerLayout(), period);
            !s)
            return s;
    if (tables.lines)
        if (Status s = readLines(data::periodFile(dataFolder, "CTCT", month), period); !s) return s;
    return period;
}

// The file names are fixed and no months are passed in, so the result covers whatever range TKTH,
// KHTH and CTCTTH hold at that moment. They must have been filled for the wanted range before this
// call.
Result<BookPeriod> readBookRange(const fs::path& dataFolder, BookTables tables) {
    BookPeriod period;
    if (Status s = readAccounts(table::resolveTableFile(dataFolder, "TKTH.DBF"),
                                data::rangeAccountLayout(), period);
        !s)
        return s;
    if (tables.customers)
        if (Status s = readCustomers(table::resolveTableFile(dataFolder, "KHTH.DBF"),
                                     data::customerRangeLayout(), period);
            !s)
            return s;
    if (tables.lines)
        if (Status s = readLines(table::resolveTableFile(dataFolder, "CTCTTH.DBF"), period); !s)
            return s;
    return period;
}

// Reads BUTTOAN_DM in one plain scan, setting no order.
Result<std::vector<StandardEntry>> readStandardEntries(const fs::path& dataFolder) {
    auto opened = table::Table::open(table::resolveTableFile(dataFolder, "BUTTOAN_DM.DBF"));
    if (!opened) return opened.status();
    table::Table& t = **opened;
    FieldPositions field(t);
    const int tkno = field("tkno"), tkco = field("tkco"), diengiai = field("diengiai");
    if (Status s = field.status(); !s) return s;
    std::vector<StandardEntry> entries;
    // The two account codes lose their trailing blanks, while diengiai is copied raw with its
    // blanks kept.
    for (t.goTop(); !t.eof(); t.skip())
        entries.push_back({textOf(t, tkno), textOf(t, tkco), std::string(t.raw(diengiai))});
    return entries;
}

}  // namespace quvel::ledger
