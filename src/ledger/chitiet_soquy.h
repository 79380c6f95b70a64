// The account dialog chitiet_soquy of the cash and bank books (the month-range cash book uses it
// too): its description, its start (the book's fixed account from the settings, without blanks;
// the currency switches at "K" and "C"), and the write-back after OK, which keeps the chosen
// account, without blanks, in tutk, where the ledgers find it as their from-account.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "data/period.h"
#include "ledger/cash_book.h"
#include "platform/base/status.h"
#include "shell/dialogs/dialog_description.h"

namespace quvel::ledger {

struct ChitietSoquy {
    std::string sotk1;        // text 8: the book's account
    std::string bcnt1 = "K";  // foreign-currency report
    std::string bcnt2 = "C";  // local-currency report
    bool btv = false;
};

// sotk1 := tk_thuchi (cash) or tk_tiengoi (bank) without blanks.
Result<ChitietSoquy> chitietSoquyFromSettings(const std::filesystem::path& dataFolder,
                                              CashBookKind kind);
// tutk := sotk1 without blanks.
Status saveChitietSoquy(const std::filesystem::path& dataFolder, const ChitietSoquy& values);

// sotk1 (an account of the working month's chart, its name in txtTen1), then the currency
// switches bcnt1, bcnt2, hidden on opening and shown once a foreign-currency account is left.
shell::DialogDescription describe(ChitietSoquy& values, const shell::DialogPlace& place);

}  // namespace quvel::ledger
