#include "ledger/journal_month.h"

#include "data/account_table.h"
#include "data/voucher_tables.h"
#include "ledger/field_positions.h"
#include "platform/table/table.h"
#include "platform/text/compare.h"

namespace quvel::ledger {

namespace {

namespace fs = std::filesystem;

std::string textOf(const table::Table& table, int index) {
    return text::trimRight(table.raw(index));
}

Status readChart(const fs::path& dataFolder, data::Period month, JournalMonth& out) {
    auto opened = table::Table::open(data::periodFile(dataFolder, "TK", month),
                                     &data::accountLayout(), table::OpenMode::ReadOnly);
    if (!opened) return opened.status();
    table::Table& t = **opened;
    if (Status ordered = t.setOrder("sotk"); !ordered) return ordered;
    FieldPositions field(t);
    const int sotk = field("sotk"), tentk = field("tentk");
    if (Status s = field.status(); !s) return s;
    for (t.goTop(); !t.eof(); t.skip()) out.chart.push_back({textOf(t, sotk), textOf(t, tentk)});
    return t.close();
}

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

}  // namespace quvel::ledger
