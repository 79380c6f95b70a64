// CauHinh, the company settings form: one entry per settings field, each written to the
// settings row as soon as the user leaves it (there is no cancel), with the group lookup on the
// goods-group field and the box beside the printer choice. A value the settings may not hold is
// refused with a note and the box shows the stored value again. OK takes the company's name,
// address, tax code and telephone into the running program and closes the form.
#pragma once

#include <QDialog>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "shell/catalog/company_settings.h"
#include "shell/catalog/forms/catalog_form.h"
#include "shell/program_host.h"

class QLineEdit;
class QPushButton;

namespace quvel::shell::forms {

class CauHinhForm : public QDialog {
    Q_OBJECT

public:
    using GroupLookup = std::function<std::optional<LookupAnswer>(const std::string& typed)>;

    // Requires: `settings` open for writing and the catalogs' tables outlive the form.
    CauHinhForm(table::Table& settings, SettingCatalogs catalogs, GroupLookup groupLookup,
                Prompter& prompter, Session& session, QWidget* parent = nullptr);

    QWidget* field(const std::string& name) const;
    QLineEdit* nameBox(const std::string& name) const;
    QPushButton* acceptButton() const { return m_accept; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void leave(const SettingField& field);
    void lookUpGroup(const SettingField& field);
    void showStored(const SettingField& field);
    void store(const SettingField& field);
    void accept() override;

    table::Table& m_settings;
    SettingCatalogs m_catalogs;
    GroupLookup m_groupLookup;
    Prompter& m_prompter;
    Session& m_session;
    std::map<std::string, QWidget*> m_widgets;
    std::map<std::string, QLineEdit*> m_nameBoxes;
    QPushButton* m_accept = nullptr;
    bool m_inLookup = false;
};

// The form as the launch screens open it: BienChung, the working month's chart and the goods
// groups opened for it, and closed again when it closes.
void CauHinh(const ProgramHost& host);

}  // namespace quvel::shell::forms
