/*
 * Compares the depreciation stored in the asset register with what the monthly rules give. The
 * register is first read into plain values, and both the check and the recompute then work on that
 * list without touching the table. They share one walk that applies the rules file by file and
 * reports each step. Their results refer to a file by its index in the list, so the list must keep
 * its order until they have been used.
 */
#include "fixedassets/depreciation_check.h"

#include "data/fixed_asset_tables.h"

namespace quvel::fixedassets {

// Reads in the order of the layout's first tag. The row number is kept with the values, since the
// position in the list is not the row's place in the table.
Result<std::vector<CheckedFile>> readRegister(table::Table& assetRegister) {
    if (Status s = assetRegister.setOrder(data::assetRegisterLayout().tags.front().name); !s)
        return s;
    std::vector<CheckedFile> files;
    files.reserve(assetRegister.count());
    for (assetRegister.goTop(); !assetRegister.eof(); assetRegister.skip()) {
        const table::Table& t = assetRegister;
        CheckedFile f;
        f.recno = t.recno();
        f.matscd = t.getString("matscd");
        f.tentscd = t.getString("tentscd");
        f.dvt = t.getString("dvt");
        f.soluong = t.getNumber("soluong");
        f.khkn = t.getNumber("khkn");
        DepreciationInputs& in = f.inputs;
        in.mahoso = t.getString("mahoso");
        in.mappkh = t.getString("mappkh");
        in.thanhtien = t.getNumber("thanhtien");
        in.dc_ng = t.getNumber("dc_ng");
        in.hmlkktcq = t.getNumber("hmlkktcq");
        in.hmlk_dn = t.getNumber("hmlk_dn");
        in.sothangkh = t.getNumber("sothangkh");
        in.dctgkh = t.getNumber("dctgkh");
        in.tgdakh = t.getNumber("tgdakh");
        in.tylekh = t.getNumber("tylekh");
        in.hesodc = t.getNumber("hesodc");
        in.sanluongtk = t.getNumber("sanluongtk");
        in.sanluonght = t.getNumber("sanluonght");
        // Checked on every row so that the message can name the row that failed; the first failure
        // drops the whole read.
        if (Status s = t.fieldStatus(); !s)
            return Status::error(t.path().string() + ": row " + std::to_string(f.recno) + ": " +
                                 s.message());
        files.push_back(std::move(f));
    }
    return files;
}

namespace {

// Runs the rules on each file, then the optional step, then the visit. The step's count starts at
// 1 while the index given to the visit starts at 0.
template <class Visit>
void walk(const std::vector<CheckedFile>& files, DepreciationPass pass, const CheckStep& step,
          Visit visit) {
    long n = 0;
    for (size_t i = 0; i < files.size(); ++i) {
        const MonthlyDepreciation rules = monthlyDepreciation(files[i].inputs, pass);
        if (step) step(++n, files[i], rules);
        visit(i, rules);
    }
}

}  // namespace

// Only khkn decides: stored 100 against a computed 120 is a finding, while equal values are none
// even if hmlk_dn differs. A file for which the rules give no khkn is passed over.
std::vector<DepreciationFinding> checkDepreciation(const std::vector<CheckedFile>& files,
                                                   DepreciationPass pass, const CheckStep& step) {
    std::vector<DepreciationFinding> findings;
    walk(files, pass, step, [&](size_t i, const MonthlyDepreciation& rules) {
        if (rules.khkn && *rules.khkn != files[i].khkn)
            findings.push_back({i, *rules.khkn, rules.hmlk_dn});
    });
    return findings;
}

// Compares the two amounts separately and fills in only those that change. With khkn 100 and
// hmlk_dn 500 stored, and 100 and 620 computed, the entry carries hmlk_dn 620 alone. A file with
// no change gets no entry.
std::vector<DepreciationStore> recomputeDepreciation(const std::vector<CheckedFile>& files,
                                                     const CheckStep& step) {
    std::vector<DepreciationStore> stores;
    walk(files, DepreciationPass::CheckRecompute, step,
         [&](size_t i, const MonthlyDepreciation& rules) {
             DepreciationStore store{i, {}, {}};
             if (rules.khkn && *rules.khkn != files[i].khkn) store.khkn = rules.khkn;
             if (rules.hmlk_dn && *rules.hmlk_dn != files[i].inputs.hmlk_dn)
                 store.hmlk_dn = rules.hmlk_dn;
             if (store.khkn || store.hmlk_dn) stores.push_back(store);
         });
    return stores;
}

}  // namespace quvel::fixedassets
