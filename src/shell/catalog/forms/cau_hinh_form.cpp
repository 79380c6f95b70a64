/*
 * Shows the settings table in a dialog with one box per entry of cauHinhFields(), and writes each
 * box back as soon as the focus leaves it. eventFilter() sees the focus go and calls leave(),
 * which runs store() at once or, for a goods group, after a lookup. store() hands the value to the
 * settings rules, and a refusal brings a note and the stored value back into the box. The accept
 * button therefore saves no fields; it refreshes the session from the table. CauHinh() opens the
 * tables, lends them to the form and runs it modally.
 */
#include "shell/catalog/forms/cau_hinh_form.h"

#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include "data/account_table.h"
#include "data/settings_table.h"
#include "platform/table/table.h"
#include "platform/text/codec.h"
#include "platform/text/compare.h"
#include "platform/text/format.h"
#include "platform/text/literal.h"
#include "platform/ui/key_levels.h"
#include "platform/ui/screen_text.h"
#include "shell/catalog/catalog_pattern.h"
#include "shell/catalog/forms/catalog_programs.h"
#include "platform/ui/field_row.h"
#include "platform/ui/entry_box.h"
#include "platform/ui/entry_rules.h"
#include "shell/catalog/goods_group_catalog.h"
#include "shell/program_run.h"

