/*
 * Builds the small data set and the scripted answers that the range book tests run on, and reads
 * the resulting tables back as text. The dialog answers are callables that fill a dialog's values
 * and set btv, as OK would. The row builders return field and value pairs for a test to add to a
 * month's table. RangeBookMonths ties these together: its session is made over the temporary
 * folder first, then the company and the empty months are written there.
 */
#include "rangereports/range_book_fixture.h"

#include "data/catalog_tables.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"

namespace quvel::testing {

namespace {

// The working month 03/2024 agrees with the {3, 2024} given to makeCompany in the constructor
// below; change both together.
shell::Session rangeSession(const TempDir& dir) {
    shell::Session session;
    shell::setFolders(session, dir.path());
    session.drepo = sourceDir() / "resources" / "reports" / "DREPORT";
    session._th = "03";
    session._nm = "2024";
    session.m_tencongty = vniBytes("Công ty TNHH Kế toán Sông Hồng");
    session.m_tenct = "Quvel";
    return session;
}

}  // namespace

DialogAnswer<ledger::KhoangTkNt> accounts(const char* from, const char* to, const char* cap1,
                                          const char* cap2, const char* bcnt1, const char* bcnt2) {
    // The capture copies the pointers, not the characters, so the texts passed in must still exist
    // when the dialog is answered. String literals do.
    return [=](ledger::KhoangTkNt& v) {
        v.sotk1 = from;
        v.sotk2 = to;
        v.cap1 = cap1;
        v.cap2 = cap2;
        v.bcnt1 = bcnt1;
        v.bcnt2 = bcnt2;
        v.btv = true;
    };
}

DialogAnswer<ledger::ChitietCnNt> customers(const char* loaicn1, const char* from, const char* to,
                                            const char* bcnt1, const char* bcnt2) {
    return [=](ledger::ChitietCnNt& v) {
        v.loaicn1 = loaicn1;
        v.makh1 = from;
        v.makh2 = to;
        v.bcnt1 = bcnt1;
        v.bcnt2 = bcnt2;
        v.btv = true;
    };
}

Fields postingLine(const char* loaict, const char* soct, const char* ngayct, const char* tkno,
                   const char* tkco, const char* amount, const char* makh) {
    return {{"loaict", loaict}, {"soct", soct},
            {"ngayct", ngayct}, {"tkno", tkno},
            {"tkco", tkco},     {"stno", amount},
            {"stco", amount},   {"makh", makh},
            {"sapxep", "01"},   {"diengiai", "Dien giai " + std::string(soct)}};
}

Fields chartRow(const char* sotk, const char* name, bool parent, const char* sdno,
                const char* sdco) {
    return {{"sotk", sotk},
            {"tentk", vniBytes(name)},
            {"maxl", parent ? text::vni("Meï") : text::vni("Con")},
            {"sdno", sdno},
            {"sdco", sdco}};
}

Fields customerRow(const char* makh, const char* name, const char* sdno131, const char* sdco131,
                   const char* sdno331, const char* sdco331) {
    return {{"makh", makh},       {"tenkh", vniBytes(name)}, {"sdno131", sdno131},
            {"sdco131", sdco131}, {"sdno331", sdno331},      {"sdco331", sdco331}};
}

DialogAnswer<shell::KhoangNgay> dateRange(Date from, Date to) {
    return [=](shell::KhoangNgay& v) {
        v.ngay1 = from;
        v.ngay2 = to;
        v.btv = true;
    };
}

std::vector<std::string> rowsOf(const std::filesystem::path& file,
                                const std::vector<std::string>& fields) {
    std::vector<std::string> lines;
    for (const auto& row : openTableRows(file, fields)) {
        std::string line;
        // The separator is skipped while the line is still empty, so leading blank values leave no
        // trace. A blank in the middle leaves two spaces: "1111", "", "5" gives "1111  5".
        for (const std::string& value : row)
            line += (line.empty() ? "" : " ") + text::trimmed(value);
        lines.push_back(text::trimRight(line));
    }
    return lines;
}

// m_dir is declared before set, so the folder exists when the session is built from it and
// outlives the program set. Reordering those members would break this.
RangeBookMonths::RangeBookMonths(int closingDay) : set(rangeSession(m_dir)) {
    makeCompany(data(), {3, 2024}, closingDay);
    makeEmptyMonth(data(), {1, 2024});
    makeEmptyMonth(data(), {2, 2024});
    makeTable(data() / "BUTTOAN_DM.DBF", data::standardEntryLayout(),
              {{{"tkno", "1111"}, {"tkco", "5111"}, {"diengiai", "Thu tien ban hang"}}});
}

}  // namespace quvel::testing
