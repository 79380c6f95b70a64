/*
 * Holds the demo's partners and opening balances as constant tables and writes them into a month's
 * customer table and chart of accounts. Partners are encoded in full before the customer table is
 * opened. The openings follow a fixed sequence: own figures, replacements, netted receivable and
 * payable, capital, parent sums. The two writers share no state in memory: writeDemoOpenings reads
 * the customer figures back from the table, so writeDemoPartners has to run first for new partners
 * to count.
 */
#include "quvel-dataset/demo_company.h"

#include <array>
#include <string>
#include <vector>

#include "data/account_table.h"
#include "data/customer_tables.h"
#include "platform/table/table.h"
#include "platform/text/codec.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "shell/parent_rollup.h"

namespace quvel::dataset {

namespace {

namespace fs = std::filesystem;
using text::Decimal;

// The role decides which side an opening lands on. The customers' dong openings come to
// 226,200,000, with KH004 giving 3,200 * 25,000 = 80,000,000 of it; the suppliers' come to
// 148,800,000, with NCC04 giving 1,800 * 25,000 = 45,000,000.
constexpr std::array<DemoPartner, 8> kPartners = {{
    {"KH001", "Công ty TNHH Thương mại Đức Phát", "Số 12 Lý Thường Kiệt, Quận Hoàn Kiếm, Hà Nội",
     "0101234567", "024 3825 1234", PartnerRole::Customer, false, 85'000'000, 0},
    {"KH002", "Công ty Cổ phần Ánh Dương", "Số 45 Nguyễn Huệ, Quận 1, TP. Hồ Chí Minh",
     "0301987654", "028 3822 4567", PartnerRole::Customer, false, 42'500'000, 0},
    {"KH003", "Cửa hàng Điện máy Hưng Thịnh", "Số 8 Trần Phú, Quận Hải Châu, Đà Nẵng", "0400556677",
     "0236 3821 999", PartnerRole::Customer, false, 18'700'000, 0},
    {"KH004", "Công ty TNHH Xuất nhập khẩu Ứng Hòa",
     "Lô B3 Khu công nghiệp Đình Vũ, Hải An, Hải Phòng", "0201122334", "0225 3769 888",
     PartnerRole::Customer, true, 3'200 * kDemoUsdRate, 3'200},
    {"NCC01", "Công ty Cổ phần Vật tư Ân Phát", "Số 2 An Đà, Quận Ngô Quyền, Hải Phòng",
     "0200778899", "0225 3848 222", PartnerRole::Supplier, false, 64'000'000, 0},
    {"NCC02", "Hợp tác xã Nông sản Ấp Bắc", "Ấp Tân Thới Nhì, Huyện Hóc Môn, TP. Hồ Chí Minh",
     "0309445566", "028 3891 0123", PartnerRole::Supplier, false, 27'500'000, 0},
    {"NCC03", "Công ty TNHH Thiết bị Văn phòng Quỳnh Anh",
     "Số 117 Ông Ích Khiêm, Quận Ba Đình, Hà Nội", "0105667788", "024 3733 5566",
     PartnerRole::Supplier, false, 12'300'000, 0},
    {"NCC04", "Công ty TNHH Kỹ thuật Ứng dụng Á Châu",
     "Khu chế xuất Tân Thuận, Quận 7, TP. Hồ Chí Minh", "0312233445", "028 3770 1188",
     PartnerRole::Supplier, true, 1'800 * kDemoUsdRate, 1'800},
}};

// The openings besides the receivables, the payables and the capital.
struct Opening {
    const char* account;
    long long debit;
    long long credit;
    long long debitUsd;  // a dollar account's foreign figure (debit = debitUsd * rate)
};
// Each account here must exist in the month's chart as a leaf, or setOpening refuses it and
// writeDemoOpenings stops. The dollar bank opens at 12,000 * 25,000 = 300,000,000 dong.
constexpr std::array<Opening, 10> kOpenings = {{
    {"1111", 185'000'000, 0, 0},                 // cash
    {"1121", 1'240'000'000, 0, 0},               // bank, dong
    {"1122", 12'000 * kDemoUsdRate, 0, 12'000},  // bank, dollars (kDemoDollarBank)
    {"141", 15'000'000, 0, 0},                   // advances to employees
    {"152", 126'500'000, 0, 0},                  // materials
    {"1561", 842'000'000, 0, 0},                 // goods
    {"2111", 2'400'000'000, 0, 0},               // buildings
    {"2112", 650'000'000, 0, 0},                 // machinery
    {"2113", 780'000'000, 0, 0},                 // vehicles
    {"2141", 0, 1'126'400'000, 0},               // accumulated depreciation
}};
constexpr const char* kReceivable = "131";
constexpr const char* kPayable = "331";
constexpr const char* kCapital = "4111";

// Search keys are padded to these widths, so they have to agree with the widths of the sotk and
// makh fields.
constexpr int kAccountWidth = 8;
constexpr int kCustomerCodeWidth = 15;

// A partner's row as the customer table stores it.
struct PartnerRow {
    // Points into kPartners, which lives as long as the program, so rows can be moved and returned
    // freely.
    const DemoPartner* partner;
    std::string code, name, address, taxCode, phone;
};

// Encodes one text for its field, with the field's width passed as the limit. A failure names the
// customer and the field, so the entry in kPartners can be found.
Result<std::string> fieldBytes(const table::RecordLayout& layout, std::string_view field,
                               std::string_view utf8, text::Code code,
                               std::string_view partnerCode) {
    const table::FieldDef* def = layout.field(field);
    if (!def) return Status::error(layout.stem + " has no field " + std::string(field));
    auto bytes = text::encodeForField(code, utf8, def->width);
    if (!bytes)
        return Status::error("customer " + std::string(partnerCode) + ", " + std::string(field) +
                             ": " + bytes.message());
    return bytes;
}

Result<std::vector<PartnerRow>> partnerRows(const table::RecordLayout& layout) {
    std::vector<PartnerRow> rows;
    for (const DemoPartner& partner : kPartners) {
        PartnerRow row{&partner, {}, {}, {}, {}, {}};
        // Pairs each field with its encoding and its place in the row. The into pointers refer to
        // the local row, so it may be moved into the vector only after the loop has filled it.
        const struct {
            std::string_view field;
            std::string_view utf8;
            text::Code code;
            std::string* into;
        } values[] = {
            {"makh", partner.code, text::Code::Ascii, &row.code},
            {"tenkh", partner.name, text::Code::Vni, &row.name},
            {"diachi", partner.address, text::Code::Vni, &row.address},
            {"mst", partner.taxCode, text::Code::Ascii, &row.taxCode},
            {"dienthoai", partner.phone, text::Code::Ascii, &row.phone},
        };
        for (const auto& value : values) {
            auto bytes = fieldBytes(layout, value.field, value.utf8, value.code, partner.code);
            if (!bytes) return bytes.status();
            *value.into = std::move(*bytes);
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

// Appends one record and fills it through a chain of status checks: after the first failure the
// remaining replaces are skipped, and that failure is reported with the customer's code.
Status writePartner(table::Table& kh, const PartnerRow& row) {
    const DemoPartner& partner = *row.partner;
    const bool customer = partner.role == PartnerRole::Customer;
    Status status = kh.append();
    for (const auto& [field, bytes] :
         {std::pair<const char*, const std::string*>{"makh", &row.code},
          {"tenkh", &row.name},
          {"diachi", &row.address},
          {"mst", &row.taxCode},
          {"dienthoai", &row.phone}})
        if (status) status = kh.replace(field, *bytes);
    // All eight figures are set to zero first and the partner's own side is written over them, so
    // this order matters. KH004 ends with sdno131 = 80,000,000, sdno131nt = 3,200 and zero in the
    // other six.
    for (const char* field : {"sdno131", "sdco131", "sdno331", "sdco331", "sdno131nt", "sdco131nt",
                              "sdno331nt", "sdco331nt"})
        if (status) status = kh.replace(field, Decimal(0));
    if (status) status = kh.replace(customer ? "sdno131" : "sdco331", Decimal(partner.opening));
    if (status && partner.foreign)
        status = kh.replace(customer ? "sdno131nt" : "sdco331nt", Decimal(partner.openingUsd));
    if (status) status = kh.replace("khnt", partner.foreign ? "C" : "K");
    if (status && partner.foreign) status = kh.replace("dvnt", "USD");
    if (!status)
        return Status::error(kh.path().string() + ", customer " + std::string(partner.code) + ": " +
                             status.message());
    return Status::ok();
}

// Used in pairs to split a signed balance into two sides, at most one of them nonzero: for -5 the
// debit gets 0 and, from the negated value, the credit gets 5.
Decimal positivePart(Decimal value) { return value.sign() > 0 ? value : Decimal(0); }

// The four opening fields of one account. Refuses a missing account and a parent.
Status setOpening(table::Table& tk, std::string_view account, Decimal debit, Decimal credit,
                  Decimal debitForeign, Decimal creditForeign) {
    static const std::string kLeaf = text::vni("Con");
    // The seek looks in the table's current order, so the caller must have set sotk before.
    if (!tk.seek(text::padRight(account, kAccountWidth), table::SeekMode::Exact))
        return Status::error(tk.path().string() + ": the chart has no account " +
                             std::string(account));
    if (text::trimRight(tk.getString("maxl")) != kLeaf)
        return Status::error(tk.path().string() + ", account " + std::string(account) +
                             ": an opening needs a leaf account");
    // The four fields are overwritten, not added to, so writing the same account again replaces
    // its earlier opening.
    Status status = tk.replace("sdno", debit);
    if (status) status = tk.replace("sdco", credit);
    if (status) status = tk.replace("sdnont", debitForeign);
    if (status) status = tk.replace("sdcont", creditForeign);
    if (!status)
        return Status::error(tk.path().string() + ", account " + std::string(account) + ": " +
                             status.message());
    return Status::ok();
}

// Sums of the customer table's opening fields, in the order given.
Result<std::array<Decimal, 8>> customerSums(const fs::path& dataFolder, data::Period period) {
    // writeDemoOpenings picks the sums by position, so the order is fixed: 0 and 1 are the dong
    // debit and credit of 131, 2 and 3 its foreign pair, and 4 to 7 the same for 331.
    static constexpr std::array<const char*, 8> kFields = {"sdno131",   "sdco131",  "sdno131nt",
                                                           "sdco131nt", "sdno331",  "sdco331",
                                                           "sdno331nt", "sdco331nt"};
    auto opened = table::Table::open(data::periodFile(dataFolder, "KHDM", period),
                                     &data::customerLayout(), table::OpenMode::ReadOnly);
    if (!opened) return opened.status();
    table::Table& kh = **opened;
    std::array<Decimal, 8> sums{};
    for (kh.goTop(); !kh.eof(); kh.skip(1))
        for (size_t i = 0; i < kFields.size(); ++i) sums[i] += kh.getNumber(kFields[i]);
    return sums;
}

}  // namespace

std::span<const DemoPartner> demoPartners() { return kPartners; }

// Looks only at the debit column of the demo's own table: 2141, which opens on the credit side,
// gives 0, and a replacement passed to writeDemoOpenings does not show here.
long long demoOpeningDebit(std::string_view account) {
    for (const Opening& opening : kOpenings)
        if (account == opening.account) return opening.debit;
    return 0;
}

Status writeDemoPartners(const fs::path& dataFolder, data::Period period) {
    const table::RecordLayout& layout = data::customerLayout();
    // Encoding comes before the table is opened, so a text that is refused leaves no partial set
    // of partners.
    auto rows = partnerRows(layout);
    if (!rows) return rows.status();
    auto opened = table::Table::open(data::periodFile(dataFolder, "KHDM", period), &layout,
                                     table::OpenMode::ReadWrite);
    if (!opened) return opened.status();
    table::Table& kh = **opened;
    if (Status ordered = kh.setOrder("makh"); !ordered) return ordered;
    for (const PartnerRow& row : *rows) {
        if (kh.seek(text::padRight(row.code, kCustomerCodeWidth), table::SeekMode::Exact)) continue;
        if (Status status = writePartner(kh, row); !status) return status;
    }
    return kh.close();
}

Status writeDemoOpenings(const fs::path& dataFolder, data::Period period,
                         const std::map<std::string, long long>& replaced) {
    // Sums every row the scan of the customer table reaches, so partners that were there before
    // the demo count as well.
    auto sums = customerSums(dataFolder, period);
    if (!sums) return sums.status();
    const auto& s = *sums;

    auto opened = table::Table::open(data::periodFile(dataFolder, "TK", period),
                                     &data::accountLayout(), table::OpenMode::ReadWrite);
    if (!opened) return opened.status();
    table::Table& tk = **opened;
    if (Status ordered = tk.setOrder("sotk"); !ordered) return ordered;

    for (const Opening& opening : kOpenings)
        if (Status status =
                setOpening(tk, opening.account, opening.debit, opening.credit, opening.debitUsd, 0);
            !status)
            return status;
    // Replacements come after the demo's own openings so that they win. A balance of -900,000,000
    // for 2141 becomes debit 0 and credit 900,000,000. The foreign figures are cleared, and an
    // entry for 131, 331 or 4111 would be overwritten by the steps below.
    for (const auto& [account, balance] : replaced)
        if (Status status = setOpening(tk, account, positivePart(Decimal(balance)),
                                       positivePart(Decimal(-balance)), 0, 0);
            !status)
            return status;
    // As the customer catalog does: each side of an account is what is left after netting.
    if (Status status =
            setOpening(tk, kReceivable, positivePart(s[0] - s[1]), positivePart(s[1] - s[0]),
                       positivePart(s[2] - s[3]), positivePart(s[3] - s[2]));
        !status)
        return status;
    // With only the demo's suppliers, s[4] is 0 and s[5] is 148,800,000, so the account opens with
    // that credit and, from s[7], a foreign credit of 1,800.
    if (Status status =
            setOpening(tk, kPayable, positivePart(s[4] - s[5]), positivePart(s[5] - s[4]),
                       positivePart(s[6] - s[7]), positivePart(s[7] - s[6]));
        !status)
        return status;

    // The capital balances every other leaf of the chart.
    static const std::string kLeaf = text::vni("Con");
    // Padded because the loop compares it with the sotk text as read, without trimming.
    const std::string capital = text::padRight(kCapital, kAccountWidth);
    Decimal debits, credits;
    // Walks by record number, independent of the index order. Parents are left out because they
    // would count their leaves twice, and the capital account because its earlier figure would
    // distort the new difference.
    for (uint32_t recno = 1; recno <= tk.recordCount(); ++recno) {
        if (!tk.go(recno)) continue;  // deleted
        if (text::trimRight(tk.getString("maxl")) != kLeaf || tk.getString("sotk") == capital)
            continue;
        debits += tk.getNumber("sdno");
        credits += tk.getNumber("sdco");
    }
    // With the demo's figures alone and no other leaf opening, debits are 6,764,700,000 and
    // credits 1,275,200,000, so the capital gets a credit of 5,489,500,000. Were the credits
    // larger, the difference would go to its debit side.
    if (Status status = setOpening(tk, kCapital, positivePart(credits - debits),
                                   positivePart(debits - credits), 0, 0);
        !status)
        return status;

    // Has to follow the capital, since the parent sums must include its new opening.
    if (Status status = shell::rollUpParents(tk); !status) return status;
    return tk.close();
}

}  // namespace quvel::dataset
