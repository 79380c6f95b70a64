// The seven voucher kinds that share the voucher tables, as one table of kinds. A header row of
// CT belongs to the kind whose number field is filled; its posting lines carry the same number
// in the same field and are stamped with the kind's line code and sort code; its invoice lines
// (for six kinds) go to the sales table HDDR or the purchase table HDDV.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quvel::data {

enum class VoucherKind { PT, PC, BC, BN, BT, MT, PK };

enum class InvoiceTable { None, Sales, Purchase };  // none, HDDR, HDDV

// An account that the settings record names for a fixed role.
enum class RoleAccount { None, Cash, Bank, Receivable, Payable };

// What a kind asks of one side (debit or credit) of its posting lines. Cash and bank accounts
// compare on their first three characters.
struct SideRule {
    RoleAccount required = RoleAccount::None;  // the side must be on this account
    bool cashForbidden = false;                // the side may not be on the cash account
    bool bankForbidden = false;                // the side may not be on the bank account
    RoleAccount newLine = RoleAccount::None;   // a new line starts with this account on the side
};

struct VoucherKindInfo {
    VoucherKind kind;
    std::string_view code;         // names the kind's procedures; BienChung.loaict of bulk printing
    std::string_view lineCode;     // loaict stamped on its lines ("TH" for the other voucher)
    std::string_view sortCode;     // sapxep stamped on its posting lines: "01" .. "07"
    std::string_view numberField;  // its number field in CT, CTCT and its invoice table
    InvoiceTable invoiceTable;
    std::string_view headerTitle;  // heading of the header form, as shown (VNI text)
    SideRule debit;
    SideRule credit;
    // A line on the receivable or payable account needs a customer (the other voucher).
    bool customerOnDebtAccounts = false;
};

// The seven kinds in the order of their number fields in CT: PT, PC, BC, BN, BT, MT, PK.
std::span<const VoucherKindInfo> voucherKinds();
const VoucherKindInfo& kindInfo(VoucherKind kind);

// By the kind's code or its line code ("PK" and "TH" both give the other voucher); trailing
// blanks of a stored field are ignored. Null when no kind has the code.
const VoucherKindInfo* findKindByCode(std::string_view code);
// By the number field's name, without regard to case. Null for any other name.
const VoucherKindInfo* findKindByNumberField(std::string_view fieldName);

// "HDDR", "HDDV", or "" for InvoiceTable::None.
std::string_view invoiceTableStem(InvoiceTable table);
// The settings field that holds a role account ("tk_thuchi" ...); "" for RoleAccount::None.
std::string_view settingsField(RoleAccount account);

// The seven number fields of CT and CTCT, in table order.
std::vector<std::string> voucherNumberFields();
// The three link fields of HDDR (Sales) or HDDV (Purchase): the number fields of the kinds whose
// invoices go there. Empty for InvoiceTable::None.
std::vector<std::string> invoiceLinkFields(InvoiceTable table);

// The header form's heading as stored bytes (VNI).
std::string headerTitleBytes(const VoucherKindInfo& kind);

}  // namespace quvel::data
