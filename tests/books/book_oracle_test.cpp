// The books on a demo month (quvel-dataset demo, 2000 vouchers) against the python oracle, which
// sums the raw tables apart from the program: every account's block of the detailed ledger
// (opening on its first row, movements over its rows, closing on its last), the cash and bank
// books' last running balance, and the receivable and payable summaries customer by customer,
// whose closings add up to the account's (the customers stand on both sides).
#include "books/book_oracle.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "books/book_fixture.h"
#include "books/cash_books.h"
#include "books/debt_books.h"
#include "books/ledger_books.h"
#include "data/book_tables.h"
#include "ledger/balance_month.h"
#include "platform/report/composer.h"
#include "platform/report/pdf_export.h"
#include "platform/report/table_row_source.h"
#include "platform/table/table.h"
#include "platform/text/codec.h"
#include "platform/text/compare.h"
#include "platform/text/format.h"
#include "quvel-dataset/demo_vouchers.h"

namespace quvel::books {
namespace {

using ledger::BookAmounts;
using testing::OracleFigures;
using text::Decimal;

// Google Test builds a new fixture object for each TEST_F, so SetUp fills a demo month and runs
// the oracle again for each test, and a test cannot count on reports or work tables left by
// another. The oracle is run before the test body calls any book program, so its figures come from
// the month's tables alone.
class DemoMonthBooks : public ::testing::Test {
  protected:
    void SetUp() override {
        // The demo month goes in under the parent of the data folder. A failed ASSERT or a skip in
        // SetUp keeps the test body from running, so the bodies below can use the filled tables
        // without checking them again.
        const Status filled = dataset::fillDemoMonth(set.dataFolder().parent_path(), 2000);
        ASSERT_TRUE(filled) << filled.message();
        bool missing = false;
        // The flag is filled by the call and tells a machine without the python package from an
        // oracle that failed. It has to be tested before has_value(): the first case skips the
        // test, the second must fail it.
        oracle = testing::runOracle(set.month.file("TK"), set.month.file("KHDM"),
                                    set.month.file("CTCT"), "131", "331", missing);
        if (missing) GTEST_SKIP() << "the python dbf package is not installed";
        ASSERT_TRUE(oracle.has_value());
        // A floor on the size of the chart. An oracle that read almost nothing would otherwise
        // give the later comparisons little to compare.
        ASSERT_GT(oracle->accounts.size(), 200u);
    }

    // at() throws std::out_of_range for an account the oracle does not hold, which Google Test
    // reports as a failure of the running test. operator[] would not do here: the map is reached
    // through a const method, and a silent zero entry would hide a wrong key.
    const OracleFigures& account(const std::string& sotk) const {
        return oracle->accounts.at(sotk);
    }

