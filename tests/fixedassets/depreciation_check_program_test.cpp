// kiemtra_ts run headless over a month's asset register: the closing note of a register that
// agrees, the result table and its report, the question and its answers, the stores made only
// on the first button and all or nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "platform/table/table.h"
#include "platform/text/compare.h"
#include "shell/staged_tables.h"
#include "support/headless_run.h"
#include "support/voucher_month.h"

namespace quvel::fixedassets {
namespace {

namespace fs = std::filesystem;

using Strings = std::vector<std::string>;

std::string bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

const char* const kQuestion =
    "question: Tháng 03/2024 có hồ sơ tính khấu hao không hợp lý!. Bạn có muốn để chương trình "
    "tự tính lại không?";
const char* const kClosingNote = "note: Chương trình đã kiểm lại số liệu xong! ";

// Files whose stored amounts agree with the rules, worked out by hand:
//   0001 "01", 12 months, 3 charged: 12,000 over one year left, a twelfth: 1,000;
//   0005 "03", design output 100, 10 achieved: 5,000 * 10 / 100 = 500;
//   0009 a method outside the three keeps whatever it holds.
const std::vector<testing::Fields> kAgreeing = {
    {{"mahoso", "0001"}, {"matscd", "MAY01"}, {"tentscd", "May tien"}, {"mappkh", "01"},
     {"soluong", "1"}, {"thanhtien", "12000"}, {"sothangkh", "12"}, {"tgdakh", "3"},
     {"hmlkktcq", "3000"}, {"khkn", "1000"}},
    {{"mahoso", "0005"}, {"matscd", "MAY05"}, {"mappkh", "03"}, {"thanhtien", "5000"},
     {"sanluongtk", "100"}, {"sanluonght", "10"}, {"khkn", "500"}},
    {{"mahoso", "0009"}, {"matscd", "NHA09"}, {"mappkh", "07"}, {"thanhtien", "9000"},
     {"khkn", "777"}},
};

// Files that differ, with what the rules give:
//   0002 "03" without a design output, 500 stored: 0;
//   0003 "01" starting its second year (12 charged of 24) with a stale start-of-year value 0:
//        the year's base 12,000 - 6,000 over one year left, a twelfth: 500 (0 stored);
//   0004 "01" whose cost is all charged by the start of its year, 300 stored: 0.
const std::vector<testing::Fields> kDiffering = {
    {{"mahoso", "0004"}, {"matscd", "XE04"}, {"tentscd", "Xe tai"}, {"mappkh", "01"},
     {"thanhtien", "10000"}, {"sothangkh", "24"}, {"tgdakh", "18"}, {"hmlkktcq", "10000"},
     {"hmlk_dn", "10000"}, {"khkn", "300"}},
    {{"mahoso", "0002"}, {"matscd", "MAY02"}, {"tentscd", "May dap"}, {"dvt", "cai"},
     {"mappkh", "03"}, {"soluong", "2"}, {"thanhtien", "5000"}, {"sanluonght", "10"},
     {"khkn", "500"}},
    {{"mahoso", "0003"}, {"matscd", "MAY03"}, {"mappkh", "01"}, {"thanhtien", "12000"},
     {"sothangkh", "24"}, {"tgdakh", "12"}, {"hmlkktcq", "6000"}, {"hmlk_dn", "0"},
     {"khkn", "0"}},
};

class DepreciationCheckRun : public ::testing::Test {
  protected:
    fs::path root() const { return m_month.dataFolder().parent_path(); }
    fs::path results() const {
        return table::resolveTableFile(m_month.dataFolder(), "KQKTTS.DBF");
    }
    fs::path pdf() const { return root() / "PDF" / "kqktts.pdf"; }
    // The register's field over the files in file-number order.
    Strings files(const char* field) const {
        Strings byNumber;
        const Strings numbers = m_month.column("KHTS", "mahoso");
        const Strings values = m_month.column("KHTS", field);
        std::vector<std::pair<std::string, std::string>> rows;
        for (size_t i = 0; i < numbers.size(); ++i)
            rows.emplace_back(text::trimmed(numbers[i]), text::trimmed(values[i]));
        std::sort(rows.begin(), rows.end());
        for (auto& row : rows) byNumber.push_back(row.second);
        return byNumber;
    }

