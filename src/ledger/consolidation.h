// The gathering of a range of months into the month-range work tables (TONGHOP1): TKTH and KHTH
// hold each account and customer once, CTCTTH, HDDRTH and HDDVTH every posting and invoice line
// of every month, month after month, each month's lines in its table's stored order, stamped
// with their month ("MM/YYYY" and three blanks) where the program's variant says so. Rows are
// copied field by field by name. Which tables a program builds, and whether it stamps, is one
// row of the variants table (consolidationVariant); the gathering itself is one function.
//
// The accounts and customers of the range are the first month's rows, and after them the ones a
// later month brings first, in the order they first appear (the work tables are read through
// their tags). The openings follow one rule for every range program and the statement run: the
// range opens on the first month's state. So:
//   - an account or customer missing from the first month stands with the row of the earliest
//     month that has it and its openings set to 0, so the range still balances; it is named in
//     the findings when its own month holds an opening that is not 0, so the user sees why its
//     closing differs from that month's books;
//   - a code twice in the first month's TK or KHDM keeps its first row, and a row with a blank
//     code is left out, so no opening counts twice; each row left out is named in the findings.
// The range posting check writes the findings into KQKT with its own.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/period.h"
#include "ledger/range_period.h"
#include "platform/base/prompter.h"
#include "platform/base/status.h"
#include "platform/text/decimal.h"
#include "shell/catalog/field_lookup.h"

namespace quvel::ledger {

// The tables a program's gathering builds, and whether its line tables get their month.
struct ConsolidationVariant {
    bool accounts = false;   // TKTH
    bool customers = false;  // KHTH
    bool lines = false;      // CTCTTH
    bool sales = false;      // HDDRTH
    bool purchases = false;  // HDDVTH
    bool stamp = false;      // thang on the line tables it builds
};

// The variant of a range program by its name (case folded): socai_chitiet_nt, socai_tonghop_nt,
// socai_ct_ngay, bang_cdps_nt, chitiet_cn_nt, tonghop_cn_nt, tim_sotien, tim_doiung,
// bk_02gtgt_nt, bk_03gtgt_nt, bk_02gtgt_nhom, bk_03gtgt_nhom; none for any other name.
std::optional<ConsolidationVariant> consolidationVariant(std::string_view program);

// One account or customer row the gathering left out or opened at 0.
struct ConsolidationFinding {
    enum class Kind {
        DuplicateAccount,   // a second row of a code in the first month's TK: left out
        DuplicateCustomer,  // the same in KHDM
        BlankAccount,       // a row of the first month's TK without a number: left out
        BlankCustomer,      // a row of the first month's KHDM without a code: left out
        LaterAccount,       // first found in `month`, where its opening is not 0: opened at 0
        LaterCustomer,
    };
    Kind kind = Kind::DuplicateAccount;
    data::Period month{1, data::kFirstYear};  // the month whose row it is
    std::string code;                         // sotk or makh, trailing blanks off
    std::string name;                         // tentk or tenkh, trailing blanks off
    text::Decimal debit, credit;  // the row's local openings (a customer's 131 and 331 summed)
};

// Builds the variant's tables in the data folder (made when missing, emptied first) from the
// months of `period`, showing the passing note "Chöông trình ñang toång hôïp soá lieäu ñeán
// thaùng: MM/YYYY" for each month. A table that cannot be read or written stops it with its
// error, which names the file.
// Requires: every month of the period has its tables (askMonthRange, askDateRange).
Result<std::vector<ConsolidationFinding>> consolidate(const std::filesystem::path& dataFolder,
                                                      const RangePeriod& period,
                                                      const ConsolidationVariant& variant,
                                                      Prompter& prompter);

// The text of a month-range line table's thang for a month: "03/2024" and three blanks.
std::string rangeMonthStamp(data::Period month);

// TKTH of the data folder as the range dialogs look accounts up in it (tag sotk, short lookup),
// beside shell::monthRangeCustomers.
shell::LookupCatalog monthRangeAccounts(const std::filesystem::path& dataFolder);

}  // namespace quvel::ledger
