// The catalog lists and forms driven through their widgets, off screen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>
#include <QComboBox>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <fstream>
#include <iterator>

#include "shell/catalog/catalog_fixture.h"
#include "platform/base/clock.h"
#include "platform/report/picture_decoder.h"
#include "platform/text/compare.h"
#include "platform/ui/browse_grid.h"
#include "platform/ui/browse_model.h"
#include "platform/ui/browse_style.h"
#include "platform/ui/cmg_nhan_huy.h"
#include "platform/ui/key_levels.h"
#include "platform/ui/ui_test_util.h"
#include "shell/catalog/account_catalog.h"
#include "shell/catalog/customer_notes.h"
#include "shell/catalog/forms/department_programs.h"
#include "data/fixed_asset_tables.h"
#include "shell/catalog/forms/catalog_form.h"
#include "shell/catalog/forms/catalog_list.h"
#include "shell/catalog/forms/catalog_memo_editor.h"
#include "shell/catalog/forms/catalog_picture_editor.h"
#include "shell/catalog/forms/catalog_programs.h"
#include "shell/catalog/forms/cau_hinh_form.h"
#include "shell/catalog/goods_group_catalog.h"
#include "shell/catalog/standard_entry_catalog.h"
#include "support/test_program_host.h"
#include "support/recording_frame.h"

namespace quvel::shell::testing {
namespace {

using forms::CatalogForm;
using forms::CatalogList;
using ui::testing::whenModalShows;

using RecordingFrame = quvel::testing::RecordingFrame;

// Drives real list and form widgets against table files that each test fills itself. User input is
// simulated with key and mouse events, and the outcome is read back from the widgets, from the
// messages and questions recorded in m_prompter, and from the tables. Lists and forms opened from
// the lists are modal, so a test first schedules a handler with whenModalShows and then sends the
// event that opens the window. The handler has to close that window, because the opening call
// returns only after it is gone.
class CatalogFormsTest : public CatalogFixture {
protected:
    void SetUp() override {
        CatalogFixture::SetUp();
        // Set after the base SetUp and before a test body starts anything through m_host, whose
        // context refers to this same session object.
        m_session.ddata1 = m_dir.path();
        m_session._th = "05";
        m_session._nm = "2007";
    }
    // Opens a separate catalog for each call and hands its ownership to the caller. EXPECT is used
    // because ASSERT returns without a value and so does not compile in a function with a result;
    // a failed open is recorded with its message and gives nullptr.
    std::unique_ptr<CatalogPattern> accounts() {
        auto opened = openTaikhoanCatalog(m_place, m_prompter);
        EXPECT_TRUE(opened.isOk()) << opened.message();
        return opened ? std::move(opened.value()) : nullptr;
    }
    // Pads the number to 8 characters before the exact search, so "111" is looked up as "111"
    // followed by five spaces. A successful search also moves the table's current record, which
    // callers rely on when they then refresh the list or read a field.
    static bool goTo(table::Table& t, const std::string& number) {
        return t.seek(text::padRight(number, 8), table::SeekMode::Exact);
    }
    // Presses a key in the list; `onForm` acts on the modal form the key opens.
    static void press(CatalogList& list, Qt::Key key, std::function<void(QWidget*)> onForm = {}) {
        // The handler is scheduled before the key is sent, since the key press does not return
        // while the modal form is open. Without onForm nothing is scheduled, which suits keys that
        // open no form, such as F8, where the prompter supplies the answer.
        if (onForm) whenModalShows(std::move(onForm));
        QTest::keyClick(list.grid(), key);
    }
    static QLineEdit* lineEdit(QWidget* form, const char* name) {
        return form->findChild<QLineEdit*>(QString::fromLatin1(name));
    }
    // Works on any window holding the shared button pair, so the record forms, the memo editor and
    // the picture editor are all accepted through it. The window must contain that pair, as the
    // result of findChild is used directly.
    static void clickOk(QWidget* form) {
        form->findChild<ui::CmgNhanHuy*>()->command1()->click();
    }
    static void clickCancel(QWidget* form) {
        form->findChild<ui::CmgNhanHuy*>()->command2()->click();
    }

