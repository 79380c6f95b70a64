// The cash-flow statements as the statement run calls them. Over a month made in code: the
// closing-cash adjustment told in a message with its amount and line (06, 15), the layout shown
// in preview only, its page kept beside this test, the export copy, the side effects (BANG_CDPS,
// KQKD, CDKT) and the installed templates' lines. Over three
// demo months closed with both families of closing entries: line 60 is the opening and line 70
// the closing cash that this test sums from the first month's openings and every posting line
// on accounts beginning with 11; in the indirect statement line 13 is minus line 06 and line 01
// the income statement's line 50; a balance sheet run before over another range changes nothing
// in lines 09 to 11, and CDKT then holds this range's figures; the PDFs of lctt and lctt_gt
// read back with pdftotext.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <memory>

#include "closing/closing_run.h"
#include "data/period.h"
#include "platform/report/page_dump.h"
#include "platform/table/table.h"
#include "platform/text/compare.h"
#include "platform/text/format.h"
#include "platform/text/literal.h"
#include "statements/cash_flow_branches.h"
#include "statements/statement_fixture.h"
#include "support/demo_months.h"
#include "support/voucher_month.h"

namespace quvel::statements {
namespace {

namespace fs = std::filesystem;
using testing::vniBytes;
using text::Decimal;
using Lines = std::map<std::string, long long>;

// The amounts of a template file by line code (the first row of each code).
Lines amountsOf(const fs::path& file) {
    Lines out;
    for (const auto& row : testing::openTableRows(file, {"maso", "sotien"})) {
        const std::string code = text::trimmed(row[0]);
        if (!code.empty() && !out.contains(code)) out[code] = Decimal::parse(row[1])->wholePart();
    }
    return out;
}

fs::path tableFile(const fs::path& dataFolder, std::string_view stem) {
    return table::resolveTableFile(dataFolder, std::string(stem) + ".DBF");
}

shell::Session monthSession(const fs::path& dataFolder) {
    shell::Session session;
    shell::setFolders(session, dataFolder.parent_path());
    session.drepo = testing::sourceDir() / "resources" / "reports" / "DREPORT";
    session._th = "03";
    session._nm = "2024";
    session.m_tencongty = vniBytes("Công ty TNHH Kế toán Sông Hồng");
    session.m_diachi = vniBytes("25 Phố Huế, Hai Bà Trưng, Hà Nội");
    session.m_tenct = "Quvel";
    return session;
}

class CashFlowRunTest : public ::testing::Test {
  protected:
    CashFlowRunTest() : set(monthSession(month.dataFolder())) {}

    void post(const char* tkno, const char* tkco, const char* amount, const char* makh = "") {
        month.add("CTCT", {{{"tkno", tkno},
                            {"tkco", tkco},
                            {"stno", amount},
                            {"stco", amount},
                            {"makh", makh}}});
    }
    Status run(const char* kind) {
        dialogs.then<statements::KhoangThangBctc>(
            testing::statementChoice("03", "2024", "03", "2024", kind));
        return testing::runBctc(set, dialogs);
    }
    std::vector<std::string> boxes() const {
        std::vector<std::string> texts;
        for (const auto& box : set.prompter.boxes()) texts.push_back(box.text);
        return texts;
    }

