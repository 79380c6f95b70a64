// The fill of every VAT invoice list: the invoice lines of a source table (the month's HDDR or
// HDDV, or the range's HDDRTH or HDDVTH) with their customers' and goods groups' particulars,
// computed as the rows of the work table BK_02GTGT before anything is written.
//
// - The plain list: every line ordered by date, series and number (the stored texts of the
//   zero-padded date and the two fields, in that order; equal keys keep the table's order),
//   thinned by the switches, numbered 1 to n.
// - The grouped lists: the lines in runs of one group key (the sales rate ts in numeric order,
//   the purchase class phanloai in text order), each ordered as above and numbered from 1; every
//   standard group (-1, 0, 5, 10; "01" to "04") stands once in its order, with its lines or as
//   one placeholder row that carries only its key. A run of another key stands at its place in
//   the order of the keys: the placeholders of the standard groups before it come first.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "ledger/vat_list_dialogs.h"
#include "platform/base/prompter.h"
#include "platform/base/status.h"
#include "platform/table/table.h"
#include "platform/text/decimal.h"

namespace quvel::ledger {

// One invoice line as the lists read it; texts are the stored bytes with their trailing blanks.
struct VatInvoiceLine {
    std::string loaihd, kyhieu, sohd;
    std::string ngayhd;  // "YYYYMMDD", or eight blanks
    std::string makh, manhom;
    text::Decimal tienhang;
    text::Decimal ts;  // per cent; -1 outside VAT
    text::Decimal thuevat;
    text::Decimal tongcongnt;
    std::string dvnt, khaithue;
    std::string ghichu;    // the sales note ("Huûy" on a cancelled invoice); blank without one
    std::string phanloai;  // the purchase class; blank on a sales line
};

// The particulars the rows copy: customers by makh (the first row of a code), goods groups by
// manhom; codes are compared without their trailing blanks.
struct VatListNames {
    struct Customer {
        std::string tenkh, diachi, mst;
    };
    std::unordered_map<std::string, Customer> customers;
    std::unordered_map<std::string, std::string> groups;  // manhom -> tennhom
};

// One row of BK_02GTGT. A placeholder row has a blank line but for its key (line.ts of a sales
// group, phanloai of a purchase group), stt 0 and a blank title.
struct VatListRow {
    int stt = 0;
    VatInvoiceLine line;
    std::string tenkh, diachi, mst, tennhom;
    std::string phanloai;  // written by the grouped purchase list only
    std::string tieude;
    bool placeholder = false;
};

// Every visible row of the table in its current order. The table must have the fields of
// VatInvoiceLine but ghichu and phanloai, which stay blank when it lacks them; a missing field
// is an error naming the file and the field.
Result<std::vector<VatInvoiceLine>> readVatInvoiceLines(table::Table& lines);
// From a customer table (KHDM, KHTH) and the goods groups (NHOMDM).
Result<VatListNames> readVatListNames(table::Table& customers, table::Table& groups);

// What a list reads: the lines of an invoice table in its physical order, with the particulars
// of the customer table and the goods groups beside it.
struct VatListSource {
    std::vector<VatInvoiceLine> lines;
    VatListNames names;
};
Result<VatListSource> readVatListSource(const std::filesystem::path& lineFile,
                                        const std::filesystem::path& customerFile,
                                        const std::filesystem::path& groupFile);

// Which lines a plain list keeps.
using VatLineFilter = std::function<bool(const VatInvoiceLine&)>;
// The sales switches: rate 0, 5 or 10 when its switch (ts1, ts2, ts3) is on; a line whose
// khaithue is not "C" only when ts4 is on; a line at any other rate passes the rate switches.
VatLineFilter salesSwitchFilter(const KhoangDaura& switches);
// The purchase switches: a line whose loaihd, trimmed, begins with GTKT, GTTT, TKHQ, BLNT, GNT
// or CT_KHAC only when its switch (bc1 to bc6) is on; a line whose khaithue is not "C" only when
// bc7 is on; a line whose khaithue is "C" only when bc8 is off.
VatLineFilter purchaseSwitchFilter(const KhoangDauvao& switches);

// The progress of a fill: the form's upper bound is the number of lines, each step says
// `lead` + sohd + " ngaøy: " + the date as dd/mm/yyyy of the line reached.
struct VatListProgress {
    Progress* progress = nullptr;  // none: no steps
    std::string lead;              // VNI
};

std::vector<VatListRow> plainVatList(const std::vector<VatInvoiceLine>& lines,
                                     const VatListNames& names, const std::string& title,
                                     const VatLineFilter& keep, VatListProgress progress = {});
// Every line, whatever its switches, grouped by rate.
std::vector<VatListRow> groupedSalesList(const std::vector<VatInvoiceLine>& lines,
                                         const VatListNames& names, const std::string& title,
                                         VatListProgress progress = {});
// Grouped by class; with `leaveOutUnlisted` (bc7 "K") a line whose khaithue is "K" is left out,
// and a standard class all of whose lines are left out stands as its placeholder row.
std::vector<VatListRow> groupedPurchaseList(const std::vector<VatInvoiceLine>& lines,
                                            const VatListNames& names, const std::string& title,
                                            bool leaveOutUnlisted, VatListProgress progress = {});

// The row as the stored bytes of every BK_02GTGT field.
table::RowValues vatListValues(const VatListRow& row);

// "Thaùng " + thang + " naêm " + nam (VNI), the title of a month's list.
std::string vatMonthTitle(std::string_view thang, std::string_view nam);
// "Töø thaùng " + from + " -> " + to, each trimmed (VNI), the title of a range's list.
std::string vatRangeTitle(std::string_view tuthang, std::string_view denthang);

}  // namespace quvel::ledger
