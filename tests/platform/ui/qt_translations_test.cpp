/*
 * Checks the Vietnamese texts of Qt's standard dialogs from two sides: live widgets after
 * installQtTranslations has loaded the staged catalog, and the catalog's XML source read directly.
 * The widget tests collect a dialog's texts with shownTexts and look for clashing Alt letters; the
 * catalog test applies the same accelerator rule to source and translation. Translators act on the
 * whole application, so the fixture removes them after each test, and the dialogs are built once
 * the catalog is in place. The widget tests skip where Qt brings a Vietnamese catalog of its own,
 * as its wording need not match the one expected here.
 */
#include "platform/ui/qt_translations.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QGroupBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QMap>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QTabWidget>
#include <QTranslator>
#include <QXmlStreamReader>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace quvel::ui {
namespace {

// The runnable root the build stages, with the compiled catalog in DRESOURCE/translations.
const std::filesystem::path kStagedRoot = QUVEL_STAGED_ROOT;

bool qtHasVietnamese() {
    return QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_vi.qm");
}

// Every text a dialog shows: labels, buttons, group titles and tab captions.
QStringList shownTexts(const QWidget& dialog) {
    // findChildren walks the whole tree, hidden widgets included, so texts on a tab that is not in
    // front are collected too.
    QStringList texts;
    for (const auto* label : dialog.findChildren<QLabel*>()) texts << label->text();
    for (const auto* button : dialog.findChildren<QAbstractButton*>()) texts << button->text();
    for (const auto* group : dialog.findChildren<QGroupBox*>()) texts << group->title();
    for (const auto* tabs : dialog.findChildren<QTabWidget*>())
        for (int i = 0; i < tabs->count(); ++i) texts << tabs->tabText(i);
    return texts;
}

// The accelerator letter of a text ("Tê&n:" -> 'n'), or a null char; "&&" is a plain ampersand
// and "&nbsp;" an HTML entity.
QChar accelerator(const QString& text) {
    // Anchored at the start because it is tried on the rest of the text from the ampersand on.
    static const QRegularExpression entity(QStringLiteral("^&[a-z]+;"));
    // Stops before the last character: an ampersand there has no letter after it, and text[i + 1]
    // stays in range.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&') continue;
        if (text[i + 1] == u'&') {
            // Steps over the second ampersand as well. In "A&&B" it would otherwise be taken as
            // the mark of 'B'.
            ++i;
            continue;
        }
        if (entity.match(text.mid(i)).hasMatch()) continue;
        // Lower case makes "&In" and "T&in" count as the same key, as Alt does.
        return text[i + 1].toLower();
    }
    return {};
}

// Two controls of one dialog never share an accelerator letter.
void expectDistinctAccelerators(const QWidget& dialog) {
    QMap<QChar, QString> owner;
    for (const QString& text : shownTexts(dialog)) {
        const QChar letter = accelerator(text);
        if (letter.isNull()) continue;
        // The same text met twice is no clash; a second, different text with the letter is. The
        // letter then passes to the latest text, so a third one is compared with that.
        EXPECT_FALSE(owner.contains(letter) && owner[letter] != text)
            << "'" << text.toStdString() << "' and '" << owner[letter].toStdString()
            << "' share Alt+" << QString(letter).toStdString();
        owner[letter] = text;
    }
}

// Each test starts with no catalog and leaves none behind for the other tests of the program.
class QtTranslationsTest : public ::testing::Test {
  protected:
    void TearDown() override {
        // Deleting a QTranslator also takes it out of the application. The search finds
        // translators that are children of the application; one with another parent would stay and
        // turn later English expectations Vietnamese.
        for (QTranslator* translator : qApp->findChildren<QTranslator*>()) delete translator;
    }
    // The cast holds only if the test program created a QApplication, not a plain
    // QCoreApplication, before the tests run.
    static QApplication& app() { return *static_cast<QApplication*>(QCoreApplication::instance()); }
};

class OwnCatalogTest : public QtTranslationsTest {
  protected:
    void SetUp() override {
        // A skip or a failed assertion in SetUp keeps the test body from running, so the bodies
        // can count on the catalog being installed.
        if (qtHasVietnamese()) GTEST_SKIP() << "Qt's own Vietnamese catalog is installed";
        ASSERT_TRUE(installQtTranslations(app(), kStagedRoot));
    }
};

