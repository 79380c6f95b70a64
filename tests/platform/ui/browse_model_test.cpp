/*
 * Puts a browse model and its grid over a small table on disk and checks the rows, texts and
 * colours that come out. The fixture writes the table afresh for each test; the model turns its
 * visible records into rows, and the grid ties its current cell to the table's current record.
 * That record is shared state: moving in the grid moves the table, and followTable carries a move
 * of the table back to the grid. Column colours count only once PreBrowse has run on a grid that
 * already has its model.
 */
#include "platform/ui/browse_model.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QStandardItemModel>
#include <memory>

#include "platform/table/table.h"
#include "platform/text/literal.h"
#include "platform/ui/browse_grid.h"
#include "platform/ui/browse_style.h"
#include "support/temp_dir.h"

namespace quvel::ui {
namespace {

const QColor kWhite(255, 255, 255);
const QColor kCyan(128, 255, 255);
const QColor kGrey(192, 192, 192);

// The tag bears the name of its field, and setOrder("sophieut") later selects it by that name. The
// flag ks is a character field, so rules compare it with "1" and not with a number.
table::RecordLayout voucherLayout() {
    table::RecordLayout layout;
    layout.stem = "CT";
    layout.fields = {{"sophieut", table::FieldType::Character, 6, 0},
                     {"lydo", table::FieldType::Character, 30, 0},
                     {"ks", table::FieldType::Character, 1, 0}};
    table::TagDef byNumber;
    byNumber.name = "sophieut";
    byNumber.fields = {"sophieut"};
    layout.tags = {byNumber};
    return layout;
}

// Four vouchers stored out of number order, the third deleted; the second is flagged (ks 1).
class BrowseTest : public ::testing::Test {
  protected:
    void SetUp() override {
        auto created = table::Table::create(m_dir / "CT052007.DBF", voucherLayout());
        ASSERT_TRUE(created.isOk()) << created.message();
        m_table = std::move(created.value());
        const char* rows[][3] = {{"0002", "Thu tieàn haøng", " "},
                                 {"0001", "Thu taïm öùng", "1"},
                                 {"0004", "xoa", " "},
                                 {"0003", "Thu khaùc", " "}};
        for (const auto& row : rows) {
            ASSERT_TRUE(m_table->append().isOk());
            ASSERT_TRUE(m_table->replace("sophieut", row[0]).isOk());
            ASSERT_TRUE(m_table->replace("lydo", text::vni(row[1])).isOk());
            ASSERT_TRUE(m_table->replace("ks", row[2]).isOk());
        }
        // Records are numbered from 1 in the order appended, so record 3 is "0004". Deleting it
        // leaves records 1, 2 and 4 as rows 0, 1 and 2, and from there on row and record numbers
        // no longer differ by a constant.
        ASSERT_TRUE(m_table->go(3));
        ASSERT_TRUE(m_table->deleteCurrent().isOk());
        // Leaves record 1 current, which is why the colour tests find the highlight on row 0.
        m_table->goTop();
    }

    // Columns without a given background stay unstyled, so a test names only the colours it is
    // about.
    std::vector<BrowseColumn> columns(ColumnBackground first = {}, ColumnBackground second = {}) {
        BrowseColumn number;
        number.header = text::vni("Soá PT");
        number.field = "sophieut";
        number.background = std::move(first);
        BrowseColumn reason;
        reason.header = text::vni("Lyù do thu");
        reason.field = "lydo";
        reason.background = std::move(second);
        return {number, reason};
    }

    // The rule reads ks from whichever record is current in the table it is handed, so the answer
    // depends on the table's position: record 2 gives cyan, the others white. Two columns built
    // from this carry the same rule name, which the AllAlike case uses.
    static ColumnBackground flaggedCyan() {
        ColumnBackground background;
        background.ruleName = "ks=1";
        background.rule = [](const table::Table& t) {
            return t.getString("ks") == "1" ? kCyan : kWhite;
        };
        return background;
    }

    static ColumnBackground fixed(QColor colour) {
        ColumnBackground background;
        background.fixed = colour;
        return background;
    }

