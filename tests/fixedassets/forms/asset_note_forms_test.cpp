// The asset-file notes program ghichu_hoso driven through its widgets off screen: the file list,
// the note list of a file with its form, the text and picture editors of its cells, across runs
// and months.
#include <gtest/gtest.h>

#include <QImage>
#include <QPlainTextEdit>
#include <QTest>
#include <fstream>
#include <iterator>

#include "data/fixed_asset_tables.h"
#include "fixedassets/forms/asset_forms_fixture.h"
#include "fixedassets/forms/asset_note_programs.h"
#include "fixedassets/stored_notes.h"
#include "platform/text/codec.h"
#include "platform/text/compare.h"
#include "platform/ui/browse_model.h"
#include "platform/ui/ui_test_util.h"
#include "shell/catalog/forms/catalog_picture_editor.h"

namespace quvel::fixedassets::forms {
namespace {

using shell::forms::CatalogList;
using testing::box;
using testing::clickCancel;
using testing::clickOk;
using testing::gridOf;
using ui::testing::whenModalShows;

using fixedassets::testing::NoteRow;

// Runs `action` on the next list that comes up, which must be the one named.
void whenList(const char* name, std::function<void(CatalogList*)> action) {
    // The name check does not stop the action: even on an unexpected list it runs, so its closing
    // keys are still sent and the program can end.
    testing::whenListShows([name, action](CatalogList* list) {
        EXPECT_EQ(list->objectName(), QString::fromLatin1(name));
        action(list);
    });
}

// Gives the text as the model displays it, without padding blanks, so expected values can be
// written plainly.
QString cell(CatalogList* list, int row, int column) {
    return list->model()->data(list->model()->index(row, column)).toString().trimmed();
}

// A Qt item view accepts a double click only on the cell it last saw pressed, so a press at the
// same point goes first. Both go to the viewport, which is the widget that receives an item view's
// mouse events.
void doubleClick(CatalogList* list, int row, int column) {
    const QRect rect = list->grid()->visualRect(list->model()->index(row, column));
    QTest::mousePress(list->grid()->viewport(), Qt::LeftButton, {}, rect.center());
    QTest::mouseDClick(list->grid()->viewport(), Qt::LeftButton, {}, rect.center());
}

// Sets up a May register of three files and a notes table that already holds one customer's note.
// That note is the bystander: the tests compare it with a copy taken at the start, to show that
// the asset program leaves other notes in the shared table alone.
class AssetNoteFormsTest : public testing::AssetFormsFixture {
  protected:
    void SetUp() override {
        AssetFormsFixture::SetUp();
        // Given out of order, so that a list showing 0001, 0002, 0003 must have sorted them.
        makeRegister(m_place.period, {"0002", "0001", "0003"});
        addRow(plain(data::notesLayout()), data::notesLayout(), {{"makh", "KH01"}});
        {
            // The note's text is written through an opened table, on the one row just added. The
            // inner block lets go of that table before the file is read back below.
            auto notes = table::Table::open(plain(data::notesLayout()), &data::notesLayout(),
                                            table::OpenMode::ReadWrite);
            ASSERT_TRUE(notes.isOk());
            (*notes)->goTop();
            ASSERT_TRUE((*notes)->replace("ghichu", std::string("Khach tra cham")).isOk());
        }
        // Taken before any program runs, as the state the later comparisons start from.
        m_customerNotes = storedNotes();
        registerAssetNotes(m_host);
    }
    // Makes the KHTS file of one month with a row for each number. Every row costs 36000000, which
    // the file list is expected to show as 36.000.000.
    void makeRegister(data::Period period, std::initializer_list<const char*> numbers) {
        const auto file = data::periodFile(m_dir.path(), "KHTS", period);
        ASSERT_TRUE(table::Table::create(file, data::assetRegisterLayout()).isOk());
        for (const char* number : numbers)
            addRow(file, data::assetRegisterLayout(),
                   {{"mahoso", number},
                    {"tentscd", std::string("Tai san ") + number},
                    {"thanhtien", "36000000"}});
    }
    // Returns only when the file list has closed, so a whenList that will close it must be waiting
    // beforehand.
    void runProgram() { (*m_registry.find(shell::CommandKind::Program, "ghichu_hoso"))(); }
    // Reads the notes from the table file rather than from a list, so the checks see what was
    // really written.
    std::vector<NoteRow> storedNotes() { return fixedassets::testing::storedNotes(plain(data::notesLayout())); }
    // A picture file of one colour in the test's folder; its bytes.
    std::string writePicture(const char* name) {
        const std::filesystem::path file = m_dir / name;
        QImage image(90, 60, QImage::Format_RGB32);
        image.fill(QColor(20, 120, 200));
        EXPECT_TRUE(image.save(QString::fromStdString(file.string()), "PNG"));
        // Read in binary mode, so the bytes returned are exactly those on disk and can be compared
        // with the stored picture.
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // The notes as they stood before the program ran: the one customer note.
    std::vector<NoteRow> m_customerNotes;
};

// F2 on a file without a note makes its one empty note; F2 again is refused with the form left
// open; F3 opens the form on the note; F8 asks and deletes it. The file list stays on its file.
TEST_F(AssetNoteFormsTest, F2TwiceGivesOneNoteAndTheSecondIsRefused) {
    // Filled in by the nested watchers while the windows are open, and checked only after the
    // program has ended.
    QString filesTitle, firstHeading, costHeading, cost, notesTitle, addCaption, shownNumber, editCaption;
    std::vector<QString> files;
    bool numberReadOnly = false, firstClosed = false, secondStayed = false;
    std::vector<int> rows;  // the note list's rows after each step
    std::string fileAfter;
    whenList("ghichu_hoso", [&](CatalogList* list) {
        filesTitle = list->windowTitle();
        firstHeading = list->model()->headerData(0, Qt::Horizontal).toString();
        costHeading = list->model()->headerData(5, Qt::Horizontal).toString();
        cost = cell(list, 0, 5);
        for (int row = 0; row < list->model()->rowCount(); ++row)
            files.push_back(cell(list, row, 0));
        // Moves from 0001 to 0002, the number then expected in the note list's title, in the form
        // and on the file list afterwards.
        QTest::keyClick(gridOf(list), Qt::Key_Down);
        // Waits for the list that Enter opens further down. That key press lasts until the Escape
        // at the end of this action.
        whenList("GHICHU_hs", [&](CatalogList* notes) {
            notesTitle = notes->windowTitle();
            rows.push_back(notes->model()->rowCount());
            whenModalShows([&](QWidget* form) {
                addCaption = form->windowTitle();
                shownNumber = box(form, "mahoso")->text();
                numberReadOnly = box(form, "mahoso")->isReadOnly();
                // OK with nothing typed is enough to make the note, since the form already carries
                // the file's number.
                clickOk(form);
                firstClosed = !form->isVisible();
            });
            QTest::keyClick(gridOf(notes), Qt::Key_F2);
            rows.push_back(notes->model()->rowCount());
            // A fresh watcher is needed for each form, as a watcher is spent after one run.
            whenModalShows([&](QWidget* form) {
                clickOk(form);
                secondStayed = form->isVisible();
                // The refused form is still open, and F2 would not come back until it is
                // cancelled.
                clickCancel(form);
            });
            QTest::keyClick(gridOf(notes), Qt::Key_F2);
            rows.push_back(notes->model()->rowCount());
            whenModalShows([&](QWidget* form) {
                editCaption = form->windowTitle();
                clickOk(form);
            });
            QTest::keyClick(gridOf(notes), Qt::Key_F3);
            // Queued before F8, because the question is asked and answered while that key press is
            // being handled.
            m_prompter.queueAnswer(kAnswerYes);
            QTest::keyClick(gridOf(notes), Qt::Key_F8);
            rows.push_back(notes->model()->rowCount());
            QTest::keyClick(gridOf(notes), Qt::Key_Escape);
        });
        QTest::keyClick(gridOf(list), Qt::Key_Return);
        // Read after the note list has closed, to see that the file list has not moved from its
        // row.
        fileAfter = list->table().getString("mahoso");
        QTest::keyClick(gridOf(list), Qt::Key_Escape);
    });
    runProgram();

    EXPECT_EQ(filesTitle, QStringLiteral("Danh mục tài sản cố định (Enter-Ghi chú hồ sơ)"));
    // The register list's columns and formats.
    EXPECT_EQ(firstHeading, QStringLiteral("Mã hồ sơ"));
    EXPECT_EQ(costHeading, QStringLiteral("Nguyên giá"));
    EXPECT_EQ(cost, QStringLiteral("36.000.000"));
    EXPECT_EQ(files, (std::vector<QString>{"0001", "0002", "0003"}));
    EXPECT_EQ(notesTitle, QStringLiteral("Cập nhật ghi chú hồ sơ 0002  (F2-Thêm |  F8-Xóa | "
                                         "Double-click chỉnh sửa"));
    EXPECT_EQ(addCaption, QStringLiteral("Thêm ghi chú"));
    EXPECT_EQ(shownNumber, QStringLiteral("0002"));
    EXPECT_TRUE(numberReadOnly);
    EXPECT_TRUE(firstClosed);
    EXPECT_TRUE(secondStayed);
    EXPECT_EQ(editCaption, QStringLiteral("Sửa ghi chú"));
    // No note at the start, one after the first F2, still one after the refused F2, none after F8.
    EXPECT_EQ(rows, (std::vector<int>{0, 1, 1, 0}));
    // The refusal is the only message of the whole run, so adding, editing and deleting gave none.
    ASSERT_EQ(m_prompter.notes().size(), 1u);
    EXPECT_EQ(m_prompter.notes()[0].text, text::vni("Hoà sô ñaõ coù ghi chuù"));
    ASSERT_EQ(m_prompter.boxes().size(), 1u);
    EXPECT_EQ(m_prompter.boxes()[0].text,
              text::vni("Baïn coù chaéc chaén muoán xoùa ghi chuù naøy khoâng ?"));
    EXPECT_EQ(fileAfter, "0002");
    // With the file's note deleted, the table holds just what it held before the program ran.
    EXPECT_EQ(storedNotes(), m_customerNotes);
    EXPECT_EQ(m_frame.calls, (std::vector<bool>{true, false}));
    EXPECT_EQ(m_keys.depth(), 0);
}

// A note's text and picture typed in one run are there in the next; the file deleted from the
// register leaves them, and a later month's register with the same number shows them again.
TEST_F(AssetNoteFormsTest, ANoteKeepsItsTextAndPictureAcrossRunsMonthsAndTheFilesDeletion) {
    const std::string png = writePicture("nhakho.png");
    const QString typed = QStringLiteral("Nhà kho số 2, sửa mái năm 2007");
    // Opens the note list of the file on `row` of the file list and acts on it.
    const auto onNotesOf = [&](int row, std::function<void(CatalogList*)> act) {
        // Runs the whole program once. Both lists are closed again by Escape before runProgram
        // returns, so whatever `act` recorded is ready for the next line of the test.
        whenList("ghichu_hoso", [&, row, act](CatalogList* list) {
            // The list opens on its first file, so `row` presses of Down reach the wanted one; row
            // 0 needs none.
            for (int down = 0; down < row; ++down) QTest::keyClick(gridOf(list), Qt::Key_Down);
            whenList("GHICHU_hs", [act](CatalogList* notes) {
                act(notes);
                QTest::keyClick(gridOf(notes), Qt::Key_Escape);
            });
            QTest::keyClick(gridOf(list), Qt::Key_Return);
            QTest::keyClick(gridOf(list), Qt::Key_Escape);
        });
        runProgram();
    };
    // The picture editor of the note's first row; `act` closes it.
    const auto openPicture = [](CatalogList* notes,
                                std::function<void(shell::forms::CatalogPictureEditor*)> act) {
        // Shows that the editor really came up. The ASSERT below leaves only the inner function,
        // so without this flag an editor that never opened would pass unnoticed.
        bool opened = false;
        whenModalShows([&](QWidget* form) {
            auto* editor = qobject_cast<shell::forms::CatalogPictureEditor*>(form);
            ASSERT_NE(editor, nullptr);
            opened = true;
            act(editor);
        });
        // Column 2 is the picture cell; the text is edited from column 1, and column 0 shows the
        // file number.
        doubleClick(notes, 0, 2);
        EXPECT_TRUE(opened);
    };

    onNotesOf(0, [&](CatalogList* notes) {
        // The note has to exist before its cells can be double-clicked, so an empty one is added
        // first.
        whenModalShows([](QWidget* form) { clickOk(form); });
        QTest::keyClick(gridOf(notes), Qt::Key_F2);
        whenModalShows([&](QWidget* editor) {
            editor->findChild<QPlainTextEdit*>("edtMemo")->setPlainText(typed);
            clickOk(editor);
        });
        doubleClick(notes, 0, 1);
        openPicture(notes, [&](shell::forms::CatalogPictureEditor* editor) {
            EXPECT_TRUE(editor->insertFile(QString::fromStdString((m_dir / "nhakho.png").string())));
            clickOk(editor);
        });
    });
    const std::vector<NoteRow> written = storedNotes();
    // The customer's note and the new one. The test stops here if the second is missing, as it is
    // indexed next.
    ASSERT_EQ(written.size(), 2u);
    // The text is stored in VNI codes, so the typed Unicode text is encoded before comparing. The
    // picture must equal the PNG file byte for byte.
    EXPECT_EQ(written[1], NoteRow("", "0001", text::encode(text::Code::Vni, typed.toStdString()).value(), png));

    std::vector<QString> shown;
    std::string reopened;
    onNotesOf(0, [&](CatalogList* notes) {
        // This is a second run of the program, so the cells are filled from the table and not from
        // anything the first run kept in its windows.
        shown = {cell(notes, 0, 0), cell(notes, 0, 1), cell(notes, 0, 2)};
        openPicture(notes, [&](shell::forms::CatalogPictureEditor* editor) {
            reopened = editor->pictureBytes();
            clickCancel(editor);
        });
    });
    // The text comes back as it was typed, decoded from VNI; the picture cell shows words, not the
    // image.
    EXPECT_EQ(shown, (std::vector<QString>{"0001", typed, QStringLiteral("Có hình")}));
    EXPECT_EQ(reopened, png);

    {
        // The file is removed straight from the register table, without the notes program taking
        // part.
        auto files = table::Table::open(data::periodFile(m_dir.path(), "KHTS", m_place.period),
                                        &data::assetRegisterLayout(), table::OpenMode::ReadWrite);
        ASSERT_TRUE(files.isOk());
        ASSERT_TRUE((*files)->setOrder("MAHOSO").isOk());
        ASSERT_TRUE((*files)->seek("0001", table::SeekMode::Exact));
        ASSERT_TRUE((*files)->deleteCurrent().isOk());
        // In a DBF table a deleted row is only marked; packing takes it out of the file.
        ASSERT_TRUE((*files)->pack().isOk());
    }
    EXPECT_EQ(storedNotes(), written);

    // June has 0001 again, whose note was written in May, and 0004, which never had one. Changing
    // the session's month makes the next run open this register.
    makeRegister({6, 2007}, {"0001", "0004"});
    m_session._th = "06";
    // Emptied so that values left from the second run cannot satisfy the checks on the third.
    shown.clear();
    reopened.clear();
    // Starts at -1, so a list that never opened is not mistaken for one with no notes.
    int otherFileNotes = -1;
    onNotesOf(0, [&](CatalogList* notes) {
        shown = {cell(notes, 0, 0), cell(notes, 0, 1), cell(notes, 0, 2)};
        openPicture(notes, [&](shell::forms::CatalogPictureEditor* editor) {
            reopened = editor->pictureBytes();
            clickCancel(editor);
        });
    });
    // Row 1 of the June list is 0004.
    onNotesOf(1, [&](CatalogList* notes) { otherFileNotes = notes->model()->rowCount(); });
    EXPECT_EQ(shown, (std::vector<QString>{"0001", typed, QStringLiteral("Có hình")}));
    EXPECT_EQ(reopened, png);
    EXPECT_EQ(otherFileNotes, 0);
    // Looking at notes and cancelling the editor must not have changed the table.
    EXPECT_EQ(storedNotes(), written);
    EXPECT_EQ(storedNotes()[0], m_customerNotes[0]);
    EXPECT_EQ(m_keys.depth(), 0);
}

}  // namespace
}  // namespace quvel::fixedassets::forms
