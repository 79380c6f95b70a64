/*
 * Works out each item's closing stock as its opening figures plus the month's incoming movements
 * less the outgoing ones, and writes it as the next month's opening. The journal is rebuilt first,
 * then summed per item into a map, and the groups that carry a quantity go into a set, so the walk
 * over the source catalog needs only lookups. Target rows with no source item are zeroed before
 * that walk. The first step that fails ends the carry with its status.
 */
#include "shell/roll/carry_stock.h"

#include <unordered_map>
#include <unordered_set>

#include "data/stock_tables.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "shell/roll/nxth.h"

namespace quvel::shell {

using text::Decimal;

namespace {

struct ItemMovements {
    Decimal quantityIn, valueIn, quantityOut, valueOut;
};

// Adds up the journal lines per masp: mark N goes to the two In sums, X to the two Out sums, and a
// line with another mark is passed over. An item without such lines gets no entry, which the
// caller takes as no movement.
Result<std::unordered_map<std::string, ItemMovements>> sumJournal(const CarryMonths& months) {
    auto opened = table::Table::open(table::resolveTableFile(months.dataFolder, "DLNX.DBF"),
                                     &data::stockMovementLayout());
    if (!opened) return opened.status();
    table::Table& journal = **opened;
    auto f = fieldIndexes(journal, {"masp", "soluong", "thanhtien", "maxl"});
    if (!f) return f.status();
    std::unordered_map<std::string, ItemMovements> sums;
    for (journal.goTop(); !journal.eof(); journal.skip()) {
        const std::string mark = keyOf(journal, (*f)[3]);
        if (mark != "N" && mark != "X") continue;
        ItemMovements& m = sums[keyOf(journal, (*f)[0])];
        (mark == "N" ? m.quantityIn : m.quantityOut) += journal.getNumber((*f)[1]);
        (mark == "N" ? m.valueIn : m.valueOut) += journal.getNumber((*f)[2]);
    }
    return sums;
}

// The goods groups whose items carry their quantity.
Result<std::unordered_set<std::string>> quantityGroups(const CarryMonths& months) {
    auto opened = table::Table::open(table::resolveTableFile(months.dataFolder, "NHOMDM_HH.DBF"),
                                     &data::stockGroupLayout());
    if (!opened) return opened.status();
    table::Table& groups = **opened;
    auto f = fieldIndexes(groups, {"manhom", "maxl"});
    if (!f) return f.status();
    std::unordered_set<std::string> carried;
    // The first row of a code decides, as a seek on the code would find it.
    std::unordered_set<std::string> seen;
    // The walk relies on this order to meet the rows of a code as a seek would. If a code has two
    // rows marked "N" and then "C", the second is skipped and the code stays out of the set.
    if (Status s = groups.setOrder("MANHOM"); !s) return s;
    for (groups.goTop(); !groups.eof(); groups.skip()) {
        const std::string code = keyOf(groups, (*f)[0]);
        if (!seen.insert(code).second) continue;
        if (keyOf(groups, (*f)[1]) == "C") carried.insert(code);
    }
    return carried;
}

}  // namespace

Status chuyensolieu_giavon(const CarryMonths& months, Prompter& prompter) {
    // Has to precede sumJournal, which would otherwise add up the journal as it stood before the
    // rebuild.
    if (Status s = NXTH(months.dataFolder, months.source); !s) return s;
    auto movements = sumJournal(months);
    if (!movements) return movements.status();
    auto carried = quantityGroups(months);
    if (!carried) return carried.status();

    const table::RecordLayout& layout = data::materialCatalogLayout();
    auto opened = openSourceTable(months, layout);
    if (!opened) return opened.status();
    table::Table& source = **opened;
    auto openedTarget = openTargetTable(months, layout);
    if (!openedTarget) return openedTarget.status();
    table::Table& target = **openedTarget;
    // The target needs this order for the seek by masp below; on the source it sets the sequence
    // of the walk.
    for (table::Table* t : {&source, &target})
        if (Status s = t->setOrder("MASP"); !s) return s;
    auto sourceFields = fieldIndexes(source, {"masp", "manhom", "slt", "thanhtien", "tensp"});
    if (!sourceFields) return sourceFields.status();
    auto targetFields = fieldIndexes(target, {"masp", "dongiaban"});
    if (!targetFields) return targetFields.status();
    const std::vector<int>& sf = *sourceFields;
    const std::vector<int>& tf = *targetFields;

    // Items the working month no longer has start the next month empty.
    std::unordered_set<std::string> items;
    for (source.goTop(); !source.eof(); source.skip()) items.insert(keyOf(source, sf[0]));
    RowUpdate emptied;
    for (const char* field : {"slt", "thanhtien", "thanhtienb"}) emptied.set(field, Decimal());
    // Going by record number makes this pass independent of the index order. It writes three
    // fields and leaves the rest of the row as it is.
    for (uint32_t recno = 1; recno <= target.recordCount(); ++recno)
        if (target.go(recno) && !items.contains(keyOf(target, tf[0])))
            if (Status s = emptied.writeTo(target); !s) return s;

    static const std::string kProgress = text::vni("Chöông trình ñang chuyeån soá dö : ");
    static const ItemMovements kNone;
    Progress progress = prompter.startProgress(long(source.count()));
    long position = 0;
    for (source.goTop(); !source.eof(); source.skip()) {
        progress.step(++position, kProgress + text::trimmed(source.raw(sf[4])));
        const std::string item = keyOf(source, sf[0]);
        auto it = movements->find(item);
        const ItemMovements& m = it == movements->end() ? kNone : it->second;
        const bool carriesQuantity = carried->contains(keyOf(source, sf[1]));

        // Opening 10, in 5 and out 3 give 12 in a carried group, and 0 in another group whatever
        // moved. The value ignores the group: 1000 + 600 - 300 = 1300 either way.
        const Decimal quantity =
            carriesQuantity ? source.getNumber(sf[2]) + m.quantityIn - m.quantityOut : Decimal();
        const Decimal value = source.getNumber(sf[3]) + m.valueIn - m.valueOut;
        const Decimal unitCost = text::unitCostOf(value, quantity);

        const bool found = target.seek(source.raw(sf[0]), table::SeekMode::Exact);
        RowUpdate update;
        for (const char* field : {"masp", "tensp", "dvt"}) update.copy(field, source);
        update.set("slt", quantity);
        update.set("thanhtien", value);
        update.set("dongia", unitCost);
        // A nonzero dongiaban already in the target survives a repeated carry; a new row, or one
        // holding 0, takes the source's.
        if (!found || target.getNumber(tf[1]).isZero()) update.copy("dongiaban", source);
        update.copy("manhom", source);
        if (Status s = found ? update.writeTo(target) : update.appendTo(target); !s) return s;
    }
    progress.finish();
    // Closing can fail as well, so its status is passed on instead of reporting success too early.
    if (Status s = target.close(); !s) return s;
    return source.close();
}

}  // namespace quvel::shell
