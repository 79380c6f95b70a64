/*
 * Checks how a BrowseGrid sizes its columns from field widths, headers and a cap. The fixture
 * writes one row to a real table file, wraps the table in a BrowseModel and shows it in a grid;
 * the tests then compare pixel widths with multiples of a character's width in the grid's own
 * font, so they hold whatever font is in use.
 */
#include "platform/ui/browse_grid.h"

#include <gtest/gtest.h>

#include <QHeaderView>
#include <memory>

#include "platform/table/table.h"
#include "platform/text/format.h"
#include "platform/text/literal.h"
#include "platform/ui/browse_model.h"
#include "support/temp_dir.h"

namespace quvel::ui {
namespace {

table::RecordLayout customerLayout() {
    table::RecordLayout layout;
    layout.stem = "KHDM";
    layout.fields = {{"makh", table::FieldType::Character, 15, 0},
                     {"tenkh", table::FieldType::Character, 60, 0},
                     {"ts", table::FieldType::Numeric, 2, 0},
                     {"ngay", table::FieldType::Date, 8, 0},
                     {"sodu", table::FieldType::Numeric, 15, 0}};
    return layout;
}

// The header is typed as the Windows-1252 look of its VNI bytes, which vni() turns into those
// bytes.
BrowseColumn column(const char* header, const char* field) {
    BrowseColumn shown;
    shown.header = text::vni(header);
    shown.field = field;
    return shown;
}

// A customer list: code, name, a narrow rate under a wide header, a date and an amount.
class BrowseGridSizes : public ::testing::Test {
  protected:
    void SetUp() override {
        auto created = table::Table::create(m_dir / "KHDM.DBF", customerLayout());
        ASSERT_TRUE(created.isOk()) << created.message();
        m_table = std::move(created.value());
        ASSERT_TRUE(m_table->append().isOk());
        ASSERT_TRUE(m_table->replace("makh", "KH001").isOk());
        ASSERT_TRUE(
            m_table->replace("tenkh", text::vni("Coâng ty TNHH Thöông maïi Ñöùc Phaùt")).isOk());
        // The field is 8 wide in the layout, but the column is expected to count 10 characters,
        // the length of a date such as 25/12/2026.
        BrowseColumn date = column("Ngaøy", "ngay");
        date.isDate = true;
        BrowseColumn amount = column("Soá dö", "sodu");
        amount.value = [](const table::Table& row) {
            return text::formatPicture(row.getNumber("sodu"), "999,999,999,999");
        };
        // Matches the picture above: 12 digits and 3 commas make 15 characters.
        amount.width = 15;
        m_model = std::make_unique<BrowseModel>(
            *m_table, std::vector<BrowseColumn>{column("Maõ khaùch haøng", "makh"),
                                                column("Teân khaùch haøng", "tenkh"),
                                                column("Thueá suaát (%)", "ts"), date, amount});
        m_grid.resize(2000, 300);
        m_grid.setBrowseModel(m_model.get());
        m_grid.show();
    }
    // The wider of the font's average character and its zero, so that a column of digits is not
    // underestimated.
    int character() const {
        const QFontMetrics metrics(m_grid.font());
        return std::max(metrics.averageCharWidth(), metrics.horizontalAdvance(QLatin1Char('0')));
    }

    // Members are destroyed in reverse order: the grid goes before the model it points to, the
    // model before its table, and the table before the directory holding its file.
    testing::TempDir m_dir;
    std::unique_ptr<table::Table> m_table;
    std::unique_ptr<BrowseModel> m_model;
    BrowseGrid m_grid;
};

TEST_F(BrowseGridSizes, EachColumnIsAsWideAsItsFieldAndNeverClipsItsHeader) {
    EXPECT_EQ((std::vector<int>{m_grid.columnCharacters(0), m_grid.columnCharacters(1),
                                m_grid.columnCharacters(2), m_grid.columnCharacters(3),
                                m_grid.columnCharacters(4)}),
              (std::vector<int>{15, 60, 2, 10, 15}));
    QHeaderView* header = m_grid.horizontalHeader();
    // Matters most for the rate, 2 characters wide under a much longer header.
    for (int i = 0; i < 5; ++i)
        EXPECT_GE(m_grid.columnWidth(i), header->sectionSizeHint(i)) << i;
    EXPECT_GE(m_grid.columnWidth(0), 15 * character());
    // The name takes the widest a column grows, and the whole name of the row fits in it.
    EXPECT_GE(m_grid.columnWidth(1), kWidestColumn * character());
    // The 60-character field is held back by the cap, so it stays narrower than its full width.
    EXPECT_LT(m_grid.columnWidth(1), 60 * character());
    const QFontMetrics metrics(m_grid.font());
    EXPECT_GE(m_grid.columnWidth(1),
              metrics.horizontalAdvance(m_model->index(0, 1).data().toString()));
    // Measured on a literal because the row's date was never filled in.
    EXPECT_GE(m_grid.columnWidth(3), metrics.horizontalAdvance(QStringLiteral("25/12/2026")));
}

TEST_F(BrowseGridSizes, TheLastColumnDoesNotStretchOverTheRestAndRefreshKeepsTheWidths) {
    EXPECT_FALSE(m_grid.horizontalHeader()->stretchLastSection());
    const int amount = m_grid.columnWidth(4);
    // 15 characters plus padding must stay under 20; a stretched column would take up the leftover
    // width of the grid.
    EXPECT_LT(amount, 20 * character());
    std::vector<int> before;
    for (int i = 0; i < 5; ++i) before.push_back(m_grid.columnWidth(i));
    m_model->refresh();
    std::vector<int> after;
    for (int i = 0; i < 5; ++i) after.push_back(m_grid.columnWidth(i));
    EXPECT_EQ(after, before);
}

}  // namespace
}  // namespace quvel::ui
