// tao_noidung, taophieunk_tudong and taophieuxk_tudong run headless over months whose invoices
// are written in the test: the notes made, the question and its two buttons, the invoice-printing
// setting, the groups without lines, the refusals and a replacing that cannot be committed, each
// leaving the month's notes as they were.
#include <gtest/gtest.h>

#include "platform/base/clock.h"
#include "platform/text/codec.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "shell/command_registry.h"
#include "shell/reports/range_settings.h"
#include "shell/session.h"
#include "shell/staged_tables.h"
#include "stock/invoice_note_dialogs.h"
#include "stock/invoice_note_programs.h"
#include "stock/stock_group_rows.h"
#include "support/headless_run.h"
#include "support/recording_frame.h"
#include "support/scripted_prompter.h"
#include "support/test_program_host.h"
#include "support/voucher_month.h"

namespace quvel::stock {
namespace {

namespace fs = std::filesystem;

bool has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

using Strings = std::vector<std::string>;

// Every test starts from a month of its own, filled through the helpers; a program is then run on
// it and the tables are read back through column(), so a check sees what was committed rather than
// what was reported.
class InvoiceNoteRun : public ::testing::Test {
  protected:
    void SetUp() override {
        // With C both note programs go on to their work; the test that writes K here instead gets
        // a note that no invoice printer is used, and the tables stay.
        ASSERT_TRUE(shell::writeSettings(m_month.dataFolder(), {{"sdmayin_hd", std::string("C")}}));
        testing::addStockGroups(m_month.dataFolder(), {{{"manhom", "01"}, {"tennhom", "Nhom 1"}},
                                                       {{"manhom", "02"}, {"tennhom", "Nhom 2"}}});
    }
    fs::path root() const { return m_month.dataFolder().parent_path(); }
    // The field's values over the month's table, without their blanks, decoded from VNI.
    Strings column(std::string_view family, const char* field) const {
        Strings values = m_month.column(family, field);
        for (std::string& v : values) v = text::decode(text::Code::Vni, text::trimmed(v));
        return values;
    }
    void addInvoice(std::string_view side, const std::string& sophieu, const std::string& makh,
                    const std::string& tenkh, testing::Fields more = {}) {
        testing::Fields row{{"sophieu", sophieu}, {"ngay", "20240305"}, {"sohd", sophieu},
                            {"makh", makh},       {"tenkh", tenkh},     {"lydo", text::vni("Xuaát baùn theo")},
                            {"tkno", "131"},      {"tkco", "5111"}};
        // Added after the defaults, so a field given in more stands in the row twice and the later
        // value counts: tkno 131 followed by 1111 is stored as 1111.
        row.insert(row.end(), more.begin(), more.end());
        m_month.add(side, {row});
    }
    void addLine(std::string_view side, const std::string& sophieu, const std::string& masp,
                 const std::string& manhom = "01") {
        // 3 at 100000 make 300000; the 10 in ck is a percentage, which turns into a doanhso of
        // 270000 on an issue note.
        m_month.add(side, {{{"sophieu", sophieu}, {"manhom", manhom}, {"masp", masp},
                            {"tensp", "Hang " + masp}, {"dvt", "cai"}, {"soluong", "3"},
                            {"dongia", "100000"}, {"thanhtien", "300000"}, {"ck", "10"}}});
    }
    // Sales invoices 1 and 2 to A, 3 to B, and a note typed by hand.
    void salesMonth() {
        addInvoice("HHXK", "00001", "A", "Khach A");
        addInvoice("HHXK", "00002", "A", "Khach A");
        addInvoice("HHXK", "00003", "B", "Khach B");
        addLine("XKCT", "00001", "X1");
        addLine("XKCT", "00002", "X2");
        addLine("XKCT", "00003", "X3");
        addLine("XKCT", "00003", "X4", "02");
        // The item OLD marks the notes that were there before: finding it alone in masp afterwards
        // shows that nothing was replaced.
        m_month.add("NLXK", {{{"sophieu", "0009"}, {"stt", "1"}, {"ngay", "20240301"},
                              {"masp", "OLD"}, {"soluong", "1"}}});
    }
    // groups is two two-character codes with one character between: "01-02" gives manhom1=01 from
    // position 0 and manhom2=02 from position 3. The default answer 1 picks the question's first
    // button, Dong y; 0 picks Khong.
    testing::HeadlessOutcome build(const char* program, const char* groups,
                                   const char* answer = "1") {
        const std::string g(groups);
        return testing::runHeadless(root(), {program, "manhom1=" + g.substr(0, 2),
                                             "manhom2=" + g.substr(3, 2), "--answer", answer});
    }

