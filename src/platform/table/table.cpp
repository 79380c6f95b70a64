/*
 * Passes a table's calls on to the TableImpl it owns, which holds the position, the order and the
 * rows. What is added here is the step from stored bytes to typed values: a getter resolves the
 * field name to an index, takes the current row's raw bytes and decodes them. The getters return
 * plain values, so a failed lookup has to be read from fieldStatus(), while the calls that change
 * rows return a Status of their own.
 */
#include "platform/table/table.h"

#include "platform/table/field_codec.h"
#include "platform/table/table_impl.h"

namespace quvel::table {

Table::Table(std::unique_ptr<TableImpl> impl) : m_impl(std::move(impl)) {}
// Defined here, where table_impl.h is included, because unique_ptr needs the complete type to
// delete it.
Table::~Table() = default;

Result<std::unique_ptr<Table>> Table::create(const std::filesystem::path& file,
                                             const RecordLayout& layout) {
    // The implementation is made first, so a failure returns its status and no Table is built
    // around nothing.
    auto impl = TableImpl::create(file, layout);
    if (!impl) return impl.status();
    return std::unique_ptr<Table>(new Table(std::move(*impl)));
}

Result<std::unique_ptr<Table>> Table::open(const std::filesystem::path& file,
                                           const RecordLayout* layout, OpenMode mode,
                                           BadValues badValues) {
    auto impl = TableImpl::open(file, layout, mode, badValues);
    if (!impl) return impl.status();
    return std::unique_ptr<Table>(new Table(std::move(*impl)));
}

const std::filesystem::path& Table::path() const { return m_impl->path(); }
const std::vector<FieldDef>& Table::fields() const { return m_impl->fields(); }
int Table::fieldIndex(std::string_view name) const { return m_impl->fieldIndex(name); }
bool Table::isReadOnly() const { return m_impl->isReadOnly(); }

void Table::goTop() { m_impl->goTop(); }
void Table::goBottom() { m_impl->goBottom(); }
void Table::skip(long rows) { m_impl->skip(rows); }
bool Table::go(uint32_t recno) { return m_impl->go(recno); }
bool Table::eof() const { return m_impl->eof(); }
bool Table::bof() const { return m_impl->bof(); }
uint32_t Table::recno() const { return m_impl->recno(); }
uint32_t Table::recordCount() const { return m_impl->recordCount(); }
size_t Table::count() const { return m_impl->count(); }

// Copies the bytes into a string of the caller's own and trims nothing here, so any padding that
// currentRaw() gives is kept.
std::string Table::getString(std::string_view field) const {
    return std::string(m_impl->currentRaw(m_impl->readField(field)));
}
// Only resolves the name; the overload that takes an index does the decoding, so both give the
// same number for a field.
text::Decimal Table::getNumber(std::string_view field) const {
    return getNumber(m_impl->readField(field));
}
// Stored bytes that do not form a date give a default Date, the same result as any other failure
// to decode, so the caller cannot tell the cases apart from the value.
Date Table::getDate(std::string_view field) const {
    auto date = Date::fromStored(m_impl->currentRaw(m_impl->readField(field)));
    return date ? *date : Date();
}
bool Table::getLogical(std::string_view field) const {
    return codec::parseLogical(m_impl->currentRaw(m_impl->readField(field)));
}
// Turns any error into an empty string. Call readMemo() where an empty memo and an unreadable one
// must be told apart.
std::string Table::getMemo(std::string_view field) const {
    auto memo = readMemo(field);
    return memo ? std::move(*memo) : std::string();
}
Result<std::string> Table::readMemo(std::string_view field) const {
    const int index = m_impl->readField(field);
    // A negative index means the name was not resolved, so the reason is returned before the index
    // is used to read a memo.
    if (index < 0) return m_impl->fieldStatus();
    return m_impl->readMemo(index);
}
const Status& Table::fieldStatus() const { return m_impl->fieldStatus(); }
ValueFault Table::valueFault() const { return m_impl->valueFault(); }
// A view does not own its bytes; getString() gives a copy to keep.
std::string_view Table::raw(int fieldIndex) const { return m_impl->currentRaw(fieldIndex); }
// Skips the name lookup, so a loop over many rows can call fieldIndex() once and pass the index
// each time.
text::Decimal Table::getNumber(int fieldIndex) const {
    return codec::parseNumber(m_impl->currentRaw(fieldIndex));
}
const RecordView& Table::current() const { return m_impl->current(); }
RowValues Table::row() const { return m_impl->row(); }

// The type of the second argument picks the overload: bytes go on as given, while a number, date
// or logical goes to a method of its own in the implementation.
Status Table::replace(std::string_view field, std::string_view bytes) {
    return m_impl->replaceStored(field, bytes);
}
Status Table::replace(std::string_view field, text::Decimal value) {
    return m_impl->replaceNumber(field, value);
}
Status Table::replace(std::string_view field, Date value) {
    return m_impl->replaceDate(field, value);
}
Status Table::replace(std::string_view field, bool value) {
    return m_impl->replaceLogical(field, value);
}
Status Table::setRow(const RowValues& values) { return m_impl->setRow(values); }
Result<RowValues> Table::storedRow(const RowValues& values) const {
    return m_impl->storedRow(values);
}

// Shares one implementation with appendRow(); the null pointer stands for a row given without
// values.
Status Table::append() { return m_impl->append(nullptr); }
Status Table::appendRow(const RowValues& values) { return m_impl->append(&values); }
Status Table::appendRows(const std::vector<RowValues>& rows) { return m_impl->appendRows(rows); }
Status Table::deleteCurrent() { return m_impl->deleteCurrent(); }
Status Table::pack() { return m_impl->pack(); }
Status Table::zap() { return m_impl->zap(); }

Status Table::setOrder(std::string_view tagName) { return m_impl->setOrder(tagName); }
// Taken by value and moved on, so the tag's strings and functions are not copied a second time;
// setFilter() does the same.
void Table::setTemporaryOrder(TagDef tag) { m_impl->setTemporaryOrder(std::move(tag)); }
std::string Table::order() const { return m_impl->order(); }
bool Table::seek(std::string_view key, SeekMode mode) { return m_impl->seek(key, mode); }
void Table::setFilter(RowPredicate filter) { m_impl->setFilter(std::move(filter)); }
bool Table::locate(const RowPredicate& condition) { return m_impl->locate(condition); }
// The caller passes the condition again for each further search.
bool Table::continueLocate(const RowPredicate& condition) {
    return m_impl->continueLocate(condition);
}

// Returns a Status, so a caller that needs to know of a failure calls this instead of leaving it
// to the destructor, which can report nothing.
Status Table::close() { return m_impl->close(); }

}  // namespace quvel::table
