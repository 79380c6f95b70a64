// The covers' layouts composed with the parameters the cover print gives them: each page against
// the text kept beside this test; and the ledger cover run headless on a demo month (quvel-dataset
// run inbia), its two PDFs read back with pdftotext.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "books/book_cover.h"
#include "books/book_fixture.h"
#include "platform/report/composer.h"
#include "platform/report/memory_row_source.h"
#include "platform/report/page_dump.h"
#include "platform/text/codec.h"
#include "quvel-dataset/demo_vouchers.h"
#include "quvel-dataset/run_tool.h"
#include "support/command_output.h"
#include "support/temp_dir.h"

namespace quvel::books {
namespace {

namespace fs = std::filesystem;

// OK with the type and month typed, the year 2024 and the accounts 111 to 911.
void typeCover(testing::ScriptedDialogService& dialogs, std::string type, std::string month) {
    // Captured by copy: the answer runs only later, when inbia asks the dialog, and by then type
    // and month are gone.
    dialogs.then<BiaSosach>([=](BiaSosach& v) {
        v.loaibc1 = type;
        v.th1 = month;
        v.nm1 = "2024";
        v.sotk1 = "111     ";
        v.sotk2 = "911     ";
        v.btv = true;
    });
}

std::string readAll(const fs::path& file) {
    // Binary mode leaves the line ends as stored, so the comparison with the dump is byte for
    // byte.
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

TEST(BookCoverPages, EachCoverReadsAsKept) {
    struct Case {
        const char* type;
        const char* month;
        std::vector<std::pair<std::string, std::string>> pages;  // layout, kept file
    };
    // A month of two blanks asks for the whole year's cover. That case lists just the first of the
    // two layouts SOCAI previews, so its second page is not compared.
    const std::vector<Case> cases = {
        {"SOCAI",
         "03",
         {{"BIA_SOCAI", "bia_socai_page1.txt"}, {"BIA_SOCAI1", "bia_socai1_page1.txt"}}},
        {"SOCAI", "  ", {{"BIA_SOCAI", "bia_socai_year_page1.txt"}}},
        {"SOCONGNO131", "03", {{"BIA_SOSACH", "bia_sosach_page1.txt"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.month);
        // A new data set for each case, so the shown reports start empty and index i is the i-th
        // layout of this one call.
        testing::BookDataSet set;
        testing::ScriptedDialogService dialogs{set.session};
        typeCover(dialogs, c.type, c.month);
        ASSERT_TRUE(inbia(set.context, set.reports, dialogs));
        for (size_t i = 0; i < c.pages.size(); ++i) {
            const auto& [layout, keptFile] = c.pages[i];
            SCOPED_TRACE(layout);
            // Fatal, because the next line indexes the shown reports with i.
            ASSERT_GT(set.reports.shown().size(), i);
            const auto& shown = set.reports.shown()[i];
            EXPECT_EQ(shown.name, layout);
            // The covers print from their parameters alone, so the row source is empty.
            report::MemoryRowSource rows({});
            auto composed = report::composeNamed(shown.folder, shown.name, rows, shown.parameters);
            ASSERT_TRUE(composed) << composed.message();
            const std::string dump = report::dumpPages(*composed);
            const fs::path expected =
                testing::sourceDir() / "tests" / "books" / "expected" / keptFile;
            // When the kept file is absent, the message carries the page as composed.
            ASSERT_TRUE(fs::exists(expected)) << expected << "; the page reads:\n" << dump;
            EXPECT_EQ(dump, readAll(expected));
        }
    }
}

TEST(BookCoverPages, TheLedgerCoverRunHeadlessOnADemoMonthPrintsBothPagesAsPdf) {
    // A machine without the tool skips the test instead of failing it.
    if (std::system("command -v pdftotext >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    testing::BookDataSet set;
    // The demo filler and the runner's --root both take the folder above the data folder; the PDFs
    // are looked for under it too.
    const fs::path root = set.dataFolder().parent_path();
    const Status filled = dataset::fillDemoMonth(root, 35);
    ASSERT_TRUE(filled) << filled.message();
    std::ostringstream out, err;
    // The arguments after the program's name are the dialog's own variables as field=value,
    // standing in for what a user would type.
    const int exit = dataset::runTool({"run", "--root", root.string(), "inbia", "loaibc1=SOCAI",
                                       "th1=03", "nm1=2024", "sotk1=111", "sotk2=911"},
                                      out, err, dataset::builtInResources());
    ASSERT_EQ(exit, 0) << err.str();
    // The run wrote to the same data folder the fixture reads. The single month 03 becomes both
    // ends of the range.
    EXPECT_EQ(set.setting("tuthang"), "03/2024");
    EXPECT_EQ(set.setting("denthang"), "03/2024");

    // The setting holds VNI bytes while pdftotext writes UTF-8, so the name is decoded before the
    // search. An empty name would be found in any text, hence the check after it.
    const std::string company = text::decode(text::Code::Vni, set.setting("tencongty"));
    ASSERT_FALSE(company.empty());
    const std::vector<std::pair<const char*, std::vector<std::string>>> pages = {
        {"BIA_SOCAI",
         {company, "SỔ CÁI CHI TIẾT", "Tháng 03 năm 2024", "Từ tài khoản:", "111",
          "đến tài khoản:", "911"}},
        {"BIA_SOCAI1",
         {company, "SỔ CÁI CHI TIẾT", "Tháng 03 năm 2024", "111", "911", "Ngày mở sổ",
          "Người giữ sổ", "Kế toán trưởng", "Giám đốc"}},
    };
    for (const auto& [layout, words] : pages) {
        SCOPED_TRACE(layout);
        const fs::path pdf = root / "PDF" / (std::string(layout) + ".pdf");
        ASSERT_TRUE(fs::exists(pdf)) << out.str();
        // The closing dash sends the text to standard output, where runCommand collects it.
        const testing::CommandOutcome read =
            testing::runCommand("pdftotext", {"-enc", "UTF-8", pdf.string(), "-"});
        ASSERT_EQ(read.exitStatus, 0) << read.output;
        // Each word is looked for by itself, so the check does not depend on how pdftotext breaks
        // and spaces the lines.
        for (const std::string& word : words)
            EXPECT_NE(read.output.find(word), std::string::npos) << word << "\n" << read.output;
    }
}

}  // namespace
}  // namespace quvel::books