    testing::VoucherMonth month;
    testing::ProgramSet set;
    testing::ScriptedDialogService& dialogs = set.dialogs;
};

TEST_F(CashFlowRunTest, AnAssetBoughtOnCreditIsToldAsTheAdjustmentOnLine06) {
    post("2111", "331", "5000");
    post("1111", "5111", "1200");
    post("5111", "911", "1200");  // the month closed
    post("911", "4212", "1200");
    ASSERT_TRUE(run("LCTT"));
    const Lines lines = amountsOf(tableFile(month.dataFolder(), "LCTT"));
    EXPECT_EQ(lines.at("21"), -5000);
    EXPECT_EQ(lines.at("06"), 5000);
    EXPECT_EQ(lines.at("20"), 6200);
    EXPECT_EQ(lines.at("70") - lines.at("60"), 1200);
    EXPECT_EQ(boxes(), std::vector<std::string>{vniBytes(
                           "Các chỉ tiêu chưa giải thích hết số dư tiền cuối kỳ: chênh lệch 5.000 "
                           "đã được cộng vào chỉ tiêu mã số 06.")});
    ASSERT_EQ(set.reports.shown().size(), 1u);
    EXPECT_EQ(set.reports.shown()[0].name, "lctt");
    EXPECT_EQ(set.reports.shown()[0].mode, report::ShowMode::PreviewOnly);
    EXPECT_TRUE(fs::exists(table::resolveTableFile(set.exportFolder(), "LCTT.DBF")));
    const auto pages = testing::composeShown(set, tableFile(month.dataFolder(), "LCTT"));
    testing::expectText(
        testing::sourceDir() / "tests" / "statements" / "expected" / "lctt_month_pages.txt",
        report::dumpPages(pages));
    // BANG_CDPS keeps the range's trial balance.
    bool sawAsset = false;
    for (const std::string& row :
         testing::trialBalanceLines(tableFile(month.dataFolder(), "BANG_CDPS")))
        sawAsset = sawAsset || row.starts_with("2111 ");
    EXPECT_TRUE(sawAsset);
}

TEST_F(CashFlowRunTest, TheMessageComesBeforeThePreviewInBothStatements) {
    post("2111", "331", "5000");
    const ledger::RangePeriod period{{3, 2024}, {3, 2024}};
    for (const auto& [kind, branch] : {std::pair{"LCTT", &lctt}, std::pair{"LCTT_GT", &lcttGt}}) {
        ASSERT_TRUE(TONGHOP1(month.dataFolder(), period, kind, set.prompter));
        testing::CountingReports reports(set.prompter);
        StatementRun statement{set.context, reports, period, kind};
        const size_t before = set.prompter.boxes().size();
        ASSERT_TRUE((*branch)(statement));
        ASSERT_EQ(set.prompter.boxes().size(), before + 1) << kind;
        ASSERT_EQ(reports.shown.size(), 1u);
        EXPECT_EQ(reports.shown[0].second, before + 1) << kind;
    }
}

TEST_F(CashFlowRunTest, LinesThatExplainTheCashShowNoMessage) {
    post("1111", "5111", "1200");
    post("3334", "1111", "200");
    post("5111", "911", "1200");  // the month closed
    post("911", "4212", "1200");
    ASSERT_TRUE(run("LCTT"));
    EXPECT_TRUE(boxes().empty());
    const Lines lines = amountsOf(tableFile(month.dataFolder(), "LCTT"));
    EXPECT_EQ(lines.at("05"), -200);
    EXPECT_EQ(lines.at("06"), 0);
}

TEST_F(CashFlowRunTest, TheIndirectStatementTellsItsAdjustmentOnLine15AndRecomputesWhatItReads) {
    post("2111", "331", "5000");
    post("6274", "2141", "300");
    post("811", "2141", "40");
    ASSERT_TRUE(run("LCTT_GT"));
    const Lines lines = amountsOf(tableFile(month.dataFolder(), "LCTT_GT"));
    EXPECT_EQ(lines.at("02"), 300);
    EXPECT_EQ(lines.at("21"), -5000);
    EXPECT_EQ(lines.at("12"), 0);  // the installed chart opens its prepaid accounts at 0
    EXPECT_EQ(lines.at("70"), lines.at("60"));
    // No line debits cash, so line 15 holds the adjustment alone, and it is told, after the
    // note on the costs the month has not closed.
    const long long adjustment = lines.at("15");
    EXPECT_NE(adjustment, 0);
    EXPECT_EQ(boxes(),
              (std::vector<std::string>{
                  vniBytes("Các tài khoản loại 5 đến 9 còn số dư cuối kỳ: 6274, 811. Hãy thực "
                           "hiện bút toán kết chuyển trước khi lập báo cáo."),
                  vniBytes("Các chỉ tiêu chưa giải thích hết số dư tiền cuối kỳ: chênh lệch " +
                           text::formatNumber(Decimal(adjustment), 0) +
                           " đã được cộng vào chỉ tiêu mã số 15.")}));
    ASSERT_EQ(set.reports.shown().size(), 1u);
    EXPECT_EQ(set.reports.shown()[0].name, "lctt_gt");
    EXPECT_EQ(set.reports.shown()[0].mode, report::ShowMode::PreviewOnly);
    EXPECT_TRUE(fs::exists(table::resolveTableFile(set.exportFolder(), "LCTT_GT.DBF")));
    // The income statement and the balance sheet of the range were computed, not shown.
    const Lines income = amountsOf(tableFile(month.dataFolder(), "KQKD"));
    EXPECT_EQ(lines.at("01"), income.at("50"));
    const auto sheet = testing::balanceSheetFigures(testing::cdktFile(month.dataFolder()));
    EXPECT_EQ(sheet.at("222").second - sheet.at("222").first, 5000);
}

TEST_F(CashFlowRunTest, ARiseOfPayablesAddsToTheOperatingCashAndBothStatementsAgree) {
    // A credit sale collected in part, a purchase on credit paid in part, wages paid, and the
    // month closed.
    month.addCustomer("KH01", "Khach hang");
    month.addCustomer("NCC1", "Nha cung cap");
    post("131", "5111", "10000", "KH01");
    post("131", "33311", "1000", "KH01");
    post("632", "1561", "7000");
    post("1111", "131", "8000", "KH01");
    post("1561", "331", "8000", "NCC1");
    post("331", "1111", "5000", "NCC1");
    post("6421", "334", "2000");
    post("334", "1111", "2000");
    post("5111", "911", "10000");
    post("911", "632", "7000");
    post("911", "6421", "2000");
    post("911", "4212", "1000");
    ASSERT_TRUE(run("LCTT"));
    const Lines direct = amountsOf(tableFile(month.dataFolder(), "LCTT"));
    ASSERT_TRUE(run("LCTT_GT"));
    const Lines indirect = amountsOf(tableFile(month.dataFolder(), "LCTT_GT"));
    EXPECT_TRUE(boxes().empty()) << boxes().front();  // no balancing figure, nothing unclosed

    // The cash moved: 8000 collected, 5000 and 2000 paid.
    EXPECT_EQ(direct.at("20"), 1000);
    EXPECT_EQ(indirect.at("20"), direct.at("20"));
    EXPECT_EQ(indirect.at("15"), 0);
    // The result 1000; receivables rose by 11000 - 8000, goods by 8000 - 7000; payables to the
    // supplier by 3000, the output tax by 1000.
    EXPECT_EQ(indirect.at("01"), 1000);
    EXPECT_EQ(indirect.at("09"), -3000);
    EXPECT_EQ(indirect.at("10"), -1000);
    EXPECT_EQ(indirect.at("11"), 4000);
    EXPECT_EQ(indirect.at("70") - indirect.at("60"), 1000);
}

// The codes of a template file in its order, rows without a code left out.
std::vector<std::string> codesOf(const fs::path& file) {
    std::vector<std::string> codes;
    for (const auto& row : testing::openTableRows(file, {"maso"}))
        if (const std::string code = text::trimmed(row[0]); !code.empty()) codes.push_back(code);
    return codes;
}

TEST_F(CashFlowRunTest, TheInstalledTemplatesHoldEveryLineOnceInTheFormsOrder) {
    const std::vector<std::string> investingToEnd = {"21", "22", "23", "24", "25", "26", "27",
                                                     "30", "31", "32", "33", "34", "35", "36",
                                                     "40", "50", "60", "61", "70"};
    std::vector<std::string> direct = {"01", "02", "03", "04", "05", "06", "07", "20"};
    direct.insert(direct.end(), investingToEnd.begin(), investingToEnd.end());
    EXPECT_EQ(codesOf(tableFile(month.dataFolder(), "LCTT")), direct);
    std::vector<std::string> indirect = {"01", "02", "03", "04", "05", "06", "08", "09",
                                         "10", "11", "12", "13", "14", "15", "16", "20"};
    indirect.insert(indirect.end(), investingToEnd.begin(), investingToEnd.end());
    EXPECT_EQ(codesOf(tableFile(month.dataFolder(), "LCTT_GT")), indirect);
    // The direct lines carry their activity code, the totals none.
    for (const auto& row :
         testing::openTableRows(tableFile(month.dataFolder(), "LCTT"), {"maso", "mahd"})) {
        const std::string code = text::trimmed(row[0]);
        const bool total = code.empty() || code.ends_with("0") || code >= "50";
        EXPECT_EQ(text::trimmed(row[1]), total ? "" : code) << code;
    }
}

// ---- Three demo months ----------------------------------------------------------------------

void closeMonth(const fs::path& dataFolder, data::Period month) {
    const Date last(month.year, month.month, Date::daysInMonth(month.year, month.month));
    auto closed = closing::postClosingEntries(dataFolder, month, last, {true, true});
    ASSERT_TRUE(closed) << closed.message();
}

std::unique_ptr<table::Table> openRaw(const fs::path& file) {
    auto opened = table::Table::open(file);
    EXPECT_TRUE(opened) << opened.message();
    return opened ? std::move(*opened) : nullptr;
}

// The cash at the start of the first month and at the end of the last, from the raw tables.
std::pair<long long, long long> cashOf(const fs::path& dataFolder,
                                       const std::vector<data::Period>& months) {
    long long opening = 0;
    auto tk = openRaw(data::periodFile(dataFolder, "TK", months.front()));
    for (tk->goTop(); !tk->eof(); tk->skip()) {
        if (text::trimRight(tk->getString("maxl")) != text::vni("Con")) continue;
        if (!text::trimmed(tk->getString("sotk")).starts_with("11")) continue;
        opening += (tk->getNumber("sdno") - tk->getNumber("sdco")).wholePart();
    }
    long long closing = opening;
    for (const data::Period month : months) {
        auto ct = openRaw(data::periodFile(dataFolder, "CTCT", month));
        for (ct->goTop(); !ct->eof(); ct->skip()) {
            if (text::trimmed(ct->getString("tkno")).starts_with("11"))
                closing += ct->getNumber("stno").wholePart();
            if (text::trimmed(ct->getString("tkco")).starts_with("11"))
                closing -= ct->getNumber("stco").wholePart();
        }
    }
    return {opening, closing};
}

class DemoCashFlow : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        s_months = new testing::DemoMonths({1, 2024}, 3, 35, "closing entries", closeMonth);
    }
    static void TearDownTestSuite() {
        delete s_months;
        s_months = nullptr;
    }