namespace quvel::shell::forms {

namespace {

// Used to size the box, to show the number and to parse it back, so that whatever showStored()
// writes is text store() can read.
const char* const kRatePicture = "99.99";

// Trailing blanks are cut before the VNI bytes are turned into screen text, so field padding never
// reaches a box.
QString shown(std::string_view bytes) {
    return ui::screenText(text::Code::Vni, text::trimRight(bytes));
}

// Anything but "C" counts as no, a blank value included: "C " is trimmed to "C" and gives yes,
// while "K" and "" give no.
std::string yesNoText(std::string_view value) {
    return text::vni(text::trimRight(value) == "C" ? "Coù" : "Khoâng");
}

}  // namespace

// The settings table, prompter and session are borrowed, as are the tables in `catalogs`, so all
// of them must outlive the form.
CauHinhForm::CauHinhForm(table::Table& settings, SettingCatalogs catalogs, GroupLookup groupLookup,
                         Prompter& prompter, Session& session, QWidget* parent)
    : QDialog(parent), m_settings(settings), m_catalogs(catalogs),
      m_groupLookup(std::move(groupLookup)), m_prompter(prompter), m_session(session) {
    setObjectName(QStringLiteral("CauHinh"));
    setWindowTitle(ui::screenText(text::Code::Tcvn3, text::tcvn3("Th«ng tin doanh nghiÖp")));
    setSizeGripEnabled(true);
    auto* body = new QWidget;
    auto* form = new QFormLayout(body);
    for (const SettingField& f : cauHinhFields()) {
        QWidget* widget = nullptr;
        if (f.entry == SettingEntry::Choice) {
            auto* combo = new QComboBox(body);
            combo->addItems({QStringLiteral("C"), QStringLiteral("K")});
            widget = combo;
        } else {
            auto* edit = new QLineEdit(body);
            if (f.entry == SettingEntry::Rate)
                ui::fitPictureBox(edit, kRatePicture);
            else
                ui::fitTextBox(edit, f.width, f.entry == SettingEntry::Digits);
            widget = edit;
        }
        widget->setObjectName(QString::fromUtf8(f.field.data(), static_cast<int>(f.field.size())));
        widget->installEventFilter(this);
        // Must come before showStored() below, which finds the widget by its field name and does
        // not test for null.
        m_widgets[std::string(f.field)] = widget;
        // store() writes to the name box of every Choice field and lookUpGroup() to that of a
        // Group field, both without a null test, so these two kinds must keep their boxes.
        const bool withNameBox = f.entry == SettingEntry::Choice || f.entry == SettingEntry::Group;
        if (QLineEdit* nameBox = ui::addFieldRow(form, ui::screenText(text::Code::Vni, text::vni(f.label)),
                                             widget, withNameBox))
            m_nameBoxes[std::string(f.field)] = nameBox;
        showStored(f);
    }
    // The two boxes beside the group and the printer choice fill only when their fields are left.
    for (auto& [name, box] : m_nameBoxes) box->clear();
    auto* scroll = new QScrollArea(this);
    scroll->setWidget(body);
    scroll->setWidgetResizable(true);
    m_accept = new QPushButton(ui::captionText(text::Code::Tcvn3, text::tcvn3("ChÊp nhËn")), this);
    m_accept->setObjectName(QStringLiteral("cmdChapNhan"));
    connect(m_accept, &QPushButton::clicked, this, &CauHinhForm::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(scroll);
    layout->addWidget(m_accept, 0, Qt::AlignCenter);
    resize(720, 640);
    ui::EntryRules::install(this);
}

QWidget* CauHinhForm::field(const std::string& name) const {
    auto it = m_widgets.find(name);
    return it == m_widgets.end() ? nullptr : it->second;
}

QLineEdit* CauHinhForm::nameBox(const std::string& name) const {
    auto it = m_nameBoxes.find(name);
    return it == m_nameBoxes.end() ? nullptr : it->second;
}

// Fills one box from the first row of the settings table; an empty table leaves the box as it is.
// It serves both the first display and the return to the stored value after a refusal. The casts
// rely on the constructor making a combo box for Choice and a line edit for every other kind.
void CauHinhForm::showStored(const SettingField& f) {
    m_settings.goTop();
    if (m_settings.eof()) return;
    QWidget* widget = field(std::string(f.field));
    switch (f.entry) {
        case SettingEntry::Choice:
            static_cast<QComboBox*>(widget)->setCurrentText(shown(m_settings.getString(f.field)));
            break;
        case SettingEntry::Digits:
        case SettingEntry::Rate:
            static_cast<QLineEdit*>(widget)->setText(QString::fromStdString(text::trimmed(
                text::formatPicture(m_settings.getNumber(f.field),
                                    f.entry == SettingEntry::Rate ? kRatePicture : "99"))));
            break;
        default: static_cast<QLineEdit*>(widget)->setText(shown(m_settings.getString(f.field)));
    }
}

bool CauHinhForm::eventFilter(QObject* watched, QEvent* event) {
    // While the group list is open it takes the focus from whichever box has it; without the flag
    // that loss would store a field or start a second lookup.
    if (event->type() != QEvent::FocusOut || m_inLookup) return false;
    for (const SettingField& f : cauHinhFields()) {
        if (field(std::string(f.field)) == watched) {
            leave(f);
            break;
        }
    }
    // False lets the widget still handle its own focus loss.
    return false;
}

void CauHinhForm::leave(const SettingField& f) {
    if (f.entry == SettingEntry::Group) {
        // The zero timer opens the list only after the focus change has finished, not from inside
        // the event. The lambda keeps a reference to `f`, so the entries of cauHinhFields() must
        // outlive this call; with `this` as context, the lookup is dropped if the form is
        // destroyed first.
        QTimer::singleShot(0, this, [this, &f] { lookUpGroup(f); });
        return;
    }
    store(f);
}

void CauHinhForm::lookUpGroup(const SettingField& f) {
    auto* edit = static_cast<QLineEdit*>(field(std::string(f.field)));
    auto typed = text::encode(text::Code::Vni, edit->text().toStdString());
    // Text that VNI cannot encode, or a form given no lookup function, ends here with nothing
    // stored.
    if (!typed || !m_groupLookup) return;
    m_inLookup = true;
    std::optional<LookupAnswer> answer = m_groupLookup(typed.value());
    m_inLookup = false;
    if (answer) {
        edit->setText(shown(answer->code));
        nameBox(std::string(f.field))->setText(shown(answer->name));
    }
    // Runs with or without an answer, so a typed code that the lookup did not replace still goes
    // through the settings rules.
    store(f);
}

// Writes one box to the settings table. `refused` stays empty when the value is accepted;
// otherwise it holds the note to show, whether from reading the box or from the rules.
void CauHinhForm::store(const SettingField& f) {
    QWidget* widget = field(std::string(f.field));
    CatalogNote refused;
    if (f.entry == SettingEntry::Choice) {
        const std::string value = static_cast<QComboBox*>(widget)->currentText().toStdString();
        nameBox(std::string(f.field))->setText(shown(yesNoText(value)));
        refused = storeSettingText(m_settings, f, value, m_catalogs);
    } else if (f.entry == SettingEntry::Digits || f.entry == SettingEntry::Rate) {
        // Parsed with the picture showStored() formats with: two digits for Digits, kRatePicture
        // for Rate. Text that does not parse is refused before the table is touched.
        auto value = text::parsePictured(static_cast<QLineEdit*>(widget)->text().toStdString(),
                                         f.entry == SettingEntry::Rate ? kRatePicture : "99");
        refused = value ? storeSettingNumber(m_settings, f, value.value())
                        : CatalogNote(vniNote(value.message()));
    } else {
        auto bytes = ui::boxBytes(*static_cast<QLineEdit*>(widget), f.width);
        refused = bytes ? storeSettingText(m_settings, f, bytes.value(), m_catalogs)
                        : CatalogNote(bytes.message());
    }
    if (refused) {
        m_prompter.ThongBao1(*refused, kRefusalNoteMode);
        // Runs after the note, replacing the refused entry with what the table holds.
        showStored(f);
    }
}

void CauHinhForm::accept() {
    // Lookups and checks may have run since the table was last positioned, so it is put on its
    // first row, the one showStored() reads, before the session takes its particulars.
    m_settings.goTop();
    takeCompanyParticulars(m_settings, m_session);
    QDialog::accept();
}

// Opens the settings for writing, then the period's accounts and the goods groups. Any failure is
// told to the user and ends the program before the form appears.
void CauHinh(const ProgramHost& host) {
    Prompter& prompter = host.context.prompter;
    auto fail = [&](const Status& status) { (void)tellFailure(prompter, status); };
    auto place = catalogPlace(host.context.session);
    if (!place) return fail(place.status());
    auto settings = table::Table::open(
        table::resolveTableFile(place->dataFolder, data::settingsLayout().stem + ".DBF"),
        &data::settingsLayout(), table::OpenMode::ReadWrite);
    if (!settings) return fail(settings.status());
    auto accounts = table::Table::open(data::periodFile(place->dataFolder, "TK", place->period),
                                       &data::accountLayout());
    if (!accounts) return fail(accounts.status());
    if (Status ordered = (*accounts)->setOrder("sotk"); !ordered) return fail(ordered);
    auto groups = openNhomCatalog(place.value(), prompter);
    if (!groups) return fail(groups.status());
    CatalogPattern& nhom = *groups.value();
    nhom.setProgramTitle(host.context.session.m_tenct);
    const FormDescription groupForm = nhomForm();
    // Held in a local until the function returns, so the main window's keys stay suspended for as
    // long as the form runs.
    auto suspended = host.keys->suspend();
    // Declared after the tables and the catalog it borrows, so it is destroyed before them. The
    // group check and the group lookup share the one open table of `nhom`.
    CauHinhForm form(**settings, SettingCatalogs{accounts->get(), &nhom.table()},
                     [&](const std::string& typed) {
                         return runFieldLookup(host, nhom, groupForm, typed, "tennhom",
                                               LookupVariant::Short);
                     },
                     prompter, host.context.session, host.mainWindow);
    form.exec();
}

}  // namespace quvel::shell::forms