TEST_F(OwnCatalogTest, StandardButtonsReadVietnamese) {
    QDialogButtonBox box(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Yes |
                         QDialogButtonBox::No | QDialogButtonBox::Save | QDialogButtonBox::Open);
    const struct {
        QDialogButtonBox::StandardButton button;
        const char* text;
    } kButtons[] = {
        {QDialogButtonBox::Cancel, "Hủy"}, {QDialogButtonBox::Ok, "Đồng ý"},
        {QDialogButtonBox::Yes, "&Có"},    {QDialogButtonBox::No, "&Không"},
        {QDialogButtonBox::Save, "Lưu"},   {QDialogButtonBox::Open, "Mở"},
    };
    for (const auto& expected : kButtons)
        EXPECT_EQ(box.button(expected.button)->text().toStdString(), expected.text);
}

// The texts a Vietnamese accountant meets in each of Qt's standard dialogs.
TEST_F(OwnCatalogTest, DialogsShowVietnameseTexts) {
    QPrinter printer;
    QPrintDialog print(&printer);
    QPageSetupDialog pageSetup(&printer);
    QFileDialog file;
    // A native file dialog has no Qt child widgets to read texts from, and no QFileSystemModel for
    // the column check below.
    file.setOption(QFileDialog::DontUseNativeDialog);
    file.setAcceptMode(QFileDialog::AcceptOpen);

    const struct {
        const QWidget* dialog;
        std::vector<const char*> texts;
    } kDialogs[] = {
        {&print,
         {"Máy in", "Tê&n:", "&Thuộc tính", "Số bản", "Số bản:", "Phạm vi in", "Tất cả",
          "Trang hiện tại", "Từ trang", "đến trang", "In theo từng bộ", "Tùy chọn", "In hai mặt",
          "&In", "Tùy &chọn >>", "Hủy"}},
        {&pageSetup, {"Giấy", "Khổ giấy:", "Hướng giấy", "Dọc", "Ngang", "Lề", "Đồng ý", "Hủy"}},
        {&file, {"Tìm trong:", "&Tên tệp:", "Loại tệp:", "&Mở", "Hủy"}},
    };
    for (const auto& expected : kDialogs) {
        const QStringList shown = shownTexts(*expected.dialog);
        // The whole text must match, ampersand included: "Tên:" would not do for "Tê&n:".
        for (const char* text : expected.texts)
            EXPECT_TRUE(shown.contains(QString::fromUtf8(text)))
                << expected.dialog->metaObject()->className() << " shows no '" << text << "'";
        expectDistinctAccelerators(*expected.dialog);
    }
    // The file list's column headers.
    const auto* files = file.findChild<QFileSystemModel*>();
    ASSERT_NE(files, nullptr);
    const char* kColumns[] = {"Tên", "Kích thước", "Kiểu", "Ngày sửa đổi"};
    for (int column = 0; column < 4; ++column)
        EXPECT_EQ(files->headerData(column, Qt::Horizontal).toString().toStdString(),
                  kColumns[column]);
}

TEST_F(QtTranslationsTest, WithoutAnyCatalogTheDialogsKeepEnglish) {
    if (qtHasVietnamese()) GTEST_SKIP() << "Qt's own Vietnamese catalog is installed";
    const quvel::testing::TempDir emptyRoot;
    // An empty root holds no catalog, so the call reports false and the button below keeps Qt's
    // built-in text.
    EXPECT_FALSE(installQtTranslations(app(), emptyRoot.path()));
    QDialogButtonBox box(QDialogButtonBox::Cancel);
    EXPECT_EQ(box.button(QDialogButtonBox::Cancel)->text().toStdString(), "Cancel");
}

// One message of the catalog as the file holds it.
struct Message {
    QString context;
    QString source;
    // Tells the reader where the text stands: in the translation element itself, or in numerusform
    // elements inside it.
    bool numerus = false;
    QString unfinished;  // the type attribute of the translation, when it has one
    QStringList forms;   // the translation, or its numerus forms
};

