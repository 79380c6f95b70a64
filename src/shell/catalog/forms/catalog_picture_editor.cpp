/*
 * Shows the picture stored in a field of the table's current row and lets the user replace or
 * remove it. All changes are made to m_bytes, a copy of the stored file, and the view is redrawn
 * from it. The table is written only by save(), so cancelling leaves the row as it was.
 */
#include "shell/catalog/forms/catalog_picture_editor.h"

#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/report/picture_decoder.h"
#include "platform/table/table.h"
#include "platform/ui/cmg_nhan_huy.h"
#include "shell/catalog/catalog_pattern.h"

namespace quvel::shell::forms {

namespace {

constexpr QSize kViewSize(480, 360);

}  // namespace

// m_bytes is read with the member m_field, since the parameter has been moved from. This needs
// m_table and m_field to be declared before m_bytes, as members are initialized in the order of
// declaration.
CatalogPictureEditor::CatalogPictureEditor(table::Table& table, std::string field,
                                           Prompter& prompter, QWidget* parent)
    : QDialog(parent), m_table(table), m_field(std::move(field)), m_prompter(prompter),
      m_bytes(m_table.getMemo(m_field)), m_view(new QLabel(this)) {
    setObjectName(QStringLiteral("frmPicture"));
    m_view->setObjectName(QStringLiteral("lblPicture"));
    m_view->setAlignment(Qt::AlignCenter);
    m_view->setMinimumSize(kViewSize);
    m_view->setFrameShape(QFrame::StyledPanel);
    auto* insert = new QPushButton(QStringLiteral("Chèn hình..."), this);
    insert->setObjectName(QStringLiteral("cmdInsert"));
    auto* remove = new QPushButton(QStringLiteral("Xoá hình"), this);
    remove->setObjectName(QStringLiteral("cmdClear"));
    auto* pair = new ui::CmgNhanHuy(this);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(insert);
    buttons->addWidget(remove);
    buttons->addStretch();
    buttons->addWidget(pair);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_view);
    layout->addLayout(buttons);
    connect(insert, &QPushButton::clicked, this, &CatalogPictureEditor::chooseFile);
    connect(remove, &QPushButton::clicked, this, &CatalogPictureEditor::clear);
    connect(pair, &ui::CmgNhanHuy::accepted, this, &CatalogPictureEditor::save);
    connect(pair, &ui::CmgNhanHuy::cancelled, this, &QDialog::reject);
    showPicture();
}

bool CatalogPictureEditor::insertFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        m_prompter.ThongBao(vniNote("Không đọc được tập tin " + path.toStdString()));
        return false;
    }
    // Tested before reading, so an oversized file is not loaded into memory. A file of exactly the
    // maximum size passes.
    if (static_cast<std::size_t>(file.size()) > report::kMaxPictureBytes) {
        m_prompter.ThongBao1(vniNote("Hình quá lớn (tối đa 16 MB)"), kRefusalNoteMode);
        return false;
    }
    const QByteArray read = file.readAll();
    std::string bytes(read.constData(), static_cast<std::size_t>(read.size()));
    // Decoded only as a test of the content, whatever the file is called. What is kept is the
    // file's own bytes, not the decoded image.
    if (report::decodePicture(bytes, kViewSize).isNull()) {
        m_prompter.ThongBao1(vniNote("Tập tin không phải hình PNG, JPEG hay BMP"),
                             kRefusalNoteMode);
        return false;
    }
    // Reached only when all the checks have passed, so a refused file leaves the former picture in
    // place.
    m_bytes = std::move(bytes);
    showPicture();
    return true;
}

void CatalogPictureEditor::chooseFile() {
    const QString path = QFileDialog::getOpenFileName(
        this, QStringLiteral("Chèn hình"), QString(),
        QStringLiteral("Hình (*.png *.jpg *.jpeg *.bmp)"));
    // The path is empty when the user cancels. The result needs no handling, as insertFile() has
    // already shown a note for a failure.
    if (!path.isEmpty()) insertFile(path);
}

// Empties only the working copy; the row keeps its picture until save() writes the empty value.
void CatalogPictureEditor::clear() {
    m_bytes.clear();
    showPicture();
}

void CatalogPictureEditor::save() {
    if (Status written = m_table.replace(m_field, m_bytes); !written) {
        m_prompter.ThongBao(vniNote(written.message()));
        return;
    }
    accept();
}

void CatalogPictureEditor::showPicture() {
    // A stored picture that does not decode shows as none; it stays stored until replaced.
    const QImage image = report::decodePicture(m_bytes, kViewSize);
    if (image.isNull()) {
        // An empty pixmap is set so that the picture shown before does not stay in view.
        m_view->setPixmap(QPixmap());
        return;
    }
    m_view->setPixmap(QPixmap::fromImage(image));
}

}  // namespace quvel::shell::forms
