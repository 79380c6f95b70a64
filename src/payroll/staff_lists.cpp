/*
 * Turns loaded employee rows into the rows of the staff lists. The three readers take employees,
 * catalog names and notes out of their tables and report a failed table call as a status; the list
 * functions then work on those values in memory. An employee that passes a list's test goes
 * through sourceOf, which adds the position and department names, may receive fields of that list,
 * and ends in projected, which cuts it down to the list's layout. The order readStaff sets carries
 * through to the output and its numbering. The two month comparisons match employees through
 * byCode and previousOf.
 */
#include "payroll/staff_lists.h"

#include "data/fixed_asset_tables.h"
#include "data/payroll_tables.h"
#include "data/staff_list_tables.h"
#include "ledger/row_write.h"
#include "platform/table/row_value.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"

namespace quvel::payroll {

namespace {

namespace fs = std::filesystem;
using table::RowValues;
using table::storedValue;

std::string trimmedCode(std::string_view code) { return text::trimRight(code); }

// Trims the code the way readNames trims its keys, or the lookup would miss. An unknown code gives
// an empty name, so its employee still gets a row.
std::string nameOf(const std::map<std::string, std::string>& names, std::string_view code) {
    auto found = names.find(trimmedCode(code));
    return found == names.end() ? std::string() : found->second;
}

// Reads code and name of every row of a catalog file; none when the folder lacks it.
Result<std::map<std::string, std::string>> readNames(const fs::path& dataFolder,
                                                      const table::RecordLayout& layout,
                                                      const char* code, const char* name) {
    std::map<std::string, std::string> names;
    const fs::path file = table::resolveTableFile(dataFolder, layout.stem + ".DBF");
    if (!fs::exists(file)) return names;
    auto opened = table::Table::open(file, &layout);
    if (!opened) return opened.status();
    table::Table& t = **opened;
    // emplace leaves an existing entry alone, so the first row read wins when two rows trim to the
    // same code.
    for (t.goTop(); !t.eof(); t.skip())
        names.emplace(trimmedCode(t.getString(code)), t.getString(name));
    if (Status closed = t.close(); !closed) return closed;
    return names;
}

// The row of `layout` for one employee: its fields taken from `source` by name (the employee's
// own and what the list adds), numbers as values.
RowValues projected(const table::RecordLayout& layout, const ledger::RowWrite& source) {
    ledger::RowWrite row;
    // The layout drives the loop, so source fields it lacks are dropped; that is why sourceOf can
    // hand the whole employee to any list.
    for (const table::FieldDef& field : layout.fields) {
        const std::string_view value = storedValue(source.values(), field.name);
        if (field.type == table::FieldType::Numeric)
            row.number(field.name, text::Decimal::parse(value).value_or(text::Decimal()));
        else
            row.text(field.name, value);
    }
    return row.values();
}

// Numeric fields of the employee layout are trimmed and parsed, and one that does not parse
// becomes a default Decimal. Other fields, and names the layout does not know, are copied as
// stored text.
ledger::RowWrite sourceOf(const RowValues& employee, const StaffCatalogs& catalogs) {
    ledger::RowWrite source;
    for (size_t i = 0; i < employee.names.size(); ++i) {
        const auto* field = data::employeeLayout().field(employee.names[i]);
        if (field && field->type == table::FieldType::Numeric)
            source.number(employee.names[i],
                          text::Decimal::parse(text::trimmed(employee.values[i]))
                              .value_or(text::Decimal()));
        else
            source.text(employee.names[i], employee.values[i]);
    }
    source.text("tenchucvu", nameOf(catalogs.positions, storedValue(employee, "machucvu")));
    source.text("tenbophan", nameOf(catalogs.departments, storedValue(employee, "mabophan")));
    return source;
}

// The rows of the employees that `keep` passes, numbered from 1.
template <class Keep>
StaffRows numberedRows(const std::vector<RowValues>& staff, const StaffCatalogs& catalogs,
                       const table::RecordLayout& layout, Keep keep) {
    StaffRows rows;
    for (const RowValues& employee : staff) {
        if (!keep(employee)) continue;
        ledger::RowWrite source = sourceOf(employee, catalogs);
        // Counts the rows kept so far, so a rejected employee leaves no gap: when the second of
        // three fails the test, the third gets stt 2.
        source.number("stt", long(rows.size() + 1));
        rows.push_back(projected(layout, source));
    }
    return rows;
}

bool isBlank(std::string_view stored) { return text::trimmed(stored).empty(); }

// "MMDD" of a stored date "YYYYMMDD".
std::string_view monthDay(std::string_view stored) { return stored.substr(4, 4); }

// The map points into `staff`, which must outlive it and stay unchanged meanwhile. For a repeated
// code the first employee is the one found.
std::map<std::string, const RowValues*> byCode(const std::vector<RowValues>& staff) {
    std::map<std::string, const RowValues*> rows;
    for (const RowValues& employee : staff)
        rows.emplace(trimmedCode(storedValue(employee, "manv")), &employee);
    return rows;
}

const RowValues* previousOf(const std::map<std::string, const RowValues*>& previous,
                            const RowValues& employee) {
    auto found = previous.find(trimmedCode(storedValue(employee, "manv")));
    return found == previous.end() ? nullptr : found->second;
}

// Salaries are compared as numbers, not as stored text; a value that does not parse counts as a
// default Decimal in either month.
text::Decimal baseSalary(const RowValues& employee) {
    return text::Decimal::parse(text::trimmed(storedValue(employee, "lcb")))
        .value_or(text::Decimal());
}

}  // namespace

// Converted on the first call and kept in a static, so the returned reference stays valid for
// later callers.
const std::string& increaseWord() {
    static const std::string word = text::vni("Taêng");
    return word;
}

const std::string& decreaseWord() {
    static const std::string word = text::vni("Giaûm");
    return word;
}

Result<StaffCatalogs> readStaffCatalogs(const fs::path& dataFolder) {
    StaffCatalogs catalogs;
    auto positions = readNames(dataFolder, data::positionLayout(), "machucvu", "tenchucvu");
    if (!positions) return positions.status();
    catalogs.positions = std::move(*positions);
    auto departments = readNames(dataFolder, data::departmentLayout(), "mabophan", "tenbophan");
    if (!departments) return departments.status();
    catalogs.departments = std::move(*departments);
    return catalogs;
}

Result<std::vector<RowValues>> readStaff(const fs::path& employeesFile) {
    auto opened = table::Table::open(employeesFile, &data::employeeLayout());
    if (!opened) return opened.status();
    table::Table& t = **opened;
    // The list functions do not sort, so without this order their rows and numbers would follow
    // the physical order of the file.
    if (Status ordered = t.setOrder("MANV"); !ordered) return ordered;
    std::vector<RowValues> staff;
    for (t.goTop(); !t.eof(); t.skip()) staff.push_back(t.row());
    if (Status closed = t.close(); !closed) return closed;
    return staff;
}

Result<std::map<std::string, StaffNote>> readStaffNotes(const fs::path& dataFolder) {
    std::map<std::string, StaffNote> notes;
    const table::RecordLayout& layout = data::employeeNotesLayout();
    const fs::path file = table::resolveTableFile(dataFolder, layout.stem + ".DBF");
    if (!fs::exists(file)) return notes;
    auto opened = table::Table::open(file, &layout);
    if (!opened) return opened.status();
    table::Table& t = **opened;
    // The physical order keeps the rows of one code in the order they were entered.
    for (t.goTop(); !t.eof(); t.skip()) {
        const std::string code = trimmedCode(t.getString("manv"));
        // Skips later rows of a code before their memos are read, so the first row entered
        // supplies both note and photo.
        if (notes.count(code)) continue;
        auto note = t.readMemo("ghichu");
        if (!note) return note.status();
        auto photo = t.readMemo("photo");
        if (!photo) return photo.status();
        notes.emplace(code, StaffNote{std::move(*note), std::move(*photo)});
    }
    if (Status closed = t.close(); !closed) return closed;
    return notes;
}

bool isActive(const RowValues& employee, data::Period month) {
    const std::string_view left = storedValue(employee, "ngaytv");
    // Must come before the comparison: blanks sort below digits, so an employee without a leaving
    // date would otherwise count as gone.
    if (isBlank(left)) return true;
    // Compares YYYYMM as text. For month 202403, leaving on 20240315 gives 202403, still active;
    // leaving on 20240229 gives 202402, no longer active.
    return std::string(left.substr(0, 6)) >= data::yearText(month) + data::monthText(month);
}

StaffRows insuredStaffRows(const std::vector<RowValues>& staff, const StaffCatalogs& catalogs,
                           data::Period month, std::string_view insured) {
    return numberedRows(staff, catalogs, data::insuredListLayout(), [&](const RowValues& e) {
        // The stored flag is trimmed but `insured` is taken as given, so the caller passes it
        // without blanks.
        return isActive(e, month) && text::trimmed(storedValue(e, "phainopbh")) == insured;
    });
}

StaffRows endingContractRows(const std::vector<RowValues>& staff, const StaffCatalogs& catalogs,
                             data::Period month, Date before) {
    // Stored dates are YYYYMMDD, so text order is date order. With the limit 20240601 a contract
    // ending 20240531 is listed, one ending 20240601 is not.
    const std::string limit = before.toStored();
    return numberedRows(staff, catalogs, data::endingContractsLayout(), [&](const RowValues& e) {
        const std::string_view ends = storedValue(e, "thoihanhd");
        return isActive(e, month) && text::trimmed(storedValue(e, "phainopbh")) == "C" &&
               (isBlank(ends) || std::string(ends) < limit);
    });
}

StaffRows activeStaffRows(const std::vector<RowValues>& staff, const StaffCatalogs& catalogs,
                          data::Period month) {
    return numberedRows(staff, catalogs, data::activeStaffLayout(),
                        [&](const RowValues& e) { return isActive(e, month); });
}

StaffRows birthdayRows(const std::vector<RowValues>& staff, const StaffCatalogs& catalogs,
                       data::Period month, Date from, Date to) {
    // Keeps MMDD alone, so 20/12/2023 to 10/01/2024 becomes 1220 and 0110. With the years gone,
    // 15/03/2023 to 20/03/2024 selects the same days as 15/03 to 20/03 of one year.
    const std::string first = from.toStored().substr(4, 4);
    const std::string last = to.toStored().substr(4, 4);
    const bool overYearEnd = last < first;
    return numberedRows(staff, catalogs, data::activeStaffLayout(), [&](const RowValues& e) {
        const std::string_view born = storedValue(e, "ngaysinh");
        // The size test has to precede monthDay: a shorter text has no full MMDD, and substr
        // throws when its start lies past the end.
        if (!isActive(e, month) || isBlank(born) || born.size() < 8) return false;
        const std::string day(monthDay(born));
        // For 1220 to 0110, 1225 passes the first test, 0105 the second and 0615 neither.
        // Requiring both tests there would match no day at all.
        return overYearEnd ? (day >= first || day <= last) : (day >= first && day <= last);
    });
}

StaffRows employeeFileRows(const std::vector<RowValues>& staff, const StaffCatalogs& catalogs,
                           const std::map<std::string, StaffNote>& notes, std::string_view manv1,
                           std::string_view manv2,
                           const std::function<void(long, std::string_view)>& step) {
    // Codes and bounds get one width so that they compare as text: "10" lies between "1" and "2".
    // A blank upper bound is not open-ended; it shuts out codes that sort after blanks.
    const int width = data::employeeLayout().field("manv")->width;
    const std::string from = text::padRight(manv1, width);
    const std::string to = text::padRight(manv2, width);
    StaffRows rows;
    for (const RowValues& employee : staff) {
        const std::string code = text::padRight(storedValue(employee, "manv"), width);
        if (code < from || code > to) continue;
        const std::string trimmed = trimmedCode(code);
        // Called before the row is added, hence the + 1. Employees outside the code range are not
        // counted.
        if (step) step(long(rows.size() + 1), trimmed);
        ledger::RowWrite source = sourceOf(employee, catalogs);
        // Looks up the trimmed code, the form readStaffNotes uses for its keys.
        if (auto note = notes.find(trimmed); note != notes.end()) {
            source.text("ghichu", note->second.ghichu);
            source.text("photo", note->second.photo);
        }
        rows.push_back(projected(data::employeeFilesLayout(), source));
    }
    return rows;
}

StaffRows salaryChangeRows(const std::vector<RowValues>& current,
                           const std::vector<RowValues>& previous, const StaffCatalogs& catalogs) {
    const auto before = byCode(previous);
    StaffRows rows;
    for (const RowValues& employee : current) {
        const RowValues* old = previousOf(before, employee);
        // An employee missing from the previous month has no salary to compare with, and shows up
        // in joinerLeaverRows instead.
        if (!old) continue;
        const text::Decimal was = baseSalary(*old);
        const text::Decimal now = baseSalary(employee);
        if (was == now) continue;
        ledger::RowWrite source = sourceOf(employee, catalogs);
        source.number("stt", long(rows.size() + 1));
        source.number("lcbcu", was);
        source.number("lcbmoi", now);
        // Equal salaries were skipped above, so a salary that is not larger is a smaller one.
        source.text("tang_giam", now > was ? increaseWord() : decreaseWord());
        rows.push_back(projected(data::salaryChangesLayout(), source));
    }
    return rows;
}

StaffRows joinerLeaverRows(const std::vector<RowValues>& current,
                           const std::vector<RowValues>& previous, const StaffCatalogs& catalogs) {
    const auto before = byCode(previous);
    StaffRows rows;
    // Numbers by rows, not by employees, so a joiner who also leaves takes two consecutive stt
    // values.
    const auto add = [&](const RowValues& employee, const std::string& word) {
        ledger::RowWrite source = sourceOf(employee, catalogs);
        source.number("stt", long(rows.size() + 1));
        source.text("tang_giam", word);
        rows.push_back(projected(data::joinersLeaversLayout(), source));
    };
    // Someone found only in `previous` gets no row, since a departure is recognised by the leaving
    // date and not by absence.
    for (const RowValues& employee : current) {
        const RowValues* old = previousOf(before, employee);
        if (!old) add(employee, increaseWord());
        // Testing `old` first guards the dereference and makes a joiner count as not having left.
        // A leaving date already set in the previous month gives no row.
        const bool leftBefore = old && !isBlank(storedValue(*old, "ngaytv"));
        if (!isBlank(storedValue(employee, "ngaytv")) && !leftBefore)
            add(employee, decreaseWord());
    }
    return rows;
}

}  // namespace quvel::payroll
