// The two dialogs of the ledgers and debt books over a range of months or dates: khoang_tk_nt,
// the account-range dialog of the ledgers, and chitiet_cn_nt, the customer-range dialog of the
// receivable and payable books. They are the working month's khoang_tk and chitiet_cn over the
// month-range tables just gathered: their accounts are looked up in TKTH and their customers in
// KHTH (full lookup), the currency switches shown after a foreign-currency from-account or
// from-customer is left. khoang_tk_nt opens on the range and the level switches kept in the
// settings, parents "K" and leaves "C" whatever was kept; chitiet_cn_nt opens on the customer
// range kept in the settings (tumakh, denmakh), receivables, the switches at "K" and "C".
// Both are described beside their values and asked of the dialog service.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "ledger/chitiet_cn.h"
#include "ledger/khoang_tk.h"
#include "platform/base/status.h"
#include "shell/catalog/field_lookup.h"
#include "shell/dialogs/dialog_service.h"

namespace quvel::ledger {

struct KhoangTkNt : KhoangTk {};
struct ChitietCnNt : ChitietCn {};

// khoang_tk_nt opened on the values khoangTkNtStart gives and the answer kept in the settings
// (the range is kept before it is checked); the answer, or nothing when Cancel or a blank account
// bound ends the run.
Result<std::optional<KhoangTkNt>> askKhoangTkNt(const std::filesystem::path& dataFolder,
                                                shell::DialogService& dialogs);

// The values khoang_tk_nt opens with (khoangTkFromSettings, then khoangTkOnOpening).
Result<KhoangTkNt> khoangTkNtStart(const std::filesystem::path& dataFolder);
// The values chitiet_cn_nt opens with: makh1, makh2 from tumakh, denmakh.
Result<ChitietCnNt> chitietCnNtStart(const std::filesystem::path& dataFolder);

// TKTH and KHTH of the data folder for the dialogs' code fields (full lookup).
shell::LookupCatalog rangeBookAccounts(const std::filesystem::path& dataFolder);
shell::LookupCatalog rangeBookCustomers(const std::filesystem::path& dataFolder);
// True when TKTH holds the account (KHTH the customer) exactly and its tknt (khnt) is "C".
bool isForeignRangeAccount(const std::filesystem::path& dataFolder, std::string_view sotk);
bool isForeignRangeCustomer(const std::filesystem::path& dataFolder, std::string_view makh);

// The dialogs of khoang_tk and chitiet_cn, their codes over TKTH and KHTH.
shell::DialogDescription describe(KhoangTkNt& values, const shell::DialogPlace& place);
shell::DialogDescription describe(ChitietCnNt& values, const shell::DialogPlace& place);

}  // namespace quvel::ledger
