/*
 * Builds one row of a form around an entry the caller has made, adding on request a read-only box
 * that takes the spare width.
 */
#include "platform/ui/field_row.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>

namespace quvel::ui {

QLineEdit* sideBox(QWidget* parent, const QString& objectName) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(objectName);
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    return box;
}

QLineEdit* addFieldRow(QFormLayout* form, const QString& label, QWidget* entry, bool withNameBox) {
    if (!withNameBox) {
        form->addRow(label, entry);
        return nullptr;
    }
    // The entry must already have its parent and object name, since both are read here; an entry
    // named "code" gives "code_name".
    QLineEdit* nameBox =
        sideBox(entry->parentWidget(), entry->objectName() + QStringLiteral("_name"));
    auto* row = new QHBoxLayout;
    row->addWidget(entry);
    row->addWidget(nameBox, 1);
    form->addRow(label, row);
    return nameBox;
}

}  // namespace quvel::ui
