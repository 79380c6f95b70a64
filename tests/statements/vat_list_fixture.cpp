/*
 * Prepares what the VAT list tests run on and turns a finished list back into short strings to
 * compare. Customers and invoice lines are written as rows of named text fields into the KHDM,
 * HDDR and HDDV tables of a VoucherMonth, and the session is pointed at that month's folders. The
 * dialog answers are built here but run later, when a program opens its dialog.
 */
#include "statements/vat_list_fixture.h"

#include <gtest/gtest.h>

#include "platform/table/table.h"
#include "platform/text/compare.h"

namespace quvel::testing {

shell::Session vatMonthSession(const VoucherMonth& month) {
    shell::Session session;
    shell::setFolders(session, month.dataFolder().parent_path());
    session.drepo = sourceDir() / "resources" / "reports" / "DREPORT";
    session._th = "03";
    session._nm = "2024";
    session.m_tencongty = vniBytes("Công ty TNHH Kế toán Sông Hồng");
    session.m_diachi = vniBytes("25 Phố Huế, Hai Bà Trưng, Hà Nội");
    session.m_masothue = "0101234567";
    session.m_tenct = "Quvel";
    return session;
}

void addVatCustomers(VoucherMonth& month) {
    month.add("KHDM", {{{"makh", "KH01"},
                        {"tenkh", vniBytes("Công ty TNHH Thương mại Hà Nội")},
                        {"diachi", vniBytes("12 Hàng Bài, Hoàn Kiếm, Hà Nội")},
                        {"mst", "0100112233"}},
                       {{"makh", "KH02"},
                        {"tenkh", vniBytes("Cửa hàng Bảo Ngọc")},
                        {"diachi", vniBytes("8 Lê Lợi, Huế")},
                        {"mst", "3300445566"}},
                       {{"makh", "KH03"},
                        {"tenkh", vniBytes("Nhà sách Tiến Thọ")},
                        {"diachi", vniBytes("40 Trần Phú, Đà Nẵng")},
                        {"mst", "0400778899"}}});
}

namespace {

// The fields that sales and purchase rows share. tongcong is written as 0 whatever the amounts
// are, so a test cannot read a line's total from it.
Fields invoiceFields(const TestInvoice& line) {
    return {{"loaihd", line.loaihd}, {"kyhieu", line.kyhieu},     {"sohd", line.sohd},
            {"ngayhd", line.ngayhd}, {"makh", line.makh},         {"manhom", line.manhom},
            {"ts", line.ts},         {"tienhang", line.tienhang}, {"thuevat", line.thuevat},
            {"tongcong", "0"},       {"khaithue", line.khaithue}};
}

}  // namespace

void addSalesInvoices(VoucherMonth& month, const std::vector<TestInvoice>& lines) {
    std::vector<Fields> rows;
    for (const TestInvoice& line : lines) {
        Fields row = invoiceFields(line);
        // A line without a note gets no ghichu field, so rows of one call may differ in length.
        if (!line.ghichu.empty()) row.push_back({"ghichu", line.ghichu});
        rows.push_back(std::move(row));
    }
    month.add("HDDR", rows);
}

void addPurchaseLines(VoucherMonth& month, const std::vector<TestInvoice>& lines) {
    std::vector<Fields> rows;
    for (const TestInvoice& line : lines) {
        Fields row = invoiceFields(line);
        row.push_back({"phanloai", line.phanloai});
        rows.push_back(std::move(row));
    }
    month.add("HDDV", rows);
}

DialogAnswer<ledger::KhoangDaura> salesSwitches(std::function<void(ledger::KhoangDaura&)> change) {
    // The answer keeps its own copy of change, because it runs after this call has returned. btv
    // is set last, so change cannot turn the answer into a Cancel.
    return [change](ledger::KhoangDaura& values) {
        change(values);
        values.btv = true;
    };
}

DialogAnswer<ledger::KhoangDauvao> purchaseSwitches(
    std::function<void(ledger::KhoangDauvao&)> change) {
    return [change](ledger::KhoangDauvao& values) {
        change(values);
        values.btv = true;
    };
}

std::vector<std::string> vatListLines(const std::filesystem::path& file) {
    std::vector<std::string> lines;
    for (const auto& row : openTableRows(file, {"stt", "sohd", "ts", "phanloai"})) {
        const std::string stt = text::trimmed(row[0]);
        // Row number 0 marks a placeholder, labelled by phanloai if it has one and otherwise by
        // rate: "- 02" for a purchase class, "- 10" for a sales rate.
        if (stt == "0")
            lines.push_back("- " + (row[3].empty() ? text::trimmed(row[2]) : row[3]));
        else
            lines.push_back(stt + " " + row[1] + " " + text::trimmed(row[2]));
    }
    return lines;
}

}  // namespace quvel::testing