    testing::BookDataSet set;
    // Empty until SetUp has run the oracle. The tests dereference it without a check, relying on
    // SetUp's assertion to stop them when it has no value.
    std::optional<testing::OracleMonth> oracle;
};

Decimal number(const table::Table& t, std::string_view field) { return t.getNumber(field); }

// One unbroken run of rows with the same trimmed key. The amounts start at zero, which the summing
// of the movement needs, and each holds the local and the foreign figures together so that one
// comparison covers both.
struct Block {
    std::string key;
    BookAmounts opening, movement, closing;
};

// The file is read in binary so that its UTF-8 bytes stay as written. A file that cannot be opened
// gives an empty string and no error; the searches for expected words in it then fail.
std::string readAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The figure as the books print it: thousands points, no decimals.
std::string shown(Decimal value) { return text::formatNumber(value, 0); }

// The blocks of SOCAI_CT in the order written, keyed by account (or customer).
std::vector<Block> ledgerBlocks(const std::filesystem::path& file, bool byCustomer) {
    std::vector<Block> blocks;
    auto opened = table::Table::open(file);
    // EXPECT and an early return, because the fatal ASSERT macros can only be used in functions
    // that return void. The caller gets an empty list, which its own floor on the number of blocks
    // turns into a fatal failure.
    EXPECT_TRUE(opened) << opened.message();
    if (!opened) return blocks;
    table::Table& t = **opened;
    for (t.goTop(); !t.eof(); t.skip()) {
        const std::string key = text::trimmed(t.getString(byCustomer ? "makh" : "sotk"));
        // A block ends where the key changes from one row to the next, so rows 1111, 1111, 1121
        // give two blocks. Rows of one key that are not adjacent give two blocks with that key
        // rather than one merged block, and so a break in the order shows.
        if (blocks.empty() || blocks.back().key != key) {
            blocks.push_back({key, {}, {}, {}});
            // The four numbers go in by position: local debit, local credit, foreign debit,
            // foreign credit. The movement and the closing below keep the same order, which has to
            // agree with BookAmounts.
            blocks.back().opening = {number(t, "nodk"), number(t, "codk"), number(t, "nodknt"),
                                     number(t, "codknt")};
        }
        blocks.back().movement +=
            {number(t, "stno"), number(t, "stco"), number(t, "stnont"), number(t, "stcont")};
        // Overwritten on each row, so that the last row's figures are what remains when the key
        // changes or the table ends. No look-ahead to the next row is needed.
        blocks.back().closing = {number(t, "nock"), number(t, "cock"), number(t, "nocknt"),
                                 number(t, "cocknt")};
    }
    return blocks;
}

TEST_F(DemoMonthBooks, TheDetailedLedgerOfTheWholeChartMatchesTheOracle) {
    // The answer is queued before the program is called; the function runs on the dialog's
    // variables when the program asks for its dialog. Setting btv is what closes the dialog with
    // OK.
    set.service.then<ledger::KhoangTk>([](ledger::KhoangTk& v) {
        v.sotk1 = "1";
        v.sotk2 = "9";
        v.cap1 = "C";
        v.bcnt1 = "C";  // both currencies: foreign-only accounts are shown too
        v.btv = true;
    });
    ASSERT_TRUE(socai_chitiet(set.context, set.reports, set.service));
    const auto blocks = ledgerBlocks(set.workFile("SOCAI_CT"), false);

    std::vector<std::string> expected;
    // The oracle holds the accounts of the chart whether or not they have figures, while the
    // ledger shows a block just for those with some. An account with foreign figures alone counts
    // too, since the answer above asks for both currencies.
    for (const auto& [sotk, figures] : oracle->accounts)
        if (figures.hasLocal() || figures.hasForeign()) expected.push_back(sotk);
    // Comparing the whole lists of keys catches a missing account, an extra one, one split into
    // two blocks and a wrong order. The loop over the blocks further down could not see a missing
    // account.
    std::vector<std::string> seen;
    for (const Block& block : blocks) seen.push_back(block.key);
    EXPECT_EQ(seen, expected);  // the oracle's map is in text order, as the chart's tag
    ASSERT_GT(blocks.size(), 20u);
    for (const Block& block : blocks) {
        SCOPED_TRACE(block.key);
        // The comparison of the keys above does not stop the test, so a key unknown to the oracle
        // can still get here; account() then throws and ends the test.
        const OracleFigures& want = account(block.key);
        EXPECT_EQ(block.opening, want.opening);
        EXPECT_EQ(block.movement, want.movement);
        EXPECT_EQ(block.closing, want.closing);
    }
    // These two look at the data and not at the ledger: the month must have a parent account, 111,
    // and a detail account with debit movement, 1111, for the comparison above to mean something
    // for both sorts.
    EXPECT_TRUE(account("111").parent);
    EXPECT_FALSE(account("1111").movement.no.isZero());
}

TEST_F(DemoMonthBooks, TheCashAndBankBooksEndAtTheAccountsClosing) {
    // Both programs leave their rows in the same work table, SOQUY, so each book is read and
    // compared before the next one is run.
    for (bool cash : {true, false}) {
        SCOPED_TRACE(cash ? "cash book" : "bank book");
        // The account is not set here. The comparison below therefore also fixes which account
        // each program proposes by itself: 1111 for the cash book and 1121 for the bank book.
        set.service.then<ledger::ChitietSoquy>([](ledger::ChitietSoquy& v) {
            v.bcnt1 = "C";
            v.btv = true;
        });
        ASSERT_TRUE(cash ? so_quy(set.context, set.reports, set.service)
                         : so_tiengoi(set.context, set.reports, set.service));
        const OracleFigures& want = account(cash ? "1111" : "1121");
        auto soquy = table::Table::open(set.workFile("SOQUY"));
        ASSERT_TRUE(soquy);
        ASSERT_GT((*soquy)->count(), 50u);
        (*soquy)->goTop();
        // The book carries its balance as one signed number, where the oracle keeps two sides. The
        // opening is read from the first row, so the goTop before it is needed.
        EXPECT_EQ((*soquy)->getNumber("tondk"), want.opening.no - want.opening.co);
        Decimal debit, credit;
        // The loop leaves the table past its last row, which is why goBottom is called before the
        // closing balance is read.
        for (; !(*soquy)->eof(); (*soquy)->skip()) {
            debit += (*soquy)->getNumber("stno");
            credit += (*soquy)->getNumber("stco");
        }
        EXPECT_EQ(debit, want.movement.no);
        EXPECT_EQ(credit, want.movement.co);
        (*soquy)->goBottom();
        EXPECT_EQ((*soquy)->getNumber("tonlk"), want.closing.no - want.closing.co);
        EXPECT_EQ((*soquy)->getNumber("tonlknt"), want.closing.nont - want.closing.cont);
    }
}

TEST_F(DemoMonthBooks, TheDebtSummariesMatchTheOracleCustomerByCustomerAndAddUpToTheAccount) {
    for (const char* kind : {"PHAITHU", "PHAITRA"}) {
        SCOPED_TRACE(kind);
        // Converted to a string so that the text is compared; two char pointers would be compared
        // by address.
        const std::string sotk = std::string(kind) == "PHAITHU" ? "131" : "331";
        set.service.then<ledger::ChitietCn>([kind](ledger::ChitietCn& v) {
            v.loaicn1 = kind;
            v.btv = true;
        });
        ASSERT_TRUE(tonghop_cn(set.context, set.reports, set.service));
        auto congno = table::Table::open(set.workFile("CONGNO"));
        ASSERT_TRUE(congno);
        size_t listed = 0;
        // Debit less credit, so a customer who stands on the credit side lowers the sum. Closings
        // of 500 debit and 200 credit net to 300, the form in which the account's own closing is
        // compared below.
        Decimal net;
        for ((*congno)->goTop(); !(*congno)->eof(); (*congno)->skip()) {
            const std::string makh = text::trimmed((*congno)->getString("makh"));
            SCOPED_TRACE(makh);
            // The oracle's customers are keyed by account and customer together, since the same
            // customer may have figures under both 131 and 331. A listed customer the oracle does
            // not know throws here.
            const OracleFigures& want = oracle->customers.at({sotk, makh});
            EXPECT_EQ((*congno)->getNumber("nodk"), want.opening.no);
            EXPECT_EQ((*congno)->getNumber("codk"), want.opening.co);
            EXPECT_EQ((*congno)->getNumber("psno"), want.movement.no);
            EXPECT_EQ((*congno)->getNumber("psco"), want.movement.co);
            EXPECT_EQ((*congno)->getNumber("nock"), want.closing.no);
            EXPECT_EQ((*congno)->getNumber("cock"), want.closing.co);
            net += (*congno)->getNumber("nock") - (*congno)->getNumber("cock");
            ++listed;
        }
        // The loop above visits the rows that were written and cannot notice a customer left out.
        // Counting the oracle's customers with local figures on this account closes that gap.
        size_t expected = 0;
        for (const auto& [key, figures] : oracle->customers)
            if (key.first == sotk && figures.hasLocal()) ++expected;
        EXPECT_EQ(listed, expected);
        EXPECT_GT(listed, 2u);
        // The demo opens the account with its customers' sums and gives every line on it a
        // catalogued customer, so the customers' closings add up to the account's.
        EXPECT_EQ(net, account(sotk).closing.no - account(sotk).closing.co);
        EXPECT_TRUE(set.prompter.boxes().empty());  // no line of a missing customer
    }
}

TEST_F(DemoMonthBooks, TheDebtDetailBlocksMatchTheOracle) {
    // With the dialog accepted as it was opened, the program reports on the account it proposes.
    // The oracle's figures are looked up under 131, so a change of that default breaks this test.
    set.service.then<ledger::ChitietCn>(testing::acceptAsIs<ledger::ChitietCn>);
    ASSERT_TRUE(chitiet_cn(set.context, set.reports, set.service));
    const auto blocks = ledgerBlocks(set.workFile("SOCAI_CT"), true);
    ASSERT_GT(blocks.size(), 2u);
    for (const Block& block : blocks) {
        SCOPED_TRACE(block.key);
        const OracleFigures& want = oracle->customers.at({"131", block.key});
        EXPECT_EQ(block.opening, want.opening);
        EXPECT_EQ(block.movement, want.movement);
        EXPECT_EQ(block.closing, want.closing);
    }
}

// The books printed as PDF over the demo month and read back with pdftotext: their titles, the
// Vietnamese names of accounts and customers, and the oracle's closing figures.
TEST_F(DemoMonthBooks, PdfsOfTheBooksReadBackWithTheirNamesAndTheOraclesClosings) {
    // The shell's exit status tells whether the tool is on the path. Without it the test is
    // skipped and not failed.
    if (std::system("command -v pdftotext >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    // Read for the names of accounts and customers, which the oracle's figures do not supply here;
    // the voucher lines are not needed and are left out.
    auto period = ledger::readBookMonth(set.dataFolder(), set.month.period(),
                                        {.customers = true, .lines = false});
    ASSERT_TRUE(period) << period.message();
    // Names are stored in the VNI code and the extracted text is UTF-8, so they are decoded before
    // they are searched for.
    const auto nameOf = [&](const std::string& sotk) {
        for (const auto& account : period->accounts)
            if (account.sotk == sotk) return text::decode(text::Code::Vni, account.tentk);
        return std::string();
    };
    // A balance is looked for as one figure, from the side it stands on: with 0 debit and 700000
    // credit the text searched for is 700.000.
    const auto closing = [&](const std::string& sotk) {
        const OracleFigures& figures = account(sotk);
        return shown(figures.closing.no.isZero() ? figures.closing.co : figures.closing.no);
    };
    // The returned function keeps its own copies of the two pointers, because it runs after this
    // call has returned.
    const auto ledgerRange = [](const char* from, const char* to) {
        return [=](ledger::KhoangTk& v) {
            v.sotk1 = from;
            v.sotk2 = to;
            v.btv = true;
        };
    };

    // The layout's name serves three times: as the report name the program must show, in the
    // trace, and as the stem of the PDF and text files. Each run function queues its own answer
    // just before its program, so an answer cannot reach the program of another case.
    struct Case {
        const char* layout;
        std::function<Status()> run;
        const table::RecordLayout* work;
        std::vector<std::string> words;
    };
    std::vector<std::string> customers = {"BẢNG TỔNG HỢP CHI TIẾT PHẢI THU CỦA KHÁCH HÀNG",
                                          "Tổng cộng"};
    Decimal net;
    for (const auto& customer : period->customers) {
        const auto found = oracle->customers.find({"131", customer.makh});
        // Customers without local figures on 131 have no row in the summary, so neither their name
        // nor a closing is expected on its pages.
        if (found == oracle->customers.end() || !found->second.hasLocal()) continue;
        customers.push_back(text::decode(text::Code::Vni, customer.tenkh));
        const auto& figures = found->second.closing;
        customers.push_back(shown(figures.no.isZero() ? figures.co : figures.no));
        net += figures.no - figures.co;
    }
    // The list starts with two fixed texts and gains two for each customer, so more than 6 means
    // at least three customers: 2 + 2 * 3 = 8.
    ASSERT_GT(customers.size(), 6u);
    const std::vector<Case> cases = {
        {"socai_ct",
         [&] {
             set.service.then<ledger::KhoangTk>(ledgerRange("111", "112"));
             return socai_chitiet(set.context, set.reports, set.service);
         },
         &data::ledgerRowsLayout(),
         {"SỔ CÁI CHI TIẾT TÀI KHOẢN", nameOf("1111"), nameOf("1121"), "Số dư cuối kỳ",
          closing("1111"), closing("1121"), closing("1122")}},
        {"socai_th",
         [&] {
             set.service.then<ledger::KhoangTk>(ledgerRange("511", "6428"));
             return socai_tonghop(set.context, set.reports, set.service);
         },
         &data::ledgerRowsLayout(),
         {"SỔ CÁI TỔNG HỢP TÀI KHOẢN", nameOf("5111"), nameOf("6428"), closing("5111"),
          closing("5113"), closing("6428")}},
        {"soquy",
         [&] {
             set.service.then<ledger::ChitietSoquy>(testing::acceptAsIs<ledger::ChitietSoquy>);
             return so_quy(set.context, set.reports, set.service);
         },
         &data::cashBookLayout(),
         {"SỔ QUỸ TIỀN MẶT", nameOf("1111"), "Số tồn cuối kỳ", closing("1111"), "Thủ quỹ"}},
        {"sotiengoi",
         [&] {
             set.service.then<ledger::ChitietSoquy>(testing::acceptAsIs<ledger::ChitietSoquy>);
             return so_tiengoi(set.context, set.reports, set.service);
         },
         &data::cashBookLayout(),
         {"SỔ TIỀN GỬI NGÂN HÀNG", nameOf("1121"), closing("1121")}},
        {"tonghop_cn131",
         [&] {
             set.service.then<ledger::ChitietCn>(testing::acceptAsIs<ledger::ChitietCn>);
             return tonghop_cn(set.context, set.reports, set.service);
         },
         &data::debtSummaryLayout(), customers},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layout);
        // The list of shown reports grows from case to case, so each case checks that it added
        // exactly one.
        const size_t before = set.reports.shown().size();
        ASSERT_TRUE(c.run());
        ASSERT_EQ(set.reports.shown().size(), before + 1);
        const auto& shownReport = set.reports.shown().back();
        EXPECT_EQ(shownReport.name, c.layout);
        // The two ledger cases share one layout and so one work file. It has to be composed before
        // the next case runs, or the rows would be those of another book.
        auto work = table::Table::open(set.workFile(c.work->stem));
        ASSERT_TRUE(work) << work.message();
        report::TableRowSource rows(**work);
        auto composed = report::composeNamed(shownReport.folder, shownReport.name, rows,
                                             shownReport.parameters);
        ASSERT_TRUE(composed) << composed.message();
        const auto pdf = set.month.dataFolder().parent_path() / (std::string(c.layout) + ".pdf");
        const auto txt = set.month.dataFolder().parent_path() / (std::string(c.layout) + ".txt");
        ASSERT_TRUE(report::writePdf(*composed, pdf));
        // The layout option keeps the words of a printed line together, so titles and names of
        // several words can be found as one string. The quotes keep a path with blanks in one
        // piece.
        const std::string command =
            "pdftotext -layout -enc UTF-8 '" + pdf.string() + "' '" + txt.string() + "'";
        ASSERT_EQ(std::system(command.c_str()), 0);
        const std::string extracted = readAll(txt);
        for (const std::string& word : c.words)
            EXPECT_NE(extracted.find(word), std::string::npos) << word;
        EXPECT_NE(extracted.find("Trang 1"), std::string::npos);
    }
    // The summary's total closing: the customers' net is the receivable account's closing.
    EXPECT_EQ(net, account("131").closing.no - account("131").closing.co);
}

}  // namespace
}  // namespace quvel::books
