// The stock notes made from goods invoices, as values: the gathering of the issue notes and their
// numbering, the receipt notes' numbers, the fields each line takes, the cuts to the notes'
// widths and the refusals, over invoices made in the test.
#include <gtest/gtest.h>

#include "platform/text/codec.h"
#include "platform/text/literal.h"
#include "stock/invoice_notes.h"

namespace quvel::stock {
namespace {

using text::Decimal;

// Kept in VNI, as the invoice tables hold it; seen() decodes the finished reason, so the cases can
// be written in UTF-8.
const std::string kReason = text::vni("Xuaát baùn theo");

// An invoice cut down to what the cases vary. manhom stands last with a default, so a case names a
// group only to move the whole invoice to it.
struct Invoice {
    std::string sophieu, sohd, makh, tenkh;
    std::vector<std::string> items;  // one line of group "01" per item
    std::string manhom = "01";
};

NoteInvoices invoicesOf(const std::vector<Invoice>& invoices) {
    NoteInvoices made;
    for (const Invoice& i : invoices) {
        // Headers and lines are made in the order given, and tests rely on it: with one item per
        // invoice, headers[1] and lines[1] both belong to the second invoice.
        made.headers.push_back({i.sophieu, "20240305", i.sohd, "20240304", i.makh, i.tenkh, kReason,
                                "131", "5111", "HD"});
        for (const std::string& item : i.items)
            made.lines.push_back({i.sophieu, i.manhom, item, "Hang " + item, "cai", 1, 1000, 1000, 0});
    }
    return made;
}

// Both ends are included, so 01 to 01 takes exactly one group.
const GroupRange kGroup01{"01", "01"};

// A note line as the cases read it: number, line number, item, reason (UTF-8).
struct Seen {
    std::string sophieu;
    long stt;
    std::string masp, reason;
    bool operator==(const Seen&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Seen& s) {
    return out << s.sophieu << " " << s.stt << " " << s.masp << " [" << s.reason << "]";
}

std::vector<Seen> seen(const std::vector<IssueNoteLine>& notes) {
    std::vector<Seen> lines;
    for (const IssueNoteLine& n : notes)
        lines.push_back({n.sophieu, n.stt, n.masp, text::decode(text::Code::Vni, n.lydoxuat)});
    return lines;
}

struct GatherCase {
    const char* name;
    std::vector<Invoice> invoices;
    std::vector<Seen> notes;
};

const std::string kAlpha = "Cong ty TNHH Thuong mai Dich vu Alpha";  // 31 characters in common
const std::string kBeta = "Cong ty TNHH Thuong mai Dich vu Beta";

// The customer is code and name together, without blanks at the ends, and a change in either
// starts a new note. The name is compared whole: Alpha and Beta differ after the 30th character,
// where nguoinhan is cut, and still get separate notes.
TEST(IssueNotesFromInvoices, GatherConsecutiveInvoicesOfOneCustomerAndNumberWithoutGaps) {
    // Two invoice numbers are as many as the reason names: the case of 1, 2 and 3 to A expects
    // this same text on its three lines.
    const std::string r12 = "Xuất bán theo hóa đơn 00001,00002";
    // In the first case invoice 4 goes to A again but comes after B's, so it opens note 0003
    // instead of joining 0001. In the case starting at 00005, 00006 has no line in group 01 and is
    // passed over; the next note is the last number plus one, 0006, although its invoice is 00007.
    const std::vector<GatherCase> cases{
        {"1, 2 to A, 3 to B, 4 to A",
         {{"00001", "00001", "A", "Khach A", {"X1", "X2"}},
          {"00002", "00002", "A", "Khach A", {"X3"}},
          {"00003", "00003", "B", "Khach B", {"X4"}},
          {"00004", "00004", "A", "Khach A", {"X5", "X6"}}},
         {{"0001", 1, "X1", r12},
          {"0001", 2, "X2", r12},
          {"0001", 3, "X3", r12},
          {"0002", 1, "X4", "Xuất bán theo hóa đơn 00003"},
          {"0003", 1, "X5", "Xuất bán theo hóa đơn 00004"},
          {"0003", 2, "X6", "Xuất bán theo hóa đơn 00004"}}},
        {"1, 2, 3 to A: the reason names the first two",
         {{"00001", "00001", "A", "Khach A", {"X1"}},
          {"00002", "00002", "A", "Khach A", {"X2"}},
          {"00003", "00003", "A", "Khach A", {"X3"}}},
         {{"0001", 1, "X1", r12}, {"0001", 2, "X2", r12}, {"0001", 3, "X3", r12}}},
        {"seven-digit invoice numbers kept whole",
         {{"00001", "0000001", "A", "Khach A", {"X1"}},
          {"00002", "0000002", "A", "Khach A", {"X2"}}},
         {{"0001", 1, "X1", "Xuất bán theo hóa đơn 0000001,0000002"},
          {"0001", 2, "X2", "Xuất bán theo hóa đơn 0000001,0000002"}}},
        {"two names sharing their first 30 characters are two customers",
         {{"00001", "00001", "", kAlpha, {"X1"}}, {"00002", "00002", "", kBeta, {"X2"}}},
         {{"0001", 1, "X1", "Xuất bán theo hóa đơn 00001"},
          {"0002", 1, "X2", "Xuất bán theo hóa đơn 00002"}}},
        {"two names under one code are two customers",
         {{"00001", "00001", "KH1", "Nguyen Van A", {"X1"}},
          {"00002", "00002", "KH1", "Tran Thi B", {"X2"}}},
         {{"0001", 1, "X1", "Xuất bán theo hóa đơn 00001"},
          {"0002", 1, "X2", "Xuất bán theo hóa đơn 00002"}}},
        {"one name under two codes is two customers",
         {{"00001", "00001", "KH1", "Khach A", {"X1"}},
          {"00002", "00002", "KH2", "Khach A", {"X2"}}},
         {{"0001", 1, "X1", "Xuất bán theo hóa đơn 00001"},
          {"0002", 1, "X2", "Xuất bán theo hóa đơn 00002"}}},
        {"names compared without their blanks at the ends",
         {{"00001", "00001", "A", "  Khach A", {"X1"}},
          {"00002", "00002", "A ", "Khach A   ", {"X2"}}},
         {{"0001", 1, "X1", r12}, {"0001", 2, "X2", r12}}},
        {"an invoice outside the groups leaves no gap; the first note keeps its number",
         {{"00005", "00005", "A", "Khach A", {"X1"}},
          {"00006", "00006", "B", "Khach B", {"X2"}, "02"},
          {"00007", "00007", "C", "Khach C", {"X3"}}},
         {{"0005", 1, "X1", "Xuất bán theo hóa đơn 00005"},
          {"0006", 1, "X3", "Xuất bán theo hóa đơn 00007"}}},
        {"invoices taken in the order of their numbers",
         {{"00002", "00002", "A", "Khach A", {"X2"}},
          {"00001", "00001", "A", "Khach A", {"X1"}}},
         {{"0001", 1, "X1", r12}, {"0001", 2, "X2", r12}}},
    };
    for (const GatherCase& c : cases) {
        auto notes = issueNotesOf(invoicesOf(c.invoices), kGroup01);
        ASSERT_TRUE(notes) << c.name << ": " << notes.message();
        EXPECT_EQ(seen(*notes), c.notes) << c.name;
    }
}

TEST(IssueNotesFromInvoices, LinesCarryTheSalePriceTheDiscountedAmountAndTextsCutToTheirFields) {
    NoteInvoices invoices;
    const std::string longName(100, 'N');
    // The blanks before the name tell the order of steps: trimmed and then cut, nguoinhan holds 30
    // N; cut first, it would hold 28. The wider bophan takes 60 of the same 100.
    invoices.headers.push_back({"00001", "20240305", "0000001", "", "KH1", "  " + longName,
                                std::string(35, 'R'), " 131 ", "5111", ""});
    invoices.lines.push_back({"00001", "01", "H1", std::string(40, 'T') + "0123456789", "kg", 3,
                              100'000, 300'000, 10});
    auto notes = issueNotesOf(invoices, kGroup01);
    ASSERT_TRUE(notes) << notes.message();
    ASSERT_EQ(notes->size(), 1u);
    const IssueNoteLine& n = notes->front();
    EXPECT_EQ(n.thanhtien, Decimal(300'000));
    // 300000 less 10 percent; thanhtien and dongia stay as they were before the discount.
    EXPECT_EQ(n.doanhso, Decimal(270'000));
    EXPECT_EQ(n.dongia, Decimal(100'000));
    EXPECT_EQ(n.soluong, Decimal(3));
    EXPECT_EQ(n.tensp, std::string(40, 'T'));
    EXPECT_EQ(n.nguoinhan, std::string(30, 'N'));
    EXPECT_EQ(n.bophan, std::string(60, 'N'));
    // 35 + 10 + 7 characters, cut to 50.
    EXPECT_EQ(n.lydoxuat, std::string(35, 'R') + text::vni(" hoùa ñôn ") + "00000");
    // After 35 characters of reason and 10 of joining text, 5 of the number's 7 digits fit. size()
    // counts bytes, which equals characters here because each character of the VNI literal is one
    // byte.
    EXPECT_EQ(n.lydoxuat.size(), 50u);
    EXPECT_EQ(n.no, "131");
    EXPECT_EQ(n.co, "5111");
    EXPECT_EQ(n.ngay, "20240305");
    EXPECT_EQ(n.makh, "KH1");
    EXPECT_EQ(n.dvt, "kg");
    EXPECT_EQ(n.masp, "H1");
}

// An empty result is a success and not a refusal, so a caller has to test for it apart from the
// error.
TEST(IssueNotesFromInvoices, NoLineInTheGroupsGivesNoNotes) {
    auto notes = issueNotesOf(invoicesOf({{"00001", "00001", "A", "Khach A", {"X1"}, "02"}}),
                              kGroup01);
    ASSERT_TRUE(notes) << notes.message();
    EXPECT_TRUE(notes->empty());
}

TEST(IssueNotesFromInvoices, NotesNumberedPast9999AreRefusedNamingTheInvoice) {
    // Numbering starts from the first invoice, 9998, and goes up by one for each note, so C would
    // get 10000, five digits for a number of four.
    const NoteInvoices invoices = invoicesOf({{"09998", "09998", "A", "Khach A", {"X1"}},
                                              {"09999", "09999", "B", "Khach B", {"X2"}},
                                              {"10000", "10000", "C", "Khach C", {"X3"}}});
    auto refused = issueNotesOf(invoices, kGroup01);
    ASSERT_FALSE(refused);
    EXPECT_NE(refused.message().find("10000"), std::string::npos) << refused.message();
    EXPECT_NE(refused.message().find("9999"), std::string::npos) << refused.message();
    // Two customers fit: 9998 and 9999.
    auto fitting = issueNotesOf(invoicesOf({{"09998", "09998", "A", "Khach A", {"X1"}},
                                            {"09999", "09999", "B", "Khach B", {"X2"}}}),
                                kGroup01);
    ASSERT_TRUE(fitting) << fitting.message();
    EXPECT_EQ(fitting->back().sophieu, "9999");
}

TEST(NotesFromInvoices, AnAccountLongerThanEightCharactersIsRefusedNamingTheInvoice) {
    // Both accounts are checked, so the body runs once with the long value in tkno and once in
    // tkco.
    for (const bool debit : {true, false}) {
        // The second invoice carries the nine characters, so naming 00002 shows that the right one
        // was found and not simply the first.
        NoteInvoices invoices = invoicesOf({{"00001", "00001", "A", "Khach A", {"X1"}},
                                            {"00002", "00002", "B", "Khach B", {"X2"}}});
        (debit ? invoices.headers[1].tkno : invoices.headers[1].tkco) = "131123456";
        auto issues = issueNotesOf(invoices, kGroup01);
        ASSERT_FALSE(issues);
        EXPECT_NE(issues.message().find("00002"), std::string::npos) << issues.message();
        EXPECT_NE(issues.message().find("131123456"), std::string::npos) << issues.message();
        auto receipts = receiptNotesOf(invoices, kGroup01);
        ASSERT_FALSE(receipts);
        EXPECT_NE(receipts.message().find("00002"), std::string::npos) << receipts.message();
        // Eight characters fit; an invoice outside the groups is not looked at.
        (debit ? invoices.headers[1].tkno : invoices.headers[1].tkco) = "13112345";
        EXPECT_TRUE(issueNotesOf(invoices, kGroup01));
        (debit ? invoices.headers[1].tkno : invoices.headers[1].tkco) = "131123456";
        // This is the one line of 00002; once it is outside the range, the nine-character account
        // on its header no longer matters to either function.
        invoices.lines[1].manhom = "02";
        EXPECT_TRUE(issueNotesOf(invoices, kGroup01));
        EXPECT_TRUE(receiptNotesOf(invoices, kGroup01));
    }
}

// Invoices 00012 and 00014 are both A's and still make two notes, where the issue side would
// gather them into one. The numbers come from the invoices and not from a count.
TEST(ReceiptNotesFromInvoices, EachInvoiceIsANoteNumberedByItsLastFourDigits) {
    NoteInvoices invoices = invoicesOf({{"00012", "0000012", "A", "Khach A", {"X1", "X2"}},
                                        {"00013", "0000013", "A", "Khach A", {"X3"}, "02"},
                                        {"00014", "0000014", "A", "Khach A", {"X4"}}});
    invoices.headers[0].loaict = "Hoa don GTGT 01";  // 15 characters
    // Longer than their fields on purpose: 100 characters come out as 60 in cua, and the 50 of
    // tensp on the next line as 40.
    invoices.headers[0].tenkh = std::string(100, 'C');
    invoices.lines[0].tensp = std::string(50, 'T');
    auto notes = receiptNotesOf(invoices, kGroup01);
    ASSERT_TRUE(notes) << notes.message();
    std::vector<std::pair<std::string, long>> numbers;
    for (const ReceiptNoteLine& n : *notes) numbers.emplace_back(n.sophieu, n.stt);
    // 0013 stays missing: its line lies outside the groups.
    EXPECT_EQ(numbers, (std::vector<std::pair<std::string, long>>{
                           {"0012", 1}, {"0012", 2}, {"0014", 1}}));
    const ReceiptNoteLine& first = notes->front();
    EXPECT_EQ(first.ngay, "20240305");
    EXPECT_EQ(first.no, "131");
    EXPECT_EQ(first.co, "5111");
    // The cut falls after 12 characters, which drops the blank and the 01.
    EXPECT_EQ(first.loaict, "Hoa don GTGT");
    EXPECT_EQ(first.soct, "0000012");
    EXPECT_EQ(first.ngayct, "20240304");
    EXPECT_EQ(first.cua, std::string(60, 'C'));
    EXPECT_EQ(first.makh, "A");
    EXPECT_EQ(first.tensp, std::string(40, 'T'));
    EXPECT_EQ(first.thanhtien, Decimal(1000));
}

TEST(ReceiptNotesFromInvoices, TwoInvoicesGivingOneNoteNumberAreRefusedNamingBoth) {
    // Both numbers end in 0001, so the last four digits cannot tell them apart. The refusal names
    // both invoices, which lets the user find the pair.
    const NoteInvoices invoices = invoicesOf({{"00001", "00001", "A", "Khach A", {"X1"}},
                                              {"10001", "10001", "B", "Khach B", {"X2"}}});
    auto refused = receiptNotesOf(invoices, kGroup01);
    ASSERT_FALSE(refused);
    for (const char* named : {"00001", "10001", "0001"})
        EXPECT_NE(refused.message().find(named), std::string::npos) << refused.message();
    // The issue side numbers them apart.
    auto issues = issueNotesOf(invoices, kGroup01);
    ASSERT_TRUE(issues) << issues.message();
    // Issue numbers count on from the first invoice: 0001 for A, then 0002 for B, so 10001 does
    // not clash and does not go past 9999 either.
    EXPECT_EQ(issues->back().sophieu, "0002");
}

}  // namespace
}  // namespace quvel::stock
