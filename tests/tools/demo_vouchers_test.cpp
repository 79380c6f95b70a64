// quvel-dataset demo, checked on the tables it leaves: the month's openings balance and roll up
// (summed here from the raw rows), the partners' and vouchers' texts are Vietnamese stored in
// VNI, two runs give the same month, a data folder that a program holds is left alone, and the
// month is one the data check finds clean, whose VAT lists total the VAT it posts.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "data/voucher_kind.h"
#include "platform/table/table.h"
#include "platform/text/codec.h"
#include "platform/text/compare.h"
#include "platform/text/decimal.h"
#include "quvel-dataset/run_tool.h"
#include "support/voucher_month.h"

namespace quvel::dataset {
namespace {

namespace fs = std::filesystem;
using testing::VoucherMonth;
using text::Decimal;

struct RunResult {
    int exit;
    std::string out, err;
};

RunResult runDemo(const VoucherMonth& month, int vouchers) {
    std::ostringstream out, err;
    const int exit = runTool({"demo", "--root", month.dataFolder().parent_path().string(),
                              "--vouchers", std::to_string(vouchers)},
                             out, err, builtInResources());
    return {exit, out.str(), err.str()};
}

std::unique_ptr<table::Table> openRaw(const fs::path& file) {
    auto opened = table::Table::open(file);
    EXPECT_TRUE(opened.isOk()) << opened.message();
    return opened ? std::move(*opened) : nullptr;
}

// Every row of a table, each field's stored bytes, in physical order.
std::vector<std::vector<std::string>> rowsOf(const fs::path& file) {
    std::vector<std::vector<std::string>> rows;
    auto table = openRaw(file);
    if (!table) return rows;
    for (table->goTop(); !table->eof(); table->skip(1)) {
        std::vector<std::string> row;
        for (int i = 0; i < static_cast<int>(table->fields().size()); ++i)
            row.emplace_back(table->raw(i));
        rows.push_back(std::move(row));
    }
    return rows;
}

// The code points of a UTF-8 text, each as its own UTF-8 string.
std::vector<std::string> characters(std::string_view utf8) {
    std::vector<std::string> out;
    for (char c : utf8) {
        if ((static_cast<unsigned char>(c) & 0xC0) == 0x80 && !out.empty())
            out.back() += c;
        else
            out.emplace_back(1, c);
    }
    return out;
}

bool holdsAnyOf(std::string_view utf8, std::string_view letters) {
    for (const auto& letter : characters(letters))
        if (utf8.find(letter) != std::string_view::npos) return true;
    return false;
}

// Vietnamese letters by tone, small and capital, and by the letters of their own.
constexpr std::string_view kAcute = "áắấéếíóốớúứýÁẮẤÉẾÍÓỐỚÚỨÝ";
constexpr std::string_view kGrave = "àằầèềìòồờùừỳÀẰẦÈỀÌÒỒỜÙỪỲ";
constexpr std::string_view kHook = "ảẳẩẻểỉỏổởủửỷẢẲẨẺỂỈỎỔỞỦỬỶ";
constexpr std::string_view kTilde = "ãẵẫẽễĩõỗỡũữỹÃẴẪẼỄĨÕỖỠŨỮỸ";
constexpr std::string_view kDot = "ạặậẹệịọộợụựỵẠẶẬẸỆỊỌỘỢỤỰỴ";
constexpr std::string_view kCapitalToned =
    "ÁẮẤÉẾÍÓỐỚÚỨÝÀẰẦÈỀÌÒỒỜÙỪỲẢẲẨẺỂỈỎỔỞỦỬỶÃẴẪẼỄĨÕỖỠŨỮỸẠẶẬẸỆỊỌỘỢỤỰỴ";
constexpr std::string_view kOwnLetters[] = {"ăắằẳẵặĂẮẰẲẴẶ", "âấầẩẫậÂẤẦẨẪẬ", "đĐ",
                                            "êếềểễệÊẾỀỂỄỆ", "ôốồổỗộÔỐỒỔỖỘ", "ơớờởỡợƠỚỜỞỠỢ",
                                            "ưứừửữựƯỨỪỬỮỰ"};

bool isVietnamese(std::string_view utf8) {
    bool any = holdsAnyOf(utf8, kAcute) || holdsAnyOf(utf8, kGrave) || holdsAnyOf(utf8, kHook) ||
               holdsAnyOf(utf8, kTilde) || holdsAnyOf(utf8, kDot);
    for (auto letters : kOwnLetters) any = any || holdsAnyOf(utf8, letters);
    return any;
}

// The stored text of a field read back: it decodes to Vietnamese and encodes to the same bytes.
std::string checkedText(table::Table& table, std::string_view field) {
    const std::string bytes = text::trimRight(table.getString(field));
    const std::string utf8 = text::decode(text::Code::Vni, bytes);
    EXPECT_TRUE(isVietnamese(utf8)) << field << ": \"" << utf8 << "\"";
    auto again = text::encode(text::Code::Vni, utf8);
    EXPECT_TRUE(again.isOk()) << again.message();
    if (again) EXPECT_EQ(*again, bytes) << field << ": \"" << utf8 << "\"";
    return utf8;
}

struct Account {
    std::string number;
    Decimal sdno, sdco, sdnont, sdcont;
};

std::vector<Account> accountsOf(const VoucherMonth& month) {
    std::vector<Account> accounts;
    auto tk = openRaw(month.file("TK"));
    if (!tk) return accounts;
    for (tk->goTop(); !tk->eof(); tk->skip(1))
        accounts.push_back({text::trimmed(tk->getString("sotk")), tk->getNumber("sdno"),
                            tk->getNumber("sdco"), tk->getNumber("sdnont"),
                            tk->getNumber("sdcont")});
    return accounts;
}

// A parent is an account that another account's number begins with.
bool isParent(const Account& account, const std::vector<Account>& all) {
    for (const auto& other : all)
        if (other.number != account.number && other.number.starts_with(account.number)) return true;
    return false;
}

struct CustomerSums {
    Decimal sdno131, sdco131, sdno131nt, sdco131nt, sdno331, sdco331, sdno331nt, sdco331nt;
};

CustomerSums customerSums(const VoucherMonth& month) {
    CustomerSums s;
    auto kh = openRaw(month.file("KHDM"));
    if (!kh) return s;
    for (kh->goTop(); !kh->eof(); kh->skip(1)) {
        s.sdno131 += kh->getNumber("sdno131");
        s.sdco131 += kh->getNumber("sdco131");
        s.sdno131nt += kh->getNumber("sdno131nt");
        s.sdco131nt += kh->getNumber("sdco131nt");
        s.sdno331 += kh->getNumber("sdno331");
        s.sdco331 += kh->getNumber("sdco331");
        s.sdno331nt += kh->getNumber("sdno331nt");
        s.sdco331nt += kh->getNumber("sdco331nt");
    }
    return s;
}

const Account& find(const std::vector<Account>& accounts, std::string_view number) {
    for (const auto& account : accounts)
        if (account.number == number) return account;
    ADD_FAILURE() << "no account " << number;
    static const Account none;
    return none;
}

// A receivable or payable leaf holds the customers' openings netted, one side left zero.
void expectNetted(const Account& account, Decimal debits, Decimal credits, Decimal debitsNt,
                  Decimal creditsNt) {
    SCOPED_TRACE("account " + account.number);
    EXPECT_EQ(account.sdno - account.sdco, debits - credits);
    EXPECT_TRUE(account.sdno.isZero() || account.sdco.isZero());
    EXPECT_EQ(account.sdnont - account.sdcont, debitsNt - creditsNt);
    EXPECT_TRUE(account.sdnont.isZero() || account.sdcont.isZero());
}

void expectBalancedOpenings(const VoucherMonth& month) {
    const auto accounts = accountsOf(month);
    ASSERT_GT(accounts.size(), 100u);
    Decimal debits, credits;
    for (const auto& account : accounts) {
        if (isParent(account, accounts)) {
            Account sums;
            for (const auto& leaf : accounts)
                if (leaf.number.starts_with(account.number) && !isParent(leaf, accounts)) {
                    sums.sdno += leaf.sdno;
                    sums.sdco += leaf.sdco;
                    sums.sdnont += leaf.sdnont;
                    sums.sdcont += leaf.sdcont;
                }
            SCOPED_TRACE("parent " + account.number);
            EXPECT_EQ(account.sdno, sums.sdno);
            EXPECT_EQ(account.sdco, sums.sdco);
            EXPECT_EQ(account.sdnont, sums.sdnont);
            EXPECT_EQ(account.sdcont, sums.sdcont);
        } else {
            debits += account.sdno;
            credits += account.sdco;
        }
    }
    EXPECT_GT(debits, Decimal(0));
    EXPECT_EQ(debits, credits);

    const CustomerSums s = customerSums(month);
    expectNetted(find(accounts, "131"), s.sdno131, s.sdco131, s.sdno131nt, s.sdco131nt);
    expectNetted(find(accounts, "331"), s.sdno331, s.sdco331, s.sdno331nt, s.sdco331nt);

    // Every kind of account a report looks at opens with a figure on its usual side.
    const struct {
        const char* account;
        bool debit;
    } opened[] = {{"111", true}, {"112", true}, {"131", true},  {"141", true},  {"152", true},
                  {"156", true}, {"211", true}, {"214", false}, {"331", false}, {"411", false}};
    for (const auto& [number, debit] : opened) {
        const Account& account = find(accounts, number);
        EXPECT_GT(debit ? account.sdno : account.sdco, Decimal(0)) << number;
        EXPECT_TRUE((debit ? account.sdco : account.sdno).isZero()) << number;
    }
    EXPECT_GT(find(accounts, "1122").sdnont, Decimal(0));  // the dollar account
    EXPECT_GT(s.sdno131nt, Decimal(0));                    // a customer dealing in dollars
    EXPECT_GT(s.sdco331nt, Decimal(0));                    // a supplier dealing in dollars
}

TEST(DemoOpenings, BalanceAndRollUpOnAFreshMonth) {
    VoucherMonth month;
    const RunResult run = runDemo(month, 70);
    ASSERT_EQ(run.exit, kExitOk) << run.err;
    expectBalancedOpenings(month);
}

TEST(DemoOpenings, CountTheMonthsOtherCustomersAndStayBalancedOnASecondRun) {
    VoucherMonth month;
    // A customer of the month before the demo, who paid in advance (a credit on 131) and whom
    // the company paid in advance (a debit on 331).
    month.add("KHDM", {{{"makh", "KHCU"},
                        {"tenkh", text::encode(text::Code::Vni, "Khách hàng cũ").value()},
                        {"sdco131", "150000000"},
                        {"sdno331", "2000000"}}});
    ASSERT_EQ(runDemo(month, 14).exit, kExitOk);
    expectBalancedOpenings(month);
    const auto customers = month.column("KHDM", "makh");

    ASSERT_EQ(runDemo(month, 14).exit, kExitOk);
    expectBalancedOpenings(month);
    EXPECT_EQ(month.column("KHDM", "makh"), customers);  // no partner twice
}

TEST(DemoTexts, PartnersHaveVietnameseNamesAndAddressesInVni) {
    VoucherMonth month;
    ASSERT_EQ(runDemo(month, 0).exit, kExitOk);
    auto kh = openRaw(month.file("KHDM"));
    ASSERT_TRUE(kh);
    std::string all;
    bool capitalToned = false;
    int partners = 0;
    for (kh->goTop(); !kh->eof(); kh->skip(1), ++partners) {
        const std::string name = checkedText(*kh, "tenkh");
        const std::string address = checkedText(*kh, "diachi");
        capitalToned = capitalToned || holdsAnyOf(name, kCapitalToned);
        all += name + "\n" + address + "\n";
    }
    EXPECT_GE(partners, 6);
    EXPECT_TRUE(capitalToned) << all;
    const std::pair<const char*, std::string_view> letters[] = {
        {"acute", kAcute},     {"grave", kGrave},     {"hook", kHook},       {"tilde", kTilde},
        {"dot below", kDot},   {"ă", kOwnLetters[0]}, {"â", kOwnLetters[1]}, {"đ", kOwnLetters[2]},
        {"ê", kOwnLetters[3]}, {"ô", kOwnLetters[4]}, {"ơ", kOwnLetters[5]}, {"ư", kOwnLetters[6]}};
    for (const auto& [what, family] : letters) EXPECT_TRUE(holdsAnyOf(all, family)) << what;
}

TEST(DemoTexts, EveryVoucherAndLineHasAVietnameseDescriptionInVni) {
    VoucherMonth month;
    ASSERT_EQ(runDemo(month, 70).exit, kExitOk);
    std::set<std::string> reasons, descriptions;
    auto ct = openRaw(month.file("CT"));
    ASSERT_TRUE(ct);
    for (ct->goTop(); !ct->eof(); ct->skip(1)) reasons.insert(checkedText(*ct, "lydo"));
    auto ctct = openRaw(month.file("CTCT"));
    ASSERT_TRUE(ctct);
    for (ctct->goTop(); !ctct->eof(); ctct->skip(1))
        descriptions.insert(checkedText(*ctct, "diengiai"));
    EXPECT_EQ(ct->count(), 70u);
    EXPECT_GE(reasons.size(), 7u);  // more than one text per kind, at least
    EXPECT_GE(descriptions.size(), 7u);
    EXPECT_TRUE(reasons.count("Thu tiền bán hàng"));
}

TEST(DemoMonth, TheSameSeedMakesTheSameMonth) {
    VoucherMonth first, second;
    ASSERT_EQ(runDemo(first, 70).exit, kExitOk);
    ASSERT_EQ(runDemo(second, 70).exit, kExitOk);
    for (std::string_view family : {"CT", "CTCT", "HDDR", "HDDV", "KHDM", "TK"}) {
        const auto rows = rowsOf(first.file(family));
        EXPECT_FALSE(rows.empty()) << family;
        EXPECT_EQ(rows, rowsOf(second.file(family))) << family;
    }
}

// Every file under the folder with its bytes.
std::map<std::string, std::string> snapshot(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) {
            files[fs::relative(entry.path(), folder).string()] = "<folder>";
            continue;
        }
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        files[fs::relative(entry.path(), folder).string()] = bytes.str();
    }
    return files;
}

