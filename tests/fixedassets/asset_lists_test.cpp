// The month's file lists as values: which files each list keeps (booking month by the closing-day
// rule, the fully depreciated choice, the file and group ranges), the fully depreciated test on
// every kind of depreciation row, and what each list joins to a file (method, department, note
// and picture). The registers are small and written here; the expected figures are worked out
// from their raw amounts.
#include "fixedassets/asset_lists.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/text/compare.h"

namespace quvel::fixedassets {
namespace {

using text::Decimal;
using Strings = std::vector<std::string>;

struct TestFile {
    const char* mahoso;
    const char* matscd;
    Date ngaygs;
    long thanhtien, hmlkktcq, khkn;
    long dc_ng = 0;
    const char* mabophan = "01";
    const char* mappkh = "01";
};

ListedFile listed(const TestFile& t) {
    ListedFile f;
    f.file.mahoso = t.mahoso;
    f.file.matscd = text::padRight(t.matscd, 15);
    f.file.tentscd = std::string("Tai san ") + t.mahoso;
    f.file.dvt = "Cai";
    f.file.mabophan = t.mabophan;
    f.file.mappkh = t.mappkh;
    f.file.ngaygs = t.ngaygs;
    f.file.soluong = Decimal(1);
    f.file.thanhtien = Decimal(t.thanhtien);
    f.file.hmlkktcq = Decimal(t.hmlkktcq);
    f.file.khkn = Decimal(t.khkn);
    f.file.dc_ng = Decimal(t.dc_ng);
    f.file.sothangkh = Decimal(60);
    f.file.tgdakh = Decimal(14);
    f.file.dctgkh = Decimal(2);
    f.particulars.nuocsx = std::string("Nuoc ") + t.mahoso;
    f.particulars.congsuattk = "5 kW";
    f.particulars.sanluongtk = Decimal(1000);
    f.particulars.nguonvontt = "Von tu co";
    f.particulars.lydotang = "Mua moi";
    return f;
}

std::vector<ListedFile> listedFiles(const std::vector<TestFile>& files) {
    std::vector<ListedFile> out;
    for (const TestFile& f : files) out.push_back(listed(f));
    return out;
}

std::vector<RegisterFile> registerFiles(const std::vector<TestFile>& files) {
    std::vector<RegisterFile> out;
    for (const TestFile& f : files) out.push_back(listed(f).file);
    return out;
}

// MAY codes are in group 02, NHA codes in 01; XE01's group 07 is not in the group catalog.
ListCatalogs catalogs() {
    ListCatalogs c;
    c.groups.assetCodes = {{"MAY01", "02"}, {"NHA01", "01"}, {"XE01", "07"}};
    c.groups.groups = {"01", "02"};
    c.departments = {{"01", "Phong Ke toan"}, {"02", "Phan xuong"}};
    c.methods = {{"01", "Duong thang"}, {"02", "So du giam dan"}};
    return c;
}

ListSelection everyFile() {
    ListSelection s;
    s.byFile = true;
    s.mahoso1 = "0000";
    s.mahoso2 = "9999";
    s.byGroup = true;
    return s;
}

template <class Row>
Strings numbered(const std::vector<Row>& rows) {
    Strings out;
    for (const Row& r : rows) out.push_back(std::to_string(r.row.stt) + "/" + r.row.mahoso);
    return out;
}

TEST(MethodRegistrationList, ListsTheOldFilesAndLeavesOutTheFullyDepreciatedOnesOnlyWhenAsked) {
    // Working month 01/2024, closing day 25.
    const std::vector<TestFile> files{
        {"0001", "MAY01", Date(2023, 12, 28), 100, 10, 5},  // a December date stays in December
        {"0002", "MAY01", Date(2023, 12, 25), 100, 10, 5},
        {"0003", "MAY01", Date(2024, 1, 5), 100, 0, 5},     // booked this month: new
        {"0004", "MAY01", Date(2023, 11, 27), 100, 10, 5},  // moves into December: old
        {"0005", "MAY01", Date(), 100, 10, 5},              // no booking date: old
        {"0006", "MAY01", Date(2023, 6, 1), 0, 0, 0},       // cost 0, nothing depreciated
        {"0007", "MAY01", Date(2023, 6, 1), 50, 60, 0},     // depreciated past its cost
        {"0008", "MAY01", Date(2023, 6, 1), 80, 80, 0},     // depreciated to its cost
        {"0009", "MAY01", Date(2024, 1, 26), 100, 0, 5},    // moves into February: new
    };
    const struct {
        const char* tatca;
        Strings listed;
    } cases[] = {
        {"C", {"1/0001", "2/0002", "3/0004", "4/0005", "5/0006", "6/0007", "7/0008"}},
        {"K", {"1/0001", "2/0002", "3/0004", "4/0005", "5/0007"}},
        {"c", {"1/0001", "2/0002", "3/0004", "4/0005", "5/0007"}},
        {"", {"1/0001", "2/0002", "3/0004", "4/0005", "5/0007"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("tatca ") + c.tatca);
        const auto rows = methodRegistrationRows(registerFiles(files), catalogs(), {1, 2024}, 25,
                                                 everyFile(), c.tatca);
        EXPECT_EQ(numbered(rows), c.listed);
    }
}

TEST(MethodRegistrationList, ARowCarriesTheFilesFiguresAndItsMethodsName) {
    const std::vector<TestFile> files{
        {"0001", "MAY01", Date(2023, 5, 2), 1200000, 300000, 20000, 0, "02", "02"},
        {"0002", "XE01", Date(2023, 5, 2), 800000, 100000, 10000, 0, "01", "09"},
    };
    const auto rows = methodRegistrationRows(registerFiles(files), catalogs(), {3, 2024}, 25,
                                             everyFile(), "C");
    ASSERT_EQ(rows.size(), 2u);
    const DepreciationRow& r = rows[0].row;
    EXPECT_EQ(r.manhom, "02");
    EXPECT_EQ(r.gtcl, Decimal(1200000 - 300000));
    EXPECT_EQ(r.gtclcks, Decimal(1200000 - 300000 - 20000));
    EXPECT_EQ(r.tgsdcl, Decimal(60 + 2 - 14));
    EXPECT_EQ(r.ghichu, "hscu");
    EXPECT_EQ(r.mabophan, "02");
    EXPECT_EQ(rows[0].tenppkh, "So du giam dan");
    // A method missing from the catalog leaves the name blank; the group written is TSCD's.
    EXPECT_EQ(rows[1].tenppkh, "");
    EXPECT_EQ(rows[1].row.manhom, "07");
}

TEST(FileLists, TheFileAndGroupRangesSelectTheFilesOfEveryList) {
    const std::vector<TestFile> files{
        {"0001", "NHA01", Date(2023, 5, 2), 100, 10, 1},
        {"0002", "MAY01", Date(2024, 3, 2), 100, 10, 1},  // new in 03/2024
        {"0003", "XE01", Date(2023, 5, 2), 100, 10, 1},   // its group is not in the catalog
        {"0004", "ZZ99", Date(2023, 5, 2), 100, 10, 1},   // its code is not in TSCD
        {"0005", "MAY01", Date(2023, 5, 2), 100, 10, 1},
    };
    const struct {
        const char *mahoso1, *mahoso2, *manhom1, *manhom2;
        Strings kept;  // by the file listing and the cards (the registration also drops 0002)
    } cases[] = {
        {"0001", "0005", "  ", "  ", {"0001", "0002", "0003", "0004", "0005"}},  // no group filter
        {"0001", "0005", "02", "02", {"0002", "0005"}},
        {"0001", "0005", "01", "02", {"0001", "0002", "0005"}},
        {"0002", "0004", "  ", "  ", {"0002", "0003", "0004"}},
        {"0004", "0002", "  ", "  ", {}},  // a reversed range keeps nothing
        {"    ", "    ", "  ", "  ", {}},  // blank bounds select no file
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.mahoso1) + ".." + c.mahoso2 + " groups " + c.manhom1 + ".." +
                     c.manhom2);
        ListSelection s;
        s.byFile = true;
        s.mahoso1 = c.mahoso1;
        s.mahoso2 = c.mahoso2;
        s.byGroup = true;
        s.manhom1 = c.manhom1;
        s.manhom2 = c.manhom2;
        const std::vector<ListedFile> register_ = listedFiles(files);
        Strings listing, cards, registration;
        for (const FileListingRow& r : fileListingRows(register_, catalogs(), s))
            listing.push_back(r.row.mahoso);
        for (const AssetCardRow& r : assetCardRows(register_, catalogs(), s))
            cards.push_back(r.row.mahoso);
        for (const MethodRegistrationRow& r :
             methodRegistrationRows(registerFiles(files), catalogs(), {3, 2024}, 25, s, "C"))
            registration.push_back(r.row.mahoso);
        Strings old = c.kept;
        std::erase(old, "0002");
        EXPECT_EQ(listing, c.kept);
        EXPECT_EQ(cards, c.kept);
        EXPECT_EQ(registration, old);
    }
}

TEST(FileListing, JoinsEachFilesFirstNoteAndPictureAndItsDepartmentsAndMethodsNames) {
    const std::vector<TestFile> files{
        {"0001", "MAY01", Date(2024, 3, 2), 100, 0, 1, 0, "02", "01"},
        {"0002", "MAY01", Date(2023, 3, 2), 100, 10, 1, 0, "05", "02"},
    };
    ListCatalogs c = catalogs();
    c.notes = {{"0001", "Ghi chu mot", "PNG-BYTES-1"}, {"0001", "Ghi chu sau", "OTHER"}};
    const auto rows = fileListingRows(listedFiles(files), c, everyFile());
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(numbered(rows), (Strings{"1/0001", "2/0002"}));
    EXPECT_EQ(rows[0].ghichu, "Ghi chu mot");
    EXPECT_EQ(rows[0].hinhanh, "PNG-BYTES-1");
    EXPECT_EQ(rows[0].tenbophan, "Phan xuong");
    EXPECT_EQ(rows[0].tenppkh, "Duong thang");
    EXPECT_EQ(rows[0].particulars.nuocsx, "Nuoc 0001");
    // No note: blank note and picture; a department missing from the catalog: a blank name.
    EXPECT_EQ(rows[1].ghichu, "");
    EXPECT_EQ(rows[1].hinhanh, "");
    EXPECT_EQ(rows[1].tenbophan, "");
    EXPECT_EQ(rows[1].tenppkh, "So du giam dan");

    const auto values = fileListingValues(rows);
    ASSERT_EQ(values.size(), 2u);
    const auto valueOf = [&](size_t row, const std::string& name) {
        const auto& v = values[row];
        for (size_t i = 0; i < v.names.size(); ++i)
            if (v.names[i] == name) return text::trimmed(v.values[i]);
        return std::string("<none>");
    };
    EXPECT_EQ(valueOf(0, "ghichu"), "Ghi chu mot");  // the note, not the row kind
    EXPECT_EQ(valueOf(0, "hinhanh"), "PNG-BYTES-1");
    EXPECT_EQ(valueOf(0, "sanluongtk"), "1000");
    EXPECT_EQ(valueOf(1, "gtclcks"), "89");
}

TEST(AssetCards, ACardNamesTheDepartmentUsingTheAssetAndCarriesNoRowNumber) {
    const std::vector<TestFile> files{
        {"0001", "MAY01", Date(2024, 3, 2), 500, 100, 20, 0, "01", "01"},
    };
    const auto rows = assetCardRows(listedFiles(files), catalogs(), everyFile());
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].bophansd, "Phong Ke toan");
    EXPECT_EQ(rows[0].nuocsx, "Nuoc 0001");
    const auto values = assetCardValues(rows);
    ASSERT_EQ(values.size(), 1u);
    EXPECT_EQ(std::count(values[0].names.begin(), values[0].names.end(), "stt"), 0);
    for (size_t i = 0; i < values[0].names.size(); ++i) {
        if (values[0].names[i] == "gtcl") EXPECT_EQ(text::trimmed(values[0].values[i]), "400");
        if (values[0].names[i] == "gtclcks") EXPECT_EQ(text::trimmed(values[0].values[i]), "380");
    }
}

