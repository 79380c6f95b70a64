/*
 * Sums depreciation rows into one line per code and writes the lines to a table. The walk over the
 * key range picks the codes and gathers their rows, and lineOf sorts the rows of a code into
 * opening, increase and decrease. Computing and writing are separate steps, joined just by the
 * vector of lines.
 */
#include "fixedassets/increase_decrease.h"

#include "platform/table/field_codec.h"
#include "platform/table/row_appender.h"
#include "platform/text/compare.h"

namespace quvel::fixedassets {

namespace {

using text::Decimal;

// For example, an old file of cost 100, accumulated 40 and charge 2, a new one of 50, 10 and 1,
// and a disposal row of -30, -12 and -1 give a closing cost of 100 + 50 - 30 = 120 and a closing
// depreciation of 40 + 13 - 13 = 40.
IncreaseDecreaseLine lineOf(const KeyEntry& entry, const KeyRows& rows) {
    IncreaseDecreaseLine line;
    line.chitieu = entry.name;
    for (const DepreciationRow* row : rows) {
        // Trailing blanks would defeat the comparison. A row of another kind adds to no sum.
        const std::string kind = text::trimRight(row->ghichu);
        const auto is = [&kind](const char* name) { return kind == name; };
        if (is(kOldFileRow)) {
            line.ng_dk += row->thanhtien;
            line.hmlk_dk += row->hmlkktcq;
            line.hmlk_tang += row->khkn;
        } else if (is(kNewFileRow)) {
            line.ng_tang += row->thanhtien;
            // What the file brings (bought second-hand) is accumulated by the end of the range.
            line.hmlk_tang += row->hmlkktcq + row->khkn;
        } else if (is(kCostChangeRow)) {
            line.ng_tang += row->thanhtien;
            line.hmlk_tang += row->khkn;
        } else if (is(kDisposalRow)) {
            // The row's amounts are negative, so subtracting them makes the decrease a positive
            // figure, which the closing then takes away.
            line.ng_giam -= row->thanhtien;
            line.hmlk_giam -= row->khkn + row->hmlkktcq;
        }
    }
    line.ng_ck = line.ng_dk + line.ng_tang - line.ng_giam;
    line.hmlk_ck = line.hmlk_dk + line.hmlk_tang - line.hmlk_giam;
    return line;
}

}  // namespace

const std::string& increaseDecreaseProgressText() {
    return keyProgressText(DepreciationKey::Department);
}

std::vector<IncreaseDecreaseLine> increaseDecrease(const std::vector<DepreciationRow>& rows,
                                                   const std::vector<KeyEntry>& catalog,
                                                   DepreciationKey key, const KeyRange& range,
                                                   const ProgressStarter& progress) {
    std::vector<IncreaseDecreaseLine> lines;
    walkKeyRange(rows, catalog, key, range, increaseDecreaseProgressText(), progress,
                 [&lines](const KeyEntry& entry, const KeyRows& ofKey) {
                     if (ofKey.empty()) return;
                     lines.push_back(lineOf(entry, ofKey));
                     // Numbered after the line is added, so the first is 1 and skipped codes leave
                     // no gap.
                     lines.back().stt = long(lines.size());
                 });
    return lines;
}

Status writeIncreaseDecrease(table::Table& table, const std::vector<IncreaseDecreaseLine>& lines) {
    // Emptied first, so lines of an earlier run do not mix with these.
    if (Status emptied = table.zap(); !emptied) return emptied;
    table::RowAppender appender(table, {"stt", "chitieu", "ng_dk", "hmlk_dk", "ng_tang",
                                        "hmlk_tang", "ng_giam", "hmlk_giam", "ng_ck", "hmlk_ck"});
    appender.reserve(lines.size());
    // One buffer serves every row; its places must follow the field names above, the number at 0,
    // the name at 1 and the amounts from 2 to 9.
    std::vector<std::string> values(10);
    for (const IncreaseDecreaseLine& line : lines) {
        table::codec::numberText(Decimal(line.stt), 0, values[0]);
        values[1] = line.chitieu;
        size_t i = 2;
        for (const Decimal* amount : {&line.ng_dk, &line.hmlk_dk, &line.ng_tang, &line.hmlk_tang,
                                      &line.ng_giam, &line.hmlk_giam, &line.ng_ck, &line.hmlk_ck})
            table::codec::numberText(*amount, 0, values[i++]);
        if (Status added = appender.add(values); !added) return added;
    }
    return appender.finish();
}

}  // namespace quvel::fixedassets
