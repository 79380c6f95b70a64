#include "stock/forms/note_form.h"

#include <QFocusEvent>
#include <QFormLayout>
#include <QLineEdit>
#include <QTimer>
#include <QVBoxLayout>
#include <vector>

#include "platform/table/table.h"
#include "platform/text/codec.h"
#include "platform/text/compare.h"
#include "platform/text/format.h"
#include "platform/text/literal.h"
#include "platform/text/picture.h"
#include "platform/ui/cmg_nhan_huy.h"
#include "platform/ui/entry_box.h"
#include "platform/ui/entry_rules.h"
#include "platform/ui/screen_text.h"
#include "platform/ui/text_label.h"
#include "platform/ui/upper_case.h"
#include "shell/catalog/field_lookup.h"
#include "stock/receipt_cost.h"

namespace quvel::stock::forms {

enum class Entry { Text, Digits, Number, Date, Picture };

struct NoteForm::Field {
    const char* variable;
    std::string label;  // VNI, or TCVN3 when `tcvn3`
    Entry entry = Entry::Text;
    bool upper = false;
    const char* picture = nullptr;
    bool tcvn3 = false;
};

namespace {

using shell::EditMode;
using shell::EditResult;
using text::Decimal;

constexpr const char* kQuantity = "999,999,999.99";
constexpr const char* kAmount = "999,999,999,999";
constexpr int kNoteMode = 301;

NoteForm::Field entry(const char* variable, const char* label, bool upper = false) {
    return {variable, text::vni(label), Entry::Text, upper};
}

// The fields of the form in the order it reads, labels as the side's form has them.
std::vector<NoteForm::Field> fieldsOf(NoteSide side, EditMode mode) {
    const bool receipt = side == NoteSide::Receipt;
    std::vector<NoteForm::Field> fields = {
        {"sophieu", text::vni("Soá:"), Entry::Digits},
        {"ngay", text::vni("Ngaøy:"), Entry::Date},
        {"stt", text::vni("Stt:"), Entry::Number},
        entry("no", "Nôï:", receipt),
        entry("co", "Coù:", receipt),
    };
    if (receipt) {
        fields.insert(fields.end(), {entry("nguoigiao", "Hoï teân :"), entry("loaict", "Theo:"),
                                     entry("soct", "soá:"),
                                     {"ngayct", text::vni("Ngaøy:"), Entry::Date},
                                     entry("cua", "cuûa: "), entry("taikho", "Nhaäp taïi kho:")});
    } else {
        const bool edit = mode == EditMode::Edit;
        fields.insert(fields.end(),
                      {entry("nguoinhan", edit ? "Hoï teân :" : "Hoï teân:"),
                       entry("lydoxuat", edit ? "- Lyù do xuaát:" : "Lyù do xuaát:"),
                       entry("bophan", "Teân KH:"), entry("taikho", "Xuaát taïi kho:")});
    }
    fields.insert(fields.end(),
                  {entry("diadiem", "Ñòa ñieåm:"), entry("makh", "Maõ KH:", true),
                   entry("masp", "Maõ soá:", true), entry("tensp", "Teân:"), entry("dvt", "Ñvt:"),
                   {"soluong", text::vni("Soá löôïng:"), Entry::Picture, false, kQuantity},
                   {"dongia", text::tcvn3("§¬n gi¸:"), Entry::Picture, false, kQuantity, true},
                   {"thanhtien", text::vni("Thaønh tieàn:"), Entry::Picture, false, kAmount}});
    return fields;
}

QString shown(std::string_view vniBytes) {
    return ui::screenText(text::Code::Vni, text::trimRight(vniBytes));
}

QString pictured(Decimal value, const char* picture) {
    return QString::fromStdString(text::trimmed(text::formatPicture(value, picture)));
}

// The focus came or went for another field of the form, not for a message or another window.
bool movedBetweenFields(QEvent* event) {
    if (event->type() != QEvent::FocusIn && event->type() != QEvent::FocusOut) return false;
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
           reason == Qt::MouseFocusReason || reason == Qt::ShortcutFocusReason;
}

const std::string& notInCatalog() {
    static const std::string note = text::vni("Maõ haøng chöa coù trong danh muïc");
    return note;
}

// The search of a code field on leaving it: an exact code is taken at once; otherwise the
// catalog stands on the nearest row (the longest beginning of the typed text that a code has,
// else the first row) and the lookup list opens there. Nothing when the catalog is empty or the
// text cannot be a code; else the catalog stands on the row taken.
std::optional<shell::LookupChoice> searchCode(const QLineEdit& box, table::Table& catalog,
                                              const char* keyField, const char* nameField,
                                              const shell::LookupList& list) {
    const int index = catalog.fieldIndex(keyField);
    const int width = index < 0 ? 0 : catalog.fields()[static_cast<size_t>(index)].width;
    auto typed = ui::boxBytes(box, width);
    if (!typed) return std::nullopt;
    shell::LookupCatalog spec;
    spec.keyField = keyField;
    spec.nameField = nameField;
    spec.width = width;
    spec.kind = shell::LookupVariant::Full;
    shell::LookupChoice choice =
        shell::lookupCode(catalog, spec, text::trimmed(text::upperAscii(*typed)), list);
    if (choice.code.empty()) return std::nullopt;
    return choice;
}

}  // namespace

NoteForm::NoteForm(NoteLines& notes, LineEdit edit, NoteFormServices services, QWidget* parent)
    : QDialog(parent), m_notes(notes), m_edit(std::move(edit)), m_services(std::move(services)) {
    const bool receipt = notes.side() == NoteSide::Receipt;
    const bool adding = m_edit.mode == EditMode::Add;
    setObjectName(QString::fromLatin1(receipt ? "nl_nhapkho_f" : "nl_xuatkho_f") +
                  QString::fromLatin1(adding ? "2" : "3"));
    setModal(true);
    setWindowTitle(ui::captionText(text::Code::Tcvn3, m_edit.caption));
    build();
}

void NoteForm::build() {
    const NoteSide side = m_notes.side();
    auto* outer = new QVBoxLayout(this);
    auto* heading = new ui::TextLabel(
        shown(text::vni(side == NoteSide::Receipt ? "PHIEÁU NHAÄP KHO" : "PHIEÁU XUAÁT KHO")), this);
    heading->setObjectName(QStringLiteral("lblTitle"));
    heading->setAlignment(Qt::AlignCenter);
    outer->addWidget(heading);
    auto* form = new QFormLayout;
    outer->addLayout(form);
    for (const Field& f : fieldsOf(side, m_edit.mode)) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QString::fromLatin1(f.variable));
        const table::FieldDef* def = m_edit.line.fieldDef(f.variable);
        const int width = def ? def->width : 0;
        switch (f.entry) {
            case Entry::Text:
            case Entry::Digits:
                ui::fitTextBox(edit, width, f.entry == Entry::Digits);
                edit->setText(shown(m_edit.line.text(f.variable)));
                break;
            case Entry::Number:
                ui::fitTextBox(edit, width, true);
                edit->setAlignment(Qt::AlignRight);
                edit->setText(QString::number(m_edit.line.number(f.variable).wholePart()));
                break;
            case Entry::Date:
                edit->setInputMask(QStringLiteral("99/99/9999"));
                edit->setText(QString::fromStdString(text::formatDate(m_edit.line.date(f.variable))));
                break;
            case Entry::Picture:
                edit->setAlignment(Qt::AlignRight);
                ui::fitPictureBox(edit, f.picture);
                edit->setText(pictured(m_edit.line.number(f.variable), f.picture));
                break;
        }
        if (f.upper) ui::upperCaseAsTyped(edit);
        edit->installEventFilter(this);
        m_boxes[f.variable] = edit;
        form->addRow(ui::screenText(f.tcvn3 ? text::Code::Tcvn3 : text::Code::Vni, f.label), edit);
    }
    auto* buttons = new ui::CmgNhanHuy(this);
    outer->addWidget(buttons, 0, Qt::AlignHCenter);
    connect(buttons, &ui::CmgNhanHuy::accepted, this, [this] { save(); });
    connect(buttons, &ui::CmgNhanHuy::cancelled, this, &QDialog::reject);
    ui::EntryRules::install(this);
}

