#include "quvel-dataset/answered_dialogs.h"

#include "platform/table/table.h"
#include "platform/text/codec.h"
#include "platform/text/compare.h"
#include "platform/text/format.h"
#include "shell/working_month.h"

namespace quvel::dataset {

namespace {

using Kind = shell::RangeVariable::Kind;

Status tooLong(const shell::RangeVariable& variable, const std::string& value) {
    return Status::error(variable.name + "=" + value + ": at most " +
                         std::to_string(variable.width) + " characters fit");
}

// Typed text, stored as the data users type is (VNI), blank-padded to the variable's width.
Result<std::string> storedText(const shell::RangeVariable& variable, const std::string& value) {
    auto bytes = text::encode(text::Code::Vni, value);
    if (!bytes) return Status::error(variable.name + "=" + value + ": " + bytes.message());
    if (variable.width > 0 && static_cast<int>(bytes->size()) > variable.width)
        return tooLong(variable, value);
    return text::padRight(*bytes, variable.width);
}

// The name of `code` in the variable's catalog; blank when the catalog lacks it.
std::string catalogName(const shell::RangeVariable& variable, const std::string& code) {
    const shell::LookupCatalog& catalog = variable.catalog;
    if (text::trimmed(code).empty()) return {};
    auto opened = table::Table::open(catalog.file, catalog.layout, table::OpenMode::ReadOnly);
    if (!opened || !(*opened)->setOrder(catalog.tag)) return {};
    table::Table& rows = **opened;
    if (!rows.seek(text::padRight(code, catalog.width), table::SeekMode::Exact)) return {};
    return text::trimRight(rows.getString(catalog.nameField));
}

}  // namespace

shell::RangePlace DialogAnswers::place() const {
    auto month = shell::periodFromTexts(m_session._th, m_session._nm);
    shell::RangePlace where{m_session.ddata1, {}};
    if (month) where.month = *month;
    return where;
}

Status DialogAnswers::fill(std::vector<shell::RangeVariable>& variables) const {
    for (shell::RangeVariable& variable : variables) {
        const auto given = m_answers.find(variable.name);
        if (given != m_answers.end()) {
            if (variable.kind == Kind::Date) {
                auto date = text::parseDate(given->second);
                if (!date)
                    return Status::error(variable.name + "=" + given->second +
                                         ": expected a date DD/MM/YYYY (" + date.message() + ")");
                *variable.date = *date;
            } else {
                auto stored = storedText(variable, given->second);
                if (!stored) return stored.status();
                *variable.text = *stored;
            }
        }
        if (variable.kind == Kind::Code && variable.shownName)
            *variable.shownName = catalogName(variable, *variable.text);
    }
    return Status::ok();
}

}  // namespace quvel::dataset