TEST(DemoLock, AFolderAProgramWorksOnIsRefusedAndLeftAsItWas) {
    VoucherMonth month;
    {
        auto held = table::FolderLock::acquire(month.dataFolder());
        ASSERT_TRUE(held.isOk()) << held.message();
        const auto before = snapshot(month.dataFolder());
        const RunResult run = runDemo(month, 70);
        EXPECT_EQ(run.exit, kExitFailed);
        EXPECT_NE(run.err.find("another copy of the program is already working"), std::string::npos)
            << run.err;
        EXPECT_NE(run.err.find("nothing was changed"), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(snapshot(month.dataFolder()), before);
    }
    // Once the program lets go, the same command goes through.
    const RunResult run = runDemo(month, 70);
    EXPECT_EQ(run.exit, kExitOk) << run.err;
    EXPECT_EQ(month.recordCount("CT"), 70u);
}

TEST(DemoLock, TheDemoTakesTheLockAndLetsGoWhenDone) {
    // The lock is the folder's own: no lock file is left behind, and the lock is free again.
    VoucherMonth month;
    ASSERT_EQ(runDemo(month, 7).exit, kExitOk);
    EXPECT_FALSE(fs::exists(month.dataFolder() / "QUVEL.LCK"));
    EXPECT_TRUE(table::FolderLock::acquire(month.dataFolder()).isOk());
}

TEST(DemoLock, AFolderWithoutADataSetIsRefusedUntouched) {
    testing::TempDir temp;
    fs::create_directories(temp / "DDATA1");
    std::ostringstream out, err;
    EXPECT_EQ(runTool({"demo", "--root", temp.path().string(), "--vouchers", "7"}, out, err,
                      builtInResources()),
              kExitFailed);
    EXPECT_NE(err.str().find("holds no data set"), std::string::npos) << err.str();
    EXPECT_TRUE(fs::is_empty(temp / "DDATA1"));
}

// ---- a month the data check finds clean ----

// The demo month of 350 vouchers, made once for the tests below.
class CleanDemoMonthTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        s_month = new VoucherMonth;
        const RunResult demo = runDemo(*s_month, 350);
        ASSERT_EQ(demo.exit, kExitOk) << demo.err;
    }
    static void TearDownTestSuite() {
        delete s_month;
        s_month = nullptr;
    }

    static RunResult runProgram(const std::vector<std::string>& args) {
        std::vector<std::string> line{"run", "--root",
                                      s_month->dataFolder().parent_path().string()};
        line.insert(line.end(), args.begin(), args.end());
        std::ostringstream out, err;
        const int exit = runTool(line, out, err, builtInResources());
        return {exit, out.str(), err.str()};
    }

    static fs::path plainFile(std::string_view stem) {
        return table::resolveTableFile(s_month->dataFolder(), std::string(stem) + ".DBF");
    }

    static VoucherMonth* s_month;
};
VoucherMonth* CleanDemoMonthTest::s_month = nullptr;

