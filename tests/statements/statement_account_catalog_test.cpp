// The statement account catalog SOTK through the shared catalog pattern: a blank number and a
// repeated one refused with their notes, an edit that keeps the number saved in place without
// the uniqueness test, an edit that takes another listed number refused, the delete question
// and the pointer after a delete (the next account, or past the end after the last, where an
// edit does nothing); and the installed data: the catalog marks exactly the accounts that the
// installed templates' lines and the statements' fixed rules name, with the chart's names and
// kinds, and every line code a formula names stands in its template.
#include "statements/statement_account_catalog.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "data/account_table.h"
#include "data/statement_tables.h"
#include "platform/table/table.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "support/scripted_prompter.h"
#include "support/voucher_month.h"

namespace quvel::statements {
namespace {

namespace fs = std::filesystem;
using shell::EditMode;
using shell::EditResult;

class StatementAccountCatalogTest : public ::testing::Test {
  protected:
    fs::path file(std::string_view stem) const {
        return table::resolveTableFile(month.dataFolder(), std::string(stem) + ".DBF");
    }
    // The catalog holding exactly these accounts (number, name).
    std::unique_ptr<shell::CatalogPattern> open(
        const std::vector<std::pair<const char*, const char*>>& rows) {
        {
            auto t = table::Table::open(file("SOTK"), &data::statementAccountLayout(),
                                        table::OpenMode::ReadWrite);
            EXPECT_TRUE(t) << t.message();
            EXPECT_TRUE((*t)->zap());
            for (const auto& [sotk, tentk] : rows)
                EXPECT_TRUE((*t)->appendRow(
                    {{"sotk", "maxl", "tentk", "ghichu"}, {sotk, text::vni("Con"), tentk, "KQKD"}}));
            EXPECT_TRUE((*t)->close());
        }
        auto opened = openSotkCatalog({month.dataFolder(), month.period()}, prompter);
        EXPECT_TRUE(opened) << opened.message();
        if (!opened) return nullptr;
        EXPECT_TRUE((*opened)->purgeBlankKeys());
        EXPECT_TRUE((*opened)->startList(shell::ListMode::Maintenance));
        return std::move(opened.value());
    }
    EditResult add(shell::CatalogPattern& c, const std::string& sotk, const std::string& tentk) {
        auto edit = c.beginEdit(EditMode::Add);
        EXPECT_TRUE(edit.has_value());
        EXPECT_EQ(text::trimmed(edit->variables.text("sotk")), "");  // an add starts blank
        edit->variables.setText("sotk", sotk);
        edit->variables.setText("tentk", tentk);
        edit->variables.setText("ghichu", "KQKD");
        return c.save(*edit);
    }
    static bool goTo(shell::CatalogPattern& c, const char* sotk) {
        return c.table().seek(text::padRight(sotk, 8), table::SeekMode::Exact);
    }
    std::string lastNote() const {
        return prompter.notes().empty() ? "" : prompter.notes().back().text;
    }
    std::vector<std::string> accounts() const {
        std::vector<std::string> out;
        auto t = table::Table::open(file("SOTK"), &data::statementAccountLayout());
        if (!t) return out;
        EXPECT_TRUE((*t)->setOrder("sotk"));
        for ((*t)->goTop(); !(*t)->eof(); (*t)->skip())
            out.push_back(text::trimmed((*t)->getString("sotk")) + ":" +
                          text::trimRight((*t)->getString("tentk")));
        return out;
    }