    DemoCashFlow() : set(s_months->session()) {}

    fs::path data() const { return s_months->dataFolder(); }
    Lines run(const char* to, const char* kind) {
        dialogs.then<statements::KhoangThangBctc>(testing::statementChoice("01", "2024", to, "2024", kind));
        EXPECT_TRUE(testing::runBctc(set, dialogs));
        const bool direct = std::string_view(kind) == "LCTT";
        return direct || std::string_view(kind) == "LCTT_GT"
                   ? amountsOf(tableFile(data(), direct ? "LCTT" : "LCTT_GT"))
                   : Lines{};
    }

    static testing::DemoMonths* s_months;
    testing::ProgramSet set;
    testing::ScriptedDialogService& dialogs = set.dialogs;
};

testing::DemoMonths* DemoCashFlow::s_months = nullptr;

TEST_F(DemoCashFlow, BothStatementsOpenAndCloseOnTheBooksCash) {
    const auto [opening, closing] = cashOf(data(), s_months->months());
    ASSERT_NE(opening, closing);
    for (const char* kind : {"LCTT", "LCTT_GT"}) {
        const Lines lines = run("03", kind);
        EXPECT_EQ(lines.at("60"), opening) << kind;
        EXPECT_EQ(lines.at("70"), closing) << kind;
        EXPECT_EQ(lines.at("50"), lines.at("20") + lines.at("30") + lines.at("40")) << kind;
    }
}