    testing::VoucherMonth m_month;  // March 2024
};

TEST_F(DepreciationCheckRun, ARegisterThatAgreesShowsOnlyTheClosingNote) {
    m_month.add("KHTS", kAgreeing);
    const std::string before = bytesOf(m_month.file("KHTS"));
    const testing::HeadlessOutcome run = testing::runHeadless(root(), {"kiemtra_ts", "--answer", "1"});
    ASSERT_EQ(run.status, 0) << run.err << run.out;
    EXPECT_TRUE(has(run.out, kClosingNote)) << run.out;
    EXPECT_FALSE(has(run.out, "question:")) << run.out;
    EXPECT_FALSE(fs::exists(pdf()));
    EXPECT_TRUE(testing::tableRows(results(), {"mahoso"}).empty());
    EXPECT_EQ(bytesOf(m_month.file("KHTS")), before);
}

TEST_F(DepreciationCheckRun, ListsEveryDifferingFileAndStoresOnlyOnTheFirstButton) {
    m_month.add("KHTS", kAgreeing);
    m_month.add("KHTS", kDiffering);
    const std::string before = bytesOf(m_month.file("KHTS"));

    // "Khong" leaves the register byte for byte: no start-of-year value and no zero amount is
    // stored before the answer, and no closing note follows.
    const testing::HeadlessOutcome declined =
        testing::runHeadless(root(), {"kiemtra_ts", "--answer", "0"});
    ASSERT_EQ(declined.status, 0) << declined.err << declined.out;
    EXPECT_TRUE(has(declined.out, std::string(kQuestion) + " -> Khong")) << declined.out;
    EXPECT_FALSE(has(declined.out, kClosingNote)) << declined.out;
    EXPECT_EQ(bytesOf(m_month.file("KHTS")), before);

    // One row per differing file in file-number order, the zeroed file 0004 among them.
    EXPECT_EQ(testing::tableRows(results(), {"stt", "mahoso", "matscd", "tentscd", "dvt", "soluong",
                                             "thanhtien", "sothangkh", "tgdakh", "dctgkh",
                                             "hmlkktcq", "khkn", "khdung", "chenhlech"}),
              (Strings{"1/0002/MAY02/May dap/cai/2/5000/0/0/0/0/500/0/500",
                       "2/0003/MAY03///0/12000/24/12/0/6000/0/500/-500",
                       "3/0004/XE04/Xe tai//0/10000/24/18/0/10000/300/0/300"}));

    const std::string shown = testing::pdfText(pdf(), true);
    for (const char* part : {"KẾT QUẢ KIỂM TRA KHẤU HAO TÀI SẢN CỐ ĐỊNH", "Chênh lệch", "0002",
                             "MAY03", "Xe tai", "-500"})
        EXPECT_TRUE(has(shown, part)) << part << "\n" << shown;

    const testing::HeadlessOutcome accepted =
        testing::runHeadless(root(), {"kiemtra_ts", "--answer", "1"});
    ASSERT_EQ(accepted.status, 0) << accepted.err << accepted.out;
    EXPECT_TRUE(has(accepted.out, std::string(kQuestion) + " -> Dong y")) << accepted.out;
    EXPECT_TRUE(has(accepted.out, kClosingNote)) << accepted.out;
    //                                 0001    0002 0003   0004 0005   0009
    EXPECT_EQ(files("khkn"), (Strings{"1000", "0", "500", "0", "500", "777"}));
    EXPECT_EQ(files("hmlk_dn"), (Strings{"", "", "6000", "10000", "", ""}));

    // Now everything agrees.
    const testing::HeadlessOutcome again = testing::runHeadless(root(), {"kiemtra_ts", "--answer", "1"});
    ASSERT_EQ(again.status, 0) << again.err << again.out;
    EXPECT_FALSE(has(again.out, "question:")) << again.out;
    EXPECT_TRUE(testing::tableRows(results(), {"mahoso"}).empty());
}

TEST_F(DepreciationCheckRun, AStoreThatCannotBeCommittedLeavesTheRegisterAsItWas) {
    m_month.add("KHTS", kDiffering);
    const std::string before = bytesOf(m_month.file("KHTS"));
    // The checkpoint after the writes fails as a full disk would; the replacing of the table
    // fails as a refused rename would.
    for (const shell::StagingFaults fault : {shell::StagingFaults{1, 0, 0}, shell::StagingFaults{0, 1, 0}}) {
        SCOPED_TRACE(fault.failAtCheckpoint);
        shell::StagedTables::plantInEveryStaging(fault);
        const testing::HeadlessOutcome failed =
            testing::runHeadless(root(), {"kiemtra_ts", "--answer", "1"});
        shell::StagedTables::plantInEveryStaging({});
        EXPECT_NE(failed.status, 0) << failed.out;
        EXPECT_EQ(bytesOf(m_month.file("KHTS")), before);
    }
    const testing::HeadlessOutcome accepted =
        testing::runHeadless(root(), {"kiemtra_ts", "--answer", "1"});
    ASSERT_EQ(accepted.status, 0) << accepted.err << accepted.out;
    EXPECT_EQ(files("khkn"), (Strings{"0", "500", "0"}));
}

}  // namespace
}  // namespace quvel::fixedassets
