// The two switch dialogs of the VAT invoice lists ("Chän th«ng sè"), as their programs ask them
// of the host's dialog service: khoang_daura of the sales lists (the rate switches ts1 to ts3, the
// declarability switch ts4, the layout ts5) and khoang_dauvao of the purchase lists (the
// document-type switches bc1 to bc6, the declarability switches bc7 and bc8, the layout ts5).
// Each switch is a drop-down the user may also type in (typed text upper-cased and kept as
// typed), with a read-only word box beside it written once the switch loses the focus. Each run
// opens its dialog with the presets (the values structs' defaults; nothing is kept in the
// settings) and gets the values back as the user left them, with btv true after OK and false
// after Cancel or Esc; closing the window by its box gives btv back unchanged. The headless
// runner answers by the variables' names (ts1=K ts5=BINHTHUONG).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "shell/dialogs/dialog_description.h"

namespace quvel::ledger {

// The layout names of ts5.
inline constexpr std::string_view kPlainVatLayout = "BINHTHUONG";
inline constexpr std::string_view kGroupedVatLayout = "THONGTU60";
// The widest value ts5 takes from the headless runner.
inline constexpr int kVatLayoutWidth = 12;

struct KhoangDaura {
    std::string ts1 = "C";  // rate 0
    std::string ts2 = "C";  // rate 5
    std::string ts3 = "C";  // rate 10
    std::string ts4 = "C";  // also the invoices that do not qualify for the VAT return
    std::string ts5 = std::string(kGroupedVatLayout);
    bool btv = false;
};

struct KhoangDauvao {
    std::string bc1 = "C";  // GTKT
    std::string bc2 = "C";  // GTTT
    std::string bc3 = "C";  // TKHQ
    std::string bc4 = "C";  // BLNT
    std::string bc5 = "C";  // GNT
    std::string bc6 = "C";  // CT_KHAC
    std::string bc7 = "K";  // also the documents that do not qualify
    std::string bc8 = "K";  // only the documents that do not qualify
    std::string ts5 = std::string(kGroupedVatLayout);
    bool btv = false;
};

// True when a switch the run needs is blank: ts1 to ts4; bc1 to bc7 (a blank bc8 is off).
bool hasBlankSwitch(const KhoangDaura& values);
bool hasBlankSwitch(const KhoangDauvao& values);

// The word beside ts5: "Bình thöôøng" for "BINHTHUONG", "Thoâng tö 60" otherwise (VNI). The
// other switches show switchWord (book_dialog_variables.h).
std::string layoutWord(std::string_view layout);

// ts1 .. ts4 (one character each from the headless runner), ts5; bc1 .. bc8, ts5.
shell::DialogDescription describe(KhoangDaura& values, const shell::DialogPlace& place);
shell::DialogDescription describe(KhoangDauvao& values, const shell::DialogPlace& place);

}  // namespace quvel::ledger
