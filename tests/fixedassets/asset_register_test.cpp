// The asset register's table side over a small month: the numbers F2 proposes, the saves and
// their refusals, a renumbering that carries the file's disposals all or nothing, the delete,
// and the rules the form runs on its fields.
#include "fixedassets/asset_register.h"

#include <gtest/gtest.h>

#include "data/fixed_asset_tables.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "support/file_bytes.h"
#include "support/scripted_prompter.h"
#include "support/voucher_month.h"

namespace quvel::fixedassets {
namespace {

using shell::EditMode;
using shell::EditResult;
using testing::Fields;
using text::Decimal;
using text::vni;
using Strings = std::vector<std::string>;

// Every register here is opened for this month with closing day 25, so the dates it takes run from
// 26 February to 25 March 2024, as the cases of workingMonthNote below show.
const data::Period kMonth{3, 2024};
constexpr int kClosingDay = 25;

// The parse result is dereferenced without a check, so the text must be a valid number. Taking
// text lets the cases write amounts such as 2.5 exactly.
Decimal d(const char* text) { return *Decimal::parse(text); }

// Both refusals are kept as VNI source text. An expected note has to pass through vni() before it
// is compared with what the prompter recorded.
const char* const kDuplicate = "Hoà sô ñaõ coù trong danh muïc";
const char* const kNoNumber = "Chöa nhaäp maõ hoà sô";

// Files 0001 to `count`, each named after its number, written in reverse so that the register's
// order is its key's and not the rows'.
std::vector<Fields> numberedFiles(int count) {
    // numberedFiles(3) gives 0003, 0002, 0001 as rows 1 to 3. A list that opened on the last row
    // instead of the last key would then show 0001, and the tests would notice. The buffer of 12
    // holds any 32-bit int with its sign and terminator.
    std::vector<Fields> rows;
    for (int n = count; n >= 1; --n) {
        char number[12];
        std::snprintf(number, sizeof number, "%04d", n);
        rows.push_back({{"mahoso", number}, {"tentscd", std::string("File ") + number}});
    }
    return rows;
}

// Past the end there is no row to read a number from, so a marker stands in that no four-character
// number can equal. The number comes back at its full width of four, blanks included.
std::string current(AssetRegister& assets) {
    return assets.files().eof() ? "<end>" : assets.files().getString("mahoso");
}

// An ASSERT leaves only the function it stands in, so when the file is missing the failure is
// recorded but the calling test goes on. Callers give all four digits of the number.
void goToFile(AssetRegister& assets, const char* mahoso) {
    ASSERT_TRUE(assets.files().seek(mahoso, table::SeekMode::Exact)) << mahoso;
}

// Base of the tests that work on one month. The register a test opens is a local of its body, so
// it is gone before the month's folder, which is a member here. The prompter is shared by all
// saves of a test, so its notes add up.
class AssetRegisterTest : public ::testing::Test {
  protected:
    // ASSERT cannot be used in a function that returns a value, so a failed open is recorded with
    // EXPECT and handed back as null. Each caller therefore checks the pointer before using it.
    std::unique_ptr<AssetRegister> open() {
        auto opened = AssetRegister::open(m_month.dataFolder(), kMonth, kClosingDay);
        EXPECT_TRUE(opened) << opened.status().message();
        return opened ? std::move(*opened) : nullptr;
    }
    // The month's `family` table as "field/field" rows in physical order, deleted rows left out.
    Strings rows(const char* family, const std::vector<const char*>& fields) const {
        // This reads the files and not the open tables, so the tests call it after close(), when
        // what they compare is what was written.
        return testing::tableRows(m_month.file(family), fields);
    }

