/*
 * Consolidates the pay of a range of months and draws histories and a summary from the result.
 * askPayRange gets and checks the months; consolidatePay reads NV and LG of each month, joins them
 * by employee code and writes two work tables. The ConsolidatedPay it returns feeds
 * askEmployeeRange, payHistory and paySummary, which do not read the months again. Codes exist in
 * two forms: RangeEmployee keeps the stored one, while the sums and RangePayRow use it without
 * trailing blanks as the key. Rows in sums stand in month order, and the later steps rely on that.
 */
#include "payroll/pay_range.h"

#include <algorithm>
#include <memory>
#include <unordered_map>
#include <unordered_set>

#include "ledger/range_period.h"
#include "payroll/code_box_fields.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "shell/program_run.h"
#include "shell/reports/range_settings.h"
#include "shell/reports/report_run.h"
#include "shell/working_month.h"

namespace quvel::payroll {

namespace fs = std::filesystem;

namespace {

using shell::DialogField;

constexpr int kRefusalMode = 301;
// The one-second note of a consolidation's month, without icon, off the centre.
constexpr int kMonthNoteMode = 0;
constexpr int kMonthNoteTimeoutMs = 1000;
constexpr int kMonthNoteX = 205;
constexpr int kMonthNoteY = 160;

// Position i of a PaySums belongs to kSummedPayFields[i] throughout, so the loops below pair
// names, field indices and sums by number alone.
constexpr size_t kSummed = data::kSummedPayFields.size();

const char* const kReadLead = "Không đọc được bảng lương: ";
const char* const kWriteLead = "Không ghi được bảng tổng hợp lương: ";

size_t summedIndex(std::string_view field) {
    for (size_t i = 0; i < kSummed; ++i)
        if (field == data::kSummedPayFields[i]) return i;
    return kSummed;
}

std::string trimmedText(std::string_view text) { return std::string(text::trimmed(text)); }
bool blank(std::string_view text) { return text::trimmed(text).empty(); }

// A month as typed, for the note of one that names no month: "13/2024".
std::string typedMonth(std::string_view month, std::string_view year) {
    // Only the blanks are taken off; digits stay as typed, since the text may not be a month at
    // all.
    return trimmedText(month) + "/" + trimmedText(year);
}

// A code box of khoang_nv6 over NVTH (`employees`), its names in `nameBox`: the payroll's
// employee code box, a blank box opening the list on the first code.
DialogField employeeCodeRow(const char* name, std::string& code, const char* label,
                            const char* nameBox, const shell::DialogPlace& place,
                            table::Table* employees) {
    DialogField field = employeeCodeDialogField(name, code, CodeBoxRule{}, employees, place,
                                                text::vni(label), nameBox);
    const table::RecordLayout& layout = data::rangeEmployeesLayout();
    // The payroll's box is turned to NVTH, so its list offers employees from the whole range of
    // months, not from one month.
    field.catalog.file = table::resolveTableFile(place.dataFolder, layout.stem + ".DBF");
    field.catalog.layout = &layout;
    field.upperCase = true;
    return field;
}

Status rowFault(const table::Table& t) {
    return Status::error(t.path().string() + ": row " + std::to_string(t.recno()) + ": " +
                         t.fieldStatus().message());
}

Result<std::unique_ptr<table::Table>> openMonthTable(const fs::path& dataFolder,
                                                     std::string_view family, data::Period month,
                                                     const table::RecordLayout& layout) {
    auto opened = table::Table::open(data::periodFile(dataFolder, family, month), &layout,
                                     table::OpenMode::ReadOnly);
    if (!opened) return opened.status();
    // The walk by goTop and skip follows this order; the numbering in monthPaySums depends on it.
    if (Status ordered = (*opened)->setOrder("MANV"); !ordered) return ordered;
    return opened;
}

// The employees of a month's NV in code order for which `keep` holds (given the stored code),
// with their whole rows when `wholeRows`.
Result<std::vector<RangeEmployee>> readEmployees(
    const fs::path& dataFolder, data::Period month, bool wholeRows,
    const std::function<bool(const std::string& manv)>& keep = {}) {
    auto opened = openMonthTable(dataFolder, "NV", month, data::employeeLayout());
    if (!opened) return opened.status();
    table::Table& nv = **opened;
    const int code = nv.fieldIndex("manv");
    const std::array<int, 6> names{nv.fieldIndex("honv"),     nv.fieldIndex("tennv"),
                                   nv.fieldIndex("machucvu"), nv.fieldIndex("mabophan"),
                                   nv.fieldIndex("cmnd"),     nv.fieldIndex("mst")};
    const int months = nv.fieldIndex("sothanglv");
    auto text = [&nv](int index) { return text::trimRight(nv.raw(index)); };
    std::vector<RangeEmployee> rows;
    rows.reserve(nv.count());
    for (nv.goTop(); !nv.eof(); nv.skip()) {
        // The code keeps its trailing blanks, because keep and the later sort compare stored
        // codes; the other texts are trimmed.
        std::string manv(nv.raw(code));
        // keep is asked once for each row, in code order; rangeEmployees relies on this, as its
        // test also records the code.
        if (keep && !keep(manv)) continue;
        RangeEmployee e;
        // The whole row is carried only for rangeEmployees, whose employees are written to NVTH;
        // monthPaySums needs just the names.
        if (wholeRows) e.row = nv.row();
        e.manv = std::move(manv);
        e.honv = text(names[0]);
        e.tennv = text(names[1]);
        e.machucvu = text(names[2]);
        e.mabophan = text(names[3]);
        e.cmnd = text(names[4]);
        e.mst = text(names[5]);
        e.sothanglv = nv.getNumber(months).wholePart();
        rows.push_back(std::move(e));
    }
    // A field that could not be read shows in fieldStatus, not in the values, so the list is given
    // up here instead of being returned with a wrong figure.
    if (!nv.fieldStatus()) return rowFault(nv);
    if (Status closed = nv.close(); !closed) return closed;
    return rows;
}

// The sums of a month's pay lines by code (trailing blanks off).
Result<std::unordered_map<std::string, PaySums>> readLineSums(const fs::path& dataFolder,
                                                              data::Period month) {
    auto opened = openMonthTable(dataFolder, "LG", month, data::payLineLayout());
    if (!opened) return opened.status();
    table::Table& lg = **opened;
    std::array<int, kSummed> indices{};
    for (size_t i = 0; i < kSummed; ++i) indices[i] = lg.fieldIndex(data::kSummedPayFields[i]);
    const int code = lg.fieldIndex("manv");
    std::unordered_map<std::string, PaySums> byCode;
    for (lg.goTop(); !lg.eof(); lg.skip()) {
        // A code met for the first time starts with zero sums; further lines of the same code add
        // to them. Two lines with 3,000,000 and 1,500,000 in one field give 4,500,000.
        PaySums& sums = byCode[text::trimRight(std::string(lg.raw(code)))];
        for (size_t i = 0; i < kSummed; ++i) sums[i] += lg.getNumber(indices[i]);
    }
    if (!lg.fieldStatus()) return rowFault(lg);
    if (Status closed = lg.close(); !closed) return closed;
    return byCode;
}

bool allZero(const PaySums& sums) {
    // Each field is tested by itself: 500 in one and -500 in another is still pay, though the two
    // cancel out.
    return std::all_of(sums.begin(), sums.end(), [](const text::Decimal& d) { return d.isZero(); });
}

// The names RangePayRow::values writes, and each field's decimals there.
const std::vector<std::string>& sumNames() {
    static const std::vector<std::string> names(data::kSummedPayFields.begin(),
                                                data::kSummedPayFields.end());
    return names;
}

int decimalsOf(std::string_view name) {
    const table::FieldDef* def = data::rangePayRowsLayout().field(name);
    return def ? def->decimals : 0;
}

std::string numberText(const text::Decimal& value, std::string_view name) {
    // The text has exactly the decimals of the field: 1.5 in a field with two decimals becomes
    // 1.50.
    return value.toFixed(decimalsOf(name));
}

RangePayRow rowOf(const RangeEmployee& employee) {
    RangePayRow row;
    // Trimmed because sumsByCode uses this code as its key. Sums, numbering and month are left for
    // the caller to set.
    row.manv = text::trimRight(employee.manv);
    row.honv = employee.honv;
    row.tennv = employee.tennv;
    row.machucvu = employee.machucvu;
    row.mabophan = employee.mabophan;
    return row;
}

// The rows of `pay.sums` of each code, in month order.
std::unordered_map<std::string, std::vector<const RangePayRow*>> sumsByCode(
    const ConsolidatedPay& pay) {
    std::unordered_map<std::string, std::vector<const RangePayRow*>> byCode;
    // The pointers lead into pay.sums, so the map can be used only while pay lives and its sums
    // stay unchanged.
    for (const RangePayRow& row : pay.sums) byCode[row.manv].push_back(&row);
    return byCode;
}

const std::vector<const RangePayRow*>& rowsOfCode(
    const std::unordered_map<std::string, std::vector<const RangePayRow*>>& byCode,
    const RangeEmployee& employee) {
    // A static empty list gives the returned reference something lasting to refer to when the
    // employee has no pay.
    static const std::vector<const RangePayRow*> kNone;
    auto found = byCode.find(text::trimRight(employee.manv));
    return found == byCode.end() ? kNone : found->second;
}

// Typed codes and stored codes are brought to one width, so that trailing blanks do not affect a
// comparison.
std::string padded(std::string_view code) { return text::padRight(code, kEmployeeCodeWidth); }

}  // namespace

shell::DialogDescription describe(KhoangNv5& values, const shell::DialogPlace&) {
    return shell::dialog(
        "khoang_nv5",
        {shell::monthField("th1", values.th1, text::vni("Töø thaùng"), text::Code::Vni),
         shell::yearField("nm1", values.nm1, text::vni("Naêm"), text::Code::Vni),
         shell::monthField("th2", values.th2, text::vni("Ñeán thaùng"), text::Code::Vni),
         shell::yearField("nm2", values.nm2, text::vni("Naêm"), text::Code::Vni)});
}

// Both boxes look into the one table in values.employees, which must stay open until the dialog
// has returned.
shell::DialogDescription describe(KhoangNv6& values, const shell::DialogPlace& place) {
    return shell::dialog(
        "khoang_nv6", {employeeCodeRow("manv1", values.manv1, "Töø maõ nhaân vieân", "txtTennv1",
                                       place, values.employees),
                       employeeCodeRow("manv2", values.manv2, "Ñeán maõ nhaân vieân", "txtTennv2",
                                       place, values.employees)});
}

shell::LookupCatalog rangeEmployeeCatalog(const fs::path& dataFolder) {
    const auto& layout = data::rangeEmployeesLayout();
    return {table::resolveTableFile(dataFolder, layout.stem + ".DBF"),
            &layout,
            "MANV",
            "manv",
            "tennv",
            kEmployeeCodeWidth,
            shell::LookupVariant::Contains};
}

std::vector<data::Period> PayRange::months() const { return ledger::monthsOf(first, last); }

std::string monthSlashYear(data::Period month) {
    return data::monthText(month) + "/" + data::yearText(month);
}

std::string monthWithoutPayDataMessage(std::string_view monthSlashYear) {
    return text::vni("Thaùng ") + std::string(monthSlashYear) + text::vni(" khoâng coù soá lieäu!");
}

const std::string& reversedPayRangeMessage() { return ledger::invalidMonthRangeMessage(); }

std::optional<PayRange> checkPayRange(const fs::path& dataFolder, Prompter& prompter,
                                      const KhoangNv5& typed) {
    auto first = shell::periodFromTexts(typed.th1, typed.nm1);
    if (!first) {
        prompter.ThongBao1(monthWithoutPayDataMessage(typedMonth(typed.th1, typed.nm1)),
                           kRefusalMode);
        return std::nullopt;
    }
    auto last = shell::periodFromTexts(typed.th2, typed.nm2);
    if (!last) {
        prompter.ThongBao1(monthWithoutPayDataMessage(typedMonth(typed.th2, typed.nm2)),
                           kRefusalMode);
        return std::nullopt;
    }
    // Two equal months pass and give a range of one month.
    if (*last < *first) {
        prompter.ThongBao1(reversedPayRangeMessage(), kRefusalMode);
        return std::nullopt;
    }
    const PayRange range{*first, *last};
    // Both tables of each month must exist, and the first one missing ends the check: 11/2023 to
    // 02/2024 means four months and eight files.
    for (const data::Period month : range.months())
        for (const char* family : {"NV", "LG"})
            if (!table::tableExists(dataFolder, data::periodStem(family, month) + ".DBF")) {
                prompter.ThongBao1(monthWithoutPayDataMessage(monthSlashYear(month)), kRefusalMode);
                return std::nullopt;
            }
    return range;
}

Result<std::optional<PayRange>> askPayRange(shell::ShellContext& context,
                                            shell::DialogService& dialogs,
                                            data::Period workingMonth) {
    KhoangNv5 start;
    start.nm1 = start.nm2 = data::yearText(workingMonth);
    const KhoangNv5 chosen = dialogs.ask(start);
    // A cancelled dialog ends before the settings are written, so the former range stays in them.
    if (!chosen.btv) return std::optional<PayRange>{};
    const fs::path& folder = context.session.ddata1;
    // The range is saved as typed, before it is checked, so a range refused below is still what
    // the settings hold.
    if (Status saved = shell::writeSettings(folder, {{"tuthang", chosen.th1 + "/" + chosen.nm1},
                                                     {"denthang", chosen.th2 + "/" + chosen.nm2}});
        !saved)
        return saved;
    // A blank box gives an empty range without a note, as a cancel does; an error status is kept
    // for real failures.
    if (blank(chosen.th1) || blank(chosen.nm1) || blank(chosen.th2) || blank(chosen.nm2))
        return std::optional<PayRange>{};
    return checkPayRange(folder, context.prompter, chosen);
}

const text::Decimal& RangePayRow::sum(std::string_view field) const {
    // at() catches the out-of-range position that an unknown name gives, where [] would read
    // beyond the sums.
    return sums.at(summedIndex(field));
}

table::RowValues RangePayRow::values() const {
    table::RowValues row;
    auto add = [&row](std::string name, std::string value) {
        row.names.push_back(std::move(name));
        row.values.push_back(std::move(value));
    };
    add("stt", std::to_string(stt));
    add("manv", manv);
    add("honv", honv);
    add("tennv", tennv);
    add("machucvu", machucvu);
    add("mabophan", mabophan);
    for (size_t i = 0; i < kSummed; ++i) add(sumNames()[i], numberText(sums[i], sumNames()[i]));
    add("sothang_lv", std::to_string(sothang_lv));
    // A row without a month, as paySummary makes them, leaves out both the month and the running
    // count.
    if (!thang.empty()) {
        add("thang", thang);
        add("sothang_lk", std::to_string(sothang_lk));
    }
    // With the flag set the five figures are written even when they are 0; without it they are
    // left out altogether.
    if (hasThirteenthMonth) {
        for (auto [name, value] : {std::pair{"luong13tb", &luong13tb},
                                   {"heso", &heso},
                                   {"thuongle", &thuongle},
                                   {"dot1", &dot1},
                                   {"dot2", &dot2}})
            add(name, numberText(*value, name));
    }
    if (!tieude.empty()) add("tieude", tieude);
    if (!cmnd.empty()) add("cmnd", cmnd);
    if (!mst.empty()) add("mst", mst);
    return row;
}

Result<std::vector<RangeEmployee>> rangeEmployees(
    const fs::path& dataFolder, const std::vector<data::Period>& months,
    const std::function<void(data::Period)>& monthRead) {
    std::vector<RangeEmployee> employees;
    std::unordered_set<std::string> seen;  // stored codes
    for (size_t m = 0; m < months.size(); ++m) {
        // The first month's every row; a later month's rows of the codes not seen before.
        const bool first = m == 0;
        // A code's details come from the first month that has it. With codes A and B in the first
        // month and B and C in the second, the list is A, B, C, and B's row is the first month's.
        auto rows = readEmployees(dataFolder, months[m], true, [&](const std::string& manv) {
            // The insert has to stand on the left of the or: with first tested before it, the
            // first month's codes would not be recorded and would be taken again from the next
            // month.
            return seen.insert(manv).second || first;
        });
        if (!rows) return rows.status();
        for (RangeEmployee& e : *rows) employees.push_back(std::move(e));
        if (monthRead) monthRead(months[m]);
    }
    // Code order; the rows of one code (the first month's twice-stored codes) as they came.
    std::stable_sort(
        employees.begin(), employees.end(),
        [](const RangeEmployee& a, const RangeEmployee& b) { return a.manv < b.manv; });
    return employees;
}

Result<std::vector<RangePayRow>> monthPaySums(const fs::path& dataFolder,
                                              const std::vector<data::Period>& months,
                                              const MonthWalk& walk) {
    std::vector<RangePayRow> rows;
    for (const data::Period month : months) {
        auto employees = readEmployees(dataFolder, month, false);
        if (!employees) return employees.status();
        // Pay lines whose code is not in the month's NV find no employee below and so do not enter
        // the result.
        auto lines = readLineSums(dataFolder, month);
        if (!lines) return lines.status();
        // The count takes in employees without pay, because step runs for them too.
        if (walk.startMonth) walk.startMonth(month, long(employees->size()));
        const std::string thang = monthSlashYear(month);
        long stt = 0;
        long position = 0;
        for (const RangeEmployee& employee : *employees) {
            const std::string code = text::trimRight(employee.manv);
            if (walk.step) walk.step(++position, code);
            auto found = lines->find(code);
            // An employee without lines and one whose sums are all zero are skipped alike and take
            // no number: of five employees with the third unpaid, position runs to 5 and stt to 4.
            if (found == lines->end() || allZero(found->second)) continue;
            RangePayRow row = rowOf(employee);
            row.stt = ++stt;
            row.sums = found->second;
            row.thang = thang;
            // The row stands for one month; paySummary counts such rows to get its own figure.
            row.sothang_lv = 1;
            rows.push_back(std::move(row));
        }
        if (walk.monthDone) walk.monthDone(month);
    }
    return rows;
}

Status writeRangeEmployees(const fs::path& dataFolder,
                           const std::vector<RangeEmployee>& employees) {
    std::vector<table::RowValues> rows;
    rows.reserve(employees.size());
    // The rows are whole because rangeEmployees asked for them; an employee read without its row
    // would give an empty one.
    for (const RangeEmployee& e : employees) rows.push_back(e.row);
    auto work =
        table::openOrCreate(dataFolder, data::rangeEmployeesLayout(), table::OpenMode::ReadWrite);
    if (!work) return work.status();
    if (Status written = shell::refillWorkTable(**work, rows); !written) return written;
    return (*work)->close();
}

Status writeMonthPaySums(const fs::path& dataFolder, const std::vector<RangePayRow>& rows) {
    auto work =
        table::openOrCreate(dataFolder, data::monthPaySumsLayout(), table::OpenMode::ReadWrite);
    if (!work) return work.status();
    if (Status written = writeRangePayRows(**work, rows); !written) return written;
    return (*work)->close();
}

Status writeRangePayRows(table::Table& work, const std::vector<RangePayRow>& rows) {
    std::vector<table::RowValues> values;
    values.reserve(rows.size());
    for (const RangePayRow& row : rows) {
        // LUONG_TH lacks the fields of the report rows.
        table::RowValues all = row.values();
        // Names and values are moved in pairs, so that a dropped field does not shift the values
        // after it.
        table::RowValues& kept = values.emplace_back();
        for (size_t i = 0; i < all.names.size(); ++i)
            if (work.fieldIndex(all.names[i]) >= 0) {
                kept.names.push_back(std::move(all.names[i]));
                kept.values.push_back(std::move(all.values[i]));
            }
    }
    return shell::refillWorkTable(work, values);
}

Result<ConsolidatedPay> consolidatePay(shell::ShellContext& context, const PayRange& range) {
    Prompter& prompter = context.prompter;
    const fs::path& folder = context.session.ddata1;
    const std::vector<data::Period> months = range.months();
    const std::string first = monthSlashYear(range.first);
    static const std::string kCheckedNote = text::vni("Chöông trình ñang kieåm soá lieäu thaùng: ");
    auto employees = rangeEmployees(folder, months, [&](data::Period month) {
        prompter.ThongBao1(kCheckedNote + first + "->" + monthSlashYear(month), kMonthNoteMode,
                           kMonthNoteTimeoutMs, kMonthNoteX, kMonthNoteY);
    });
    if (!employees) return shell::tellFailure(context, kReadLead, employees.status());

    static const std::string kWalkText = text::vni("Chöông trình ñang laäp baûng löông : ");
    static const std::string kSummedNote =
        text::vni("Chöông trình ñang toång hôïp soá lieäu thaùng: ");
    // Shared by the callbacks below: startMonth replaces it, step advances it and monthDone
    // finishes it.
    Progress progress;
    MonthWalk walk;
    walk.startMonth = [&](data::Period, long count) { progress = prompter.startProgress(count); };
    walk.step = [&](long position, std::string_view code) {
        progress.step(position, kWalkText + std::string(code));
    };
    walk.monthDone = [&](data::Period month) {
        progress.finish();
        prompter.ThongBao1(kSummedNote + monthSlashYear(month), kMonthNoteMode, kMonthNoteTimeoutMs,
                           kMonthNoteX, kMonthNoteY);
    };
    auto sums = monthPaySums(folder, months, walk);
    // A month that fails returns before monthDone, so the progress is finished here as well.
    progress.finish();
    if (!sums) return shell::tellFailure(context, kReadLead, sums.status());

    // Both work tables are written only after the last month has been read, so a read failure
    // leaves them as they were.
    if (Status written = writeRangeEmployees(folder, *employees); !written)
        return shell::tellFailure(context, kWriteLead, written);
    if (Status written = writeMonthPaySums(folder, *sums); !written)
        return shell::tellFailure(context, kWriteLead, written);
    return ConsolidatedPay{folder, range, std::move(*employees), std::move(*sums)};
}

std::optional<KhoangNv6> askEmployeeRange(shell::DialogService& dialogs,
                                          const ConsolidatedPay& pay) {
    KhoangNv6 start;
    if (!pay.employees.empty()) {
        // The list is in code order, so its ends are the lowest and highest codes, and accepting
        // them takes everyone.
        start.manv1 = pay.employees.front().manv;
        start.manv2 = pay.employees.back().manv;
    }
    // The code boxes look up the range's employees; NVTH unreadable leaves them the month's.
    const table::RecordLayout& layout = data::rangeEmployeesLayout();
    auto nvth = table::Table::open(table::resolveTableFile(pay.dataFolder, layout.stem + ".DBF"),
                                   &layout, table::OpenMode::ReadOnly);
    // The dialog gets a bare pointer; nvth owns the table and stays in scope until the dialog has
    // returned.
    if (nvth && (*nvth)->setOrder("MANV")) start.employees = nvth->get();
    KhoangNv6 chosen = dialogs.ask(start);
    // The table closes when this function ends, so the pointer must not leave with the answer.
    chosen.employees = nullptr;
    if (!chosen.btv || blank(chosen.manv1) || blank(chosen.manv2)) return std::nullopt;
    return chosen;
}

std::vector<const RangeEmployee*> employeesInRange(const ConsolidatedPay& pay,
                                                   std::string_view manv1, std::string_view manv2) {
    // Without the padding a stored code with trailing blanks would sort after the same code typed
    // without them, and the last employee asked for would be missing.
    const std::string from = padded(manv1);
    const std::string to = padded(manv2);
    std::vector<const RangeEmployee*> chosen;
    for (const RangeEmployee& employee : pay.employees) {
        const std::string code = padded(employee.manv);
        // Both ends are included. The order is that of text, so NV10 comes before NV2, and a first
        // code above the second chooses nobody.
        if (from <= code && code <= to) chosen.push_back(&employee);
    }
    return chosen;
}

std::vector<EmployeeHistory> payHistory(const ConsolidatedPay& pay, std::string_view manv1,
                                        std::string_view manv2, const EmployeeStep& step) {
    const auto byCode = sumsByCode(pay);
    std::vector<EmployeeHistory> histories;
    long position = 0;
    for (const RangeEmployee* employee : employeesInRange(pay, manv1, manv2)) {
        if (step) step(++position, text::trimRight(employee->manv));
        // An employee without pay keeps a history with no rows, whereas paySummary leaves such an
        // employee out.
        EmployeeHistory history{employee, {}};
        for (const RangePayRow* month : rowsOfCode(byCode, *employee)) {
            RangePayRow row = rowOf(*employee);
            row.stt = long(history.rows.size()) + 1;
            row.sums = month->sums;
            row.thang = month->thang;
            row.sothang_lv = month->sothang_lv;
            // The count goes on from sothanglv by the months with pay: 24 gives 24, 25 and 26 for
            // three rows, even when an unpaid month lies between them.
            row.sothang_lk = employee->sothanglv + row.stt - 1;
            history.rows.push_back(std::move(row));
        }
        histories.push_back(std::move(history));
    }
    return histories;
}

std::vector<RangePayRow> historyRows(const std::vector<EmployeeHistory>& histories) {
    // The numbering is kept from the histories, so stt starts at 1 again with each employee.
    std::vector<RangePayRow> rows;
    for (const EmployeeHistory& history : histories)
        rows.insert(rows.end(), history.rows.begin(), history.rows.end());
    return rows;
}

std::vector<RangePayRow> paySummary(const ConsolidatedPay& pay, const std::string& title,
                                    const EmployeeStep& step) {
    const auto byCode = sumsByCode(pay);
    std::vector<RangePayRow> rows;
    long position = 0;
    for (const RangeEmployee& employee : pay.employees) {
        if (step) step(++position, text::trimRight(employee.manv));
        const auto& months = rowsOfCode(byCode, employee);
        if (months.empty()) continue;
        RangePayRow row = rowOf(employee);
        // Numbered by the rows already kept, so a skipped employee leaves no gap.
        row.stt = long(rows.size()) + 1;
        // 5,000,000, 5,500,000 and 6,000,000 in one field over three months give 16,500,000, with
        // 3 in sothang_lv below.
        for (const RangePayRow* month : months)
            for (size_t i = 0; i < kSummed; ++i) row.sums[i] += month->sums[i];
        // Counts months with pay, not the length of the range.
        row.sothang_lv = long(months.size());
        row.tieude = title;
        row.cmnd = employee.cmnd;
        row.mst = employee.mst;
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<std::string> payRangeProgramFields(bool employeeRange) {
    // The months come first; the employee boxes follow only for a program that asks for them.
    std::vector<std::string> fields = shell::dialogFieldNames<KhoangNv5>();
    if (employeeRange)
        for (std::string& name : shell::dialogFieldNames<KhoangNv6>())
            fields.push_back(std::move(name));
    return fields;
}

std::string summaryTitle(std::string_view from, std::string_view to) {
    return text::vni("Töø thaùng ") + trimmedText(from) + "->" + trimmedText(to);
}

}  // namespace quvel::payroll
