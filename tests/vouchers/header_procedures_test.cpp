/*
 * Exercises preparing, saving and deleting a voucher header, and the warnings of its number and
 * date fields, against real tables in a test month. A typical test adds vouchers, opens the list,
 * moves the header cursor, calls followCurrent, takes a draft, changes it and saves. Results are
 * read from the open list or, once it is closed, from the month's columns. Refusals and questions
 * land in a scripted prompter as notes or boxes. The header tests repeat for seven voucher kinds,
 * and the closing day tests cross those kinds with a table of dates.
 */
#include "vouchers/header_procedures.h"

#include <gtest/gtest.h>

#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "support/scripted_prompter.h"
#include "support/voucher_month.h"
#include "vouchers/voucher_notes.h"

namespace quvel::vouchers {
namespace {

using data::VoucherKind;
using testing::number4;
using testing::ScriptedPrompter;
using testing::VoucherMonth;

const Date kInMonth(2024, 3, 10);

std::string kindName(const ::testing::TestParamInfo<VoucherKind>& info) {
    return std::string(data::kindInfo(info.param).code);
}

class HeaderTest : public ::testing::TestWithParam<VoucherKind> {
  protected:
    // Closing day 31 makes the accepted dates the plain calendar month, so tests built on this
    // fixture need not think about the closing rule.
    HeaderTest() { m_month.setClosingDay(31); }

    // The fixture owns the list. The returned reference ends when m_list is reset, which tests do
    // before reading columns back from the month.
    VoucherList& openList() {
        auto opened = VoucherList::open(m_month.dataFolder(), m_month.period(), GetParam());
        EXPECT_TRUE(opened.isOk()) << opened.message();
        if (opened) m_list = std::move(*opened);
        return *m_list;
    }
    const data::VoucherKindInfo& info() const { return data::kindInfo(GetParam()); }
    // Each kind keeps its number in its own column of the shared header table, so lookups and
    // column checks must ask the kind for the name.
    std::string field() const { return std::string(info().numberField); }
    bool hasInvoices() const { return info().invoiceTable != data::InvoiceTable::None; }
    std::string invoiceStem() const {
        return std::string(data::invoiceTableStem(info().invoiceTable));
    }

    HeaderDraft newDraft(std::string number, Date date = kInMonth) {
        HeaderDraft draft;
        draft.number = std::move(number);
        draft.ngay = date;
        return draft;
    }
    // F3 on the voucher numbered `number`.
    HeaderDraft editDraft(VoucherList& list, std::string_view number) {
        table::Table& ct = list.ct();
        // Stored numbers have four characters, so the sought number goes through number4 before
        // comparing. The loop stops on the match or at the end of the table.
        for (ct.goTop(); !ct.eof() && ct.getString(field()) != number4(number); ct.skip(1)) {
        }
        EXPECT_FALSE(ct.eof()) << number;
        // Moving the table cursor is not enough: followCurrent brings the list to the row just
        // found before the draft is prepared from it.
        list.followCurrent();
        auto draft = prepareHeader(list, EditMode::Edit, m_prompter);
        EXPECT_TRUE(draft.has_value());
        return draft ? *draft : HeaderDraft{};
    }
    // An empty string stands for no note at all, so a missing note shows up as a failed comparison
    // instead of a read from an empty vector.
    std::string lastNote() const {
        return m_prompter.notes().empty() ? "" : m_prompter.notes().back().text;
    }

