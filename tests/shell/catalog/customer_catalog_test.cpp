/*
 * Checks the customer catalog: how customer balances are carried into the receivable and payable
 * accounts, and when a code may be added, renamed or deleted. Tests first write accounts,
 * customers and vouchers to the month's tables, then open the catalog on them. afterForm derives
 * the account figures, which are read back through a separate table handle. Saving and removing
 * answer with a result, while the scripted prompter records the notes and boxes shown and supplies
 * the answers to questions.
 */
#include "shell/catalog/customer_catalog.h"

#include <gtest/gtest.h>

#include "catalog_fixture.h"
#include "platform/text/compare.h"
#include "shell/catalog/account_catalog.h"

namespace quvel::shell::testing {
namespace {

class CustomerCatalogTest : public CatalogFixture {
protected:
    // The row is first appended with its code alone, then the table is opened again and the
    // balances go into the last row. With no order set, the last row is the one just appended.
    void addCustomer(const std::string& code, std::initializer_list<Field> balances = {}) {
        auto file = month(data::customerLayout());
        addRow(file, data::customerLayout(), {{"makh", code}});
        auto opened = table::Table::open(file, &data::customerLayout(), table::OpenMode::ReadWrite);
        ASSERT_TRUE(opened.isOk());
        (*opened)->goBottom();
        for (const auto& [name, value] : balances)
            ASSERT_TRUE((*opened)->replace(name, *text::Decimal::parse(value)).isOk());
    }
    // Call this after the rows are in place. The list is started in maintenance mode here, so
    // tests can seek, edit and remove at once.
    std::unique_ptr<CatalogPattern> open() {
        auto opened = openKhCatalog(m_place, m_prompter);
        EXPECT_TRUE(opened.isOk()) << opened.message();
        if (!opened) return nullptr;
        EXPECT_TRUE(opened.value()->startList(ListMode::Maintenance).isOk());
        return std::move(opened.value());
    }
    // Opens the account table afresh on each call, so it reads what the catalog has written to the
    // file. The key is padded to the 8 characters used for an exact seek, and decimals are
    // dropped.
    long long accountBalance(const std::string& number, const char* field) {
        auto tk = openTable(month(data::accountLayout()), data::accountLayout(), "sotk");
        EXPECT_TRUE(tk->seek(text::padRight(number, 8), table::SeekMode::Exact)) << number;
        return tk->getNumber(field).wholePart();
    }
    // An exact seek with the code padded to 15 characters, so FREE cannot stop on a longer code
    // that begins with it.
    static bool goTo(CatalogPattern& catalog, const std::string& code) {
        return catalog.table().seek(text::padRight(code, 15), table::SeekMode::Exact);
    }
};

// Receivable: debits 500,000 and 200,000 against a credit of 900,000 net to a credit of
// 200,000; payable: a credit of 400,000 against a debit of 100,000. The parents 13 and 33 and
// the top account 3 take the new figures.
TEST_F(CustomerCatalogTest, ReDerivationNetsTheCustomersIntoTheSettingsAccounts) {
    addAccount("13", "Meï");
    // The odd starting figures must disappear: the derived balance replaces them and is not added
    // to them.
    addAccount("131", "Con", 123, 456);
    addAccount("3", "Meï");
    addAccount("33", "Meï");
    addAccount("331", "Con", 1, 1);
    // The fields ending in nt are netted on their own: 10.5 debit against 2.25 credit leaves 8.25
    // debit on account 131, although its main balance falls on the credit side.
    addCustomer("A", {{"sdno131", "500000"}, {"sdco331", "400000"}, {"sdno131nt", "10.5"}});
    addCustomer("B", {{"sdno131", "200000"}, {"sdno331", "100000"}});
    addCustomer("C", {{"sdco131", "900000"}, {"sdco131nt", "2.25"}});
    auto catalog = open();
    // Puts the list on a middle row, so the check after afterForm can tell that the derivation
    // brought it back to B.
    ASSERT_TRUE(goTo(*catalog, "B"));
    catalog->afterForm();  // the form was cancelled: the accounts are derived all the same
    EXPECT_EQ(text::trimRight(catalog->table().getString("makh")), "B");
    EXPECT_TRUE(m_prompter.boxes().empty());
    struct Expected {
        const char* account;
        const char* field;
        // Account 131 has 700,000 debit against 900,000 credit, so its debit becomes 0 and its
        // credit 200,000. Each account keeps only one side of the net, which is why the zeros are
        // checked as well.
        long long value;
    } expected[] = {{"131", "sdno", 0},      {"131", "sdco", 200000}, {"331", "sdno", 0},
                    {"331", "sdco", 300000}, {"13", "sdco", 200000},  {"33", "sdco", 300000},
                    {"3", "sdco", 300000},   {"3", "sdno", 0}};
    for (const auto& e : expected) {
        SCOPED_TRACE(std::string(e.account) + " " + e.field);
        EXPECT_EQ(accountBalance(e.account, e.field), e.value);
    }
    // Read directly because accountBalance keeps only the whole part and would turn 8.25 into 8.
    auto tk = openTable(month(data::accountLayout()), data::accountLayout(), "sotk");
    ASSERT_TRUE(tk->seek(text::padRight("131", 8), table::SeekMode::Exact));
    EXPECT_EQ(tk->getNumber("sdnont"), text::Decimal::parse("8.25").value());
    EXPECT_TRUE(tk->getNumber("sdcont").isZero());
}

TEST_F(CustomerCatalogTest, ASettingThatIsNoAccountGoesToTheFirstAccountBeginningWithIt) {
    auto settings = table::Table::open(plain(data::settingsLayout()), &data::settingsLayout(),
                                       table::OpenMode::ReadWrite);
    ASSERT_TRUE(settings.isOk());
    (*settings)->goTop();
    // No account 13 exists in this test, only 131 and 133, which begin with it. The payable
    // setting is emptied to bring up the message checked at the end.
    ASSERT_TRUE((*settings)->replace("tk_phaithu", "13").isOk());
    ASSERT_TRUE((*settings)->replace("tk_phaitra", "").isOk());
    // Lets go of the settings table before the catalog is opened on the same folder.
    settings.value().reset();
    // 133 is stored before 131 on purpose: the first account is meant in order of number, not in
    // order of storage. So 131 takes the 70 and 133 keeps its 5.
    addAccount("133", "Con", 5, 5);
    addAccount("131", "Con", 5, 5);
    addCustomer("A", {{"sdno131", "70"}});
    auto catalog = open();
    catalog->afterForm();
    EXPECT_EQ(accountBalance("131", "sdno"), 70);
    EXPECT_EQ(accountBalance("133", "sdno"), 5);
    // One box only, for the empty payable setting; the receivable one that had to fall back on 131
    // is not reported.
    ASSERT_EQ(m_prompter.boxes().size(), 1u);
    EXPECT_EQ(m_prompter.boxes()[0].text,
              text::vni("Taøi khoaûn phaûi traû nhaø cung caáp chöa xaùc ñònh!"));
}

TEST_F(CustomerCatalogTest, AnEmptyCatalogSetsBothAccountsToZero) {
    // All four figures start above zero, so a derivation that skipped accounts without customers
    // would leave them and fail.
    addAccount("131", "Con", 10, 20);
    addAccount("331", "Con", 30, 40);
    auto catalog = open();
    catalog->afterForm();
    for (const char* account : {"131", "331"})
        for (const char* field : {"sdno", "sdco"}) EXPECT_EQ(accountBalance(account, field), 0);
}

// A customer used anywhere in this month's vouchers keeps its code: on a header, a posting
// line, a sales or a purchase invoice line.
TEST_F(CustomerCatalogTest, ACustomerUsedInAnyVoucherTableIsNeitherRenamedNorDeleted) {
    // Runs in step with codes below: entry i of one belongs to entry i of the other, so each
    // customer is used in exactly one voucher table.
    const table::RecordLayout* layouts[] = {&data::voucherHeaderLayout(), &data::postingLineLayout(),
                                            &data::salesInvoiceLayout(),
                                            &data::purchaseInvoiceLayout()};
    const char* codes[] = {"H", "L", "S", "P"};
    for (int i = 0; i < 4; ++i) {
        addCustomer(codes[i]);
        addRow(month(*layouts[i]), *layouts[i], {{"makh", codes[i]}});
    }
    addCustomer("FREE");
    // FREE1 begins with FREE but is a different code. Deleting FREE must still succeed, so use is
    // judged by the whole code.
    addRow(month(data::voucherHeaderLayout()), data::voucherHeaderLayout(), {{"makh", "FREE1"}});
    auto catalog = open();
    const std::string used = text::vni("Maõ khaùch haøng ñaõ coù maët trong chöùng töø");
    for (const char* code : codes) {
        SCOPED_TRACE(code);
        ASSERT_TRUE(goTo(*catalog, code));
        // No answer is queued, since a customer in use is refused with a note before any question
        // is put.
        EXPECT_FALSE(catalog->remove());
        EXPECT_EQ(m_prompter.notes().back().text, used);
        auto edit = catalog->beginEdit(EditMode::Edit);
        // The new code, such as HX, is unknown to the catalog, so only the use in the vouchers can
        // be the reason for refusal.
        edit->variables.setText("makh", std::string(code) + "X");
        EXPECT_EQ(catalog->save(*edit), EditResult::Refused);
        EXPECT_EQ(m_prompter.notes().back().text, used);
    }
    ASSERT_TRUE(goTo(*catalog, "FREE"));
    // The answer has to be queued before remove asks for it.
    m_prompter.queueAnswer(kAnswerYes);
    EXPECT_TRUE(catalog->remove());
    // The refusals above were notes, so the first box is the confirmation for FREE.
    EXPECT_EQ(m_prompter.boxes().front().text,
              text::vni("Baïn coù chaéc chaén muoán xoùa maõ khaùch haøng FREE khoâng?"));
}

TEST_F(CustomerCatalogTest, AddStartsBlankAndRefusesAKnownCode) {
    addCustomer("KH01");
    auto catalog = open();
    auto edit = catalog->beginEdit(EditMode::Add);
    EXPECT_EQ(text::trimRight(edit->variables.text("makh")), "");
    edit->variables.setText("makh", "");
    EXPECT_EQ(catalog->save(*edit), EditResult::Refused);
    EXPECT_EQ(m_prompter.notes().back().text, text::vni("Chöa nhaäp maõ kh¸ch haøng"));
    // The blanks around the code do not make it new: it is compared without them and found as
    // KH01.
    edit->variables.setText("makh", " KH01 ");
    EXPECT_EQ(catalog->save(*edit), EditResult::Refused);
    EXPECT_EQ(m_prompter.notes().back().text, text::vni("Maõ khaùch haøng ñaõ coù trong danh muïc"));
    // The same edit goes on after two refusals; only its code is replaced.
    edit->variables.setText("makh", "KH02");
    EXPECT_EQ(catalog->save(*edit), EditResult::Saved);
    // KH01 and KH02: the refused saves have added no row.
    EXPECT_EQ(catalog->table().count(), 2u);
}

}  // namespace
}  // namespace quvel::shell::testing
