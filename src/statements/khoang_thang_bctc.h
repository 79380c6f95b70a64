// The dialog of the statement run, khoang_thang_bctc ("Chän th«ng sè"): the month range (th1,
// nm1 to th2, nm2) and the statement kind loaibc1, which open with the last ones kept in the
// settings (tuthang, denthang as "MM/YYYY", loaibc) and are written back once they pass the
// blank and order tests; the kinds the kind box offers, in its order, with the title the text
// beside it shows; and what its form and the headless runner need of it.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/status.h"
#include "shell/reports/range_variables.h"

namespace quvel::statements {

struct KhoangThangBctc {
    std::string th1, nm1;  // text 2 and text 4
    std::string th2, nm2;
    std::string loaibc1;  // the statement kind, upper case
    bool btv = false;     // true after OK, false after Cancel; the window box leaves it
};

// The dialog as the run calls it: it takes the values the run filled (btv false) and gives them
// back as the user left them. The Qt form implements it for the program (statements/forms),
// tests answer from a script, the headless runner from its FIELD=VALUE answers.
class StatementDialogs {
  public:
    virtual ~StatementDialogs() = default;

    virtual KhoangThangBctc khoang_thang_bctc(KhoangThangBctc values) = 0;
};

// The kind box's list: "CDKT,KQKD,LCTT,TMBC,TKQT,NSNN,KQKD_MAU2,LCTT_GT,CDKT48,KQKD48".
const std::vector<std::string>& statementKindList();

// The title the text beside the kind box shows for a value (VNI): that of the family the trimmed
// value begins with (CDKT, KQKD, LCTT, TMBC, TKQT, NSNN); blank for any other value.
std::string statementKindTitle(std::string_view kind);

// th1, nm1 := tuthang; th2, nm2 := denthang; loaibc1 := loaibc (trailing blanks off); btv false.
Result<KhoangThangBctc> khoangThangBctcFromSettings(const std::filesystem::path& dataFolder);
// tuthang := th1 + "/" + nm1, denthang := th2 + "/" + nm2, loaibc := loaibc1.
Status saveKhoangThangBctc(const std::filesystem::path& dataFolder, const KhoangThangBctc& values);

// th1, nm1, th2, nm2 (2, 4, 2, 4 characters), loaibc1 (9 characters).
std::vector<shell::RangeVariable> rangeVariables(KhoangThangBctc& values,
                                                 const shell::RangePlace& place);

}  // namespace quvel::statements
