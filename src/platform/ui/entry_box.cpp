/*
 * Fits line edits to table fields and reads them back as checked values. The fit functions set a
 * box's width and limits, and for numbers and pictures also install a filter that rewrites the
 * text when the focus leaves. The box functions check silently and return a value or a message;
 * the take functions run the same checks but show the message and return the focus to the box.
 * Text is Unicode in the box and in the field's code once read as bytes.
 */
#include "platform/ui/entry_box.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>
#include <QStringList>
#include <QStyleOptionFrame>
#include <algorithm>
#include <functional>

#include "platform/table/field_codec.h"
#include "platform/text/compare.h"
#include "platform/text/format.h"
#include "platform/text/literal.h"
#include "platform/ui/field_width_validator.h"

namespace quvel::ui {

namespace {

// Shows the box's value again, in the shape `reshow` gives it, each time the focus leaves it.
class ReshowOnLeave : public QObject {
  public:
    using Reshow = std::function<std::optional<QString>(const QString&)>;
    // The box is the parent and deletes the filter with itself, so callers create one with new and
    // keep no pointer to it.
    ReshowOnLeave(QLineEdit* box, Reshow reshow)
        : QObject(box), m_box(box), m_reshow(std::move(reshow)) {
        box->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A read-only box is left alone, and text already in shape is not set again, since setText
        // also moves the cursor and clears the undo history.
        if (watched == m_box && event->type() == QEvent::FocusOut && !m_box->isReadOnly())
            if (auto shown = m_reshow(m_box->text()); shown && *shown != m_box->text())
                m_box->setText(*shown);
        // The event is passed on, as the line edit has its own work to do when it loses the focus.
        return false;
    }

  private:
    QLineEdit* m_box;
    Reshow m_reshow;
};

std::string typedText(const QLineEdit& box) { return box.text().toStdString(); }

// The typed text inside a note: as VNI writes it, or nothing when it cannot.
std::string quoted(const QString& typed) {
    auto bytes = text::encode(text::Code::Vni, typed.trimmed().toStdString());
    return bytes ? *bytes : std::string();
}

// Digits left before the decimal mark, which takes a place of its own: width 10 with 2 decimals
// leaves 7, width 10 with none leaves all 10.
int integerDigits(int width, int decimals) { return width - (decimals > 0 ? decimals + 1 : 0); }

// Common end of the take functions. An empty result means that the user has already been told, so
// the caller only has to stop.
template <class T>
std::optional<T> told(Result<T> value, QLineEdit* box, Prompter& prompter) {
    if (value) return std::move(value).value();
    prompter.ThongBao1(value.message(), kEntryRefusalMode);
    box->setFocus(Qt::OtherFocusReason);
    return std::nullopt;
}

// Makes `box` wide enough to show `pixels` of text in its own font.
void fitTextPixels(QLineEdit* box, int pixels) {
    // The line edit keeps a margin of two pixels each side of its text inside the frame.
    constexpr int kInnerMargins = 4;
    // Text margins set on the box take room from the text, so they are added to the width asked
    // for.
    const QMargins margins = box->textMargins();
    QStyleOptionFrame frame;
    frame.initFrom(box);
    frame.lineWidth = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth,
                                                                  &frame, box)
                                      : 0;
    frame.midLineWidth = 0;
    frame.state |= QStyle::State_Sunken;
    const QSize text(pixels + kInnerMargins + margins.left() + margins.right(),
                     QFontMetrics(box->font()).height());
    // The style adds the frame to the text size, so the width follows the style in use.
    const QSize wanted = box->style()->sizeFromContents(QStyle::CT_LineEdit, &frame, text, box);
    // The minimum only grows: a box already given a larger one keeps it.
    box->setMinimumWidth(std::max(box->minimumWidth(), wanted.width()));
}

}  // namespace

// The larger of the two, because in a font whose digits are wider than its average letter a full
// number would otherwise be cut off.
int characterWidth(const QFontMetrics& metrics) {
    return std::max(metrics.averageCharWidth(), metrics.horizontalAdvance(QLatin1Char('0')));
}

// A width of 0 still gives room for one character, and beyond kWidestBox the box stops growing and
// its text scrolls.
void fitBoxWidth(QLineEdit* box, int characters) {
    fitTextPixels(box, std::clamp(characters, 1, kWidestBox) *
                           characterWidth(QFontMetrics(box->font())));
}

// Measures the texts themselves, so there is no upper limit here; an empty list asks for the
// margins and frame alone.
void fitBoxToTexts(QLineEdit* box, const QStringList& texts) {
    const QFontMetrics metrics(box->font());
    int widest = 0;
    for (const QString& text : texts) widest = std::max(widest, metrics.horizontalAdvance(text));
    fitTextPixels(box, widest);
}

