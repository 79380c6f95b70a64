// Geometry of the message box and of the transient note, worked out from the measured text so
// that it can be checked without painting. The box is never narrower than its three-button row;
// a text too wide for the box is wrapped at a fixed form width. A text of several lines (a
// closing run's figures) takes a row for each, and more for a line that wraps.
#pragma once

#include <QRect>
#include <QSize>
#include <vector>

namespace quvel::ui {

inline constexpr int kBoxMargin = 12;
inline constexpr int kBoxButtonGap = 8;
inline constexpr int kBoxMaxWidth = 560;
inline constexpr int kBoxWrappedWidth = 440;
inline constexpr int kBoxWrapSlack = 50;  // room for the words that do not break evenly
inline constexpr int kNoteMargin = 10;

struct MessageBoxLayout {
    QSize form;
    QRect icon;  // empty without an icon
    QRect text;
    bool wrapped = false;
    std::vector<QRect> buttons;
};

// `lineWidths` are the widths of the text's lines, one for a text without line breaks; `icon` is
// the icon's size, empty when there is none; `button` the size of one button.
MessageBoxLayout layoutMessageBox(const std::vector<int>& lineWidths, int lineHeight, QSize icon,
                                  QSize button, int buttonCount);
inline MessageBoxLayout layoutMessageBox(int textWidth, int lineHeight, QSize icon, QSize button,
                                         int buttonCount) {
    return layoutMessageBox(std::vector<int>{textWidth}, lineHeight, icon, button, buttonCount);
}

struct NoteLayout {
    QSize form;
    QRect icon;
    QRect text;  // one line
};

NoteLayout layoutNote(int textWidth, int lineHeight, QSize icon);

}  // namespace quvel::ui
