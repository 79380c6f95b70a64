/*
 * Serves a table to a Qt view by mapping a view row to a record number and a view column to a
 * field. The constructor collects the record numbers once; after that, reading and editing both go
 * through goRow, which moves the table's own current record before a field is read or replaced.
 * The table's position is therefore shared state that painting the grid changes. Values leave as
 * text in data and come back as text in setData, which parses them by field type.
 */
#include "shell/menu/forms/raw_table_model.h"

#include "platform/table/table.h"
#include "platform/text/compare.h"
#include "platform/text/format.h"
#include "platform/text/literal.h"
#include "platform/text/windows1252.h"

namespace quvel::shell::forms {

namespace {

using table::FieldType;

// Maps one byte to one character, so the shown length equals the stored length; setData goes the
// other way through text::shownBytes.
QString shownText(std::string_view bytes) {
    QString shown;
    shown.reserve(static_cast<qsizetype>(bytes.size()));
    for (unsigned char byte : bytes)
        shown.append(QChar(static_cast<char16_t>(text::windows1252Char(byte))));
    return shown;
}

}  // namespace

RawTableModel::RawTableModel(table::Table& table, QObject* parent)
    : QAbstractTableModel(parent), m_table(table) {
    // The list is a snapshot: a record appended to the table later gets no row until a new model
    // is made.
    for (m_table.goTop(); !m_table.eof(); m_table.skip()) m_recnos.push_back(m_table.recno());
}

int RawTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_recnos.size());
}

int RawTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_table.fields().size());
}

// Const for the model, yet it moves the shared table; a row outside the snapshot returns false
// before m_recnos is indexed.
bool RawTableModel::goRow(int row) const {
    return row >= 0 && static_cast<size_t>(row) < m_recnos.size() && m_table.go(m_recnos[row]);
}

QVariant RawTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole) ||
        !goRow(index.row()))
        return {};
    // The getters below read the current record, which goRow has just set.
    const table::FieldDef& field = m_table.fields().at(index.column());
    switch (field.type) {
        case FieldType::Character:
            return shownText(m_table.getString(field.name));
        case FieldType::Numeric:
            return shownText(text::trimmed(m_table.getString(field.name)));
        case FieldType::Date:
            return QString::fromStdString(
                text::trimmed(text::formatDate(m_table.getDate(field.name))));
        case FieldType::Logical:
            return QString(m_table.getLogical(field.name) ? "T" : "F");
        case FieldType::Memo:
        case FieldType::Picture:
            // A fixed word stands in for the content, and flags keeps these cells from being
            // editable.
            return QStringLiteral("memo");
    }
    return {};
}

QVariant RawTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || section < 0) return {};
    // Rows are numbered from 1 by their place in the grid, not by record number, so the two differ
    // once a deleted record is passed over.
    if (orientation == Qt::Vertical)
        return section < rowCount() ? QVariant(section + 1) : QVariant();
    if (section >= columnCount()) return {};
    return QString::fromStdString(m_table.fields().at(section).name);
}

Qt::ItemFlags RawTableModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    if (!index.isValid()) return flags;
    const FieldType type = m_table.fields().at(index.column()).type;
    if (type != FieldType::Memo && type != FieldType::Picture) flags |= Qt::ItemIsEditable;
    return flags;
}

bool RawTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    // goRow has to succeed before replace, because replace writes to the current record.
    if (!index.isValid() || role != Qt::EditRole || !goRow(index.row()) || m_table.isReadOnly())
        return false;
    const table::FieldDef& field = m_table.fields().at(index.column());
    const std::string typed = value.toString().toStdString();
    // Starts as a failure, so text that does not parse, or a field type without a case, ends in
    // false with nothing written. For a logical field "t" is refused, as just "T" and "F" match.
    Status written = Status::error("not editable");
    switch (field.type) {
        case FieldType::Character:
            if (auto bytes = text::shownBytes(typed))
                written = m_table.replace(field.name, std::string_view(*bytes));
            break;
        case FieldType::Numeric:
            if (auto number = text::Decimal::parse(typed))
                written = m_table.replace(field.name, *number);
            break;
        case FieldType::Date:
            if (auto date = text::parseDate(typed)) written = m_table.replace(field.name, *date);
            break;
        case FieldType::Logical:
            if (typed == "T" || typed == "F") written = m_table.replace(field.name, typed == "T");
            break;
        default:
            break;
    }
    if (!written) return false;
    emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    return true;
}

}  // namespace quvel::shell::forms
