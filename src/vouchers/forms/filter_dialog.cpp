/*
 * Builds the filter boxes from one table of field specs and carries values between them and
 * FilterValues. Leaving a box runs leaveField(): upper-casing, then the catalog lookup, then the
 * range warning, in that order, so a later step sees what an earlier one put in the box. Accepting
 * first goes through readable(), which keeps the dialog open at the first box it refuses; the
 * values are read after the dialog has closed. The m_accepted flag tells askFilter() how it ended.
 * Lookups use the list's own catalogs, so leaveField() ends them with followCurrent().
 */
#include "vouchers/forms/filter_dialog.h"

#include <QCloseEvent>
#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

#include "data/account_table.h"
#include "platform/text/codec.h"
#include "platform/text/compare.h"
#include "platform/text/format.h"
#include "platform/text/literal.h"
#include "platform/ui/cmg_nhan_huy.h"
#include "platform/ui/entry_box.h"
#include "platform/ui/entry_rules.h"
#include "platform/ui/screen_text.h"

namespace quvel::vouchers::forms {

namespace {

enum class Entry { Text, Upper, Date, Amount };
enum class Lookup { None, Account, Customer, Group };

// One box of the form: how it is entered, which catalog it is looked up in and which range check
// runs on leaving it. Only to-fields carry a check, and makh2 has none, so customer bounds in
// reverse order bring no warning.
struct FieldSpec {
    const char* name;
    const char* label;  // shown form of the VNI label
    Entry entry;
    int width;
    Lookup lookup;
    std::optional<RangeField> check;
};

// The order here is the order of the rows on screen and of the checks in readable(). The names are
// the keys by which box() finds the inputs; setValues() uses the box it gets without testing for
// null, so a name changed here must change there too.
const std::vector<FieldSpec>& fieldSpecs() {
    static const std::vector<FieldSpec> specs{
        {"sophieu1", "Töø soá:", Entry::Text, 4, Lookup::None, {}},
        {"sophieu2", "Ñeán soá:", Entry::Text, 4, Lookup::None, RangeField::Number},
        {"ngay1", "Töø ngaøy:", Entry::Date, 10, Lookup::None, {}},
        {"ngay2", "Ñeán ngaøy:", Entry::Date, 10, Lookup::None, RangeField::Date},
        {"makh1", "Töø maõ ñoái töôïng:", Entry::Upper, 15, Lookup::Customer, {}},
        {"makh2", "Ñeán maõ ñoái töôïng:", Entry::Upper, 15, Lookup::Customer, {}},
        {"sotk1", "Töø taøi khoaûn:", Entry::Upper, 8, Lookup::Account, {}},
        {"sotk2", "Ñeán taøi khoaûn:", Entry::Upper, 8, Lookup::Account, RangeField::Account},
        {"sotien1", "Töø soá tieàn:", Entry::Amount, 15, Lookup::None, {}},
        {"sotien2", "Ñeán soá tieàn:", Entry::Amount, 15, Lookup::None, RangeField::Amount},
        {"sohd1", "Töø soá hoùa ñôn:", Entry::Text, 7, Lookup::None, {}},
        {"sohd2", "Ñeán soá hoùa ñôn:", Entry::Text, 7, Lookup::None, RangeField::Invoice},
        {"manhom1", "Nhoùm maët haøng:", Entry::Text, 15, Lookup::Group, {}},
        {"makh3", "Maõ khaùch haøng:", Entry::Text, 15, Lookup::None, {}},
        {"mst1", "Maõ soá thueá KH:", Entry::Text, 16, Lookup::None, {}},
    };
    return specs;
}

const FieldSpec* specOf(const std::string& name) {
    for (const FieldSpec& spec : fieldSpecs())
        if (name == spec.name) return &spec;
    return nullptr;
}

constexpr const char* kAmountPicture = "999,999,999,999";

}  // namespace

FilterDialog::FilterDialog(VoucherList& list, Prompter& prompter, FilterLookups lookups,
                           QWidget* parent)
    : QDialog(parent), m_list(list), m_prompter(prompter), m_lookups(std::move(lookups)) {
    setObjectName("trich_loc");
    setWindowTitle(ui::captionText(text::Code::Tcvn3, text::tcvn3("Chän th«ng sè")));
    setModal(true);
    auto* column = new QVBoxLayout(this);
    auto* form = new QFormLayout();
    column->addLayout(form);
    for (const FieldSpec& spec : fieldSpecs()) {
        auto* input = new QLineEdit(this);
        input->setObjectName(spec.name);
        switch (spec.entry) {
            case Entry::Amount:
                input->setMaxLength(20);
                ui::fitPictureBox(input, kAmountPicture);
                break;
            case Entry::Date:
                // The mask takes digits only and keeps the slashes in place; unfilled places show
                // as underscores.
                input->setInputMask("99/99/9999;_");
                break;
            case Entry::Text:
            case Entry::Upper:
                ui::fitTextBox(input, spec.width);
                break;
        }
        // The connection runs long after this loop, so the lambda holds its own copy of the name.
        const std::string name = spec.name;
        connect(input, &QLineEdit::editingFinished, this, [this, name] { leaveField(name); });
        form->addRow(ui::screenText(text::Code::Vni, text::vni(spec.label)), input);
        m_boxes.emplace_back(spec.name, input);
    }
    auto* buttons = new ui::CmgNhanHuy(this);
    column->addWidget(buttons, 0, Qt::AlignCenter);
    connect(buttons, &ui::CmgNhanHuy::accepted, this, [this] {
        // A refusal leaves the dialog open and the flag unset, so the user can correct the box and
        // accept again.
        if (!readable()) return;
        m_accepted = true;
        accept();
    });
    connect(buttons, &ui::CmgNhanHuy::cancelled, this, [this] {
        m_accepted = false;
        reject();
    });
    ui::EntryRules::install(this);
}

bool FilterDialog::readable() {
    for (const FieldSpec& spec : fieldSpecs()) {
        QLineEdit* input = box(spec.name);
        switch (spec.entry) {
            case Entry::Date:
                if (!ui::takeBoxDate(input, m_prompter)) return false;
                break;
            case Entry::Amount: {
                const std::string typed = text::trimmed(input->text().toStdString());
                // An empty amount is allowed: values() reads it as zero, which buildFilter() takes
                // as not given.
                if (typed.empty()) break;
                if (!text::parsePictured(typed, kAmountPicture)) {
                    m_prompter.ThongBao1(text::vni("Soá khoâng hôïp leä!"), ui::kEntryRefusalMode);
                    input->setFocus(Qt::OtherFocusReason);
                    return false;
                }
                break;
            }
            case Entry::Text:
            case Entry::Upper:
                if (!ui::takeBoxBytes(input, spec.width, m_prompter)) return false;
                break;
        }
    }
    return true;
}

// The window's close box answers as Cancel does.
void FilterDialog::closeEvent(QCloseEvent* event) {
    m_accepted = false;
    QDialog::closeEvent(event);
}

QLineEdit* FilterDialog::box(const std::string& name) const {
    for (const auto& [field, input] : m_boxes)
        if (field == name) return input;
    return nullptr;
}

std::string FilterDialog::bytes(const std::string& name) const {
    const QLineEdit* input = box(name);
    if (!input) return {};
    auto encoded = text::encode(text::Code::Vni, input->text().toStdString());
    // Text that cannot be encoded reads as empty, the same as a box left blank.
    return encoded ? text::trimRight(*encoded) : std::string();
}

void FilterDialog::leaveField(const std::string& name) {
    const FieldSpec* spec = specOf(name);
    QLineEdit* input = box(name);
    if (!spec || !input) return;
    // Done before the bytes are taken, so the lookup and the check work on the upper-case code.
    if (spec->entry == Entry::Upper) input->setText(input->text().toUpper());
    const std::string typed = bytes(name);
    if (spec->lookup != Lookup::None && !text::trimmed(typed).empty()) {
        table::Table* catalog = nullptr;
        shell::LookupCatalog lookup;
        shell::LookupList list;
        switch (spec->lookup) {
            case Lookup::Account:
                catalog = &m_list.tk();
                lookup = {{}, nullptr, "sotk", "sotk", "tentk", 8, shell::LookupVariant::Full};
                list = m_lookups.accounts;
                break;
            case Lookup::Customer:
                catalog = &m_list.kh();
                lookup = {{}, nullptr, "makh", "makh", "tenkh", 15, shell::LookupVariant::Full};
                list = m_lookups.customers;
                break;
            // None cannot come here, as the condition above lets in only fields with a lookup; it
            // shares the branch to keep the switch complete.
            case Lookup::Group:
            case Lookup::None:
                catalog = &m_list.nhom();
                lookup = {{}, nullptr, "manhom", "manhom", "tennhom", 15,
                          shell::LookupVariant::Short};
                list = m_lookups.goodsGroups;
                break;
        }
        const shell::LookupChoice choice = shell::lookupCode(*catalog, lookup, typed, list);
        // An empty choice keeps what was typed. setText() does not emit editingFinished, so
        // filling the box does not start leaveField() again.
        if (!choice.code.empty())
            input->setText(ui::screenText(text::Code::Vni, text::trimRight(choice.code)));
        m_list.followCurrent();  // kh back on the current voucher's customer
    }
    // The check reads the boxes again through values(), so it judges the code the lookup put in,
    // and it compares with whatever the from-box holds now.
    if (spec->check)
        if (auto warning = rangeWarning(*spec->check, values())) m_prompter.ThongBao(*warning);
}

// Counterpart of values(): a blank date and a zero amount are shown as empty boxes, and values()
// turns empty boxes back into the same blank date and zero. No lookup or warning runs while the
// boxes are filled this way.
void FilterDialog::setValues(const FilterValues& v) {
    auto put = [this](const char* name, const std::string& bytes) {
        box(name)->setText(ui::screenText(text::Code::Vni, text::trimRight(bytes)));
    };
    auto putDate = [this](const char* name, const Date& date) {
        box(name)->setText(date.isBlank() ? QString() : QString::fromStdString(text::formatDate(date)));
    };
    auto putAmount = [this](const char* name, text::Decimal amount) {
        box(name)->setText(amount.isZero() ? QString()
                                           : QString::fromStdString(text::trimmed(
                                                 text::formatPicture(amount, kAmountPicture))));
    };
    put("sophieu1", v.sophieu1);
    put("sophieu2", v.sophieu2);
    putDate("ngay1", v.ngay1);
    putDate("ngay2", v.ngay2);
    put("makh1", v.makh1);
    put("makh2", v.makh2);
    put("makh3", v.makh3);
    putAmount("sotien1", v.sotien1);
    putAmount("sotien2", v.sotien2);
    put("sotk1", v.sotk1);
    put("sotk2", v.sotk2);
    put("sohd1", v.sohd1);
    put("sohd2", v.sohd2);
    put("manhom1", v.manhom1);
    put("mst1", v.mst1);
}

// Also called from leaveField() while other boxes may be half filled, so a date or amount that
// does not parse becomes blank or zero instead of failing. On accept, readable() has been through
// the boxes before.
FilterValues FilterDialog::values() const {
    auto date = [this](const char* name) {
        auto parsed = text::parseDate(box(name)->text().toStdString());
        return parsed ? *parsed : Date();
    };
    auto amount = [this](const char* name) {
        const std::string typed = text::trimmed(box(name)->text().toStdString());
        if (typed.empty()) return text::Decimal();
        auto parsed = text::parsePictured(typed, kAmountPicture);
        return parsed ? *parsed : text::Decimal();
    };
    FilterValues v;
    v.sophieu1 = bytes("sophieu1");
    v.sophieu2 = bytes("sophieu2");
    v.ngay1 = date("ngay1");
    v.ngay2 = date("ngay2");
    v.makh1 = bytes("makh1");
    v.makh2 = bytes("makh2");
    v.makh3 = bytes("makh3");
    v.sotien1 = amount("sotien1");
    v.sotien2 = amount("sotien2");
    v.sotk1 = bytes("sotk1");
    v.sotk2 = bytes("sotk2");
    v.sohd1 = bytes("sohd1");
    v.sohd2 = bytes("sohd2");
    v.manhom1 = bytes("manhom1");
    v.mst1 = bytes("mst1");
    return v;
}

// exec() blocks until the dialog ends; the dialog object lives to the end of this function, so its
// boxes can still be read after it has closed.
std::optional<FilterValues> askFilter(VoucherList& list, Prompter& prompter,
                                      const FilterLookups& lookups, const FilterValues& start,
                                      QWidget* parent) {
    FilterDialog dialog(list, prompter, lookups, parent);
    dialog.setValues(start);
    dialog.exec();
    // Esc rejects the dialog without touching the flag, which starts false, so it counts as a
    // cancel.
    if (!dialog.accepted()) return std::nullopt;
    return dialog.values();
}

}  // namespace quvel::vouchers::forms
