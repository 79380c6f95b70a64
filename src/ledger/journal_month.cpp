/*
 * Reads the chart and posting lines of a month into plain values, then lays several months out as
 * one journal. readJournalMonth loads the chart first and the lines second, and the first failure
 * ends it. journalOverMonths reaches the tables through the reader it is handed, so another source
 * of JournalMonth values can take the place of journalMonthReader. Each month is laid out in a
 * Journal of its own, whose rows and lines are then labelled and moved into the result.
 */
#include "ledger/journal_month.h"

#include <cstdio>

#include "data/account_table.h"
#include "data/voucher_tables.h"
#include "ledger/field_positions.h"
#include "platform/table/table.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"

namespace quvel::ledger {

namespace {

namespace fs = std::filesystem;

// Leading blanks survive, so code that needs the bare text, such as journalAccountName, trims
// again.
std::string textOf(const table::Table& table, int index) {
    return text::trimRight(table.raw(index));
}

Status readChart(const fs::path& dataFolder, data::Period month, JournalMonth& out) {
    auto opened = table::Table::open(data::periodFile(dataFolder, "TK", month),
                                     &data::accountLayout(), table::OpenMode::ReadOnly);
    if (!opened) return opened.status();
    table::Table& t = **opened;
    // journalAccountName takes the first match in the chart, so another order here could change
    // the names it finds.
    if (Status ordered = t.setOrder("sotk"); !ordered) return ordered;
    FieldPositions field(t);
    const int sotk = field("sotk"), tentk = field("tentk");
    // The status is asked once after all lookups and before the first record, so no record is read
    // through a position that was not found.
    if (Status s = field.status(); !s) return s;
    for (t.goTop(); !t.eof(); t.skip()) out.chart.push_back({textOf(t, sotk), textOf(t, tentk)});
    return t.close();
}

// No order is set on this table: the lines arrive as stored, and the stable sorts of the journal
// rely on that for lines with equal keys.
Status readLines(const fs::path& dataFolder, data::Period month, JournalMonth& out) {
    auto opened = table::Table::open(data::periodFile(dataFolder, "CTCT", month), nullptr,
                                     table::OpenMode::ReadOnly);
    if (!opened) return opened.status();
    table::Table& t = **opened;
    FieldPositions field(t);
    const int loaict = field("loaict"), soct = field("soct"), ngayct = field("ngayct"),
              sapxep = field("sapxep"), tkno = field("tkno"), tkco = field("tkco"),
              stno = field("stno"), stco = field("stco"), stnont = field("stnont"),
              stcont = field("stcont"), tygia = field("tygia"), dvnt = field("dvnt"),
              makh = field("makh"), diengiai = field("diengiai"), mahd = field("mahd");
    if (Status s = field.status(); !s) return s;
    out.lines.reserve(t.recordCount());
    for (t.goTop(); !t.eof(); t.skip()) {
        JournalLine line;
        line.loaict = textOf(t, loaict);
        line.soct = textOf(t, soct);
        // A date that cannot be read becomes a blank one instead of failing the month;
        // appendWholeJournal keeps such a line and sorts it first.
        line.ngayct = Date::fromStored(t.raw(ngayct)).value_or(Date());
        line.sapxep = textOf(t, sapxep);
        line.tkno = textOf(t, tkno);
        line.tkco = textOf(t, tkco);
        line.stno = t.getNumber(stno);
        line.stco = t.getNumber(stco);
        line.stnont = t.getNumber(stnont);
        line.stcont = t.getNumber(stcont);
        line.tygia = t.getNumber(tygia);
        line.dvnt = textOf(t, dvnt);
        line.makh = textOf(t, makh);
        line.diengiai = textOf(t, diengiai);
        line.mahd = textOf(t, mahd);
        out.lines.push_back(std::move(line));
    }
    return t.close();
}

}  // namespace

Result<JournalMonth> readJournalMonth(const fs::path& dataFolder, data::Period month) {
    JournalMonth out;
    if (Status s = readChart(dataFolder, month, out); !s) return s;
    if (Status s = readLines(dataFolder, month, out); !s) return s;
    return out;
}

std::string journalMonthLabel(data::Period month) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02d/%04d", month.month, month.year);
    return buffer;
}

// The arrow stays even when both months are the same: "03/2024->03/2024".
std::string journalMonthsText(data::Period first, data::Period last) {
    return journalMonthLabel(first) + "->" + journalMonthLabel(last);
}

const std::vector<std::string>& MonthJournalRow::fieldNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all = JournalRow::fieldNames();
        all.push_back("thang");
        return all;
    }();
    return names;
}

void MonthJournalRow::storedValues(std::vector<std::string>& values) const {
    // This call resizes the vector to JournalRow's seven values, so a reused vector loses its old
    // thang before the new one is added as the eighth.
    row.storedValues(values);
    values.push_back(thang);
}

JournalMonthReader journalMonthReader(const fs::path& dataFolder) {
    // The folder is captured by copy because the reader may outlive the argument.
    return [dataFolder](data::Period month) { return readJournalMonth(dataFolder, month); };
}

Result<MonthsJournal> journalOverMonths(const std::vector<data::Period>& months,
                                        const JournalMonthReader& read, Prompter& prompter) {
    static const std::string note =
        text::vni("Chöông trình ñang toång hôïp soá lieäu ñeán thaùng: ");
    static const std::string step = text::vni("Chöông trình ñang laäp soå nhaät kyù chung: ");
    MonthsJournal out;
    // front() and back() below need at least one month; an empty list is an empty journal, not a
    // failure.
    if (months.empty()) return out;
    const std::string tuthang = journalMonthsText(months.front(), months.back());
    for (const data::Period month : months) {
        const std::string thang = journalMonthLabel(month);
        prompter.ThongBao1(note + thang, 0, 1000, 205, 160);
        auto monthRead = read(month);
        if (!monthRead) return monthRead.status();
        // Starting empty each month keeps a blank row from appearing between two months, since
        // appendInOrder adds one only after rows already present.
        Journal journal;
        {
            // The total is in lines but the steps are in vouchers; a voucher has at least one
            // line, so the count cannot pass the total.
            Progress progress = prompter.startProgress(static_cast<long>(monthRead->lines.size()));
            long vouchers = 0;
            appendWholeJournal(journal, monthRead->lines, monthRead->chart,
                               BlankRows::BetweenVouchers, [&](const JournalLine& first) {
                                   progress.step(++vouchers,
                                                 step + first.loaict + " " + first.soct);
                               });
        }
        // SO_NKC1 and SO_NKC2 keep the last voucher laid out: a month without one leaves them.
        if (!journal.lines.empty()) out.last = lastJournalVoucher(journal);
        // The loops below move the texts out of journal, so lastJournalVoucher has to run before
        // them.
        out.rows.reserve(out.rows.size() + journal.rows.size());
        for (JournalRow& row : journal.rows) out.rows.push_back({std::move(row), thang});
        out.lines.reserve(out.lines.size() + journal.lines.size());
        for (JournalLine& line : journal.lines)
            out.lines.push_back({std::move(line), thang, tuthang});
    }
    return out;
}

}  // namespace quvel::ledger
