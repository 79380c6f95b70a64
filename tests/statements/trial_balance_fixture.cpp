/*
 * Scripts the dialogs of a program run and turns what the run leaves behind into text a test can
 * compare. A test builds a ProgramSet, queues answers and runs a program, which leaves rows in a
 * work table and a report in the recording service. trialBalanceLines brings either of them to the
 * same line format, while composeShown lays the last report out again for allText, pdfText and
 * expectText. A report must therefore have been shown, and its work table must still hold that
 * run's rows. The readers record a test failure and return something empty when a file cannot be
 * opened.
 */
#include "statements/trial_balance_fixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/report/composer.h"
#include "platform/report/pdf_export.h"
#include "platform/report/table_row_source.h"
#include "platform/table/table.h"
#include "platform/text/codec.h"
#include "platform/text/compare.h"
#include "shell/drive_path.h"
#include "shell/reports/range_settings.h"
#include "shell/reports/report_run.h"

namespace quvel::testing {

namespace fs = std::filesystem;

DialogAnswer<ledger::KhoangCap> levels(std::string cap1, std::string cap2) {
    return [=](ledger::KhoangCap& v) {
        v.cap1 = cap1;
        v.cap2 = cap2;
        v.btv = true;
    };
}

DialogAnswer<shell::KhoangThang> monthRange(std::string th1, std::string nm1, std::string th2,
                                            std::string nm2) {
    // The texts are kept by value: the answer runs later, when a caller's temporaries are gone.
    return [=](shell::KhoangThang& v) {
        v.th1 = th1;
        v.nm1 = nm1;
        v.th2 = th2;
        v.nm2 = nm2;
        v.btv = true;
    };
}

// Only the session is passed in. It is declared first, so the context and the dialogs are built on
// the member after the move and not on the emptied argument.
ProgramSet::ProgramSet(shell::Session started) : session(std::move(started)) {}

fs::path ProgramSet::exportFolder() const {
    return shell::mapDrivePath(session.droot, shell::kReportExportFolder);
}

// Read from the data folder at each call, so it shows what the program last wrote. A failed read
// gives an empty text but is also recorded, so a test expecting a blank setting cannot pass by
// mistake.
std::string ProgramSet::setting(std::string_view field) const {
    auto value = shell::readSettingText(session.ddata1, field);
    EXPECT_TRUE(value) << value.message();
    return value ? text::trimRight(*value) : std::string();
}

namespace {

// The order here is the order of the values in a line; both overloads of trialBalanceLines use it,
// so their results can be compared with each other.
const std::vector<std::string> kLineFields = {"sotk", "nodk", "codk", "psno",
                                              "psco", "nock", "cock"};

// Trims each value and puts one blank between them: "111  " and "   5" give "111 5". A blank value
// in the middle still gets its separator, so it shows as two blanks in a row.
std::string joined(const std::vector<std::string>& values) {
    std::string line;
    for (const std::string& value : values)
        line += (line.empty() ? "" : " ") + text::trimmed(value);
    return line;
}

}  // namespace

std::vector<std::string> trialBalanceLines(const fs::path& file) {
    std::vector<std::string> lines;
    auto opened = table::Table::open(file);
    EXPECT_TRUE(opened) << opened.message();
    if (!opened) return lines;
    for ((*opened)->goTop(); !(*opened)->eof(); (*opened)->skip()) {
        std::vector<std::string> values;
        for (const auto& field : kLineFields) values.push_back((*opened)->getString(field));
        lines.push_back(joined(values));
    }
    return lines;
}

std::vector<std::string> trialBalanceLines(const report::ShownReport& shown) {
    std::vector<std::string> lines;
    // A row's values stand in the order of fieldNames, so the index found by name picks the value.
    // Names are compared in upper case because the report may spell them differently. A field the
    // report does not have adds nothing, which makes the line shorter.
    for (const auto& row : shown.rows) {
        std::vector<std::string> values;
        for (const auto& field : kLineFields)
            for (size_t i = 0; i < shown.fieldNames.size(); ++i)
                if (text::upperAscii(shown.fieldNames[i]) == text::upperAscii(field))
                    values.push_back(row[i]);
        lines.push_back(joined(values));
    }
    return lines;
}

std::vector<std::vector<std::string>> openTableRows(const fs::path& file,
                                                    const std::vector<std::string>& fields) {
    std::vector<std::vector<std::string>> rows;
    auto opened = table::Table::open(file);
    EXPECT_TRUE(opened) << opened.message();
    if (!opened) return rows;
    for ((*opened)->goTop(); !(*opened)->eof(); (*opened)->skip()) {
        // Only trailing blanks go, so a number keeps the blanks before it, unlike in
        // trialBalanceLines.
        std::vector<std::string> row;
        for (const auto& field : fields)
            row.push_back(text::trimRight((*opened)->getString(field)));
        rows.push_back(std::move(row));
    }
    return rows;
}

report::ComposedReport composeShown(const ProgramSet& set, const fs::path& workFile) {
    EXPECT_FALSE(set.reports.shown().empty());
    // The expectation above does not stop the function, and back() on an empty list would be
    // undefined.
    if (set.reports.shown().empty()) return {};
    const auto& shown = set.reports.shown().back();
    auto work = table::Table::open(workFile);
    EXPECT_TRUE(work) << work.message();
    if (!work) return {};
    // The row source reads from the open table, so the table must stay open until the report is
    // composed.
    report::TableRowSource rows(**work);
    auto composed = report::composeNamed(shown.folder, shown.name, rows, shown.parameters);
    EXPECT_TRUE(composed) << shown.name << ": " << composed.message();
    return composed ? std::move(*composed) : report::ComposedReport{};
}

std::string allText(const report::ComposedReport& report) {
    std::string all;
    for (const auto& page : report.pages)
        for (const auto& item : page.texts) all += item.text + "\n";
    return all;
}

std::string pdfText(const report::ComposedReport& report, const fs::path& folder) {
    // The names are fixed, so a second call with the same folder overwrites the first one's files.
    const fs::path pdf = folder / "report.pdf", extracted = folder / "report.txt";
    EXPECT_TRUE(report::writePdf(report, pdf).isOk());
    const std::string command =
        "pdftotext -enc UTF-8 '" + pdf.string() + "' '" + extracted.string() + "'";
    // Needs pdftotext on the path; the command is added to the failure so that it can be run by
    // hand.
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    std::ifstream in(extracted, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void expectText(const fs::path& expected, const std::string& actual) {
    std::ifstream in(expected, std::ios::binary);
    ASSERT_TRUE(in) << "cannot read " << expected;
    std::ostringstream kept;
    kept << in.rdbuf();
    std::istringstream a(kept.str()), b(actual);
    std::string left, right;
    int number = 0;
    std::string diff;
    while (true) {
        const bool more = static_cast<bool>(std::getline(a, left));
        const bool moreActual = static_cast<bool>(std::getline(b, right));
        if (!more && !moreActual) break;
        ++number;
        if (!more) left = "(none)";
        if (!moreActual) right = "(none)";
        if (left != right)
            diff += "line " + std::to_string(number) + ":\n  kept:   " + left +
                    "\n  actual: " + right + "\n";
    }
    // The differences are collected first, so one failure shows them all.
    EXPECT_TRUE(diff.empty()) << "the text differs from " << expected.string() << ":\n" << diff;
}

// A text that VNI cannot hold fails the test here and gives an empty string.
std::string vniBytes(std::string_view utf8) {
    auto bytes = text::encode(text::Code::Vni, utf8);
    EXPECT_TRUE(bytes) << bytes.message();
    return bytes ? *bytes : std::string();
}

}  // namespace quvel::testing
