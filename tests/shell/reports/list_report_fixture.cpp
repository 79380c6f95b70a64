/*
 * Builds the company over which the list report tests run, and reads the results of a run back for
 * comparison. The constructor creates the data under a temporary root and then points the session
 * at it; addCustomers fills the customer table of that same month. Tests write their texts in
 * UTF-8 while the tables hold VNI, so expected values pass through vniOf before they are compared
 * with the bytes from tableRows.
 */
#include "shell/reports/list_report_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "data/customer_tables.h"
#include "data/period.h"
#include "platform/table/table.h"
#include "platform/text/codec.h"
#include "platform/text/compare.h"
#include "quvel-dataset/dataset_builder.h"
#include "quvel-dataset/run_tool.h"
#include "shell/drive_path.h"
#include "shell/reports/list_reports.h"
#include "shell/reports/report_run.h"
#include "shell/reports/range_settings.h"
#include "support/installed_data.h"

namespace quvel::testing {

// A text that cannot be encoded fails the test and gives an empty string, so the remaining checks
// still run.
std::string vniOf(std::string_view utf8) {
    auto bytes = text::encode(text::Code::Vni, utf8);
    EXPECT_TRUE(bytes) << bytes.message();
    return bytes ? *bytes : std::string();
}

// The order is not that of the codes, so a list that forgot to sort would show. Tests rely on
// there being four customers and on KH002 at index 3.
const std::vector<Customer>& sampleCustomers() {
    static const std::vector<Customer> customers{
        {"KH003", "Công ty Cổ phần Thương mại Hải Đăng", "12 Lê Lợi, Quận 1, TP. Hồ Chí Minh",
         "0301234567", "028 3822 1234"},
        {"KH001", "Cửa hàng Bách hóa Ánh Dương", "45 Trần Hưng Đạo, Hoàn Kiếm, Hà Nội", "0101112223",
         "024 3933 5566"},
        {"NCC01", "Xí nghiệp In Đồng Tháp", "Phường 1, TP. Cao Lãnh, Đồng Tháp", "1400123456",
         "0277 385 1111"},
        {"KH002", "Hợp tác xã Nông nghiệp Phước Hưng", "Xã Phước Hưng, Long Điền, Bà Rịa - Vũng Tàu",
         "3500998877", "0254 386 2222"},
    };
    return customers;
}

ListReportDataSet::ListReportDataSet() {
    dataset::CreateOptions options;
    options.root = temp / "root";
    options.company = "Công ty TNHH Kế toán Sông Hồng";
    options.month = {5, 2026};
    options.password = "quvel";
    options.secondPassword = "second";
    options.resources = dataset::builtInResources();
    const Status made = createInstalledData(options);
    EXPECT_TRUE(made) << made.message();
    shell::setFolders(session, options.root);
    session.drepo = sourceDir() / "resources" / "reports" / "DREPORT";
    // The same month as options.month above and the period in addCustomers; the three have to
    // change together.
    session._th = "05";
    session._nm = "2026";
    session.m_tencongty = vniOf(options.company);
    session.m_diachi = vniOf("25 Phố Huế, Hai Bà Trưng, Hà Nội");
}

// Only works out the path. The folder is not created here, so tests can tell from its absence that
// no export took place.
std::filesystem::path ListReportDataSet::exportFolder() const {
    return shell::mapDrivePath(session.droot, shell::kListExportFolder);
}

void ListReportDataSet::addCustomers(const std::vector<Customer>& customers) {
    const auto file = data::periodFile(dataFolder(), "KHDM", {5, 2026});
    auto opened = table::Table::open(file, &data::customerLayout(), table::OpenMode::ReadWrite);
    ASSERT_TRUE(opened) << opened.message();
    for (const auto& customer : customers) {
        // replace writes to the record that append has just added, so append comes first for each
        // customer.
        ASSERT_TRUE((*opened)->append());
        ASSERT_TRUE((*opened)->replace("makh", customer.makh));
        ASSERT_TRUE((*opened)->replace("tenkh", vniOf(customer.tenkh)));
        ASSERT_TRUE((*opened)->replace("diachi", vniOf(customer.diachi)));
        ASSERT_TRUE((*opened)->replace("mst", customer.mst));
        ASSERT_TRUE((*opened)->replace("dienthoai", customer.dienthoai));
    }
}

std::string ListReportDataSet::settingText(std::string_view field) const {
    auto value = shell::readSettingText(session.ddata1, field);
    EXPECT_TRUE(value) << value.message();
    return value ? text::trimRight(*value) : std::string();
}

std::vector<std::vector<std::string>> tableRows(const std::filesystem::path& file,
                                                const std::vector<std::string>& fields) {
    std::vector<std::vector<std::string>> rows;
    auto opened = table::Table::open(file);
    EXPECT_TRUE(opened) << opened.message();
    // The failure is already noted above, so a test that expects no rows does not pass on an
    // unreadable file.
    if (!opened) return rows;
    for ((*opened)->goTop(); !(*opened)->eof(); (*opened)->skip()) {
        std::vector<std::string> row;
        for (const auto& field : fields) row.push_back(text::trimmed((*opened)->getString(field)));
        rows.push_back(std::move(row));
    }
    return rows;
}

namespace {

// getline drops the line feed, and a last line reads the same with or without one: "a" and "a\n"
// both give one line.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

}  // namespace

std::string lineDiff(const std::string& expected, const std::string& actual) {
    const std::vector<std::string> a = linesOf(expected), b = linesOf(actual);
    // Longest common subsequence of lines, from the end.
    std::vector<std::vector<size_t>> common(a.size() + 1, std::vector<size_t>(b.size() + 1, 0));
    // common[i][j] is the length of the longest common run of lines, gaps allowed, of a from i and
    // b from j. The extra row and column of zeros are the ends; going backwards, the entries
    // needed are already filled.
    for (size_t i = a.size(); i-- > 0;)
        for (size_t j = b.size(); j-- > 0;)
            common[i][j] = a[i] == b[j] ? common[i + 1][j + 1] + 1
                                        : std::max(common[i + 1][j], common[i][j + 1]);
    std::string diff;
    size_t i = 0, j = 0;
    // Equal lines are passed over; otherwise the side is dropped that keeps more lines in common,
    // the expected one on a tie. Expected x, y against actual x, z gives "-y" and then "+z".
    while (i < a.size() || j < b.size()) {
        if (i < a.size() && j < b.size() && a[i] == b[j]) {
            ++i, ++j;
        } else if (i < a.size() && (j == b.size() || common[i + 1][j] >= common[i][j + 1])) {
            diff += "-" + a[i++] + "\n";
        } else {
            diff += "+" + b[j++] + "\n";
        }
    }
    // Splitting hides a missing last line feed, so texts with equal lines can still differ;
    // without this they would pass as the same.
    if (diff.empty() && expected != actual) diff = "(the texts differ in their line ends)\n";
    return diff;
}

void expectText(const std::filesystem::path& expected, const std::string& actual) {
    // Binary mode keeps the line ends as they are stored.
    std::ifstream in(expected, std::ios::binary);
    ASSERT_TRUE(in) << "cannot read " << expected;
    std::ostringstream text;
    text << in.rdbuf();
    const std::string diff = lineDiff(text.str(), actual);
    EXPECT_TRUE(diff.empty()) << "the text differs from " << expected.string() << ":\n" << diff;
}

}  // namespace quvel::testing