    // Members are destroyed in reverse order, so m_list goes before the prompter and the month
    // whose files it has open.
    VoucherMonth m_month;
    ScriptedPrompter m_prompter;
    std::unique_ptr<VoucherList> m_list;
};

TEST_P(HeaderTest, AddOnAnEmptyListProposesTheFirstNumberWithNothingElse) {
    VoucherList& list = openList();
    auto draft = prepareHeader(list, EditMode::Add, m_prompter);
    ASSERT_TRUE(draft.has_value());
    EXPECT_EQ(draft->number, "0001");
    // The blank date cannot be saved as it stands: saveHeader refuses an empty date as outside the
    // month, so one must be typed first.
    EXPECT_TRUE(draft->ngay.isBlank());
    EXPECT_EQ(text::trimmed(draft->makh), "");
    EXPECT_EQ(draft->caption, text::tcvn3(listKind(GetParam()).addCaption));
    // F3 and F8 do nothing on an empty list.
    EXPECT_FALSE(prepareHeader(list, EditMode::Edit, m_prompter).has_value());
    deleteHeader(list, m_prompter, "title");
    EXPECT_TRUE(m_prompter.boxes().empty());
    EXPECT_TRUE(m_prompter.notes().empty());
}

TEST_P(HeaderTest, AddProposesTheCurrentNumberPlusOneWithItsDateAndCustomer) {
    m_month.addVoucher(GetParam(), "0005", "20240305", {{"makh", "KH05"}, {"lydo", "old"}});
    m_month.addVoucher(GetParam(), "0099", "20240307",
                       {{"makh", "KH99"}, {"lydo", "old"}, {"sotien", "500"}});
    VoucherList& list = openList();
    auto draft = prepareHeader(list, EditMode::Add, m_prompter);
    ASSERT_TRUE(draft.has_value());
    // A freshly opened list stands on its last voucher, so the proposal is 0099 + 1 = 0100, and
    // the date and customer come from 0099 too. The reason text and the 500 total must not be
    // carried over.
    EXPECT_EQ(draft->number, "0100");
    EXPECT_EQ(draft->ngay, Date(2024, 3, 7));
    EXPECT_EQ(text::trimmed(draft->makh), "KH99");
    EXPECT_EQ(text::trimmed(draft->lydo), "");
    EXPECT_TRUE(draft->row.names.empty());  // every other value blank

    // From a row in the middle the proposal may be taken; the save then refuses it.
    list.ct().goTop();
    list.followCurrent();
    draft = prepareHeader(list, EditMode::Add, m_prompter);
    ASSERT_TRUE(draft.has_value());
    // The proposal is the current number plus one with no search for the end of the list: from
    // 0005 it is 0006, although 0099 also exists.
    EXPECT_EQ(draft->number, "0006");
}

TEST_P(HeaderTest, AProposalThatIsTakenIsRefusedOnSave) {
    m_month.addVoucher(GetParam(), "0005");
    m_month.addVoucher(GetParam(), "0006");
    VoucherList& list = openList();
    list.ct().goTop();
    list.followCurrent();
    auto draft = prepareHeader(list, EditMode::Add, m_prompter);
    ASSERT_TRUE(draft.has_value());
    EXPECT_EQ(draft->number, "0006");
    // A date known to lie in the month leaves the taken number as the one reason for the refusal.
    draft->ngay = kInMonth;
    EXPECT_EQ(saveHeader(list, *draft, m_prompter), EditResult::Refused);
    EXPECT_EQ(lastNote(), numberTakenNote(listKind(GetParam())));
}

TEST_P(HeaderTest, SaveRefusesABlankNumberAWrongDateAndATakenNumber) {
    m_month.addVoucher(GetParam(), "0005");
    VoucherList& list = openList();
    struct Case {
        HeaderDraft draft;
        std::string note;
    };
    const ListKind& texts = listKind(GetParam());
    // Each draft breaks one rule and is otherwise acceptable, so the expected note is unambiguous.
    // Number 0006 is free, which leaves its date at fault in two cases. The last case shows that 5
    // is padded to 0005 before the search for a taken number.
    for (const Case& c : {Case{newDraft("    "), noNumberNote(texts)},
                          Case{newDraft("0006", Date(2024, 4, 1)), dateOutsideMonthNote()},
                          Case{newDraft("0006", Date()), dateOutsideMonthNote()},
                          Case{newDraft("0005"), numberTakenNote(texts)},
                          Case{newDraft("5"), numberTakenNote(texts)}}) {
        SCOPED_TRACE(c.draft.number);
        EXPECT_EQ(saveHeader(list, c.draft, m_prompter), EditResult::Refused);
        EXPECT_EQ(lastNote(), c.note);
        EXPECT_EQ(m_prompter.notes().back().mode, 301);
    }
    // None of the five refusals may have appended a row.
    EXPECT_EQ(list.ct().recordCount(), 1u);
}

TEST_P(HeaderTest, SaveAddsTheHeaderWithAFourDigitNumber) {
    m_month.addVoucher(GetParam(), "0001");
    VoucherList& list = openList();
    HeaderDraft draft = newDraft("12");
    draft.makh = "KH01";
    draft.lydo = "Thu tien";
    draft.ctkemtheo = "2 chung tu";
    ASSERT_EQ(saveHeader(list, draft, m_prompter), EditResult::Saved);
    // The typed 12 is stored as 0012, and the list stands on the new row after the save, so the
    // checks below read it without searching.
    EXPECT_EQ(list.currentNumber(), "0012");
    EXPECT_EQ(list.ct().getDate("ngay"), kInMonth);
    EXPECT_EQ(text::trimmed(list.ct().getString("lydo")), "Thu tien");
    EXPECT_EQ(text::trimmed(list.ct().getString("ctkemtheo")), "2 chung tu");
    EXPECT_TRUE(list.ct().getNumber("sotien").isZero());
    // The other number fields stay blank: the row belongs to this kind only.
    for (const auto& kind : data::voucherKinds()) {
        if (kind.kind == GetParam()) continue;
        EXPECT_EQ(list.ct().getString(kind.numberField), "    ") << kind.numberField;
    }
    EXPECT_TRUE(m_prompter.notes().empty());
}

TEST_P(HeaderTest, RenumberCarriesLinesAndInvoicesAndStampsThem) {
    m_month.addVoucher(GetParam(), "0005", "20240305", {{"sotien", "900"}});
    m_month.addVoucher(GetParam(), "0006");
    // The first line carries a sort code and the second does not, so the later check can tell
    // whether the edit touched that column. Voucher 0006 has a line of its own to show that other
    // vouchers are left alone.
    m_month.addLine(GetParam(), "0005", {{"sapxep", "99"}, {"stno", "400"}});
    m_month.addLine(GetParam(), "0005", {{"stno", "500"}});
    m_month.addLine(GetParam(), "0006", {{"stno", "1"}});
    if (hasInvoices()) m_month.addInvoice(GetParam(), "0005", {{"sohd", "77"}});
    VoucherList& list = openList();

    HeaderDraft draft = editDraft(list, "0005");
    EXPECT_EQ(draft.caption, text::tcvn3(listKind(GetParam()).editCaption));
    draft.number = "0007";
    draft.ngay = Date(2024, 3, 20);
    ASSERT_EQ(saveHeader(list, draft, m_prompter), EditResult::Saved) << lastNote();
    EXPECT_EQ(list.currentNumber(), "0007");
    EXPECT_EQ(list.ctct().count(), 2u);  // the lines came along
    // Closes the list before the columns are read back from the month.
    m_list.reset();

    const std::string code(info().lineCode);
    EXPECT_EQ(m_month.column("CTCT", field()), (std::vector<std::string>{"0007", "0007", "0006"}));
    // The lines of 0005 get the kind's code, the new number and the new date. The line of 0006
    // keeps its blanks in all three stamped columns, which shows that stamping is limited to the
    // edited voucher.
    EXPECT_EQ(m_month.column("CTCT", "loaict"), (std::vector<std::string>{code, code, "  "}));
    EXPECT_EQ(m_month.column("CTCT", "soct"), (std::vector<std::string>{"0007", "0007", "    "}));
    EXPECT_EQ(m_month.column("CTCT", "ngayct"),
              (std::vector<std::string>{"20240320", "20240320", "        "}));
    // The sort code is stamped when the line list closes, not here.
    EXPECT_EQ(m_month.column("CTCT", "sapxep"), (std::vector<std::string>{"99", "  ", "  "}));
    // The draft never mentions the total, yet 900 is still there, so an edit must keep the header
    // values it does not change.
    EXPECT_EQ(m_month.column("CT", "sotien").front(), "            900");  // totals travel along
    if (hasInvoices()) {
        EXPECT_EQ(m_month.column(invoiceStem(), field()), (std::vector<std::string>{"0007"}));
        EXPECT_EQ(m_month.column(invoiceStem(), "loaict"), (std::vector<std::string>{code}));
        EXPECT_EQ(m_month.column(invoiceStem(), "soct"), (std::vector<std::string>{"0007"}));
    }
}

TEST_P(HeaderTest, AnEditThatKeepsTheNumberStampsTheNewDate) {
    m_month.addVoucher(GetParam(), "0005", "20240305", {{"makh", "KH01"}});
    m_month.addLine(GetParam(), "0005");
    VoucherList& list = openList();
    HeaderDraft draft = editDraft(list, "0005");
    draft.ngay = Date(2024, 3, 9);
    draft.makh = "KH02";
    ASSERT_EQ(saveHeader(list, draft, m_prompter), EditResult::Saved) << lastNote();
    m_list.reset();
    // The number stays 0005, but the line still has to receive the new date: stamping does not
    // depend on a renumbering.
    EXPECT_EQ(m_month.column("CTCT", "ngayct"), (std::vector<std::string>{"20240309"}));
    // The customer column is 15 characters wide: four for KH02 and eleven spaces of padding.
    EXPECT_EQ(m_month.column("CT", "makh"),
              (std::vector<std::string>{number4("KH02") + std::string(11, ' ')}));
    // An edit rewrites the existing header row and does not append a second one.
    EXPECT_EQ(m_month.recordCount("CT"), 1u);
}

TEST_P(HeaderTest, AFilterRefusesAddingAndRenumberingButNotEditing) {
    m_month.addVoucher(GetParam(), "0005");
    m_month.addVoucher(GetParam(), "0006");
    VoucherList& list = openList();
    // This filter lets every row through, so the refusals below come from a filter being set and
    // not from rows being hidden.
    list.setUserFilter([](const table::RecordView&) { return true; });

    // Adding is turned down already at the prepare step, in a box. Renumbering is turned down only
    // at the save, in a note.
    EXPECT_FALSE(prepareHeader(list, EditMode::Add, m_prompter).has_value());
    ASSERT_EQ(m_prompter.boxes().size(), 1u);
    EXPECT_EQ(m_prompter.boxes().back().text, filterModeMessage());

    HeaderDraft draft = editDraft(list, "0005");
    draft.number = "0009";
    EXPECT_EQ(saveHeader(list, draft, m_prompter), EditResult::Refused);
    EXPECT_EQ(lastNote(), filterModeMessage());
    draft.number = "0006";  // taken: that note comes first
    EXPECT_EQ(saveHeader(list, draft, m_prompter), EditResult::Refused);
    EXPECT_EQ(lastNote(), numberTakenNote(listKind(GetParam())));

    // With the number back at 0005 the edit renumbers nothing, so the filter no longer stands in
    // its way.
    draft.number = "0005";
    draft.lydo = "edited";
    EXPECT_EQ(saveHeader(list, draft, m_prompter), EditResult::Saved);
    m_list.reset();
    EXPECT_EQ(m_month.column("CT", field()), (std::vector<std::string>{"0005", "0006"}));
    EXPECT_EQ(text::trimmed(m_month.column("CT", "lydo").front()), "edited");
}

TEST_P(HeaderTest, DeleteRefusesAVoucherWithLinesOrInvoices) {
    m_month.addVoucher(GetParam(), "0001");
    m_month.addVoucher(GetParam(), "0002");
    m_month.addVoucher(GetParam(), "0003");
    m_month.addLine(GetParam(), "0003");
    if (hasInvoices()) m_month.addInvoice(GetParam(), "0002");
    VoucherList& list = openList();

    // The list opens on the last voucher, 0003, which has a line. One step back is 0002, which has
    // an invoice but no lines, so each refusal has a single cause.
    deleteHeader(list, m_prompter, "title");  // on 0003
    EXPECT_EQ(lastNote(), hasLinesNote(listKind(GetParam())));
    if (hasInvoices()) {
        list.ct().skip(-1);
        list.followCurrent();
        deleteHeader(list, m_prompter, "title");
        EXPECT_EQ(lastNote(), hasInvoicesNote(listKind(GetParam())));
    }
    EXPECT_TRUE(m_prompter.boxes().empty());  // no question was asked
    EXPECT_EQ(list.ct().count(), 3u);
}

TEST_P(HeaderTest, DeleteAsksAndStandsOnTheNextVoucherOrTheLast) {
    for (const char* number : {"0001", "0002", "0003"}) m_month.addVoucher(GetParam(), number);
    VoucherList& list = openList();
    list.ct().goTop();
    list.followCurrent();

    // Answers are queued before the call because deleteHeader asks its question while it runs. The
    // first answer is No, and all three vouchers must remain.
    m_prompter.queueAnswer(kAnswerNo);
    deleteHeader(list, m_prompter, "Tieu de");
    ASSERT_EQ(m_prompter.boxes().size(), 1u);
    EXPECT_EQ(m_prompter.boxes()[0].text, deleteQuestion(listKind(GetParam()), "0001"));
    EXPECT_EQ(m_prompter.boxes()[0].title, "Tieu de");
    EXPECT_EQ(m_prompter.boxes()[0].mode, 222);
    EXPECT_EQ(list.ct().count(), 3u);

    m_prompter.queueAnswer(kAnswerYes);
    deleteHeader(list, m_prompter, "Tieu de");
    // After 0001 is deleted the list stands on the one that followed it. Deleting 0003 at the
    // bottom leaves nothing after it, so the list falls back to 0002, now the last and only
    // voucher.
    EXPECT_EQ(list.currentNumber(), "0002");
    list.ct().goBottom();
    list.followCurrent();
    m_prompter.queueAnswer(kAnswerYes);
    deleteHeader(list, m_prompter, "Tieu de");
    EXPECT_EQ(list.currentNumber(), "0002");
    EXPECT_EQ(list.ct().count(), 1u);
}

TEST_P(HeaderTest, AProposalAfter9999IsRefusedWithAMessage) {
    m_month.addVoucher(GetParam(), "9999");
    VoucherList& list = openList();
    // 9999 + 1 would need a fifth digit, so no draft is returned and the user sees a box instead
    // of a number that wraps round or is cut.
    EXPECT_FALSE(prepareHeader(list, EditMode::Add, m_prompter).has_value());
    ASSERT_EQ(m_prompter.boxes().size(), 1u);
    EXPECT_EQ(m_prompter.boxes()[0].text, numberRangeFullMessage());
}

INSTANTIATE_TEST_SUITE_P(EveryKind, HeaderTest,
                         ::testing::Values(VoucherKind::PT, VoucherKind::PC, VoucherKind::BC,
                                           VoucherKind::BN, VoucherKind::BT, VoucherKind::MT,
                                           VoucherKind::PK),
                         kindName);

namespace closing_day {

struct DateCase {
    int closingDay;
    // Written month first, then year: {3, 2024} is March 2024.
    data::Period working;
    Date date;
    bool accepted;
};

// GoogleTest finds this printer by argument-dependent lookup, so it must stay in the same
// namespace as DateCase. It makes a failing case readable by its closing day, month and date.
void PrintTo(const DateCase& c, std::ostream* out) {
    *out << "closing day " << c.closingDay << ", month " << c.working.month << "/" << c.working.year
         << ", " << c.date.toStored();
}

class ClosingDayTest : public ::testing::TestWithParam<std::tuple<VoucherKind, DateCase>> {};

TEST_P(ClosingDayTest, TheSaveAcceptsOnlyDatesOfTheWorkingMonth) {
    const auto [kind, c] = GetParam();
    VoucherMonth month;
    // The closing day and working month are set before the list opens, since open receives the
    // period. The list is empty and 0001 is free, which leaves the date to decide the outcome.
    month.setClosingDay(c.closingDay);
    month.setWorkingMonth(c.working);
    auto opened = VoucherList::open(month.dataFolder(), month.period(), kind);
    ASSERT_TRUE(opened.isOk()) << opened.message();
    ScriptedPrompter prompter;
    HeaderDraft draft;
    draft.number = "0001";
    draft.ngay = c.date;
    EXPECT_EQ(saveHeader(**opened, draft, prompter),
              c.accepted ? EditResult::Saved : EditResult::Refused);
    if (!c.accepted) {
        ASSERT_EQ(prompter.notes().size(), 1u);
        EXPECT_EQ(prompter.notes()[0].text, dateOutsideMonthNote());
    }
}

// A date after the closing day counts towards the next month. With closing day 25, 26 February
// gives 2 + 1 = 3 and is accepted in March, while 26 March gives 4 and is refused there. 28
// December stays in month 12 of 2024, so December runs from 26 November to 31 December and January
// 2025 starts on the 1st. With closing day 0, 1 February already counts as March.
const DateCase kDateCases[] = {
    {25, {3, 2024}, Date(2024, 2, 26), true},
    {25, {3, 2024}, Date(2024, 3, 25), true},
    {25, {3, 2024}, Date(2024, 2, 25), false},
    {25, {3, 2024}, Date(2024, 3, 26), false},
    {25, {5, 2024}, Date(2024, 4, 26), true},
    {25, {5, 2024}, Date(2024, 5, 26), false},
    // December never moves on, and the year never changes.
    {25, {12, 2024}, Date(2024, 11, 26), true},
    {25, {12, 2024}, Date(2024, 12, 28), true},
    {25, {12, 2024}, Date(2024, 12, 31), true},
    {25, {1, 2025}, Date(2024, 12, 28), false},
    {25, {1, 2025}, Date(2025, 1, 26), false},
    // Closing day 31: the calendar month.
    {31, {3, 2024}, Date(2024, 3, 1), true},
    {31, {3, 2024}, Date(2024, 3, 31), true},
    {31, {3, 2024}, Date(2024, 2, 29), false},
    // Closing day 0: every date but December's belongs to the next month.
    {0, {3, 2024}, Date(2024, 2, 1), true},
    {0, {3, 2024}, Date(2024, 3, 1), false},
    {0, {12, 2024}, Date(2024, 11, 30), true},
    {0, {12, 2024}, Date(2024, 12, 15), true},
};

// Every kind follows the one rule; the other voucher's save too, as its date field warns by it.
INSTANTIATE_TEST_SUITE_P(EveryKind, ClosingDayTest,
                         ::testing::Combine(::testing::Values(VoucherKind::PT, VoucherKind::PC,
                                                              VoucherKind::BC, VoucherKind::BN,
                                                              VoucherKind::BT, VoucherKind::MT,
                                                              VoucherKind::PK),
                                            ::testing::ValuesIn(kDateCases)));

}  // namespace closing_day

TEST(HeaderFieldChecksTest, TheNumberAndDateFieldsOnlyWarn) {
    VoucherMonth month;
    month.setClosingDay(25);
    auto opened = VoucherList::open(month.dataFolder(), month.period(), VoucherKind::MT);
    ASSERT_TRUE(opened.isOk());
    VoucherList& list = **opened;
    ScriptedPrompter prompter;
    FixedClock clock(Date(2024, 3, 12));

    // The two spaces after 12 leave it short of four digits, which earns one note. 0012 adds none,
    // so the count stays at one.
    checkNumberField(list, "12  ", prompter);
    checkNumberField(list, "0012", prompter);
    ASSERT_EQ(prompter.notes().size(), 1u);
    EXPECT_EQ(prompter.notes()[0].text, text::vni("Soá hoùa ñôn ít nhaát goàm 4 chöõ soá"));

    checkDateField(list, Date(2024, 3, 12), clock, prompter);  // today: nothing
    EXPECT_TRUE(prompter.boxes().empty());
    // 11 March lies inside the month but is not the clock's day, so a box reminds the user of
    // today's date, written day first.
    checkDateField(list, Date(2024, 3, 11), clock, prompter);
    ASSERT_EQ(prompter.boxes().size(), 1u);
    EXPECT_EQ(prompter.boxes()[0].text, todayMessage("12/03/2024"));
    // 26 March is past closing day 25 and so belongs to April. It is not today either, yet the box
    // count stays at one: the note about the month takes the place of the reminder.
    checkDateField(list, Date(2024, 3, 26), clock, prompter);  // outside: the note alone
    EXPECT_EQ(prompter.boxes().size(), 1u);
    EXPECT_EQ(prompter.notes().back().text, dateOutsideMonthNote());
}

}  // namespace
}  // namespace quvel::vouchers
