// What the voucher forms (header, line, invoice) share: their edit boxes, upper-case code
// fields, amounts as typed and shown, the test that the focus left for another field, and the
// lookups of their code fields.
#pragma once

#include <QString>
#include <initializer_list>
#include <utility>
#include <string>
#include <string_view>

#include "platform/base/prompter.h"
#include "platform/text/decimal.h"
#include "shell/catalog/field_lookup.h"
#include "vouchers/voucher_list.h"

class QEvent;
class QLineEdit;
class QWidget;

namespace quvel::vouchers::forms {

QString vniText(std::string_view bytes);
QString trimmedVni(std::string_view bytes);  // trailing blanks off

// An edit box named `name`; a shown one is read-only and skipped by Tab.
QLineEdit* editBox(QWidget* parent, const char* name, int maxLength, bool shown = false);
void upperCase(QLineEdit* edit);

text::Decimal typedNumber(const QLineEdit* edit);        // 0 when blank or not a number
QString shownNumber(text::Decimal value, int decimals);  // blank for 0

// Reads each box's typed number into its value; the first that is not a number is told to the
// user and gives false, with the values read so far written.
bool readTypedNumbers(std::initializer_list<std::pair<const QLineEdit*, text::Decimal*>> boxes,
                      Prompter& prompter);

// The focus left the field for another one of the form (not for a message or another window).
bool leftForAnotherField(QEvent* event);

// Leaving a code field: a code found exactly in the catalog is taken; otherwise the field lookup
// runs and, where it must, opens the catalog's lookup list (a missing list takes the row the
// lookup stood on). The catalog then stands on the row chosen.
shell::LookupChoice lookupCodeField(table::Table& catalog, const char* keyField,
                                    const char* nameField, int width, shell::LookupVariant kind,
                                    std::string_view typed, const shell::LookupList& list);

// The customer code's lookup; kh then stands on the customer, whose code is returned (stored
// bytes).
std::string lookupCustomer(VoucherList& list, const std::string& code,
                           const shell::LookupList& customers);

}  // namespace quvel::vouchers::forms