// One posting line as the checks below read it.
struct PostingLine {
    std::string tkno, tkco, makh, ngay;
    std::map<std::string, std::string> numbers;  // a kind's number field -> its number
    Decimal amount, debitForeign, creditForeign;
};

std::vector<PostingLine> postingLines(const VoucherMonth& month) {
    std::vector<PostingLine> lines;
    auto ctct = openRaw(month.file("CTCT"));
    if (!ctct) return lines;
    for (ctct->goTop(); !ctct->eof(); ctct->skip(1)) {
        PostingLine line;
        line.tkno = text::trimmed(ctct->getString("tkno"));
        line.tkco = text::trimmed(ctct->getString("tkco"));
        line.makh = text::trimmed(ctct->getString("makh"));
        line.ngay = ctct->getDate("ngayct").toStored();
        for (const auto& kind : data::voucherKinds()) {
            const std::string number = text::trimmed(ctct->getString(kind.numberField));
            if (!number.empty()) line.numbers[std::string(kind.numberField)] = number;
        }
        line.amount = ctct->getNumber("stno");
        EXPECT_EQ(ctct->getNumber("stco"), line.amount);
        line.debitForeign = ctct->getNumber("stnont");
        line.creditForeign = ctct->getNumber("stcont");
        lines.push_back(std::move(line));
    }
    return lines;
}

