// The labour-contract data (tao_hdld): each employee of a code range of the month's NV joined
// with the employee's note row of GHICHU_NV and the company's particulars into one row of
// DULIEU_INHD, the dates and amounts written as the contract text prints them; an employee
// without a note row gets a row of KQKT_LUONG instead ("Nhaân vieân chöa coù thoâng tin ñeå in
// hôïp ñoàng!"), numbered from 1. The rows are computed as values; the program writes them.
//
// Our rule: an amount wider than the picture 99,999,999 is written in full, with its thousands
// points, into the fifteen characters of lcb and pcnl instead of ten asterisks.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "data/period.h"
#include "platform/base/date.h"
#include "platform/base/status.h"
#include "platform/table/table.h"
#include "platform/text/decimal.h"

namespace quvel::payroll {

// The fields of NV the contract reads; texts as stored, trailing blanks off.
struct ContractEmployee {
    std::string manv, honv, tennv, diachitk, cmnd;
    Date ngaysinh;
    text::Decimal lcb, hesoluong, pcnl;
};

// The particulars of an employee's note row.
struct ContractNote {
    std::string sinhtai, nghenghiep, captai, loaihdld, chucdanh, chucvu, congviec;
    Date ngay_cmnd, tungay, denngay;
};
// The first note row of each code (trailing blanks off).
using ContractNotes = std::map<std::string, ContractNote, std::less<>>;

// The settings' tencongty, diachi and giamdoc, as stored.
struct CompanyParticulars {
    std::string tencongty, diachi, giamdoc;
};

// "07/03/2000"; the blank date "  /  /    ".
std::string contractDate(const Date& date);
// Ten characters by the picture 99,999,999 (thousands points, right-aligned, blanks for 0);
// an amount that does not fit there written in full, without leading blanks.
std::string contractAmount(text::Decimal amount);

struct ContractRows {
    std::vector<table::RowValues> contracts;  // DULIEU_INHD
    std::vector<table::RowValues> missing;    // KQKT_LUONG
};

// Called for each employee (from 1) with its code as stored.
using ContractStep = std::function<void(long position, std::string_view manv)>;

// The rows of the employees whose codes lie from `manv1` to `manv2` (both included, each
// blank-padded to 12 and compared as text), in the order of `employees`.
ContractRows contractRows(const std::vector<ContractEmployee>& employees,
                          std::string_view manv1, std::string_view manv2,
                          const ContractNotes& notes, const CompanyParticulars& company,
                          const ContractStep& step = {});

// Every employee of the month's NV, in code order.
Result<std::vector<ContractEmployee>> readContractEmployees(
    const std::filesystem::path& dataFolder, data::Period month);
// GHICHU_NV of the data folder; none when the folder lacks it.
Result<ContractNotes> readContractNotes(const std::filesystem::path& dataFolder);

}  // namespace quvel::payroll
