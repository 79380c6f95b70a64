// The asset-file notes over a month's register and the shared notes table: the file list's start,
// the add, edit and delete of a file's one note, and the customers' notes in the same table left
// as they are.
#include "fixedassets/asset_notes.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "data/fixed_asset_tables.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "fixedassets/stored_notes.h"
#include "shell/catalog/catalog_fixture.h"

namespace quvel::fixedassets {
namespace {

using shell::EditMode;
using shell::EditResult;

using testing::NoteRow;

class AssetNotesTest : public shell::testing::CatalogFixture {
  protected:
    void SetUp() override {
        CatalogFixture::SetUp();
        ASSERT_TRUE(table::Table::create(registerFile(), data::assetRegisterLayout()).isOk());
        // "12" is stored as typed: its note must not be the note of 1234.
        for (const char* number : {"0007", "    ", "1234", "12", "0003"})
            addRow(registerFile(), data::assetRegisterLayout(),
                   {{"mahoso", number}, {"tentscd", std::string("Tai san ") + number}});
        addNote({{"makh", "KH01"}}, "Khach tra cham", "");
        addNote({{"mahoso", "1234"}}, "Nha kho so 2", std::string("\x89PNG\r\n\x1a\n\0\x01", 10));
        addNote({{"makh", "KH02"}}, "", "");
        m_customerNotesBefore = customerNotes();
    }
    std::filesystem::path registerFile() const { return month(data::assetRegisterLayout()); }
    void addNote(std::initializer_list<shell::testing::Field> keys, const std::string& note,
                 const std::string& picture) {
        addRow(plain(data::notesLayout()), data::notesLayout(), keys);
        auto notes = table::Table::open(plain(data::notesLayout()), &data::notesLayout(),
                                        table::OpenMode::ReadWrite);
        ASSERT_TRUE(notes.isOk());
        (*notes)->goBottom();
        ASSERT_TRUE((*notes)->replace("ghichu", note).isOk());
        ASSERT_TRUE((*notes)->replace("hinhanh", picture).isOk());
    }
    std::vector<NoteRow> storedNotes() { return testing::storedNotes(plain(data::notesLayout())); }
    std::vector<NoteRow> customerNotes() {
        std::vector<NoteRow> rows;
        for (const NoteRow& row : storedNotes())
            if (!std::get<0>(row).empty()) rows.push_back(row);
        return rows;
    }
    // The program's register and the note list of its file `number`.
    void openNotesOf(const char* number) {
        if (!m_files) {
            auto files = openNotedFiles(m_dir.path(), m_place.period);
            ASSERT_TRUE(files) << files.status().message();
            m_files = std::move(*files);
            auto notes = openAssetNotes(m_place, m_prompter, *m_files);
            ASSERT_TRUE(notes) << notes.status().message();
            m_notes = std::move(*notes);
        }
        ASSERT_TRUE(m_files->seek(text::padRight(number, 4), table::SeekMode::Exact)) << number;
        ASSERT_TRUE(m_notes->startList(shell::ListMode::Maintenance).isOk());
        showNotesOfFile(m_notes->table(), m_files->getString("mahoso"));
    }
    std::vector<std::string> listed() {
        std::vector<std::string> texts;
        table::Table& t = m_notes->table();
        for (t.goTop(); !t.eof(); t.skip()) texts.push_back(t.getMemo("ghichu"));
        t.goTop();
        return texts;
    }