    testing::VoucherMonth m_month{kMonth};
    testing::ScriptedPrompter m_prompter;
};

TEST_F(AssetRegisterTest, BlankNumberedRowsAreGoneAfterTheProgramStarts) {
    // The kept row stands between two blank ones, one with four spaces and a name, one with a
    // single space and nothing else. A filled-in name does not save a row whose number is blank.
    m_month.add("KHTS", {{{"mahoso", "    "}, {"tentscd", "half typed"}},
                         {{"mahoso", "0002"}, {"tentscd", "kept"}},
                         {{"mahoso", " "}}});
    auto assets = open();
    ASSERT_TRUE(assets);
    // The purge is a step of its own after open(), and a caller that wants the blank rows gone has
    // to ask for it.
    ASSERT_TRUE(assets->purgeBlankFiles());
    EXPECT_EQ(current(*assets), "0002");
    ASSERT_TRUE(assets->close());
    // The count includes rows marked deleted, so 1 proves that the blank rows were packed away and
    // not merely marked. The row list below leaves marked rows out and could not tell the
    // difference.
    EXPECT_EQ(m_month.recordCount("KHTS"), 1u);
    EXPECT_EQ(rows("KHTS", {"mahoso", "tentscd"}), Strings{"0002/kept"});
}

TEST_F(AssetRegisterTest, TheFieldLookupsOpenTheCatalogsForWritingWhileTheRegisterIsOpen) {
    m_month.add("KHTS", numberedFiles(2));
    auto assets = open();
    ASSERT_TRUE(assets);
    EXPECT_EQ(current(*assets), "0002");  // on the last file
    // The lookups edit these catalogs while the form is up, so the register must not hold any of
    // them in a way that shuts out a writer. Each writer closes at the end of its turn, and EXPECT
    // lets the remaining catalogs be tried after a failure.
    for (const table::RecordLayout* layout :
         {&data::assetCodeLayout(), &data::assetGroupLayout(), &data::departmentLayout(),
          &data::depreciationMethodLayout()}) {
        auto writer = table::Table::open(
            table::resolveTableFile(m_month.dataFolder(), layout->stem + ".DBF"), layout,
            table::OpenMode::ReadWrite);
        EXPECT_TRUE(writer) << layout->stem << ": " << writer.status().message();
    }
    // The month's register and disposals are the register's own to write.
    for (const table::RecordLayout* layout :
         {&data::assetRegisterLayout(), &data::assetDisposalLayout()})
        EXPECT_FALSE(table::Table::open(m_month.file(layout->stem.c_str()), layout,
                                        table::OpenMode::ReadWrite))
            << layout->stem;
    // The close comes last on purpose: the refusals above mean something only while the register
    // still holds its two tables.
    ASSERT_TRUE(assets->close());
}

TEST_F(AssetRegisterTest, F2ProposesTheNumberAfterTheCurrentFile) {
    struct Case {
        const char* what;
        int files;             // 0001 .. files
        const char* moveTo;    // the file the list is moved to; null: as opened
        bool pastEnd;          // the list moved past its end
        const char* proposed;  // the number F2 proposes
    };
    // The proposal is the current number plus one, with no look at whether it is free: 0007 of
    // twelve gives 0008, which exists. With no current file, in an empty register or past the end,
    // it starts again at 0001, even when 0001 is taken. The save is what refuses a duplicate.
    const Case cases[] = {
        {"an empty register", 0, nullptr, false, "0001"},
        {"opened afresh on twelve files, the last of them", 12, nullptr, false, "0013"},
        {"moved to 0007 of twelve", 12, "0007", false, "0008"},
        {"moved past the end", 3, nullptr, true, "0001"},
    };
    for (const Case& c : cases) {
        // Each case has its own month, so no case sees the position or rows left by the one
        // before.
        testing::VoucherMonth month(kMonth);
        if (c.files) month.add("KHTS", numberedFiles(c.files));
        auto opened = AssetRegister::open(month.dataFolder(), kMonth, kClosingDay);
        ASSERT_TRUE(opened) << c.what;
        AssetRegister& assets = **opened;
        if (c.moveTo) goToFile(assets, c.moveTo);
        // goBottom() stands on the last file in key order, and one skip further leaves the list at
        // its end with no current file.
        if (c.pastEnd) assets.files().goBottom(), assets.files().skip();
        const std::optional<AssetFileEdit> added = assets.beginEdit(EditMode::Add);
        ASSERT_TRUE(added) << c.what;
        EXPECT_EQ(added->file.text("mahoso"), c.proposed) << c.what;
        EXPECT_EQ(added->caption, "Them ho so moi") << c.what;
        // Record number 0 marks an edit that has no stored row behind it. The other fields must
        // start blank or zero, not as copies of the current file.
        EXPECT_EQ(added->recno, 0u) << c.what;
        EXPECT_EQ(text::trimmed(added->file.text("tentscd")), "") << c.what;
        EXPECT_EQ(added->file.number("thanhtien"), Decimal()) << c.what;
        EXPECT_TRUE(added->file.date("ngayhd").isBlank()) << c.what;
        // Nothing to edit on an empty register or past its end.
        EXPECT_EQ(assets.beginEdit(EditMode::Edit).has_value(), c.files && !c.pastEnd) << c.what;
        ASSERT_TRUE(assets.close());
    }
}

TEST_F(AssetRegisterTest, TheProposalOfAFileThatExistsIsRefusedUntilTheNumberChanges) {
    m_month.add("KHTS", numberedFiles(12));
    auto assets = open();
    ASSERT_TRUE(assets);
    // The move to 0007 makes the proposal collide: the next number, 0008, is already one of the
    // twelve.
    goToFile(*assets, "0007");
    std::optional<AssetFileEdit> added = assets->beginEdit(EditMode::Add);
    ASSERT_TRUE(added);
    ASSERT_EQ(added->file.text("mahoso"), "0008");
    added->file.setText("tentscd", "New file");
    // A refusal leaves the edit object usable, so the same values can be corrected and saved
    // again, as the form does when it stays open.
    EXPECT_EQ(assets->save(*added, m_prompter), EditResult::Refused);
    ASSERT_EQ(m_prompter.notes().size(), 1u);
    EXPECT_EQ(m_prompter.notes().back().text, vni(kDuplicate));
    EXPECT_EQ(m_prompter.notes().back().mode, 301);
    EXPECT_EQ(current(*assets), "0007");  // the list stays where it was
    // Saving again without a change is refused again and adds a second note. That is why the count
    // is still 2 after the successful save, which shows none.
    EXPECT_EQ(assets->save(*added, m_prompter), EditResult::Refused);

    added->file.setText("mahoso", "0013");
    EXPECT_EQ(assets->save(*added, m_prompter), EditResult::Saved);
    EXPECT_EQ(m_prompter.notes().size(), 2u);
    EXPECT_EQ(current(*assets), "0013");
    ASSERT_TRUE(assets->close());
    EXPECT_EQ(m_month.recordCount("KHTS"), 13u);
    // Rows come in physical order, and the twelve files were written from 0012 down to 0001.
    // Finding 0013 at the back therefore shows that the new file was appended after them.
    EXPECT_EQ(rows("KHTS", {"mahoso", "tentscd"}).back(), "0013/New file");
}

TEST_F(AssetRegisterTest, PastTheLastNumberF2ProposesABlankNumberWhichTheSaveRefuses) {
    m_month.add("KHTS", {{{"mahoso", "9999"}}});
    auto assets = open();
    ASSERT_TRUE(assets);
    std::optional<AssetFileEdit> added = assets->beginEdit(EditMode::Add);
    ASSERT_TRUE(added);
    // 9999 plus one would need five digits and the number has four, so the field is proposed as
    // four blanks. The save then answers with the note for a missing number, not the one for a
    // duplicate.
    EXPECT_EQ(added->file.text("mahoso"), "    ");
    EXPECT_EQ(assets->save(*added, m_prompter), EditResult::Refused);
    ASSERT_EQ(m_prompter.notes().size(), 1u);
    EXPECT_EQ(m_prompter.notes().back().text, vni(kNoNumber));
    ASSERT_TRUE(assets->close());
    EXPECT_EQ(m_month.recordCount("KHTS"), 1u);
}

// The month before every case: files 0001 and 0002, the month's disposal of 0002 twice and of
// 0003 (a file deleted earlier) once.
void addFilesAndDisposals(testing::VoucherMonth& month) {
    // The two disposals of 0002 are kept apart by the row of 0003 and carry different costs. A
    // renumbering that missed one, reordered them or touched the foreign row would show in the
    // compared lists.
    month.add("KHTS", {{{"mahoso", "0001"}, {"tentscd", "May tien"}, {"thanhtien", "12000"}},
                       {{"mahoso", "0002"}, {"tentscd", "Xe tai"}, {"thanhtien", "50000"}}});
    month.add("GIAM", {{{"mahoso", "0002"}, {"thanhtien", "1000"}},
                       {{"mahoso", "0003"}, {"thanhtien", "3000"}},
                       {{"mahoso", "0002"}, {"thanhtien", "2000"}}});
}

class AssetRegisterSaveTest : public AssetRegisterTest {
  protected:
    // The rows have to be in the files before a test opens the register, since the open register
    // keeps other writers out of both tables. The month itself is a member and already exists when
    // this runs.
    void SetUp() override { addFilesAndDisposals(m_month); }
};

TEST(AssetRegisterSave, SavesAndRefusals) {
    // One row of the save table: what is typed, and what both files must hold afterwards. A null
    // note stands for a save that succeeds, and any other note for a refusal.
    struct Case {
        const char* what;
        EditMode mode;
        const char* edited;     // the current file for an edit
        const char* mahoso;     // the number typed
        const char* thanhtien;  // the cost typed
        const char* note;       // VNI source text, a field's name, or null when saved
        Strings files;          // mahoso/tentscd/thanhtien of the register afterwards
        Strings disposals;      // mahoso/thanhtien of the disposals afterwards
    };
    // Every refused case expects exactly these two lists back, so a refusal may leave no partial
    // write in either table.
    const Strings before{"0001/May tien/12000", "0002/Xe tai/50000"};
    const Strings disposed{"0002/1000", "0003/3000", "0002/2000"};
    // The duplicate check asks the register alone. Renumbering 0001 to 0003 is saved although a
    // disposal still carries 0003, and that disposal stays as it is. An edit that keeps its own
    // number does not count as its own duplicate. Renumbering 0002 to 0009 changes both of its
    // disposals in place, giving 0009, 0003, 0009, and the file keeps its row. A cost of sixteen
    // digits is refused whether or not disposals have to move along.
    const Case cases[] = {
        {"a blank number", EditMode::Add, nullptr, "   ", "1", kNoNumber, before, disposed},
        {"a new file under a number the register holds", EditMode::Add, nullptr, "0002", "1",
         kDuplicate, before, disposed},
        {"a new file, its number trimmed", EditMode::Add, nullptr, " 0005", "700", nullptr,
         {"0001/May tien/12000", "0002/Xe tai/50000", "0005//700"}, disposed},
        {"a new file costing more than its field holds", EditMode::Add, nullptr, "0005",
         "1000000000000000", "THANHTIEN", before, disposed},
        {"an edit renumbering to a number the register holds", EditMode::Edit, "0001", "0002",
         "12000", kDuplicate, before, disposed},
        {"an edit keeping its number, saved over itself", EditMode::Edit, "0001", "0001", "15000",
         nullptr, {"0001/May tien/15000", "0002/Xe tai/50000"}, disposed},
        {"an edit renumbering a file without disposals", EditMode::Edit, "0001", "0007", "12000",
         nullptr, {"0007/May tien/12000", "0002/Xe tai/50000"}, disposed},
        {"an edit renumbering to the number of a deleted file's disposal", EditMode::Edit, "0001",
         "0003", "12000", nullptr, {"0003/May tien/12000", "0002/Xe tai/50000"}, disposed},
        {"an edit renumbering a file with disposals carries them", EditMode::Edit, "0002", "0009",
         "50000", nullptr, {"0001/May tien/12000", "0009/Xe tai/50000"},
         {"0009/1000", "0003/3000", "0009/2000"}},
        {"an edit keeping its number, costing more than its field holds", EditMode::Edit, "0002",
         "0002", "1000000000000000", "THANHTIEN", before, disposed},
        {"a renumbering with disposals, costing more than its field holds", EditMode::Edit,
         "0002", "0009", "1000000000000000", "THANHTIEN", before, disposed},
    };
    for (const Case& c : cases) {
        testing::VoucherMonth month(kMonth);
        addFilesAndDisposals(month);
        auto opened = AssetRegister::open(month.dataFolder(), kMonth, kClosingDay);
        ASSERT_TRUE(opened) << c.what;
        AssetRegister& assets = **opened;
        // An add needs no move, because the number it proposes is overwritten below. An edit takes
        // the current file, so the list must stand on it before beginEdit().
        if (c.edited) goToFile(assets, c.edited);
        std::optional<AssetFileEdit> edit = assets.beginEdit(c.mode);
        ASSERT_TRUE(edit) << c.what;
        edit->file.setText("mahoso", c.mahoso);
        edit->file.setNumber("thanhtien", d(c.thanhtien));
        testing::ScriptedPrompter prompter;
        const EditResult result = assets.save(*edit, prompter);
        if (!c.note) {
            EXPECT_EQ(result, EditResult::Saved) << c.what;
            EXPECT_TRUE(prompter.notes().empty()) << c.what;
            // The saved file is current, and the tables read what was written.
            EXPECT_EQ(current(assets), text::padRight(text::trimmed(c.mahoso), 4)) << c.what;
            EXPECT_EQ(assets.files().getNumber("thanhtien"), d(c.thanhtien)) << c.what;
            // Carrying the disposals rewrites their number in place, so there are three before and
            // after, none dropped or added twice.
            EXPECT_EQ(assets.disposals().count(), 3u) << c.what;
        } else {
            EXPECT_EQ(result, EditResult::Refused) << c.what;
            ASSERT_EQ(prompter.notes().size(), 1u) << c.what;
            EXPECT_EQ(prompter.notes().back().mode, 301) << c.what;
            const std::string shown = prompter.notes().back().text;
            // An amount that does not fit is reported with the field's name inside a longer
            // message, so the name alone is looked for. The two fixed refusals are compared whole.
            if (std::string(c.note) == "THANHTIEN")
                EXPECT_NE(shown.find("THANHTIEN"), std::string::npos) << shown << " / " << c.what;
            else
                EXPECT_EQ(shown, vni(c.note)) << c.what;
        }
        // The files are read after the close, so the comparison covers what the next opening of
        // the month will find, not the state of the open tables.
        ASSERT_TRUE(assets.close()) << c.what;
        EXPECT_EQ(testing::tableRows(month.file("KHTS"), {"mahoso", "tentscd", "thanhtien"}),
                  c.files)
            << c.what;
        EXPECT_EQ(testing::tableRows(month.file("GIAM"), {"mahoso", "thanhtien"}), c.disposals)
            << c.what;
    }
}

TEST_F(AssetRegisterSaveTest, TheRenumberedFileAndItsDisposalsStayInTheOpenTables) {
    auto assets = open();
    ASSERT_TRUE(assets);
    goToFile(*assets, "0002");
    std::optional<AssetFileEdit> edit = assets->beginEdit(EditMode::Edit);
    ASSERT_TRUE(edit);
    edit->file.setText("mahoso", "0009");
    ASSERT_EQ(assets->save(*edit, m_prompter), EditResult::Saved);
    // The disposals read under the new number, in the key order; the old number holds none.
    EXPECT_FALSE(assets->disposals().seek("0002", table::SeekMode::Exact));
    // Two disposals now share the key 0009, and the seek lands on the first of them, the one
    // costing 1000 and not 2000.
    ASSERT_TRUE(assets->disposals().seek("0009", table::SeekMode::Exact));
    EXPECT_EQ(assets->disposals().getNumber("thanhtien"), Decimal(1000));
    // The register, opened again in place, saves again: back to the old number, the disposals
    // following.
    std::optional<AssetFileEdit> again = assets->beginEdit(EditMode::Edit);
    ASSERT_TRUE(again);
    // The save left 0009 current, so no seek is needed before this edit. The edit has to remember
    // the number stored now: with the old 0002 as its starting point, typing 0002 would look like
    // no renumbering and the disposals would stay behind.
    EXPECT_EQ(again->storedMahoso, "0009");
    again->file.setText("mahoso", "0002");
    // The streamed note is evaluated only when the assertion fails, so reading the last note does
    // no harm on success, when there is none.
    ASSERT_EQ(assets->save(*again, m_prompter), EditResult::Saved) << m_prompter.notes().back().text;
    EXPECT_EQ(current(*assets), "0002");
    // Stepping back from 0002 to 0001 shows that the reopened register still moves in key order.
    assets->files().skip(-1);
    EXPECT_EQ(current(*assets), "0001");
    ASSERT_TRUE(assets->close());
    // After two renumberings both tables have their rows in the original physical order, so
    // neither save moved a row to the end.
    EXPECT_EQ(rows("GIAM", {"mahoso"}), (Strings{"0002", "0003", "0002"}));
    EXPECT_EQ(rows("KHTS", {"mahoso"}), (Strings{"0001", "0002"}));
}

TEST(AssetRegisterSave, AFaultInTheRenumberingLeavesBothTablesAsTheyWere) {
    // The writes of the copies (the register's row, then the disposals) and the two moves.
    const shell::StagingFaults faults[] = {
        {.failAtCheckpoint = 1}, {.failAtCheckpoint = 2}, {.failAtMove = 1}, {.failAtMove = 2}};
    // A renumbering writes copies of both tables and then moves them into place. Each fault stops
    // a different step: the two writes, when nothing has moved yet, and the two moves. With
    // failAtMove 2 the first table is already in place and has to be put back.
    for (const shell::StagingFaults& fault : faults) {
        const std::string what = "checkpoint " + std::to_string(fault.failAtCheckpoint) +
                                 ", move " + std::to_string(fault.failAtMove);
        testing::VoucherMonth month(kMonth);
        addFilesAndDisposals(month);
        // The bytes are taken before the register opens. Comparing whole files is stricter than
        // comparing rows, since it also catches a changed header or a row marked deleted.
        const std::string files = testing::fileBytes(month.file("KHTS"));
        const std::string disposals = testing::fileBytes(month.file("GIAM"));
        auto opened = AssetRegister::open(month.dataFolder(), kMonth, kClosingDay);
        ASSERT_TRUE(opened) << what;
        AssetRegister& assets = **opened;
        goToFile(assets, "0002");
        std::optional<AssetFileEdit> edit = assets.beginEdit(EditMode::Edit);
        ASSERT_TRUE(edit) << what;
        edit->file.setText("mahoso", "0009");
        testing::ScriptedPrompter prompter;
        // The fault is an argument of this one save. The save further down leaves it out and runs
        // undisturbed.
        EXPECT_EQ(assets.save(*edit, prompter, fault), EditResult::Refused) << what;
        ASSERT_EQ(prompter.notes().size(), 1u) << what;
        EXPECT_EQ(prompter.notes().back().mode, 301) << what;
        // The failure as the note: the planted write, or the table that did not move.
        const std::string shown = prompter.notes().back().text;
        // The text tells the two kinds of fault apart, which proves that the save failed at the
        // planned step and not earlier for some other reason.
        EXPECT_NE(shown.find(fault.failAtMove ? "cannot move the new file into place"
                                              : "a fault planted at write"),
                  std::string::npos)
            << shown << " / " << what;
        // After the refusal the list still stands on the file under its old number, so the user
        // sees the file that was being edited.
        EXPECT_EQ(current(assets), "0002") << what;
        EXPECT_EQ(testing::fileBytes(month.file("KHTS")), files) << what;
        EXPECT_EQ(testing::fileBytes(month.file("GIAM")), disposals) << what;
        // The form kept its values, and the tables still held serve the save once more.
        EXPECT_EQ(assets.save(*edit, prompter), EditResult::Saved) << what;
        ASSERT_TRUE(assets.close()) << what;
        EXPECT_EQ(testing::tableRows(month.file("KHTS"), {"mahoso"}), (Strings{"0001", "0009"}))
            << what;
        EXPECT_EQ(testing::tableRows(month.file("GIAM"), {"mahoso"}),
                  (Strings{"0009", "0003", "0009"}))
            << what;
    }
}

// The disposals are checked before the question is put: a file that has any gets a note and no
// question, whatever the user would have answered. For the others the answer decides, and remove()
// returns true only when the file was deleted.
TEST(AssetRegisterDelete, AFileWithDisposalsIsNotDeletedAnotherIsAfterTheQuestion) {
    struct Case {
        const char* what;
        const char* file;
        std::optional<int> answer;  // none: no question is asked
        bool deleted;
        const char* currentAfter;  // the file current afterwards
    };
    const Case cases[] = {
        {"a file disposed of this month", "0002", std::nullopt, false, "0002"},
        {"a file without disposals, the question declined", "0001", kAnswerNo, false, "0001"},
        {"a file without disposals, deleted: the next file follows", "0001", kAnswerYes, true,
         "0002"},
    };
    for (const Case& c : cases) {
        testing::VoucherMonth month(kMonth);
        month.add("KHTS", {{{"mahoso", "0001"}}, {{"mahoso", "0002"}}});
        month.add("GIAM", {{{"mahoso", "0002"}, {"thanhtien", "1000"}}});
        auto opened = AssetRegister::open(month.dataFolder(), kMonth, kClosingDay);
        ASSERT_TRUE(opened) << c.what;
        AssetRegister& assets = **opened;
        goToFile(assets, c.file);
        testing::ScriptedPrompter prompter;
        // An answer is queued only where a question is expected, and the box count below confirms
        // whether one was asked.
        if (c.answer) prompter.queueAnswer(*c.answer);
        EXPECT_EQ(assets.remove(prompter, "Title"), c.deleted) << c.what;
        // After the deletion of 0001 the list moves on to 0002. In the two cases that delete
        // nothing it stays on the file it was on.
        EXPECT_EQ(current(assets), c.currentAfter) << c.what;
        if (c.answer) {
            ASSERT_EQ(prompter.boxes().size(), 1u) << c.what;
            EXPECT_EQ(prompter.boxes()[0].text,
                      vni("Baïn coù chaéc chaén muoán xoùa hoà sô ") + c.file + vni(" khoâng?"));
            EXPECT_EQ(prompter.boxes()[0].mode, 222) << c.what;
            EXPECT_EQ(prompter.boxes()[0].title, "Title") << c.what;
            EXPECT_TRUE(prompter.notes().empty()) << c.what;
        } else {
            EXPECT_TRUE(prompter.boxes().empty()) << c.what;
            ASSERT_EQ(prompter.notes().size(), 1u) << c.what;
            EXPECT_EQ(prompter.notes()[0].text,
                      vni("Hoà sô ñaõ coù trong baûng giaûm taøi saûn, khoâng xoùa ñöôïc"));
            EXPECT_EQ(prompter.notes()[0].mode, 301) << c.what;
        }
        ASSERT_TRUE(assets.close()) << c.what;
        // A deleted file keeps its row, marked, until the next purge packs the table.
        EXPECT_EQ(month.recordCount("KHTS"), 2u) << c.what;
        // The row count above stays at 2 because it includes the marked row, while this list skips
        // it and gives 1 after a deletion.
        EXPECT_EQ(testing::tableRows(month.file("KHTS"), {"mahoso"}).size(), c.deleted ? 1u : 2u)
            << c.what;
        EXPECT_EQ(testing::tableRows(month.file("GIAM"), {"mahoso"}), Strings{"0002"}) << c.what;
    }
}

// With no following file to move to, the list falls back to the one before, 0002. The purge
// removes rows marked deleted as well as blank-numbered ones, so the count goes from 3 to 2
// although no number here is blank.
TEST_F(AssetRegisterTest, DeletingTheLastFileMovesToTheOneBeforeAndTheNextPurgeDropsIt) {
    m_month.add("KHTS", numberedFiles(3));
    {
        // The block ends the first register's life before the count is read and the month is
        // opened a second time, since an open register keeps its tables to itself.
        auto assets = open();
        ASSERT_TRUE(assets);
        ASSERT_EQ(current(*assets), "0003");
        m_prompter.queueAnswer(kAnswerYes);
        EXPECT_TRUE(assets->remove(m_prompter, "Title"));
        EXPECT_EQ(current(*assets), "0002");
        ASSERT_TRUE(assets->close());
    }
    EXPECT_EQ(m_month.recordCount("KHTS"), 3u);
    auto assets = open();
    ASSERT_TRUE(assets);
    ASSERT_TRUE(assets->purgeBlankFiles());
    ASSERT_TRUE(assets->close());
    EXPECT_EQ(m_month.recordCount("KHTS"), 2u);
}

TEST(AssetRegisterRules, TheNotesOfTheFieldsLeft) {
    using namespace register_rules;
    // Two working months are needed because December follows its own rule. A day after the closing
    // day counts for the next month, so 26 March is refused in March, but 28 December stays in
    // December and is refused in January.
    const data::Period march{3, 2024}, december{12, 2024};
    struct Case {
        const char* what;
        std::optional<std::string> note;
        const char* expected;  // VNI source text, or null for none
    };
    // The three records differ only in method and outputs: one by output with neither figure
    // entered, one straight line, one by output with both. Each is a copy, so changing it leaves
    // the first record incomplete for its own cases.
    shell::RecordVariables output =
        shell::RecordVariables::blank(data::assetRegisterLayout().fields);
    output.setText("mahoso", "0004");
    output.setText("mappkh", "03");
    shell::RecordVariables straight = output;
    straight.setText("mappkh", "01");
    shell::RecordVariables produced = output;
    produced.setNumber("sanluongtk", 1000);
    produced.setNumber("sanluonght", 10);
    // The notes are worked out while the table is built, and the loop only compares them. The
    // rules need no open register, just the values passed in. A life of 0 has its own note and
    // does not fall under the rule of twelves, which 30 breaks and 36 keeps.
    const Case cases[] = {
        {"a number of three digits", fileNumberNote("012 "), "Maõ hoà sô  ít nhaát goàm 4 chöõ soá"},
        {"a number of four digits", fileNumberNote("0012"), nullptr},
        {"the 26th of the month before the working month",
         workingMonthNote(Date(2024, 2, 26), march, 25), nullptr},
        {"the 25th of the working month", workingMonthNote(Date(2024, 3, 25), march, 25),
         nullptr},
        {"the 26th of the working month", workingMonthNote(Date(2024, 3, 26), march, 25),
         "Ngaøy khoâng phuø hôïp vôùi thaùng hieän haønh"},
        {"the 1st of the month after", workingMonthNote(Date(2024, 4, 1), march, 25),
         "Ngaøy khoâng phuø hôïp vôùi thaùng hieän haønh"},
        {"the working month of another year", workingMonthNote(Date(2023, 3, 10), march, 25),
         "Ngaøy khoâng phuø hôïp vôùi thaùng hieän haønh"},
        {"the 28th of a December working month",
         workingMonthNote(Date(2024, 12, 28), december, 25), nullptr},
        {"the 28th of December in January",
         workingMonthNote(Date(2024, 12, 28), data::Period{1, 2025}, 25),
         "Ngaøy khoâng phuø hôïp vôùi thaùng hieän haønh"},
        {"a blank date", workingMonthNote(Date(), march, 25), nullptr},
        {"put into use before the invoice", useDateNote(Date(2024, 3, 1), Date(2024, 3, 2)),
         "Ngaøy ñöa vaøo söû duïng khoâng hôïp leä! "},
        {"put into use on the invoice's day", useDateNote(Date(2024, 3, 2), Date(2024, 3, 2)),
         nullptr},
        {"no life", lifeNote(Decimal()), "Chöa nhaäp soá thaùng khaáu hao! "},
        {"a life of 30 months", lifeNote(Decimal(30)),
         "Soá thaùng khaáu hao khoâng hôïp leä! khoâng chia heát cho 12"},
        {"a life of 36 months", lifeNote(Decimal(36)), nullptr},
        {"by output without a design output", designOutputNote(output),
         "Hoà sô taøi saûn soá :0004 chöa nhaäp saûn löôïng thieát keá! "},
        {"by output without the month's output", achievedOutputNote(output),
         "Hoà sô taøi saûn soá :0004 chöa nhaäp saûn löôïng hoaøn thaønh! "},
        {"straight line without outputs", designOutputNote(straight), nullptr},
        {"straight line without the month's output", achievedOutputNote(straight), nullptr},
        {"by output with both outputs", designOutputNote(produced), nullptr},
        {"by output with the month's output", achievedOutputNote(produced), nullptr},
    };
    for (const Case& c : cases) {
        // A null expectation means that the field may be left without a note. If one is given
        // anyway, its text is printed with the failure.
        if (!c.expected)
            EXPECT_FALSE(c.note) << c.what << ": " << c.note.value_or("");
        else
            EXPECT_EQ(c.note.value_or("<none>"), vni(c.expected)) << c.what;
    }
}

TEST(AssetRegisterRules, TheDefaultsOfTheFieldsEntered) {
    using namespace register_rules;
    // Builds a register record with just a method and the named figures. Everything else stays
    // blank or zero, so a case lists exactly the inputs that its result depends on.
    const auto file = [&](const char* mappkh, std::vector<std::pair<const char*, long long>> set) {
        shell::RecordVariables f = shell::RecordVariables::blank(data::assetRegisterLayout().fields);
        f.setText("mahoso", "0001");
        f.setText("mappkh", mappkh);
        for (auto [field, value] : set) f.setNumber(field, Decimal(value));
        return f;
    };
    // An absent value means that the rule proposes nothing and the field keeps what it holds,
    // which is different from proposing zero. Messages are separate from that: straight line gets
    // no coefficient and no message, while a life of five months gets no rate and one message.
    struct Case {
        const char* what;
        Default given;
        std::optional<Decimal> value;
        std::vector<std::string> messages;  // VNI
    };
    const std::string noDesign =
        vni("Hoà sô taøi saûn soá :0001 chöa coù saûn löôïng thieát keá! ");
    const std::string shortLife = vni(
        "Hoà sô taøi saûn soá :0001 coù thôøi gian khaáu hao döôùi 6 thaùng, tyû leä khaáu hao "
        "giöõ nguyeân!");
    const Case cases[] = {
        // 60 months are five years: 100 / 5.
        {"the rate of a five-year life", rateDefault(file("01", {{"sothangkh", 60}})), d("20"), {}},
        // 36 months less a change of 12 are two years: 100 / 2.
        {"the rate of a life changed this month",
         rateDefault(file("01", {{"sothangkh", 36}, {"dctgkh", -12}})), d("50"), {}},
        {"the rate of a life under six months", rateDefault(file("01", {{"sothangkh", 5}})),
         std::nullopt, {shortLife}},
        // Seven years and more: 2.5; five or six: 2.0.
        {"the coefficient of a declining seven-year life",
         coefficientDefault(file("02", {{"sothangkh", 84}})), d("2.5"), {}},
        {"the coefficient of a declining five-year life",
         coefficientDefault(file("02", {{"sothangkh", 60}})), d("2"), {}},
        {"no coefficient for straight line", coefficientDefault(file("01", {{"sothangkh", 84}})),
         std::nullopt, {}},
        // 12,000 over the one year left of a twelve-month life, a twelfth: 1,000.
        {"a straight-line month",
         depreciationDefault(file("01", {{"thanhtien", 12000}, {"sothangkh", 12},
                                         {"tgdakh", 3}, {"hmlkktcq", 3000}})),
         d("1000"), {}},
        // 5,000 over a design output of 100, 10 achieved: 500.
        {"a month by output",
         depreciationDefault(
             file("03", {{"thanhtien", 5000}, {"sanluongtk", 100}, {"sanluonght", 10}})),
         d("500"), {}},
        {"by output without a design output, the amount in place stays",
         depreciationDefault(file("03", {{"thanhtien", 5000}, {"sanluonght", 10}})),
         std::nullopt, {noDesign}},
    };
    // Value and messages are both compared in every case, so a default that is right but comes
    // with an unexpected warning fails too.
    for (const Case& c : cases) {
        EXPECT_EQ(c.given.value, c.value) << c.what;
        EXPECT_EQ(c.given.messages, c.messages) << c.what;
    }
    // Cost 12,000 with a change of 500, 3,000 charged before and 1,000 this month: 8,500 left.
    EXPECT_EQ(carriedValue(file("01", {{"thanhtien", 12000}, {"dc_ng", 500}, {"hmlkktcq", 3000},
                                       {"khkn", 1000}})),
              Decimal(8500));
}

}  // namespace
}  // namespace quvel::fixedassets