void fitTextBox(QLineEdit* box, int width, bool digitsOnly) {
    box->setValidator(new FieldWidthValidator(width, digitsOnly, box));
    fitBoxWidth(box, width);
}

// The length limit counts the grouping marks too, or a number reshown with them could be longer
// than the box accepts.
void fitNumberBox(QLineEdit* box, int width, int decimals) {
    box->setMaxLength(numberTextLength(width, decimals));
    fitBoxWidth(box, numberTextLength(width, decimals));
    new ReshowOnLeave(box, [box, width, decimals](const QString&) -> std::optional<QString> {
        auto value = boxNumber(*box, width, decimals);
        // Text that is no number, or too large, stays as typed, so that the later check can refuse
        // it with the user's own text still in the box.
        if (!value) return std::nullopt;
        return numberText(*value, decimals);
    });
}

// The picture is copied into the filter, which outlives this call. A blank box stays blank, and
// text that the picture cannot read stays as typed.
void fitPictureBox(QLineEdit* box, std::string picture) {
    new ReshowOnLeave(box, [picture](const QString& typed) -> std::optional<QString> {
        if (typed.trimmed().isEmpty()) return std::nullopt;
        auto value = text::parsePictured(typed.toStdString(), picture);
        if (!value) return std::nullopt;
        return QString::fromStdString(text::trimmed(text::formatPicture(*value, picture)));
    });
}

// Zero is shown as an empty box, so a typed 0 disappears when the focus leaves a number box.
QString numberText(text::Decimal value, int decimals) {
    return value.isZero() ? QString() : QString::fromStdString(text::formatNumber(value, decimals));
}

// Longest text of a number with a mark between groups of three digits: width 10 with 2 decimals
// has 7 digits, 2 marks and 3 places for the decimals, 12 in all. When no integer digit is left,
// as with width 2 and 2 decimals, the width itself is returned.
int numberTextLength(int width, int decimals) {
    const int digits = integerDigits(width, decimals);
    if (digits <= 0) return width;
    return digits + (digits - 1) / 3 + (decimals > 0 ? decimals + 1 : 0);
}

Result<std::string> boxBytes(const QLineEdit& box, int width, text::Code code) {
    auto bytes = text::encode(code, typedText(box));
    if (!bytes) return Status::error(text::vni("Coù kyù töï maø maõ VNI khoâng vieát ñöôïc"));
    // The limit is in bytes of the stored code, not in letters: in VNI an accented letter can take
    // two, so a text can be too long with fewer letters than `width`.
    if (static_cast<int>(bytes->size()) > width)
        return Status::error(text::vni("Noäi dung daøi quaù: caàn ") +
                             std::to_string(bytes->size()) +
                             text::vni(" byte, oâ chæ chöùa ñöôïc ") + std::to_string(width));
    return bytes;
}

// The text must first read as a number and then fit the field. The codec's own text is dropped, as
// only its success matters here. In a field of width 6 with 2 decimals the refusal names 3 digits
// before the decimal mark.
Result<text::Decimal> boxNumber(const QLineEdit& box, int width, int decimals) {
    auto value = text::parseNumber(typedText(box));
    if (!value) return Status::error(text::vni("Khoâng phaûi laø soá: ") + quoted(box.text()));
    if (!table::codec::formatNumber(*value, width, decimals))
        return Status::error(text::vni("Soá quaù lôùn, oâ chæ chöùa ñöôïc ") +
                             std::to_string(integerDigits(width, decimals)) +
                             text::vni(decimals > 0 ? " chöõ soá tröôùc daáu phaåy" : " chöõ soá"));
    // Rounded, so the caller never gets more decimals than the field has.
    return value->rounded(decimals);
}

std::string invalidDateNote(const QString& typed) {
    return text::vni("Ngaøy khoâng hôïp leä: ") + quoted(typed);
}

Result<Date> boxDate(const QLineEdit& box) {
    auto date = text::parseDate(typedText(box));
    if (!date) return Status::error(invalidDateNote(box.text()));
    return date;
}

// The box is dereferenced at once and must not be null; this holds for the two take functions
// below as well.
std::optional<std::string> takeBoxBytes(QLineEdit* box, int width, Prompter& prompter,
                                        text::Code code) {
    return told(boxBytes(*box, width, code), box, prompter);
}

std::optional<text::Decimal> takeBoxNumber(QLineEdit* box, int width, int decimals,
                                           Prompter& prompter) {
    return told(boxNumber(*box, width, decimals), box, prompter);
}

std::optional<Date> takeBoxDate(QLineEdit* box, Prompter& prompter) {
    return told(boxDate(*box), box, prompter);
}

}  // namespace quvel::ui
