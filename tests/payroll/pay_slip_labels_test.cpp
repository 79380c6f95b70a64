// The pay-slip labels: luong_in_nhan run headless over the rows a pay sheet left in ND1_LUONG;
// its PDF, read back, holds one label per row, eight to a page, each with the row's names and
// net pay, and the table is left as it was.
#include <gtest/gtest.h>

#include "data/payroll_tables.h"
#include "platform/table/table.h"
#include "platform/text/compare.h"
#include "platform/text/format.h"
#include "support/file_bytes.h"
#include "support/headless_run.h"
#include "support/voucher_month.h"

namespace quvel::payroll {
namespace {

namespace fs = std::filesystem;
using testing::Fields;

bool has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// The same values are written to the table and then sought on the label, so a row and its expected
// text cannot drift apart.
struct Slip {
    std::string manv, tennv;
    long long conlanh;
};

// For i = 1 this gives NV11, TenB and 1000123; for i = 9 it gives NV19, TenJ and 9000123. Codes
// start at NV11 so that each has two digits up to a count of 89 and none is found inside another.
// The name letter passes Z when count exceeds 25.
std::vector<Slip> slips(int count) {
    std::vector<Slip> all;
    for (int i = 1; i <= count; ++i)
        all.push_back({"NV" + std::to_string(10 + i), "Ten" + std::string(1, char('A' + i)),
                       1'000'000LL * i + 123});
    return all;
}

class PaySlipLabels : public ::testing::Test {
  protected:
    fs::path root() const { return m_month.dataFolder().parent_path(); }
    fs::path printFile() const {
        return table::resolveTableFile(m_month.dataFolder(), "ND1_LUONG.DBF");
    }
    // The family name and base pay are the same on every row, so only the code, the given name and
    // the net pay tell the labels apart.
    void write(const std::vector<Slip>& rows) {
        std::vector<Fields> fields;
        for (const Slip& s : rows)
            fields.push_back({{"manv", s.manv}, {"honv", "Nguyen Van"}, {"tennv", s.tennv},
                              {"lcb", "3000000"}, {"conlanh", std::to_string(s.conlanh)}});
        testing::appendRows(printFile(), data::payrollPrintLayout(), fields);
    }

    testing::VoucherMonth m_month;
};

// The PDF's pages (pdftotext ends each with a form feed).
std::vector<std::string> pages(const std::string& text) {
    // "a\fb\f" gives "a" and "b". Text after the last form feed counts as a page only if it is not
    // blank, so a closing newline adds none.
    std::vector<std::string> out;
    size_t start = 0;
    for (size_t feed; (feed = text.find('\f', start)) != std::string::npos; start = feed + 1)
        out.push_back(text.substr(start, feed - start));
    if (start < text.size() && !text::trimmed(text.substr(start)).empty())
        out.push_back(text.substr(start));
    return out;
}

TEST_F(PaySlipLabels, EightLabelsAPageEachWithItsRowsNamesAndNetPay) {
    const std::vector<Slip> rows = slips(9);
    write(rows);
    // Taken after the rows are written and before the run, so the comparison at the end covers the
    // run alone.
    const std::string before = testing::fileBytes(printFile());
    const testing::HeadlessOutcome out = testing::runHeadless(root(), {"luong_in_nhan"});
    ASSERT_EQ(out.status, 0) << out.err << out.out;
    const std::vector<std::string> shown =
        pages(testing::pdfText(root() / "PDF" / "phieuluong_n.pdf"));
    // Nine rows at eight a page need two pages. The check is fatal because shown[1] is read below.
    ASSERT_EQ(shown.size(), 2u);
    for (size_t i = 0; i < rows.size(); ++i) {
        // Rows 0 to 7 belong on the first page; row 8, NV19, belongs on the second.
        const std::string& page = shown[i < 8 ? 0 : 1];
        EXPECT_TRUE(has(page, rows[i].manv)) << rows[i].manv << "\n" << page;
        EXPECT_TRUE(has(page, rows[i].tennv)) << rows[i].tennv << "\n" << page;
        EXPECT_TRUE(has(page, text::formatNumber(text::Decimal(rows[i].conlanh), 0)))
            << rows[i].conlanh << "\n" << page;
    }
    // The loop proves only that each row is present; this proves that the first row is not
    // repeated overleaf.
    EXPECT_FALSE(has(shown[1], rows[0].manv)) << shown[1];
    size_t labels = 0;
    // The heading stands once on each label, so its count is the number of labels. Stepping one
    // byte past each match keeps find from returning the same one forever.
    for (size_t at = 0; (at = shown[0].find("PHIẾU LƯƠNG", at)) != std::string::npos; ++at)
        ++labels;
    EXPECT_EQ(labels, 8u);
    EXPECT_EQ(testing::fileBytes(printFile()), before);
}

}  // namespace
}  // namespace quvel::payroll
