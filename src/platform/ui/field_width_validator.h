// The entry rule of a text box bound to a text field: no more than the field's bytes, counted
// as VNI stores the text (a letter with its marks may take two or three bytes), and optionally
// digits only. A character VNI cannot hold is not accepted either.
#pragma once

#include <QValidator>

namespace quvel::ui {

class FieldWidthValidator : public QValidator {
public:
    FieldWidthValidator(int width, bool digitsOnly, QObject* parent);
    State validate(QString& input, int& position) const override;

private:
    int m_width;
    bool m_digitsOnly;
};

}  // namespace quvel::ui
