/*
 * Builds installed data in a temporary folder, fills its tables with rows given as stored bytes,
 * and reads them back for comparison. Row writers go through write(), which converts the bytes by
 * the type of the field; plant() instead edits the file itself. Each operation opens its table
 * anew and keeps no handle between calls, so the files on disk are the only shared state. Problems
 * are reported as gtest failures, and the readers then return an empty or zero result.
 */
#include "support/voucher_month.h"

#include <gtest/gtest.h>

#include <fstream>

#include "data/layout_registry.h"
#include "data/settings_table.h"
#include "platform/table/table.h"
#include "platform/text/compare.h"
#include "quvel-dataset/dataset_builder.h"
#include "quvel-dataset/run_tool.h"
#include "support/installed_data.h"

namespace quvel::testing {

namespace {

namespace fs = std::filesystem;

// Sets the fields of the current row in the order given, so a name that occurs twice ends with its
// later value. A failed ASSERT leaves only this function: the caller goes on with its next row,
// though the test is already marked as failed.
void write(table::Table& table, const Fields& fields) {
    for (const auto& [name, bytes] : fields) {
        const int index = table.fieldIndex(name);
        ASSERT_GE(index, 0) << name;
        Status status;
        if (table.fields()[static_cast<size_t>(index)].type == table::FieldType::Date) {
            auto date = Date::fromStored(bytes);
            ASSERT_TRUE(date.has_value()) << bytes;
            status = table.replace(name, *date);
        } else if (table.fields()[static_cast<size_t>(index)].type == table::FieldType::Numeric) {
            status = table.replace(name, *text::Decimal::parse(bytes));
        } else {
            status = table.replace(name, bytes);
        }
        ASSERT_TRUE(status.isOk()) << name << ": " << status.message();
    }
}

// The stem selects the registered layout the file is opened with. When opening fails, the failure
// is recorded and null comes back, so callers must test the pointer before using it.
std::unique_ptr<table::Table> openWritable(const fs::path& file, std::string_view stem) {
    auto opened = table::Table::open(file, data::findLayout(stem), table::OpenMode::ReadWrite);
    EXPECT_TRUE(opened.isOk()) << opened.message();
    return opened ? std::move(*opened) : nullptr;
}

}  // namespace

void appendRows(const fs::path& file, const table::RecordLayout& layout,
                const std::vector<Fields>& rows) {
    if (!fs::exists(file)) ASSERT_TRUE(table::Table::create(file, layout).isOk());
    auto opened = table::Table::open(file, &layout, table::OpenMode::ReadWrite);
    ASSERT_TRUE(opened.isOk()) << opened.message();
    for (const Fields& row : rows) {
        // The new row has to exist and be current before write() replaces its fields.
        ASSERT_TRUE((*opened)->append().isOk());
        write(**opened, row);
    }
    // Closed by hand so that an error while closing fails the test instead of passing unseen.
    ASSERT_TRUE((*opened)->close().isOk());
}

std::vector<std::string> tableRows(const fs::path& file, const std::vector<const char*>& fields) {
    std::vector<std::string> rows;
    auto opened = table::Table::open(file);
    EXPECT_TRUE(opened) << file;
    if (!opened) return rows;
    for ((*opened)->goTop(); !(*opened)->eof(); (*opened)->skip()) {
        std::string row;
        // The slash goes before each value but the first, so "12 " and " A" give "12/A", and a
        // blank second field still leaves its slash: "12/".
        for (size_t i = 0; i < fields.size(); ++i)
            row += (i ? "/" : "") + text::trimmed((*opened)->getString(fields[i]));
        rows.push_back(row);
    }
    return rows;
}

std::vector<FieldRow> fieldRows(const fs::path& file) {
    std::vector<FieldRow> rows;
    auto opened = table::Table::open(file);
    EXPECT_TRUE(opened.isOk()) << file << ": " << opened.message();
    if (!opened) return rows;
    table::Table& t = **opened;
    for (t.goTop(); !t.eof(); t.skip(1)) {
        FieldRow row;
        // Walks the fields by index and takes the raw stored bytes, so no type conversion stands
        // between the file and the test.
        for (int i = 0; i < static_cast<int>(t.fields().size()); ++i) {
            std::string name = t.fields()[size_t(i)].name;
            // The cast to unsigned char matters because tolower is undefined for negative char
            // values. Lower-case keys let tests look a field up without knowing the case stored in
            // the file.
            for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            row[name] = text::trimmed(t.raw(i));
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

// A field the row does not have is a test failure and counts as 0, while a blank one is simply 0.
// Reading stops at the first character that is no digit, so "1500.00" gives 1500.
long long wholeNumber(const FieldRow& row, const char* field) {
    const auto it = row.find(field);
    EXPECT_NE(it, row.end()) << field;
    return it == row.end() || it->second.empty() ? 0 : std::stoll(it->second);
}

// Only leaves are added up, since a parent's balance would count the same money again. With 111 at
// 500, 1111 at 300 and 1112 at 200, the prefix "111" gives 300 + 200 = 500 and not 1000. A credit
// balance makes the result negative.
long long openingDebit(const std::vector<FieldRow>& chart, std::string_view prefix) {
    long long balance = 0;
    for (const FieldRow& account : chart) {
        const std::string& sotk = account.at("sotk");
        if (!sotk.starts_with(prefix)) continue;
        bool leaf = true;
        // Looks through the whole chart for a longer number that begins with this one. The size
        // test keeps an account from ruling itself out as a leaf.
        for (const FieldRow& other : chart)
            if (other.at("sotk").size() > sotk.size() && other.at("sotk").starts_with(sotk))
                leaf = false;
        if (leaf) balance += wholeNumber(account, "sdno") - wholeNumber(account, "sdco");
    }
    return balance;
}

// Both sides of a line are tested on their own, so a transfer inside the prefix cancels out: 50
// debited to 1111 and credited to 1112 moves 50 - 50 = 0 for "111", but 50 for "1111".
long long postedDebit(const std::vector<FieldRow>& lines, std::string_view prefix) {
    long long moved = 0;
    for (const FieldRow& line : lines) {
        if (line.at("tkno").starts_with(prefix)) moved += wholeNumber(line, "stno");
        if (line.at("tkco").starts_with(prefix)) moved -= wholeNumber(line, "stno");
    }
    return moved;
}

void copyMonthTables(const fs::path& dataFolder, data::Period from, data::Period to) {
    const std::string stamp = data::monthText(from) + data::yearText(from);
    const std::string copy = data::monthText(to) + data::yearText(to);
    for (const fs::directory_entry& e : fs::directory_iterator(dataFolder)) {
        std::string name = e.path().filename().string();
        // Files are chosen by the month and year text anywhere in the name, and only its first
        // occurrence is replaced. Names without it are passed over.
        const size_t at = name.find(stamp);
        if (at == std::string::npos) continue;
        name.replace(at, stamp.size(), copy);
        std::error_code error;
        // Without an overwrite option copy_file refuses an existing target, so a table already
        // present for the target month is kept and fails the test.
        fs::copy_file(e.path(), dataFolder / name, error);
        EXPECT_FALSE(error) << name << ": " << error.message();
    }
}

std::string number4(std::string_view number) { return text::padRight(number, 4); }

// m_temp is declared first, so its folder exists before this body runs and is removed only after
// the other members are gone. A failed build is recorded but does not stop construction.
VoucherMonth::VoucherMonth(data::Period month) : m_period(month) {
    dataset::CreateOptions options;
    options.root = m_temp / "root";
    options.company = "Công ty Thử";
    options.month = month;
    options.password = "quvel1";
    options.resources = dataset::builtInResources();
    Status made = createInstalledData(options);
    EXPECT_TRUE(made.isOk()) << made.message();
    m_dataFolder = options.root / std::string(dataset::kDataFolder);
}

void VoucherMonth::setClosingDay(int day) {
    auto settings =
        openWritable(table::resolveTableFile(m_dataFolder, "BienChung.dbf"), "BienChung");
    ASSERT_TRUE(settings);
    // replace() acts on the current row, and the settings are kept in the first one.
    settings->goTop();
    ASSERT_TRUE(settings->replace("ngaykhoaso", text::Decimal(day)).isOk());
}

// Both values are written as text, unlike the closing day, which is a number. m_period is left
// alone, so file() still leads to the tables of the original month.
void VoucherMonth::setWorkingMonth(data::Period month) {
    auto settings =
        openWritable(table::resolveTableFile(m_dataFolder, "BienChung.dbf"), "BienChung");
    ASSERT_TRUE(settings);
    settings->goTop();
    ASSERT_TRUE(settings->replace("thang", data::monthText(month)).isOk());
    ASSERT_TRUE(settings->replace("nam", data::yearText(month)).isOk());
}

// Only builds the path and does not check that the file exists. column() does not use it, because
// it may have to look in another folder.
fs::path VoucherMonth::file(std::string_view family) const {
    return data::periodFile(m_dataFolder, family, m_period);
}

// The table must already be there: unlike appendRows(), this does not create a missing one.
void VoucherMonth::add(std::string_view family, const std::vector<Fields>& rows) {
    auto table = openWritable(file(family), family);
    ASSERT_TRUE(table);
    for (const Fields& row : rows) {
        ASSERT_TRUE(table->append().isOk());
        write(*table, row);
    }
}

void VoucherMonth::addVoucher(data::VoucherKind kind, std::string number, std::string date,
                              Fields more) {
    // The name of the number field depends on the kind of voucher. The extra fields come last and
    // therefore win: a "ngay" of "20240315" in them replaces the date argument.
    Fields row{{std::string(data::kindInfo(kind).numberField), number}, {"ngay", date}};
    row.insert(row.end(), more.begin(), more.end());
    add("CT", {row});
}

// Writes the line alone; no header with that number is required or looked for.
void VoucherMonth::addLine(data::VoucherKind kind, std::string number, Fields more) {
    Fields row{{std::string(data::kindInfo(kind).numberField), number}};
    row.insert(row.end(), more.begin(), more.end());
    add("CTCT", {row});
}

void VoucherMonth::addInvoice(data::VoucherKind kind, std::string number, Fields more) {
    const auto& info = data::kindInfo(kind);
    Fields row{{std::string(info.numberField), number}};
    row.insert(row.end(), more.begin(), more.end());
    // The kind also decides which invoice table receives the row.
    add(data::invoiceTableStem(info.invoiceTable), {row});
}

void VoucherMonth::addCustomer(std::string code, std::string name) {
    add("KHDM", {{{"makh", code}, {"tenkh", name}}});
}

// Creates the catalog with its single three-character field and no rows.
void VoucherMonth::addWorkstationCatalog() {
    table::RecordLayout layout;
    layout.stem = "MAYDM";
    layout.fields = {{"mamay", table::FieldType::Character, 3, 0}};
    auto created = table::Table::create(m_dataFolder / "maydm.DBF", layout);
    ASSERT_TRUE(created.isOk()) << created.message();
}

std::vector<std::string> VoucherMonth::column(std::string_view family, std::string_view field,
                                              const fs::path& folder) const {
    // An empty folder argument stands for the data folder. The values are returned as getString
    // gives them, without the trimming that tableRows() does.
    const fs::path where = folder.empty() ? m_dataFolder : folder;
    auto opened = table::Table::open(data::periodFile(where, family, m_period));
    EXPECT_TRUE(opened.isOk()) << opened.message();
    std::vector<std::string> values;
    if (!opened) return values;
    for ((*opened)->goTop(); !(*opened)->eof(); (*opened)->skip(1))
        values.push_back((*opened)->getString(field));
    return values;
}

std::string VoucherMonth::plant(std::string_view family, uint32_t recno, std::string_view field,
                                const std::string& bytes) {
    const fs::path path = file(family);
    // A dBASE record begins with its one-byte deletion flag, so the first field starts at offset
    // 1.
    size_t offset = 1, width = 0;
    {
        // The inner block releases the table before the file is read and rewritten as plain bytes.
        // BadValues::Open is passed because an earlier call may have left odd bytes in the table.
        auto t = table::Table::open(path, nullptr, table::OpenMode::ReadOnly,
                                    table::BadValues::Open);
        EXPECT_TRUE(t) << t.message();
        if (!t) return {};
        for (const table::FieldDef& f : (*t)->fields()) {
            if (text::upperAscii(f.name) == text::upperAscii(field)) {
                width = size_t(f.width);
                break;
            }
            offset += size_t(f.width);
        }
    }
    // A width still at 0 means that no field had this name.
    EXPECT_GT(width, 0u) << field;
    std::string all;
    {
        std::ifstream in(path, std::ios::binary);
        all.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // The dBASE header stores its own length in bytes 8 and 9 and the record length in bytes 10
    // and 11, low byte first. The uint8_t casts keep bytes above 127 from turning negative.
    const size_t headerLength = size_t(uint8_t(all[8])) | size_t(uint8_t(all[9])) << 8;
    const size_t recordLength = size_t(uint8_t(all[10])) | size_t(uint8_t(all[11])) << 8;
    // Row numbers start at 1. With a header of 97 bytes, records of 20 and a field at offset 9,
    // row 3 gives 97 + 2 * 20 + 9 = 146.
    const size_t at = headerLength + (recno - 1) * recordLength + offset;
    EXPECT_LE(at + width, all.size());
    // EXPECT does not stop the function, so the same conditions are tested again before the bytes
    // are touched.
    if (width == 0 || at + width > all.size()) return {};
    const std::string old = all.substr(at, width);
    // Blanks fill the left side: "12" in a field of width 8 becomes six blanks and "12".
    all.replace(at, width, std::string(width - std::min(width, bytes.size()), ' ') + bytes);
    // The unnamed stream is closed at the end of this statement, so the file is complete when the
    // caller opens the table again.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << all;
    return old;
}

uint32_t VoucherMonth::recordCount(std::string_view family) const {
    auto opened = table::Table::open(file(family));
    EXPECT_TRUE(opened.isOk()) << opened.message();
    return opened ? (*opened)->recordCount() : 0;
}

}  // namespace quvel::testing