    std::unique_ptr<table::Table> m_files;
    std::unique_ptr<shell::CatalogPattern> m_notes;
    std::vector<NoteRow> m_customerNotesBefore;
};

TEST_F(AssetNotesTest, TheFileListDropsBlankNumbersAndOpensOnTheFirstFile) {
    auto files = openNotedFiles(m_dir.path(), m_place.period);
    ASSERT_TRUE(files) << files.status().message();
    std::vector<std::string> numbers;
    EXPECT_EQ((*files)->getString("mahoso"), "0003");
    for ((*files)->goTop(); !(*files)->eof(); (*files)->skip())
        numbers.push_back((*files)->getString("mahoso"));
    EXPECT_EQ(numbers, (std::vector<std::string>{"0003", "0007", "12  ", "1234"}));
    (*files).reset();
    auto stored = openTable(registerFile(), data::assetRegisterLayout());
    EXPECT_EQ(stored->count(), 4u);
}

// Each file lists its own note only: none of the customers' and none of a number it begins.
TEST_F(AssetNotesTest, AFileListsItsOwnNoteOnly) {
    const std::vector<std::pair<const char*, std::vector<std::string>>> cases = {
        {"1234", {"Nha kho so 2"}}, {"12", {}}, {"0003", {}}};
    for (const auto& [number, texts] : cases) {
        openNotesOf(number);
        EXPECT_EQ(listed(), texts) << number;
    }
}

// HS_ghichu_Edit: a new note for a file without one is an empty row under its number; a second
// note for a file is refused with the focus kept on the number (4); a blank number is refused
// (3); an edit writes the row back with its text and picture as they were.
TEST_F(AssetNotesTest, TheSaveAddsOneEmptyNoteAFileAndRefusesASecond) {
    struct Case {
        const char* file;
        EditMode mode;
        bool blankNumber;
        EditResult result;
        const char* note;  // VNI text shown, or none
        std::vector<std::string> listedAfter;
    };
    const Case cases[] = {
        {"12", EditMode::Add, false, EditResult::Saved, nullptr, {""}},
        {"12", EditMode::Add, false, EditResult::RefusedKey, "Hoà sô ñaõ coù ghi chuù", {""}},
        {"1234", EditMode::Add, false, EditResult::RefusedKey, "Hoà sô ñaõ coù ghi chuù",
         {"Nha kho so 2"}},
        {"0003", EditMode::Add, true, EditResult::Refused, "Chöa nhaäp maõ hoà sô", {}},
        {"1234", EditMode::Edit, false, EditResult::Saved, nullptr, {"Nha kho so 2"}},
    };
    const std::vector<NoteRow> before = storedNotes();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + (c.mode == EditMode::Add ? " add" : " edit"));
        openNotesOf(c.file);
        const size_t notesBefore = m_prompter.notes().size();
        auto edit = m_notes->beginEdit(c.mode);
        ASSERT_TRUE(edit);
        EXPECT_EQ(text::trimRight(edit->variables.text("mahoso")), c.file);
        EXPECT_EQ(edit->caption,
                  text::tcvn3(c.mode == EditMode::Add ? "Thªm ghi chó" : "Söa ghi chó"));
        if (c.blankNumber) edit->variables.setText("mahoso", "");
        EXPECT_EQ(m_notes->save(*edit), c.result);
        if (c.note) {
            ASSERT_EQ(m_prompter.notes().size(), notesBefore + 1);
            EXPECT_EQ(m_prompter.notes().back().text, text::vni(c.note));
            EXPECT_EQ(m_prompter.notes().back().mode, 301);
        } else {
            EXPECT_EQ(m_prompter.notes().size(), notesBefore);
        }
        EXPECT_EQ(listed(), c.listedAfter);
    }
    std::vector<NoteRow> expected = before;
    expected.emplace_back("", "12", "", "");
    EXPECT_EQ(storedNotes(), expected);
}

TEST_F(AssetNotesTest, EditingAnEmptyNoteListDoesNothing) {
    openNotesOf("0007");
    EXPECT_FALSE(m_notes->beginEdit(EditMode::Edit));
    EXPECT_FALSE(m_notes->remove());
    EXPECT_TRUE(m_prompter.boxes().empty());
}

// HS_ghichu_Xoa asks with the program title; only Yes deletes, and only the file's note.
TEST_F(AssetNotesTest, TheDeleteAsksAndTakesOnlyTheFilesNote) {
    openNotesOf("1234");
    m_notes->setProgramTitle(text::tcvn3("KÕ to¸n"));
    m_prompter.queueAnswers({kAnswerNo, kAnswerYes});
    EXPECT_FALSE(m_notes->remove());
    EXPECT_EQ(listed().size(), 1u);
    EXPECT_TRUE(m_notes->remove());
    ASSERT_EQ(m_prompter.boxes().size(), 2u);
    EXPECT_EQ(m_prompter.boxes().back().text,
              text::vni("Baïn coù chaéc chaén muoán xoùa ghi chuù naøy khoâng ?"));
    EXPECT_EQ(m_prompter.boxes().back().title, text::tcvn3("KÕ to¸n"));
    EXPECT_EQ(m_prompter.boxes().back().mode, 222);
    EXPECT_TRUE(listed().empty());
    m_notes.reset();
    m_files.reset();
    EXPECT_EQ(storedNotes(), m_customerNotesBefore);
}

}  // namespace
}  // namespace quvel::fixedassets