// Reads the catalog in one pass and leans on the order of its elements: a context's name comes
// before its messages, and a message opens before its source and translation. So `context` holds
// for the messages that follow it, and messages.back() is the one being filled.
std::vector<Message> readCatalog(const std::filesystem::path& file, QString& language) {
    QFile in(QString::fromStdString(file.string()));
    // A fatal assertion cannot be used in a function that returns a value, so a file that will not
    // open is reported here and the reading goes on to an empty result.
    EXPECT_TRUE(in.open(QIODevice::ReadOnly)) << file;
    QXmlStreamReader xml(&in);
    std::vector<Message> messages;
    QString context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        const auto name = xml.name();
        if (name == u"TS") {
            language = xml.attributes().value(QLatin1StringView("language")).toString();
        } else if (name == u"name") {
            context = xml.readElementText();
        } else if (name == u"message") {
            messages.push_back({context,
                                {},
                                xml.attributes().value(QLatin1StringView("numerus")) == u"yes",
                                {},
                                {}});
        } else if (name == u"source") {
            messages.back().source = xml.readElementText();
        } else if (name == u"translation") {
            messages.back().unfinished =
                xml.attributes().value(QLatin1StringView("type")).toString();
            // readElementText raises an error when it meets a child element. A numerus translation
            // is therefore left alone, and its numerusform children arrive as start elements of
            // their own.
            if (!messages.back().numerus) messages.back().forms << xml.readElementText();
        } else if (name == u"numerusform") {
            messages.back().forms << xml.readElementText();
        }
    }
    // atEnd() is also true after a parse error, so without this check a broken file would pass for
    // a short catalog.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return messages;
}

QStringList placeholders(const QString& text) {
    static const QRegularExpression mark(QStringLiteral("%L?\\d+"));
    QStringList found;
    for (const auto& match : mark.globalMatch(text)) found << match.captured();
    // Sorted because a translation may change the order: "%1 of %2" and "%2: %1" both give %1, %2.
    // Repeats are kept, so the number of uses must agree too.
    found.sort();
    return found;
}

// Reads the source catalog, not the compiled one, and needs no widgets, so it also runs where the
// widget tests skip.
TEST(QtCatalogFile, EveryMessageHasACompleteVietnameseTranslation) {
    QString language;
    const auto messages =
        readCatalog(quvel::testing::sourceDir() / "resources/translations/qtbase_vi.ts", language);
    EXPECT_EQ(language.toStdString(), "vi");

    QSet<QString> contexts;
    for (const Message& m : messages) {
        contexts.insert(m.context);
        const std::string where = (m.context + " '" + m.source + "'").toStdString();
        // A finished translation has no type attribute, so any value fails, "vanished" as well as
        // "unfinished".
        EXPECT_TRUE(m.unfinished.isEmpty()) << where << " is " << m.unfinished.toStdString();
        // Vietnamese has a single plural form.
        ASSERT_EQ(m.forms.size(), 1) << where;
        const QString& text = m.forms.front();
        EXPECT_FALSE(text.trimmed().isEmpty()) << where;
        EXPECT_EQ(placeholders(text), placeholders(m.source))
            << where << " -> " << text.toStdString();
        // The letters are composed, as typed by Vietnamese keyboards and shown by every font.
        EXPECT_TRUE(text.normalized(QString::NormalizationForm_C) == text)
            << where << " -> " << text.toStdString() << " is not composed";
        const QChar source = accelerator(m.source);
        const QChar translated = accelerator(text);
        // Both texts have an accelerator or neither has. The letters may differ: "&Print" and
        // "&In" pass.
        EXPECT_EQ(source.isNull(), translated.isNull()) << where << " -> " << text.toStdString();
        if (!translated.isNull()) {
            // isLetterOrNumber alone would accept 'đ'; the bound 0x80 keeps the letter to plain
            // ASCII.
            EXPECT_TRUE(translated.isLetterOrNumber() && translated.unicode() < 0x80)
                << where << ": Alt+" << QString(translated).toStdString() << " cannot be typed";
        }
    }
    // The loop above judges the messages that are there; this one notices a whole context that is
    // absent.
    for (const char* context :
         {"QPrintDialog", "QPrintPropertiesDialog", "QPrintPropertiesWidget",
          "QPrintSettingsOutput", "QPrintWidget", "QPageSetupWidget", "QCupsJobWidget",
          "QPlatformTheme", "QDialogButtonBox", "QFileDialog", "QPrintPreviewDialog", "QMessageBox",
          "QFileSystemModel"})
        EXPECT_TRUE(contexts.contains(QString::fromLatin1(context))) << context;
    // A floor, not an exact count: messages may be added, but losing some fails.
    EXPECT_GE(messages.size(), 253u);
}

}  // namespace
}  // namespace quvel::ui