// A stored text field of every row of a table, trimmed, by the value of another.
std::map<std::string, std::string> fieldBy(const fs::path& file, const char* key,
                                           const char* field) {
    std::map<std::string, std::string> values;
    auto table = openRaw(file);
    if (!table) return values;
    for (table->goTop(); !table->eof(); table->skip(1))
        values[text::trimmed(table->getString(key))] = text::trimmed(table->getString(field));
    return values;
}

TEST_F(CleanDemoMonthTest, TheDataCheckFindsNothing) {
    const fs::path pdf = s_month->dataFolder().parent_path() / "check-pdf";
    const RunResult check = runProgram({"kiemtra", "--answer", "1", "--pdf", pdf.string()});
    ASSERT_EQ(check.exit, kExitOk) << check.err << check.out;
    // No finding was previewed, and the finding tables hold nothing.
    std::vector<std::string> written;
    if (fs::exists(pdf))
        for (const auto& entry : fs::directory_iterator(pdf)) written.push_back(entry.path().filename());
    EXPECT_EQ(written, std::vector<std::string>{}) << check.out;
    for (const char* stem : {"KQKT", "KQKT1", "KQKT2", "SOQUY"}) {
        if (!table::tableExists(s_month->dataFolder(), std::string(stem) + ".DBF")) continue;
        auto findings = openRaw(plainFile(stem));
        ASSERT_TRUE(findings);
        EXPECT_EQ(findings->count(), 0u) << stem;
    }
    // Nothing but the closing note was said.
    EXPECT_EQ(check.out.find("Tổng số dư"), std::string::npos) << check.out;
    EXPECT_EQ(check.out.find("Tài khoản chưa có"), std::string::npos) << check.out;
}

