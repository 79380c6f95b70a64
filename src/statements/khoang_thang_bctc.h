// The dialog of the statement run, khoang_thang_bctc ("Chän th«ng sè"): the month range (th1,
// nm1 to th2, nm2) and the statement kind loaibc1, which open with the last ones kept in the
// settings (tuthang, denthang as "MM/YYYY", loaibc) and are written back once they pass the
// blank and order tests; the kinds the kind box offers, in its order, with the title the text
// beside it shows; and its description, which the dialog service draws, answers or scripts.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/status.h"
#include "shell/dialogs/dialog_description.h"

namespace quvel::statements {

struct KhoangThangBctc {
    std::string th1, nm1;  // text 2 and text 4
    std::string th2, nm2;
    std::string loaibc1;  // the statement kind, upper case
    bool btv = false;     // true after OK, false after Cancel; the window box leaves it
};

// The kind box's list: "CDKT,KQKD,LCTT,TMBC,TKQT,NSNN,KQKD_MAU2,LCTT_GT,CDKT48,KQKD48".
const std::vector<std::string>& statementKindList();

// The title the text beside the kind box shows for a value (VNI): that of the family the trimmed
// value begins with (CDKT, KQKD, LCTT, TMBC, TKQT, NSNN); blank for any other value.
std::string statementKindTitle(std::string_view kind);

// loaibc1 holds at most this many characters (KQKD_MAU2, the longest kind).
inline constexpr int kKindWidth = 9;

// The kind's list loaibc1 labelled `label` (VNI) over `kinds`, taking typed text in capitals up
// to kKindWidth characters, with the kind's title (statementKindTitle) in `titleBox` once left.
shell::DialogField statementKindField(std::string& kind, std::vector<std::string> kinds,
                                      std::string titleBox, std::string label);

// th1, nm1 := tuthang; th2, nm2 := denthang; loaibc1 := loaibc (trailing blanks off); btv false.
Result<KhoangThangBctc> khoangThangBctcFromSettings(const std::filesystem::path& dataFolder);
// tuthang := th1 + "/" + nm1, denthang := th2 + "/" + nm2, loaibc := loaibc1.
Status saveKhoangThangBctc(const std::filesystem::path& dataFolder, const KhoangThangBctc& values);

// khoang_thang_bctc: th1 "Tõ th¸ng:", nm1 "N¨m:", th2 "§Õn th¸ng:", nm2 "N¨m:" (digits, two and
// four) and loaibc1 "Baùo caùo:", the kinds' list that also takes typed text (capitals, at most
// nine characters), the kind's title in txtLoaibc beside it once it is left.
shell::DialogDescription describe(KhoangThangBctc& values, const shell::DialogPlace& place);

}  // namespace quvel::statements
