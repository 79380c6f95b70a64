// A header edit and the renumbering of its lines land together: a fault planted before each of
// its row writes leaves an edit that the next opening of the voucher list finishes, header,
// posting lines and invoice lines all under the new number; and a real kill -9 of a process in
// the middle of its edits leaves the month, once the list opens again, row for row as before
// or as after an edit.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <iostream>

#include "shell/row_write_journal.h"
#include "support/scripted_prompter.h"
#include "support/voucher_month.h"
#include "vouchers/header_procedures.h"

namespace quvel::vouchers {
namespace {

namespace fs = std::filesystem;
using data::VoucherKind;
using testing::number4;
using testing::ScriptedPrompter;
using testing::VoucherMonth;

// F3 on the voucher numbered `from`, the number `to` and the date typed, then OK.
EditResult editNumber(VoucherList& list, std::string_view from, std::string_view to,
                      Prompter& prompter, shell::RowWriteFaults faults = {}) {
    table::Table& ct = list.ct();
    const std::string field(list.kind().numberField);
    for (ct.goTop(); !ct.eof() && ct.getString(field) != number4(from); ct.skip(1)) {
    }
    if (ct.eof()) return EditResult::Refused;
    list.followCurrent();
    auto draft = prepareHeader(list, EditMode::Edit, prompter);
    if (!draft) return EditResult::Refused;
    draft->number = std::string(to);
    draft->ngay = Date(2024, 3, 20);
    return saveHeader(list, *draft, prompter, faults);
}

std::unique_ptr<VoucherList> openList(const VoucherMonth& month, VoucherKind kind) {
    auto opened = VoucherList::open(month.dataFolder(), month.period(), kind);
    EXPECT_TRUE(opened.isOk()) << opened.message();
    return opened ? std::move(*opened) : nullptr;
}

class HeaderEditFaultTest : public ::testing::TestWithParam<VoucherKind> {
  protected:
    // The voucher 0005 with three lines (and an invoice line when the kind has them), 0006
    // with one.
    void fill(VoucherMonth& month) const {
        month.setClosingDay(31);
        month.addVoucher(GetParam(), "0005", "20240305");
        month.addVoucher(GetParam(), "0006");
        for (const char* amount : {"100", "200", "300"})
            month.addLine(GetParam(), "0005", {{"stno", amount}});
        month.addLine(GetParam(), "0006", {{"stno", "1"}});
        if (hasInvoices()) month.addInvoice(GetParam(), "0005", {{"sohd", "77"}});
    }
    const data::VoucherKindInfo& info() const { return data::kindInfo(GetParam()); }
    std::string field() const { return std::string(info().numberField); }
    bool hasInvoices() const { return info().invoiceTable != data::InvoiceTable::None; }
    std::string invoiceStem() const {
        return std::string(data::invoiceTableStem(info().invoiceTable));
    }
};

TEST_P(HeaderEditFaultTest, AFaultBeforeEachWriteIsFinishedWhenTheListOpensAgain) {
    const int writes = 1 + 3 + (hasInvoices() ? 1 : 0);
    for (int at = 1; at <= writes; ++at) {
        SCOPED_TRACE("fault at write " + std::to_string(at));
        VoucherMonth month;
        fill(month);
        ScriptedPrompter prompter;
        {
            auto list = openList(month, GetParam());
            ASSERT_TRUE(list);
            EXPECT_EQ(editNumber(*list, "0005", "0007", prompter, {at}), EditResult::Refused);
            EXPECT_EQ(prompter.boxes().size(), 1u);  // the failure shown
        }
        ASSERT_TRUE(fs::exists(shell::rowWriteRecordFile(month.dataFolder())));
        // Part-way: the header moved (from the second write on) and the last line did not.
        EXPECT_EQ(month.column("CT", field()).front(), at == 1 ? "0005" : "0007");
        EXPECT_EQ(month.column("CTCT", field())[2], at <= 4 ? "0005" : "0007");

        ASSERT_TRUE(openList(month, GetParam()));  // the entry screen opens the month again
        EXPECT_FALSE(fs::exists(shell::rowWriteRecordFile(month.dataFolder())));
        const std::string code(info().lineCode);
        EXPECT_EQ(month.column("CT", field()), (std::vector<std::string>{"0007", "0006"}));
        EXPECT_EQ(month.column("CT", "ngay").front(), "20240320");
        EXPECT_EQ(month.column("CTCT", field()),
                  (std::vector<std::string>{"0007", "0007", "0007", "0006"}));
        EXPECT_EQ(month.column("CTCT", "soct"),
                  (std::vector<std::string>{"0007", "0007", "0007", "    "}));
        EXPECT_EQ(month.column("CTCT", "loaict"),
                  (std::vector<std::string>{code, code, code, "  "}));
        EXPECT_EQ(month.column("CTCT", "ngayct"),
                  (std::vector<std::string>{"20240320", "20240320", "20240320", "        "}));
        if (hasInvoices()) {
            EXPECT_EQ(month.column(invoiceStem(), field()), (std::vector<std::string>{"0007"}));
            EXPECT_EQ(month.column(invoiceStem(), "soct"), (std::vector<std::string>{"0007"}));
        }
    }
}

TEST_P(HeaderEditFaultTest, AHeaderThatDoesNotFitWritesNoLine) {
    VoucherMonth month;
    fill(month);
    const std::vector<std::string> lines = month.column("CTCT", field());
    ScriptedPrompter prompter;
    {
        auto list = openList(month, GetParam());
        ASSERT_TRUE(list);
        EXPECT_EQ(editNumber(*list, "0005", "00071", prompter), EditResult::Refused);
    }
    EXPECT_EQ(month.column("CT", field()), (std::vector<std::string>{"0005", "0006"}));
    EXPECT_EQ(month.column("CTCT", field()), lines);
    EXPECT_FALSE(fs::exists(shell::rowWriteRecordFile(month.dataFolder())));
}

INSTANTIATE_TEST_SUITE_P(Kinds, HeaderEditFaultTest,
                         ::testing::Values(VoucherKind::PT, VoucherKind::PK), [](const auto& info) {
                             return std::string(data::kindInfo(info.param).code);
                         });

// Every row of the month's voucher tables, all fields as stored, in physical order.
std::vector<std::string> monthRows(const VoucherMonth& month) {
    std::vector<std::string> rows;
    for (const char* family : {"CT", "CTCT", "HDDR"}) {
        auto opened = table::Table::open(month.file(family));
        EXPECT_TRUE(opened) << opened.message();
        if (!opened) continue;
        table::Table& t = **opened;
        for (t.goTop(); !t.eof(); t.skip()) {
            std::string row = family;
            for (const std::string& value : t.row().values) row += "|" + value;
            rows.push_back(std::move(row));
        }
    }
    return rows;
}

TEST(HeaderEditKillTest, AKilledEditIsAllBeforeOrAllAfterOnceTheListOpensAgain) {
    VoucherMonth month;
    month.setClosingDay(31);
    month.addVoucher(VoucherKind::PT, "0005", "20240305");
    month.addVoucher(VoucherKind::PT, "0006");
    for (int i = 0; i < 300; ++i)
        month.addLine(VoucherKind::PT, "0005", {{"stno", std::to_string(i)}});
    month.addLine(VoucherKind::PT, "0006");
    month.addInvoice(VoucherKind::PT, "0005", {{"sohd", "77"}});

    // The two states an edit moves between: the voucher 0005 and its lines as an edit
    // stamps them, and the same under 0007.
    ScriptedPrompter prompter;
    std::vector<std::string> under5, under7;
    {
        auto list = openList(month, VoucherKind::PT);
        ASSERT_TRUE(list);
        ASSERT_EQ(editNumber(*list, "0005", "0005", prompter), EditResult::Saved);
        under5 = monthRows(month);
        ASSERT_EQ(editNumber(*list, "0005", "0007", prompter), EditResult::Saved);
        under7 = monthRows(month);
        ASSERT_EQ(editNumber(*list, "0007", "0005", prompter), EditResult::Saved);
    }
    ASSERT_NE(under5, under7);

    const fs::path record = shell::rowWriteRecordFile(month.dataFolder());
    int cutShort = 0;
    constexpr int kKills = 30;
    for (int kill = 0; kill < kKills; ++kill) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Edits back and forth until killed.
            close(ready[0]);
            ScriptedPrompter quiet;
            auto opened = VoucherList::open(month.dataFolder(), month.period(), VoucherKind::PT);
            if (!opened) _exit(2);
            VoucherList& list = **opened;
            const char byte = 1;
            if (write(ready[1], &byte, 1) != 1) _exit(3);
            for (;;) {
                if (editNumber(list, "0005", "0007", quiet) != EditResult::Saved &&
                    editNumber(list, "0007", "0005", quiet) != EditResult::Saved)
                    _exit(4);
            }
        }
        close(ready[1]);
        char byte = 0;
        ASSERT_EQ(read(ready[0], &byte, 1), 1) << "the child did not open the month";
        close(ready[0]);
        usleep(static_cast<useconds_t>(200 + (kill * 997) % 4000));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended by itself: " << status;

        if (fs::exists(record)) ++cutShort;
        ASSERT_TRUE(openList(month, VoucherKind::PT));  // recovery, then every table opens
        EXPECT_FALSE(fs::exists(record));
        const std::vector<std::string> now = monthRows(month);
        EXPECT_TRUE(now == under5 || now == under7) << "after kill " << kill;
    }
    std::cout << "kills: " << kKills << ", a record left by " << cutShort << "\n";
}

}  // namespace
}  // namespace quvel::vouchers
