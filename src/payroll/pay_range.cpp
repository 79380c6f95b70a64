#include "payroll/pay_range.h"

#include <algorithm>

#include "ledger/range_period.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "shell/reports/khoang_thang.h"

namespace quvel::payroll {

namespace fs = std::filesystem;

namespace {

using shell::DialogField;

size_t summedIndex(std::string_view field) {
    for (size_t i = 0; i < data::kSummedPayFields.size(); ++i)
        if (field == data::kSummedPayFields[i]) return i;
    return data::kSummedPayFields.size();
}

std::string trimmedText(std::string_view text) { return std::string(text::trimmed(text)); }

// A code box of khoang_nv6 over NVTH, its names in `nameBox`.
DialogField employeeCodeRow(const char* name, std::string& code, std::string& shown,
                            const char* label, const char* nameBox, const fs::path& dataFolder) {
    DialogField field =
        shell::shownAs(shell::codeField(name, code, rangeEmployeeCatalog(dataFolder), &shown),
                       text::vni(label), text::Code::Vni, nullptr, nameBox);
    field.upperCase = true;
    return field;
}

}  // namespace

shell::DialogDescription describe(KhoangNv5& values, const shell::DialogPlace&) {
    return shell::dialog(
        "khoang_nv5",
        {shell::monthField("th1", values.th1, text::vni("Töø thaùng"), text::Code::Vni),
         shell::yearField("nm1", values.nm1, text::vni("Naêm"), text::Code::Vni),
         shell::monthField("th2", values.th2, text::vni("Ñeán thaùng"), text::Code::Vni),
         shell::yearField("nm2", values.nm2, text::vni("Naêm"), text::Code::Vni)});
}

shell::DialogDescription describe(KhoangNv6& values, const shell::DialogPlace& place) {
    return shell::dialog(
        "khoang_nv6", {employeeCodeRow("manv1", values.manv1, values.tennv1, "Töø maõ nhaân vieân",
                                       "txtTennv1", place.dataFolder),
                       employeeCodeRow("manv2", values.manv2, values.tennv2, "Ñeán maõ nhaân vieân",
                                       "txtTennv2", place.dataFolder)});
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

std::optional<PayRange> checkPayRange(const fs::path&, Prompter&, const KhoangNv5&) {
    return std::nullopt;
}

Result<std::optional<PayRange>> askPayRange(shell::ShellContext&, shell::DialogService&,
                                            data::Period) {
    return Status::error("the month range of the payroll reports is not built yet");
}

const text::Decimal& RangePayRow::sum(std::string_view field) const {
    return sums.at(summedIndex(field));
}

table::RowValues RangePayRow::values() const {
    table::RowValues row;
    return row;
}

Result<std::vector<RangeEmployee>> rangeEmployees(const fs::path&, const std::vector<data::Period>&,
                                                  const std::function<void(data::Period)>&) {
    return Status::error("the employees of a range are not built yet");
}

Result<std::vector<RangePayRow>> monthPaySums(const fs::path&, const std::vector<data::Period>&,
                                              const MonthWalk&) {
    return Status::error("the month sums of a range are not built yet");
}

Result<ConsolidatedPay> consolidatePay(shell::ShellContext&, const PayRange&) {
    return Status::error("the payroll consolidation is not built yet");
}

Status writeRangeEmployees(const fs::path&, const std::vector<RangeEmployee>&) {
    return Status::error("NVTH is not written yet");
}

Status writeMonthPaySums(const fs::path&, const std::vector<RangePayRow>&) {
    return Status::error("LUONG_TH is not written yet");
}

Status writeRangePayRows(table::Table&, const std::vector<RangePayRow>&) {
    return Status::error("LUONG_TH1 is not written yet");
}

std::optional<KhoangNv6> askEmployeeRange(shell::DialogService&, const ConsolidatedPay&) {
    return std::nullopt;
}

std::vector<EmployeeHistory> payHistory(const ConsolidatedPay&, std::string_view, std::string_view,
                                        const EmployeeStep&) {
    return {};
}

std::vector<RangePayRow> historyRows(const std::vector<EmployeeHistory>& histories) {
    std::vector<RangePayRow> rows;
    for (const EmployeeHistory& history : histories)
        rows.insert(rows.end(), history.rows.begin(), history.rows.end());
    return rows;
}

std::vector<RangePayRow> paySummary(const ConsolidatedPay&, const std::string&,
                                    const EmployeeStep&) {
    return {};
}

std::vector<std::string> payRangeProgramFields(bool employeeRange) {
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
