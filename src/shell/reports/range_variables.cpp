#include "shell/reports/range_variables.h"

namespace quvel::shell {

namespace {

using Kind = RangeVariable::Kind;

RangeVariable textOf(const char* name, std::string& value, int width) {
    RangeVariable variable;
    variable.name = name;
    variable.kind = Kind::Text;
    variable.width = width;
    variable.text = &value;
    return variable;
}

RangeVariable dateOf(const char* name, Date& value) {
    RangeVariable variable;
    variable.name = name;
    variable.kind = Kind::Date;
    variable.date = &value;
    return variable;
}

RangeVariable codeOf(const char* name, std::string& value, LookupCatalog catalog,
                     std::string* shownName = nullptr) {
    RangeVariable variable;
    variable.name = name;
    variable.kind = Kind::Code;
    variable.width = catalog.width;
    variable.text = &value;
    variable.catalog = std::move(catalog);
    variable.shownName = shownName;
    return variable;
}

}  // namespace

std::vector<RangeVariable> rangeVariables(KhoangThang& values, const RangePlace&) {
    return {textOf("th1", values.th1, 2), textOf("nm1", values.nm1, 4),
            textOf("th2", values.th2, 2), textOf("nm2", values.nm2, 4)};
}

std::vector<RangeVariable> rangeVariables(KhoangNgay& values, const RangePlace&) {
    return {dateOf("ngay1", values.ngay1), dateOf("ngay2", values.ngay2)};
}

std::vector<RangeVariable> rangeVariables(KhoangNgay1tk& values, const RangePlace& place) {
    return {dateOf("ngay1", values.ngay1), dateOf("ngay2", values.ngay2),
            codeOf("makh1", values.makh1, workingMonthCustomers(place.dataFolder, place.month),
                   &values.Tensp1)};
}

std::vector<RangeVariable> rangeVariables(KhoangKhNt& values, const RangePlace& place) {
    const LookupCatalog customers = monthRangeCustomers(place.dataFolder);
    return {codeOf("makh1", values.makh1, customers, &values.Tensp1),
            codeOf("makh2", values.makh2, customers, &values.Tensp2)};
}

std::vector<RangeVariable> rangeVariables(Khoang01KhNt& values, const RangePlace& place) {
    return {codeOf("makh1", values.makh1, monthRangeCustomers(place.dataFolder), &values.Tensp1)};
}

std::vector<RangeVariable> rangeVariables(KhoangKh1& values, const RangePlace& place) {
    const LookupCatalog customers = workingMonthCustomers(place.dataFolder, place.month);
    return {codeOf("makh1", values.makh1, customers), codeOf("makh2", values.makh2, customers)};
}

std::vector<RangeVariable> rangeVariables(KhoangTk1& values, const RangePlace& place) {
    const LookupCatalog accounts = accountCatalog(place.dataFolder, place.month);
    return {codeOf("sotk1", values.sotk1, accounts), codeOf("sotk2", values.sotk2, accounts)};
}

std::vector<RangeVariable> rangeVariables(KhoangNhom& values, const RangePlace& place) {
    const LookupCatalog groups = goodsGroupCatalog(place.dataFolder);
    return {codeOf("manhom1", values.manhom1, groups), codeOf("manhom2", values.manhom2, groups)};
}

}  // namespace quvel::shell