    // Declared before the table so that it is destroyed after it: the table goes first, then the
    // folder holding its file.
    quvel::testing::TempDir m_dir;
    std::unique_ptr<table::Table> m_table;
};

TEST_F(BrowseTest, PassesTheModelTesterAndListsTheVisibleRowsInPhysicalOrder) {
    BrowseModel model(*m_table, columns());
    // The tester stays attached through the refresh below, so the signals the refresh sends are
    // checked too; Fatal ends the run at the first broken rule.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    ASSERT_EQ(model.rowCount(), 3);
    EXPECT_EQ(model.columnCount(), 2);
    EXPECT_EQ(model.recnoAt(0), 1u);
    EXPECT_EQ(model.recnoAt(1), 2u);
    EXPECT_EQ(model.recnoAt(2), 4u);
    EXPECT_EQ(model.rowOf(3), -1);  // deleted
    model.refresh();
    EXPECT_EQ(model.rowCount(), 3);
}

TEST_F(BrowseTest, ShowsDecodedTextAndHeaders) {
    BrowseModel model(*m_table, columns());
    EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), QString::fromUtf8("Lý do thu"));
    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), QString::fromUtf8("Số PT"));
    // The field is 30 characters wide and the stored text shorter, so only the start is compared
    // and trailing blanks do not matter.
    EXPECT_TRUE(
        model.data(model.index(0, 1)).toString().startsWith(QString::fromUtf8("Thu tiền hàng")));
    EXPECT_TRUE(
        model.data(model.index(1, 1)).toString().startsWith(QString::fromUtf8("Thu tạm ứng")));
    EXPECT_FALSE(model.flags(model.index(0, 0)) & Qt::ItemIsEditable);
}

TEST_F(BrowseTest, FollowsTheTablesOrderAfterARefresh) {
    BrowseModel model(*m_table, columns());
    // The order is set after the model was built, so the rows can only change through the refresh.
    // By number they run 0001, 0002, 0003: the last row is record 4, and the deleted "0004" stays
    // out.
    ASSERT_TRUE(m_table->setOrder("sophieut").isOk());
    model.refresh();
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    ASSERT_EQ(model.rowCount(), 3);
    EXPECT_EQ(model.data(model.index(0, 0)).toString().trimmed(), QStringLiteral("0001"));
    EXPECT_EQ(model.data(model.index(2, 0)).toString().trimmed(), QStringLiteral("0003"));
}

// Reading a cell needs another record's fields, so the model has to put the table back afterwards.
// Both a plain position and the end of the file are tried, since the latter is no visible record
// that could simply be gone to again.
TEST_F(BrowseTest, ReadingRowsForTheScreenLeavesTheCurrentRowAlone) {
    BrowseModel model(*m_table, columns());
    ASSERT_TRUE(m_table->go(2));
    for (int row = 0; row < model.rowCount(); ++row) model.data(model.index(row, 1));
    model.refresh();
    EXPECT_EQ(m_table->recno(), 2u);

    m_table->goBottom();
    // One step past the last visible row sets the end-of-file state.
    m_table->skip(1);
    ASSERT_TRUE(m_table->eof());
    model.refresh();
    model.data(model.index(0, 0));
    EXPECT_TRUE(m_table->eof());
}

TEST_F(BrowseTest, UnstyledListShowsTheCurrentRowYellowAndTheOthersWhite) {
    BrowseModel model(*m_table, columns(fixed(kGrey)));
    BrowseGrid grid;
    grid.setBrowseModel(&model);
    EXPECT_EQ(model.background(0, 0), kDefaultHighlight);
    EXPECT_EQ(model.background(0, 1), kDefaultHighlight);
    EXPECT_EQ(model.background(1, 0), kWhite);  // its grey is not remembered until PreBrowse

    // Row 2 is record 4, not 3, because the deleted record has no row. The highlight leaves row 0,
    // which falls back to white even in the grey column.
    grid.setCurrentIndex(model.index(2, 1));  // the user moves down
    EXPECT_EQ(m_table->recno(), 4u);
    EXPECT_EQ(model.background(2, 0), kDefaultHighlight);
    EXPECT_EQ(model.data(model.index(0, 0), Qt::BackgroundRole).value<QColor>(), kWhite);
}

// The opposite direction: code moves the table first and followTable then brings the grid's
// current row and the highlight along. Record 2 is row 1.
TEST_F(BrowseTest, AProcedureThatMovesTheTableMovesTheGrid) {
    BrowseModel model(*m_table, columns());
    BrowseGrid grid;
    grid.setBrowseModel(&model);
    ASSERT_TRUE(m_table->go(2));
    grid.followTable();
    EXPECT_EQ(grid.currentIndex().row(), 1);
    EXPECT_EQ(model.highlightedRecno(), 2u);
}

