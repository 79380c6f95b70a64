// The account-range dialog khoang_tk of the two ledgers, as its callers see it: its description,
// the values it opens with (the last range and level switches kept in the settings, then the
// parent switch at "K" and the leaf switch at "C" whatever was kept, the currency switches at
// "K" and "C"), the write-back after OK, and what its form and the headless runner need: the
// chart of the working month for its two account fields, the word beside a switch, and whether
// an account is a foreign-currency one (which shows the currency switches).
// Requires nothing of the order of the ends: the ledgers test nothing but that both are filled.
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

inline constexpr int kAccountWidth = 8;

struct KhoangTk {
    std::string sotk1, sotk2;  // text 8: from- and to-account
    std::string cap1 = "K";    // "C" takes the parent accounts of the range
    std::string cap2 = "C";    // "C" takes the leaf accounts
    std::string bcnt1 = "K";   // foreign-currency report
    std::string bcnt2 = "C";   // local-currency report
    bool btv = false;
};

// sotk1, sotk2 from tutk, dentk; cap1, cap2 from tkcap1, tkcap2; bcnt1 "K", bcnt2 "C"; btv false.
Result<KhoangTk> khoangTkFromSettings(const std::filesystem::path& dataFolder);
// The values the dialog shows when it opens: the caller's accounts, parents "K", leaves "C", and
// the currency switches as they came (hidden until a foreign-currency from-account is left).
KhoangTk khoangTkOnOpening(KhoangTk values);
// tutk, dentk, tkcap1, tkcap2 := sotk1, sotk2, cap1, cap2.
Status saveKhoangTk(const std::filesystem::path& dataFolder, const KhoangTk& values);

// The working month's chart for the account fields (full lookup).
shell::LookupCatalog bookAccountCatalog(const std::filesystem::path& dataFolder,
                                        data::Period month);
// True when the chart holds the account (exactly) and its tknt is "C".
bool isForeignAccount(const std::filesystem::path& dataFolder, data::Period month,
                      std::string_view sotk);

// The account-range dialog `name` over `accounts` (khoang_tk over the month's chart, khoang_tk_nt
// over TKTH): sotk1, sotk2 (accounts, their names in txtTen1, txtTen2), the level switches cap1,
// cap2, then the currency switches bcnt1, bcnt2, hidden on opening and shown once a from-account
// `foreign` holds for is left.
shell::DialogDescription accountRangeDialog(const char* name, KhoangTk& values,
                                            const shell::LookupCatalog& accounts,
                                            ForeignCode foreign);

// khoang_tk over the working month's chart.
shell::DialogDescription describe(KhoangTk& values, const shell::DialogPlace& place);

}  // namespace quvel::ledger
