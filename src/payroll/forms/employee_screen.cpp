/*
 * Shows the employees above the pay lines of the current one, with the photo at the side, and runs
 * the screen's keys. A change of current row leads to onCurrentChanged, which filters the pay
 * lines by the employee's code and looks up the photo. Each key's work passes through runKey,
 * which rests the keys during the work and then redraws everything from the tables. The grids,
 * forms and reports share the tables held by Employees, so the current row there decides what a
 * key acts on. The flag m_them, set by the filter, governs whether an employee may be added.
 */
#include "payroll/forms/employee_screen.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "payroll/employee_filter.h"
#include "payroll/forms/employee_form.h"
#include "payroll/forms/employee_name_columns.h"
#include "payroll/forms/pay_line_form.h"
#include "payroll/pay_slip.h"
#include "platform/report/picture_decoder.h"
#include "platform/table/table.h"
#include "platform/text/literal.h"
#include "platform/ui/browse_grid.h"
#include "platform/ui/browse_model.h"
#include "platform/ui/cac_nut.h"
#include "platform/ui/discard_keys.h"
#include "platform/ui/screen_text.h"
#include "shell/catalog/forms/catalog_list.h"
#include "shell/catalog/forms/list_keys.h"
#include "shell/program_run.h"

namespace quvel::payroll::forms {

namespace {

using shell::EditMode;
using shell::forms::listColumn;

constexpr const char* kAmount = "99,999,999";
constexpr int kLinesShown = 4;
// Used both as the label's fixed size and as the size given to the decoder, so change them
// together by changing this.
const QSize kPhotoSize(160, 200);

// The payroll variant of the list screens' bar: no invoice buttons, its own captions for the
// contract view and the pay lines.
const ui::BarButton kEmployeeBar[] = {
    {"Command1", "\\<Theâm -F2", Qt::Key_F2},      {"Command2", "\\<Söûa -F3", Qt::Key_F3},
    {"Command3", "\\<Xoùa -F8", Qt::Key_F8},       {"Command4", "X\\<em HÑ-F12", Qt::Key_F12},
    {"Command6", "Trích \\<loïc -F7", Qt::Key_F7}, {"Command7", "Th\\<oaùt", std::nullopt},
    {"Command8", "\\<Löông  NV -F5", Qt::Key_F5},
};

// The two name columns point into `names`, which must therefore outlive the model built from this
// result.
std::vector<ui::BrowseColumn> employeeColumns(const EmployeeNameColumns& names) {
    return shell::forms::browseColumns({
        listColumn("manv", "Maõ NV"),
        listColumn("honv", "Hoï nhaân vieân"),
        listColumn("tennv", "Teân NV"),
        names.position(text::vni("Chöùc vuï")),
        names.department(text::vni("Boä phaän")),
        listColumn("luongtt", "Löông TT", kAmount),
        listColumn("hesoluong", "Heä soá", "99.99"),
        listColumn("lcb", "Löông CB", kAmount),
        listColumn("sothanglv", "TGLV", "999"),
    });
}

std::vector<ui::BrowseColumn> lineColumns() {
    return shell::forms::browseColumns({
        listColumn("pcnl", "PC naêng löïc", kAmount),
        listColumn("luongnc", "Löông NC", kAmount),
        listColumn("pcdoanhso", "PC doanh soá", kAmount),
        listColumn("pcdatdo", "PC ñaét ñoû", kAmount),
        listColumn("pchqabc", "PC hieäu quûa", kAmount),
        listColumn("tongcong", "Toång coäng", kAmount),
        listColumn("conlanh", "Coøn laõnh", kAmount),
    });
}

}  // namespace

// The handlers hold the host and the employees by reference, so both must outlive the screen that
// uses them. The result of NV_F3 is not needed, as runKey redraws whether or not anything was
// saved. The filter's result is passed on, because the screen keeps it as m_them.
EmployeeScreenKeys employeeScreenKeys(const shell::ProgramHost& host, Employees& employees) {
    EmployeeScreenKeys keys;
    keys.employeeForm = [&host, &employees](EditMode mode, bool filtered, QWidget* parent) {
        NV_F3(host, employees, mode, filtered, parent);
    };
    keys.payLineForm = [&host, &employees](EditMode mode, QWidget* list) {
        NV_CT_F3(host, employees, mode, list);
    };
    keys.filter = [&host, &employees] { return trichloc(host, employees); };
    keys.paySlip = [&host, &employees] {
        (void)shell::tellFailure(host.context, BC51_khac(host, employees));
    };
    return keys;
}

EmployeeScreen::EmployeeScreen(const shell::ProgramHost& host, Employees& employees,
                               EmployeeScreenKeys keys, QWidget* parent)
    : QDialog(parent), m_host(host), m_employees(employees), m_keys(std::move(keys)) {
    setObjectName(QStringLiteral("cn_nhanvien"));
    setModal(true);
    setWindowTitle(ui::screenText(
        text::Code::Tcvn3,
        text::tcvn3("Danh môc nh©n viªn (F2-Thªm | F3-Söa  | F8-Xãa | F5 l¬ng | F6 Hîp ®ång | "
                    "F7 TrÝch läc | F12 In NV)")));

    // Created before the employee model, whose name columns read the catalogs held here.
    m_names = std::make_unique<EmployeeNameColumns>(
        shell::CatalogPlace{m_host.context.session.ddata1, m_employees.month()});
    m_employeeModel =
        std::make_unique<ui::BrowseModel>(m_employees.employees(), employeeColumns(*m_names));
    m_lineModel = std::make_unique<ui::BrowseModel>(m_employees.payLines(), lineColumns());
    m_employeeGrid = ui::styledGrid(this, "Grid1", m_employeeModel.get());
    m_lineGrid = ui::styledGrid(this, "Grid2", m_lineModel.get());
    m_lineGrid->setFixedHeight(m_lineGrid->heightForRows(kLinesShown));
    m_photo = new QLabel(this);
    m_photo->setObjectName(QStringLiteral("photo"));
    m_photo->setFixedSize(kPhotoSize);
    m_photo->setAlignment(Qt::AlignCenter);
    m_photo->setFrameShape(QFrame::Box);

    auto* lists = new QVBoxLayout;
    lists->addWidget(m_employeeGrid, 1);
    lists->addWidget(m_lineGrid);
    auto* body = new QHBoxLayout;
    body->addLayout(lists, 1);
    body->addWidget(m_photo, 0, Qt::AlignTop);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body, 1);
    m_bar = new ui::CacNut(*m_host.keys, this, kEmployeeBar);
    layout->addWidget(m_bar);
    resize(900, 600);

