// The entry boxes of every form: a box fitted to the field it edits (a text box counts the bytes
// its text takes in VNI as it is typed, a number box shows a number with its thousands points once
// it is left), and the box's text read back as the field's value, or refused with a note that says
// why (a character VNI cannot write, more bytes than the field holds, a number too large for the
// field, a day the month does not have). A refused text is never cut or blanked.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <string>

#include "platform/base/date.h"
#include "platform/base/prompter.h"
#include "platform/base/status.h"
#include "platform/text/codec.h"
#include "platform/text/decimal.h"

class QFontMetrics;
class QLineEdit;

namespace quvel::ui {

// The note mode of a refused entry: the information icon, modal.
inline constexpr int kEntryRefusalMode = 301;

// The width the texts of the forms take a character in `metrics`: the font's average, or its
// digits' when they run wider.
int characterWidth(const QFontMetrics& metrics);
// The widest a box grows, in characters: a long description scrolls in a box a screen can hold.
inline constexpr int kWidestBox = 90;
// Makes `box` wide enough, in its own font, to show `characters` characters of text whole
// (at most kWidestBox), so a name or a reason that fills its field is not cut at the box's edge.
void fitBoxWidth(QLineEdit* box, int characters);
// Makes `box` wide enough to show the widest of `texts` whole (a word box that shows one of a
// list's words).
void fitBoxToTexts(QLineEdit* box, const QStringList& texts);

// A text box for a text field of `width` bytes, as wide as that many characters: what is typed may not take more bytes in VNI,
// nor hold a character VNI cannot write; with `digitsOnly` it takes digits only.
void fitTextBox(QLineEdit* box, int width, bool digitsOnly = false);
// A number box for a numeric field of `width` characters with `decimals`: it takes, and is as
// wide as, as many characters as the field's largest value shown with its points and comma, and a number it holds
// is shown as the computed ones are (numberText) when the focus leaves it.
void fitNumberBox(QLineEdit* box, int width, int decimals);
// A number box whose value shows through an entry picture ("999,999,999,999"): once left, a value
// that reads through the picture is shown through it again.
void fitPictureBox(QLineEdit* box, std::string picture);

// A number as the forms show it: thousands points, `decimals` decimals, blank for zero.
QString numberText(text::Decimal value, int decimals);
// The longest text a numeric field of `width` with `decimals` shows as numberText.
int numberTextLength(int width, int decimals);

// The box's text as a text field of `width` bytes in `code` stores it (without padding); the
// message of a refusal is a VNI note.
Result<std::string> boxBytes(const QLineEdit& box, int width, text::Code code = text::Code::Vni);
// The number typed (blank is zero), which must fit a numeric field of `width` and `decimals`;
// the message of a refusal is a VNI note.
Result<text::Decimal> boxNumber(const QLineEdit& box, int width, int decimals);
// The date typed, dd/mm/yyyy; a blank box (or a blank mask) is the blank date. The message of a
// refusal is a VNI note.
Result<Date> boxDate(const QLineEdit& box);
// The note of a date box whose text is no date: "Ngaøy khoâng hôïp leä: " and the text.
std::string invalidDateNote(const QString& typed);

// The same values read for a form's OK: a refusal is shown as a note (ThongBao1, mode 301) and
// the focus goes back to the box.
std::optional<std::string> takeBoxBytes(QLineEdit* box, int width, Prompter& prompter,
                                        text::Code code = text::Code::Vni);
std::optional<text::Decimal> takeBoxNumber(QLineEdit* box, int width, int decimals,
                                           Prompter& prompter);
std::optional<Date> takeBoxDate(QLineEdit* box, Prompter& prompter);

}  // namespace quvel::ui
