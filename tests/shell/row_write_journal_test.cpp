// Row writes that land together: a fault before each row write leaves the record, and the next
// start writes every row; a record cut short at any byte, or one whose sum does not match, is
// deleted with nothing written; a refused value writes nothing; a record that can no longer be
// finished (a row gone, or changed since the edit) is kept and named, with nothing written; the
// next edit finishes a record an earlier one left.
#include "shell/row_write_journal.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "support/file_bytes.h"
#include "support/temp_dir.h"

namespace quvel::shell {
namespace {

namespace fs = std::filesystem;
using quvel::testing::fileBytes;

void writeBytes(const fs::path& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
}

table::RecordLayout layoutOf(std::string stem) {
    table::RecordLayout layout;
    layout.stem = std::move(stem);
    layout.fields = {{"so", table::FieldType::Character, 4, 0},
                     {"tien", table::FieldType::Numeric, 10, 0},
                     {"ngay", table::FieldType::Date, 8, 0}};
    return layout;
}

table::RowValues values(std::vector<std::string> names, std::vector<std::string> stored) {
    return {std::move(names), std::move(stored)};
}

// A header table H with one row and a line table L with three, all under the number 0001; the
// change moves the header and its lines to 0002, and the header's amount to 75.
class RowWriteJournalTest : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* stem : {"H", "L"}) {
            auto made =
                table::Table::create(folder() / (std::string(stem) + ".DBF"), layoutOf(stem));
            ASSERT_TRUE(made) << made.message();
            const int rows = stem[0] == 'H' ? 1 : 3;
            for (int i = 0; i < rows; ++i)
                ASSERT_TRUE((*made)->appendRow(values(
                    {"so", "tien", "ngay"}, {"0001", std::to_string(10 * (i + 1)), "20240305"})));
            ASSERT_TRUE((*made)->close());
        }
        m_before = contents();
    }

    const fs::path& folder() const { return m_temp.path(); }
    fs::path record() const { return rowWriteRecordFile(folder()); }
    std::vector<std::string> contents() const {
        return {fileBytes(folder() / "H.DBF"), fileBytes(folder() / "L.DBF")};
    }
    void restore() {
        writeBytes(folder() / "H.DBF", m_before[0]);
        writeBytes(folder() / "L.DBF", m_before[1]);
    }

    // Opens both tables, writes the change with `faults`, closes them again.
    Status edit(RowWriteFaults faults = {}) {
        auto h = table::Table::open(folder() / "H.DBF", nullptr, table::OpenMode::ReadWrite);
        auto l = table::Table::open(folder() / "L.DBF", nullptr, table::OpenMode::ReadWrite);
        if (!h) return h.status();
        if (!l) return l.status();
        std::vector<RowChange> changes{{h->get(), 1, values({"so", "tien"}, {"0002", "75"})}};
        for (uint32_t row = 1; row <= 3; ++row)
            changes.push_back({l->get(), row, values({"so", "ngay"}, {"0002", "20240320"})});
        Status written = writeRowsTogether(folder(), changes, faults);
        (void)(*h)->close();
        (void)(*l)->close();
        return written;
    }

    // Each table's rows as "so|tien|ngay", the oracle of the tests.
    std::vector<std::string> rows(const char* stem) const {
        auto opened = table::Table::open(folder() / (std::string(stem) + ".DBF"));
        EXPECT_TRUE(opened) << opened.message();
        std::vector<std::string> found;
        if (!opened) return found;
        table::Table& t = **opened;
        for (t.goTop(); !t.eof(); t.skip())
            found.push_back(t.getString("so") + "|" + t.getNumber("tien").toFixed(0) + "|" +
                            t.getDate("ngay").toStored());
        return found;
    }
    void expectAllAfter() {
        EXPECT_EQ(rows("H"), (std::vector<std::string>{"0002|75|20240305"}));
        EXPECT_EQ(rows("L"), (std::vector<std::string>{"0002|10|20240320", "0002|20|20240320",
                                                       "0002|30|20240320"}));
    }

    testing::TempDir m_temp;
    std::vector<std::string> m_before;
};

TEST_F(RowWriteJournalTest, TheRowsLandTogetherAndNoRecordIsLeft) {
    ASSERT_TRUE(edit());
    expectAllAfter();
    EXPECT_FALSE(fs::exists(record()));
    ASSERT_TRUE(recoverRowWrites(folder()));  // nothing to do
    expectAllAfter();
}

TEST_F(RowWriteJournalTest, AFaultBeforeEachWriteIsFinishedByTheNextStart) {
    for (int at = 1; at <= 4; ++at) {
        SCOPED_TRACE("fault at write " + std::to_string(at));
        restore();
        EXPECT_FALSE(edit({at}));
        ASSERT_TRUE(fs::exists(record()));
        // Part-way: the header moved and the lines from the fault on did not.
        EXPECT_EQ(rows("H").front().substr(0, 4), at == 1 ? "0001" : "0002");
        EXPECT_EQ(rows("L").back().substr(0, 4), "0001");
        ASSERT_TRUE(recoverRowWrites(folder()));
        EXPECT_FALSE(fs::exists(record()));
        expectAllAfter();
        ASSERT_TRUE(recoverRowWrites(folder()));  // a second start finds nothing
        expectAllAfter();
    }
}

