/*
 * Works out the rectangles of the message box and the note from measured sizes alone.
 * layoutMessageBox settles the width first, unwrapped or wrapped, then sets the button row under
 * the taller of icon and text; layoutNote puts one line beside the icon. In both, the form's
 * height follows from what was placed.
 */
#include "platform/ui/message_layout.h"

#include <algorithm>

namespace quvel::ui {

MessageBoxLayout layoutMessageBox(const std::vector<int>& lineWidths, int lineHeight, QSize icon,
                                  QSize button, int buttonCount) {
    MessageBoxLayout layout;
    const bool hasIcon = !icon.isEmpty();
    // The room the icon takes: the icon and the margin between it and the text.
    const int iconRoom = hasIcon ? icon.width() + kBoxMargin : 0;
    if (hasIcon) layout.icon = QRect(QPoint(kBoxMargin, kBoxMargin), icon);
    const int threeButtons = 3 * button.width() + 2 * kBoxButtonGap;
    const int textWidth =
        lineWidths.empty() ? 0 : *std::max_element(lineWidths.begin(), lineWidths.end());
    const int lineCount = std::max(1, static_cast<int>(lineWidths.size()));

    int formWidth = 0;
    int areaWidth = 0;
    int areaHeight = 0;
    if (textWidth + iconRoom < kBoxMaxWidth) {
        const int textHeight = lineCount * lineHeight;
        areaHeight = hasIcon ? std::max(icon.height(), textHeight) : textHeight;
        if (textWidth + iconRoom > threeButtons) {
            areaWidth = textWidth;
            formWidth = textWidth + iconRoom + 2 * kBoxMargin;
        } else {
            // With buttons 80 wide and an icon of 32, the row takes 256 and the icon's room 44:
            // the text gets 212 and the form is 280.
            areaWidth = threeButtons - iconRoom;
            formWidth = threeButtons + 2 * kBoxMargin;
        }
    } else {
        layout.wrapped = true;
        formWidth = kBoxWrappedWidth;
        areaWidth = kBoxWrappedWidth - iconRoom - 2 * kBoxMargin;
        int rows = 0;
        // Each line rounds up to whole rows, the slack included. With an icon of 32 the area is
        // 372 wide, so a line of 700 counts as 750 and takes 3 rows; an empty line still takes
        // one.
        for (const int width : lineWidths)
            rows += std::max(1, (width + kBoxWrapSlack + areaWidth - 1) / areaWidth);
        areaHeight = std::max(rows, 1) * lineHeight;
    }
    layout.text = QRect(kBoxMargin + iconRoom, kBoxMargin, areaWidth, areaHeight);

    const int count = std::max(buttonCount, 1);
    const int rowWidth = count * button.width() + (count - 1) * kBoxButtonGap;
    // QRect::bottom() is the last row inside, hence the 1. Without an icon its rectangle is null,
    // with bottom -1, so the text decides.
    const int top = std::max(layout.text.bottom(), layout.icon.bottom()) + 1 + kBoxMargin;
    int left = (formWidth - rowWidth) / 2;
    for (int i = 0; i < count; ++i) {
        layout.buttons.emplace_back(QPoint(left, top), button);
        left += button.width() + kBoxButtonGap;
    }
    layout.form = QSize(formWidth, top + button.height() + kBoxMargin);
    return layout;
}

NoteLayout layoutNote(int textWidth, int lineHeight, QSize icon) {
    NoteLayout layout;
    int iconRight = 0;
    int textTop = kNoteMargin;
    int textHeight = lineHeight;
    if (!icon.isEmpty()) {
        layout.icon = QRect(QPoint(kNoteMargin, kNoteMargin), icon);
        iconRight = kNoteMargin + icon.width();
        if (icon.height() > lineHeight) {
            // An icon of 32 beside a line of 16 gives half 8: the text runs from 18 to 42, level
            // with the icon's lower edge.
            const int half = (icon.height() - lineHeight) / 2;
            textTop += half;
            textHeight += half;
        }
    }
    layout.text = QRect(iconRight + kNoteMargin, textTop, textWidth, textHeight);
    layout.form =
        QSize(textWidth + iconRight + 2 * kNoteMargin, layout.text.bottom() + 1 + kNoteMargin);
    return layout;
}

}  // namespace quvel::ui
