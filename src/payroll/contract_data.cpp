/*
 * Reads the month's employees and their contract notes into plain values, then joins the two in
 * memory. The readers copy the rows out and close their tables, so the join touches no table and
 * depends only on its arguments. It walks the employees in the order given, passes over those
 * outside the code range and looks the others up in the notes: one that is found gives a contract
 * row, one that is not gives a line in the missing list.
 */
#include "payroll/contract_data.h"

#include "data/payroll_tables.h"
#include "ledger/row_write.h"
#include "payroll/pay_range.h"
#include "platform/text/compare.h"
#include "platform/text/format.h"
#include "platform/text/literal.h"

namespace quvel::payroll {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kPicture = "@Z 99,999,999";
constexpr std::string_view kFullPicture = "@Z 999,999,999,999";

// Keeps the last two digits, with a leading zero: 7 gives "07", 12 gives "12".
std::string twoDigits(int value) {
    return std::string{char('0' + value / 10 % 10), char('0' + value % 10)};
}

// The message takes its row number from the table's position, so it must be made while the table
// still stands on the row that failed.
Status rowFault(const table::Table& t) {
    return Status::error(t.path().string() + ": row " + std::to_string(t.recno()) + ": " +
                         t.fieldStatus().message());
}

}  // namespace

std::string contractDate(const Date& date) {
    // Ten characters, as many as a printed date, so a blank date takes the same room in the
    // contract text.
    if (date.isBlank()) return "  /  /    ";
    return text::formatDate(date);
}

std::string contractAmount(text::Decimal amount) {
    const std::string fitted = text::formatPicture(amount, kPicture);
    // An asterisk means the amount was too wide for the eight digits of the first picture.
    // 99999999 still fits; 100000000 does not, so it is formatted again with room for twelve
    // digits and its leading blanks are cut.
    if (fitted.find('*') == std::string::npos) return fitted;
    return text::trimmed(text::formatPicture(amount, kFullPicture));
}

ContractRows contractRows(const std::vector<ContractEmployee>& employees,
                          std::string_view manv1, std::string_view manv2,
                          const ContractNotes& notes, const CompanyParticulars& company,
                          const ContractStep& step) {
    // Both ends and each code are padded alike because the codes arrive without trailing blanks:
    // "NV1" compared with a padded "NV1" would sort before it, and the first employee of the range
    // would be lost.
    const std::string from = text::padRight(manv1, kEmployeeCodeWidth);
    const std::string to = text::padRight(manv2, kEmployeeCodeWidth);
    static const std::string kMissing =
        text::vni("Nhaân vieân chöa coù thoâng tin ñeå in hôïp ñoàng!");
    ContractRows rows;
    long position = 0;
    for (const ContractEmployee& e : employees) {
        const std::string code = text::padRight(e.manv, kEmployeeCodeWidth);
        if (code < from || to < code) continue;
        // The position counts the employees inside the range, with or without a note row; it is
        // not the index in `employees`.
        if (step) step(++position, e.manv);
        const std::string honv = text::trimmed(e.honv);
        const std::string tennv = text::trimmed(e.tennv);
        // The keys of `notes` have no trailing blanks, so the code is trimmed the same way before
        // the search.
        const auto note = notes.find(text::trimRight(e.manv));
        ledger::RowWrite row;
        if (note == notes.end()) {
            // The number is taken before the row is added, so it runs 1, 2, 3 over the missing
            // employees alone, however many contracts lie between them.
            row.number("stt", long(rows.missing.size() + 1)).text("manv", e.manv);
            row.text("honv", honv).text("tennv", tennv).text("ketqua", kMissing);
            rows.missing.push_back(row.values());
            continue;
        }
        const ContractNote& n = note->second;
        // A birth date of 7 March 1980 is split into "07", "03" and "1980", the year being the
        // first four characters of the stored form. A blank one leaves the three texts empty,
        // where the other dates print bare slashes.
        const bool born = !e.ngaysinh.isBlank();
        row.text("manv", e.manv).text("honv", honv).text("tennv", tennv);
        row.text("ngay1", born ? twoDigits(e.ngaysinh.day()) : "");
        row.text("ngay2", born ? twoDigits(e.ngaysinh.month()) : "");
        row.text("ngay3", born ? e.ngaysinh.toStored().substr(0, 4) : "");
        row.text("sinhtai", n.sinhtai).text("nghenghiep", n.nghenghiep);
        row.text("diachi", e.diachitk).text("cmnd", e.cmnd);
        row.text("ngaycap", contractDate(n.ngay_cmnd)).text("captai", n.captai);
        row.text("loaihdld", n.loaihdld);
        row.text("tungay", contractDate(n.tungay)).text("denngay", contractDate(n.denngay));
        row.text("chucdanh", n.chucdanh).text("chucvu", n.chucvu).text("congviec", n.congviec);
        row.text("lcb", contractAmount(e.lcb)).number("heso", e.hesoluong);
        row.text("pcnl", contractAmount(e.pcnl));
        row.text("tencongty", company.tencongty).text("diachicty", company.diachi);
        row.text("giamdoc", company.giamdoc);
        rows.contracts.push_back(row.values());
    }
    return rows;
}