QLineEdit* NoteForm::box(const std::string& field) const {
    auto it = m_boxes.find(field);
    return it == m_boxes.end() ? nullptr : it->second;
}

bool NoteForm::eventFilter(QObject* watched, QEvent* event) {
    if (!movedBetweenFields(event)) return QDialog::eventFilter(watched, event);
    const std::string field = watched->objectName().toStdString();
    const bool in = event->type() == QEvent::FocusIn;
    const bool issue = m_notes.side() == NoteSide::Issue;
    void (NoteForm::*rule)() = nullptr;
    if (in && field == "tensp") rule = &NoteForm::enterName;
    else if (in && field == "dvt") rule = &NoteForm::enterUnit;
    else if (!in && field == "ngay") rule = &NoteForm::leaveDate;
    else if (!in && field == "masp") rule = &NoteForm::leaveItem;
    else if (!in && field == "makh") rule = &NoteForm::leaveCustomer;
    else if (!in && field == "soluong" && issue) rule = &NoteForm::leaveQuantity;
    else if (!in && field == "thanhtien") rule = &NoteForm::leaveValue;
    // A rule's message or lookup list opens once the focus has moved.
    if (rule) runRule(rule);
    return QDialog::eventFilter(watched, event);
}

void NoteForm::runRule(void (NoteForm::*rule)()) {
    // The rules run one after the other: one whose turn comes while another's message or list is
    // open waits for it (leaving the item, then entering the name, sees the item chosen).
    QTimer::singleShot(m_inRule ? 10 : 0, this, [this, rule] {
        if (m_inRule) return runRule(rule);
        m_inRule = true;
        (this->*rule)();
        m_inRule = false;
    });
}

