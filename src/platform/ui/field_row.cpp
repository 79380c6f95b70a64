#include "platform/ui/field_row.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>

namespace quvel::ui {

QLineEdit* addFieldRow(QFormLayout* form, const QString& label, QWidget* entry, bool withNameBox) {
    if (!withNameBox) {
        form->addRow(label, entry);
        return nullptr;
    }
    auto* nameBox = new QLineEdit(entry->parentWidget());
    nameBox->setObjectName(entry->objectName() + QStringLiteral("_name"));
    nameBox->setReadOnly(true);
    nameBox->setFocusPolicy(Qt::NoFocus);
    auto* row = new QHBoxLayout;
    row->addWidget(entry);
    row->addWidget(nameBox, 1);
    form->addRow(label, row);
    return nameBox;
}

}  // namespace quvel::ui
