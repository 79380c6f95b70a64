// The labour-contract data: the dates and amounts as the contract text prints them, and tao_hdld
// run headless over a small March 2024 (and in process for the cancelled dialog): one row per
// employee of the range with a note row, the employees without one listed and numbered in
// KQKT_LUONG and shown by kqkt_luong1, amounts too wide for the picture written in full, and the
// copy in the export folder made on the first run.
#include <gtest/gtest.h>

#include <map>

#include "data/contract_tables.h"
#include "data/payroll_tables.h"
#include "payroll/contract_data.h"
#include "payroll/payroll_program_host.h"
#include "platform/table/table.h"
#include "platform/text/compare.h"
#include "platform/text/codec.h"
#include "shell/drive_path.h"
#include "shell/reports/report_run.h"
#include "support/headless_run.h"
#include "support/scripted_dialog_service.h"
#include "support/voucher_month.h"

namespace quvel::payroll {
namespace {

namespace fs = std::filesystem;
using Strings = std::vector<std::string>;
using testing::Fields;

bool has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// ---- The texts of one row ----

struct AmountCase {
    long long amount;
    const char* text;
};

// Ten characters hold amounts up to 99.999.999. A shorter one is filled with blanks on the left,
// so 4.500.000 gets one, and zero gives ten blanks instead of a digit. From 100.000.000 on the
// text grows to 11 characters or more, so no digit is lost.
TEST(ContractTexts, AmountsKeepThePicturesTenCharactersUntilTheyAreWrittenInFull) {
    for (const AmountCase& c : std::vector<AmountCase>{
             {4'500'000, " 4.500.000"},
             {0, "          "},
             {999, "       999"},
             {99'999'999, "99.999.999"},
             {100'000'000, "100.000.000"},
             {120'000'000, "120.000.000"},
             {123'456'789'012, "123.456.789.012"},
         })
        EXPECT_EQ(contractAmount(text::Decimal(c.amount)), c.text) << c.amount;
}

// The blank date has the same ten characters as a real one, so the printed text keeps its width.
TEST(ContractTexts, DatesAreDayFirstAndABlankDateKeepsItsSlashes) {
    EXPECT_EQ(contractDate(Date(2000, 3, 7)), "07/03/2000");
    EXPECT_EQ(contractDate(Date(2024, 12, 31)), "31/12/2024");
    EXPECT_EQ(contractDate(Date()), "  /  /    ");
}

// ---- The run ----

Fields employee(const char* manv, const char* honv, const char* tennv, const char* ngaysinh,
                const char* lcb, const char* pcnl) {
    // Takes the values the tests vary and fixes the rest. The names may come with stray blanks, as
    // A01's do, to show that the run trims them.
    return {{"manv", manv},          {"honv", honv}, {"tennv", tennv},
            {"ngaysinh", ngaysinh},  {"lcb", lcb},   {"pcnl", pcnl},
            {"hesoluong", "2.34"},   {"cmnd", "023456789"},
            {"diachitk", "12 Le Loi, Q1"}};
}

// An empty denngay stands for a contract without an end and is printed as the blank date.
Fields note(const char* manv, const char* denngay) {
    return {{"manv", manv},           {"sinhtai", "Hue"},        {"nghenghiep", "Ke toan"},
            {"ngay_cmnd", "20150102"}, {"captai", "CA TP HCM"},   {"loaihdld", "Khong thoi han"},
            {"tungay", "20230601"},   {"denngay", denngay},      {"chucdanh", "Nhan vien"},
            {"chucvu", "Ke toan vien"}, {"congviec", "Ghi so"}};
}

// March 2024: A01 (born 07/03/2000, 4,500,000, no allowance, a note without contract end),
// A02 (120,000,000 and 99,999,999, no birth date, a note), B01 and B02 without notes, C01
// with a note outside the ranges the tests choose.
class ContractRun : public ::testing::Test {
  protected:
    // Both tables are filled out of code order, so rows that come back as A01, A02 and B01, B02
    // show that the run sorts by code.
    void SetUp() override {
        m_month.add("NV", {employee("B02", "Pham Thi", "Dung", "19910101", "3000000", "0"),
                           employee("A01", "  Nguyen Van  ", "An ", "20000307", "4500000", "0"),
                           employee("C01", "Vo Thi", "Mai", "19850505", "5000000", "0"),
                           employee("A02", "Tran Thi", "Binh", "", "120000000", "99999999"),
                           employee("B01", "Le Van", "Cuong", "19900202", "3000000", "0")});
        testing::appendRows(notesFile(), data::employeeNotesLayout(),
                            {note("C01", "20251231"), note("A01", ""), note("A02", "20250531")});
    }
    fs::path root() const { return m_month.dataFolder().parent_path(); }
    fs::path notesFile() const {
        return table::resolveTableFile(m_month.dataFolder(), "GHICHU_NV.DBF");
    }
    fs::path contractFile() const {
        return table::resolveTableFile(m_month.dataFolder(), "DULIEU_INHD.DBF");
    }
    fs::path missingFile() const {
        return table::resolveTableFile(m_month.dataFolder(), "KQKT_LUONG.DBF");
    }
    fs::path exportFolder() const {
        return shell::mapDrivePath(root(), shell::kReportExportFolder);
    }
    // Passes the range on the command line, so these runs need no scripted dialog. The two tests
    // at the end script one instead.
    testing::HeadlessOutcome run(const char* manv1, const char* manv2) const {
        return testing::runHeadless(root(), {"tao_hdld", std::string("manv1=") + manv1,
                                             std::string("manv2=") + manv2});
    }
    // Each row's fields as stored, blanks kept.
    static std::vector<std::map<std::string, std::string>> storedRows(const fs::path& file) {
        std::vector<std::map<std::string, std::string>> rows;
        auto opened = table::Table::open(file);
        // An ASSERT cannot be used here, because it returns nothing and this function returns a
        // value. The failure is recorded instead, and the next line leaves before the missing
        // table is used. A table that cannot be opened therefore fails a test even where no rows
        // are expected.
        EXPECT_TRUE(opened) << file;
        if (!opened) return rows;
        table::Table& t = **opened;
        for (t.goTop(); !t.eof(); t.skip()) {
            std::map<std::string, std::string> row;
            for (int i = 0; i < int(t.fields().size()); ++i) {
                std::string name = t.fields()[size_t(i)].name;
                // Lower case lets the tests look fields up by one spelling whatever the table's
                // own. The cast matters because tolower is undefined for a negative char.
                for (char& c : name) c = char(std::tolower(static_cast<unsigned char>(c)));
                row[name] = std::string(t.raw(i));
            }
            rows.push_back(std::move(row));
        }
        return rows;
    }

    // The test framework builds a new fixture for each test, so no test sees the tables or the
    // export folder of another.
    testing::VoucherMonth m_month;
};

// The range A01 to B02 takes in four employees, two of them with notes. C01 has a note but lies
// past the end, so exactly two rows are right.
TEST_F(ContractRun, EachEmployeeWithANoteGetsARowFormattedForTheContract) {
    const testing::HeadlessOutcome out = run("A01", "B02");
    ASSERT_EQ(out.status, 0) << out.err << out.out;
    // A headless run writes the program's messages to its output, marked "note: ".
    EXPECT_TRUE(has(out.out, "note: Chương trình đã tạo xong dữ liệu in hợp đồng lao động! "))
        << out.out;
    const auto rows = storedRows(contractFile());
    ASSERT_EQ(rows.size(), 2u);
    const auto& a01 = rows[0];
    EXPECT_EQ(text::trimmed(a01.at("manv")), "A01");
    EXPECT_EQ(text::trimRight(a01.at("honv")), "Nguyen Van");
    EXPECT_EQ(text::trimRight(a01.at("tennv")), "An");
    EXPECT_EQ(a01.at("ngay1"), "07");
    EXPECT_EQ(a01.at("ngay2"), "03");
    EXPECT_EQ(a01.at("ngay3"), "2000");
    // Only the right side is trimmed: the leading blank is part of the ten-character amount and
    // must reach the contract.
    EXPECT_EQ(text::trimRight(a01.at("lcb")), " 4.500.000");
    // A zero allowance gives ten blanks and the field's padding adds five, so the whole field is
    // blank.
    EXPECT_EQ(a01.at("pcnl"), std::string(15, ' '));
    EXPECT_EQ(text::trimRight(a01.at("heso")), " 2.34");
    // The note holds 20150102. Day and month differ, so swapping them would show.
    EXPECT_EQ(a01.at("ngaycap"), "02/01/2015");
    EXPECT_EQ(a01.at("tungay"), "01/06/2023");
    EXPECT_EQ(a01.at("denngay"), "  /  /    ");
    EXPECT_EQ(text::trimRight(a01.at("sinhtai")), "Hue");
    EXPECT_EQ(text::trimRight(a01.at("chucvu")), "Ke toan vien");
    EXPECT_EQ(text::trimRight(a01.at("diachi")), "12 Le Loi, Q1");
    EXPECT_EQ(text::trimRight(a01.at("cmnd")), "023456789");

    const auto& a02 = rows[1];
    EXPECT_EQ(text::trimmed(a02.at("manv")), "A02");
    EXPECT_EQ(text::trimRight(a02.at("lcb")), "120.000.000");
    EXPECT_EQ(text::trimRight(a02.at("pcnl")), "99.999.999");
    // Without a birth date the day, month and year stay blank at their full widths, 2 + 2 + 4 = 8
    // characters.
    EXPECT_EQ(a02.at("ngay1") + a02.at("ngay2") + a02.at("ngay3"), std::string(8, ' '));
    EXPECT_EQ(a02.at("denngay"), "31/05/2025");

    // The company's particulars as the settings hold them.
    const Strings company = testing::tableRows(
        table::resolveTableFile(m_month.dataFolder(), "BienChung.DBF"),
        {"tencongty", "diachi", "giamdoc"});
    ASSERT_EQ(company.size(), 1u);
    // The fields are joined with "/" because tableRows returns them in that form. Each contract
    // row carries the company's particulars again.
    for (const auto& row : rows)
        EXPECT_EQ(text::trimmed(row.at("tencongty")) + "/" + text::trimmed(row.at("diachicty")) +
                      "/" + text::trimmed(row.at("giamdoc")),
                  company[0]);
}

TEST_F(ContractRun, EmployeesWithoutNotesAreListedNumberedAndShown) {
    const testing::HeadlessOutcome out = run("A01", "B02");
    ASSERT_EQ(out.status, 0) << out.err << out.out;
    // The numbers follow the code order: B02 is stored before B01 but gets number 2.
    EXPECT_EQ(testing::tableRows(missingFile(), {"stt", "manv", "honv", "tennv"}),
              (Strings{"1/B01/Le Van/Cuong", "2/B02/Pham Thi/Dung"}));
    // The remark is stored in VNI and has to be decoded before it is compared with Unicode text.
    for (const std::string& ketqua : testing::tableRows(missingFile(), {"ketqua"}))
        EXPECT_EQ(text::decode(text::Code::Vni, ketqua),
                  "Nhân viên chưa có thông tin để in hợp đồng!");
    const std::string pdf = testing::pdfText(root() / "PDF" / "kqkt_luong1.pdf");
    for (const char* part : {"B01", "B02", "Cuong", "Dung", "chưa có thông tin để in hợp đồng"})
        EXPECT_TRUE(has(pdf, part)) << part << "\n" << pdf;
    // A01 has a note, so the report must leave it out even though it lies in the range.
    EXPECT_FALSE(has(pdf, "A01")) << pdf;
}

// Having no contract rows does not stop the export: the empty table is copied out too, so the
// export folder matches the result of the run.
TEST_F(ContractRun, ARangeWithoutNotesGivesOnlyReportRowsAndStillExportsTheEmptyTable) {
    const testing::HeadlessOutcome out = run("B01", "B02");
    ASSERT_EQ(out.status, 0) << out.err << out.out;
    EXPECT_TRUE(storedRows(contractFile()).empty());
    EXPECT_EQ(testing::tableRows(missingFile(), {"stt", "manv"}), (Strings{"1/B01", "2/B02"}));
    EXPECT_TRUE(table::tableExists(exportFolder(), "DULIEU_INHD.DBF"));
}

// With nobody to report, the report table is left empty and no PDF is written.
TEST_F(ContractRun, AllWithNotesShowsNoReport) {
    const testing::HeadlessOutcome out = run("A01", "A02");
    ASSERT_EQ(out.status, 0) << out.err << out.out;
    EXPECT_TRUE(storedRows(missingFile()).empty());
    EXPECT_FALSE(fs::exists(root() / "PDF" / "kqkt_luong1.pdf"));
    EXPECT_EQ(testing::tableRows(contractFile(), {"manv"}), (Strings{"A01", "A02"}));
}

TEST_F(ContractRun, TheExportFolderIsMadeOnTheFirstRunAndTheCopyReplacedOnTheNext) {
    // Without this check the test could pass on a folder that was there before the run.
    ASSERT_FALSE(fs::exists(exportFolder()));
    ASSERT_EQ(run("A01", "C01").status, 0);
    const fs::path copy = table::resolveTableFile(exportFolder(), "DULIEU_INHD.DBF");
    ASSERT_TRUE(fs::exists(copy));
    // tableRows trims, so the leading blank of " 4.500.000" is gone here. B01 and B02 lie in the
    // range but have no notes and are not in the copy.
    EXPECT_EQ(testing::tableRows(copy, {"manv", "lcb"}),
              (Strings{"A01/4.500.000", "A02/120.000.000", "C01/5.000.000"}));
    // The narrower second range tells replacing from appending: rows left from the first run would
    // show beside C01.
    ASSERT_EQ(run("C01", "C01").status, 0);
    EXPECT_EQ(testing::tableRows(copy, {"manv"}), (Strings{"C01"}));
}

TEST_F(ContractRun, TheDialogOpensOnTheFirstAndLastCodeAndACancelEmptiesBothTablesAndExportsNothing) {
    // Fills the contract and report tables first, so that finding them empty later proves the
    // cancelled run cleared them. The export folder is then removed, so a new export would show.
    ASSERT_EQ(run("A01", "C01").status, 0);
    fs::remove_all(exportFolder());
    testing::PayrollPrograms programs(root());
    // The answer must be queued before the program runs, as the dialog takes it when it opens.
    programs.dialogs.then(testing::cancel());
    ASSERT_TRUE(programs.run("tao_hdld"));
    ASSERT_EQ(programs.dialogs.opened.size(), 1u);
    EXPECT_EQ(programs.dialogs.opened[0].dialog, "khoang_nv4");
    // The bounds offered are the lowest and highest codes, not the first and last stored, which
    // are B02 and B01.
    EXPECT_EQ(text::trimmed(programs.dialogs.opened[0].values.at("manv1")), "A01");
    EXPECT_EQ(text::trimmed(programs.dialogs.opened[0].values.at("manv2")), "C01");
    EXPECT_TRUE(storedRows(contractFile()).empty());
    EXPECT_TRUE(storedRows(missingFile()).empty());
    EXPECT_FALSE(fs::exists(exportFolder()));
    EXPECT_TRUE(programs.reports.shown().empty());
    // The frame gets true and then false, so the second call is made on the cancelled path as
    // well.
    EXPECT_EQ(programs.frame.calls, (std::vector<bool>{true, false}));
}

TEST_F(ContractRun, ABlankBoundEndsTheRunAsACancelDoes) {
    testing::PayrollPrograms programs(root());
    // The dialog is accepted this time; the empty first bound alone has to end the run.
    programs.dialogs.then(testing::accept({{"manv1", ""}}));
    ASSERT_TRUE(programs.run("tao_hdld"));
    // storedRows also checks that the table opens, so the run must leave an empty contract table
    // behind and not a missing one.
    EXPECT_TRUE(storedRows(contractFile()).empty());
    EXPECT_FALSE(fs::exists(exportFolder()));
    // The closing message about the finished data must not appear when the run ended early.
    EXPECT_TRUE(programs.prompter.notes().empty());
}

}  // namespace
}  // namespace quvel::payroll
