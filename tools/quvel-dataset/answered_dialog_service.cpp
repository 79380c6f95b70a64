/*
 * Answers a program's dialogs without a screen, from values given by field name. run() first has
 * fill() turn the answers into stored values and write them through the fields' pointers, then
 * lets the dialog's own check judge the result. The first value that cannot be taken ends the
 * dialog as if it were cancelled, and its message is kept for the caller to report.
 */
#include "quvel-dataset/answered_dialog_service.h"

#include "platform/table/table.h"
#include "platform/text/codec.h"
#include "platform/text/compare.h"
#include "platform/text/format.h"

namespace quvel::dataset {

namespace {

using Kind = shell::DialogField::Kind;

Status tooLong(const shell::DialogField& field, const std::string& value) {
    return Status::error(field.name + "=" + value + ": at most " + std::to_string(field.width) +
                         " characters fit");
}

// Typed text, stored as the data users type is (VNI), blank-padded to the field's width; a
// field whose box takes digits only takes no other character.
Result<std::string> storedText(const shell::DialogField& field, const std::string& value) {
    // Tested on the typed text before it is encoded. A blank or a sign is refused too, while an
    // empty value passes and is stored as blanks.
    if (field.digitsOnly)
        for (char c : value)
            if (c < '0' || c > '9')
                return Status::error(field.name + "=" + value + ": digits only");
    auto bytes = text::encode(text::Code::Vni, value);
    if (!bytes) return Status::error(field.name + "=" + value + ": " + bytes.message());
    // The limit is on VNI bytes, not typed letters: an accented letter can take two, so a text of
    // ten letters may not fit a width of ten. A width of zero sets no limit.
    if (field.width > 0 && static_cast<int>(bytes->size()) > field.width)
        return tooLong(field, value);
    return text::padRight(*bytes, field.width);
}

// The name of `code` in the field's catalog; blank when the catalog lacks it or has no name
// field (the employee boxes, whose names are two fields).
std::string catalogName(const shell::DialogField& field, const std::string& code) {
    const shell::LookupCatalog& catalog = field.catalog;
    // An unknown name is not an error here: this and each failure below leave the name box blank
    // and the dialog goes on.
    if (text::trimmed(code).empty() || catalog.nameField.empty()) return {};
    auto opened = table::Table::open(catalog.file, catalog.layout, table::OpenMode::ReadOnly);
    // The order has to be set before the seek, which searches by its key.
    if (!opened || !(*opened)->setOrder(catalog.tag)) return {};
    table::Table& rows = **opened;
    // Keys are stored at full width, so the code is padded to match exactly; "AB" in a catalog of
    // width 4 is sought as "AB  ".
    if (!rows.seek(text::padRight(code, catalog.width), table::SeekMode::Exact)) return {};
    return text::trimRight(rows.getString(catalog.nameField));
}

}  // namespace

// Stops at the first answer that cannot be taken; the fields before it already hold their new
// values.
Status AnsweredDialogService::fill(std::vector<shell::DialogField>& fields) const {
    for (shell::DialogField& field : fields) {
        const auto given = m_answers.find(field.name);
        if (given != m_answers.end()) {
            if (field.kind == Kind::Date) {
                auto date = text::parseDate(given->second);
                if (!date)
                    return Status::error(field.name + "=" + given->second +
                                         ": expected a date DD/MM/YYYY (" + date.message() + ")");
                *field.date = *date;
            } else {
                auto stored = storedText(field, given->second);
                if (!stored) return stored.status();
                *field.text = *stored;
            }
        }
        // Done after the text is stored and also for a field without an answer, so the name fits
        // the code the dialog ends up with.
        if (field.kind == Kind::Code && field.shownName)
            *field.shownName = catalogName(field, *field.text);
    }
    return Status::ok();
}

bool AnsweredDialogService::run(shell::DialogDescription& description, bool,
                                const shell::AskedValues&) {
    Status taken = fill(description.fields);
    // The check runs only on a completely filled dialog. Its note is in VNI and is decoded, so
    // that the failure reads as ordinary text.
    if (taken && description.check)
        if (const auto refused = description.check())
            taken = Status::error(refused->field + ": " +
                                  text::decode(text::Code::Vni, refused->note));
    // `m_failure` converts to true while it is still ok, so only the first failure is kept and
    // later dialogs do not replace it.
    if (!taken && m_failure) m_failure = taken;
    return taken.isOk();
}

}  // namespace quvel::dataset
