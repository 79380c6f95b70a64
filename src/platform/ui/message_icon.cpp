/*
 * Turns a message box's icon choice into a square pixmap from the style, or from the icon theme
 * for the printer.
 */
#include "platform/ui/message_icon.h"

#include <QIcon>
#include <QStyle>

namespace quvel::ui {

QPixmap messageIcon(MessageBoxMode::Icon icon, const QStyle* style) {
    using Icon = MessageBoxMode::Icon;
    // Stays a null icon when the value matches no case; its pixmap is then null too, and the
    // transparent square below is returned.
    QIcon picture;
    switch (icon) {
        case Icon::None:
            return {};
        case Icon::Stop:
            picture = style->standardIcon(QStyle::SP_MessageBoxCritical);
            break;
        case Icon::Question:
            picture = style->standardIcon(QStyle::SP_MessageBoxQuestion);
            break;
        case Icon::Information:
            picture = style->standardIcon(QStyle::SP_MessageBoxInformation);
            break;
        case Icon::Information2:
            picture = style->standardIcon(QStyle::SP_FileDialogInfoView);
            break;
        case Icon::Printer:
            // The theme's printer picture is used where there is one; the style's drive icon is
            // the fallback.
            picture = QIcon::fromTheme(QStringLiteral("document-print"),
                                       style->standardIcon(QStyle::SP_DriveFDIcon));
            break;
    }
    QPixmap pixmap = picture.pixmap(kMessageIconSize, kMessageIconSize);
    if (pixmap.isNull()) {  // a style without that icon still leaves the icon's room
        pixmap = QPixmap(kMessageIconSize, kMessageIconSize);
        pixmap.fill(Qt::transparent);
    }
    return pixmap;
}

}  // namespace quvel::ui
