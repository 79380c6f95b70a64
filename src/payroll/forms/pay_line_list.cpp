/*
 * Shows the current employee's pay lines in a modal list and ties its keys to adding, editing and
 * deleting. Adding and editing go through an opener given by the caller, so the list does not
 * depend on the form; deleting works directly on the same table. The caller's keys are suspended
 * before the list is built and return only after it is destroyed.
 */
#include "payroll/forms/pay_line_list.h"

#include "payroll/pay_lines.h"
#include "platform/table/table.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "platform/ui/discard_keys.h"
#include "platform/ui/key_levels.h"
#include "platform/ui/line_list_screen.h"
#include "platform/ui/screen_text.h"
#include "shell/catalog/forms/catalog_list.h"
#include "shell/catalog/forms/list_keys.h"

namespace quvel::payroll::forms {

namespace {

using shell::forms::listColumn;

constexpr const char* kAmount = "99,999,999";
constexpr const char* kDays = "99.9";

QString listTitle(const std::string& manv) {
    // The fixed words are TCVN3 and the employee code VNI, so the pieces are converted separately
    // and joined as screen text.
    return ui::screenText(text::Code::Tcvn3, text::tcvn3("CËp nhËt luong chi tiet: ")) +
           ui::screenText(text::Code::Vni, text::trimRight(manv)) +
           ui::screenText(text::Code::Tcvn3,
                          text::tcvn3(" (F2 hoÆc Enter-Thªm | F3-Söa | F8-Xãa)"));
}

}  // namespace

std::vector<ui::BrowseColumn> payLineListColumns() {
    // lcb and xeploai pass no picture and take listColumn's default.
    return shell::forms::browseColumns({
        listColumn("lcb", "Löông CB"),
        listColumn("pcnl", "PC naêng löïc", kAmount),
        listColumn("ngaychuan", "Ngaøy chuaån", kDays),
        listColumn("ngaycong", "NC", kDays),
        listColumn("truphep", "Tröø P", kDays),
        listColumn("chinhsach", "CS", kDays),
        listColumn("luongnc", "Löông NC", kAmount),
        listColumn("pcdoanhso", "PC doanh soá", kAmount),
        listColumn("pcdatdo", "PC ñaét ñoû", kAmount),
        listColumn("pchqabc", "PC hieäu quûa", kAmount),
        listColumn("xeploai", "Xeáp loaïi"),
        listColumn("tongcong", "Toång coäng", kAmount),
        listColumn("trubhxh", "BHXH5%", kAmount),
        listColumn("trubhyt", "BHYT1%", kAmount),
        listColumn("thuetncn", "Thueá TNCN", kAmount),
        listColumn("tamung", "Taïm öùng", kAmount),
        listColumn("cuocdt", "Cöôùc ÑT", kAmount),
        listColumn("trukhac", "Tröø khaùc", kAmount),
    });
}

void NV_CHITIET(const shell::ProgramHost& host, Employees& employees, const PayLineFormOpener& form,
                QWidget* parent) {
    table::Table& staff = employees.employees();
    // With no current employee there is neither a code for the title nor a set of lines to show.
    if (staff.eof() || staff.bof() || staff.count() == 0) return;
    ui::discardPendingKeys();
    ui::KeyLevels& keys = *host.keys;
    const ui::KeyLevel suspended = keys.suspend();  // the screen's keys rest meanwhile
    table::Table& lines = employees.payLines();
    // The actions must exist before the list is built, yet need it as the parent of the forms they
    // open. They capture this pointer by reference and so find it set by the time a key is
    // pressed.
    ui::LineListScreen* list = nullptr;
    const ui::DetailKeys actions{
        [&] {
            if (form) form(shell::EditMode::Add, list);
        },
        [&] {
            // Past the end there is no line to edit, whereas adding needs none.
            if (form && !lines.eof()) form(shell::EditMode::Edit, list);
        },
        [&] { removePayLine(lines, host.context.prompter, host.context.session.m_tenct); }};
    ui::LineListScreen view(lines, payLineListColumns(), listTitle(staff.getString("manv")), keys,
                            actions, parent);
    list = &view;
    view.exec();
}

}  // namespace quvel::payroll::forms
