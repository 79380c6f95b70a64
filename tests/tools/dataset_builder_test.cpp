/*
 * Builds complete data sets under a temporary folder and checks what lands on disk: folders,
 * tables, workbooks, rows and their VNI-encoded texts, and that refused or failed runs leave
 * existing files as they were. The fixture fills one CreateOptions; a test may change it or
 * prepare the data folder, and then calls createDataSet, which does the writing under test.
 * Results are read back through the table library with the record layouts of the data module, so a
 * changed layout changes what the tests expect. The last test goes through runTool instead and
 * checks exit statuses and error texts.
 */
#include "quvel-dataset/dataset_builder.h"

#include <gtest/gtest.h>
#include <strings.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "data/account_table.h"
#include "data/catalog_tables.h"
#include "data/fixed_asset_tables.h"
#include "data/layout_registry.h"
#include "data/period.h"
#include "data/settings_table.h"
#include "platform/sheet/workbook_reader.h"
#include "platform/table/table.h"
#include "platform/text/codec.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "quvel-dataset/run_tool.h"
#include "shell/start/password.h"
#include "statements/template_reload.h"
#include "support/file_bytes.h"
#include "support/temp_dir.h"

namespace quvel::dataset {
namespace {

namespace fs = std::filesystem;
using quvel::testing::fileBytes;

// Binary mode keeps the bytes as given, so a later comparison with fileBytes is exact. An existing
// file is overwritten, but its folder must already exist because an ofstream creates none. The
// stream closes at the end of the statement, so the next read sees the whole content.
void writeFile(const fs::path& file, const std::string& content) {
    std::ofstream(file, std::ios::binary) << content;
}

// Lists only the names directly inside the folder; what lies in subfolders is not compared. The
// set makes comparisons independent of the order of iteration. The iterator throws when the folder
// is missing, so a caller expecting an empty set also expects the folder to exist.
std::set<std::string> entriesOf(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename());
    return names;
}

// Case is ignored in the comparison. The stem is copied into a string first because strcasecmp
// needs a terminating zero, which a string_view does not promise.
bool isMonthFamily(std::string_view stem) {
    for (const auto& family : data::monthFamilies())
        if (strcasecmp(family.c_str(), std::string(stem).c_str()) == 0) return true;
    return false;
}

// GoogleTest constructs this anew for each test, so options changed in one test and files it wrote
// do not reach the next.
class DataSetTest : public ::testing::Test {
  protected:
    DataSetTest() {
        // The root is only named here, not created, so tests can tell whether a run made it.
        // Changed sources go into a sibling folder, which keeps them out of the listings of the
        // root.
        m_options.root = m_temp / "root";
        m_options.company = "Công ty TNHH Minh Họa";
        m_options.month = {5, 2026};
        m_options.password = "quvel";
        // Differs from the first password on purpose: with equal values SettingsRow could not
        // notice that one had been stored in both fields.
        m_options.secondPassword = "second";
        m_options.resources = builtInResources();
    }

    fs::path dataFolder() const { return m_options.root / kDataFolder; }

    // A failed open is recorded as a test failure and gives null, so callers must assert the
    // pointer before using it. The table belongs to the caller and lives as long as the returned
    // pointer.
    std::unique_ptr<table::Table> open(const fs::path& file, const table::RecordLayout& layout) {
        auto opened = table::Table::open(file, &layout);
        EXPECT_TRUE(opened) << opened.message();
        return opened ? std::move(*opened) : nullptr;
    }
    // For tables whose file is named after the layout's stem alone. Month tables carry the period
    // in their name and need data::periodFile instead, as in openAccounts.
    std::unique_ptr<table::Table> openPlain(const table::RecordLayout& layout) {
        return open(table::resolveTableFile(dataFolder(), layout.stem + ".DBF"), layout);
    }
    // The chart of accounts is a month table: for 12/2026 its file is TK122026.DBF. The month
    // therefore has to be the one the data set was created with.
    std::unique_ptr<table::Table> openAccounts() {
        return open(data::periodFile(dataFolder(), "TK", m_options.month), data::accountLayout());
    }

