// What the tests of the month's VAT invoice lists share: the answers to the two switch dialogs
// (given to the program set's scripted dialogs), a working month (March 2024) made in code with customers whose names are Vietnamese,
// sales and purchase invoice lines written as the voucher programs store them, and a program set
// over it; readers for the rows a run leaves in BK_02GTGT and its export copies.
#pragma once

#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "ledger/vat_list_dialogs.h"
#include "statements/trial_balance_fixture.h"
#include "support/scripted_dialog.h"
#include "support/voucher_month.h"

namespace quvel::testing {

// One invoice line as the test writes it; amounts are whole units as text.
struct TestInvoice {
    std::string sohd;
    std::string ts = "10";
    std::string ngayhd = "20240310";
    std::string makh = "KH01";
    std::string tienhang = "1000000";
    std::string thuevat = "100000";
    std::string khaithue = "C";
    std::string loaihd = "GTKT3/001";
    std::string kyhieu = "AA/24P";
    std::string manhom = "HH10";
    std::string phanloai = "01";  // purchases
    std::string ghichu;           // sales
};

// The session of a month made by VoucherMonth: folders under its root, the source tree's DREPORT,
// the working month 03/2024 and a company with a Vietnamese name.
shell::Session vatMonthSession(const VoucherMonth& month);

// Three customers: KH01 "Công ty TNHH Thương mại Hà Nội", KH02 "Cửa hàng Bảo Ngọc",
// KH03 "Nhà sách Tiến Thọ" (addresses and tax codes too).
void addVatCustomers(VoucherMonth& month);
void addSalesInvoices(VoucherMonth& month, const std::vector<TestInvoice>& lines);
void addPurchaseLines(VoucherMonth& month, const std::vector<TestInvoice>& lines);

// OK on khoang_daura / khoang_dauvao after the change.
DialogAnswer<ledger::KhoangDaura> salesSwitches(std::function<void(ledger::KhoangDaura&)> change);
DialogAnswer<ledger::KhoangDauvao> purchaseSwitches(
    std::function<void(ledger::KhoangDauvao&)> change);

// "stt sohd ts" per row of a BK_02GTGT file, "- ts" for a sales placeholder row and "- phanloai"
// for a purchase one (stt 0).
std::vector<std::string> vatListLines(const std::filesystem::path& file);

}  // namespace quvel::testing
