/*
 * Moves the date range and the seven flags between the settings, a KhoangNgay1 and the dialog's
 * description. Reading and saving walk the same table, switches(), so they cannot disagree about
 * which field holds which flag. describe keeps a second table, because it also needs labels and
 * word boxes, so a new switch has to be entered in both.
 */
#include "books/khoang_ngay1.h"

#include <array>
#include <utility>

#include "ledger/book_dialog_variables.h"
#include "platform/text/literal.h"
#include "shell/reports/khoang_ngay.h"
#include "shell/reports/range_settings.h"

namespace quvel::books {

namespace {

// Each switch with its settings field.
std::array<std::pair<std::string KhoangNgay1::*, const char*>, 7> switches() {
    // The array's size is fixed: an eighth entry would not compile, while a missing one would
    // leave a null member pointer and a null field name for the loops to use.
    return {{{&KhoangNgay1::pt1, "pt"},
             {&KhoangNgay1::pc1, "pc"},
             {&KhoangNgay1::bc1, "bc"},
             {&KhoangNgay1::bn1, "bn"},
             {&KhoangNgay1::bt1, "bt"},
             {&KhoangNgay1::mt1, "mt"},
             {&KhoangNgay1::pk1, "pk"}}};
}

}  // namespace

// The first field that cannot be read ends the reading with its status, so the caller never gets a
// half-filled choice. btv keeps its default, false.
Result<KhoangNgay1> khoangNgay1FromSettings(const std::filesystem::path& dataFolder) {
    KhoangNgay1 values;
    auto from = shell::readSettingDate(dataFolder, "tungay");
    if (!from) return from.status();
    auto to = shell::readSettingDate(dataFolder, "denngay");
    if (!to) return to.status();
    values.ngay1 = *from;
    values.ngay2 = *to;
    for (const auto& [member, field] : switches()) {
        auto flag = shell::readSettingText(dataFolder, field);
        if (!flag) return flag.status();
        // The text is kept as read, padding included; bangke_ct trims it when it tests the flag.
        values.*member = *flag;
    }
    return values;
}

Status saveKhoangNgay1(const std::filesystem::path& dataFolder, const KhoangNgay1& values) {
    std::vector<shell::SettingValue> stored = {{"tungay", values.ngay1},
                                               {"denngay", values.ngay2}};
    // With pt1 "K", for example, the pair {"pt", "K"} is added. All nine values then go out in one
    // writeSettings call, and btv is not among them.
    for (const auto& [member, field] : switches()) stored.push_back({field, values.*member});
    return shell::writeSettings(dataFolder, stored);
}

shell::DialogDescription describe(KhoangNgay1& values, const shell::DialogPlace&) {
    struct Switch {
        const char* name;
        std::string KhoangNgay1::*member;
        const char* labelVni;
        const char* wordBox;
    };
    // The names here are the dialog's variables (pt1), not the settings fields (pt) that
    // switches() uses.
    const Switch switches[] = {{"pt1", &KhoangNgay1::pt1, "Phieáu thu:", "txtPt"},
                               {"pc1", &KhoangNgay1::pc1, "Phieáu chi:", "txtPc"},
                               {"bc1", &KhoangNgay1::bc1, "Baùo coù:", "txtBc"},
                               {"bn1", &KhoangNgay1::bn1, "Baùo nôï:", "txtBn"},
                               {"bt1", &KhoangNgay1::bt1, "Baùn thieáu:", "txtBt"},
                               {"mt1", &KhoangNgay1::mt1, "Mua thieáu:", "txtMt"},
                               {"pk1", &KhoangNgay1::pk1, "Phieáu khaùc:", "txtPk"}};
    std::vector<shell::DialogField> fields = {shell::fromDateField(values.ngay1),
                                              shell::toDateField(values.ngay2)};
    for (const Switch& each : switches) {
        shell::DialogField field =
            shell::choiceField(each.name, values.*each.member, {"C", "K"}, ledger::switchWord,
                               each.wordBox, text::vni(each.labelVni));
        field.width = 1;
        field.typed = true;
        field.wordWhenLeft = true;
        fields.push_back(std::move(field));
    }
    return shell::dialog("khoang_ngay1", std::move(fields));
}

}  // namespace quvel::books