    testing::VoucherMonth m_month;  // March 2024
};

TEST_F(InvoiceNoteRun, IssueNotesReplaceTheMonthsOnlyOnTheQuestionsFirstButton) {
    salesMonth();
    const testing::HeadlessOutcome kept = build("taophieuxk_tudong", "01-02", "0");
    // Declining the question is a normal end with status 0, not a failure.
    ASSERT_EQ(kept.status, 0) << kept.err << kept.out;
    EXPECT_TRUE(has(kept.out, "message: Tháng này đã có phiếu xuất kho!")) << kept.out;
    EXPECT_TRUE(has(kept.out, "question: Bạn có muốn để chương trình lập lại phiếu xuất kho "
                              "không?:  -> Khong"))
        << kept.out;
    EXPECT_EQ(column("NLXK", "masp"), Strings{"OLD"});

    // The item range is not used.
    const testing::HeadlessOutcome made = testing::runHeadless(
        root(), {"taophieuxk_tudong", "manhom1=01", "manhom2=02", "masp1=ZZ", "masp2=ZZ",
                 "--answer", "1"});
    ASSERT_EQ(made.status, 0) << made.err << made.out;
    EXPECT_TRUE(has(made.out, "-> Dong y")) << made.out;
    // Invoices 1 and 2 follow each other and go to A, so they share note 0001 with lines X1 and
    // X2; invoice 3 goes to B and becomes 0002 with X3 and X4. stt starts again at 1 in each note.
    EXPECT_EQ(column("NLXK", "sophieu"), (Strings{"0001", "0001", "0002", "0002"}));
    EXPECT_EQ(column("NLXK", "stt"), (Strings{"1", "2", "1", "2"}));
    EXPECT_EQ(column("NLXK", "masp"), (Strings{"X1", "X2", "X3", "X4"}));
    EXPECT_EQ(column("NLXK", "lydoxuat"),
              (Strings{"Xuất bán theo hóa đơn 00001,00002", "Xuất bán theo hóa đơn 00001,00002",
                       "Xuất bán theo hóa đơn 00003", "Xuất bán theo hóa đơn 00003"}));
    EXPECT_EQ(column("NLXK", "nguoinhan"), (Strings{"Khach A", "Khach A", "Khach B", "Khach B"}));
    EXPECT_EQ(column("NLXK", "taikho"), Strings(4, "Công ty"));
    EXPECT_EQ(column("NLXK", "no"), Strings(4, "131"));
    EXPECT_EQ(column("NLXK", "dongia"), Strings(4, "100000.00"));
    EXPECT_EQ(column("NLXK", "thanhtien"), Strings(4, "300000"));
    EXPECT_EQ(column("NLXK", "doanhso"), Strings(4, "270000"));

    // One group: the other group's notes go too.
    ASSERT_EQ(build("taophieuxk_tudong", "02-02").status, 0);
    EXPECT_EQ(column("NLXK", "masp"), Strings{"X4"});
    // The first note takes its number from its first invoice, here 00003, instead of starting at
    // 0001.
    EXPECT_EQ(column("NLXK", "sophieu"), Strings{"0003"});
}

TEST_F(InvoiceNoteRun, WithoutInvoicePrintingOrLinesInTheGroupsTheNotesStay) {
    salesMonth();
    addInvoice("HHNK", "00001", "N", "Nha cung cap");
    addLine("NKCT", "00001", "X1");
    m_month.add("NLNK", {{{"sophieu", "0009"}, {"stt", "1"}, {"masp", "OLD"}}});

    // No line has a group from 05 to 09, so the run ends with a message before the question,
    // although the default answer would have agreed to it.
    const testing::HeadlessOutcome empty = build("taophieuxk_tudong", "05-09");
    ASSERT_EQ(empty.status, 0) << empty.err << empty.out;
    EXPECT_TRUE(has(empty.out, "message: Không có số liệu xuất kho!")) << empty.out;
    EXPECT_FALSE(has(empty.out, "question:")) << empty.out;
    EXPECT_EQ(column("NLXK", "masp"), Strings{"OLD"});
    const testing::HeadlessOutcome emptyReceipts = build("taophieunk_tudong", "05-09");
    ASSERT_EQ(emptyReceipts.status, 0) << emptyReceipts.err << emptyReceipts.out;
    EXPECT_TRUE(has(emptyReceipts.out, "message: Không có số liệu nhập kho!")) << emptyReceipts.out;
    EXPECT_EQ(column("NLNK", "masp"), Strings{"OLD"});

    ASSERT_TRUE(shell::writeSettings(m_month.dataFolder(), {{"sdmayin_hd", std::string("K")}}));
    // Groups 01 to 02 do have lines and both tables hold old notes, so the missing question shows
    // that the setting is looked at before it.
    for (const char* program : {"taophieuxk_tudong", "taophieunk_tudong"}) {
        const testing::HeadlessOutcome off = build(program, "01-02");
        ASSERT_EQ(off.status, 0) << off.err << off.out;
        EXPECT_TRUE(has(off.out, "note: Đơn vị không sử dụng máy in hóa đơn! ")) << off.out;
        EXPECT_FALSE(has(off.out, "question:")) << off.out;
    }
    EXPECT_EQ(column("NLXK", "masp"), Strings{"OLD"});
    EXPECT_EQ(column("NLNK", "masp"), Strings{"OLD"});
}

TEST_F(InvoiceNoteRun, ARefusedInvoiceOrAReplacingThatCannotBeCommittedChangesNothing) {
    salesMonth();
    // Nine characters, one more than a note's account takes. The refusal has to name both the
    // invoice and the account.
    addInvoice("HHXK", "00004", "C", "Khach C", {{"tkno", "131123456"}});
    addLine("XKCT", "00004", "X5", "02");
    const testing::HeadlessOutcome refused = build("taophieuxk_tudong", "01-02");
    EXPECT_NE(refused.status, 0) << refused.out;
    EXPECT_TRUE(has(refused.out + refused.err, "00004")) << refused.out << refused.err;
    EXPECT_TRUE(has(refused.out + refused.err, "131123456")) << refused.out << refused.err;
    EXPECT_FALSE(has(refused.out, "question:")) << refused.out;
    EXPECT_EQ(column("NLXK", "masp"), Strings{"OLD"});

    // Outside the groups the invoice is not looked at; the replacing fails at its move.
    shell::StagedTables::plantInEveryStaging({0, 1, 0});
    const testing::HeadlessOutcome failed = build("taophieuxk_tudong", "01-01");
    // Cleared straight after the run: the plant applies to every staging, and the build below has
    // to commit.
    shell::StagedTables::plantInEveryStaging({});
    EXPECT_NE(failed.status, 0) << failed.out;
    EXPECT_EQ(column("NLXK", "masp"), Strings{"OLD"});
    ASSERT_EQ(build("taophieuxk_tudong", "01-01").status, 0);
    // The same groups succeed once the plant is gone, which ties the failure above to the commit
    // and not to the data. X4 and X5 are of group 02 and stay out.
    EXPECT_EQ(column("NLXK", "masp"), (Strings{"X1", "X2", "X3"}));
}

// Unlike issue notes, receipt notes keep their invoice's own number. 00013 has its one line in
// group 02, so the run over 01 leaves 0013 out and does not move 0014 up to fill the gap.
TEST_F(InvoiceNoteRun, ReceiptNotesTakeTheLastFourDigitsAndRefuseTwoInvoicesOfOneNumber) {
    addInvoice("HHNK", "00012", "N1", "Nha cung cap 1", {{"loaict", "Hoa don GTGT 01"}});
    addInvoice("HHNK", "00013", "N1", "Nha cung cap 1");
    addInvoice("HHNK", "00014", "N2", "Nha cung cap 2");
    addLine("NKCT", "00012", "R1");
    addLine("NKCT", "00012", "R2");
    addLine("NKCT", "00013", "R3", "02");
    addLine("NKCT", "00014", "R4");
    const testing::HeadlessOutcome made = build("taophieunk_tudong", "01-01");
    ASSERT_EQ(made.status, 0) << made.err << made.out;
    EXPECT_FALSE(has(made.out, "question:")) << made.out;  // the month had no receipt notes
    EXPECT_EQ(column("NLNK", "sophieu"), (Strings{"0012", "0012", "0014"}));
    EXPECT_EQ(column("NLNK", "stt"), (Strings{"1", "2", "1"}));
    // Hoa don GTGT 01 has 15 characters and is stored as its first 12; invoice 00014 gives no
    // loaict and leaves the field blank.
    EXPECT_EQ(column("NLNK", "loaict"), (Strings{"Hoa don GTGT", "Hoa don GTGT", ""}));
    EXPECT_EQ(column("NLNK", "cua"), (Strings{"Nha cung cap 1", "Nha cung cap 1", "Nha cung cap 2"}));
    EXPECT_EQ(column("NLNK", "soct"), (Strings{"00012", "00012", "00014"}));
    EXPECT_EQ(column("NLNK", "taikho"), Strings(3, "Công ty"));
    EXPECT_EQ(column("NLNK", "thanhtien"), Strings(3, "300000"));

    // 10014 would give the note 0014 a second time.
    addInvoice("HHNK", "10014", "N3", "Nha cung cap 3");
    addLine("NKCT", "10014", "R5");
    const testing::HeadlessOutcome refused = build("taophieunk_tudong", "01-02");
    EXPECT_NE(refused.status, 0) << refused.out;
    EXPECT_TRUE(has(refused.out, "00014") && has(refused.out, "10014")) << refused.out;
    // By now the month has receipt notes, so a run that got that far would ask; the clash of
    // numbers is found before that.
    EXPECT_FALSE(has(refused.out, "question:")) << refused.out;
    EXPECT_EQ(column("NLNK", "masp"), (Strings{"R1", "R2", "R4"}));
}

TEST_F(InvoiceNoteRun, TaoNoidungWritesTheAccountsAndTheReasonOnEverySalesInvoice) {
    addInvoice("HHXK", "00001", "A", "Khach A", {{"tkno", "1111"}, {"lydo", "Ban le"}});
    addInvoice("HHXK", "00002", "B", "Khach B");
    const auto run = [&](std::vector<std::string> fields) {
        fields.insert(fields.begin(), "tao_noidung");
        return testing::runHeadless(root(), fields);
    };
    // no1 has nine characters, so the program stops with an error naming the field instead of
    // cutting the account to fit.
    const testing::HeadlessOutcome refused = run({"no1=131123456", "co1=5111", "nd1=Bán hàng"});
    EXPECT_NE(refused.status, 0) << refused.out;
    EXPECT_TRUE(has(refused.err, "no1")) << refused.err;
    EXPECT_EQ(column("HHXK", "tkno"), (Strings{"1111", "131"}));
    // A blank co1 is not an error: the status is 0, but no account is written, not even the valid
    // no1.
    const testing::HeadlessOutcome blank = run({"no1=131", "co1=", "nd1=Bán hàng"});
    ASSERT_EQ(blank.status, 0) << blank.err << blank.out;
    EXPECT_EQ(column("HHXK", "tkno"), (Strings{"1111", "131"}));

    // Blanks around what was typed are dropped before the value is padded to its field: " 1311"
    // becomes 1311 and 12 blanks, 16 in all. Columns read raw below show that padding, and the 35
    // bytes of the VNI reason.
    const testing::HeadlessOutcome written = run({"no1= 1311", "co1=5111 ", "nd1= Bán hàng"});
    ASSERT_EQ(written.status, 0) << written.err << written.out;
    EXPECT_EQ(m_month.column("HHXK", "tkno"), Strings(2, text::padRight("1311", 16)));
    EXPECT_EQ(column("HHXK", "tkco"), Strings(2, "5111"));
    EXPECT_EQ(m_month.column("HHXK", "lydo"), Strings(2, text::padRight(text::vni("Baùn haøng"), 35)));
    // The default reason stands when nd1 is not typed.
    ASSERT_EQ(run({"no1=131", "co1=5111"}).status, 0);
    // The run before left Bán hàng in both rows, so finding the default shows that it is written
    // over them and not that lydo was left alone.
    EXPECT_EQ(column("HHXK", "lydo"), Strings(2, "Xuất bán theo"));
}

TEST_F(InvoiceNoteRun, TheDialogsOpenOnTheirStartingValuesAndCancelChangesNothing) {
    salesMonth();
    // Added out of order, so that the dialog's range of X1 to X9 must come from comparing the
    // codes; the first row added here is X2.
    m_month.add("NLDM", {{{"masp", "X2"}}, {{"masp", "X1"}}, {{"masp", "X9"}}});
    shell::Session session;
    session.ddata1 = m_month.dataFolder();
    session._th = "03";
    session._nm = "2024";
    testing::ScriptedPrompter prompter;
    testing::RecordingFrame frame;
    shell::CommandRegistry registry;
    const FixedClock clock(Date(2024, 3, 31));
    shell::ShellContext context{session, prompter, frame, registry, clock};
    testing::TestProgramHost test(context);
    // Queued ahead, one cancel for each of the two programs run below.
    test.dialogs.then(testing::cancel());
    test.dialogs.then(testing::cancel());
    ASSERT_TRUE(taophieuxkTudong(test.host));
    ASSERT_TRUE(taoNoidung(test.host));

    const std::vector<KhoangNhom1Inhd> groups = test.dialogs.openedAs<KhoangNhom1Inhd>();
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups[0].manhom1, "01");
    EXPECT_EQ(groups[0].manhom2, "02");
    EXPECT_EQ(text::trimmed(groups[0].masp1), "X1");
    EXPECT_EQ(text::trimmed(groups[0].masp2), "X9");
    const std::vector<KhoangNd> contents = test.dialogs.openedAs<KhoangNd>();
    ASSERT_EQ(contents.size(), 1u);
    // Both accounts open blank at their full width of 16, while the reason comes prefilled in VNI
    // with the text that also stands in when nd1 is not typed.
    EXPECT_EQ(contents[0].no1, std::string(16, ' '));
    EXPECT_EQ(contents[0].co1, std::string(16, ' '));
    EXPECT_EQ(contents[0].nd1, text::vni("Xuaát baùn theo"));
    EXPECT_EQ(column("NLXK", "masp"), Strings{"OLD"});
    EXPECT_EQ(column("HHXK", "tkno"), Strings(3, "131"));
}

}  // namespace
}  // namespace quvel::stock
