/*
 * Keeps one constant table of the seven voucher kinds and answers lookups on it: by enum value, by
 * code, by number field and by invoice table. The lookups that return a kind hand out pointers or
 * references into that table, so callers never own or free them. The other functions turn enum
 * values into table stems and settings field names, or collect number fields into new vectors in
 * table order.
 */
#include "data/voucher_kind.h"

#include <strings.h>

#include <array>

#include "platform/text/literal.h"

namespace quvel::data {

namespace {

// Each kind below takes two of these rules, one per side, and paired kinds mirror each other: PT
// has kOnCash then kFree, PC has kFree then kOnCash.
constexpr SideRule kFree{};
constexpr SideRule kOnCash{RoleAccount::Cash, false, false, RoleAccount::Cash};
constexpr SideRule kOnBank{RoleAccount::Bank, false, false, RoleAccount::Bank};
constexpr SideRule kNotCash{RoleAccount::None, true, false, RoleAccount::None};
constexpr SideRule kNotCashOrBank{RoleAccount::None, true, true, RoleAccount::None};
constexpr SideRule kReceivableFirst{RoleAccount::None, true, true, RoleAccount::Receivable};
constexpr SideRule kPayableFirst{RoleAccount::None, true, true, RoleAccount::Payable};

// Indexed by VoucherKind.
constexpr std::array<VoucherKindInfo, 7> kKinds = {{
    {VoucherKind::PT, "PT", "PT", "03", "sophieut", InvoiceTable::Sales, "PHIEÁU THU", kOnCash,
     kFree, false},
    {VoucherKind::PC, "PC", "PC", "04", "sophieuc", InvoiceTable::Purchase, "PHIEÁU CHI", kFree,
     kOnCash, false},
    {VoucherKind::BC, "BC", "BC", "05", "sophieubc", InvoiceTable::Sales, "BAÙO COÙ", kOnBank,
     kNotCash, false},
    {VoucherKind::BN, "BN", "BN", "06", "sophieubn", InvoiceTable::Purchase, "BAÙO NÔÏ", kNotCash,
     kOnBank, false},
    {VoucherKind::BT, "BT", "BT", "01", "sophieubt", InvoiceTable::Sales, "BAÙN THIEÁU",
     kReceivableFirst, kNotCashOrBank, false},
    {VoucherKind::MT, "MT", "MT", "02", "sophieumt", InvoiceTable::Purchase, "MUA THIEÁU",
     kNotCashOrBank, kPayableFirst, false},
    {VoucherKind::PK, "PK", "TH", "07", "sophieuk", InvoiceTable::None, "PHIEÁU TOÅNG HÔÏP", kFree,
     kFree, true},
}};

// Strips blanks only, not tabs or other white space; an all-blank text becomes empty. The result
// still points into the caller's characters.
std::string_view trimRight(std::string_view text) {
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

}  // namespace

std::span<const VoucherKindInfo> voucherKinds() { return kKinds; }

// The value is used as the index without a range check, so the rows of kKinds must stay in the
// order of the enum.
const VoucherKindInfo& kindInfo(VoucherKind kind) { return kKinds[static_cast<size_t>(kind)]; }

const VoucherKindInfo* findKindByCode(std::string_view code) {
    code = trimRight(code);
    // Either code matches, case-sensitively: "PK" and "TH  " both find the PK row. A blank code
    // matches no row and gives nullptr.
    for (const auto& k : kKinds)
        if (code == k.code || code == k.lineCode) return &k;
    return nullptr;
}

const VoucherKindInfo* findKindByNumberField(std::string_view fieldName) {
    // The lengths are compared first because strncasecmp looks at no more than the given length:
    // without that, "sophieub" would match "sophieubc". Case is ignored, so "SOPHIEUT" finds PT.
    for (const auto& k : kKinds)
        if (fieldName.size() == k.numberField.size() &&
            strncasecmp(fieldName.data(), k.numberField.data(), fieldName.size()) == 0)
            return &k;
    return nullptr;
}

std::string_view invoiceTableStem(InvoiceTable table) {
    switch (table) {
        case InvoiceTable::Sales: return "HDDR";
        case InvoiceTable::Purchase: return "HDDV";
        case InvoiceTable::None: break;
    }
    return "";
}

std::string_view settingsField(RoleAccount account) {
    switch (account) {
        case RoleAccount::Cash: return "tk_thuchi";
        case RoleAccount::Bank: return "tk_tiengoi";
        case RoleAccount::Receivable: return "tk_phaithu";
        case RoleAccount::Payable: return "tk_phaitra";
        case RoleAccount::None: break;
    }
    return "";
}

std::vector<std::string> voucherNumberFields() {
    std::vector<std::string> names;
    for (const auto& k : kKinds) names.emplace_back(k.numberField);
    return names;
}

std::vector<std::string> invoiceLinkFields(InvoiceTable table) {
    std::vector<std::string> names;
    // PK's row also has InvoiceTable::None, so without this return the loop would list sophieuk as
    // a link field. Sales gives sophieut, sophieubc and sophieubt.
    if (table == InvoiceTable::None) return names;
    for (const auto& k : kKinds)
        if (k.invoiceTable == table) names.emplace_back(k.numberField);
    return names;
}

std::string headerTitleBytes(const VoucherKindInfo& kind) { return text::vni(kind.headerTitle); }

}  // namespace quvel::data