Result<std::vector<ContractEmployee>> readContractEmployees(const fs::path& dataFolder,
                                                            data::Period month) {
    auto opened = table::Table::open(data::periodFile(dataFolder, "NV", month),
                                     &data::employeeLayout(), table::OpenMode::ReadOnly);
    if (!opened) return opened.status();
    table::Table& nv = **opened;
    // The code order is relied on later: tao_hdld takes the first and last elements as the range
    // it offers.
    if (Status ordered = nv.setOrder("MANV"); !ordered) return ordered;
    std::vector<ContractEmployee> employees;
    for (nv.goTop(); !nv.eof(); nv.skip()) {
        ContractEmployee e;
        e.manv = text::trimRight(nv.getString("manv"));
        e.honv = text::trimRight(nv.getString("honv"));
        e.tennv = text::trimRight(nv.getString("tennv"));
        e.diachitk = text::trimRight(nv.getString("diachitk"));
        e.cmnd = text::trimRight(nv.getString("cmnd"));
        e.ngaysinh = nv.getDate("ngaysinh");
        e.lcb = nv.getNumber("lcb");
        e.hesoluong = nv.getNumber("hesoluong");
        e.pcnl = nv.getNumber("pcnl");
        // One check after the reads covers the fields of the row; a failure returns the error in
        // place of the list, never a list with a gap.
        if (!nv.fieldStatus()) return rowFault(nv);
        employees.push_back(std::move(e));
    }
    if (Status closed = nv.close(); !closed) return closed;
    return employees;
}

Result<ContractNotes> readContractNotes(const fs::path& dataFolder) {
    const table::RecordLayout& layout = data::employeeNotesLayout();
    ContractNotes notes;
    // A folder without the file is no error: the map stays empty, and contractRows then reports
    // every employee of the range as missing.
    if (!table::tableExists(dataFolder, layout.stem + ".DBF")) return notes;
    auto opened = table::Table::open(table::resolveTableFile(dataFolder, layout.stem + ".DBF"),
                                     &layout, table::OpenMode::ReadOnly);
    if (!opened) return opened.status();
    table::Table& gc = **opened;
    for (gc.goTop(); !gc.eof(); gc.skip()) {
        // The lambda shares its name with the namespace; `text::` inside it still means the
        // namespace, since a name before `::` is not looked up among variables.
        auto text = [&gc](const char* field) { return text::trimRight(gc.getString(field)); };
        ContractNote n;
        n.sinhtai = text("sinhtai");
        n.nghenghiep = text("nghenghiep");
        n.captai = text("captai");
        n.loaihdld = text("loaihdld");
        n.chucdanh = text("chucdanh");
        n.chucvu = text("chucvu");
        n.congviec = text("congviec");
        n.ngay_cmnd = gc.getDate("ngay_cmnd");
        n.tungay = gc.getDate("tungay");
        n.denngay = gc.getDate("denngay");
        if (!gc.fieldStatus()) return rowFault(gc);
        notes.emplace(text("manv"), std::move(n));  // the first row of a code stays
    }
    if (Status closed = gc.close(); !closed) return closed;
    return notes;
}

}  // namespace quvel::payroll
