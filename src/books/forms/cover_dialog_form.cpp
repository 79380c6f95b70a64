/*
 * Builds the cover dialog from a BiaSosach and reads its boxes back into a new one. The four text
 * boxes share addBox for setup, readable() for checking and boxText() for reading, and the three
 * must use the same width for a given box. The report type is an editable list handled apart:
 * typeCode() reads it both for the result and for the title lookup when it loses the focus. The
 * prompter is held by reference and must outlive the form.
 */
#include "books/forms/cover_dialog_form.h"

#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "platform/text/codec.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "platform/ui/dialog_end.h"
#include "platform/ui/entry_box.h"
#include "platform/ui/entry_rules.h"
#include "platform/ui/field_row.h"
#include "platform/ui/screen_text.h"
#include "platform/ui/upper_case.h"

namespace quvel::books::forms {

namespace {

// Each width serves three times: as the box's limit, in the check of its bytes, and as the padded
// length of the value returned.
constexpr int kMonthWidth = 2;
constexpr int kYearWidth = 4;
constexpr int kAccountWidth = 8;

// Reads a box without prompting: text that gives no bytes comes back as blanks of the full width.
// This matters because values() may also be called after a close that did not accept, when the
// boxes need not be readable.
std::string boxText(const QLineEdit& box, int width) {
    auto bytes = ui::boxBytes(box, width);
    return text::padRight(bytes ? *bytes : std::string(), width);
}

}  // namespace

CoverDialogForm::CoverDialogForm(QWidget* parent, Prompter& prompter, const BiaSosach& values)
    : QDialog(parent), m_prompter(prompter) {
    setObjectName(QStringLiteral("CoverDialog"));
    setWindowTitle(ui::screenText(text::Code::Tcvn3, text::tcvn3("Chän th«ng sè")));
    setModal(true);
    auto* column = new QVBoxLayout(this);
    m_form = new QFormLayout;
    column->addLayout(m_form);

    // The two flags are digitsOnly and upperCase: the month and year take digits, while the
    // account boxes below take any text and upper-case it.
    m_th1 = addBox("th1", text::Code::Tcvn3, text::tcvn3("Th¸ng:"), kMonthWidth, true, false,
                   values.th1);
    m_nm1 =
        addBox("nm1", text::Code::Tcvn3, text::tcvn3("N¨m:"), kYearWidth, true, false, values.nm1);

    m_loaibc1 = new QComboBox(this);
    m_loaibc1->setObjectName(QStringLiteral("loaibc1"));
    m_loaibc1->setEditable(true);
    m_loaibc1->setInsertPolicy(QComboBox::NoInsert);
    for (const CoverType& type : coverTypes())
        m_loaibc1->addItem(QString::fromStdString(type.code));
    // Must follow the loop above, since adding the first item makes it current and would overwrite
    // the starting code.
    m_loaibc1->setEditText(ui::screenText(text::Code::Vni, text::trimRight(values.loaibc1)));
    m_loaibc1->installEventFilter(this);
    ui::upperCaseAsTyped(m_loaibc1);
    m_title = ui::sideBox(this, QStringLiteral("txtTieude"));
    auto* line = new QWidget(this);
    auto* pair = new QHBoxLayout(line);
    pair->setContentsMargins(0, 0, 0, 0);
    pair->addWidget(m_loaibc1, 2);
    pair->addWidget(m_title, 3);
    m_form->addRow(new QLabel(ui::screenText(text::Code::Vni, text::vni("Bìa baùo caùo")), this),
                   line);

    m_sotk1 = addBox("sotk1", text::Code::Vni, text::vni("Töø taøi khoaûn:"), kAccountWidth, false,
                     true, values.sotk1);
    m_sotk2 = addBox("sotk2", text::Code::Vni, text::vni("Ñeán taøi khoaûn:"), kAccountWidth, false,
                     true, values.sotk2);

    // The buttons get readable() as their check; the lambda holds `this`, which is valid because
    // m_end is a member of the form.
    m_end.addButtons(this, column, [this] { return readable(); });
    ui::EntryRules::install(this);
}

QLineEdit* CoverDialogForm::addBox(const char* name, text::Code labelCode, const std::string& label,
                                   int width, bool digitsOnly, bool upperCase,
                                   std::string_view value) {
    auto* box = new QLineEdit(this);
    box->setObjectName(QString::fromLatin1(name));
    ui::fitTextBox(box, width, digitsOnly);
    box->setText(ui::screenText(text::Code::Vni, text::trimRight(value)));
    if (upperCase) ui::upperCaseAsTyped(box);
    m_form->addRow(new QLabel(ui::screenText(labelCode, label), this), box);
    return box;
}

bool CoverDialogForm::readable() {
    // Stops at the first box that fails, so the boxes after it are not tried and at most one of
    // them is reported at a time. The report type is not part of this check.
    return ui::takeBoxBytes(m_th1, kMonthWidth, m_prompter) &&
           ui::takeBoxBytes(m_nm1, kYearWidth, m_prompter) &&
           ui::takeBoxBytes(m_sotk1, kAccountWidth, m_prompter) &&
           ui::takeBoxBytes(m_sotk2, kAccountWidth, m_prompter);
}

std::string CoverDialogForm::typeCode() const {
    // Upper-cased again here, so a starting code set by the constructor is matched the same way as
    // a typed one.
    return ui::storedText(text::Code::Vni, m_loaibc1->currentText().toUpper());
}

BiaSosach CoverDialogForm::values(const BiaSosach& before) const {
    BiaSosach values;
    // Padded to the stored width: month 3 returns as 3 and one blank, account 111 as 111 and five
    // blanks.
    values.th1 = boxText(*m_th1, kMonthWidth);
    values.nm1 = boxText(*m_nm1, kYearWidth);
    // The type code is returned as it stands in the list, without the padding the other fields
    // get.
    values.loaibc1 = typeCode();
    values.sotk1 = boxText(*m_sotk1, kAccountWidth);
    values.sotk2 = boxText(*m_sotk2, kAccountWidth);
    values.btv = m_end.btv(before.btv);
    return values;
}

bool CoverDialogForm::eventFilter(QObject* watched, QEvent* event) {
    // A code that is not found leaves the previous title standing, unlike the bulk print's dialog,
    // which clears its name box.
    if (watched == m_loaibc1 && event->type() == QEvent::FocusOut)
        if (const CoverType* type = findCoverType(typeCode()))
            m_title->setText(ui::screenText(text::Code::Vni, type->title));
    return QDialog::eventFilter(watched, event);
}

}  // namespace quvel::books::forms
