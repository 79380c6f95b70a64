// The level dialog khoang_cap of the trial balances ("Chän th«ng sè"): its two switches, cap1
// ("C" lists the parent accounts) and cap2 ("C" lists the leaf accounts), which open with the
// last ones kept in the settings (tkcap1, tkcap2) and are written back after OK; and its
// description. The month's trial balance keeps the switches only when neither is blank; the one
// over a range of months keeps them first and refuses a blank one after.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/base/status.h"
#include "shell/dialogs/dialog_description.h"

namespace quvel::ledger {

struct KhoangCap {
    std::string cap1;  // text 1: all parent accounts
    std::string cap2;  // text 1: all leaf accounts
    bool btv = false;
};

// cap1, cap2 := tkcap1, tkcap2; btv false.
Result<KhoangCap> khoangCapFromSettings(const std::filesystem::path& dataFolder);
// tkcap1, tkcap2 := cap1, cap2.
Status saveKhoangCap(const std::filesystem::path& dataFolder, const KhoangCap& values);
// True when either switch is blank (the run ends without a trial balance).
bool hasBlankSwitch(const KhoangCap& values);

// cap1, cap2: "C"/"K" switches with their words (txtCap1, txtCap2).
shell::DialogDescription describe(KhoangCap& values, const shell::DialogPlace& place);

}  // namespace quvel::ledger
