/*
 * Checks how single company settings are validated and written, and how the company's particulars
 * reach the session. Each store call returns a note when it refuses a value and nothing when it
 * has written it, so the tests look at both the note and the field afterwards. The fixture holds
 * the account and goods group tables, which serve as the lists of valid codes, beside a writable
 * settings table. Those tables must stay open while a SettingCatalogs made from them is in use, as
 * it holds plain pointers.
 */
#include "shell/catalog/company_settings.h"

#include <gtest/gtest.h>

#include "catalog_fixture.h"
#include "platform/text/codec.h"
#include "platform/text/compare.h"
#include "shell/catalog/catalog_pattern.h"

namespace quvel::shell::testing {
namespace {

class CompanySettingsTest : public CatalogFixture {
protected:
    void SetUp() override {
        CatalogFixture::SetUp();
        // Account 11 is the parent and 111 the one below it, which gives a test both an account
        // that exists but is refused and one that is accepted.
        addAccount("11", "Meï");
        addAccount("111", "Con");
        addRow(plain(data::goodsGroupLayout()), data::goodsGroupLayout(), {{"manhom", "HH"}});
        m_tk = openTable(month(data::accountLayout()), data::accountLayout(), "sotk");
        m_groups = openTable(plain(data::goodsGroupLayout()), data::goodsGroupLayout(), "manhom");
        // Opened here and not through openTable, which opens read-only, because the store
        // functions write to this table.
        auto opened = table::Table::open(plain(data::settingsLayout()), &data::settingsLayout(),
                                         table::OpenMode::ReadWrite);
        ASSERT_TRUE(opened.isOk());
        m_settings = std::move(opened.value());
    }
    // Throws on an unknown name, so a misspelt field ends the test at once and no other setting is
    // used in its place.
    static const SettingField& field(std::string_view name) {
        for (const auto& f : cauHinhFields())
            if (f.field == name) return f;
        throw std::logic_error("no such field");
    }
    // Goes back to the top first, because the fixture's only settings row is the one to read.
    std::string stored(const char* name) {
        m_settings->goTop();
        return text::trimRight(m_settings->getString(name));
    }
    std::unique_ptr<table::Table> m_tk, m_groups, m_settings;
};

TEST_F(CompanySettingsTest, StoresOnlyValidAccountsAndGroups) {
    const SettingCatalogs catalogs{m_tk.get(), m_groups.get()};
    struct Case {
        const char* field;
        const char* typed;
        bool stored;
    } cases[] = {{"tk_thuchi", "111", true}, {"tk_thuchi", "11", false},   // a parent
                 {"tk_thuchi", "112", false}, {"tk_thuchi", "", false},
                 {"tk_phaithu", " 111 ", true}, {"manhom", "HH", true},
                 {"manhom", "H", false},      {"manhom", "", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.field) + "='" + c.typed + "'");
        // Taken anew for each case, since the cases build on each other: once "111" is stored in
        // tk_thuchi, the refused "11", "112" and "" must all leave "111" there.
        const std::string before = stored(c.field);
        CatalogNote note = storeSettingText(*m_settings, field(c.field), c.typed, catalogs);
        EXPECT_EQ(!note.has_value(), c.stored);
        // An accepted code is stored without its outer blanks, so " 111 " becomes "111".
        EXPECT_EQ(stored(c.field), c.stored ? text::trimmed(c.typed) : before);
    }
}

TEST_F(CompanySettingsTest, ClosingDayGoesFromZeroToThirtyOne) {
    for (int day : {0, 25, 31}) {
        EXPECT_FALSE(storeSettingNumber(*m_settings, field("ngaykhoaso"), day).has_value());
        m_settings->goTop();
        EXPECT_EQ(m_settings->getNumber("ngaykhoaso").wholePart(), day);
    }
    // The loop above ends with 31 stored, so 31 is what each refused day must leave in place.
    for (int day : {32, 99, -1}) {
        auto note = storeSettingNumber(*m_settings, field("ngaykhoaso"), day);
        ASSERT_TRUE(note.has_value());
        EXPECT_EQ(*note, vniNote("Ngày khóa sổ phải từ 0 đến 31"));
        m_settings->goTop();
        EXPECT_EQ(m_settings->getNumber("ngaykhoaso").wholePart(), 31);
    }
}

TEST_F(CompanySettingsTest, TextsAreStoredAsTypedAndTheCompanyVariablesTrimmed) {
    const SettingCatalogs catalogs{m_tk.get(), m_groups.get()};
    ASSERT_FALSE(storeSettingText(*m_settings, field("tencongty"), "  Cong ty A  ", catalogs));
    ASSERT_FALSE(storeSettingText(*m_settings, field("dienthoai"), "0901", catalogs));
    Session session;
    // No test row fills diachi, so this old value shows that an empty setting clears the session's
    // text and does not leave it standing.
    session.m_diachi = "old";
    m_settings->goTop();
    takeCompanyParticulars(*m_settings, session);
    EXPECT_EQ(session.m_tencongty, "Cong ty A");
    EXPECT_EQ(session.m_dienthoai, "0901");
    EXPECT_EQ(session.m_diachi, "");
}

// As many letters as the field holds characters, in twice as many VNI bytes: refused, not cut.
TEST_F(CompanySettingsTest, AValueThatDoesNotFitItsFieldIsRefusedAndTheOldOneKept) {
    const SettingCatalogs catalogs{m_tk.get(), m_groups.get()};
    ASSERT_FALSE(storeSettingText(*m_settings, field("tencongty"), "Cong ty A", catalogs));
    std::string letters;
    for (int i = 0; i < 50; ++i) letters += "ệ";
    const std::string bytes = text::encode(text::Code::Vni, letters).value();
    // Makes sure of the premise: 50 letters of two bytes each give 100 bytes.
    ASSERT_EQ(bytes.size(), 100u);
    CatalogNote note = storeSettingText(*m_settings, field("tencongty"), bytes, catalogs);
    ASSERT_TRUE(note.has_value());
    // The note must name the field; upper-casing it first lets the name match in either case.
    EXPECT_NE(text::upperAscii(*note).find("TENCONGTY"), std::string::npos) << *note;
    EXPECT_EQ(stored("tencongty"), "Cong ty A");

    // The field was not set before, so zero afterwards means that nothing of the 100 was written,
    // not even a cut-off part.
    note = storeSettingNumber(*m_settings, field("sdmax"), 100);  // two digits
    ASSERT_TRUE(note.has_value());
    m_settings->goTop();
    EXPECT_TRUE(m_settings->getNumber("sdmax").isZero());
}

}  // namespace
}  // namespace quvel::shell::testing
