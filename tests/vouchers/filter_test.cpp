/*
 * Checks which vouchers stay visible under the F7 filter, from single criteria up to the whole
 * procedure. The fixture fills a month with three vouchers and opens a VoucherList on it; a test
 * then either installs the condition from buildFilter itself or lets trichloc do so with a
 * prepared dialog answer. Results are read by walking the list's table, so the active filter and
 * the cursor are state that the checks share. The last test needs no list and looks at the range
 * warnings alone.
 */
#include <gtest/gtest.h>

#include "platform/table/table.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "support/scripted_prompter.h"
#include "vouchers/filter_condition.h"
#include "vouchers/filter_procedure.h"
#include "vouchers/header_procedures.h"
#include "support/voucher_month.h"
#include "vouchers/voucher_notes.h"

namespace quvel::vouchers {
namespace {

using data::VoucherKind;
using testing::VoucherMonth;

// Walks the table from top to end under whatever filter is active, then puts the cursor back, so a
// test can still check the current voucher afterwards. An at of 0 means there was no current
// voucher, and the cursor then stays at the end.
std::vector<std::string> listed(VoucherList& list) {
    std::vector<std::string> numbers;
    table::Table& ct = list.ct();
    const uint32_t at = list.hasCurrent() ? ct.recno() : 0;
    for (ct.goTop(); !ct.eof(); ct.skip(1)) numbers.push_back(ct.getString(list.numberField()));
    if (at) ct.go(at);
    return numbers;
}

// Plays the user: the start values are ignored and the prepared answer is returned, where nullopt
// stands for Cancel.
FilterDialog answering(std::optional<FilterValues> values) {
    return [values](const FilterValues&) { return values; };
}

// Three vouchers of one kind: on its contra side 511, 5111 and 5121; customers A, B and B1.
class FilterTest : public ::testing::Test {
  protected:
    // debitSide says where the contra account goes: true puts 511 in tkno and 1111 in tkco, false
    // the other way round. It has to agree with the kind, or an account range would be tested
    // against 1111.
    void fill(VoucherKind kind, bool debitSide) {
        struct Voucher {
            const char* number;
            const char* date;
            const char* customer;
            const char* total;
            const char* account;
            const char* lineCustomer;
        };
        // Codes that begin alike (511 and 5111, B and B1) tell an exact upper bound from a prefix
        // match. KH9 stands only on a line, never as a voucher's own customer, so a hit on it must
        // come from the lines.
        for (const Voucher& v : {Voucher{"0001", "20240305", "A", "100", "511", "KH9"},
                                 Voucher{"0002", "20240310", "B", "200", "5111", ""},
                                 Voucher{"0003", "20240320", "B1", "300", "5121", ""}}) {
            m_month->addVoucher(kind, v.number, v.date, {{"makh", v.customer}, {"sotien", v.total}});
            m_month->addLine(kind, v.number,
                            {{debitSide ? "tkno" : "tkco", v.account},
                             {debitSide ? "tkco" : "tkno", "1111"},
                             {"makh", v.lineCustomer}});
        }
        // Kinds without an invoice table get no invoice row. Where there is one, only 0003 has an
        // invoice, so the invoice and goods group criteria can match that voucher alone.
        if (data::kindInfo(kind).invoiceTable != data::InvoiceTable::None)
            m_month->addInvoice(kind, "0003", {{"sohd", "0000005"}, {"manhom", "G1"}});
        // The first tax code is the beginning of the second, so a prefix match on 0101 would
        // wrongly find B's voucher as well.
        m_month->add("KHDM", {{{"makh", "A"}, {"mst", "0101"}}, {{"makh", "B"}, {"mst", "0101234567"}}});
    }
    // Uses EXPECT because a fatal ASSERT cannot be used in a function that returns a value. On
    // failure the result is null, which the caller has to check.
    std::unique_ptr<VoucherList> open(VoucherKind kind) {
        auto opened = VoucherList::open(m_month->dataFolder(), m_month->period(), kind);
        EXPECT_TRUE(opened.isOk()) << opened.message();
        return opened ? std::move(*opened) : nullptr;
    }

