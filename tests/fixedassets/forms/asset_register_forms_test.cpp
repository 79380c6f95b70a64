// The asset register program, its list (maintenance and lookup) and its file form, driven through
// their widgets off screen.
#include <gtest/gtest.h>

#include <QTest>
#include <cstdio>

#include "data/fixed_asset_tables.h"
#include "fixedassets/forms/asset_catalog_programs.h"
#include "fixedassets/forms/asset_forms_fixture.h"
#include "fixedassets/forms/asset_register_form.h"
#include "fixedassets/forms/asset_register_programs.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "platform/ui/browse_model.h"
#include "platform/ui/screen_text.h"
#include "platform/ui/ui_test_util.h"
#include "shell/catalog/forms/department_programs.h"

namespace quvel::fixedassets::forms {
namespace {

using shell::EditMode;
using shell::forms::CatalogList;
using testing::box;
using testing::clickCancel;
using testing::clickOk;
using testing::gridOf;
using testing::whenListShows;
using ui::testing::waitUntil;
using ui::testing::whenModalShows;

constexpr data::Period kMay{5, 2007};
constexpr data::Period kDecember{12, 2007};

std::string fileNumber(int n) {
    char number[16];
    std::snprintf(number, sizeof number, "%04d", n);
    return number;
}

std::string currentFile(CatalogList* list) {
    return list->table().eof() ? std::string() : list->table().getString("mahoso");
}

class AssetRegisterFormsTest : public testing::AssetFormsFixture {
  protected:
    void SetUp() override {
        AssetFormsFixture::SetUp();
        m_session.m_ngaykhoaso = 25;
        for (const auto* layout : {&data::assetCodeLayout(), &data::assetGroupLayout(),
                                   &data::departmentLayout(), &data::depreciationMethodLayout()})
            ASSERT_TRUE(table::Table::create(plain(*layout), *layout).isOk());
        makeMonth(kMay);
        addRow(plain(data::assetGroupLayout()), data::assetGroupLayout(),
               {{"manhom", "01"}, {"tennhom", "May moc thiet bi"}});
        const char* codes[][3] = {
            {"A01", "Nha kho", "can"}, {"ABC1", "May tien", "chiec"}, {"ABD2", "May khoan", "bo"}};
        for (const auto& [code, name, unit] : codes)
            addRow(plain(data::assetCodeLayout()), data::assetCodeLayout(),
                   {{"matscd", code}, {"tentscd", name}, {"dvt", unit}, {"manhom", "01"}});
        addRow(plain(data::departmentLayout()), data::departmentLayout(),
               {{"mabophan", "SX"}, {"tenbophan", "San xuat"}});
        addRow(plain(data::depreciationMethodLayout()), data::depreciationMethodLayout(),
               {{"mappkh", "01"}, {"tenppkh", "Duong thang"}});
    }

