#include "shell/reports/range_variables.h"

namespace quvel::shell {

using Kind = RangeVariable::Kind;

RangeVariable textVariable(const char* name, std::string& value, int width) {
    RangeVariable variable;
    variable.name = name;
    variable.kind = Kind::Text;
    variable.width = width;
    variable.text = &value;
    return variable;
}

RangeVariable dateVariable(const char* name, Date& value) {
    RangeVariable variable;
    variable.name = name;
    variable.kind = Kind::Date;
    variable.date = &value;
    return variable;
}

RangeVariable codeVariable(const char* name, std::string& value, LookupCatalog catalog,
                           std::string* shownName) {
    RangeVariable variable;
    variable.name = name;
    variable.kind = Kind::Code;
    variable.width = catalog.width;
    variable.text = &value;
    variable.catalog = std::move(catalog);
    variable.shownName = shownName;
    return variable;
}

std::vector<RangeVariable> rangeVariables(KhoangThang& values, const RangePlace&) {
    return {textVariable("th1", values.th1, 2), textVariable("nm1", values.nm1, 4),
            textVariable("th2", values.th2, 2), textVariable("nm2", values.nm2, 4)};
}

std::vector<RangeVariable> rangeVariables(KhoangNgay& values, const RangePlace&) {
    return {dateVariable("ngay1", values.ngay1), dateVariable("ngay2", values.ngay2)};
}

std::vector<RangeVariable> rangeVariables(KhoangNgay1tk& values, const RangePlace& place) {
    return {dateVariable("ngay1", values.ngay1), dateVariable("ngay2", values.ngay2),
            codeVariable("makh1", values.makh1, workingMonthCustomers(place.dataFolder, place.month),
                   &values.Tensp1)};
}

std::vector<RangeVariable> rangeVariables(KhoangKhNt& values, const RangePlace& place) {
    const LookupCatalog customers = monthRangeCustomers(place.dataFolder);
    return {codeVariable("makh1", values.makh1, customers, &values.Tensp1),
            codeVariable("makh2", values.makh2, customers, &values.Tensp2)};
}

std::vector<RangeVariable> rangeVariables(Khoang01KhNt& values, const RangePlace& place) {
    return {codeVariable("makh1", values.makh1, monthRangeCustomers(place.dataFolder), &values.Tensp1)};
}

std::vector<RangeVariable> rangeVariables(KhoangKh1& values, const RangePlace& place) {
    const LookupCatalog customers = workingMonthCustomers(place.dataFolder, place.month);
    return {codeVariable("makh1", values.makh1, customers), codeVariable("makh2", values.makh2, customers)};
}

std::vector<RangeVariable> rangeVariables(KhoangTk1& values, const RangePlace& place) {
    const LookupCatalog accounts = accountCatalog(place.dataFolder, place.month);
    return {codeVariable("sotk1", values.sotk1, accounts), codeVariable("sotk2", values.sotk2, accounts)};
}

std::vector<RangeVariable> rangeVariables(KhoangNhom& values, const RangePlace& place) {
    const LookupCatalog groups = goodsGroupCatalog(place.dataFolder);
    return {codeVariable("manhom1", values.manhom1, groups), codeVariable("manhom2", values.manhom2, groups)};
}

}  // namespace quvel::shell