    // Held by pointer so that a test can swap in a fresh month for each kind it loops over.
    std::unique_ptr<VoucherMonth> m_month = std::make_unique<VoucherMonth>();
    testing::ScriptedPrompter m_prompter;
};

TEST_F(FilterTest, CriteriaOfTheReceiptList) {
    fill(VoucherKind::PT, false);
    auto list = open(VoucherKind::PT);
    ASSERT_TRUE(list);
    const std::vector<std::string> all{"0001", "0002", "0003"};
    struct Case {
        const char* what;
        std::function<void(FilterValues&)> set;
        std::vector<std::string> expected;
    };
    // Bounds on codes compare as text: 511 < 5111 < 5119 < 512 < 5121, so 511 to 512 takes 5111
    // but not 5121. Voucher numbers typed short still match, 2 finding 0002. A range with only its
    // from field filled, or an amount range starting at 0, restricts nothing, whereas manhom1,
    // mst1 and makh3 work as single fields. In the joined case the accounts leave 0001 and 0002,
    // the amounts 0002 and 0003, and only 0002 passes both.
    const std::vector<Case> cases{
        {"number range", [](FilterValues& v) { v.sophieu1 = "0002"; v.sophieu2 = "0003"; },
         {"0002", "0003"}},
        {"number range typed without zeros", [](FilterValues& v) { v.sophieu1 = "2"; v.sophieu2 = "3"; },
         {"0002", "0003"}},
        {"date range", [](FilterValues& v) { v.ngay1 = Date(2024, 3, 6); v.ngay2 = Date(2024, 3, 20); },
         {"0002", "0003"}},
        {"lone date", [](FilterValues& v) { v.ngay1 = Date(2024, 3, 6); }, all},
        {"customer A to B, not B1", [](FilterValues& v) { v.makh1 = "A"; v.makh2 = "B"; },
         {"0001", "0002"}},
        {"amount range", [](FilterValues& v) { v.sotien1 = 150; v.sotien2 = 300; },
         {"0002", "0003"}},
        {"amount from 0 is no criterion", [](FilterValues& v) { v.sotien2 = 500; }, all},
        {"account 511 to 511", [](FilterValues& v) { v.sotk1 = "511"; v.sotk2 = "511"; }, {"0001"}},
        {"account 511 to 5119", [](FilterValues& v) { v.sotk1 = "511"; v.sotk2 = "5119"; },
         {"0001", "0002"}},
        {"account 511 to 512", [](FilterValues& v) { v.sotk1 = "511"; v.sotk2 = "512"; },
         {"0001", "0002"}},
        {"the cash side is not the contra side", [](FilterValues& v) { v.sotk1 = "1111"; v.sotk2 = "1111"; },
         {}},
        {"lone account", [](FilterValues& v) { v.sotk1 = "511"; }, all},
        {"invoice number", [](FilterValues& v) { v.sohd1 = "0000001"; v.sohd2 = "0000009"; }, {"0003"}},
        {"goods group", [](FilterValues& v) { v.manhom1 = "G1"; }, {"0003"}},
        {"tax code in full only", [](FilterValues& v) { v.mst1 = "0101"; }, {"0001"}},
        {"customer on a line", [](FilterValues& v) { v.makh3 = "KH9"; }, {"0001"}},
        {"criteria joined by and",
         [](FilterValues& v) { v.sotk1 = "511"; v.sotk2 = "5119"; v.sotien1 = 150; v.sotien2 = 999; },
         {"0002"}},
        {"upper bound below the lower", [](FilterValues& v) { v.sophieu1 = "0003"; v.sophieu2 = "0001"; },
         {}},
    };
    for (const Case& c : cases) {
        FilterValues values;
        c.set(values);
        auto condition = buildFilter(*list, values);
        ASSERT_TRUE(condition.isOk()) << condition.message();
        list->setUserFilter(condition->test);
        EXPECT_EQ(listed(*list), c.expected) << c.what;
        // All cases share one list, so the filter is removed before the next condition is built.
        list->setUserFilter({});
    }
}

// The account range looks at the side of the lines that is not the kind's own cash or bank side.
TEST_F(FilterTest, AccountRangeTestsTheKindsContraSide) {
    struct Case {
        VoucherKind kind;
        bool debitSide;
        bool customerOnLines;
    };
    // PC, BN, MT and PK are tested on the debit side, BC and BT on the credit side. Since fill
    // puts 1111 on the opposite side, looking at the wrong one would find nothing.
    for (const Case& c : {Case{VoucherKind::PC, true, true}, Case{VoucherKind::BC, false, true},
                          Case{VoucherKind::BN, true, false}, Case{VoucherKind::BT, false, false},
                          Case{VoucherKind::MT, true, false}, Case{VoucherKind::PK, true, true}}) {
        m_month = std::make_unique<VoucherMonth>();
        fill(c.kind, c.debitSide);
        auto list = open(c.kind);
        ASSERT_TRUE(list);
        FilterValues values;
        values.sotk1 = "511";
        values.sotk2 = "511";
        auto condition = buildFilter(*list, values);
        ASSERT_TRUE(condition.isOk());
        list->setUserFilter(condition->test);
        EXPECT_EQ(listed(*list), std::vector<std::string>{"0001"}) << data::kindInfo(c.kind).code;
        FilterValues customer;
        customer.makh3 = "KH9";
        // For BN, BT and MT a line customer is not counted as a criterion, so the count stays 0
        // even though the field is filled.
        EXPECT_EQ(buildFilter(*list, customer)->criteria, c.customerOnLines ? 1 : 0);
        list->setUserFilter({});
        // The list is closed before the next round replaces the month whose folder it was opened
        // on.
        EXPECT_TRUE(list->close().isOk());
    }
}

TEST_F(FilterTest, ConfirmedFilterEntersFilterModeWhereAddingAndRenumberingAreRefused) {
    fill(VoucherKind::PT, false);
    auto list = open(VoucherKind::PT);
    FilterValues values;
    values.sotk1 = "511";
    values.sotk2 = "5119";
    auto outcome = trichloc(*list, m_prompter, answering(values));
    ASSERT_TRUE(outcome.isOk());
    EXPECT_EQ(*outcome, FilterOutcome::Filtered);
    // them() tells whether adding is allowed: false while the filter is on, true again once it is
    // lifted.
    EXPECT_FALSE(list->them());
    EXPECT_EQ(list->currentNumber(), "0001");  // the first that passes
    EXPECT_EQ(listed(*list), (std::vector<std::string>{"0001", "0002"}));

    EXPECT_FALSE(prepareHeader(*list, EditMode::Add, m_prompter).has_value());
    ASSERT_FALSE(m_prompter.boxes().empty());
    EXPECT_EQ(m_prompter.boxes().back().text, filterModeMessage());
    // Editing is still possible in filter mode; it is the changed number, 0001 to 0009, that makes
    // the save fail.
    auto draft = prepareHeader(*list, EditMode::Edit, m_prompter);
    ASSERT_TRUE(draft);
    draft->number = "0009";
    EXPECT_EQ(saveHeader(*list, *draft, m_prompter), EditResult::Refused);
    EXPECT_EQ(m_prompter.boxes().back().text, filterModeMessage());

    // F7 and Cancel: every voucher again, adding allowed.
    outcome = trichloc(*list, m_prompter, answering(std::nullopt));
    EXPECT_EQ(*outcome, FilterOutcome::Cancelled);
    EXPECT_TRUE(list->them());
    EXPECT_EQ(listed(*list).size(), 3u);
}

TEST_F(FilterTest, EmptyDialogFiltersEveryVoucherExceptWhereTheKindLeavesTheList) {
    struct Case {
        VoucherKind kind;
        FilterOutcome outcome;
        bool them;
    };
    // An empty answer splits the kinds. PT, PC, BC and PK still enter filter mode with a condition
    // every voucher passes, and the list goes to the first, 0001. BN, BT and MT report that there
    // is no criterion, stay out of filter mode and end on 0002.
    for (const Case& c : {Case{VoucherKind::PT, FilterOutcome::Filtered, false},
                          Case{VoucherKind::PC, FilterOutcome::Filtered, false},
                          Case{VoucherKind::BC, FilterOutcome::Filtered, false},
                          Case{VoucherKind::PK, FilterOutcome::Filtered, false},
                          Case{VoucherKind::BN, FilterOutcome::NoCriterion, true},
                          Case{VoucherKind::BT, FilterOutcome::NoCriterion, true},
                          Case{VoucherKind::MT, FilterOutcome::NoCriterion, true}}) {
        // Declared before the opened list, so it is destroyed after it.
        VoucherMonth month;
        month.addVoucher(c.kind, "0001");
        month.addVoucher(c.kind, "0002");
        auto opened = VoucherList::open(month.dataFolder(), month.period(), c.kind);
        ASSERT_TRUE(opened.isOk());
        VoucherList& list = **opened;
        auto outcome = trichloc(list, m_prompter, answering(FilterValues{}));
        ASSERT_TRUE(outcome.isOk());
        EXPECT_EQ(*outcome, c.outcome) << data::kindInfo(c.kind).code;
        EXPECT_EQ(list.them(), c.them) << data::kindInfo(c.kind).code;
        EXPECT_EQ(listed(list).size(), 2u);
        EXPECT_EQ(list.currentNumber(), c.them ? "0002" : "0001");
    }
}

TEST_F(FilterTest, NoVoucherMatchingShowsTheNoteAndStaysOnTheVoucher) {
    fill(VoucherKind::PT, false);
    auto list = open(VoucherKind::PT);
    // Moves the table's own cursor, then has the list take up that record. 0002 is neither first
    // nor last, so staying there cannot be confused with a jump to either end.
    list->ct().goTop();
    list->ct().skip(1);
    list->followCurrent();
    FilterValues values;
    values.sotk1 = "999";
    values.sotk2 = "999";
    auto outcome = trichloc(*list, m_prompter, answering(values));
    ASSERT_TRUE(outcome.isOk());
    EXPECT_EQ(*outcome, FilterOutcome::NoneMatched);
    ASSERT_EQ(m_prompter.notes().size(), 1u);
    EXPECT_EQ(m_prompter.notes()[0].text, text::vni("Khoâng coù phieáu thoûa ñieàu kieän!"));
    EXPECT_EQ(m_prompter.notes()[0].mode, 300);
    EXPECT_EQ(m_prompter.notes()[0].timeoutMs, 1000);
    // With no match the list must be back outside filter mode, showing all three vouchers.
    EXPECT_TRUE(list->them());
    EXPECT_EQ(list->currentNumber(), "0002");
    EXPECT_EQ(listed(*list).size(), 3u);
}

TEST_F(FilterTest, EachF7StartsFromEveryVoucher) {
    fill(VoucherKind::PT, false);
    auto list = open(VoucherKind::PT);
    FilterValues first;
    first.makh1 = "A";
    first.makh2 = "A";
    ASSERT_EQ(*trichloc(*list, m_prompter, answering(first)), FilterOutcome::Filtered);
    FilterValues second;
    second.makh1 = "B";
    second.makh2 = "B1";
    // Starts false, so the test also fails if the dialog is never asked.
    bool sawStart = false;
    auto outcome = trichloc(*list, m_prompter, [&](const FilterValues& start) {
        // Checked at the moment the dialog opens: the old filter must already be gone and the
        // start values blank. Had the first range A to A stayed in force, B to B1 would have
        // matched nothing.
        sawStart = text::trimmed(start.makh1).empty() && list->them() && listed(*list).size() == 3;
        return std::optional<FilterValues>(second);
    });
    EXPECT_TRUE(sawStart);
    EXPECT_EQ(*outcome, FilterOutcome::Filtered);
    EXPECT_EQ(listed(*list), (std::vector<std::string>{"0002", "0003"}));
}

TEST(FilterValuesTest, ToFieldsWarnWhenBelowTheirFromField) {
    struct Case {
        RangeField field;
        std::function<void(FilterValues&)> set;
        const char* warning;  // shown form, or null
    };
    // An empty to field counts as below a filled from field and warns, while a lone to field or
    // equal bounds do not. Numbers compare by value, so 5 to 0012 is fine although the text "5"
    // sorts after "0012". Accounts compare as text, which puts 511 below 5111.
    const std::vector<Case> cases{
        {RangeField::Number, [](FilterValues& v) { v.sophieu1 = "0005"; v.sophieu2 = "0004"; }, "Soá khoâng hôïp leä!"},
        {RangeField::Number, [](FilterValues& v) { v.sophieu1 = "5"; v.sophieu2 = "0012"; }, nullptr},
        {RangeField::Number, [](FilterValues& v) { v.sophieu1 = "0005"; }, "Soá khoâng hôïp leä!"},
        {RangeField::Date, [](FilterValues& v) { v.ngay1 = Date(2024, 3, 5); v.ngay2 = Date(2024, 3, 4); }, "Ngaøy khoâng hôïp leä!"},
        {RangeField::Date, [](FilterValues& v) { v.ngay1 = Date(2024, 3, 5); }, "Ngaøy khoâng hôïp leä!"},
        {RangeField::Date, [](FilterValues& v) { v.ngay2 = Date(2024, 3, 5); }, nullptr},
        {RangeField::Account, [](FilterValues& v) { v.sotk1 = "5111"; v.sotk2 = "511"; }, "Soá taøi khoaûn khoâng hôïp leä!"},
        {RangeField::Amount, [](FilterValues& v) { v.sotien1 = 10; }, "Soá tieàn khoâng hôïp leä!"},
        {RangeField::Amount, [](FilterValues& v) { v.sotien1 = 10; v.sotien2 = 10; }, nullptr},
        {RangeField::Invoice, [](FilterValues& v) { v.sohd1 = "0000002"; v.sohd2 = "0000001"; }, "Soá hoùa ñôn khoâng hôïp leä!"},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        FilterValues values;
        cases[i].set(values);
        const auto warning = rangeWarning(cases[i].field, values);
        // The fallback "none" turns a missing warning into a readable mismatch instead of reading
        // an empty optional.
        if (cases[i].warning)
            EXPECT_EQ(warning.value_or("none"), text::vni(cases[i].warning)) << "case " << i;
        else
            EXPECT_FALSE(warning.has_value()) << "case " << i;
    }
}

}  // namespace
}  // namespace quvel::vouchers