    // The month's register and disposals made empty.
    void makeMonth(data::Period period) {
        for (const auto* layout : {&data::assetRegisterLayout(), &data::assetDisposalLayout()})
            std::filesystem::remove(data::periodFile(m_dir.path(), layout->stem, period));
        for (const auto* layout : {&data::assetRegisterLayout(), &data::assetDisposalLayout()})
            ASSERT_TRUE(
                table::Table::create(data::periodFile(m_dir.path(), layout->stem, period), *layout)
                    .isOk());
    }
    std::filesystem::path registerFile(data::Period period = kMay) const {
        return data::periodFile(m_dir.path(), "KHTS", period);
    }
    // Files 0001 ... `count` of the asset code ABC1.
    void addFiles(int count) {
        for (int n = 1; n <= count; ++n)
            addRow(registerFile(), data::assetRegisterLayout(),
                   {{"mahoso", fileNumber(n)},
                    {"matscd", "ABC1"},
                    {"tentscd", "Tai san " + std::to_string(n)},
                    {"thanhtien", "36000000"}});
    }
    std::unique_ptr<AssetRegister> openRegister(data::Period period = kMay) {
        auto opened = AssetRegister::open(m_dir.path(), period, 25);
        EXPECT_TRUE(opened) << opened.status().message();
        return opened ? std::move(*opened) : nullptr;
    }
    // The form of a new file over `assets`, shown, with the catalogs' own lookups.
    std::unique_ptr<AssetRegisterForm> openForm(AssetRegister& assets) {
        std::optional<AssetFileEdit> edit = assets.beginEdit(EditMode::Add);
        EXPECT_TRUE(edit);
        auto form = std::make_unique<AssetRegisterForm>(
            assets, edit ? *edit : AssetFileEdit{},
            AssetFormServices{
                m_prompter, m_place,
                [this](std::string_view typed) { return lookUpAssetCode(m_host, typed); },
                [this](std::string_view typed) {
                    return shell::forms::lookUpDepartment(m_host, typed);
                },
                [this](std::string_view typed) { return lookUpMethod(m_host, typed); }});
        form->show();
        return form;
    }
    static QString shown(AssetRegisterForm& form, const char* name) {
        return form.box(name)->text();
    }
    static void type(AssetRegisterForm& form, const char* field, const char* value) {
        form.box(field)->setText(QString::fromUtf8(value));
    }
    void runProgram() {
        registerAssetRegister(m_host);
        (*m_registry.find(shell::CommandKind::Program, "khts_danhmuc"))();
    }
    std::vector<std::string> filesStored() {
        std::vector<std::string> numbers;
        auto files = openTable(registerFile(), data::assetRegisterLayout(), "MAHOSO");
        for (files->goTop(); !files->eof(); files->skip())
            numbers.push_back(files->getString("mahoso"));
        return numbers;
    }
    const std::string& notes(size_t from) {
        static std::string none;
        return m_prompter.notes().size() > from ? m_prompter.notes().back().text : none;
    }
};

// F2 proposes the number after the current row's: the list opens on the last file, so at once
// the number after the highest; a proposal that exists is refused until it is changed.
TEST_F(AssetRegisterFormsTest, F2ProposesTheNumberAfterTheCurrentFile) {
    struct Case {
        int files;
        int movedUp;  // rows the list is moved up from the last before F2
        const char* proposed;
        bool exists;
    };
    const Case cases[] = {{0, 0, "0001", false}, {12, 0, "0013", false}, {12, 5, "0008", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.proposed);
        makeMonth(kMay);
        addFiles(c.files);
        QString title, proposed;
        std::string openedOn, movedTo;
        bool refused = false, saved = false;
        whenModalShows([&](QWidget* shownList) {
            auto* list = static_cast<CatalogList*>(shownList);
            title = list->windowTitle();
            openedOn = currentFile(list);
            for (int i = 0; i < c.movedUp; ++i) QTest::keyClick(gridOf(list), Qt::Key_Up);
            movedTo = currentFile(list);
            whenModalShows([&](QWidget* form) {
                proposed = box(form, "mahoso")->text();
                clickOk(form);
                refused = form->isVisible();
                if (refused) {
                    box(form, "mahoso")->setText(QStringLiteral("0020"));
                    clickOk(form);
                }
                saved = !form->isVisible();
                if (!saved) clickCancel(form);
            });
            QTest::keyClick(gridOf(list), Qt::Key_F2);
            QTest::keyClick(gridOf(list), Qt::Key_Escape);
        });
        const size_t notesBefore = m_prompter.notes().size();
        runProgram();
        EXPECT_EQ(title, QStringLiteral("Danh mục tài sản cố định (F2-Thêm | F3-Sửa | F8-Xóa)"));
        EXPECT_EQ(openedOn, c.files ? fileNumber(c.files) : std::string());
        EXPECT_EQ(movedTo, c.files ? fileNumber(c.files - c.movedUp) : std::string());
        EXPECT_EQ(proposed.toStdString(), c.proposed);
        EXPECT_EQ(refused, c.exists);
        if (c.exists) {
            EXPECT_EQ(notes(notesBefore), text::vni("Hoà sô ñaõ coù trong danh muïc"));
        }
        EXPECT_TRUE(saved);
        const std::vector<std::string> stored = filesStored();
        ASSERT_EQ(stored.size(), size_t(c.files) + 1);
        EXPECT_EQ(stored.back(), c.exists ? "0020" : c.proposed);
        EXPECT_EQ(m_keys.depth(), 0);
    }
}

// Leaving the asset code: a code of the catalog is taken as typed and fills only a blank name
// and unit; otherwise the list opens on the first code with the typed beginning, then with
// shorter beginnings, else on the first code, and the code chosen overwrites name and unit.
TEST_F(AssetRegisterFormsTest, LeavingTheAssetCodeLooksItUpByItsBeginning) {
    struct Case {
        const char* typed;
        const char* listOpenedOn;  // null: taken as typed, no list
        const char* code;
        const char* name;  // the catalog's
        const char* unit;
    };
    const Case cases[] = {
        {"AB", "ABC1", "ABC1", "May tien", "chiec"},  {"ABX", "ABC1", "ABC1", "May tien", "chiec"},
        {"Z", "A01", "A01", "Nha kho", "can"},        {"", "A01", "A01", "Nha kho", "can"},
        {"abd2", nullptr, "ABD2", "May khoan", "bo"},  // the typed name stays, the unit is filled
    };
    auto assets = openRegister();
    ASSERT_TRUE(assets);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        auto form = openForm(*assets);
        type(*form, "matscd", c.typed);
        type(*form, "tentscd", "Ten go tay");
        std::string listOpenedOn;
        bool listShown = false;
        QPointer<QTimer> poll = whenListShows([&](CatalogList* codes) {
            listShown = true;
            listOpenedOn = text::trimRight(codes->table().getString("matscd"));
            QTest::keyClick(gridOf(codes), Qt::Key_Escape);
        });
        form->leaveAssetCode();
        EXPECT_EQ(listShown, c.listOpenedOn != nullptr);
        if (c.listOpenedOn) {
            EXPECT_EQ(listOpenedOn, c.listOpenedOn);
        }
        EXPECT_EQ(shown(*form, "matscd").toStdString(), c.code);
        EXPECT_EQ(shown(*form, "tentscd").toStdString(), c.listOpenedOn ? c.name : "Ten go tay");
        EXPECT_EQ(shown(*form, "dvt").toStdString(), c.unit);
        EXPECT_EQ(shown(*form, "tscd_ten").toStdString(), c.name);
        EXPECT_EQ(shown(*form, "tscd_dvt").toStdString(), c.unit);
        EXPECT_EQ(shown(*form, "tennhom"), QStringLiteral("May moc thiet bi"));
        delete poll;  // still waiting when no list opened
    }
}

// The same through the program: the asset-code list over the register's own catalog opens when
// the focus leaves the field, and the name and unit follow the code chosen.
TEST_F(AssetRegisterFormsTest, TheAssetCodeListOpensFromTheFormOnLeavingTheField) {
    std::string listOpenedOn;
    QString code, name, unit, group;
    whenModalShows([&](QWidget* list) {
        whenModalShows([&](QWidget* form) {
            QApplication::setActiveWindow(form);
            box(form, "matscd")->setFocus();
            QTest::keyClicks(box(form, "matscd"), QStringLiteral("abx"));
            whenListShows([&](CatalogList* codes) {
                listOpenedOn = text::trimRight(codes->table().getString("matscd"));
                QTest::keyClick(gridOf(codes), Qt::Key_Escape);
            });
            QTest::keyClick(box(form, "matscd"), Qt::Key_Tab);
            waitUntil([&] { return box(form, "matscd")->text() == QStringLiteral("ABC1"); });
            waitUntil([&] { return !box(form, "tentscd")->text().isEmpty(); });
            code = box(form, "matscd")->text();
            name = box(form, "tentscd")->text();
            unit = box(form, "dvt")->text();
            group = box(form, "tennhom")->text();
            clickCancel(form);
        });
        QTest::keyClick(gridOf(list), Qt::Key_F2);
        QTest::keyClick(gridOf(list), Qt::Key_Escape);
    });
    runProgram();
    EXPECT_EQ(listOpenedOn, "ABC1");
    EXPECT_EQ(code, QStringLiteral("ABC1"));
    EXPECT_EQ(name, QStringLiteral("May tien"));
    EXPECT_EQ(unit, QStringLiteral("chiec"));
    EXPECT_EQ(group, QStringLiteral("May moc thiet bi"));
    EXPECT_TRUE(filesStored().empty());
}

// The working-month test on leaving the invoice or booking date, closing day 25: a date past it
// belongs to the next month, but a December date stays in December.
TEST_F(AssetRegisterFormsTest, LeavingADateNotesOneOutsideTheWorkingMonthByTheClosingDay) {
    makeMonth(kDecember);
    struct Case {
        data::Period working;
        const char* date;
        bool noted;
    };
    const Case cases[] = {
        {kMay, "26/04/2007", false},      {kMay, "25/05/2007", false},
        {kMay, "26/05/2007", true},       {kMay, "25/04/2007", true},
        {kDecember, "28/12/2007", false}, {kDecember, "26/11/2007", false},
        {kDecember, "25/11/2007", true},
    };
    const std::string note = text::vni("Ngaøy khoâng phuø hôïp vôùi thaùng hieän haønh");
    for (const Case& c : cases) {
        auto assets = openRegister(c.working);
        ASSERT_TRUE(assets);
        for (const char* field : {"ngaygs", "ngayhd"}) {
            SCOPED_TRACE(std::string(c.date) + " " + field);
            auto form = openForm(*assets);
            type(*form, field, c.date);
            const size_t before = m_prompter.notes().size();
            if (std::string_view(field) == "ngaygs")
                form->leaveBookingDate();
            else
                form->leaveInvoiceDate();
            ASSERT_EQ(m_prompter.notes().size(), before + (c.noted ? 1 : 0));
            if (c.noted) {
                EXPECT_EQ(m_prompter.notes().back().text, note);
                EXPECT_EQ(m_prompter.notes().back().mode, 301);
            }
        }
    }
}

// Entering the put-into-use date: a blank one takes the invoice date; one typed stays.
TEST_F(AssetRegisterFormsTest, ABlankPutIntoUseDateTakesTheInvoiceDate) {
    auto assets = openRegister();
    ASSERT_TRUE(assets);
    auto form = openForm(*assets);
    type(*form, "ngayhd", "10/05/2007");
    form->enterUseDate();
    EXPECT_EQ(shown(*form, "ngaydvsd"), QStringLiteral("10/05/2007"));
    type(*form, "ngaydvsd", "12/05/2007");
    form->enterUseDate();
    EXPECT_EQ(shown(*form, "ngaydvsd"), QStringLiteral("12/05/2007"));
    // Tabbing into the field does the same.
    auto tabbed = openForm(*assets);
    type(*tabbed, "ngayhd", "03/05/2007");
    tabbed->activateWindow();
    tabbed->box("ngaygs")->setFocus();
    ASSERT_TRUE(waitUntil([&] { return tabbed->box("ngaygs")->hasFocus(); }));
    QTest::keyClick(tabbed->box("ngaygs"), Qt::Key_Tab);
    EXPECT_TRUE(waitUntil([&] { return shown(*tabbed, "ngaydvsd") == "03/05/2007"; }))
        << shown(*tabbed, "ngaydvsd").toStdString();
}

// Entering a blank name or unit takes the current asset code's: before any lookup the code of
// the register row current when the form opened, then the code the lookup found.
TEST_F(AssetRegisterFormsTest, ABlankNameOrUnitTakesTheCurrentAssetCodes) {
    addRow(registerFile(), data::assetRegisterLayout(), {{"mahoso", "0001"}, {"matscd", "ABD2"}});
    auto assets = openRegister();
    ASSERT_TRUE(assets);
    auto form = openForm(*assets);
    EXPECT_EQ(shown(*form, "mahoso"), QStringLiteral("0002"));
    form->enterName();
    form->enterUnit();
    EXPECT_EQ(shown(*form, "tentscd"), QStringLiteral("May khoan"));
    EXPECT_EQ(shown(*form, "dvt"), QStringLiteral("bo"));
    type(*form, "matscd", "ABC1");
    form->leaveAssetCode();  // found as typed: the name and unit typed stay
    EXPECT_EQ(shown(*form, "tentscd"), QStringLiteral("May khoan"));
    type(*form, "tentscd", "");
    type(*form, "dvt", "");
    form->enterName();
    form->enterUnit();
    EXPECT_EQ(shown(*form, "tentscd"), QStringLiteral("May tien"));
    EXPECT_EQ(shown(*form, "dvt"), QStringLiteral("chiec"));
    type(*form, "dvt", "cai");
    form->enterUnit();
    EXPECT_EQ(shown(*form, "dvt"), QStringLiteral("cai"));
}

// Entering the rate proposes 100 over the life in years, a one-year life's 100 included; entering
// the value carried shows cost + change - accumulated - this month's.
TEST_F(AssetRegisterFormsTest, EnteringTheRateAndTheValueCarriedShowsTheirDefaults) {
    auto assets = openRegister();
    ASSERT_TRUE(assets);
    const std::pair<const char*, const char*> rates[] = {{"12", "100,0000"}, {"36", "33,3333"}};
    for (const auto& [months, rate] : rates) {
        auto form = openForm(*assets);
        type(*form, "mappkh", "01");
        type(*form, "sothangkh", months);
        form->enterRate();
        EXPECT_EQ(shown(*form, "tylekh"), QString::fromLatin1(rate)) << months;
    }
    auto form = openForm(*assets);
    type(*form, "thanhtien", "36000000");
    type(*form, "dc_ng", "4000000");
    type(*form, "hmlkktcq", "10000000");
    type(*form, "khkn", "1000000");
    form->enterCarriedValue();
    EXPECT_EQ(shown(*form, "gtclcks"), QStringLiteral("29.000.000"));
    EXPECT_TRUE(form->box("gtclcks")->isReadOnly());
}

// F8 asks, then the file leaves the list at once and the list stands on the file before it.
TEST_F(AssetRegisterFormsTest, F8RemovesTheFileFromTheListAtOnce) {
    addFiles(3);
    m_prompter.queueAnswer(kAnswerYes);
    int rowsBefore = 0, rowsAfter = 0;
    std::string after;
    whenModalShows([&](QWidget* shownList) {
        auto* list = static_cast<CatalogList*>(shownList);
        rowsBefore = list->model()->rowCount();
        QTest::keyClick(gridOf(list), Qt::Key_F8);
        rowsAfter = list->model()->rowCount();
        after = currentFile(list);
        QTest::keyClick(gridOf(list), Qt::Key_Escape);
    });
    runProgram();
    EXPECT_EQ(rowsBefore, 3);
    EXPECT_EQ(rowsAfter, 2);
    EXPECT_EQ(after, "0002");
    ASSERT_FALSE(m_prompter.boxes().empty());
    EXPECT_EQ(m_prompter.boxes().back().text, text::vni("Baïn coù chaéc chaén muoán xoùa hoà sô ") +
                                                  "0003" + text::vni(" khoâng?"));
    EXPECT_EQ(filesStored(), (std::vector<std::string>{"0001", "0002"}));
}

// F3 and OK: the form's values written into the file's row, the other fields kept.
TEST_F(AssetRegisterFormsTest, TheFormSavesTheEditedFile) {
    addFiles(2);
    QString proposedName;
    bool saved = false;
    whenModalShows([&](QWidget* list) {
        whenModalShows([&](QWidget* form) {
            proposedName = box(form, "tentscd")->text();
            box(form, "thanhtien")->setText(QStringLiteral("120000000"));
            box(form, "mabophan")->setText(QStringLiteral("SX"));
            box(form, "sothangkh")->setText(QStringLiteral("36"));
            box(form, "ngaygs")->setText(QStringLiteral("02/05/2007"));
            clickOk(form);
            saved = !form->isVisible();
            if (!saved) clickCancel(form);
        });
        QTest::keyClick(gridOf(list), Qt::Key_F3);
        QTest::keyClick(gridOf(list), Qt::Key_Escape);
    });
    runProgram();
    EXPECT_EQ(proposedName, QStringLiteral("Tai san 2"));
    EXPECT_TRUE(saved);
    auto files = openTable(registerFile(), data::assetRegisterLayout(), "MAHOSO");
    ASSERT_EQ(files->count(), 2u);
    ASSERT_TRUE(files->seek("0002", table::SeekMode::Exact));
    EXPECT_EQ(files->getNumber("thanhtien"), text::Decimal(120000000));
    EXPECT_EQ(files->getNumber("sothangkh"), text::Decimal(36));
    EXPECT_EQ(files->getString("mabophan"), "SX");
    EXPECT_EQ(files->getDate("ngaygs"), Date(2007, 5, 2));
    EXPECT_EQ(text::trimRight(files->getString("tentscd")), "Tai san 2");
    EXPECT_EQ(text::trimRight(files->getString("matscd")), "ABC1");
}

// The picker of an asset file: a number of the register at once; otherwise the lookup list,
// without F8, on the nearest file, and Enter takes the file it stands on.
TEST_F(AssetRegisterFormsTest, TheAssetFileLookupTakesANumberOrTheFileChosenInTheList) {
    addFiles(12);
    auto assets = openRegister();
    ASSERT_TRUE(assets);
    EXPECT_EQ(lookUpAssetFile(m_host, *assets, "0005"), std::optional<std::string>("0005"));
    QString title;
    std::string openedOn;
    whenListShows([&](CatalogList* list) {
        title = list->windowTitle();
        openedOn = currentFile(list);
        QTest::keyClick(gridOf(list), Qt::Key_F8);  // not bound in the lookup
        QTest::keyClick(gridOf(list), Qt::Key_Down);
        QTest::keyClick(gridOf(list), Qt::Key_Return);
    });
    EXPECT_EQ(lookUpAssetFile(m_host, *assets, "0013"), std::optional<std::string>("0011"));
    EXPECT_EQ(openedOn, "0010");  // the longest beginning a number has: 001
    EXPECT_TRUE(title.isEmpty());
    EXPECT_TRUE(m_prompter.boxes().empty());
    EXPECT_EQ(assets->files().getString("mahoso"), "0011");
    EXPECT_EQ(filesStored().size(), 12u);
    // The lookup list with a title opens on the row the caller placed.
    ASSERT_TRUE(assets->files().seek("0004", table::SeekMode::Exact));
    whenListShows([&](CatalogList* list) {
        title = list->windowTitle();
        openedOn = currentFile(list);
        QTest::keyClick(gridOf(list), Qt::Key_Escape);
    });
    KHTS_DanhMuc_Browse(m_host, *assets, RegisterListMode::Lookup,
                        text::tcvn3("Chän hå s¬ tµi s¶n"));
    EXPECT_EQ(title, ui::screenText(text::Code::Tcvn3, text::tcvn3("Chän hå s¬ tµi s¶n")));
    EXPECT_EQ(openedOn, "0004");
    EXPECT_EQ(assets->files().getString("mahoso"), "0004");
    EXPECT_EQ(m_keys.depth(), 0);
    ASSERT_TRUE(assets->close().isOk());
    // Nothing on an empty register.
    makeMonth(kMay);
    auto empty = openRegister();
    ASSERT_TRUE(empty);
    EXPECT_EQ(lookUpAssetFile(m_host, *empty, "0001"), std::nullopt);
}

}  // namespace
}  // namespace quvel::fixedassets::forms
