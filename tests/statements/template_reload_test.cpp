// The reload of the statement templates from their workbooks through cn_mau_bctc: the kind the
// choice begins with, the rows dropped, the columns filling the fields in order, and every way in
// which the template stays as it was (a missing or unreadable workbook, a cell that does not fit,
// a declined confirmation, Cancel). The workbooks are BIFF5 from the writer of platform/sheet,
// small enough to lie in the compound file's mini-stream, and one BIFF8 from python3-xlwt.
#include <gtest/gtest.h>

#include <fstream>

#include "data/statement_tables.h"
#include "data/statement_template_tables.h"
#include "platform/base/clock.h"
#include "platform/table/table.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "shell/command_registry.h"
#include "shell/reports/range_settings.h"
#include "shell/session.h"
#include "shell/shell_context.h"
#include "statements/template_reload.h"
#include "support/biff_patch.h"
#include "platform/sheet/biff_writer.h"
#include "support/command_output.h"
#include "platform/sheet/compound_file_writer.h"
#include "support/recording_frame.h"
#include "support/scripted_dialog.h"
#include "support/scripted_dialog_service.h"
#include "support/scripted_prompter.h"
#include "support/voucher_month.h"

namespace quvel::statements {
namespace {

namespace fs = std::filesystem;
using sheet::BiffCell;
using sheet::BiffRows;

// The names of the template lists the program ended on.
class RecordedTemplateLists : public TemplateListView {
  public:
    // Filled in call order, so the tests take back() for the latest run and compare sizes to show
    // that a run listed nothing.
    std::vector<std::string> names;

