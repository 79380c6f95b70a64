// What the voucher forms (header, line, invoice) share: their edit boxes, each named after the
// field of the voucher table it edits and fitted to it, upper-case code fields, texts and amounts
// read back for their fields (or refused with a note), amounts as shown, the test that the focus
// left for another field, and the lookups of their code fields.
#pragma once

#include <QString>
#include <initializer_list>
#include <optional>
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

namespace quvel::table {
class Table;
struct FieldDef;
}  // namespace quvel::table

namespace quvel::vouchers::forms {

QString vniText(std::string_view bytes);
QString trimmedVni(std::string_view bytes);  // trailing blanks off

// An edit box named `name`, as wide as `maxLength` characters; a shown one is read-only and
// skipped by Tab.
QLineEdit* editBox(QWidget* parent, const char* name, int maxLength, bool shown = false);
// The entry box of `table`'s field `name`, named after it and as wide as the field: a text takes
// no more VNI bytes than the field holds; a number shows its thousands points once left.
QLineEdit* fieldBox(QWidget* parent, const table::Table& table, const char* name);
// Requires: the table has the field.
const table::FieldDef& fieldOf(const table::Table& table, std::string_view name);
void upperCase(QLineEdit* edit);

text::Decimal typedNumber(const QLineEdit* edit);        // 0 when blank or not a number
QString shownNumber(text::Decimal value, int decimals);  // blank for 0

// The text of a box made by fieldBox, as its field stores it; a text the field cannot hold is
// told to the user (and the focus goes back to the box) and gives nothing.
std::optional<std::string> takeText(QLineEdit* box, const table::Table& table, Prompter& prompter);
// Reads each box's text (boxes made by fieldBox) into its string, in order; the first that its
// field cannot hold is told to the user and gives false.
bool readTexts(const table::Table& table,
               std::initializer_list<std::pair<QLineEdit*, std::string*>> boxes,
               Prompter& prompter);
// The code typed into a box made by fieldBox, for its lookup; one the field cannot hold seeks
// nothing (the save refuses it).
std::string lookupText(const QLineEdit* box, const table::Table& table);
// Reads each box's number (boxes made by fieldBox) into its value; the first that is not a
// number or does not fit its field is told to the user and gives false.
bool readTypedNumbers(const table::Table& table,
                      std::initializer_list<std::pair<QLineEdit*, text::Decimal*>> boxes,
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
