// The voucher register program over a working month made in code: the choice remembered in the
// settings, the register's date rule, the rows of BANGKE_CT, the report, and the export copy
// (also of an empty run).
#include "books/voucher_register_book.h"

#include <gtest/gtest.h>

#include "books/book_fixture.h"
#include "books/book_run.h"
#include "books/general_journal.h"
#include "platform/text/compare.h"
#include "shell/drive_path.h"
#include "shell/reports/report_run.h"
#include "support/scripted_dialog.h"

namespace quvel::books {
namespace {

// Builds an answer that sets the range and all seven switches and presses OK. The switches are
// given by position in the order pt, pc, bc, bn, bt, mt, pk, so "CCKKKKC" lists receipts, payments
// and the pk kind. The string must hold at least seven characters.
testing::DialogAnswer<KhoangNgay1> choose(Date first, Date last, const char* switches) {
    return [=](KhoangNgay1& v) {
        v.ngay1 = first;
        v.ngay2 = last;
        std::string KhoangNgay1::*members[] = {&KhoangNgay1::pt1, &KhoangNgay1::pc1,
                                               &KhoangNgay1::bc1, &KhoangNgay1::bn1,
                                               &KhoangNgay1::bt1, &KhoangNgay1::mt1,
                                               &KhoangNgay1::pk1};
        for (int i = 0; i < 7; ++i) v.*members[i] = std::string(1, switches[i]);
        v.btv = true;
    };
}

struct Register : ::testing::Test {
    testing::BookDataSet set;
    testing::ScriptedDialogService dialogs{set.session};

    // With closing day 25 the working month of March 2024 runs from 26 February to 25 March; the
    // dates in the tests sit on and just past these ends.
    Register() { set.session.m_ngaykhoaso = 25; }

    // The date is given as stored, yyyymmdd, so a line can lie outside the calendar month. The
    // type and sort codes come from the kind's own table, so they match the kind.
    void line(data::VoucherKind kind, std::string number, std::string stored, std::string amount,
              testing::Fields more = {}) {
        const auto& info = data::kindInfo(kind);
        testing::Fields fields{{"loaict", std::string(info.lineCode)},
                               {"sapxep", std::string(info.sortCode)},
                               {"soct", number},
                               {"ngayct", stored},
                               {"tkno", "642"},
                               {"tkco", "1111"},
                               {"stno", amount},
                               {"stco", amount}};
        fields.insert(fields.end(), more.begin(), more.end());
        set.month.addLine(kind, number, fields);
    }

    // Queues one answer and runs the program once, so a test can call it repeatedly to see what an
    // earlier run left behind.
    Status run(Date first, Date last, const char* switches) {
        dialogs.then<KhoangNgay1>(choose(first, last, switches));
        return bangke_ct(set.context, set.reports, dialogs);
    }

    // Values are trimmed before comparison, so the padding of fixed-width fields does not matter.
    std::vector<std::vector<std::string>> rows(const std::filesystem::path& file) {
        auto stored = set.rows(file, {"loaict", "soct", "ngayct", "stno", "diengiai"});
        for (auto& row : stored)
            for (auto& value : row) value = text::trimmed(value);
        return stored;
    }
    // Only works out where the export copy would be; the tests use it to check that no copy was
    // made as well as to read one.
    std::filesystem::path copy() const {
        return table::resolveTableFile(
            shell::mapDrivePath(set.session.droot, shell::kListExportFolder), "bangke_ct.dbf");
    }
};

TEST_F(Register, ListsTheSwitchedKindsOfTheWorkingMonthAndCopiesTheTable) {
    line(data::VoucherKind::PC, "0001", "20240226", "100",
         {{"diengiai", "  Chi tien  "}, {"makh", "KH01"}});
    line(data::VoucherKind::PT, "0001", "20240305", "200", {{"diengiai", "Thu"}});
    line(data::VoucherKind::PK, "0001", "20240310", "300", {{"diengiai", "Khac"}});
    line(data::VoucherKind::PC, "0002", "20240326", "400");  // April's

    ASSERT_TRUE(run({2024, 2, 26}, {2024, 3, 25}, "CCKKKKC"));
    // The line of 26 February, the first day of the working month, is listed, and the one of 26
    // March is not. The description is trimmed and gets the customer code in brackets, and the pk
    // line appears under its line code TH.
    const std::vector<std::vector<std::string>> expected = {
        {"PC", "0001", "20240226", "100", "Chi tien (KH01)"},
        {"PT", "0001", "20240305", "200", "Thu"},
        {"TH", "0001", "20240310", "300", "Khac"}};
    EXPECT_EQ(rows(set.workFile("BANGKE_CT")), expected);
    EXPECT_EQ(rows(copy()), expected);
    ASSERT_EQ(set.reports.shown().size(), 1u);
    EXPECT_EQ(set.reports.shown()[0].name, "bangke_ct");
    // The choice is remembered and opens the next run.
    EXPECT_EQ(set.setting("pk"), "C");
    EXPECT_EQ(set.setting("bc"), "K");
    // The new answer cannot affect the opening values, so opened[1] shows what the first run
    // saved: 26 February and pt1 "C".
    ASSERT_TRUE(run({2024, 3, 1}, {2024, 3, 25}, "KKKKKKC"));
    const std::vector<KhoangNgay1> opened = dialogs.openedAs<KhoangNgay1>();
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[1].ngay1, Date(2024, 2, 26));
    EXPECT_EQ(opened[1].pt1, "C");
    // Only the pk line passes this time, so the copy was replaced and not added to.
    EXPECT_EQ(rows(copy()).size(), 1u);
}

TEST_F(Register, RefusesADateOutsideTheWorkingMonthAndSaysWhenNothingIsListed) {
    line(data::VoucherKind::PC, "0001", "20240305", "100");
    // 26 March is one day past the working month. The refusal is a note to the user, and the
    // program still returns success.
    ASSERT_TRUE(run({2024, 3, 1}, {2024, 3, 26}, "CCCCCCC"));
    ASSERT_EQ(set.prompter.notes().size(), 1u);
    EXPECT_EQ(set.prompter.notes()[0].text, journalDateNote());
    EXPECT_EQ(set.setting("denngay"), "20240326");  // saved although refused
    EXPECT_FALSE(std::filesystem::exists(copy()));

    ASSERT_TRUE(run({2024, 3, 1}, {2024, 3, 25}, "KCKKKKK"));
    ASSERT_EQ(rows(copy()).size(), 1u);
    // The month holds only a payment, so asking for receipts alone finds nothing.
    ASSERT_TRUE(run({2024, 3, 1}, {2024, 3, 25}, "CKKKKKK"));  // no receipt
    EXPECT_EQ(set.prompter.boxes().back().text, noDataMessage());
    EXPECT_TRUE(rows(copy()).empty());  // the emptied table is still copied
    // Only the run that listed a row showed a report; the refused run and the empty run printed
    // nothing, although the empty one did renew the copy.
    EXPECT_EQ(set.reports.shown().size(), 1u);

    // Cancelling also returns success, and pt still holds the value of the run before.
    dialogs.then<KhoangNgay1>([](KhoangNgay1& v) { v.btv = false; });
    ASSERT_TRUE(bangke_ct(set.context, set.reports, dialogs));
    EXPECT_EQ(set.setting("pt"), "C");
}

}  // namespace
}  // namespace quvel::books