// A fixed colour is used only where its conditional flag is false; beside a true flag it is a
// filler.
struct ColourCaseExample {
    const char* name;
    bool firstConditional;
    QColor firstFixed;
    bool secondConditional;
    QColor secondFixed;
    BrowseModel::ColourCase expected;
    QColor flaggedRowSecondColumn;  // row 1 (ks = 1) is not current
    QColor plainRowSecondColumn;    // row 2
};

class ColourCases : public BrowseTest, public ::testing::WithParamInterface<ColourCaseExample> {};

// The current row 0 shows the highlight whatever the columns say, so the remembered colours are
// read from row 1, which is flagged, and row 2, which is not. PreBrowse comes after setBrowseModel
// because it works on the model the grid already has.
TEST_P(ColourCases, RowsOffTheHighlightKeepTheRememberedColours) {
    const ColourCaseExample& c = GetParam();
    BrowseModel model(*m_table,
                      columns(c.firstConditional ? flaggedCyan() : fixed(c.firstFixed),
                              c.secondConditional ? flaggedCyan() : fixed(c.secondFixed)));
    BrowseGrid grid;
    grid.setBrowseModel(&model);
    PreBrowse(&grid);
    EXPECT_EQ(model.colourCase(), c.expected);
    EXPECT_EQ(model.background(0, 1), kDefaultHighlight);
    EXPECT_EQ(model.background(1, 1), c.flaggedRowSecondColumn);
    EXPECT_EQ(model.background(2, 1), c.plainRowSecondColumn);
}

// With both columns under one rule, row 1 is cyan and row 2 white. With two fixed colours the
// second column keeps its grey on both rows, flagged or not. The example's name becomes part of
// the test's name, where gtest takes only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, ColourCases,
    ::testing::Values(ColourCaseExample{"AllAlike", true, kWhite, true, kWhite,
                                        BrowseModel::ColourCase::Alike, kCyan, kWhite},
                      // Column 1 conditional, column 2 not: the whole row takes column 1's colours.
                      ColourCaseExample{"ConditionalDiffers", true, kWhite, false, kGrey,
                                        BrowseModel::ColourCase::ConditionalDiffers, kCyan, kWhite},
                      // Column 1 fixed, column 2 conditional: each column keeps its own.
                      ColourCaseExample{"ConditionalDiffersFromAFixedFirst", false, kWhite, true,
                                        kWhite, BrowseModel::ColourCase::ConditionalDiffers, kCyan,
                                        kWhite},
                      ColourCaseExample{"FixedDiffers", false, kWhite, false, kGrey,
                                        BrowseModel::ColourCase::FixedDiffers, kGrey, kGrey}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BrowseTest, PreBrowseStylesHeadersGridLinesAndNarrowDateColumns) {
    auto cols = columns();
    cols[1].isDate = true;
    BrowseModel model(*m_table, cols);
    BrowseGrid grid;
    grid.setBrowseModel(&model);
    // Set narrower than PreBrowse leaves a date column: 30 becomes 32.
    grid.setColumnWidth(1, 30);
    PreBrowse(&grid);
    EXPECT_EQ(grid.columnWidth(1), 32);
    EXPECT_EQ(model.headerData(0, Qt::Horizontal, Qt::ForegroundRole).value<QColor>(),
              kHeaderTextColour);
    EXPECT_EQ(model.headerData(0, Qt::Horizontal, Qt::TextAlignmentRole).value<Qt::Alignment>(),
              Qt::Alignment(Qt::AlignCenter));
    EXPECT_TRUE(grid.showGrid());
    EXPECT_TRUE(grid.styleSheet().contains(QStringLiteral("rgb(192, 192, 192)")));
    // A grid left with updates switched off would no longer repaint, so styling has to end with
    // them on.
    EXPECT_TRUE(grid.updatesEnabled());
}

// Both functions accept a plain table view or null. HighLightRow still answers true there, so
// having nothing to highlight does not count as a failure.
TEST(BrowseStyle, AViewThatIsNotABrowseListIsLeftAlone) {
    QStandardItemModel other(2, 2);
    QTableView view;
    view.setModel(&other);
    PreBrowse(&view);
    PreBrowse(nullptr);
    EXPECT_TRUE(view.styleSheet().isEmpty());
    EXPECT_TRUE(HighLightRow(&view));
    EXPECT_TRUE(HighLightRow(nullptr));
}

}  // namespace
}  // namespace quvel::ui