    // A copy of the shipped sources in which `file` has `from` replaced by `to`.
    void useChangedSources(const std::string& file, const std::string& from,
                           const std::string& to) {
        const fs::path copy = m_temp / "resources";
        // The changes are made to a copy so that the shipped files stay untouched. No overwrite
        // option is given, so copying onto files left by an earlier call fails; a test that calls
        // this twice must remove the copy first.
        fs::copy(m_options.resources, copy, fs::copy_options::recursive);
        std::string content = fileBytes(copy / file);
        const size_t at = content.find(from);
        // Stops here when the sources no longer contain the text, since replacing at npos would
        // throw. A fatal assertion leaves only this function, which must return void for it, and
        // not the calling test.
        ASSERT_NE(at, std::string::npos) << from;
        // Only the first occurrence is replaced, so `from` has to be specific enough to hit the
        // intended row.
        content.replace(at, from.size(), to);
        writeFile(copy / file, content);
        // Assigned last because the same option names the folder that was copied from above.
        m_options.resources = copy;
    }

    testing::TempDir m_temp;
    CreateOptions m_options;
};

TEST_F(DataSetTest, CreatesEveryTableAndFolder) {
    const Status status = createDataSet(m_options);
    ASSERT_TRUE(status) << status.message();
    EXPECT_EQ(entriesOf(m_options.root), std::set<std::string>{"DDATA1"});  // nothing left over
    EXPECT_TRUE(fs::is_directory(dataFolder() / "BAK"));
    EXPECT_TRUE(fs::is_directory(dataFolder() / "TEMP"));
    for (const auto* layout : data::allLayouts()) {
        // Month families have no file under their bare stem; the second loop looks for them under
        // the name with the period.
        if (isMonthFamily(layout->stem)) continue;
        EXPECT_TRUE(table::tableExists(dataFolder(), layout->stem + ".DBF")) << layout->stem;
        // Memo contents are kept in a companion file beside the table, so a layout with a memo
        // field needs both files.
        if (layout->hasMemo()) {
            EXPECT_TRUE(table::tableExists(dataFolder(), layout->stem + ".FPT")) << layout->stem;
        }
    }
    for (const auto& family : data::monthFamilies()) {
        const auto file = data::periodFile(dataFolder(), family, m_options.month);
        ASSERT_TRUE(fs::exists(file)) << file;
        // The name is compared exactly, including the capital extension, because the existence
        // check before it says nothing about spelling.
        EXPECT_EQ(file.filename(), data::periodStem(family, m_options.month) + ".DBF");
        // The chart is filled at creation and has its own tests; the other month tables must start
        // without rows.
        if (family == "TK") continue;
        auto table = open(file, *data::findLayout(family));
        ASSERT_TRUE(table);
        EXPECT_EQ(table->count(), 0u) << family;
    }
    EXPECT_TRUE(fs::exists(dataFolder() / "BIENCHUNG.DBF"));
}

// Every field of every row, as stored.
std::vector<std::string> storedRows(table::Table& table, const table::RecordLayout& layout) {
    std::vector<std::string> rows;
    for (table.goTop(); !table.eof(); table.skip()) {
        std::string row;
        for (const auto& field : layout.fields) {
            switch (field.type) {
                // Numbers are written with the decimals the layout declares, so both sides of a
                // comparison have the same form.
                case table::FieldType::Numeric: row += table.getNumber(field.name).toFixed(field.decimals); break;
                case table::FieldType::Logical: row += table.getLogical(field.name) ? "T" : "F"; break;
                case table::FieldType::Date: row += table.getDate(field.name).toStored(); break;
                default: row += table.getString(field.name);
            }
            row += '|';
        }
        rows.push_back(row);
    }
    return rows;
}

// The data folder holds each template also as the workbook its reload reads: a heading row,
// the template's rows (and three rows of totals and signatures where the reload drops them),
// and reloading it gives the template back field for field, its Vietnamese texts too.
TEST_F(DataSetTest, TheTemplatesComeAsWorkbooksThatReloadToThemselves) {
    ASSERT_TRUE(createDataSet(m_options));
    size_t filled = 0;  // the notes' template comes empty
    for (const statements::TemplateKind& kind : statements::templateKinds()) {
        // Adds the template's kind to each failure message in this pass, which the assertions
        // below do not name themselves.
        SCOPED_TRACE(kind.kind);
        const fs::path book = dataFolder() / kind.workbook;
        ASSERT_TRUE(fs::exists(book));
        // Filled in an inner block so that the table is closed before the reload works on the same
        // file, while the rows stay available for the comparison at the end.
        std::vector<std::string> before;
        {
            auto table = openPlain(*kind.layout);
            ASSERT_TRUE(table);
            before = storedRows(*table, *kind.layout);
        }
        filled += before.empty() ? 0 : 1;
        auto sheet = sheet::readFirstWorksheet(book);
        ASSERT_TRUE(sheet) << sheet.message();
        // A template of 10 rows gives 11 sheet rows with the heading, or 14 where the reload drops
        // the last three. If those three were missing from the workbook, the reload would drop
        // real rows instead.
        EXPECT_EQ(sheet->rows.size(), before.size() + 1 + (kind.dropsLastThree ? 3 : 0));
        {
            // The texts are Unicode in the workbook, not VNI bytes.
            auto table = openPlain(*kind.layout);
            ASSERT_TRUE(table);
            table->goTop();
            const auto& fields = kind.layout->fields;
            // Sheet row 0 is the heading, so row 1 belongs to the first record, and columns follow
            // the order of the layout's fields. The end-of-table test must come before rows[1] is
            // touched, because the workbook of an empty template may hold the heading only. The
            // last bound allows for a sheet row shorter than the field list.
            for (size_t c = 0; !table->eof() && c < fields.size() && c < sheet->rows[1].size(); ++c) {
                // Numbers, dates and logical values are not compared in the sheet; the comparison
                // of stored rows after the reload covers them.
                if (fields[c].type != table::FieldType::Character) continue;
                const std::string stored = text::trimRight(table->getString(fields[c].name));
                EXPECT_EQ(sheet->rows[1][c].text, text::decode(text::Code::Vni, stored)) << fields[c].name;
            }
        }
        const Status reloaded = statements::reloadTemplate(dataFolder(), kind);
        ASSERT_TRUE(reloaded) << reloaded.message();
        // Opened afresh after the reload, so the rows compared are those now on disk.
        auto table = openPlain(*kind.layout);
        ASSERT_TRUE(table);
        EXPECT_EQ(storedRows(*table, *kind.layout), before);
    }
    // Exactly one template may be empty. Without this count, a run that wrote no rows at all would
    // still match itself before and after the reload.
    EXPECT_EQ(filled, statements::templateKinds().size() - 1);
}

TEST_F(DataSetTest, SettingsRow) {
    ASSERT_TRUE(createDataSet(m_options));
    auto settings = openPlain(data::settingsLayout());
    ASSERT_TRUE(settings);
    ASSERT_EQ(settings->count(), 1u);
    settings->goTop();
    // Character fields are padded with blanks to their width, so the padding is cut before
    // comparing. The lambda reads the current record, which is why goTop comes first.
    auto stored = [&](const char* field) { return text::trimRight(settings->getString(field)); };
    EXPECT_EQ(text::decode(text::Code::Vni, stored("tencongty")), "Công ty TNHH Minh Họa");
    EXPECT_EQ(stored("thang"), "05");
    EXPECT_EQ(stored("nam"), "2026");
    EXPECT_EQ(stored("tuthang"), "05/2026");
    EXPECT_EQ(stored("denthang"), "05/2026");
    // The dates span the whole starting month, here the 1st to the 31st of May, and the two month
    // texts above both name that month.
    EXPECT_EQ(settings->getDate("tungay"), Date(2026, 5, 1));
    EXPECT_EQ(settings->getDate("denngay"), Date(2026, 5, 31));
    EXPECT_TRUE(shell::checkPassword("quvel", settings->getString("matkhau")));
    EXPECT_TRUE(shell::checkPassword("second", settings->getString("matkhau2")));
    // Each password must fit its own field, and the first must not open the second; this catches
    // one value stored twice.
    EXPECT_FALSE(shell::checkPassword("quvel", settings->getString("matkhau2")));
    EXPECT_NE(settings->getString("matkhau").find_first_not_of(' '), std::string::npos);
    // These role accounts come from settings.tsv, so a change to that source has to be followed
    // here.
    const std::pair<const char*, const char*> accounts[] = {
        {"tk_thuchi", "1111"}, {"tk_tiengoi", "1121"}, {"tk_phaithu", "131"}, {"tk_phaitra", "331"},
        {"tk_dt", "5111"},     {"tk_cltg", "515"},     {"tk_cltg_lo", "635"}};
    for (const auto& [field, number] : accounts) EXPECT_EQ(stored(field), number) << field;
    EXPECT_EQ(settings->getNumber("ngaykhoaso"), text::Decimal(31));
    EXPECT_EQ(settings->getNumber("sdmax"), text::Decimal(10));
    // The expected value is parsed from text because Decimal is compared exactly; parse gives an
    // optional, hence the dereference.
    EXPECT_EQ(settings->getNumber("trubhyt"), *text::Decimal::parse("1.5"));
    EXPECT_EQ(settings->getNumber("ts_tndn"), text::Decimal(20));
    EXPECT_EQ(stored("manhom"), "HH10");
}

TEST_F(DataSetTest, CatalogsComeFromTheirSources) {
    ASSERT_TRUE(createDataSet(m_options));
    auto groups = openPlain(data::goodsGroupLayout());
    ASSERT_TRUE(groups);
    std::map<std::string, long long> rates;
    for (groups->goTop(); !groups->eof(); groups->skip())
        rates[text::trimRight(groups->getString("manhom"))] = groups->getNumber("ts").wholePart();
    EXPECT_EQ(rates["HH00"], 0);
    EXPECT_EQ(rates["HH05"], 5);
    EXPECT_EQ(rates["HH10"], 10);
    EXPECT_EQ(rates["KCT"], -1);  // outside VAT
    // seek searches the index order chosen last, so the order has to be set before it.
    ASSERT_TRUE(groups->setOrder("manhom"));
    ASSERT_TRUE(groups->seek("KCT"));
    EXPECT_EQ(text::decode(text::Code::Vni, text::trimRight(groups->getString("tennhom"))),
              "Không chịu thuế GTGT");

    auto activities = openPlain(data::activityLayout());
    ASSERT_TRUE(activities);
    EXPECT_EQ(activities->count(), 20u);
    ASSERT_TRUE(activities->setOrder("mahd"));
    ASSERT_TRUE(activities->seek("33"));
    EXPECT_EQ(text::decode(text::Code::Vni, text::trimRight(activities->getString("tenhd"))),
              "Tiền thu từ đi vay");

    auto entries = openPlain(data::standardEntryLayout());
    ASSERT_TRUE(entries);
    // raw gives the field as stored, padding included: the account fields are eight wide, so 1121
    // is followed by four blanks. A successful locate leaves the table on the row it found, and
    // the check of the text below reads that row.
    EXPECT_TRUE(entries->locate([](const table::RecordView& row) {
        return row.raw("tkno") == "1121    " && row.raw("tkco") == "1111    ";
    }));
    EXPECT_EQ(text::decode(text::Code::Vni, text::trimRight(entries->getString("diengiai"))),
              "Nộp tiền mặt vào ngân hàng");

    auto help = openPlain(data::helpTopicLayout());
    ASSERT_TRUE(help);
    EXPECT_EQ(help->count(), 0u);
}

// The method catalog comes with the three methods the monthly depreciation knows; the other
// fixed-asset catalogs start empty.
TEST_F(DataSetTest, FixedAssetCatalogsComeWithTheThreeMethods) {
    ASSERT_TRUE(createDataSet(m_options));
    auto methods = openPlain(data::depreciationMethodLayout());
    ASSERT_TRUE(methods);
    // With this order the loop visits the codes in ascending order, so the comparison with 01, 02,
    // 03 does not depend on the order in which the rows were written.
    ASSERT_TRUE(methods->setOrder("MAPPKH"));
    std::vector<std::string> codes;
    for (methods->goTop(); !methods->eof(); methods->skip()) {
        codes.push_back(methods->getString("mappkh"));
        EXPECT_FALSE(text::trimRight(methods->getString("tenppkh")).empty()) << codes.back();
    }
    EXPECT_EQ(codes, (std::vector<std::string>{"01", "02", "03"}));
    ASSERT_TRUE(methods->seek("01", table::SeekMode::Exact));
    EXPECT_EQ(text::decode(text::Code::Vni, text::trimRight(methods->getString("tenppkh"))),
              "Khấu hao đường thẳng");
    const std::vector<const table::RecordLayout*> empty{
        &data::assetCodeLayout(), &data::assetGroupLayout(), &data::departmentLayout(),
        &data::depreciationCheckLayout()};
    for (const table::RecordLayout* layout : empty) {
        auto table = openPlain(*layout);
        ASSERT_TRUE(table) << layout->stem;
        EXPECT_EQ(table->count(), 0u) << layout->stem;
        // Selecting each tag shows that the indexes were created too, even for a table without
        // rows.
        for (const auto& tag : layout->tags) EXPECT_TRUE(table->setOrder(tag.name)) << tag.name;
    }
}

TEST_F(DataSetTest, ChartKindsFollowTheNumbers) {
    ASSERT_TRUE(createDataSet(m_options));
    auto accounts = openAccounts();
    ASSERT_TRUE(accounts);
    std::vector<std::pair<std::string, std::string>> rows;  // number, maxl bytes
    for (accounts->goTop(); !accounts->eof(); accounts->skip())
        rows.emplace_back(text::trimRight(accounts->getString("sotk")),
                          accounts->getString("maxl"));
    // A lower bound keeps the checks below from passing on a chart that is nearly empty, where
    // there would be few rows to contradict them.
    ASSERT_GT(rows.size(), 200u);
    // The kind field holds VNI bytes, so the expected words are built in that encoding and not
    // compared as UTF-8.
    const std::string parentKind = text::vni("Meï");
    const std::string leafKind = text::vni("Con");
    for (const auto& [number, kind] : rows) {
        // An account is a parent when another number begins with its own: 111 is one because of
        // 1111, and 333 because of 33311. The number itself is left out of the search, since each
        // string begins with itself and no account would be a leaf. Any depth counts, not just the
        // next level.
        bool hasChild = false;
        for (const auto& other : rows)
            hasChild = hasChild || (other.first != number && other.first.starts_with(number));
        EXPECT_EQ(text::trimRight(kind), hasChild ? parentKind : leafKind) << number;
    }
    // Every level-1 account of the regime is there.
    for (const char* number :
         {"111", "112", "113", "121", "128", "131", "133", "136", "138", "141", "151", "152", "153",
          "154", "155", "156", "157", "158", "211", "212", "213", "214", "217", "221", "222", "228",
          "229", "241", "242", "243", "244", "331", "333", "334", "335", "336", "337", "338", "341",
          "343", "344", "347", "352", "353", "356", "357", "411", "412", "413", "414", "417", "418",
          "419", "421", "441", "461", "466", "511", "515", "521", "611", "621", "622", "623", "627",
          "631", "632", "635", "641", "642", "711", "811", "821", "911"})
        EXPECT_TRUE(accounts->locate([&](const table::RecordView& row) {
            // The raw field is a view with padding, so it is copied and trimmed before the
            // comparison. Further accounts in the chart are no failure; only a missing one is.
            return text::trimRight(std::string(row.raw("sotk"))) == number;
        })) << number;
}

TEST_F(DataSetTest, FixedRoleAccountsAreLeaves) {
    ASSERT_TRUE(createDataSet(m_options));
    auto settings = openPlain(data::settingsLayout());
    auto accounts = openAccounts();
    ASSERT_TRUE(settings && accounts);
    settings->goTop();
    ASSERT_TRUE(accounts->setOrder("sotk"));
    // Takes each account number from the settings row and looks it up in the chart. The lookup is
    // asserted because after a failed seek the kind would be read from some other row.
    for (auto field : fixedRoleAccountFields()) {
        const std::string number = settings->getString(field);
        ASSERT_TRUE(accounts->seek(number, table::SeekMode::Exact)) << field << " " << number;
        EXPECT_EQ(text::trimRight(accounts->getString("maxl")), text::vni("Con")) << field;
    }
}

TEST_F(DataSetTest, ChartNamesDecodeToVietnamese) {
    ASSERT_TRUE(createDataSet(m_options));
    auto accounts = openAccounts();
    ASSERT_TRUE(accounts);
    ASSERT_TRUE(accounts->setOrder("sotk"));
    const std::pair<const char*, const char*> names[] = {
        {"111", "Tiền mặt"},
        {"112", "Tiền gửi ngân hàng"},
        {"131", "Phải thu của khách hàng"},
        {"133", "Thuế GTGT được khấu trừ"},
        {"331", "Phải trả cho người bán"},
        {"333", "Thuế và các khoản phải nộp Nhà nước"},
        {"33311", "Thuế GTGT đầu ra"},
        {"511", "Doanh thu bán hàng và cung cấp dịch vụ"},
        {"5111", "Doanh thu bán hàng hóa"},
        {"911", "Xác định kết quả kinh doanh"},
    };
    // These names are written out here, so they also catch a wrong source; the loop over the
    // sources below would accept any name as long as it is stored faithfully.
    for (const auto& [number, name] : names) {
        ASSERT_TRUE(accounts->seek(number, table::SeekMode::Exact)) << number;
        EXPECT_EQ(text::decode(text::Code::Vni, text::trimRight(accounts->getString("tentk"))),
                  name);
    }
    // Every name of the source comes back unchanged.
    auto sources = readDataSources(m_options.resources);
    ASSERT_TRUE(sources) << sources.message();
    // Compares the whole chart with the sources, so a name cut short or with a letter lost in the
    // encoding is found wherever it occurs.
    for (const auto& account : sources->chart.accounts()) {
        ASSERT_TRUE(accounts->seek(account.number, table::SeekMode::Exact)) << account.number;
        EXPECT_EQ(text::decode(text::Code::Vni, text::trimRight(accounts->getString("tentk"))),
                  account.name);
    }
    // The loop shows that each source account is in the table; the equal count shows that the
    // table has no rows beyond them.
    EXPECT_EQ(accounts->count(), sources->chart.accounts().size());
    // 1112 carries the flag C together with a currency, and 1111 carries K. The values are read
    // from the row the last seek reached, so each check must stay behind its own seek.
    ASSERT_TRUE(accounts->seek("1112", table::SeekMode::Exact));
    EXPECT_EQ(accounts->getString("tknt"), "C");
    EXPECT_EQ(accounts->getString("dvnt"), "USD");
    EXPECT_EQ(accounts->getNumber("sdno"), text::Decimal(0));
    ASSERT_TRUE(accounts->seek("1111", table::SeekMode::Exact));
    EXPECT_EQ(accounts->getString("tknt"), "K");
}

TEST_F(DataSetTest, RefusesAFolderThatHoldsSettings) {
    fs::create_directories(dataFolder());
    // The name is in small letters although creation writes BIENCHUNG.DBF, so the refusal must
    // ignore case. The content is no valid table, which shows that the file's presence is enough.
    writeFile(dataFolder() / "bienchung.dbf", "keep me");
    auto status = createDataSet(m_options);
    ASSERT_FALSE(status);
    EXPECT_NE(status.message().find("already holds a settings table"), std::string::npos)
        << status.message();
    // The exact listing shows that neither tables nor the BAK and TEMP folders were added before
    // the refusal.
    EXPECT_EQ(entriesOf(dataFolder()), std::set<std::string>{"bienchung.dbf"});
    EXPECT_EQ(fileBytes(dataFolder() / "bienchung.dbf"), "keep me");
    EXPECT_EQ(entriesOf(m_options.root), std::set<std::string>{"DDATA1"});
}

TEST_F(DataSetTest, SecondCreateIsRefusedAndChangesNothing) {
    ASSERT_TRUE(createDataSet(m_options));
    const std::string settingsBytes = fileBytes(dataFolder() / "BIENCHUNG.DBF");
    const auto before = entriesOf(dataFolder());
    // Another company name would make a rewritten settings row differ in its bytes, so the
    // comparison below can notice it.
    m_options.company = "Another";
    ASSERT_FALSE(createDataSet(m_options));
    EXPECT_EQ(fileBytes(dataFolder() / "BIENCHUNG.DBF"), settingsBytes);
    EXPECT_EQ(entriesOf(dataFolder()), before);
}

TEST_F(DataSetTest, FillsAnExistingFolderWithoutSettings) {
    // BAK exists beforehand with a file in it: creation has to accept the folder and keep its
    // content, and still add what is missing, such as TEMP.
    fs::create_directories(dataFolder() / "BAK");
    writeFile(dataFolder() / "BAK" / "old.txt", "old backup");
    writeFile(dataFolder() / "readme.txt", "mine");
    const Status status = createDataSet(m_options);
    ASSERT_TRUE(status) << status.message();
    EXPECT_EQ(fileBytes(dataFolder() / "BAK" / "old.txt"), "old backup");
    EXPECT_EQ(fileBytes(dataFolder() / "readme.txt"), "mine");
    EXPECT_TRUE(fs::is_directory(dataFolder() / "TEMP"));
    // The odd spelling is deliberate: the lookup has to find BIENCHUNG.DBF whatever the case of
    // the name asked for.
    EXPECT_TRUE(table::tableExists(dataFolder(), "BienChung.dbf"));
    EXPECT_TRUE(table::tableExists(dataFolder(), "NHOMDM.DBF"));
    EXPECT_EQ(entriesOf(m_options.root), std::set<std::string>{"DDATA1"});
}

TEST_F(DataSetTest, RefusesToReplaceATable) {
    fs::create_directories(dataFolder());
    // One table of the new set is already there, under a name in small letters, and no settings
    // table. The run must stop as a whole, name the file as it is spelled on disk and add none of
    // the other tables.
    writeFile(dataFolder() / "nhomdm.dbf", "someone's groups");
    auto status = createDataSet(m_options);
    ASSERT_FALSE(status);
    EXPECT_NE(status.message().find("nhomdm.dbf"), std::string::npos) << status.message();
    EXPECT_EQ(entriesOf(dataFolder()), std::set<std::string>{"nhomdm.dbf"});
    EXPECT_EQ(entriesOf(m_options.root), std::set<std::string>{"DDATA1"});
}

TEST_F(DataSetTest, BadSourceLeavesNothingBehind) {
    // 30 characters against a width of 25: the text has to be reported with its source file, line
    // and field, not cut to fit.
    const std::string longName(30, 'X');  // the group name holds 25
    useChangedSources("goods_groups.tsv", "Không chịu thuế GTGT", longName);
    auto status = createDataSet(m_options);
    ASSERT_FALSE(status);
    EXPECT_NE(status.message().find("goods_groups.tsv line"), std::string::npos)
        << status.message();
    EXPECT_NE(status.message().find("tennhom"), std::string::npos) << status.message();
    // The root must exist here but be empty, as listing a missing folder would throw. So no
    // half-built data folder remains after the error.
    EXPECT_TRUE(entriesOf(m_options.root).empty());
}

TEST_F(DataSetTest, FixedRoleAccountMustBeALeafOfTheChart) {
    // Each case pairs the text to replace with the expected message; `replacements` holds the new
    // text at the same index, so both arrays must be kept in step. 111 is in the chart but has
    // accounts below it such as 1111, while 339 does not occur at all.
    const std::pair<const char*, const char*> cases[] = {
        {"tk_phaithu\t131", "has sub-accounts"},  // replaced by 111, a parent
        {"tk_phaitra\t331", "not in the chart"},  // replaced by 339
    };
    const char* replacements[] = {"tk_phaithu\t111", "tk_phaitra\t339"};
    for (size_t i = 0; i < std::size(cases); ++i) {
        // After the first pass the option points at the changed copy. Without this reset and the
        // removal, the second pass would copy from that folder onto itself and still carry the
        // first change.
        m_options.resources = builtInResources();
        fs::remove_all(m_temp / "resources");
        useChangedSources("settings.tsv", cases[i].first, replacements[i]);
        auto status = createDataSet(m_options);
        ASSERT_FALSE(status) << cases[i].first;
        EXPECT_NE(status.message().find(cases[i].second), std::string::npos) << status.message();
        EXPECT_FALSE(fs::exists(dataFolder()));
    }
}

TEST_F(DataSetTest, ExitStatusOfTheTool) {
    const std::string root = m_options.root.string();
    const std::string resources = m_options.resources.string();
    // Passes the arguments through runTool with string streams in place of the console. Only the
    // error stream is handed back, and only to callers that ask for it.
    auto run = [&](std::vector<std::string> args, std::string* message = nullptr) {
        std::ostringstream out, err;
        const int status = runTool(args, out, err, resources);
        if (message) *message = err.str();
        return status;
    };
    std::string message;
    EXPECT_EQ(run({"create", "--root", root, "--company", "A", "--month", "13/2026", "--password",
                   "quvel"},
                  &message),
              kExitBadCommand);
    EXPECT_NE(message.find("13/2026"), std::string::npos) << message;
    // Month 13 is rejected while the command is checked, before even the root folder is made.
    EXPECT_FALSE(fs::exists(m_options.root));
    EXPECT_EQ(run({"--help"}), kExitOk);
    const std::vector<std::string> create = {"create",  "--root",  root,         "--company", "A",
                                             "--month", "05/2026", "--password", "quvel"};
    EXPECT_EQ(run(create), kExitOk);
    // The same arguments succeed once and then fail, because the first run left a settings table
    // in the root. The status differs from the one for a bad command, so a caller can tell the two
    // apart.
    EXPECT_EQ(run(create, &message), kExitFailed);
    EXPECT_NE(message.find("BIENCHUNG.DBF"), std::string::npos) << message;
}

}  // namespace
}  // namespace quvel::dataset