void NoteForm::leaveDate() {
    auto date = ui::boxDate(*box("ngay"));
    if (!date) return m_services.prompter.ThongBao1(date.message(), ui::kEntryRefusalMode);
    if (auto warning = dateWarning(*date, m_services.closingDay, m_services.workingMonth))
        m_services.prompter.ThongBao1(*warning, kNoteMode);
}

void NoteForm::leaveItem() {
    table::Table& catalog = m_notes.catalog();
    if (!searchCode(*box("masp"), catalog, "masp", "tensp", m_services.items)) return;
    box("masp")->setText(shown(catalog.getString("masp")));
    box("tensp")->setText(shown(catalog.getString("tensp")));
    box("dvt")->setText(shown(catalog.getString("dvt")));
}

void NoteForm::leaveCustomer() {
    auto choice = searchCode(*box("makh"), m_notes.customers(), "makh", "tenkh",
                             m_services.customers);
    if (!choice) return;
    box("makh")->setText(shown(choice->code));
    box(m_notes.side() == NoteSide::Receipt ? "cua" : "bophan")->setText(shown(choice->name));
}

std::optional<std::string> NoteForm::typedItem(bool* inCatalog) {
    auto typed = ui::boxBytes(*box("masp"), 15);
    *inCatalog = false;
    if (!typed) return std::nullopt;
    const std::string code = text::padRight(text::trimmed(text::upperAscii(*typed)), 15);
    *inCatalog = !text::trimmed(code).empty() &&
                 m_notes.catalog().seek(code, table::SeekMode::Exact);
    return code;
}

void NoteForm::proposeFromCatalog(const char* field, const std::string& missingNote) {
    bool inCatalog = false;
    const auto code = typedItem(&inCatalog);
    if (!code) return;
    if (!inCatalog) return m_services.prompter.ThongBao1(missingNote, kNoteMode);
    QLineEdit* edit = box(field);
    const bool itemChanged = m_edit.mode == EditMode::Edit && *code != m_edit.storedMasp;
    if (itemChanged || edit->text().trimmed().isEmpty())
        edit->setText(shown(m_notes.catalog().getString(field)));
}

void NoteForm::enterName() { proposeFromCatalog("tensp", notInCatalog()); }

