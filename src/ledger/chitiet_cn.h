// The dialog chitiet_cn of the receivable and payable books: its description, its start (the
// whole customer catalog of the working month, from its first to its last code, receivables,
// the currency switches at "K" and "C"; the range kept in the settings is not proposed), the
// write-back of the customer range (made as soon as the dialog is confirmed, before any check),
// and what its form and the headless runner need: the month's customers for the two code fields
// (full lookup), the word beside the kind, and whether a customer deals in foreign currency.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "data/period.h"
#include "ledger/book_dialog_variables.h"
#include "platform/base/status.h"
#include "shell/catalog/field_lookup.h"
#include "shell/dialogs/dialog_description.h"

namespace quvel::ledger {

inline constexpr int kCustomerCodeWidth = 15;
inline constexpr std::string_view kReceivables = "PHAITHU";
inline constexpr std::string_view kPayables = "PHAITRA";

struct ChitietCn {
    std::string loaicn1{kReceivables};  // "PHAITHU" or "PHAITRA"
    std::string makh1, makh2;           // text 15: from- and to-customer
    std::string bcnt1 = "K";            // foreign-currency report
    std::string bcnt2 = "C";            // local-currency report
    bool btv = false;
};

// makh1, makh2 := the first and the last code of the month's KHDM in code order (15 blanks each
// when it is empty).
Result<ChitietCn> chitietCnStart(const std::filesystem::path& dataFolder, data::Period month);
// tumakh, denmakh := makh1, makh2.
Status saveChitietCn(const std::filesystem::path& dataFolder, const ChitietCn& values);

shell::LookupCatalog bookCustomerCatalog(const std::filesystem::path& dataFolder,
                                         data::Period month);
// True when the catalog holds the code (exactly) and its khnt is "C".
bool isForeignCustomer(const std::filesystem::path& dataFolder, data::Period month,
                       std::string_view makh);

// "Phaûi thu khaùch haøng" for PHAITHU, "Phaûi traû nhaø cung caáp" for PHAITRA, else empty (VNI).
std::string debtKindWord(std::string_view loaicn1);

// The customer-range dialog `name` over `customers` (chitiet_cn over the month's KHDM,
// chitiet_cn_nt over KHTH): the kind loaicn1 (PHAITHU or PHAITRA, its word in txtLoai), makh1,
// makh2 (customers, their names in Tensp1, Tensp2), then the currency switches bcnt1, bcnt2,
// hidden on opening and shown once a from-customer `foreign` holds for is left.
shell::DialogDescription customerRangeDialog(const char* name, ChitietCn& values,
                                             const shell::LookupCatalog& customers,
                                             ForeignCode foreign);

// chitiet_cn over the working month's KHDM.
shell::DialogDescription describe(ChitietCn& values, const shell::DialogPlace& place);

}  // namespace quvel::ledger
