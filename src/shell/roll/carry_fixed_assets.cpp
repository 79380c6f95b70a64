/*
 * Carries each row of one month's asset register into the next month's. Disposals are first summed
 * per file into a map; one walk over the source then reads a row's figures, looks up its sums,
 * seeks the same file in the target and has carryAsset work out the new figures. An optional
 * callback may supply a new khkn, after which the figures are worked out again. A RowUpdate
 * gathers the result and writes or appends it. Blank keys are purged before the walk, and the
 * target needs its MAHOSO order for the seek.
 */
#include "shell/roll/carry_fixed_assets.h"

#include <array>
#include <optional>
#include <unordered_map>

#include "data/fixed_asset_tables.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"

namespace quvel::shell {

using text::Decimal;

namespace {

// The figure fields in the order of AssetFigures.
const std::vector<std::string> kFigureFields{"soluong", "thanhtien", "sothangkh", "tgdakh",
                                             "dctgkh",  "dc_ng",     "hmlkktcq",  "hmlk_dn",
                                             "gtcl",    "khkn",      "gtclcks"};

// Entry i must name the same figure as entry i of kFigureFields, because readFigures pairs the two
// by position. A new figure goes into both lists at the same place.
std::array<Decimal AssetFigures::*, 11> figureMembers() {
    return {&AssetFigures::soluong, &AssetFigures::thanhtien, &AssetFigures::sothangkh,
            &AssetFigures::tgdakh,  &AssetFigures::dctgkh,    &AssetFigures::dc_ng,
            &AssetFigures::hmlkktcq, &AssetFigures::hmlk_dn,  &AssetFigures::gtcl,
            &AssetFigures::khkn,    &AssetFigures::gtclcks};
}

AssetFigures readFigures(const table::Table& table, const std::vector<int>& fields) {
    AssetFigures figures;
    const auto members = figureMembers();
    // `fields` must hold one index per member, resolved on this same table; source and target
    // therefore each have their own index list.
    for (size_t i = 0; i < members.size(); ++i) figures.*members[i] = table.getNumber(fields[i]);
    return figures;
}

// Copied from this month's row into every next-month row.
const std::vector<std::string> kCopiedAlways{"ngaygs", "matscd", "sohd", "ngayhd"};
// Copied only into a row the next month lacked; an existing row keeps its own.
const std::vector<std::string> kCopiedWhenAppended{
    "mahoso",     "tentscd",    "dvt",  "nuocsx",    "ngaydvsd", "mabophan", "mappkh",
    "congsuattk", "sanluongtk", "khkn", "nguonvontt", "lydotang", "tylekh",   "hesodc"};
// The carried figures, in the order they are written.
const std::vector<std::pair<const char*, Decimal AssetFigures::*>> kCarriedFigures{
    {"soluong", &AssetFigures::soluong},     {"thanhtien", &AssetFigures::thanhtien},
    {"hmlk_dn", &AssetFigures::hmlk_dn},     {"sothangkh", &AssetFigures::sothangkh},
    {"tgdakh", &AssetFigures::tgdakh},       {"hmlkktcq", &AssetFigures::hmlkktcq},
    {"gtcl", &AssetFigures::gtcl},           {"gtclcks", &AssetFigures::gtclcks}};

Result<std::unordered_map<std::string, AssetDisposals>> sumDisposals(const CarryMonths& months) {
    auto opened = openSourceTable(months, data::assetDisposalLayout());
    if (!opened) return opened.status();
    table::Table& giam = **opened;
    auto f = fieldIndexes(giam, {"mahoso", "soluong", "thanhtien", "hmlkktcq", "khkn", "hmlk_dn"});
    if (!f) return f.status();
    std::unordered_map<std::string, AssetDisposals> sums;
    for (giam.goTop(); !giam.eof(); giam.skip()) {
        // The first disposal of a file creates its entry with zero sums. A file without disposals
        // has no entry, which the walk in chuyensolieu_tscd reads as rows == 0.
        AssetDisposals& g = sums[keyOf(giam, (*f)[0])];
        ++g.rows;
        g.soluong += giam.getNumber((*f)[1]);
        g.thanhtien += giam.getNumber((*f)[2]);
        g.hmlkktcq += giam.getNumber((*f)[3]);
        g.khkn += giam.getNumber((*f)[4]);
        g.hmlk_dn += giam.getNumber((*f)[5]);
    }
    return sums;
}

// The fields a file's method reads, from the next month's row (`found`) or, for a file the next
// month lacks, from this month's row, whose output the appended row does not take.
CarriedAsset carriedAsset(const table::Table& row, bool found, const AssetFigures& figures) {
    CarriedAsset carried;
    carried.mahoso = row.getString("mahoso");
    carried.mappkh = row.getString("mappkh");
    carried.figures = figures;
    carried.tylekh = row.getNumber("tylekh");
    carried.hesodc = row.getNumber("hesodc");
    carried.sanluongtk = row.getNumber("sanluongtk");
    // A row about to be appended gets sanluonght 0, so the source month's value is not handed on
    // and the default stays.
    if (found) carried.sanluonght = row.getNumber("sanluonght");
    return carried;
}

// Tests the scaled integer, so fractions count: 24 passes, while 12.5 leaves 500000 millionths
// over and fails. 0 passes too, so in carryAsset a tgdakh of 0 also sets hmlk_dn to hmlkktcq.
bool isMultipleOf12(Decimal months) {
    return months.millionths() % (__int128(12) * 1000000) == 0;
}

}  // namespace

AssetFigures carryAsset(const AssetFigures& a, const AssetDisposals& g, const AssetFigures& target) {
    const bool disposed = g.rows > 0;
    // Starting from the target's row keeps its dctgkh, dc_ng and khkn, which nothing below
    // assigns.
    AssetFigures t = target;
    t.soluong = a.soluong - g.soluong;
    t.thanhtien = a.thanhtien + a.dc_ng - g.thanhtien;
    // Without disposals the figure passes through unchanged. With them it is reduced only if it
    // was above 0, and otherwise becomes 0.
    t.hmlk_dn = !disposed ? a.hmlk_dn : (a.hmlk_dn.sign() > 0 ? a.hmlk_dn - g.hmlk_dn : Decimal());
    // Only a file that had disposals and has none left is cleared: 3 held with disposals of 1 and
    // 2 gives 0. A file whose soluong is 0 without any disposal still goes through the formulas
    // below.
    if (disposed && t.soluong.isZero()) {
        t.sothangkh = t.tgdakh = t.hmlkktcq = t.gtcl = t.gtclcks = Decimal();
    } else {
        t.sothangkh = a.sothangkh + a.dctgkh;
        // The counter moves on only when this month's khkn was not 0, so a month without it leaves
        // tgdakh as it was.
        t.tgdakh = a.khkn.isZero() ? a.tgdakh : a.tgdakh + 1;
        // This month's khkn is added and the disposed share of both figures taken off: 300 + 10 -
        // 100 - 4 gives 206. gtcl and gtclcks build on this value, so it has to come first.
        t.hmlkktcq = a.hmlkktcq + a.khkn - g.hmlkktcq - g.khkn;
        t.gtcl = t.thanhtien - t.hmlkktcq;
        // Here dc_ng and khkn are the next month's own, unlike the `a` values above: 0 + 1200 -
        // 110 - 10 gives 1080.
        t.gtclcks = t.dc_ng + t.thanhtien - t.hmlkktcq - t.khkn;
    }
    // A new depreciation year begins.
    if (isMultipleOf12(t.tgdakh)) t.hmlk_dn = t.hmlkktcq;
    return t;
}

Status chuyensolieu_tscd(const CarryMonths& months, Prompter& prompter,
                         const CarriedDepreciation& depreciation) {
    const table::RecordLayout& layout = data::assetRegisterLayout();
    // Opened for writing because the purge below may delete rows and pack the table.
    auto opened = openSourceTable(months, layout, table::OpenMode::ReadWrite);
    if (!opened) return opened.status();
    table::Table& source = **opened;
    if (Status s = purgeBlankKeys(source, "mahoso"); !s) return s;
    auto disposals = sumDisposals(months);
    if (!disposals) return disposals.status();
    auto openedTarget = openTargetTable(months, layout);
    if (!openedTarget) return openedTarget.status();
    table::Table& target = **openedTarget;
    for (table::Table* t : {&source, &target})
        if (Status s = t->setOrder("MAHOSO"); !s) return s;
    auto sourceFields = fieldIndexes(source, kFigureFields);
    if (!sourceFields) return sourceFields.status();
    auto targetFields = fieldIndexes(target, kFigureFields);
    if (!targetFields) return targetFields.status();
    // No check for a negative index is needed, as purgeBlankKeys has already failed if the source
    // lacks mahoso.
    const int key = source.fieldIndex("mahoso");

    static const std::string kProgress = text::vni("Chöông trình ñang chuyeån soá dö : ");
    static const AssetDisposals kNoDisposal;
    Progress progress = prompter.startProgress(long(source.count()));
    long position = 0;
    for (source.goTop(); !source.eof(); source.skip()) {
        const std::string file = keyOf(source, key);
        progress.step(++position, kProgress + text::trimmed(file));
        const AssetFigures a = readFigures(source, *sourceFields);
        auto it = disposals->find(file);
        const AssetDisposals& g = it == disposals->end() ? kNoDisposal : it->second;

        AssetFigures before;
        // Besides the lookup, this places the target on the row that readFigures, carriedAsset and
        // writeTo then use, so nothing before the write may move the target.
        const bool found = target.seek(source.raw(key), table::SeekMode::Exact);
        if (found) {
            before = readFigures(target, *targetFields);
        } else {
            // The appended row will take this month's khkn, so gtclcks must already count it. The
            // other figures stay at their defaults, in line with the zeros written below for
            // dctgkh and dc_ng.
            before.khkn = a.khkn;
        }
        AssetFigures after = carryAsset(a, g, before);
        std::optional<Decimal> khkn;
        if (depreciation) khkn = depreciation(carriedAsset(found ? target : source, found, after));
        if (khkn) {
            // khkn enters only gtclcks, so the second calculation changes no other carried figure.
            // With thanhtien 1200, hmlkktcq 110 and dc_ng 0, a khkn going from 10 to 20 moves
            // gtclcks from 1080 to 1070.
            before.khkn = *khkn;
            after = carryAsset(a, g, before);
        }

        RowUpdate update;
        if (!found) {
            for (const std::string& field : kCopiedWhenAppended)
                if (!khkn || field != "khkn") update.copy(field, source);
            for (const char* field : {"dctgkh", "dc_ng", "sanluonght"}) update.set(field, Decimal());
        }
        for (const std::string& field : kCopiedAlways) update.copy(field, source);
        for (const auto& [field, member] : kCarriedFigures) update.set(field, after.*member);
        // khkn is not among kCarriedFigures, so a new value is written here. The copy above leaves
        // it out in that case, which keeps the field from being listed twice in one update.
        if (khkn) update.set("khkn", *khkn);
        if (Status s = found ? update.writeTo(target) : update.appendTo(target); !s) return s;
    }
    progress.finish();
    if (Status s = target.close(); !s) return s;
    return source.close();
}

}  // namespace quvel::shell