void NoteForm::enterUnit() {
    const bool newReceipt =
        m_notes.side() == NoteSide::Receipt && m_edit.mode == EditMode::Add;
    static const std::string material = text::vni("Nguyeân lieäu chöa coù trong danh muïc");
    proposeFromCatalog("dvt", newReceipt ? material : notInCatalog());
}

Decimal NoteForm::shownNumber(const char* field) const {
    const char* picture = std::string_view(field) == "thanhtien" ? kAmount : kQuantity;
    auto value = text::parsePictured(box(field)->text().toStdString(), picture);
    return value ? *value : Decimal();
}

void NoteForm::showNumber(const char* field, Decimal value) {
    box(field)->setText(pictured(value, std::string_view(field) == "thanhtien" ? kAmount : kQuantity));
}

bool NoteForm::readCostInputs() {
    for (const char* field : {"sophieu", "masp", "dvt"}) {
        auto bytes = ui::boxBytes(*box(field), m_edit.line.fieldDef(field)->width);
        if (!bytes) return false;
        m_edit.line.setText(field, std::string_view(field) == "masp" ? text::upperAscii(*bytes)
                                                                     : *bytes);
    }
    auto date = ui::boxDate(*box("ngay"));
    auto stt = ui::boxNumber(*box("stt"), 4, 0);
    if (!date || !stt) return false;
    m_edit.line.setDate("ngay", *date);
    m_edit.line.setNumber("stt", *stt);
    m_edit.line.setNumber("soluong", shownNumber("soluong"));
    return true;
}

void NoteForm::leaveQuantity() {
    if (m_notes.side() != NoteSide::Issue || !readCostInputs()) return;
    const IssueCost cost = m_notes.workOutCost(m_edit);
    for (const std::string& message : cost.shortage) m_services.prompter.ThongBao(message);
    showNumber("dongia", cost.dongia);
    showNumber("thanhtien", cost.thanhtien);
}

void NoteForm::leaveValue() {
    const Decimal soluong = shownNumber("soluong");
    const Decimal thanhtien = shownNumber("thanhtien");
    std::optional<std::string> warning;
    if (m_notes.side() == NoteSide::Receipt) {
        const ReceiptCost cost = receiptCostOf(soluong, thanhtien);
        showNumber("dongia", cost.dongia);
        warning = cost.valueWarning;
    } else {
        warning = valueMismatch(soluong, shownNumber("dongia"), thanhtien);
    }
    if (warning) m_services.prompter.ThongBao(*warning);
}

bool NoteForm::readAll() {
    Prompter& prompter = m_services.prompter;
    for (const Field& f : fieldsOf(m_notes.side(), m_edit.mode)) {
        QLineEdit* edit = box(f.variable);
        const table::FieldDef* def = m_edit.line.fieldDef(f.variable);
        const int width = def ? def->width : 0;
        switch (f.entry) {
            case Entry::Text:
            case Entry::Digits: {
                auto bytes = ui::takeBoxBytes(edit, width, prompter);
                if (!bytes) return false;
                m_edit.line.setText(f.variable, f.upper ? text::upperAscii(*bytes) : *bytes);
                break;
            }
            case Entry::Number: {
                auto value = ui::takeBoxNumber(edit, width, 0, prompter);
                if (!value) return false;
                m_edit.line.setNumber(f.variable, *value);
                break;
            }
            case Entry::Date: {
                auto date = ui::takeBoxDate(edit, prompter);
                if (!date) return false;
                m_edit.line.setDate(f.variable, *date);
                break;
            }
            case Entry::Picture: {
                auto value = text::parsePictured(edit->text().toStdString(), f.picture);
                if (!value) {
                    prompter.ThongBao1(text::vniMessage(value.message()), ui::kEntryRefusalMode);
                    edit->setFocus();
                    return false;
                }
                m_edit.line.setNumber(f.variable, *value);
                break;
            }
        }
    }
    return true;
}

EditResult NoteForm::save() {
    if (!readAll()) return EditResult::Refused;
    const EditResult result = m_notes.save(m_edit, m_services.prompter);
    if (result == EditResult::Saved) QDialog::accept();
    return result;
}

}  // namespace quvel::stock::forms
