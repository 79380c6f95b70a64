// The general journal on a demo month (quvel-dataset demo, 2000 vouchers) against figures read
// straight from CTCT: the flat list holds every line of the range once, and the journal's debit
// total equals its credit total and the lines' debit sum.
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "books/book_fixture.h"
#include "books/general_journal.h"
#include "platform/table/table.h"
#include "platform/text/compare.h"
#include "quvel-dataset/demo_vouchers.h"

namespace quvel::books {
namespace {

using text::Decimal;

using LineKey = std::tuple<std::string, std::string, std::string, std::string, std::string,
                           std::string>;  // loaict, soct, ngayct, tkno, tkco, stno

std::vector<LineKey> lineKeys(const std::filesystem::path& file, bool inMarch, Decimal& debit) {
    std::vector<LineKey> keys;
    auto opened = table::Table::open(file);
    EXPECT_TRUE(opened) << opened.message();
    if (!opened) return keys;
    table::Table& t = **opened;
    for (t.goTop(); !t.eof(); t.skip()) {
        const std::string date = t.getString("ngayct");
        if (inMarch && !(date >= "20240301" && date <= "20240331")) continue;
        debit += t.getNumber("stno");
        keys.emplace_back(text::trimmed(t.getString("loaict")), text::trimmed(t.getString("soct")),
                          date, text::trimmed(t.getString("tkno")),
                          text::trimmed(t.getString("tkco")), t.getNumber("stno").toFixed(0));
    }
    EXPECT_TRUE(t.close());
    std::sort(keys.begin(), keys.end());
    return keys;
}

TEST(GeneralJournalOnADemoMonth, ListsEveryLineOnceAndBalances) {
    testing::BookDataSet set;
    const Status filled = dataset::fillDemoMonth(set.dataFolder().parent_path(), 2000);
    ASSERT_TRUE(filled) << filled.message();
    set.session.m_ngaykhoaso = 31;
    testing::ScriptedDialogService dialogs{set.session};
    testing::answerWholeMarch(dialogs);
    ASSERT_TRUE(so_nkc(set.context, set.reports, dialogs));

    Decimal linesDebit, flatDebit;
    const auto lines = lineKeys(set.month.file("CTCT"), true, linesDebit);
    ASSERT_GT(lines.size(), 2000u);
    EXPECT_EQ(lineKeys(set.workFile("SO_NKC_XLS"), false, flatDebit), lines);

    auto journal = table::Table::open(set.workFile("SO_NKC"));
    ASSERT_TRUE(journal) << journal.message();
    Decimal debit, credit;
    for ((*journal)->goTop(); !(*journal)->eof(); (*journal)->skip()) {
        debit += (*journal)->getNumber("stno");
        credit += (*journal)->getNumber("stco");
    }
    EXPECT_EQ(debit, credit);
    EXPECT_EQ(debit, linesDebit);
}

}  // namespace
}  // namespace quvel::books