    // The signal comes only when the grid's current row changes, so with an empty list it may not
    // come at all. That is why onCurrentChanged is also called directly below, once followTable
    // has put the grid on the table's row.
    connect(m_employeeGrid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { onCurrentChanged(); });
    bindKeys();
    m_employeeGrid->followTable();
    onCurrentChanged();
    showAddButton();
}

// The key level is given up first, before the grids and models go, so that no key can reach a
// screen being taken apart.
EmployeeScreen::~EmployeeScreen() { m_level.release(); }

void EmployeeScreen::bindKeys() {
    // Makes the handler for one mode. m_them is read when the key is pressed, not when it is
    // bound, and is turned round because the form asks whether a filter is on: after a filter
    // returns false, F2 passes `filtered` as true.
    auto form = [this](EditMode mode) {
        return [this, mode] {
            runKey([this, mode] {
                if (m_keys.employeeForm) m_keys.employeeForm(mode, !m_them, this);
            });
        };
    };
    m_level = m_host.keys->push(
        this, {{Qt::Key_F2, form(EditMode::Add)},
               {Qt::Key_F3, form(EditMode::Edit)},
               {Qt::Key_F8,
                [this] {
                    runKey([this] {
                        m_employees.remove(m_host.context.prompter, m_host.context.session.m_tenct);
                    });
                }},
               {Qt::Key_F5,
                [this] {
                    runKey([this] { NV_CHITIET(m_host, m_employees, m_keys.payLineForm, this); });
                }},
               {Qt::Key_F7,
                [this] {
                    runKey([this] {
                        // The new value is stored inside the action, so runKey's closing
                        // showAddButton already sees it. Without a filter handler the old value
                        // stays.
                        if (m_keys.filter) m_them = m_keys.filter();
                    });
                }},
               {Qt::Key_F12, [this] { runKey(m_keys.paySlip); }}});
}

// Keys typed ahead are dropped before the action, so they cannot answer a question it opens, and
// again after it, so leftovers do not act on the list. An empty action is skipped, but the screen
// is still redrawn.
void EmployeeScreen::runKey(const std::function<void()>& action) {
    ui::discardPendingKeys();
    if (action) {
        // The screen's keys rest while a form, list or question is open over it.
        const ui::KeyLevel suspended = m_host.keys->suspend();
        action();
    }
    ui::discardPendingKeys();
    refreshAll();
    showAddButton();
}

// Rows may have changed while another window was in front, so the button and both lists are
// brought up to date on return. The event still goes on to QDialog.
bool EmployeeScreen::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) {
        showAddButton();
        refreshAll();
    }
    return QDialog::event(event);
}

// The model rereads the table before the grid moves to its current row. The last call is explicit
// because the grid's row can stay the same while the employee on it has changed, for example when
// a deleted row is replaced by the next one.
void EmployeeScreen::refreshAll() {
    m_employeeModel->refresh();
    m_employeeGrid->followTable();
    onCurrentChanged();
}

void EmployeeScreen::showAddButton() {
    if (QPushButton* add = m_bar->button(QStringLiteral("Command1"))) add->setEnabled(m_them);
}

// The filter stays on the pay lines after this function ends, so it holds copies of the code and
// of `any`. With no current employee it refuses every row, leaving the lower list empty. Codes are
// compared whole, so NV1 does not bring in the lines of NV10.
void EmployeeScreen::onCurrentChanged() {
    table::Table& staff = m_employees.employees();
    const bool any = !staff.eof() && !staff.bof() && staff.count() > 0;
    const std::string manv = any ? staff.getString("manv") : std::string();
    m_employees.payLines().setFilter(
        [any, manv](const table::RecordView& row) { return any && row.raw("manv") == manv; });
    // The former current line may belong to another employee, so the table moves to the first line
    // that passes the new filter before the model and grid follow it.
    m_employees.payLines().goTop();
    m_lineModel->refresh();
    m_lineGrid->followTable();
    showPhoto();
    update();
}

// The old picture is cleared first, so that each early return leaves an empty box instead of the
// previous employee's photo. The seek moves the notes table's current row, and an employee without
// a note row has no photo to show.
void EmployeeScreen::showPhoto() {
    m_photo->setPixmap(QPixmap());
    table::Table& staff = m_employees.employees();
    if (staff.eof() || staff.bof() || staff.count() == 0) return;
    table::Table& notes = m_employees.notes();
    if (!notes.seek(staff.getString("manv"), table::SeekMode::Exact)) return;
    // A stored photo that does not decode shows as none.
    const QImage image = report::decodePicture(notes.getMemo("photo"), kPhotoSize);
    if (!image.isNull()) m_photo->setPixmap(QPixmap::fromImage(image));
}

}  // namespace quvel::payroll::forms