// Each VAT list's total is what the month posted as VAT: the sales list's the credits of 33311,
// the purchase list's the debits of 133, both summed here from the posting lines.
TEST_F(CleanDemoMonthTest, TheVatListsTotalTheVatPosted) {
    Decimal outputVat, inputVat;
    for (const PostingLine& line : postingLines(*s_month)) {
        if (line.tkco.starts_with("33311")) outputVat += line.amount;
        if (line.tkno.starts_with("133")) inputVat += line.amount;
    }
    ASSERT_GT(outputVat, Decimal(0));
    ASSERT_GT(inputVat, Decimal(0));
    const fs::path pdf = s_month->dataFolder().parent_path() / "vat-pdf";
    struct Case {
        std::vector<std::string> args;
        Decimal posted;
    };
    const std::vector<Case> cases = {
        {{"bk_02gtgt", "ts1=C", "ts2=C", "ts3=C", "ts4=C", "ts5=BINHTHUONG"}, outputVat},
        {{"bk_03gtgt", "bc1=C", "bc2=C", "bc3=C", "bc4=C", "bc5=C", "bc6=C", "bc7=C", "bc8=K",
          "ts5=BINHTHUONG"},
         inputVat},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.front());
        std::vector<std::string> args = c.args;
        args.insert(args.end(), {"--pdf", pdf.string()});
        const RunResult run = runProgram(args);
        ASSERT_EQ(run.exit, kExitOk) << run.err << run.out;
        auto list = openRaw(plainFile("BK_02GTGT"));
        ASSERT_TRUE(list);
        Decimal listed;
        for (list->goTop(); !list->eof(); list->skip(1)) listed += list->getNumber("thuevat");
        EXPECT_EQ(listed, c.posted);
    }
}

