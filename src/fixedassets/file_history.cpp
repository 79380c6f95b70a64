/*
 * Builds the month-by-month history of one asset file and stores it. readMonthFileRows loads the
 * consolidated rows, fileHistory picks and numbers those of one file and works out what each month
 * leaves, and writeFileHistory replaces the table's content with them. Month order is never sorted
 * here: it comes from the stored order and is carried through to the output.
 */
#include "fixedassets/file_history.h"

#include "platform/table/field_codec.h"
#include "platform/table/row_appender.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"

namespace quvel::fixedassets {

const std::string& fileHistoryProgressText() {
    static const std::string text =
        text::vni("Chöông trình ñang laäp baûng khaáu hao taøi saûn hoà sô: ");
    return text;
}

std::vector<FileHistoryRow> fileHistory(const std::vector<MonthFileRow>& months,
                                        const std::string& mahoso,
                                        const ProgressStarter& progress) {
    const std::string key = text::trimRight(mahoso);
    // Collected first because the progress needs the total before the first step. The pointers
    // refer into `months`, which must stay unchanged until the rows are built.
    std::vector<const MonthFileRow*> own;
    for (const MonthFileRow& month : months)
        if (text::trimRight(month.file.mahoso) == key) own.push_back(&month);

    std::vector<FileHistoryRow> rows;
    rows.reserve(own.size());
    Progress shown = progress && !own.empty() ? progress(long(own.size())) : Progress{};
    for (const MonthFileRow* month : own) {
        const RegisterFile& f = month->file;
        FileHistoryRow row;
        row.stt = long(rows.size()) + 1;
        shown.step(row.stt, fileHistoryProgressText() + text::trimmed(f.mahoso));
        row.thang = month->thang;
        row.file = f;
        // With thanhtien 1000, hmlkktcq 300, khkn 50 and dc_ng 200, gtcl is 700 and gtclcks is
        // 850. With sothangkh 60, dctgkh 12 and tgdakh 10, tgsdcl is 62.
        row.gtcl = f.thanhtien - f.hmlkktcq;
        row.gtclcks = f.dc_ng + f.thanhtien - f.hmlkktcq - f.khkn;
        row.tgsdcl = f.sothangkh + f.dctgkh - f.tgdakh;
        rows.push_back(std::move(row));
    }
    return rows;
}

Result<std::vector<MonthFileRow>> readMonthFileRows(table::Table& history) {
    // An empty order name selects the stored order, on which the month order of the result
    // depends.
    if (Status ordered = history.setOrder(""); !ordered) return ordered;
    std::vector<MonthFileRow> rows;
    rows.reserve(history.count());
    for (history.goTop(); !history.eof(); history.skip())
        rows.push_back({registerFileOf(history), history.getString("thang")});
    // The field reads in the loop return plain values, so their errors are picked up once at the
    // end, and a failure discards the whole list.
    if (const Status& status = history.fieldStatus(); !status) return status;
    return rows;
}

Status writeFileHistory(table::Table& table, const std::vector<FileHistoryRow>& rows) {
    // The old rows are gone from here on, so a value refused later does not bring them back.
    if (Status emptied = table.zap(); !emptied) return emptied;
    // Values are matched to these 22 names by position alone. A field added or moved here needs
    // the same change in the sequence of calls in the loop.
    static const std::vector<std::string> names{
        "stt",    "thang",  "mahoso",   "matscd", "tentscd",  "dvt",    "soluong", "thanhtien",
        "sothangkh", "tgdakh", "dctgkh", "hmlkktcq", "khkn", "dc_ng", "gtcl",    "gtclcks",
        "tgsdcl", "ngayhd", "sohd",     "ngaydvsd", "mappkh", "mabophan"};
    table::RowAppender appender(table, names);
    appender.reserve(rows.size());
    // One buffer serves all rows: `i` restarts at 0 for each, and the 22 calls overwrite every
    // slot, so nothing carries over from the row before.
    std::vector<std::string> values(names.size());
    for (const FileHistoryRow& row : rows) {
        const RegisterFile& f = row.file;
        size_t i = 0;
        const auto put = [&](const std::string& text) { values[i++].assign(text); };
        const auto number = [&](text::Decimal value) {
            table::codec::numberText(value, 0, values[i++]);
        };
        const auto date = [&](Date value) { table::codec::dateText(value, values[i++]); };
        number(text::Decimal(row.stt));
        put(row.thang);
        put(f.mahoso);
        put(f.matscd);
        put(f.tentscd);
        put(f.dvt);
        for (text::Decimal value : {f.soluong, f.thanhtien, f.sothangkh, f.tgdakh, f.dctgkh,
                                    f.hmlkktcq, f.khkn, f.dc_ng, row.gtcl, row.gtclcks, row.tgsdcl})
            number(value);
        date(f.ngayhd);
        put(f.sohd);
        date(f.ngaydvsd);
        put(f.mappkh);
        put(f.mabophan);
        if (Status added = appender.add(values); !added) return added;
    }
    return appender.finish();
}

}  // namespace quvel::fixedassets