TEST_F(RowWriteJournalTest, ARecordCutShortOrChangedIsDeletedWithNothingWritten) {
    ASSERT_FALSE(edit({1}));  // the whole record written, no row yet
    const std::string whole = fileBytes(record());
    ASSERT_GT(whole.size(), 40u);
    std::vector<std::string> damaged;
    for (size_t length = 0; length < whole.size(); ++length)
        damaged.push_back(whole.substr(0, length));
    for (size_t at : {size_t(6), whole.size() / 2, whole.size() - 1}) {
        std::string flipped = whole;
        flipped[at] = static_cast<char>(flipped[at] ^ 0x20);
        damaged.push_back(flipped);
    }
    damaged.push_back(whole + "x");
    for (const std::string& bytes : damaged) {
        SCOPED_TRACE("a record of " + std::to_string(bytes.size()) + " bytes");
        writeBytes(record(), bytes);
        ASSERT_TRUE(recoverRowWrites(folder()));
        EXPECT_FALSE(fs::exists(record()));
        EXPECT_EQ(contents(), m_before);
    }
}

TEST_F(RowWriteJournalTest, AValueThatDoesNotFitWritesNothingAndLeavesNoRecord) {
    auto h = table::Table::open(folder() / "H.DBF", nullptr, table::OpenMode::ReadWrite);
    auto l = table::Table::open(folder() / "L.DBF", nullptr, table::OpenMode::ReadWrite);
    ASSERT_TRUE(h && l);
    const std::vector<RowChange> changes{
        {l->get(), 1, values({"so"}, {"0002"})},
        {h->get(), 1, values({"tien"}, {"123456789012"})},  // eleven digits and more
    };
    const Status refused = writeRowsTogether(folder(), changes);
    EXPECT_FALSE(refused);
    EXPECT_NE(refused.message().find("H.DBF, row 1, field TIEN"), std::string::npos)
        << refused.message();
    EXPECT_FALSE(writeRowsTogether(folder(), {{l->get(), 9, values({"so"}, {"0002"})}}));
    ASSERT_TRUE((*h)->close());
    ASSERT_TRUE((*l)->close());
    EXPECT_FALSE(fs::exists(record()));
    EXPECT_EQ(contents(), m_before);
}

TEST_F(RowWriteJournalTest, ARecordThatCannotBeFinishedIsKeptAndNamesTheRow) {
    ASSERT_FALSE(edit({3}));
    {
        auto l = table::Table::open(folder() / "L.DBF", nullptr, table::OpenMode::ReadWrite);
        ASSERT_TRUE(l && (*l)->go(3) && (*l)->deleteCurrent() && (*l)->close());
    }
    const Status kept = recoverRowWrites(folder());
    EXPECT_FALSE(kept);
    EXPECT_NE(kept.message().find("L.DBF, row 3"), std::string::npos) << kept.message();
    EXPECT_NE(kept.message().find(record().string()), std::string::npos) << kept.message();
    EXPECT_TRUE(fs::exists(record()));
}

TEST_F(RowWriteJournalTest, ARowChangedSinceTheEditIsNotWrittenOverNorAnyOtherRow) {
    struct Case {
        const char* name;
        uint32_t recno;
        std::vector<std::string> fields, values;
    };
    const Case cases[] = {
        {"a later write gave the line another number", 3, {"so"}, {"0003"}},
        {"another row packed into the line's place",
         2,
         {"so", "tien", "ngay"},
         {"0009", "99", "20240309"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restore();
        ASSERT_FALSE(edit({2}));  // the header written, no line
        {
            auto l = table::Table::open(folder() / "L.DBF", nullptr, table::OpenMode::ReadWrite);
            ASSERT_TRUE(l && (*l)->go(c.recno));
            ASSERT_TRUE((*l)->setRow(values(c.fields, c.values)));
            ASSERT_TRUE((*l)->close());
        }
        const std::vector<std::string> lines = rows("L");
        const Status kept = recoverRowWrites(folder());
        EXPECT_FALSE(kept);
        EXPECT_NE(kept.message().find("L.DBF, row " + std::to_string(c.recno) + ", field so"),
                  std::string::npos)
            << kept.message();
        EXPECT_TRUE(fs::exists(record()));
        EXPECT_EQ(rows("L"), lines);  // not one line written
        fs::remove(record());
    }
}

TEST_F(RowWriteJournalTest, TheNextEditFinishesARecordAnEarlierOneLeft) {
    auto h = table::Table::open(folder() / "H.DBF", nullptr, table::OpenMode::ReadWrite);
    auto l = table::Table::open(folder() / "L.DBF", nullptr, table::OpenMode::ReadWrite);
    ASSERT_TRUE(h && l);
    std::vector<RowChange> first{{h->get(), 1, values({"so", "tien"}, {"0002", "75"})}};
    for (uint32_t row = 1; row <= 3; ++row)
        first.push_back({l->get(), row, values({"so", "ngay"}, {"0002", "20240320"})});
    ASSERT_FALSE(writeRowsTogether(folder(), first, {2}));
    // The next edit goes through the same open tables, the earlier one finished first.
    const Status next = writeRowsTogether(folder(), {{h->get(), 1, values({"tien"}, {"80"})},
                                                     {l->get(), 2, values({"tien"}, {"21"})}});
    ASSERT_TRUE(next) << next.message();
    ASSERT_TRUE((*h)->close());
    ASSERT_TRUE((*l)->close());
    EXPECT_FALSE(fs::exists(record()));
    EXPECT_EQ(rows("H"), (std::vector<std::string>{"0002|80|20240305"}));
    EXPECT_EQ(rows("L"), (std::vector<std::string>{"0002|10|20240320", "0002|21|20240320",
                                                   "0002|30|20240320"}));
}

}  // namespace
}  // namespace quvel::shell