    // Declaration order matters from here on: m_context is built from the session, frame, registry
    // and clock, and m_hosted from m_context and m_keys. Members are constructed in this order and
    // destroyed in reverse, so each outlives what refers to it.
    Session m_session;
    RecordingFrame m_frame;
    CommandRegistry m_registry;
    FixedClock m_clock{Date()};
    ShellContext m_context{m_session, m_prompter, m_frame, m_registry, m_clock};
    ui::KeyLevels m_keys;
    ::quvel::testing::TestProgramHost m_hosted{m_context, &m_keys};
    ProgramHost& m_host = m_hosted.host;
};

TEST_F(CatalogFormsTest, F2OnAnAccountProposesItAndRefusesItUnchanged) {
    addAccount("111", "Con");
    addAccount("112", "Con");
    auto catalog = accounts();
    auto list = forms::X_Browse(m_host, *catalog, forms::taikhoanForm(), ListMode::Maintenance);
    list->show();
    // Puts the table on 111 explicitly, and the refresh brings the list to that record, so F2
    // proposes a known account.
    ASSERT_TRUE(goTo(catalog->table(), "111"));
    list->refresh();
    bool stayed = false;
    QString proposed;
    press(*list, Qt::Key_F2, [&](QWidget* form) {
        proposed = lineEdit(form, "sotk")->text();
        form->findChild<QComboBox*>("maxl")->setCurrentIndex(1);
        clickOk(form);
        // Visibility is read between OK and Cancel: a refused save leaves the form open, and
        // Cancel then ends the modal loop so that press can return.
        stayed = form->isVisible();
        clickCancel(form);
    });
    EXPECT_EQ(proposed, QStringLiteral("111"));
    EXPECT_TRUE(stayed);
    ASSERT_FALSE(m_prompter.notes().empty());
    EXPECT_EQ(m_prompter.notes().back().text, text::vni("Soá taøi khoaûn ñaõ coù trong danh muïc"));
    // Still the two accounts added at the start, so the refused save appended nothing.
    EXPECT_EQ(catalog->table().count(), 2u);
}

TEST_F(CatalogFormsTest, TheListHighlightsTheCurrentAccount) {
    for (const char* number : {"111", "112", "131"}) addAccount(number, "Con");
    auto catalog = accounts();
    auto list = forms::X_Browse(m_host, *catalog, forms::taikhoanForm(), ListMode::Maintenance);
    ui::PreBrowse(list->grid());
    list->show();
    EXPECT_EQ(list->grid()->objectName(), QStringLiteral("grdBrowse"));
    EXPECT_EQ(text::trimRight(catalog->table().getString("sotk")), "111");  // maintenance: first row
    QTest::keyClick(list->grid(), Qt::Key_Down);
    EXPECT_EQ(text::trimRight(catalog->table().getString("sotk")), "112");
    ui::BrowseModel* model = list->model();
    // The Down key moved the table itself, and the model's highlight has to follow the same record
    // number. Model rows count from 0, so 112 is row 1 and 111, no longer highlighted, is row 0.
    EXPECT_EQ(model->highlightedRecno(), catalog->table().recno());
    EXPECT_EQ(model->background(1, 0), model->highlightColour());
    EXPECT_NE(model->background(0, 0), model->highlightColour());
}

TEST_F(CatalogFormsTest, F3RenameOfAnAccountOnAPostingLineIsRefused) {
    addAccount("111", "Con");
    // This posting line is what puts account 111 in use. The new number 113 is not in the catalog,
    // so the refusal below cannot come from a duplicate number.
    addPosting({{"tkno", "111"}, {"tkco", "511"}});
    auto catalog = accounts();
    auto list = forms::X_Browse(m_host, *catalog, forms::taikhoanForm(), ListMode::Maintenance);
    list->show();
    bool stayed = false;
    press(*list, Qt::Key_F3, [&](QWidget* form) {
        lineEdit(form, "sotk")->setText(QStringLiteral("113"));
        clickOk(form);
        stayed = form->isVisible();
        clickCancel(form);
    });
    EXPECT_TRUE(stayed);
    EXPECT_EQ(m_prompter.notes().back().text, text::vni("Taøi khoaûn ñaõ coù maët trong chöùng töø"));
    // Finding 111 again shows that the refused rename did not reach the stored record.
    EXPECT_TRUE(goTo(catalog->table(), "111"));
}

TEST_F(CatalogFormsTest, F8AsksAndDeletes) {
    addAccount("111", "Con");
    addAccount("112", "Con");
    auto catalog = accounts();
    auto list = forms::X_Browse(m_host, *catalog, forms::taikhoanForm(), ListMode::Maintenance);
    list->show();
    // The answer is queued before the key, because the question is asked and answered while F8 is
    // being handled.
    m_prompter.queueAnswer(kAnswerYes);
    press(*list, Qt::Key_F8);
    ASSERT_EQ(m_prompter.boxes().size(), 1u);
    EXPECT_EQ(m_prompter.boxes()[0].text,
              text::vni("Baïn coù chaéc chaén muoán xoùa taøi khoaûn 111 khoâng?"));
    EXPECT_EQ(catalog->table().count(), 1u);
    EXPECT_EQ(list->model()->rowCount(), 1);
    // With 111 gone, the current record has to be the surviving account 112 and not the deleted
    // one. The two counts above check the table and the list's model separately, since the model
    // must drop the row as well.
    EXPECT_EQ(text::trimRight(catalog->table().getString("sotk")), "112");
}

TEST_F(CatalogFormsTest, SavingANewAccountFromTheFormRollsTheParentUp) {
    addAccount("11", "Meï");
    auto catalog = accounts();
    auto list = forms::X_Browse(m_host, *catalog, forms::taikhoanForm(), ListMode::Maintenance);
    list->show();
    bool closed = false;
    press(*list, Qt::Key_F2, [&](QWidget* form) {
        lineEdit(form, "sotk")->setText(QStringLiteral("112"));
        form->findChild<QComboBox*>("maxl")->setCurrentIndex(1);
        // The dots are thousands separators, so the text is read as 1500000. Account 112 falls
        // under parent 11, whose own sdno must show the same amount after the save.
        lineEdit(form, "sdno")->setText(QStringLiteral("1.500.000"));
        clickOk(form);
        closed = !form->isVisible();
        // Needed only when the save was refused: the form would otherwise stay open and press
        // would never return. The ASSERT after the call then reports the failure.
        if (!closed) clickCancel(form);
    });
    ASSERT_TRUE(closed);
    ASSERT_TRUE(goTo(catalog->table(), "11"));
    EXPECT_EQ(catalog->table().getNumber("sdno").wholePart(), 1500000);
    EXPECT_EQ(list->model()->rowCount(), 2);
}

TEST_F(CatalogFormsTest, TheCustomerFormTakesNoMoreThanTheFieldHolds) {
    auto opened = openTaikhoanCatalog(m_place, m_prompter);
    ASSERT_TRUE(opened.isOk());
    CatalogEdit edit;
    edit.variables = RecordVariables::blank(data::customerLayout().fields);
    // The save callback is a stub that reports success. This test never presses OK, so only the
    // input limits of the fields are exercised.
    CatalogForm form(edit, forms::khForm(), [](CatalogEdit&) { return EditResult::Saved; },
                     m_prompter);
    form.show();
    auto* name = lineEdit(&form, "tenkh");
    name->setFocus();
    // 70 letters are typed and 60 stay. Each plain letter takes one byte, so here the character
    // count and the byte count agree.
    QTest::keyClicks(name, QString(70, QChar('a')));
    EXPECT_EQ(name->text().size(), 60);
    name->clear();
    for (int i = 0; i < 40; ++i) {  // a letter with two marks takes more than one VNI byte
        // The event is built by hand so that it carries the accented letter as its text. 40
        // letters are fewer than 60 characters, so only a limit counted in encoded bytes can stop
        // them: at two bytes each they would need 80, and 30 of them already fill the field.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(QChar(u'ế')));
        QApplication::sendEvent(name, &press);
    }
    auto bytes = text::encode(text::Code::Vni, name->text().toStdString());
    ASSERT_TRUE(bytes.isOk());
    EXPECT_LE(bytes->size(), 60u);
    // Guards against an empty pass: if the field had ignored the events, its zero bytes would also
    // satisfy the upper limit.
    EXPECT_GT(name->text().size(), 0);
}

TEST_F(CatalogFormsTest, TheFieldLookupOpensTheListOnTheNearestAccountAndEscTakesIt) {
    for (const char* number : {"111", "112", "331"}) addAccount(number, "Con");
    auto catalog = accounts();
    std::string opened;
    whenModalShows([&](QWidget* list) {
        opened = text::trimRight(catalog->table().getString("sotk"));
        QWidget* grid = list->findChild<ui::BrowseGrid*>();
        QTest::keyClick(grid, Qt::Key_Down);
        QTest::keyClick(grid, Qt::Key_Escape);
    });
    // 119 does not exist and would sort between 112 and 331, yet the list has to open on 111, the
    // first number beginning with 11. The handler's Down then moves to 112, and Esc returns that
    // row with its tentk as the name.
    auto answer = forms::runFieldLookup(m_host, *catalog, forms::taikhoanForm(), "119", "tentk",
                                        LookupVariant::Full);
    EXPECT_EQ(opened, "111");
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(text::trimRight(answer->code), "112");  // the highlighted row, not the typed text
    EXPECT_EQ(answer->name, "Tai khoan 112");
    // An exact code opens no list; the variant that leaves an empty field alone opens none either.
    answer = forms::runFieldLookup(m_host, *catalog, forms::taikhoanForm(), "331", "tentk",
                                   LookupVariant::Full);
    EXPECT_EQ(text::trimRight(answer->code), "331");
    EXPECT_FALSE(forms::runFieldLookup(m_host, *catalog, forms::taikhoanForm(), "", "tentk",
                                       LookupVariant::Full, true));
}

TEST_F(CatalogFormsTest, ACustomerNoteEditedInTheMemoColumnOutlivesTheList) {
    addRow(month(data::customerLayout()), data::customerLayout(), {{"makh", "KH01"}});
    addRow(plain(data::notesLayout()), data::notesLayout(), {{"makh", "KH01"}});
    const QString typed = QStringLiteral("Khách hàng trả chậm, gọi trước khi giao");
    {
        // The inner block ends the life of the list and both tables before the notes are reopened
        // below, so the final check reads what was stored and not a value still held by the list.
        auto customers = openTable(month(data::customerLayout()), data::customerLayout(), "makh");
        auto notes = openGhichuCatalog(m_place, m_prompter, *customers);
        ASSERT_TRUE(notes.isOk());
        // Limits the notes to those of KH01, so row 0 of the list is the note added above.
        showNotesOf(notes.value()->table(), customers->getString("makh"));
        auto list = forms::X_Browse(m_host, *notes.value(), forms::ghichuForm(),
                                    ListMode::Maintenance, QStringLiteral("notes"), true);
        list->show();
        // The cell rectangle used for the mouse events is meaningful only once the window is shown
        // and laid out.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(list.get()));
        whenModalShows([&](QWidget* editor) {
            auto* text = editor->findChild<QPlainTextEdit*>("edtMemo");
            text->setPlainText(typed);
            clickOk(editor);
        });
        const QRect cell = list->grid()->visualRect(list->model()->index(0, 1));
        // A Qt item view accepts a double click only on the index that was pressed before it, so a
        // press on the same cell comes first. The double click then blocks until the handler has
        // accepted the editor.
        QTest::mousePress(list->grid()->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(list->grid()->viewport(), Qt::LeftButton, {}, cell.center());
        EXPECT_EQ(list->model()->data(list->model()->index(0, 1)).toString(), typed);
        list->close();
    }
    auto reopened = openTable(plain(data::notesLayout()), data::notesLayout());
    reopened->goTop();
    // The memo is stored in VNI bytes, so it is decoded before the comparison with the typed
    // Unicode text. The accented letters make this a check of the conversion in both directions.
    EXPECT_EQ(text::decode(text::Code::Vni, reopened->getMemo("ghichu")), typed.toStdString());
}

// A picture file of one colour written into the test's folder; its bytes.
std::string writePicture(const std::filesystem::path& file, int width, int height,
                         const char* format) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(200, 60, 20));
    EXPECT_TRUE(image.save(QString::fromStdString(file.string()), format));
    // Binary mode keeps the bytes exactly as saved, which lets the caller compare them one for one
    // with the stored memo.
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The picture column of the notes: a double-click opens the picture editor, which refuses files
// that are no picture or too large, keeps an inserted picture once accepted, shows it again when
// reopened, leaves the row as it was when cancelled, and clears it.
TEST_F(CatalogFormsTest, APictureInsertedInThePictureColumnKeepsItsBytesUntilCleared) {
    addRow(plain(data::notesLayout()), data::notesLayout(), {{"mahoso", "0001"}});
    const std::string png = writePicture(m_dir / "anh.png", 120, 80, "PNG");
    writePicture(m_dir / "anh2.jpg", 60, 60, "JPEG");
    // The temporary stream is destroyed at the end of the statement, so the file is written and
    // closed before the editor tries to read it.
    std::ofstream(m_dir / "ghichu.txt") << "khong phai hinh";
    {
        std::string padded = png;
        // Zero bytes are appended to a real PNG until it is one byte over the limit. The file
        // still starts as a picture, so its size is what the refusal is about.
        padded.resize(report::kMaxPictureBytes + 1, '\0');
        std::ofstream(m_dir / "lon.png", std::ios::binary) << padded;
    }
    std::vector<CatalogColumn> columns(2);
    columns[0].field = "mahoso";
    columns[0].header = "Ma ho so";
    columns[1].field = "hinhanh";
    columns[1].header = "Hinh";
    columns[1].editablePicture = true;
    auto notes = table::Table::open(plain(data::notesLayout()), &data::notesLayout(),
                                    table::OpenMode::ReadWrite);
    ASSERT_TRUE(notes.isOk()) << notes.message();
    table::Table& t = **notes;
    CatalogList list(t, QStringLiteral("notes"), columns, m_keys, m_prompter, nullptr, false);
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    // Double-clicks the picture cell of the first row and runs `act` on the editor that opens.
    // `act` must accept or cancel the editor, or the double click never returns; `opened` then
    // catches a click that brought up no editor.
    const auto openPicture = [&](std::function<void(forms::CatalogPictureEditor*)> act) {
        bool opened = false;
        whenModalShows([&](QWidget* form) {
            auto* editor = qobject_cast<forms::CatalogPictureEditor*>(form);
            ASSERT_NE(editor, nullptr);
            opened = true;
            act(editor);
        });
        const QRect cell = list.grid()->visualRect(list.model()->index(0, 1));
        QTest::mousePress(list.grid()->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(list.grid()->viewport(), Qt::LeftButton, {}, cell.center());
        EXPECT_TRUE(opened);
    };
    // Reads through the same table object the list edits. Going to the top is enough to find the
    // row because the table holds a single record.
    const auto stored = [&] {
        t.goTop();
        return t.getMemo("hinhanh");
    };

    openPicture([&](forms::CatalogPictureEditor* editor) {
        EXPECT_TRUE(editor->pictureBytes().empty());
        EXPECT_TRUE(editor->view()->pixmap().isNull());
        // A text file, an oversized picture and a name that was never created. Each must be
        // refused and leave the editor empty, so the valid insert that follows starts from a clean
        // state.
        for (const char* refused : {"ghichu.txt", "lon.png", "none.png"})
            EXPECT_FALSE(editor->insertFile(QString::fromStdString((m_dir / refused).string())))
                << refused;
        EXPECT_TRUE(editor->pictureBytes().empty());
        EXPECT_TRUE(editor->insertFile(QString::fromStdString((m_dir / "anh.png").string())));
        EXPECT_FALSE(editor->view()->pixmap().isNull());
        clickOk(editor);
    });
    // One message for each of the three refused files. Notes and boxes are added together, so
    // either kind counts, and the valid insert and the OK must add none.
    EXPECT_EQ(m_prompter.notes().size() + m_prompter.boxes().size(), 3u);
    EXPECT_EQ(stored(), png);
    EXPECT_EQ(list.model()->data(list.model()->index(0, 1)).toString(), QStringLiteral("Có hình"));

    openPicture([&](forms::CatalogPictureEditor* editor) {
        EXPECT_EQ(editor->pictureBytes(), png);
        EXPECT_FALSE(editor->view()->pixmap().isNull());
        // The second picture is accepted by the editor but then cancelled, so the stored bytes
        // must still be those of the first.
        EXPECT_TRUE(editor->insertFile(QString::fromStdString((m_dir / "anh2.jpg").string())));
        clickCancel(editor);
    });
    EXPECT_EQ(stored(), png);

    openPicture([&](forms::CatalogPictureEditor* editor) {
        // Clearing empties only the editor; the OK that follows is what carries the empty value to
        // the row, after which the cell loses its "Có hình" text.
        editor->clear();
        EXPECT_TRUE(editor->view()->pixmap().isNull());
        clickOk(editor);
    });
    EXPECT_EQ(stored(), "");
    EXPECT_EQ(list.model()->data(list.model()->index(0, 1)).toString(), QString());
    list.close();
}

TEST_F(CatalogFormsTest, TheSettingsFormStoresOnlyValidValues) {
    addAccount("111", "Con");
    addRow(plain(data::goodsGroupLayout()), data::goodsGroupLayout(), {{"manhom", "B"}, {"tennhom", "Dich vu"}});
    // Group A is added after B, so the first group in code order is not the first record. The
    // empty-group lookup below must arrive at A, which tells the two orders apart.
    addRow(plain(data::goodsGroupLayout()), data::goodsGroupLayout(), {{"manhom", "A"}, {"tennhom", "Hang hoa"}});
    auto settings = table::Table::open(plain(data::settingsLayout()), &data::settingsLayout(),
                                       table::OpenMode::ReadWrite);
    ASSERT_TRUE(settings.isOk());
    auto tk = openTable(month(data::accountLayout()), data::accountLayout(), "sotk");
    auto groups = openNhomCatalog(m_place, m_prompter);
    ASSERT_TRUE(groups.isOk());
    CatalogPattern& nhom = *groups.value();
    forms::CauHinhForm form(
        **settings, SettingCatalogs{tk.get(), &nhom.table()},
        [&](const std::string& typed) {
            return forms::runFieldLookup(m_host, nhom, forms::nhomForm(), typed, "tennhom",
                                         LookupVariant::Short);
        },
        m_prompter, m_session);
    form.show();
    QApplication::setActiveWindow(&form);
    // Focus moves only take effect in an active window, and the form checks and stores a field
    // when focus leaves it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    auto stored = [&](const char* field) {
        (*settings)->goTop();
        return text::trimRight((*settings)->getString(field));
    };
    // Plays a user who enters a field, changes it and moves on to the accept button. The window is
    // activated again on each call because a list opened in between may have taken activation, and
    // the short wait lets queued events run. The field must be a line edit because of the
    // static_cast.
    auto leave = [&](const char* field, const QString& value) {
        QApplication::setActiveWindow(&form);
        auto* edit = static_cast<QLineEdit*>(form.field(field));
        edit->setFocus();
        edit->setText(value);
        form.acceptButton()->setFocus();
        QTest::qWait(20);
    };
    // 40 is above the highest allowed day, so the form gives a note and puts the box back to 0; 25
    // lies within 0 to 31 and is stored.
    leave("ngaykhoaso", QStringLiteral("40"));
    ASSERT_FALSE(m_prompter.notes().empty());
    EXPECT_EQ(m_prompter.notes().back().text, vniNote("Ngày khóa sổ phải từ 0 đến 31"));
    EXPECT_EQ(static_cast<QLineEdit*>(form.field("ngaykhoaso"))->text(), QStringLiteral("0"));
    leave("ngaykhoaso", QStringLiteral("25"));
    (*settings)->goTop();
    EXPECT_EQ((*settings)->getNumber("ngaykhoaso").wholePart(), 25);

    // 999 is not in the chart, which holds only 111, so the stored field stays blank until a known
    // account is entered.
    leave("tk_thuchi", QStringLiteral("999"));
    EXPECT_EQ(stored("tk_thuchi"), "");
    leave("tk_thuchi", QStringLiteral("111"));
    EXPECT_EQ(stored("tk_thuchi"), "111");

    // An empty group opens the list at the first group; Esc there takes it.
    whenModalShows([](QWidget* list) { QTest::keyClick(list, Qt::Key_Escape); });
    leave("manhom", QString());
    // Polled, since the lookup and the store may finish only after leave has returned.
    EXPECT_TRUE(ui::testing::waitUntil([&] { return stored("manhom") == "A"; }));
    EXPECT_EQ(form.nameBox("manhom")->text(), QStringLiteral("Hang hoa"));

    auto* printer = static_cast<QComboBox*>(form.field("sdmayin_hd"));
    EXPECT_TRUE(form.nameBox("sdmayin_hd")->text().isEmpty());  // until the list is left
    QApplication::setActiveWindow(&form);
    printer->setFocus();
    // Choosing an entry is not enough: moving the focus away is what fills the name box and stores
    // the value. The table keeps the one-letter code K while the box shows the word for it.
    printer->setCurrentIndex(1);
    form.acceptButton()->setFocus();
    EXPECT_EQ(form.nameBox("sdmayin_hd")->text(), QStringLiteral("Không"));
    EXPECT_EQ(stored("sdmayin_hd"), "K");

    // The spaces at both ends check that the name reaches the session trimmed.
    leave("tencongty", QStringLiteral("  Cong ty B  "));
    form.acceptButton()->click();
    EXPECT_EQ(m_session.m_tencongty, "Cong ty B");
}

TEST_F(CatalogFormsTest, TheCurrencyFieldProposesUsdAndSetsTheForeignCurrencyFlag) {
    CatalogEdit edit;
    edit.variables = RecordVariables::blank(data::accountLayout().fields);
    CatalogForm form(edit, forms::taikhoanForm(), [](CatalogEdit&) { return EditResult::Saved; },
                     m_prompter);
    form.show();
    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    auto* currencyBox = lineEdit(&form, "dvnt");
    currencyBox->setFocus();
    // Entering the empty currency field fills in USD by itself; leaving it then sets the flag to C
    // and the name box to "Có".
    EXPECT_EQ(currencyBox->text(), QStringLiteral("USD"));
    lineEdit(&form, "tentk")->setFocus();
    auto* flag = form.findChild<QComboBox*>("tknt");
    EXPECT_EQ(flag->currentText(), QStringLiteral("C"));
    EXPECT_EQ(form.nameBox("tknt")->text(), QStringLiteral("Có"));
    currencyBox->setFocus();
    // Cleared after the field has focus, because entering it while empty would propose USD again.
    // Leaving it blank deselects the flag, index -1, and the name box falls back to "Không".
    currencyBox->clear();
    lineEdit(&form, "tentk")->setFocus();
    EXPECT_EQ(flag->currentIndex(), -1);
    EXPECT_EQ(form.nameBox("tknt")->text(), QStringLiteral("Không"));
}

TEST_F(CatalogFormsTest, TheStandardEntryFormUpperCasesBothAccounts) {
    auto opened = openButtoanCatalog(m_place, m_prompter);
    ASSERT_TRUE(opened.isOk()) << opened.message();
    auto chart = accounts();
    CatalogPattern& entries = *opened.value();
    auto edit = entries.beginEdit(EditMode::Add);
    ASSERT_TRUE(edit.has_value());
    CatalogForm form(*edit, forms::buttoanForm(m_host, *chart),
                     [&](CatalogEdit& e) { return entries.save(e); }, m_prompter);
    form.show();
    for (const char* account : {"tkno", "tkco"}) {
        // Real key events are used so that the conversion is checked while typing: "1121a" must
        // read "1121A" at once, before focus moves or OK is pressed.
        QTest::keyClicks(lineEdit(&form, account), QStringLiteral("1121a"));
        EXPECT_EQ(lineEdit(&form, account)->text(), QStringLiteral("1121A")) << account;
    }
    EXPECT_TRUE(form.findChild<QLabel*>() != nullptr);  // the heading
}

TEST_F(CatalogFormsTest, TheLookupOnlyCustomerListChoosesAndChangesNothing) {
    for (const char* code : {"KH01", "KH02"})
        addRow(month(data::customerLayout()), data::customerLayout(), {{"makh", code}});
    auto customers = openTable(month(data::customerLayout()), data::customerLayout(), "makh");
    customers->goTop();
    bool noForm = true;
    whenModalShows([&](QWidget* list) {
        QWidget* grid = list->findChild<ui::BrowseGrid*>();
        QTest::keyClick(grid, Qt::Key_F2);  // not bound: no form opens
        // The list must still be the active modal window after F2; a form opened by the key would
        // have taken its place.
        noForm = QApplication::activeModalWidget() == list;
        QTest::keyClick(grid, Qt::Key_Down);
        QTest::keyClick(grid, Qt::Key_Return);
    });
    forms::KH_DanhMuc_tracuu(m_host, *customers);
    EXPECT_TRUE(noForm);
    // The choice comes back through the caller's table: it started on KH01, and Down and Return
    // leave it on KH02.
    EXPECT_EQ(text::trimRight(customers->getString("makh")), "KH02");
}

TEST_F(CatalogFormsTest, TheAccountProgramRunsWithTheMenuOffAndDropsBlankNumbers) {
    addAccount("111", "Con");
    addAccount("", "Con");
    forms::registerCatalogPrograms(m_host);
    // The names are asked for in mixed case, and the program is later fetched in lower case
    // although it is checked here in capitals, so registry lookups must ignore case.
    for (const char* name : {"TAIKHOAN_DANHMUC", "kh_danhmuc", "KH_ghichu", "nhom_danhmuc",
                             "hoatdong_danhmuc", "buttoan_danhmuc", "giupdo"})
        EXPECT_TRUE(m_registry.contains(CommandKind::Program, name)) << name;
    EXPECT_TRUE(m_registry.contains(CommandKind::Form, "cauhinh"));
    // Starts at -1 so that a list that never opened cannot be mistaken for one showing some number
    // of rows.
    int rowsShown = -1;
    bool menuOffWhileShown = false;
    whenModalShows([&](QWidget* list) {
        // Counted while the list is open: one row means the blank-numbered account was already
        // gone before the user saw it.
        rowsShown = list->findChild<ui::BrowseGrid*>()->model()->rowCount();
        menuOffWhileShown = m_frame.calls == std::vector<bool>{true};
        QTest::keyClick(list->findChild<ui::BrowseGrid*>(), Qt::Key_Escape);
    });
    (*m_registry.find(CommandKind::Program, "taikhoan_danhmuc"))();
    EXPECT_EQ(rowsShown, 1);
    EXPECT_TRUE(menuOffWhileShown);
    // Exactly one call before the list and one after it, in that order, so the frame is restored
    // when the program ends. The key depth of 0 likewise shows that no key level is left behind.
    EXPECT_EQ(m_frame.calls, (std::vector<bool>{true, false}));
    EXPECT_EQ(m_keys.depth(), 0);
    auto tk = openTable(month(data::accountLayout()), data::accountLayout());
    EXPECT_EQ(tk->recordCount(), 1u);  // packed
}

TEST_F(CatalogFormsTest, TheDepartmentProgramStoresUpperCaseAndSendsAKnownCodeBackToItsField) {
    const auto& layout = data::departmentLayout();
    // The department table has to be created before the first row can be added to it.
    ASSERT_TRUE(table::Table::create(plain(layout), layout).isOk());
    addRow(plain(layout), layout, {{"mabophan", "KD"}, {"tenbophan", "Kinh doanh"}});
    forms::registerCatalogPrograms(m_host);
    ASSERT_TRUE(m_registry.contains(CommandKind::Program, "BOPHAN_DANHMUC"));
    QString title;
    bool savedLower = false;
    bool keptOnKnown = false;
    bool focusOnCode = false;
    // The handlers are nested: this one runs while the list is open and schedules a new one before
    // each F2. Each inner handler closes its form before the next key is sent, and the last Esc
    // closes the list so that the program can return.
    whenModalShows([&](QWidget* list) {
        title = list->windowTitle();
        auto* grid = list->findChild<ui::BrowseGrid*>();
        whenModalShows([&](QWidget* form) {
            QTest::keyClicks(lineEdit(form, "mabophan"), QStringLiteral("sx"));
            clickOk(form);
            savedLower = !form->isVisible();
            if (!savedLower) clickCancel(form);
        });
        QTest::keyClick(grid, Qt::Key_F2);
        whenModalShows([&](QWidget* form) {
            QTest::keyClicks(lineEdit(form, "mabophan"), QStringLiteral("kd"));
            // Focus is moved to the name first, so finding it on the code afterwards proves that
            // the refused save put it back. Typed "kd" becomes KD, which already exists.
            lineEdit(form, "tenbophan")->setFocus();
            clickOk(form);
            keptOnKnown = form->isVisible();
            focusOnCode = form->focusWidget() == lineEdit(form, "mabophan");
            clickCancel(form);
        });
        QTest::keyClick(grid, Qt::Key_F2);
        QTest::keyClick(grid, Qt::Key_Escape);
    });
    (*m_registry.find(CommandKind::Program, "bophan_danhmuc"))();
    EXPECT_EQ(title, QStringLiteral("Danh mục bộ phận (F2-Thêm | F3-Sửa | F8-Xóa)"));
    EXPECT_TRUE(savedLower);
    EXPECT_TRUE(keptOnKnown);
    EXPECT_TRUE(focusOnCode);
    EXPECT_EQ(m_prompter.notes().back().text, text::vni("Boä phaän ñaõ coù trong danh muïc"));
    auto stored = openTable(plain(layout), layout, "MABOPHAN");
    std::vector<std::string> codes;
    for (stored->goTop(); !stored->eof(); stored->skip(1)) codes.push_back(stored->getString("mabophan"));
    // Read in the order of the code index: "sx" was stored as SX, and the refused second entry
    // left no extra KD.
    EXPECT_EQ(codes, (std::vector<std::string>{"KD", "SX"}));
}

TEST_F(CatalogFormsTest, TheDepartmentLookupOpensOnTheFirstCodeHoldingTheTypedText) {
    const auto& layout = data::departmentLayout();
    ASSERT_TRUE(table::Table::create(plain(layout), layout).isOk());
    for (const char* code : {"AB", "BC", "CD"})
        addRow(plain(layout), layout, {{"mabophan", code}, {"tenbophan", std::string("Ten ") + code}});
    // "C" opens on BC, the first code that contains it, although CD begins with it; "D" is found
    // only in CD; "Z" is in no code, so the list opens on the first one, AB. "BC" matches exactly
    // and is answered without a list.
    struct Case {
        const char* typed;
        const char* openedOn;  // nullptr: found, no list
        const char* answer;
    } cases[] = {{"BC", nullptr, "BC"}, {"C", "BC", "BC"}, {"D", "CD", "CD"}, {"Z", "AB", "AB"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        std::string openedOn;
        // A handler is scheduled only when a list is expected; one left waiting would act on the
        // list of a later case. Where none opens, openedOn stays empty.
        if (c.openedOn)
            whenModalShows([&](QWidget* list) {
                openedOn = text::trimRight(
                    static_cast<forms::CatalogList*>(list)->table().getString("mabophan"));
                QTest::keyClick(list->findChild<ui::BrowseGrid*>(), Qt::Key_Escape);
            });
        auto answer = forms::lookUpDepartment(m_host, c.typed);
        ASSERT_TRUE(answer.has_value());
        EXPECT_EQ(openedOn, c.openedOn ? c.openedOn : "");
        EXPECT_EQ(answer->code, c.answer);
        EXPECT_EQ(answer->name, std::string("Ten ") + c.answer);
    }
}

}  // namespace
}  // namespace quvel::shell::testing
