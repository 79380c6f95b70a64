#include "data/fixed_asset_tables.h"

#include "data/field_builders.h"

namespace quvel::data {

namespace {

using namespace fields;

// Amounts are whole units shown with up to 12 digits; the changes and the month's depreciation
// may be negative and the month roll adds them up, so they take the ledger's width.
table::FieldDef amount(std::string name) { return number(std::move(name), 15); }
// Quantities (up to 5 digits) and counts of months (up to 4) keep room for a sign: a disposal
// above the quantity, or a negative change of life, carries a minus into the next month.
table::FieldDef quantity(std::string name) { return number(std::move(name), 6); }
table::FieldDef months(std::string name) { return number(std::move(name), 6); }

table::RecordLayout makeRegister() {
    return {"KHTS",
            {
                text("mahoso", 4),
                text("matscd", 15),
                text("tentscd", 60),
                text("dvt", 9),
                text("sohd", 8),
                date("ngayhd"),
                date("ngaygs"),
                date("ngaydvsd"),
                text("nuocsx", 15),
                quantity("soluong"),
                amount("thanhtien"),
                text("mabophan", 2),
                text("mappkh", 2),
                months("sothangkh"),
                months("tgdakh"),
                months("dctgkh"),
                amount("dc_ng"),
                amount("hmlkktcq"),
                amount("hmlk_dn"),
                amount("gtcl"),
                amount("khkn"),
                amount("gtclcks"),
                // The default rate of a one-year life is 100.0000, a digit more than the entry
                // picture "99.9999" shows.
                number("tylekh", 8, 4),
                number("hesodc", 5, 2),
                text("congsuattk", 30),
                number("sanluongtk", 12),
                number("sanluonght", 12),
                text("nguonvontt", 30),
                text("lydotang", 30),
            },
            {tag("MAHOSO", {"mahoso"})}};
}

table::RecordLayout makeDisposals() {
    return {"GIAM",
            {
                text("mahoso", 4),
                date("ngaygiam"),
                text("matscd", 15),
                quantity("soluong"),
                amount("thanhtien"),
                amount("hmlkktcq"),
                amount("gtcl"),
                amount("hmlk_dn"),
                amount("khkn"),
                text("lydogiam", 60),
            },
            {tag("MAHOSO", {"mahoso"})}};
}

table::RecordLayout makeAssetCodes() {
    return {"TSCD",
            {text("matscd", 15), text("tentscd", 60), text("dvt", 9), text("manhom", 2)},
            {tag("MATSCD", {"matscd"})}};
}

table::RecordLayout makeAssetGroups() {
    return {"NHOMTSDM", {text("manhom", 2), text("tennhom", 60)}, {tag("MANHOM", {"manhom"})}};
}

table::RecordLayout makeDepartments() {
    return {"BOPHAN",
            {text("mabophan", 2), text("tenbophan", 60)},
            {tag("MABOPHAN", {"mabophan"})}};
}

table::RecordLayout makeMethods() {
    // noidung is the description the method list shows; no form edits it.
    return {"PPKH",
            {text("mappkh", 2), text("tenppkh", 40), text("noidung", 100)},
            {tag("MAPPKH", {"mappkh"})}};
}

// A file's particulars and figures as the work tables copy them from the register, with its
// widths.
std::vector<table::FieldDef> fileFigureFields() {
    return {
        text("mahoso", 4),   text("matscd", 15),  text("tentscd", 60), text("dvt", 9),
        quantity("soluong"), amount("thanhtien"), months("sothangkh"), months("tgdakh"),
        months("dctgkh"),    amount("hmlkktcq"),  amount("khkn"),
    };
}

// `first`, then `rest` in order.
std::vector<table::FieldDef> joined(std::vector<table::FieldDef> first,
                                    std::vector<table::FieldDef> rest) {
    for (auto& field : rest) first.push_back(std::move(field));
    return first;
}

table::RecordLayout makeCheckResult() {
    // The two worked-out amounts take the register's amount width.
    return {"KQKTTS",
            joined(joined({number("stt", 6)}, fileFigureFields()),
                   {amount("khdung"), amount("chenhlech")}),
            {}};
}

// The month's depreciation rows: one per asset file, cost change and disposal, the copied fields
// with the register's widths. The amounts hold the register's and their negatives.
std::vector<table::FieldDef> depreciationRowFields() {
    return {
        number("stt", 6),
        text("mahoso", 4),
        text("matscd", 15),
        text("tentscd", 60),
        text("manhom", 2),
        text("dvt", 9),
        quantity("soluong"),
        amount("thanhtien"),
        months("sothangkh"),
        months("tgdakh"),
        months("dctgkh"),
        amount("hmlkktcq"),
        amount("gtcl"),
        amount("khkn"),
        amount("gtclcks"),
        date("ngayhd"),
        text("sohd", 8),
        date("ngaydvsd"),
        months("tgsdcl"),
        text("mappkh", 2),
        text("mabophan", 2),
    };
}

// "hsmoi", "hscu", "dc_ng" or "hsgiam".
table::FieldDef rowKind() { return text("ghichu", 6); }

table::RecordLayout makeDepreciationRows() {
    auto fields = depreciationRowFields();
    fields.push_back(rowKind());
    fields.push_back(months("tgsdtn"));
    fields.push_back(text("tieude", 60));
    return {"KH_HOSO", std::move(fields), {}};
}

// A by-key table: the rows' fields up to the department and the kind, then the key's name.
table::RecordLayout makeByKey(std::string stem, table::FieldDef name) {
    auto fields = depreciationRowFields();
    fields.push_back(rowKind());
    fields.push_back(std::move(name));
    return {std::move(stem), std::move(fields), {}};
}

// A register or disposals table over a range of months: the month table's fields and tag under
// another name, with the month of each row.
table::RecordLayout overMonths(table::RecordLayout layout, std::string stem) {
    layout.stem = std::move(stem);
    layout.fields.push_back(text("thang", 10));
    return layout;
}

table::RecordLayout makeConsolidatedRegister() {
    auto layout = overMonths(makeRegister(), "KHTSTH");
    layout.fields.push_back(months("tgsdtn"));
    return layout;
}

table::RecordLayout makeIncreaseDecrease() {
    return {"TANGGIAM",
            {
                number("stt", 6),
                text("chitieu", 60),
                amount("ng_dk"),
                amount("hmlk_dk"),
                amount("ng_tang"),
                amount("hmlk_tang"),
                amount("ng_giam"),
                amount("hmlk_giam"),
                amount("ng_ck"),
                amount("hmlk_ck"),
            },
            {}};
}

table::RecordLayout makeFileHistory() {
    return {"QTRINH_KH",
            joined(joined({number("stt", 6), text("thang", 10)}, fileFigureFields()),
                   {amount("dc_ng"), amount("gtcl"), amount("gtclcks"), months("tgsdcl"),
                    date("ngayhd"), text("sohd", 8), date("ngaydvsd"), text("mappkh", 2),
                    text("mabophan", 2)}),
            {}};
}

// The file lists of the month: the rows' fields up to the department, then each list's own.
table::RecordLayout makeMethodRegistration() {
    auto fields = depreciationRowFields();
    fields.push_back(rowKind());
    fields.push_back(text("tenppkh", 40));
    return {"DANGKY_PPKH", std::move(fields), {}};
}

table::RecordLayout makeFileListing() {
    auto fields = depreciationRowFields();
    for (auto field : {text("nuocsx", 15), text("congsuattk", 30), number("sanluongtk", 12),
                       text("nguonvontt", 30), text("lydotang", 30), memo("ghichu"),
                       picture("hinhanh"), text("tenbophan", 60), text("tenppkh", 40)})
        fields.push_back(std::move(field));
    return {"HOSO_TSCD", std::move(fields), {}};
}

table::RecordLayout makeAssetCards() {
    return {"THE_TSCD",
            joined(fileFigureFields(),
                   {amount("gtcl"), amount("gtclcks"), date("ngayhd"), text("sohd", 8),
                    date("ngaydvsd"), text("mappkh", 2), text("mabophan", 2), text("nuocsx", 15),
                    text("bophansd", 60)}),
            {}};
}

}  // namespace

const table::RecordLayout& consolidatedRegisterLayout() {
    static const table::RecordLayout layout = makeConsolidatedRegister();
    return layout;
}

const table::RecordLayout& consolidatedDisposalLayout() {
    static const table::RecordLayout layout = overMonths(makeDisposals(), "GIAMTH");
    return layout;
}

const table::RecordLayout& registerHistoryLayout() {
    static const table::RecordLayout layout = overMonths(makeRegister(), "KHTSTH_CU");
    return layout;
}

const table::RecordLayout& increaseDecreaseLayout() {
    static const table::RecordLayout layout = makeIncreaseDecrease();
    return layout;
}

const table::RecordLayout& fileHistoryLayout() {
    static const table::RecordLayout layout = makeFileHistory();
    return layout;
}

const table::RecordLayout& methodRegistrationLayout() {
    static const table::RecordLayout layout = makeMethodRegistration();
    return layout;
}

const table::RecordLayout& fileListingLayout() {
    static const table::RecordLayout layout = makeFileListing();
    return layout;
}

const table::RecordLayout& assetCardLayout() {
    static const table::RecordLayout layout = makeAssetCards();
    return layout;
}

const table::RecordLayout& depreciationRowsLayout() {
    static const table::RecordLayout layout = makeDepreciationRows();
    return layout;
}

const table::RecordLayout& departmentDepreciationLayout() {
    static const table::RecordLayout layout = makeByKey("KH_BOPHAN", text("tenbophan", 60));
    return layout;
}

const table::RecordLayout& assetCodeDepreciationLayout() {
    static const table::RecordLayout layout = makeByKey("KH_MATSCD", text("tentscd_c", 60));
    return layout;
}

const table::RecordLayout& groupDepreciationLayout() {
    static const table::RecordLayout layout = makeByKey("KH_NHOMTS", text("tennhom", 60));
    return layout;
}

const table::RecordLayout& methodDepreciationLayout() {
    static const table::RecordLayout layout = makeByKey("KH_PPKH", text("tenppkh", 40));
    return layout;
}

const table::RecordLayout& assetRegisterLayout() {
    static const table::RecordLayout layout = makeRegister();
    return layout;
}

const table::RecordLayout& assetDisposalLayout() {
    static const table::RecordLayout layout = makeDisposals();
    return layout;
}

const table::RecordLayout& assetCodeLayout() {
    static const table::RecordLayout layout = makeAssetCodes();
    return layout;
}

const table::RecordLayout& assetGroupLayout() {
    static const table::RecordLayout layout = makeAssetGroups();
    return layout;
}

const table::RecordLayout& departmentLayout() {
    static const table::RecordLayout layout = makeDepartments();
    return layout;
}

const table::RecordLayout& depreciationMethodLayout() {
    static const table::RecordLayout layout = makeMethods();
    return layout;
}

const table::RecordLayout& depreciationCheckLayout() {
    static const table::RecordLayout layout = makeCheckResult();
    return layout;
}

const std::vector<const table::RecordLayout*>& fixedAssetLayouts() {
    static const std::vector<const table::RecordLayout*> layouts{
        &assetRegisterLayout(), &assetDisposalLayout(),    &assetCodeLayout(),
        &assetGroupLayout(),    &departmentLayout(),       &depreciationMethodLayout(),
        &depreciationCheckLayout(), &depreciationRowsLayout(), &departmentDepreciationLayout(),
        &assetCodeDepreciationLayout(), &groupDepreciationLayout(), &methodDepreciationLayout(),
        &consolidatedRegisterLayout(), &consolidatedDisposalLayout(), &registerHistoryLayout(),
        &increaseDecreaseLayout(),      &fileHistoryLayout(),          &methodRegistrationLayout(),
        &fileListingLayout(),           &assetCardLayout()};
    return layouts;
}

}  // namespace quvel::data
