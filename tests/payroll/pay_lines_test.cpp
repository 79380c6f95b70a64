// The pay-line forms' table side: the add form's offers, the values set on leaving the grade and
// the other deductions, the warnings of both forms with their amounts, and the save that stores
// whatever was typed. Every figure expected is worked out here by hand from the Part's rules.
#include "payroll/pay_lines.h"

#include <gtest/gtest.h>

#include "data/payroll_tables.h"
#include "platform/text/literal.h"
#include "support/scripted_prompter.h"
#include "support/voucher_month.h"

namespace quvel::payroll {
namespace {

using shell::EditMode;
using shell::EditResult;
using shell::RecordVariables;
using text::vni;
using Strings = std::vector<std::string>;

// Month and year of the data folder that the form tests open their pay lines in.
const data::Period kMonth{3, 2024};
// Percentages in the order trubhxh, trubhyt, bhtn. On a base salary of 5,000,000 they give
// 400,000, 75,000 and 50,000, the figures rightLine holds.
const InsuranceRates kRates{Decimal(8), *Decimal::parse("1.5"), Decimal(1)};

// The parse result is dereferenced unchecked, so pass only literals that are known to parse.
Decimal d(const char* text) { return *Decimal::parse(text); }

// The employee's own data that a line is checked against. It has to agree with rightLine in lcb,
// pcnl and songuoipt, otherwise the test of a right line would draw warnings. The code is padded
// with blanks to twelve characters, and "C" makes the employee insured.
LineEmployee employee(const char* phainopbh = "C") {
    LineEmployee e;
    e.manv = "NV01        ";
    e.lcb = d("5000000");
    e.pcnl = d("500000");
    e.songuoipt = d("1");
    e.phainopbh = phainopbh;
    return e;
}

// A line of the insured employee whose every figure is right:
//   day rate round(5,500,000 / 26, 4) = 211,538.4615, luongnc round(x 24) = 5,076,923;
//   grade B: pchqabc = -round(507,692.3) = -507,692;
//   tongcong = 5,076,923 + 1,000,000 - 507,692 = 5,569,231;
//   insurance on 5,000,000 at 8 / 1.5 / 1 %: 400,000, 75,000, 50,000;
//   taxable 5,569,231 - 525,000 = 5,044,231: round(504,423.1) - 250,000 = 254,423;
//   conlanh = 5,569,231 - 525,000 - 254,423 - 1,000,000 (advance) = 3,789,808.
RecordVariables rightLine() {
    // Fields not set below stay blank and count as 0 in the sums. With gtgcbt and gtgcpt blank,
    // the one dependant deducts nothing, so the taxable income is just the gross less the
    // insurance.
    RecordVariables v = RecordVariables::blank(data::payLineLayout().fields);
    v.setText("manv", "NV01");
    v.setText("xeploai", "B");
    // These amounts depend on one another: changing one means working out again those derived from
    // it, here and in the expected messages and offers of the tests below.
    const std::pair<const char*, const char*> numbers[] = {
        {"lcb", "5000000"},     {"pcnl", "500000"},      {"ngaychuan", "26"},
        {"ngaycong", "24"},     {"luongnc", "5076923"},  {"pcdoanhso", "1000000"},
        {"pchqabc", "-507692"}, {"tongcong", "5569231"}, {"trubhxh", "400000"},
        {"trubhyt", "75000"},   {"bhtn", "50000"},       {"songuoipt", "1"},
        {"thuetncn", "254423"}, {"tamung", "1000000"},   {"conlanh", "3789808"},
    };
    for (const auto& [field, value] : numbers) v.setNumber(field, d(value));
    return v;
}

// The fields whose warning compares the line with the employee or with a formula. The grade's
// allowance, pchqabc, is left out because a typed value there is not questioned.
const char* const kQuestioned[] = {"lcb",     "pcnl",    "songuoipt", "luongnc",  "tongcong",
                                   "trubhxh", "trubhyt", "bhtn",      "thuetncn", "conlanh"};

TEST(PayLineWarnings, ARightLineDrawsNone) {
    const RecordVariables line = rightLine();
    for (const char* field : kQuestioned)
        EXPECT_EQ(pay_line_rules::warning(field, line, employee(), kRates), std::nullopt) << field;
}

// Most cases change one figure of a right line and ask for the warning of one field, which need
// not be the field changed: a new lcb makes the unchanged trubhxh wrong. The lcb warning compares
// with the employee, but the insurance is worked out on the line's own lcb, so 4,000,000 at 8 %
// expects 320,000.
TEST(PayLineWarnings, EachFieldThatDiffersWithItsAmount) {
    struct Case {
        const char* what;
        const char* field;  // the field left
        // Laid over the right line before the warning is asked for. Empty means the right line as
        // it stands, which for an uninsured employee still holds 400,000 of trubhxh and yet draws
        // no warning.
        std::vector<std::pair<const char*, const char*>> typed;
        const char* phainopbh;
        // The whole message, or none when the field is not questioned. Amounts are right-aligned
        // in ten characters with dots between the thousands, while the dependants take two
        // characters.
        std::optional<std::string> shown;
    };
    // A right amount of 0 is shown as blanks over the full width of ten, not as a digit.
    const std::string tenBlanks(10, ' ');
    // Two tax cases show that the typed value matters as well as the formula. With gtgcbt at
    // 11,000,000 the income is 5,044,231 - 11,000,000 = -5,955,769 and the tax due 0, so the
    // 254,423 on the line is questioned. A typed tax of 0 is accepted even where 254,423 is due.
    // The net pay case is 50,000 too high, exactly the bhtn left out.
    const Case cases[] = {
        {"capability allowance",
         "pcnl",
         {{"pcnl", "600000"}},
         "C",
         vni("PC naêng löïc khoâng ñuùng! soá ñuùng laø:") + "   500.000"},
        {"base salary",
         "lcb",
         {{"lcb", "4000000"}},
         "C",
         vni("Löông cô baûn khoâng ñuùng! soá ñuùng laø:") + " 5.000.000"},
        {"dependants",
         "songuoipt",
         {{"songuoipt", "3"}},
         "C",
         vni("Soá ngöôøi phuï thuoäc khoâng ñuùng! soá ñuùng laø:") + " 1"},
        {"day-rate pay",
         "luongnc",
         {{"luongnc", "5000000"}},
         "C",
         vni("Löông ngaøy coâng tính khaùc vôùi coâng thöùc! Soá ñuùng laø: ") + " 5.076.923"},
        {"day-rate pay with standard days of 0: the formula gives 0",
         "luongnc",
         {{"ngaychuan", "0"}},
         "C",
         vni("Löông ngaøy coâng tính khaùc vôùi coâng thöùc! Soá ñuùng laø: ") + tenBlanks},
        {"day-rate pay of 0 with standard days of 0",
         "luongnc",
         {{"ngaychuan", "0"}, {"luongnc", "0"}},
         "C",
         std::nullopt},
        {"gross",
         "tongcong",
         {{"tongcong", "5000000"}},
         "C",
         vni("Toång coäng khoâng ñuùng!Soá ñuùng ") + " 5.569.231"},
        {"social insurance",
         "trubhxh",
         {{"trubhxh", "0"}},
         "C",
         vni("BHXH khoâng ñuùng! soá ñuùng laø: ") + "   400.000"},
        {"social insurance on the line's own base salary",
         "trubhxh",
         {{"lcb", "4000000"}},
         "C",
         vni("BHXH khoâng ñuùng! soá ñuùng laø: ") + "   320.000"},
        {"health insurance",
         "trubhyt",
         {{"trubhyt", "70000"}},
         "C",
         vni("BHYT khoâng ñuùng! soá ñuùng laø: ") + "    75.000"},
        {"unemployment insurance",
         "bhtn",
         {{"bhtn", "0"}},
         "C",
         vni("BHTN khoâng ñuùng! soá ñuùng laø: ") + "    50.000"},
        {"an uninsured employee's social insurance", "trubhxh", {}, "K", std::nullopt},
        {"an uninsured employee's health insurance",
         "trubhyt",
         {{"trubhyt", "1"}},
         "K",
         std::nullopt},
        {"an uninsured employee's unemployment insurance", "bhtn", {}, "", std::nullopt},
        {"a tax that differs",
         "thuetncn",
         {{"thuetncn", "250000"}},
         "C",
         vni("Thueá TNCN khoâng ñuùng!")},
        {"a tax of 0 whatever the income", "thuetncn", {{"thuetncn", "0"}}, "C", std::nullopt},
        {"a tax on an income at or below 0",
         "thuetncn",
         {{"gtgcbt", "11000000"}},
         "C",
         vni("Thueá TNCN khoâng ñuùng!")},
        {"a tax right for the dependants' deduction",
         "thuetncn",
         {{"gtgcpt", "4400000"}, {"gtgcbt", "11000000"}, {"thuetncn", "0"}},
         "C",
         std::nullopt},
        {"net pay without the unemployment insurance",
         "conlanh",
         {{"conlanh", "3839808"}},
         "C",
         vni("Soá tieàn coøn laõnh khoâng ñuùng! soá ñuùng ") + " 3.789.808"},
        {"the performance allowance is not questioned",
         "pchqabc",
         {{"pchqabc", "1"}},
         "C",
         std::nullopt},
    };
    for (const Case& c : cases) {
        // A fresh line for each case, so that the changes of one don't reach the next.
        RecordVariables line = rightLine();
        for (const auto& [field, value] : c.typed) line.setNumber(field, d(value));
        EXPECT_EQ(pay_line_rules::warning(c.field, line, employee(c.phainopbh), kRates), c.shown)
            << c.what;
    }
}

// An offer is the value the add form proposes for a field. Master data comes from the employee and
// the other figures from what the line holds, so the order in which fields are filled decides what
// later offers are worked out from.
TEST(PayLineOffers, TheAddFormOffersTheMasterDataAndTheFormulas) {
    struct Case {
        const char* field;
        const char* phainopbh;
        // None means that the form proposes nothing for the field. That differs from an offer of
        // 0, which an uninsured employee gets for the three insurances.
        std::optional<Decimal> offered;
    };
    const Case cases[] = {
        {"lcb", "C", d("5000000")},       {"pcnl", "C", d("500000")},
        {"songuoipt", "C", d("1")},       {"luongnc", "C", d("5076923")},
        {"tongcong", "C", d("5569231")},  {"trubhxh", "C", d("400000")},
        {"trubhyt", "C", d("75000")},     {"bhtn", "C", d("50000")},
        {"trubhxh", "K", Decimal()},      {"trubhyt", "K", Decimal()},
        {"bhtn", "K", Decimal()},         {"thuetncn", "C", d("254423")},
        {"conlanh", "C", d("3789808")},   {"pchqabc", "C", std::nullopt},
        {"pcdoanhso", "C", std::nullopt}, {"tamung", "C", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pay_line_rules::offer(c.field, rightLine(), employee(c.phainopbh), kRates),
                  c.offered)
            << c.field << " " << c.phainopbh;
    // Standard days of 0: the day-rate pay offered is 0, nothing divides by them.
    RecordVariables noDays = rightLine();
    noDays.setNumber("ngaychuan", Decimal());
    EXPECT_EQ(pay_line_rules::offer("luongnc", noDays, employee(), kRates), Decimal());
}

// Leaving a field changes the line in place and returns the messages to show. A grade that matches
// none keeps the old allowance, and a blank one also draws a message. A blank before the grade is
// ignored, so " A" counts as "A" and sets 0.
TEST(PayLineLeaving, TheGradeSetsTheAllowanceAndTheDeductionsTheNetPay) {
    struct Case {
        const char* grade;
        Decimal pchqabc;  // after leaving the grade; the line held 12,345 before
        Strings messages;
    };
    // On luongnc 5,076,923: 20 % is 1,015,384.6, 10 % 507,692.3, 5 % 253,846.15.
    const Case cases[] = {
        {"A++", d("1015385"), {}},
        {"A+", d("507692"), {}},
        {"A1/2+", d("253846"), {}},
        {"A-", d("-253846"), {}},
        {" A", Decimal(), {}},
        {"AX", Decimal(), {}},
        {"B", d("-507692"), {}},
        {"C", d("-1015385"), {}},
        {"a+", d("12345"), {}},
        {"X", d("12345"), {}},
        {"", d("12345"), {vni("Chöa choïn loaïi ABC!")}},
    };
    for (const Case& c : cases) {
        RecordVariables line = rightLine();
        // No grade gives 12,345 here, so a kept allowance can be told from one that was set, even
        // from one set to 0.
        line.setNumber("pchqabc", d("12345"));
        line.setText("xeploai", c.grade);
        EXPECT_EQ(pay_line_rules::leave("xeploai", line), c.messages) << c.grade;
        EXPECT_EQ(line.number("pchqabc"), c.pchqabc) << c.grade;
        EXPECT_EQ(line.number("tongcong"), d("5569231")) << c.grade;  // not recomputed
    }
    RecordVariables line = rightLine();
    // Cleared first, so that the value found afterwards must come from leaving trukhac: 3,789,808
    // - 89,808 = 3,700,000.
    line.setNumber("conlanh", Decimal());
    line.setNumber("trukhac", d("89808"));
    EXPECT_TRUE(pay_line_rules::leave("trukhac", line).empty());
    EXPECT_EQ(line.number("conlanh"), d("3700000"));
}

// Runs the forms on a real pay-line table of the month. The table is declared after the month
// folder and so is destroyed before it.
class PayLineFormTest : public ::testing::Test {
  protected:
    void SetUp() override {
        auto opened = table::Table::open(m_month.file("LG"), &data::payLineLayout(),
                                         table::OpenMode::ReadWrite);
        ASSERT_TRUE(opened) << opened.status().message();
        m_lines = std::move(*opened);
        // The list moves in the order of this tag, so the next line is the next by employee code.
        ASSERT_TRUE(m_lines->setOrder("MANV"));
    }
    void TearDown() override {
        // The pointer is empty when the test has already closed the table through stored().
        if (m_lines) EXPECT_TRUE(m_lines->close());
    }
    // Reads back from the file what was really written. The table is closed and released first, so
    // this must be a test's last use of m_lines.
    Strings stored(const std::vector<const char*>& fields) {
        EXPECT_TRUE(m_lines->close());
        m_lines.reset();
        return testing::tableRows(m_month.file("LG"), fields);
    }

    testing::VoucherMonth m_month{kMonth};
    testing::ScriptedPrompter m_prompter;
    std::unique_ptr<table::Table> m_lines;
};

TEST_F(PayLineFormTest, TheAddFormOffersWarnsAndStoresTheTypedAmount) {
    // The employee code is never typed in this test: the NV01 found in the file at the end comes
    // from the employee given here.
    std::optional<PayLineEdit> edit = beginPayLine(EditMode::Add, employee(), *m_lines);
    ASSERT_TRUE(edit);
    RecordVariables& line = edit->line;
    // Nothing is offered before a field is entered.
    EXPECT_TRUE(line.number("lcb").isZero());
    // Both are entered before luongnc because its offer divides their sum on the line by the
    // standard days.
    for (const char* field : {"lcb", "pcnl"})
        line.setNumber(field, *pay_line_rules::offer(field, line, employee(), kRates));
    line.setNumber("ngaychuan", d("26"));
    line.setNumber("ngaycong", d("24"));
    EXPECT_EQ(pay_line_rules::offer("luongnc", line, employee(), kRates), d("5076923"));
    // Differs from the offered 5,076,923 on purpose: the warning only informs, and the save must
    // keep the typed amount.
    line.setNumber("luongnc", d("5000000"));
    EXPECT_EQ(pay_line_rules::warning("luongnc", line, employee(), kRates),
              vni("Löông ngaøy coâng tính khaùc vôùi coâng thöùc! Soá ñuùng laø: ") + " 5.076.923");
    // The later offers use what the line holds now.
    EXPECT_EQ(pay_line_rules::offer("tongcong", line, employee(), kRates), d("5000000"));
    ASSERT_EQ(savePayLine(*edit, *m_lines, m_prompter), EditResult::Saved);
    EXPECT_TRUE(m_prompter.notes().empty());
    EXPECT_EQ(stored({"manv", "lcb", "pcnl", "ngaychuan", "ngaycong", "luongnc"}),
              Strings{"NV01/5000000/500000/26.00/24.00/5000000"});
}

TEST_F(PayLineFormTest, TheEditFormChangesTheGradeAndWarnsOnTheStaleGross) {
    // This local hides the fixture's stored(), hence the this-> in the last check.
    RecordVariables stored = rightLine();
    stored.setText("xeploai", "A");
    stored.setNumber("pchqabc", Decimal());
    // Right for grade A, whose allowance is 0: 5,076,923 + 1,000,000. Once the grade becomes B,
    // 507,692 comes off and the right gross is 5,569,231.
    stored.setNumber("tongcong", d("6076923"));
    ASSERT_TRUE(stored.appendTo(*m_lines));
    // The edit form takes the line the table stands on, so the table is placed on the new one
    // first.
    m_lines->goTop();
    std::optional<PayLineEdit> edit = beginPayLine(EditMode::Edit, employee(), *m_lines);
    ASSERT_TRUE(edit);
    edit->line.setText("xeploai", "B");
    EXPECT_TRUE(pay_line_rules::leave("xeploai", edit->line).empty());
    EXPECT_EQ(edit->line.number("pchqabc"), d("-507692"));
    EXPECT_EQ(edit->line.number("tongcong"), d("6076923"));
    EXPECT_EQ(pay_line_rules::warning("tongcong", edit->line, employee(), kRates),
              vni("Toång coäng khoâng ñuùng!Soá ñuùng ") + " 5.569.231");
    // The gross is saved as it stood, although the warning has just named another amount.
    ASSERT_EQ(savePayLine(*edit, *m_lines, m_prompter), EditResult::Saved);
    EXPECT_EQ(this->stored({"manv", "xeploai", "pchqabc", "tongcong"}),
              Strings{"NV01/B/-507692/6076923"});
}

// F8 of the pay-line list: nothing on no line; a refusal keeps the line; a yes deletes it and
// leaves the list on the next line, or on the one before when it was the last.
TEST_F(PayLineFormTest, TheDeleteAsksThenMovesToTheNextLine) {
    // With no line to delete, the call returns before asking, so it leaves no box to be counted
    // among the three below.
    EXPECT_FALSE(removePayLine(*m_lines, m_prompter, "Quvel"));
    EXPECT_TRUE(m_prompter.boxes().empty());

    // The three lines share one employee code, so the advance is what tells them apart.
    for (const char* amount : {"1", "2", "3"}) {
        RecordVariables line = rightLine();
        line.setNumber("tamung", d(amount));
        ASSERT_TRUE(line.appendTo(*m_lines));
    }
    struct Step {
        int answer;
        const char* standing;  // tamung of the line the list stands on before
        bool deleted;
        const char* after;  // tamung of the current line afterwards
    };
    // The steps build on each other. Refusing on 2 keeps it current; deleting 2 moves on to 3;
    // deleting 3, by then the last, falls back to 1.
    const Step steps[] = {{0, "2", false, "2"}, {1, "2", true, "3"}, {1, "3", true, "1"}};
    for (const Step& step : steps) {
        m_lines->goTop();
        while (!m_lines->eof() && m_lines->getNumber("tamung") != d(step.standing)) m_lines->skip();
        ASSERT_FALSE(m_lines->eof()) << step.standing;
        // The answer must be queued before the call, which asks its question while it runs.
        m_prompter.queueAnswer(step.answer);
        EXPECT_EQ(removePayLine(*m_lines, m_prompter, "Quvel"), step.deleted) << step.standing;
        ASSERT_FALSE(m_lines->eof()) << step.standing;
        EXPECT_EQ(m_lines->getNumber("tamung"), d(step.after)) << step.standing;
    }
    ASSERT_EQ(m_prompter.boxes().size(), 3u);
    EXPECT_EQ(m_prompter.boxes()[0].text,
              vni("Baïn coù chaéc chaén muoán xoaù chi tieát löông NV naøy:  khoâng?"));
    EXPECT_EQ(m_prompter.boxes()[0].mode, 222);
    EXPECT_EQ(m_prompter.boxes()[0].title, "Quvel");
    EXPECT_EQ(stored({"tamung"}), Strings{"1"});
}

TEST_F(PayLineFormTest, AnAmountTooWideIsRefusedNamingItsFieldAndNothingIsWritten) {
    ASSERT_TRUE(rightLine().appendTo(*m_lines));
    m_lines->goTop();
    std::optional<PayLineEdit> edit = beginPayLine(EditMode::Edit, employee(), *m_lines);
    ASSERT_TRUE(edit);
    edit->line.setNumber("pcdoanhso", d("1000000000000000"));  // 16 digits in a field of 15
    // This amount would fit by itself. It shows that a refused save writes none of the changes,
    // not even those in other fields.
    edit->line.setNumber("tamung", d("7"));
    EXPECT_EQ(savePayLine(*edit, *m_lines, m_prompter), EditResult::Refused);
    ASSERT_EQ(m_prompter.notes().size(), 1u);
    EXPECT_EQ(m_prompter.notes()[0].mode, 301);
    EXPECT_NE(m_prompter.notes()[0].text.find("PCDOANHSO"), std::string::npos)
        << m_prompter.notes()[0].text;
    std::optional<PayLineEdit> added = beginPayLine(EditMode::Add, employee(), *m_lines);
    ASSERT_TRUE(added);
    // A negative amount that is too wide is refused as well, and a refused add must not leave a
    // new line behind.
    added->line.setNumber("conlanh", d("-1000000000000000"));
    EXPECT_EQ(savePayLine(*added, *m_lines, m_prompter), EditResult::Refused);
    // One line, with both amounts as first appended: neither the refused edit nor the refused add
    // reached the file.
    EXPECT_EQ(stored({"manv", "pcdoanhso", "tamung"}), Strings{"NV01/1000000/1000000"});
}

}  // namespace
}  // namespace quvel::payroll
