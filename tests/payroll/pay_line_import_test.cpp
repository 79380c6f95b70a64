// capnhat_xls run headless over March 2024 with workbooks the test writes (BIFF5 in a compound
// file, small enough to lie in its mini-stream): the month's lines replaced by the sheet's rows,
// field for field as the test wrote them, in sheet order, rows without a code dropped; the
// question asked over an empty month too; and every refusal (no workbook, a file that is no
// workbook, a sheet without pay lines, a cell that does not fit) and a failed commit leaving the
// month's lines as they were, with the file, row and column named.
#include <gtest/gtest.h>

#include <fstream>

#include "data/import_tables.h"
#include "data/payroll_tables.h"
#include "payroll/payroll_program_host.h"
#include "platform/sheet/biff_writer.h"
#include "platform/sheet/compound_file_writer.h"
#include "platform/table/table.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "shell/staged_tables.h"
#include "support/file_bytes.h"
#include "support/headless_run.h"
#include "support/voucher_month.h"

namespace quvel::payroll {
namespace {

namespace fs = std::filesystem;
using sheet::BiffCell;
using sheet::BiffRows;
using Strings = std::vector<std::string>;

bool has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

const char* const kQuestion =
    "question: Bạn có chắc chắn muốn cập nhật lại bảng lương tháng này:  không?";
const char* const kAlready = "message: Tháng này đã có số liệu!";
const char* const kDone = "note: Chương trình đã cập nhật bảng lương tháng: 03/2024 Xong!";

// LG's fields in LG's order: the workbook's columns.
const std::vector<const char*> kColumns{
    "manv",     "lcb",     "pcnl",     "ngaychuan", "ngaycong", "truphep",   "chinhsach",
    "luongnc",  "pcdoanhso", "pcdatdo", "xeploai",  "pchqabc",  "luong13",   "tongcong",
    "trubhxh",  "trubhyt", "bhtn",     "gtgcbt",    "songuoipt", "gtgcpt",   "thuetncn",
    "tamung",   "cuocdt",  "thechan",  "trukhac",   "conlanh",  "makyluong", "trubhxhyt"};

BiffCell textCell(const std::string& shown) { return BiffCell::ofText(shown); }
BiffCell numberCell(double value) { return BiffCell::ofNumber(value); }

// One pay line as the workbook holds it and as LG must then store it, column by column.
struct SheetLine {
    std::vector<BiffCell> cells;
    Strings stored;  // the fields' stored values, blanks around them off
};

// A line whose every column differs from the others and from other lines (`seed`): whole
// amounts, days with a half, a grade, a pay period.
SheetLine payLine(const std::string& code, int seed) {
    SheetLine line;
    for (const char* column : kColumns) {
        const std::string name = column;
        if (name == "manv") {
            line.cells.push_back(textCell(code));
            line.stored.push_back(code);
        } else if (name == "xeploai") {
            line.cells.push_back(textCell("A" + std::to_string(seed)));
            line.stored.push_back("A" + std::to_string(seed));
        } else if (name == "makyluong") {
            line.cells.push_back(textCell("0" + std::to_string(seed)));
            line.stored.push_back("0" + std::to_string(seed));
        } else if (name == "ngaychuan" || name == "ngaycong" || name == "truphep" ||
                   name == "chinhsach") {
            line.cells.push_back(numberCell(20 + seed + 0.5));
            line.stored.push_back(std::to_string(20 + seed) + ".50");
        } else if (name == "songuoipt") {
            line.cells.push_back(numberCell(seed));
            line.stored.push_back(std::to_string(seed));
        } else {
            const long long amount = 1000000LL * seed + 1000LL * long(line.cells.size()) + 7;
            line.cells.push_back(numberCell(double(amount)));
            line.stored.push_back(std::to_string(amount));
        }
    }
    return line;
}

std::string joined(const Strings& values) {
    std::string out;
    for (size_t i = 0; i < values.size(); ++i) out += (i ? "/" : "") + values[i];
    return out;
}

BiffRows heading() {
    BiffRows rows(1);
    for (const char* column : kColumns) rows[0].push_back(textCell(column));
    return rows;
}

class PayLineImport : public ::testing::Test {
  public:
    void SetUp() override {
        m_month.add("NV", {{{"manv", "NV01"}, {"honv", "Nguyen Van"}, {"tennv", "An"}},
                           {{"manv", "NV02"}, {"honv", "Tran Thi"}, {"tennv", "Binh"}}});
        m_month.add("LG", {{{"manv", "NV01"}, {"luongnc", "111"}},
                           {{"manv", "NV02"}, {"luongnc", "222"}},
                           {{"manv", "OLD9"}, {"luongnc", "333"}}});
    }
    fs::path root() const { return m_month.dataFolder().parent_path(); }
    fs::path workbook() const { return m_month.dataFolder() / "bangluong.xls"; }
    void writeBytes(const std::string& bytes) const {
        std::ofstream out(workbook(), std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), std::streamsize(bytes.size()));
    }
    // Returns whether the workbook stream lies in the compound file's mini-stream.
    bool writeWorkbook(const BiffRows& rows) const {
        const sheet::CompoundImage image =
            sheet::writeCompoundFile({{"Book", sheet::biff5Workbook(rows)}});
        writeBytes(image.bytes);
        return !image.inMiniStream.empty() && image.inMiniStream[0];
    }
    Strings lines() const { return testing::tableRows(m_month.file("LG"), kColumns); }
    testing::HeadlessOutcome run(const char* answer) const {
        return testing::runHeadless(root(), {"capnhat_xls", "--answer", answer});
    }