    testing::VoucherMonth month;
    testing::ScriptedPrompter prompter;
};

TEST_F(StatementAccountCatalogTest, AddRefusesABlankAndARepeatedNumber) {
    auto c = open({{"511", "Doanh thu"}, {"", "Dong trong"}});
    EXPECT_EQ(accounts(), std::vector<std::string>{"511:Doanh thu"});  // the blank row purged
    EXPECT_EQ(add(*c, "  ", "Khong so"), EditResult::Refused);
    EXPECT_EQ(lastNote(), text::vni("Chöa nhaäp soá taøi khoaûn"));
    EXPECT_EQ(prompter.notes().back().mode, 301);
    EXPECT_EQ(add(*c, " 511", "Lap lai"), EditResult::Refused);
    EXPECT_EQ(lastNote(), text::vni("Soá taøi khoaûn ñaõ coù trong danh muïc"));
    EXPECT_EQ(add(*c, "632 ", "Gia von"), EditResult::Saved);
    EXPECT_EQ(accounts(), (std::vector<std::string>{"511:Doanh thu", "632:Gia von"}));
}

TEST_F(StatementAccountCatalogTest, AnEditThatKeepsTheNumberSavesInPlaceAndOneThatTakesAListedNumberIsRefused) {
    auto c = open({{"511", "Doanh thu"}, {"632", "Gia von"}});
    ASSERT_TRUE(goTo(*c, "511"));
    auto edit = c->beginEdit(EditMode::Edit);
    ASSERT_TRUE(edit.has_value());
    edit->variables.setText("tentk", "Doanh thu ban hang");
    EXPECT_EQ(c->save(*edit), EditResult::Saved);
    EXPECT_TRUE(prompter.notes().empty());

    ASSERT_TRUE(goTo(*c, "511"));
    edit = c->beginEdit(EditMode::Edit);
    edit->variables.setText("sotk", "632");
    EXPECT_EQ(c->save(*edit), EditResult::Refused);
    EXPECT_EQ(lastNote(), text::vni("Soá taøi khoaûn ñaõ coù trong danh muïc"));
    edit->variables.setText("sotk", "515");
    EXPECT_EQ(c->save(*edit), EditResult::Saved);
    EXPECT_EQ(accounts(), (std::vector<std::string>{"515:Doanh thu ban hang", "632:Gia von"}));
}

TEST_F(StatementAccountCatalogTest, DeleteAsksThenMovesOnAndPastTheLastRowAnEditDoesNothing) {
    auto c = open({{"511", "A"}, {"632", "B"}, {"911", "C"}});
    ASSERT_TRUE(goTo(*c, "632"));
    prompter.queueAnswer(kAnswerNo);
    EXPECT_FALSE(SOTK_DanhMuc_Xoa(*c, "Quvel"));
    ASSERT_EQ(prompter.boxes().size(), 1u);
    EXPECT_EQ(prompter.boxes()[0].text,
              text::vni("Baïn coù chaéc chaén muoán xoùa taøi khoaûn 632 khoâng?"));
    EXPECT_EQ(prompter.boxes()[0].mode, 222);
    EXPECT_EQ(prompter.boxes()[0].title, "Quvel");

    prompter.queueAnswer(kAnswerYes);
    EXPECT_TRUE(SOTK_DanhMuc_Xoa(*c, "Quvel"));
    ASSERT_FALSE(c->table().eof());
    EXPECT_EQ(text::trimmed(c->table().getString("sotk")), "911");  // the next account

    prompter.queueAnswer(kAnswerYes);
    EXPECT_TRUE(SOTK_DanhMuc_Xoa(*c, "Quvel"));
    EXPECT_TRUE(c->table().eof());  // past the end
    EXPECT_FALSE(c->beginEdit(EditMode::Edit).has_value());
    EXPECT_FALSE(SOTK_DanhMuc_Xoa(*c, "Quvel"));
    EXPECT_EQ(prompter.boxes().size(), 3u);  // nothing asked past the end
    EXPECT_EQ(accounts(), std::vector<std::string>{"511:A"});
}

// The codes each installed template's formulas name.
const std::map<std::string, std::vector<std::string>> kFormulaCodes = {
    {"KQKD", {"01", "02", "10", "11", "20", "21", "22", "24", "25", "30", "31", "32", "40", "50",
              "51", "52", "60"}},
    {"KQKD_MAU2", {"01", "02", "10", "11", "20", "21", "22", "30", "31", "32", "40", "41", "42",
                   "50", "60", "61", "62", "70"}},
};

// Accounts the statements read by fixed rules, with their codes: the deductions of lines 02 and
// 01 (and of the tax return's revenue), and the state-budget statement's tax lines with the
// output VAT by its leaf and the input VAT it nets.
const std::map<std::string, std::string> kFixedAccounts = {
    {"521", "KQKD"},  {"133", "NSNN"},  {"33311", "NSNN"}, {"33312", "NSNN"},
    {"3332", "NSNN"}, {"3333", "NSNN"}, {"3334", "NSNN"},  {"3335", "NSNN"},
    {"3336", "NSNN"}, {"3337", "NSNN"}, {"3338", "NSNN"},  {"3339", "NSNN"},
};

TEST(InstalledStatementAccountsTest, TheCatalogMarksExactlyTheAccountsTheTemplatesAndRulesName) {
    testing::VoucherMonth month;
    auto fileOf = [&](std::string_view stem) {
        return table::resolveTableFile(month.dataFolder(), std::string(stem) + ".DBF");
    };
    std::map<std::string, std::string> named = kFixedAccounts;
    for (const auto& [stem, codes] : kFormulaCodes) {
        auto t = table::Table::open(fileOf(stem));
        ASSERT_TRUE(t) << t.message();
        std::vector<std::string> lineCodes;
        for ((*t)->goTop(); !(*t)->eof(); (*t)->skip()) {
            lineCodes.push_back(text::trimmed((*t)->getString("maso")));
            const std::string socai = text::trimmed((*t)->getString("socai"));
            if (!socai.empty()) named[socai] = "KQKD";
        }
        for (const std::string& code : codes)
            EXPECT_NE(std::find(lineCodes.begin(), lineCodes.end(), code), lineCodes.end())
                << stem << " lacks line " << code;
    }

    auto chart = table::Table::open(month.file("TK"), &data::accountLayout());
    ASSERT_TRUE(chart);
    ASSERT_TRUE((*chart)->setOrder("sotk"));
    auto catalog = table::Table::open(fileOf("SOTK"), &data::statementAccountLayout());
    ASSERT_TRUE(catalog);
    std::map<std::string, std::string> marked;
    for ((*catalog)->goTop(); !(*catalog)->eof(); (*catalog)->skip()) {
        const std::string sotk = text::trimmed((*catalog)->getString("sotk"));
        marked[sotk] = text::trimmed((*catalog)->getString("ghichu"));
        SCOPED_TRACE(sotk);
        ASSERT_TRUE((*chart)->seek(text::padRight(sotk, 8), table::SeekMode::Exact));
        EXPECT_EQ((*catalog)->getString("maxl"), (*chart)->getString("maxl"));
        EXPECT_EQ((*catalog)->getString("tentk"), (*chart)->getString("tentk"));
    }
    EXPECT_EQ(marked, named);
    EXPECT_EQ(marked["33311"], "NSNN");
    EXPECT_TRUE(marked.find("3331") == marked.end());  // the VAT by its leaf
}

}  // namespace
}  // namespace quvel::statements