    void showTemplateList(const TemplateKind& kind) override { names.push_back(kind.listName); }
};

// The kind is captured by value because the answer runs only when the program opens the dialog.
// Setting btv makes it an accepted choice; the Cancel case below sets it to false.
testing::DialogAnswer<MauBctc> choose(std::string kind) {
    return [kind](MauBctc& values) {
        values.loaibc1 = kind;
        values.btv = true;
    };
}

// The literals show VNI text as it looks in a Western font, two letters for one accented vowel;
// text::vni turns them into the bytes a VNI workbook holds.
BiffCell t(const char* shown) { return BiffCell::ofText(text::vni(shown)); }
BiffCell n(double value) { return BiffCell::ofNumber(value); }

// A heading row, `lines` balance-sheet lines, then three rows of totals and signatures.
BiffRows balanceSheetRows(int lines) {
    // Eleven cells, one for each field of the balance-sheet template. Texts such as "Ñaàu kyø"
    // stand over numeric columns, so a reload that read this row would be refused as a cell that
    // does not fit.
    BiffRows rows = {{t("Phaàn"), t("Chæ tieâu"), t("Maõ soá"), t("T.minh"), t("Ghi chuù"),
                      t("Töø MS"), t("Ñeán MS"), t("Töø TK"), t("Ñeán TK"), t("Ñaàu kyø"),
                      t("Cuoái kyø")}};
    // The rows mix what a template line can hold: codes given as numbers for text fields, blank
    // cells in the middle, a zero and a negative amount.
    const std::vector<BiffRows::value_type> body = {
        {t("A"), t("Tieàn"), n(110), t("V.01"), BiffCell{}, BiffCell{}, BiffCell{}, t("111"),
         t("113"), n(1500000), n(2500000)},
        {t("A"), t("Toång taøi saûn"), n(270), BiffCell{}, t("TONG"), n(100), n(260), BiffCell{},
         BiffCell{}, n(0), n(-42)},
        {t("B"), t("Nôï phaûi traû"), n(300), BiffCell{}, BiffCell{}, BiffCell{}, BiffCell{},
         t("331"), t("338"), n(7), n(8)},
    };
    // The modulo starts the body again after its third row, so any count works: 2 gives the first
    // two rows and 0 gives none.
    for (int i = 0; i < lines; ++i) rows.push_back(body[i % body.size()]);
    // Each footer has an empty first cell and its text in the second. With the heading, four rows
    // are there to be dropped: balanceSheetRows(2) has six rows and leaves two.
    for (const char* footer : {"Coäng", "Ngöôøi laäp bieåu", "Keá toaùn tröôûng"})
        rows.push_back({BiffCell{}, t(footer)});
    return rows;
}

// `count` rows that fit any template's fields: text "1".."9", numbers, yes/no.
BiffRows fittingRows(const table::RecordLayout& layout, int count) {
    // The row number shows in the cells, so a test can tell which rows were kept. Row 2 holds "2"
    // in its text fields, 2000 in its numbers and false in its yes/no fields.
    BiffRows rows;
    for (int r = 1; r <= count; ++r) {
        std::vector<BiffCell> row;
        // The cells follow the layout's field order, because the reload matches columns to fields
        // by position. The modulo keeps a text to one character so that it fits the narrowest text
        // field; row 10 would give "0".
        for (const auto& field : layout.fields) {
            if (field.type == table::FieldType::Numeric) row.push_back(n(r * 1000));
            else if (field.type == table::FieldType::Logical) row.push_back(BiffCell::ofBoolean(r % 2));
            else row.push_back(BiffCell::ofText(std::to_string(r % 10)));
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

class TemplateReloadTest : public ::testing::Test {
  protected:
    // The folders are set from the parent of the data folder, since the session works out its own
    // paths from there. The name given to m_tenct comes back as the title of the confirmation box.
    TemplateReloadTest() {
        shell::setFolders(session, month.dataFolder().parent_path());
        session.m_tenct = "Quvel";
    }

    fs::path data() const { return month.dataFolder(); }
    // BIFF5 keeps its workbook in a stream called "Book", so that is the only stream the compound
    // file gets.
    void writeWorkbook(const std::string& name, const BiffRows& rows) {
        writeBytes(name, sheet::writeCompoundFile({{"Book", sheet::biff5Workbook(rows)}}).bytes);
    }
    // Truncation lets a later case replace an earlier workbook of the same name completely, and
    // binary mode keeps the bytes unchanged. The stream closes on return, so the file is complete
    // before the program opens it.
    void writeBytes(const std::string& name, const std::string& bytes) {
        std::ofstream out(data() / name, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), std::streamsize(bytes.size()));
    }
    // Sets the kind the dialog should begin with. A failed ASSERT leaves only this helper, and the
    // calling test goes on with the failure recorded.
    void remember(const std::string& kind) {
        ASSERT_TRUE(shell::writeSettings(data(), {{"loaibc", kind}}));
    }
    // The setting is read back from the data folder and not from the session, so it shows what a
    // later start of the program would find. Padding blanks are cut off before the comparison.
    std::string remembered() const {
        auto value = shell::readSettingText(data(), "loaibc");
        EXPECT_TRUE(value) << value.message();
        return value ? text::trimRight(*value) : std::string();
    }
    // Every field of every row, stored bytes without trailing blanks, joined by "|".
    std::vector<std::string> rows(const table::RecordLayout& layout) const {
        std::vector<std::string> out;
        auto opened = table::Table::open(table::resolveTableFile(data(), layout.stem + ".DBF"), &layout);
        EXPECT_TRUE(opened) << opened.message();
        if (!opened) return out;
        // Numbers are read as text as well; trimming takes off the blanks a DBF puts before them,
        // so 7 compares as "7" whatever the field's width.
        for ((*opened)->goTop(); !(*opened)->eof(); (*opened)->skip()) {
            std::string line;
            for (const auto& field : layout.fields)
                line += (line.empty() ? "" : "|") + text::trimmed((*opened)->getString(field.name));
            out.push_back(line);
        }
        EXPECT_TRUE((*opened)->close());
        return out;
    }
    // Runs the program choosing `kind`, answering the confirmation with `answer`.
    Status reload(const std::string& kind, int answer = kAnswerYes) {
        dialogs.then<MauBctc>(choose(kind));
        prompter.queueAnswer(answer);
        return cn_mau_bctc(context, dialogs, lists);
    }

    // Members are built in this order: context takes the session, prompter, frame, registry and
    // clock, and dialogs takes the session, so those must come before them.
    testing::VoucherMonth month;
    shell::Session session;
    testing::ScriptedPrompter prompter;
    testing::RecordingFrame frame;
    shell::CommandRegistry registry;
    FixedClock clock{Date(2024, 4, 2)};
    shell::ShellContext context{session, prompter, frame, registry, clock};
    testing::ScriptedDialogService dialogs{session};
    RecordedTemplateLists lists;
};

// What balanceSheetRows(2) leaves once the heading and the three footers are gone. The number 110
// has become the text "110", and the three blank cells between V.01 and 111 show as four
// separators in a row.
const std::vector<std::string> kTwoBalanceSheetLines = {
    text::vni("A|Tieàn|110|V.01||||111|113|1500000|2500000"),
    text::vni("A|Toång taøi saûn|270||TONG|100|260|||0|-42"),
};

// The heading row's texts stand over the amount columns: it goes unread.
TEST_F(TemplateReloadTest, Cdkt48ReloadsTheBalanceSheetTemplate) {
    // The dialog is then accepted without a change, so the kind found in it can only have come
    // from this setting.
    remember("CDKT48");
    writeWorkbook("CDKT.xls", balanceSheetRows(2));
    dialogs.then<MauBctc>(testing::acceptAsIs<MauBctc>);
    prompter.queueAnswer(kAnswerYes);
    ASSERT_TRUE(cn_mau_bctc(context, dialogs, lists)) << prompter.boxes().back().text;

    ASSERT_EQ(dialogs.openedAs<MauBctc>().size(), 1u);
    EXPECT_EQ(dialogs.openedAs<MauBctc>()[0].loaibc1, "CDKT48");
    ASSERT_EQ(prompter.boxes().size(), 1u);
    // The whole text is compared, including the blank at its end.
    EXPECT_EQ(prompter.boxes()[0].text,
              text::vni("Baïn coù chaéc chaén muoán caäp nhaät maãu baûng CÑKT naøy khoâng? "));
    EXPECT_EQ(prompter.boxes()[0].title, "Quvel");
    EXPECT_EQ(prompter.boxes()[0].mode, 222);
    EXPECT_EQ(rows(data::balanceSheetLayout()), kTwoBalanceSheetLines);
    EXPECT_EQ(lists.names, std::vector<std::string>{"CDKT_DanhMuc_Browse"});
    EXPECT_EQ(remembered(), "CDKT48");
    // A run leaves one true and one false in the frame's calls; the tests of refused and cancelled
    // runs rely on the same pair.
    EXPECT_EQ(frame.calls, (std::vector<bool>{true, false}));
}

// Goes through the kinds in one data folder, each with a five-row workbook. The choices carry
// suffixes or a leading blank to show that only the beginning, after blanks, decides the kind.
TEST_F(TemplateReloadTest, EachChoiceReloadsTheTemplateItBeginsWith) {
    struct Case {
        const char* choice;
        const table::RecordLayout* layout;
        const char* workbook;
        size_t rowsKept;  // of five
        const char* list;
    };
    // The balance sheet and the income statement lose the first row and the last three, so 5 - 1 -
    // 3 = 1 is kept; the others lose only the first, so 4 are kept. The name kqkd.XLS checks that
    // letter case does not matter when the workbook is looked up.
    const std::vector<Case> cases = {
        {"KQKD_MAU2", &data::incomeStatementLayout(), "KQKD.xls", 1, "KQKD_DanhMuc_Browse"},
        {"KQKD48", &data::incomeStatementLayout(), "kqkd.XLS", 1, "KQKD_DanhMuc_Browse"},
        {"LCTT_GT", &data::directCashFlowLayout(), "LCTT.xls", 4, "LCTT_DanhMuc_Browse"},
        {"TMBC", &data::statementNotesLayout(), "TMBCTC.xls", 4, "TMBC_DanhMuc_Browse"},
        {"TKQT", &data::incomeTaxReturnLayout(), "QTTNDN.xls", 4, "TKQT_DanhMuc_Browse"},
        {" NSNN", &data::budgetObligationsLayout(), "NVNSNN.xls", 4, "NSNN_DanhMuc_Browse"},
        // The workbook's name comes from the kind, never from the typed text.
        {"CDKT/../../x", &data::balanceSheetLayout(), "CDKT.xls", 1, "CDKT_DanhMuc_Browse"},
    };
    // Both are read before the loop so that the comparison at the end covers all the reloads
    // between.
    const auto olderForm = rows(data::incomeStatementOldLayout());
    const auto indirect = rows(data::indirectCashFlowLayout());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.choice);
        writeWorkbook(c.workbook, fittingRows(*c.layout, 5));
        ASSERT_TRUE(reload(c.choice));
        // The workbook's rows are numbered 1 to 5 by fittingRows, so a first field of "2" shows
        // that the second row became the first record.
        const auto kept = rows(*c.layout);
        ASSERT_EQ(kept.size(), c.rowsKept);
        // The first row goes; every kept field holds its column's cell.
        EXPECT_EQ(kept[0].substr(0, 2), "2|");
        EXPECT_EQ(lists.names.back(), c.list);
        // Removed so that no later case can find it. KQKD.xls and kqkd.XLS are two files where
        // names are case-sensitive, and the first left in place could be read instead of the
        // second.
        std::remove((data() / c.workbook).c_str());
    }
    // The kinds without a reload keep their rows.
    EXPECT_EQ(rows(data::incomeStatementOldLayout()), olderForm);
    EXPECT_EQ(rows(data::indirectCashFlowLayout()), indirect);
}

TEST_F(TemplateReloadTest, FewRowsLeaveTheTemplateEmpty) {
    // The template is first given two lines, so that finding it empty afterwards is the work of
    // the second reload and not the state it started in.
    writeWorkbook("CDKT.xls", balanceSheetRows(2));
    ASSERT_TRUE(reload("CDKT"));
    ASSERT_EQ(rows(data::balanceSheetLayout()).size(), 2u);
    // Heading and three footer rows: nothing between them.
    writeWorkbook("CDKT.xls", balanceSheetRows(0));
    ASSERT_TRUE(reload("CDKT"));
    EXPECT_TRUE(rows(data::balanceSheetLayout()).empty());
    // One row, the heading: any template is left empty.
    writeWorkbook("LCTT.xls", fittingRows(data::directCashFlowLayout(), 1));
    ASSERT_TRUE(reload("LCTT"));
    EXPECT_TRUE(rows(data::directCashFlowLayout()).empty());
    // Two rows leave one: for this kind no footer rows are dropped, only the heading.
    writeWorkbook("LCTT.xls", fittingRows(data::directCashFlowLayout(), 2));
    ASSERT_TRUE(reload("LCTT"));
    EXPECT_EQ(rows(data::directCashFlowLayout()).size(), 1u);
}

TEST_F(TemplateReloadTest, ColumnsFillTheFieldsInOrder) {
    // The workbook puts the code first, but its first column still fills chitieu, the first
    // field, and so on in field order.
    writeWorkbook("LCTT.xls", {{t("Maõ soá"), t("Chæ tieâu"), t("T.minh"), t("Hoaït ñoäng"), t("Soá tieàn")},
                               {n(110), t("Tieàn"), t("V.1"), t("01"), n(999)}});
    ASSERT_TRUE(reload("LCTT")) << prompter.boxes().back().text;
    EXPECT_EQ(rows(data::directCashFlowLayout()),
              std::vector<std::string>{text::vni("110|Tieàn|V.1|01|999")});
    // The notes' amounts are the workbook's as they stand.
    writeWorkbook("TMBCTC.xls", {{t("Soá tt")}, {t("1"), t("Tieàn"), t("111"), n(2500000), n(-1500000)}});
    ASSERT_TRUE(reload("TMBC"));
    EXPECT_EQ(rows(data::statementNotesLayout()),
              std::vector<std::string>{text::vni("1|Tieàn|111|2500000|-1500000")});
}

TEST_F(TemplateReloadTest, AMissingOrUnreadableWorkbookOrABadCellChangesNothing) {
    // A known template is loaded first; each bad workbook after it is checked against these two
    // lines.
    writeWorkbook("CDKT.xls", balanceSheetRows(2));
    ASSERT_TRUE(reload("CDKT"));
    ASSERT_EQ(rows(data::balanceSheetLayout()), kTwoBalanceSheetLines);
    // The bytes of a good file, so that the truncated case is wrong only in its length.
    const std::string good = sheet::writeCompoundFile(
        {{"Book", sheet::biff5Workbook(balanceSheetRows(2))}}).bytes;

    struct Case {
        const char* name;
        std::function<void()> prepare;
        std::vector<const char*> said;  // what the message names
    };
    // Changes one cell of a good workbook. Row and column count from 0 here but from 1 and A in
    // the message: (2, 2) is told as row 3, column C. The rows changed must be 1 or 2, as the
    // heading and footers go unread.
    auto withCell = [this](size_t row, size_t column, BiffCell cell) {
        return [this, row, column, cell] {
            BiffRows rows = balanceSheetRows(2);
            rows[row][column] = cell;
            writeWorkbook("CDKT.xls", rows);
        };
    };
    // Each case removes or rewrites CDKT.xls completely, so none depends on the one before. The
    // code "1000" is one character longer than the codes that fit, 1e16 has 17 digits, and PK with
    // bytes 3 and 4 is how a ZIP file, and so an .xlsx, begins.
    const std::vector<Case> cases = {
        {"missing", [this] { std::remove((data() / "CDKT.xls").c_str()); }, {"CDKT.xls"}},
        {"truncated", [&] { writeBytes("CDKT.xls", good.substr(0, good.size() - 700)); },
         {"CDKT.xls"}},
        {"xlsx", [this] { writeBytes("CDKT.xls", std::string("PK\x03\x04", 4) + std::string(100, 'z')); },
         {"CDKT.xls", "Excel 97-2003 (.xls)"}},
        {"code too long", withCell(2, 2, t("1000")), {"CDKT.xls", "row 3", "column C", "maso"}},
        {"amount not a number", withCell(1, 9, t("abc")), {"CDKT.xls", "row 2", "column J"}},
        {"too many digits", withCell(2, 10, n(1e16)), {"CDKT.xls", "row 3", "column K", "more digits"}},
        {"yes/no in a text field", withCell(1, 0, BiffCell::ofBoolean(true)),
         {"CDKT.xls", "row 2", "column A"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.prepare();
        // Counted anew for each case, because the good reload above has already added one list.
        const size_t listsBefore = lists.names.size();
        EXPECT_FALSE(reload("CDKT"));
        EXPECT_EQ(rows(data::balanceSheetLayout()), kTwoBalanceSheetLines);
        EXPECT_EQ(lists.names.size(), listsBefore);
        const std::string& message = prompter.boxes().back().text;
        for (const char* said : c.said) EXPECT_NE(message.find(said), std::string::npos) << message;
    }
    // None of the refused runs may leave this folder behind in the data folder.
    EXPECT_FALSE(fs::exists(data() / "template_reload"));
}

// A workbook that is not there or cannot be read is told in Vietnamese, naming the file but not
// the folder it was looked for in.
TEST_F(TemplateReloadTest, AMissingOrUnreadableWorkbookIsToldInVietnamese) {
    struct Case {
        const char* name;
        std::function<void()> prepare;
        const char* message;
    };
    // The folder case must come last: once CDKT.xls is a directory, writeBytes can no longer write
    // a file of that name. It expects the same message as a file that is missing.
    const std::vector<Case> cases = {
        {"missing", [this] { std::remove((data() / "CDKT.xls").c_str()); },
         "Không có tệp CDKT.xls trong thư mục dữ liệu; mẫu báo cáo không thay đổi."},
        {"not a workbook", [this] { writeBytes("CDKT.xls", std::string(3000, 'x')); },
         "Không đọc được tệp CDKT.xls: tệp không phải bảng tính Excel 97-2003 (.xls) hoặc đã "
         "hỏng; mẫu báo cáo không thay đổi."},
        {"a folder in its place",
         [this] {
             std::remove((data() / "CDKT.xls").c_str());
             fs::create_directory(data() / "CDKT.xls");
         },
         "Không có tệp CDKT.xls trong thư mục dữ liệu; mẫu báo cáo không thay đổi."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.prepare();
        EXPECT_FALSE(reload("CDKT"));
        // The box holds VNI bytes, so they are decoded before being compared with the Unicode
        // text. The match is exact, so a folder path added anywhere in the message would fail it.
        EXPECT_EQ(text::decode(text::Code::Vni, prompter.boxes().back().text), c.message);
    }
}

// Workbooks made to break the reader are refused naming the workbook, and the template table
// stays as it was, byte for byte.
TEST_F(TemplateReloadTest, AHostileWorkbookLeavesTheTemplateByteForByte) {
    writeWorkbook("CDKT.xls", balanceSheetRows(2));
    ASSERT_TRUE(reload("CDKT"));
    const fs::path table =
        table::resolveTableFile(data(), data::balanceSheetLayout().stem + ".DBF");
    // Reads the raw file and not its records, so a change to the table's header or to the padding,
    // which rows() would not show, is caught too.
    auto bytesOf = [](const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::string before = bytesOf(table);
    // A file that could not be read gives an empty string both times, and the comparisons below
    // would then pass without checking anything.
    ASSERT_FALSE(before.empty());
    const std::string book = sheet::biff5Workbook(balanceSheetRows(2));
    // Puts a changed stream into a well-formed compound file, so that the reader gets past the
    // container and meets the damage in the records.
    auto inFile = [](const std::string& stream) {
        return sheet::writeCompoundFile({{"Book", stream}}).bytes;
    };
    struct Case {
        const char* name;
        std::function<std::string()> make;
    };
    // Each case changes its own copy of the good book, so no damage carries over. The corner cell
    // counts from 0: row 4999 and column 255 are the 5,000th row and the 256th column, and a full
    // grid of that size would hold 1,280,000 cells.
    const std::vector<Case> cases = {
        {"directory chain loops",
         [&] {
             auto image = sheet::writeCompoundFile({{"Book", book}});
             // The directory's sector is entered as its own successor, so following the chain
             // never reaches an end.
             image.setFat(image.directorySector, image.directorySector);
             return image.bytes;
         }},
        {"a record longer than the stream",
         [&] {
             std::string s = book;
             // A record starts with two bytes of type and two of length, so offset + 2 is the
             // length. The last record now claims 256 bytes where the stream ends.
             testing::put16(s, testing::biffRecords(s).back().offset + 2, 0x100);
             return inFile(s);
         }},
        {"sheet offset past the stream",
         [&] {
             std::string s = book;
             // The sheet's entry in the globals begins with the four-byte offset of its records;
             // this one points far beyond the stream.
             testing::put32(s, testing::biffDataOf(s, 0x0085), 0x7FFFFFFF);
             return inFile(s);
         }},
        {"a text longer than its record",
         [&] {
             std::string s = book;
             // The text's length follows the row, the column and the format, two bytes each, hence
             // + 6. It now claims 65,535 characters.
             testing::put16(s, testing::biffDataOf(s, 0x0204) + 6, 0xFFFF);
             return inFile(s);
         }},
        {"a password",
         [&] { return inFile(testing::withGlobalsRecord(book, testing::biffRecord(0x002F, std::string(4, 'k')))); }},
        {"a cell at the far corner of 5,000 rows",
         [&] { return inFile(testing::withSheetRecord(book, testing::biffNumber(4999, 255))); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeBytes("CDKT.xls", c.make());
        EXPECT_FALSE(reload("CDKT"));
        EXPECT_EQ(bytesOf(table), before);
        EXPECT_NE(prompter.boxes().back().text.find("CDKT.xls"), std::string::npos)
            << prompter.boxes().back().text;
    }
    EXPECT_FALSE(fs::exists(data() / "template_reload"));
}

TEST_F(TemplateReloadTest, ABadYesNoCellOfTheIncomeStatementChangesNothing) {
    // Taken from the installed template, which no reload in this test may change.
    const auto installed = rows(data::incomeStatementLayout());
    std::remove((data() / "KQKD.xls").c_str());
    EXPECT_FALSE(reload("KQKD"));  // no workbook
    // Six rows keep two, the second and the third. The bad cell is in the third, so the row before
    // it fits and must still not reach the template.
    BiffRows book = fittingRows(data::incomeStatementLayout(), 6);
    book[2][4] = t("X");  // the last kept row
    writeWorkbook("KQKD.xls", book);
    EXPECT_FALSE(reload("KQKD"));
    EXPECT_EQ(rows(data::incomeStatementLayout()), installed);
    const std::string& message = prompter.boxes().back().text;
    EXPECT_NE(message.find("row 3, column E"), std::string::npos) << message;
}

TEST_F(TemplateReloadTest, ADeclinedConfirmationChangesOnlyTheRememberedKind) {
    writeWorkbook("CDKT.xls", balanceSheetRows(2));
    ASSERT_TRUE(reload("CDKT"));
    // Three lines this time: had the declined reload gone through, the template would show a third
    // row.
    writeWorkbook("CDKT.xls", balanceSheetRows(3));
    remember("KQKD");

    // Answering No is not an error, so the program still returns success.
    ASSERT_TRUE(reload("CDKT", kAnswerNo));
    EXPECT_EQ(remembered(), "CDKT");
    EXPECT_EQ(rows(data::balanceSheetLayout()), kTwoBalanceSheetLines);
    EXPECT_EQ(lists.names.size(), 1u);
    EXPECT_EQ(frame.calls.back(), false);

    // Cancel keeps the remembered kind too; a blank choice and one that names no kind reload
    // nothing, ask nothing and list nothing.
    const size_t boxes = prompter.boxes().size();
    // The kind is changed before the dialog is cancelled, to show that the change is not written
    // to the settings.
    dialogs.then<MauBctc>([](MauBctc& values) { values.loaibc1 = "TMBC"; values.btv = false; });
    ASSERT_TRUE(cn_mau_bctc(context, dialogs, lists));
    EXPECT_EQ(remembered(), "CDKT");
    // A blank choice is accepted with OK but does not replace the remembered CDKT, whereas XYZ
    // below is written although it names no kind.
    dialogs.then<MauBctc>(choose("   "));
    ASSERT_TRUE(cn_mau_bctc(context, dialogs, lists));
    EXPECT_EQ(remembered(), "CDKT");
    dialogs.then<MauBctc>(choose("XYZ"));
    ASSERT_TRUE(cn_mau_bctc(context, dialogs, lists));
    EXPECT_EQ(remembered(), "XYZ");
    EXPECT_EQ(prompter.boxes().size(), boxes);
    EXPECT_EQ(lists.names.size(), 1u);
    EXPECT_EQ(rows(data::balanceSheetLayout()), kTwoBalanceSheetLines);
    // Five runs, five pairs: the reload, the declined one, the cancelled one, the blank choice and
    // XYZ.
    EXPECT_EQ(frame.calls, (std::vector<bool>{true, false, true, false, true, false, true, false, true, false}));
}

TEST_F(TemplateReloadTest, AnXlwtWorkbookWithUnicodeTextReloadsAsVni) {
    const fs::path script = testing::sourceDir() / "tests/platform/sheet/xlwt_write.py";
    // Each argument after the file name is a row, its cells separated by tabs: T: is text, N: a
    // number, B: a yes/no value, and nothing between two tabs is a blank cell.
    const auto written = testing::runCommand(
        "/usr/bin/python3", {script.string(), (data() / "QTTNDN.xls").string(),
                             "T:stt\tT:chitieu", "T:1\tT:Doanh thu bán hàng và cung cấp dịch vụ\tT:A1\tT:511\t\tB:0\tN:12.5",
                             "T:2\tT:Chi phí\tT:A2\tN:632\t\tT:C\tN:0"});
    // Tested before the exit status is required to be 0, so that a machine without the package
    // skips the test and does not fail it.
    if (written.exitStatus == testing::kPythonPackageMissing) GTEST_SKIP() << "python3-xlwt is not installed";
    ASSERT_EQ(written.exitStatus, 0) << written.output;
    // Only the heading is dropped for this kind, so both data rows stay. The text C is stored as
    // true, B:0 as false, and 12.5 as 13 because the amount is kept without decimals.
    ASSERT_TRUE(reload("TKQT"));
    // Unicode text is encoded to VNI; "Chi phí" is wholly Windows-1252, so its bytes stand as
    // they are (the legacy VNI-font rule).
    EXPECT_EQ(rows(data::incomeTaxReturnLayout()),
              (std::vector<std::string>{text::vni("1|Doanh thu baùn haøng vaø cung caáp dòch vuï|A1|511||F|13"),
                                        "2|Chi ph\xED|A2|632||T|0"}));
}

}  // namespace
}  // namespace quvel::statements