TEST_F(DemoCashFlow, TheIndirectLine13IsMinusLine06AndLine01TheIncomeBeforeTax) {
    const Lines lines = run("03", "LCTT_GT");
    EXPECT_NE(lines.at("06"), 0);
    EXPECT_EQ(lines.at("13"), -lines.at("06"));
    const Lines income = amountsOf(tableFile(data(), "KQKD"));
    EXPECT_NE(income.at("50"), 0);
    EXPECT_EQ(lines.at("01"), income.at("50"));
    EXPECT_EQ(lines.at("06"), income.at("23"));
    EXPECT_EQ(lines.at("12"), 0);  // the demo has no prepaid expenses
}

TEST_F(DemoCashFlow, ABalanceSheetOfAnotherRangeBeforeChangesNothingInLines09To11) {
    run("01", "CDKT");
    const auto otherSheet = testing::balanceSheetFigures(testing::cdktFile(data()));
    const Lines afterOther = run("03", "LCTT_GT");
    const auto sheetAfterCashFlow = testing::balanceSheetFigures(testing::cdktFile(data()));
    run("03", "CDKT");
    const auto ownSheet = testing::balanceSheetFigures(testing::cdktFile(data()));
    const Lines afterOwn = run("03", "LCTT_GT");
    EXPECT_EQ(sheetAfterCashFlow, ownSheet);
    // The other range's sheet differs where lines 09 to 11 read it.
    EXPECT_TRUE(otherSheet.at("131") != ownSheet.at("131") ||
                otherSheet.at("140") != ownSheet.at("140") ||
                otherSheet.at("300") != ownSheet.at("300"));
    for (const char* code : {"09", "10", "11", "15", "20"})
        EXPECT_EQ(afterOther.at(code), afterOwn.at(code)) << code;
    EXPECT_EQ(afterOwn.at("09"), ownSheet.at("131").first - ownSheet.at("131").second +
                                     ownSheet.at("132").first - ownSheet.at("132").second);
    EXPECT_EQ(afterOwn.at("10"), ownSheet.at("140").first - ownSheet.at("140").second);
}

