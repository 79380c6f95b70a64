/*
 * Sets up a March 2024 on disk for book programs to run over, with short ways to write to it and
 * read from it. The constructor points the session at the month's folders. A test then puts
 * postings, openings, customers and settings straight into the tables, runs a program, and reads
 * back its work tables and settings. Vietnamese text is stored as VNI bytes, so names given in
 * UTF-8 pass through vni() on the way in.
 */
#include "books/book_fixture.h"

#include <gtest/gtest.h>

#include "data/account_table.h"
#include "data/layout_registry.h"
#include "platform/table/table.h"
#include "platform/text/codec.h"
#include "platform/text/compare.h"
#include "shell/drive_path.h"
#include "shell/reports/khoang_ngay.h"
#include "shell/reports/range_settings.h"
#include "shell/reports/report_run.h"
#include "support/temp_dir.h"

namespace quvel::testing {

// Text that cannot be encoded fails the test and gives an empty string, so callers need no check
// of their own.
std::string vni(std::string_view utf8) {
    auto bytes = text::encode(text::Code::Vni, utf8);
    EXPECT_TRUE(bytes) << bytes.message();
    return bytes ? *bytes : std::string();
}

BookDataSet::BookDataSet() {
    shell::setFolders(session, month.dataFolder().parent_path());
    // Assigned after setFolders, so the source tree's layouts win over any report folder set
    // there.
    session.drepo = sourceDir() / "resources" / "reports" / "DREPORT";
    session._th = "03";
    session._nm = "2024";
    session.m_tencongty = vni("Công ty TNHH Kế toán Sông Hồng");
    session.m_diachi = vni("25 Phố Huế, Hai Bà Trưng, Hà Nội");
    session.m_tenct = "Quvel";
}

std::filesystem::path BookDataSet::exportFolder() const {
    return shell::mapDrivePath(session.droot, shell::kReportExportFolder);
}

std::filesystem::path BookDataSet::workFile(std::string_view stem) const {
    return table::resolveTableFile(dataFolder(), std::string(stem) + ".DBF");
}

// The account must already be in the chart. A failed check ends only this function: the test is
// marked failed, but its body runs on.
void BookDataSet::setOpening(std::string_view sotk, const char* sdno, const char* sdco,
                             const char* sdnont, const char* sdcont) {
    auto chart =
        table::Table::open(month.file("TK"), &data::accountLayout(), table::OpenMode::ReadWrite);
    ASSERT_TRUE(chart) << chart.message();
    ASSERT_TRUE((*chart)->setOrder("sotk"));
    // The exact seek works on the sotk order chosen just before, and the key is padded to eight
    // characters: 111 becomes 111 and five blanks.
    ASSERT_TRUE((*chart)->seek(text::padRight(sotk, 8), table::SeekMode::Exact)) << sotk;
    for (auto [field, value] :
         {std::pair{"sdno", sdno}, {"sdco", sdco}, {"sdnont", sdnont}, {"sdcont", sdcont}})
        ASSERT_TRUE((*chart)->replace(field, *text::Decimal::parse(value)));
}

// The same amount goes to both stno and stco, so the line balances.
void BookDataSet::line(data::VoucherKind kind, std::string number, int day, std::string tkno,
                       std::string tkco, std::string amount, Fields more) {
    const auto& info = data::kindInfo(kind);
    char date[9];
    // Year, month and day as eight digits, which with the closing zero fill the buffer: day 5
    // gives 20240305.
    std::snprintf(date, sizeof date, "2024%02d%02d", 3, day);
    Fields fields{{"loaict", std::string(info.lineCode)},
                  {"sapxep", std::string(info.sortCode)},
                  {"soct", number},
                  {"ngayct", date},
                  {"tkno", tkno},
                  {"tkco", tkco},
                  {"stno", amount},
                  {"stco", amount}};
    fields.insert(fields.end(), more.begin(), more.end());
    month.addLine(kind, number, fields);
}

void BookDataSet::customer(std::string makh, std::string tenkhUtf8, Fields more) {
    Fields fields{{"makh", makh}, {"tenkh", vni(tenkhUtf8)}};
    fields.insert(fields.end(), more.begin(), more.end());
    month.add("KHDM", {fields});
}

void BookDataSet::setSetting(std::string_view field, std::string_view bytes) {
    ASSERT_TRUE(shell::writeSettings(dataFolder(), {{std::string(field), std::string(bytes)}}));
}

// A setting that cannot be read fails the test and then comes back empty, just as a blank one
// does.
std::string BookDataSet::setting(std::string_view field) const {
    auto value = shell::readSettingText(dataFolder(), field);
    EXPECT_TRUE(value) << value.message();
    return value ? text::trimRight(*value) : std::string();
}

std::vector<std::vector<std::string>> BookDataSet::rows(
    const std::filesystem::path& file, const std::vector<std::string>& fields) const {
    std::vector<std::vector<std::string>> result;
    auto opened = table::Table::open(file);
    EXPECT_TRUE(opened) << opened.message();
    // The open failure is already reported; returning here keeps the loop from using a table that
    // is not there.
    if (!opened) return result;
    for ((*opened)->goTop(); !(*opened)->eof(); (*opened)->skip()) {
        std::vector<std::string> row;
        for (const auto& field : fields) row.push_back(text::trimmed((*opened)->getString(field)));
        result.push_back(std::move(row));
    }
    return result;
}

void answerWholeMarch(ScriptedDialogService& dialogs) {
    // Registered with always, so the answer holds for each asking and a test can run several
    // programs after one call.
    dialogs.always<shell::KhoangNgay>([](shell::KhoangNgay& values) {
        values.ngay1 = {2024, 3, 1};
        values.ngay2 = {2024, 3, 31};
        values.btv = true;
    });
}

}  // namespace quvel::testing