// The rules the data check and the lists rest on, read from the raw tables: each invoice on a
// voucher that posts its VAT, purchase invoices typed and grouped, every pair in the installed
// catalog, cash and bank above zero after every day's payments, dollar figures only where an
// account or a partner is kept in dollars.
TEST_F(CleanDemoMonthTest, TheMonthKeepsTheBookkeepingRules) {
    const std::vector<PostingLine> lines = postingLines(*s_month);
    ASSERT_FALSE(lines.empty());

    // Invoices: the VAT of each voucher's invoices is the VAT its lines post.
    struct Side {
        const char* family;
        bool sales;
    };
    for (const Side side : {Side{"HDDR", true}, Side{"HDDV", false}}) {
        SCOPED_TRACE(side.family);
        auto invoices = openRaw(s_month->file(side.family));
        ASSERT_TRUE(invoices);
        ASSERT_GT(invoices->count(), 0u);
        std::map<std::pair<std::string, std::string>, Decimal> invoiced;
        const auto groups = fieldBy(plainFile("NHOMDM"), "manhom", "tennhom");
        for (invoices->goTop(); !invoices->eof(); invoices->skip(1)) {
            for (const auto& kind : data::voucherKinds()) {
                if (invoices->fieldIndex(kind.numberField) < 0) continue;  // the other side's
                const std::string number = text::trimmed(invoices->getString(kind.numberField));
                if (!number.empty())
                    invoiced[{std::string(kind.numberField), number}] += invoices->getNumber("thuevat");
            }
            const std::string group = text::trimmed(invoices->getString("manhom"));
            EXPECT_TRUE(groups.count(group)) << "goods group \"" << group << "\"";
            if (!side.sales) EXPECT_TRUE(text::trimmed(invoices->getString("loaihd")).starts_with("GTKT"));
        }
        for (const auto& [voucher, vat] : invoiced) {
            Decimal posted;
            for (const PostingLine& line : lines) {
                const auto number = line.numbers.find(voucher.first);
                if (number == line.numbers.end() || number->second != voucher.second) continue;
                if (side.sales ? line.tkco.starts_with("33311") : line.tkno.starts_with("133"))
                    posted += line.amount;
            }
            EXPECT_EQ(posted, vat) << voucher.first << " " << voucher.second;
        }
    }

    // Pairs: each line's accounts stand as a pair in the standard-entry catalog.
    std::set<std::pair<std::string, std::string>> pairs;
    {
        auto catalog = openRaw(plainFile("BUTTOAN_DM"));
        ASSERT_TRUE(catalog);
        for (catalog->goTop(); !catalog->eof(); catalog->skip(1))
            pairs.insert({text::trimmed(catalog->getString("tkno")),
                          text::trimmed(catalog->getString("tkco"))});
    }
    for (const PostingLine& line : lines)
        EXPECT_TRUE(pairs.count({line.tkno, line.tkco})) << line.tkno << "/" << line.tkco;

    // Money: from the opening, each day's payments before its receipts.
    std::map<std::string, Decimal> openings;
    std::set<std::string> dollarAccounts;
    {
        auto chart = openRaw(s_month->file("TK"));
        ASSERT_TRUE(chart);
        for (chart->goTop(); !chart->eof(); chart->skip(1)) {
            const std::string account = text::trimmed(chart->getString("sotk"));
            openings[account] = chart->getNumber("sdno") - chart->getNumber("sdco");
            if (text::trimmed(chart->getString("tknt")) == "C") dollarAccounts.insert(account);
        }
    }
    for (const char* money : {"1111", "1121", "1122"}) {
        SCOPED_TRACE(money);
        std::map<std::string, std::pair<Decimal, Decimal>> days;  // day -> receipts, payments
        for (const PostingLine& line : lines) {
            if (line.tkno == money) days[line.ngay].first += line.amount;
            if (line.tkco == money) days[line.ngay].second += line.amount;
        }
        Decimal balance = openings[money];
        for (const auto& [day, flows] : days) {
            balance -= flows.second;
            EXPECT_GT(balance, Decimal(0)) << day;
            balance += flows.first;
        }
    }

    // Dollars: only on a line that touches a dollar account or names a partner kept in dollars.
    const auto partnerKept = fieldBy(s_month->file("KHDM"), "makh", "khnt");
    int dollarLines = 0;
    for (const PostingLine& line : lines) {
        if (line.debitForeign.isZero() && line.creditForeign.isZero()) continue;
        ++dollarLines;
        const auto kept = partnerKept.find(line.makh);
        const bool allowed = dollarAccounts.count(line.tkno) || dollarAccounts.count(line.tkco) ||
                             (kept != partnerKept.end() && kept->second == "C");
        EXPECT_TRUE(allowed) << line.tkno << "/" << line.tkco << " " << line.makh;
    }
    EXPECT_GT(dollarLines, 0);
}

}  // namespace
}  // namespace quvel::dataset
