// The dialogs of a headless run: each takes the answers named by its own fields, keeps the values
// it was opened with for the others, and refuses a value its field cannot hold or its check.
#include "quvel-dataset/answered_dialog_service.h"

#include <gtest/gtest.h>

#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "rangereports/posting_search.h"
#include "shell/reports/khoang_catalog.h"
#include "shell/reports/khoang_kh.h"
#include "shell/reports/khoang_ngay.h"
#include "shell/reports/khoang_thang.h"
#include "support/voucher_month.h"

namespace quvel::dataset {
namespace {

class AnsweredDialogsTest : public ::testing::Test {
  protected:
    AnsweredDialogsTest() {
        m_session.ddata1 = m_month.dataFolder();
        m_session._th = "03";
        m_session._nm = "2024";
    }

    testing::VoucherMonth m_month;  // March 2024
    shell::Session m_session;
};

TEST_F(AnsweredDialogsTest, AnsweredVariablesChangeAndTheOthersKeepTheirStart) {
    const shell::FieldAnswers answers{{"th1", "01"}, {"nm1", "2024"}, {"makh1", "KH001"}};
    AnsweredDialogService dialogs(answers, m_session);
    const shell::KhoangThang months = dialogs.ask(shell::KhoangThang{"05", "2023", "12", "2023", false});
    EXPECT_TRUE(months.btv);
    EXPECT_EQ(months.th1, "01");
    EXPECT_EQ(months.nm1, "2024");
    EXPECT_EQ(months.th2, "12");
    EXPECT_EQ(months.nm2, "2023");

    // makh1 is no variable of the account range: it is left as it was opened, and taken.
    const shell::KhoangTk1 accounts = dialogs.ask(shell::KhoangTk1{"111", "911", false});
    EXPECT_TRUE(accounts.btv);
    EXPECT_EQ(accounts.sotk1, "111");
    EXPECT_EQ(accounts.sotk2, "911");
    EXPECT_TRUE(dialogs.failure());
}

TEST_F(AnsweredDialogsTest, ACodeComesBackPaddedWithItsNameFromTheCatalog) {
    m_month.addCustomer("KH001", text::vni("Cöûa haøng AÙnh Döông"));
    const shell::FieldAnswers answers{
        {"ngay1", "01/03/2024"}, {"ngay2", "31/03/2024"}, {"makh1", "KH001"}};
    AnsweredDialogService dialogs(answers, m_session);
    const shell::KhoangNgay1tk one = dialogs.ask(shell::KhoangNgay1tk{});
    EXPECT_TRUE(one.btv);
    EXPECT_EQ(one.ngay1, Date(2024, 3, 1));
    EXPECT_EQ(one.ngay2, Date(2024, 3, 31));
    EXPECT_EQ(one.makh1, text::padRight("KH001", 15));
    EXPECT_EQ(one.Tensp1, text::vni("Cöûa haøng AÙnh Döông"));

    const shell::FieldAnswers unknown{{"makh1", "KH999"}};
    AnsweredDialogService other(unknown, m_session);
    const shell::KhoangNgay1tk none = other.ask(shell::KhoangNgay1tk{});
    EXPECT_TRUE(none.btv);
    EXPECT_EQ(none.Tensp1, "");
}

TEST_F(AnsweredDialogsTest, AValueItsVariableCannotHoldCancelsTheDialog) {
    struct Case {
        shell::FieldAnswers answers;
        const char* told;
    };
    const Case cases[] = {
        {{{"th1", "123"}}, "th1=123: at most 2"},
        {{{"nm1", "20245"}}, "nm1=20245: at most 4"},
        {{{"th2", "中"}}, "th2=中: "},  // no character of VNI
        {{{"ngay1", "31/02/2024"}}, "ngay1=31/02/2024: expected a date"},
    };
    for (const Case& c : cases) {
        AnsweredDialogService dialogs(c.answers, m_session);
        const shell::KhoangThang months = dialogs.ask(shell::KhoangThang{"05", "2023", "12", "2023", true});
        const shell::KhoangNgay days = dialogs.ask(shell::KhoangNgay{});
        EXPECT_FALSE(months.btv && days.btv) << c.told;
        ASSERT_FALSE(dialogs.failure()) << c.told;
        EXPECT_NE(dialogs.failure().message().find(c.told), std::string::npos)
            << dialogs.failure().message();
    }
}

// A check that refuses cancels the dialog as a value not taken does, naming the field.
TEST_F(AnsweredDialogsTest, TheDialogsCheckRefusesAsTheFormWould) {
    const shell::FieldAnswers answers{{"sotien1", "12a"}};
    AnsweredDialogService dialogs(answers, m_session);
    const rangereports::KhoangSotien amounts = dialogs.ask(rangereports::KhoangSotien{});
    EXPECT_FALSE(amounts.btv);
    ASSERT_FALSE(dialogs.failure());
    EXPECT_EQ(dialogs.failure().message().rfind("sotien1", 0), 0u) << dialogs.failure().message();
}

}  // namespace
}  // namespace quvel::dataset
