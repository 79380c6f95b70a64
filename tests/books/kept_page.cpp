/*
 * Composes the single report the program showed once more over its work table and compares the
 * text dump with a kept file, byte for byte. It then writes the same composition to PDF and looks
 * for the words in what pdftotext reads back. An ASSERT_ that fails returns from the function at
 * once, so the PDF half runs only after a page could be composed and the kept file opened.
 */
#include "books/kept_page.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/report/composer.h"
#include "platform/report/page_dump.h"
#include "platform/report/pdf_export.h"
#include "platform/report/table_row_source.h"
#include "platform/table/table.h"
#include "support/command_output.h"
#include "support/temp_dir.h"

namespace quvel::testing {

void expectKeptPageAndPdf(const BookDataSet& set, std::string_view workStem,
                          std::string_view expectedFile, const std::vector<std::string>& words) {
    namespace fs = std::filesystem;
    ASSERT_EQ(set.reports.shown().size(), 1u);
    const auto& shown = set.reports.shown()[0];
    auto work = table::Table::open(set.workFile(workStem));
    ASSERT_TRUE(work) << work.message();
    report::TableRowSource rows(**work);
    auto composed = report::composeNamed(shown.folder, shown.name, rows, shown.parameters);
    ASSERT_TRUE(composed) << composed.message();

    const std::string dump = report::dumpPages(*composed);
    const fs::path expected = sourceDir() / "tests" / "books" / "expected" / fs::path(expectedFile);
    std::ifstream in(expected, std::ios::binary);
    // The message carries the whole dump, so the text of a page with no kept file can be read from
    // the failure.
    ASSERT_TRUE(in) << "cannot read " << expected << "; the page reads:\n" << dump;
    std::ostringstream kept;
    kept << in.rdbuf();
    EXPECT_EQ(dump, kept.str());

    // The text comparison is already done here, so a machine without pdftotext skips only the PDF
    // half.
    if (std::system("command -v pdftotext >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    const fs::path pdf = set.dataFolder() / (std::string(workStem) + ".pdf");
    ASSERT_TRUE(report::writePdf(*composed, pdf));
    const CommandOutcome read = runCommand("pdftotext", {"-enc", "UTF-8", pdf.string(), "-"});
    ASSERT_EQ(read.exitStatus, 0) << read.output;
    for (const std::string& word : words)
        EXPECT_NE(read.output.find(word), std::string::npos) << word << "\n" << read.output;
}

}  // namespace quvel::testing