    testing::VoucherMonth m_month;
};

TEST_F(PayLineImport, ASmallSheetReplacesTheLinesFieldForFieldAndDropsARowWithoutCode) {
    const SheetLine first = payLine("NV02", 1), second = payLine("NV01", 2);
    SheetLine uncoded = payLine("", 3);
    BiffRows rows = heading();
    rows.push_back(first.cells);
    rows.push_back(uncoded.cells);
    rows.push_back(second.cells);
    ASSERT_TRUE(writeWorkbook(rows));

    const testing::HeadlessOutcome out = run("1");
    ASSERT_EQ(out.status, 0) << out.err << out.out;
    EXPECT_TRUE(has(out.out, kAlready)) << out.out;
    EXPECT_TRUE(has(out.out, std::string(kQuestion) + " -> Dong y")) << out.out;
    EXPECT_TRUE(has(out.out, kDone)) << out.out;
    // The old lines are gone; the new ones stand in sheet order.
    EXPECT_EQ(lines(), (Strings{joined(first.stored), joined(second.stored)}));
    // The new LG has its code tag, which the other payroll programs read it by.
    auto lg = table::Table::open(m_month.file("LG"), &data::payLineLayout());
    ASSERT_TRUE(lg) << lg.message();
    ASSERT_TRUE((*lg)->setOrder("MANV"));
    Strings byCode;
    for ((*lg)->goTop(); !(*lg)->eof(); (*lg)->skip())
        byCode.push_back(text::trimRight((*lg)->getString("manv")));
    EXPECT_EQ(byCode, (Strings{"NV01", "NV02"}));
    // The staging table holds the same two rows, in sheet order.
    EXPECT_EQ(testing::tableRows(
                  table::resolveTableFile(m_month.dataFolder(), "bangluong.DBF"), kColumns),
              (Strings{joined(first.stored), joined(second.stored)}));
}

TEST_F(PayLineImport, TwoRowsOfOneEmployeeGiveTwoLinesInSheetOrder) {
    BiffRows rows = heading();
    for (int seed : {5, 3, 4}) rows.push_back(payLine(seed == 4 ? "NV02" : "NV01", seed).cells);
    writeWorkbook(rows);
    ASSERT_EQ(run("1").status, 0);
    EXPECT_EQ(testing::tableRows(m_month.file("LG"), {"manv", "xeploai"}),
              (Strings{"NV01/A5", "NV01/A3", "NV02/A4"}));
}

TEST_F(PayLineImport, AnEmptyMonthIsStillAskedWithoutTheMessage) {
    fs::remove(m_month.file("LG"));
    ASSERT_TRUE(table::Table::create(m_month.file("LG"), data::payLineLayout()));
    BiffRows rows = heading();
    rows.push_back(payLine("NV01", 1).cells);
    writeWorkbook(rows);
    const testing::HeadlessOutcome out = run("1");
    ASSERT_EQ(out.status, 0) << out.err << out.out;
    EXPECT_FALSE(has(out.out, kAlready)) << out.out;
    EXPECT_TRUE(has(out.out, kQuestion)) << out.out;
    EXPECT_EQ(lines(), (Strings{joined(payLine("NV01", 1).stored)}));
}

TEST_F(PayLineImport, DecliningChangesNothing) {
    BiffRows rows = heading();
    rows.push_back(payLine("NV01", 1).cells);
    writeWorkbook(rows);
    const std::string before = testing::fileBytes(m_month.file("LG"));
    const testing::HeadlessOutcome out = run("0");
    ASSERT_EQ(out.status, 0) << out.err << out.out;
    EXPECT_TRUE(has(out.out, std::string(kQuestion) + " -> Khong")) << out.out;
    EXPECT_FALSE(has(out.out, "note: ")) << out.out;
    EXPECT_EQ(testing::fileBytes(m_month.file("LG")), before);
}

struct Refusal {
    const char* name;
    std::function<void(PayLineImport&)> write;  // the workbook (none: no file)
    Strings named;                              // what the message names
};

void PrintTo(const Refusal& r, std::ostream* os) { *os << r.name; }

class Refused : public PayLineImport, public ::testing::WithParamInterface<Refusal> {};

TEST_P(Refused, LeavesTheMonthsLinesAsTheyWere) {
    const Refusal& r = GetParam();
    if (r.write) r.write(*this);
    const std::string before = testing::fileBytes(m_month.file("LG"));
    const testing::HeadlessOutcome out = run("1");
    EXPECT_NE(out.status, 0) << out.out;
    EXPECT_FALSE(has(out.out, "note: ")) << out.out;
    for (const std::string& part : r.named) EXPECT_TRUE(has(out.out + out.err, part)) << out.out << out.err;
    EXPECT_EQ(testing::fileBytes(m_month.file("LG")), before);
}

BiffRows withCell(const char* code, size_t column, BiffCell cell) {
    BiffRows rows = heading();
    rows.push_back(payLine("NV01", 1).cells);
    SheetLine bad = payLine(code, 2);
    bad.cells[column] = cell;
    rows.push_back(bad.cells);
    return rows;
}

INSTANTIATE_TEST_SUITE_P(
    All, Refused,
    ::testing::Values(
        Refusal{"NoWorkbook", {}, {"bangluong.xls"}},
        Refusal{"NoWorkbookFile",
                [](PayLineImport& f) { f.writeBytes("manv;lcb\nNV01;5\n"); },
                {"bangluong.xls"}},
        Refusal{"OnlyAHeading",
                [](PayLineImport& f) { f.writeWorkbook(heading()); },
                {"bangluong.xls"}},
        Refusal{"OnlyRowsWithoutCode",
                [](PayLineImport& f) {
                    BiffRows rows = heading();
                    rows.push_back(payLine("", 1).cells);
                    rows.push_back({BiffCell{}, numberCell(5)});
                    f.writeWorkbook(rows);
                },
                {"bangluong.xls"}},
        Refusal{"TextInAnAmount",
                [](PayLineImport& f) {
                    f.writeWorkbook(withCell("NV02", 1, textCell("năm triệu")));
                },
                {"bangluong.xls, row 3, column B", "lcb"}},
        Refusal{"ACodeOverTwelveCharacters",
                [](PayLineImport& f) {
                    f.writeWorkbook(withCell("NV02", 0, textCell("NV0123456789X")));
                },
                {"bangluong.xls, row 3, column A", "manv"}},
        Refusal{"TooManyDigitsForTheDays",
                [](PayLineImport& f) {
                    f.writeWorkbook(withCell("NV02", 4, numberCell(1234.5)));
                },
                {"bangluong.xls, row 3, column E", "ngaycong"}}),
    [](const ::testing::TestParamInfo<Refusal>& info) { return info.param.name; });

TEST_F(PayLineImport, ACommitThatFailsLeavesTheLinesAsTheyWere) {
    BiffRows rows = heading();
    rows.push_back(payLine("NV01", 1).cells);
    writeWorkbook(rows);
    const std::string before = testing::fileBytes(m_month.file("LG"));
    for (const shell::StagingFaults fault :
         {shell::StagingFaults{1, 0, 0}, shell::StagingFaults{2, 0, 0},
          shell::StagingFaults{0, 1, 0}, shell::StagingFaults{0, 2, 0}}) {
        shell::StagedTables::plantInEveryStaging(fault);
        const testing::HeadlessOutcome failed = run("1");
        shell::StagedTables::plantInEveryStaging({});
        EXPECT_NE(failed.status, 0) << failed.out;
        EXPECT_FALSE(has(failed.out, "note: ")) << failed.out;
        EXPECT_EQ(testing::fileBytes(m_month.file("LG")), before);
    }
}

}  // namespace
}  // namespace quvel::payroll
