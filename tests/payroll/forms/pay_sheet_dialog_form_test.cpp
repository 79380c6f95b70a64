// The pay sheets' range dialogs on the one dialog form, off screen: a typed beginning of a code
// stays in the box with the first such code's name beside it, a blank box opens the catalog's
// list on the first code and takes the code chosen there, and OK gives the boxes back as left.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "data/fixed_asset_tables.h"
#include "data/payroll_tables.h"
#include "payroll/pay_sheet_dialogs.h"
#include "platform/table/table.h"
#include "platform/text/codec.h"
#include "platform/text/compare.h"
#include "shell/dialogs/forms/dialog_form.h"
#include "support/scripted_prompter.h"
#include "support/voucher_month.h"

namespace quvel::payroll {
namespace {

std::string vni(const char* utf8) { return *text::encode(text::Code::Vni, utf8); }

class PaySheetDialogForm : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto& data = m_month.dataFolder();
        testing::appendRows(table::resolveTableFile(data, "BOPHAN.DBF"), data::departmentLayout(),
                            {{{"mabophan", "01"}, {"tenbophan", vni("Phòng kế toán")}},
                             {{"mabophan", "02"}, {"tenbophan", vni("Phòng kinh doanh")}}});
        testing::appendRows(table::resolveTableFile(data, "CHUCVU.DBF"), data::positionLayout(),
                            {{{"machucvu", "KT"}, {"tenchucvu", vni("Kế toán")}},
                             {{"machucvu", "GD"}, {"tenchucvu", vni("Giám đốc")}}});
        // The lists record the code they open on and close there, as Enter would.
        const auto record = [this](const char* key) {
            return [this, key](table::Table& t) {
                listed.push_back(t.eof() ? std::string() : text::trimRight(t.getString(key)));
            };
        };
        m_lists.departments = record("mabophan");
        m_lists.positions = record("machucvu");
        m_place = {m_month.dataFolder(), m_month.period()};
    }

    QString box(QWidget& form, const char* name) {
        auto* edit = form.findChild<QLineEdit*>(QString::fromLatin1(name));
        EXPECT_NE(edit, nullptr) << name;
        return edit ? edit->text() : QString();
    }
    // The box given `text` and left.
    void leave(shell::forms::DialogForm& form, const char* name, const char* text) {
        auto* edit = form.findChild<QLineEdit*>(QString::fromLatin1(name));
        ASSERT_NE(edit, nullptr) << name;
        edit->setText(QString::fromUtf8(text));
        form.lookup(name);
    }
    static void showActive(QWidget& form) {
        form.show();
        QApplication::setActiveWindow(&form);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }

    testing::VoucherMonth m_month;
    shell::DialogPlace m_place;
    shell::LookupLists m_lists;
    testing::ScriptedPrompter m_prompter;
    std::vector<std::string> listed;
};

TEST_F(PaySheetDialogForm, ATypedBeginningStaysWithItsNameAndABlankBoxOpensTheList) {
    KhoangBp values{"01", "02", "", "", false};
    shell::DialogDescription description = describe(values, m_place);
    shell::forms::DialogForm form(nullptr, description, m_prompter, m_lists);
    showActive(form);

    leave(form, "mabophan2", "0");
    EXPECT_EQ(box(form, "mabophan2").toStdString(), "0");
    EXPECT_EQ(box(form, "txtTennv2").toStdString(), "Phòng kế toán");
    EXPECT_TRUE(listed.empty());

    leave(form, "mabophan1", "");
    EXPECT_EQ(listed, std::vector<std::string>{"01"});
    EXPECT_EQ(box(form, "mabophan1").toStdString(), "01");
    EXPECT_EQ(box(form, "txtTennv1").toStdString(), "Phòng kế toán");

    form.findChild<QPushButton*>("Command1")->click();
    EXPECT_TRUE(form.btv(false));
    EXPECT_EQ(text::trimRight(values.mabophan1), "01");
    EXPECT_EQ(text::trimRight(values.mabophan2), "0");
}

TEST_F(PaySheetDialogForm, ThePositionBoxOpensThePositionsList) {
    KhoangCv values{"GD", "KT", "", "", false};
    shell::DialogDescription description = describe(values, m_place);
    shell::forms::DialogForm form(nullptr, description, m_prompter, m_lists);
    showActive(form);
    leave(form, "machucvu2", "X");
    EXPECT_EQ(listed, std::vector<std::string>{"GD"});  // nothing holds X: the first code
    EXPECT_EQ(box(form, "machucvu2").toStdString(), "GD");
    EXPECT_EQ(box(form, "txtTennv2").toStdString(), "Giám đốc");
    leave(form, "machucvu1", "K");
    EXPECT_EQ(box(form, "machucvu1").toStdString(), "K");
    EXPECT_EQ(box(form, "txtTennv1").toStdString(), "Kế toán");
    EXPECT_EQ(listed.size(), 1u);
}

}  // namespace
}  // namespace quvel::payroll