TEST(FullyDepreciatedList, KeepsTheRowsWhoseCostTheDepreciationReachesByTheMonthsEnd) {
    const std::vector<TestFile> files{
        {"0001", "MAY01", Date(2020, 1, 2), 1200, 1100, 100},       // full with this month's
        {"0002", "MAY01", Date(2020, 1, 2), 1200, 1000, 100},       // not yet
        {"0003", "MAY01", Date(2020, 1, 2), 0, 0, 0},               // cost 0
        {"0004", "MAY01", Date(2020, 1, 2), 500, 500, 0, -200},     // a negative cost change
        {"0005", "MAY01", Date(2020, 1, 2), 500, 500, 0, 100},      // a positive cost change
        {"0006", "MAY01", Date(2020, 1, 2), 900, 850, 50},          // disposal: cost reached
        {"0007", "MAY01", Date(2020, 1, 2), 900, 100, 50},          // disposal: cost not reached
        {"0008", "MAY01", Date(2020, 1, 2), 900, 100, 50},          // disposal of cost 0
        {"0009", "MAY01", Date(2020, 1, 2), 900, 100, 50},          // disposal: cost passed
    };
    const std::vector<DisposalRow> disposals{
        {"0006", Decimal(1), Decimal(300), Decimal(280), Decimal(20), Decimal(20)},
        {"0007", Decimal(1), Decimal(300), Decimal(200), Decimal(100), Decimal(20)},
        {"0008", Decimal(1), Decimal(0), Decimal(0), Decimal(0), Decimal(0)},
        {"0009", Decimal(1), Decimal(300), Decimal(290), Decimal(10), Decimal(20)},
    };
    std::vector<RegisterFile> register_ = registerFiles(files);
    for (RegisterFile& f : register_) {
        f.ngayhd = Date(2020, 1, 1);
        f.sohd = "HD01";
    }
    const ListSelection s = everyFile();
    const std::vector<DepreciationRow> month =
        depreciationRows(register_, disposals, catalogs().groups, {3, 2024}, 25, s);
    const std::vector<DepreciationRow> rows = fullyDepreciatedRows(month);

    Strings kept;
    for (const DepreciationRow& r : rows)
        kept.push_back(std::to_string(r.stt) + "/" + r.mahoso + "/" + r.ghichu + "/" +
                       r.thanhtien.toFixed(0));
    // The test on a disposal's negated amounts keeps it unless the disposed cost is 0 or below
    // its accumulated depreciation plus the month's depreciation.
    EXPECT_EQ(kept, (Strings{"1/0001/hscu/1200", "2/0004/hscu/500", "3/0005/hscu/500",
                             "4/0006/hscu/900", "5/0004/dc_ng/-200", "6/0006/hsgiam/-300",
                             "7/0007/hsgiam/-300"}));

    // The cost-change row keeps only its file's names, the change and the change of life.
    const DepreciationRow& change = rows[4];
    EXPECT_EQ(change.matscd, text::padRight("MAY01", 15));
    EXPECT_EQ(change.dvt, "Cai");
    EXPECT_EQ(change.dctgkh, Decimal(2));
    EXPECT_TRUE(change.gtcl.isZero());
    EXPECT_TRUE(change.gtclcks.isZero());
    EXPECT_EQ(change.manhom, "");
    EXPECT_EQ(change.mabophan, "");
    EXPECT_EQ(change.mappkh, "");
    EXPECT_EQ(change.sohd, "");
    EXPECT_TRUE(change.ngayhd.isBlank());
    // The disposal row keeps the disposal's stored depreciation.
    EXPECT_EQ(rows[5].khkn, Decimal(-20));
    EXPECT_EQ(rows[5].mabophan, "01");
}

}  // namespace
}  // namespace quvel::fixedassets