bool beginsWithAny(const std::string& account, std::initializer_list<const char*> prefixes) {
    for (const char* prefix : prefixes)
        if (account.starts_with(prefix)) return true;
    return false;
}

TEST_F(DemoCashFlow, LinesNineToSixteenFollowFromTheBalanceSheetAndThePostingLines) {
    run("03", "CDKT");
    const auto sheet = testing::balanceSheetFigures(testing::cdktFile(data()));
    const Lines lines = run("03", "LCTT_GT");
    const Lines income = amountsOf(tableFile(data(), "KQKD"));
    const auto rise = [&sheet](const char* code) {
        return sheet.at(code).second - sheet.at(code).first;
    };
    // The posting lines of the three months, read raw.
    long long taxPaid = 0, otherIn = 0, otherOut = 0;
    for (const data::Period month : s_months->months()) {
        auto ct = openRaw(data::periodFile(data(), "CTCT", month));
        for (ct->goTop(); !ct->eof(); ct->skip()) {
            const std::string no = text::trimmed(ct->getString("tkno"));
            const std::string co = text::trimmed(ct->getString("tkco"));
            const long long stno = ct->getNumber("stno").wholePart();
            if (no.starts_with("3334") && co.starts_with("11")) taxPaid += stno;
            if (no.starts_with("11") && !beginsWithAny(co, {"51", "11", "31", "34", "131", "331"}))
                otherIn += stno;
            if (co.starts_with("11") &&
                !beginsWithAny(no, {"331", "635", "334", "3334", "11", "31", "41", "34", "42",
                                    "131", "64", "62", "15", "14", "24", "22"}))
                otherOut += ct->getNumber("stco").wholePart();
        }
    }
    EXPECT_EQ(lines.at("09"), -(rise("131") + rise("132")));
    EXPECT_EQ(lines.at("10"), -rise("140"));
    // Payables that rose add to the cash; the borrowings 311 and 334 are financing.
    EXPECT_NE(rise("300") - rise("311") - rise("334"), 0);
    EXPECT_EQ(lines.at("11"), rise("300") - rise("311") - rise("334"));
    EXPECT_EQ(lines.at("12"), 0);  // no prepaid expenses in the demo
    EXPECT_EQ(lines.at("13"), -income.at("23"));
    EXPECT_EQ(lines.at("14"), -taxPaid);
    EXPECT_EQ(lines.at("16"), -otherOut);
    // Line 15 is the other receipts and whatever the lines leave of the books' cash.
    const auto [opening, closing] = cashOf(data(), s_months->months());
    const long long explained = lines.at("08") + lines.at("09") + lines.at("10") +
                                lines.at("11") + lines.at("12") + lines.at("13") +
                                lines.at("14") + otherIn + lines.at("16");
    const long long adjustment =
        (closing - opening) - (explained + lines.at("30") + lines.at("40") + lines.at("61"));
    EXPECT_EQ(lines.at("15"), otherIn + adjustment);
    EXPECT_EQ(lines.at("20"), explained + adjustment);
}

TEST_F(DemoCashFlow, ThePdfsOfLcttAndLcttGtReadBack) {
    if (std::system("command -v pdftotext >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    for (const auto& [kind, stem, method] :
         {std::tuple{"LCTT", "LCTT", "(Theo phương pháp trực tiếp)"},
          std::tuple{"LCTT_GT", "LCTT_GT", "(Theo phương pháp gián tiếp)"}}) {
        const Lines lines = run("03", kind);
        const auto pages = testing::composeShown(set, tableFile(data(), stem));
        ASSERT_FALSE(pages.pages.empty());
        const std::string text = testing::pdfText(pages, data());
        const std::string closing = text::formatNumber(Decimal(lines.at("70")), 0);
        for (const std::string& words :
             {std::string("BÁO CÁO LƯU CHUYỂN TIỀN TỆ"), std::string(method),
              std::string("Từ tháng 01/2024 đến tháng 03/2024"),
              std::string("Tiền và tương đương tiền cuối kỳ"), closing})
            EXPECT_NE(text.find(words), std::string::npos) << kind << ": " << words;
    }
}

}  // namespace
}  // namespace quvel::statements
