#include "shell/row_write_journal.h"

#include <fcntl.h>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/table/file_handle.h"

namespace quvel::shell {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kRecordName = ".row_writes";
constexpr std::string_view kMagic = "QVRW\x01";
constexpr char kRowMark = 'R';
constexpr char kEndMark = 'E';
// A record is a few rows of one edit; anything larger is not one of ours.
constexpr uint64_t kLargestRecord = 64u << 20;

// One row write as the record holds it: each field's stored bytes before and after.
struct RecordedRow {
    std::string file;  // the table's file name in the data folder
    uint32_t recno = 0;
    table::RowValues before, after;  // the same names
};

uint64_t fnv1a(std::string_view bytes) {
    uint64_t sum = 14695981039346656037ull;
    for (unsigned char c : bytes) {
        sum ^= c;
        sum *= 1099511628211ull;
    }
    return sum;
}

void putLe(std::string& out, uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// `text` after its length in `lengthBytes` bytes.
void putText(std::string& out, std::string_view text, int lengthBytes) {
    putLe(out, text.size(), lengthBytes);
    out += text;
}

std::string encodeRecord(const std::vector<RecordedRow>& rows) {
    std::string out(kMagic);
    for (const RecordedRow& row : rows) {
        out += kRowMark;
        putText(out, row.file, 2);
        putLe(out, row.recno, 4);
        putLe(out, row.after.names.size(), 2);
        for (size_t i = 0; i < row.after.names.size(); ++i) {
            putText(out, row.after.names[i], 2);
            putText(out, row.before.values[i], 4);
            putText(out, row.after.values[i], 4);
        }
    }
    const uint64_t sum = fnv1a(out);
    out += kEndMark;
    putLe(out, rows.size(), 4);
    putLe(out, sum, 8);
    return out;
}

// Reads the record's bytes in order; every read is bounded by what is left.
class RecordReader {
  public:
    explicit RecordReader(std::string_view bytes) : m_bytes(bytes) {}

    size_t at() const { return m_at; }
    bool atEnd() const { return m_at == m_bytes.size(); }
    std::optional<uint64_t> number(int bytes) {
        if (m_bytes.size() - m_at < static_cast<size_t>(bytes)) return std::nullopt;
        uint64_t value = 0;
        for (int i = 0; i < bytes; ++i)
            value |= uint64_t(static_cast<unsigned char>(m_bytes[m_at + i])) << (8 * i);
        m_at += static_cast<size_t>(bytes);
        return value;
    }
    std::optional<std::string> text(int lengthBytes) {
        auto length = number(lengthBytes);
        if (!length || m_bytes.size() - m_at < *length) return std::nullopt;
        std::string text(m_bytes.substr(m_at, *length));
        m_at += *length;
        return text;
    }

  private:
    std::string_view m_bytes;
    size_t m_at = 0;
};

// The rows of a whole record; nothing when the record is cut short or does not add up.
std::optional<std::vector<RecordedRow>> decodeRecord(std::string_view bytes) {
    if (!bytes.starts_with(kMagic)) return std::nullopt;
    RecordReader read(bytes.substr(kMagic.size()));
    std::vector<RecordedRow> rows;
    for (;;) {
        auto mark = read.number(1);
        if (!mark) return std::nullopt;
        if (*mark == static_cast<unsigned char>(kEndMark)) break;
        if (*mark != static_cast<unsigned char>(kRowMark)) return std::nullopt;
        RecordedRow row;
        auto file = read.text(2);
        auto recno = read.number(4);
        auto fields = read.number(2);
        if (!file || !recno || !fields) return std::nullopt;
        row.file = std::move(*file);
        row.recno = static_cast<uint32_t>(*recno);
        for (uint64_t i = 0; i < *fields; ++i) {
            auto name = read.text(2);
            auto before = read.text(4);
            auto after = read.text(4);
            if (!name || !before || !after) return std::nullopt;
            row.before.names.push_back(*name);
            row.before.values.push_back(std::move(*before));
            row.after.names.push_back(std::move(*name));
            row.after.values.push_back(std::move(*after));
        }
        rows.push_back(std::move(row));
    }
    const size_t summed = kMagic.size() + read.at() - 1;  // everything before the end mark
    auto count = read.number(4);
    auto sum = read.number(8);
    if (!count || !sum || !read.atEnd() || *count != rows.size() ||
        *sum != fnv1a(bytes.substr(0, summed)))
        return std::nullopt;
    return rows;
}

Status writeRecordFile(const fs::path& file, const std::string& bytes) {
    auto handle = table::FileHandle::open(file, O_WRONLY | O_CREAT | O_TRUNC);
    if (!handle) return handle.status();
    if (Status written = handle->writeAt(bytes.data(), bytes.size(), 0); !written) return written;
    if (Status synced = handle->sync(); !synced) return synced;
    handle->close();
    table::syncFolderOf(file);
    return Status::ok();
}

// The record's bytes; nothing when there is no record.
Result<std::optional<std::string>> readRecordFile(const fs::path& file) {
    std::error_code error;
    if (!fs::exists(file, error)) return std::optional<std::string>();
    auto handle = table::FileHandle::open(file, O_RDONLY);
    if (!handle) return handle.status();
    auto size = handle->size();
    if (!size) return size.status();
    // Too large to be ours: read as a record that does not add up.
    if (*size > kLargestRecord) return std::optional<std::string>(std::string());
    std::string bytes(*size, '\0');
    if (Status read = handle->readAt(bytes.data(), bytes.size(), 0); !read) return read;
    return std::optional<std::string>(std::move(bytes));
}

Status removeRecordFile(const fs::path& file) {
    std::error_code error;
    fs::remove(file, error);
    if (error)
        return Status::error(file.string() + ": cannot delete the record: " + error.message());
    table::syncFolderOf(file);
    return Status::ok();
}

// Makes the rows written to `file` durable before the record that would redo them goes.
Status flushTable(const fs::path& file) {
    auto handle = table::FileHandle::open(file, O_RDONLY);
    if (!handle) return handle.status();
    return handle->sync();
}

std::string rowPlace(const fs::path& file, uint32_t recno) {
    return file.string() + ", row " + std::to_string(recno);
}

// The tables a replay writes through: those the caller holds open, by file name, and those it
// opens itself.
class ReplayTables {
  public:
    ReplayTables(const fs::path& dataFolder, const std::vector<RowChange>& held)
        : m_dataFolder(dataFolder) {
        for (const RowChange& change : held)
            if (change.table)
                m_held.emplace(change.table->path().filename().string(), change.table);
    }

    Result<table::Table*> find(const std::string& file) {
        if (auto held = m_held.find(file); held != m_held.end()) return held->second;
        if (auto opened = m_opened.find(file); opened != m_opened.end())
            return opened->second.get();
        const fs::path path = table::resolveTableFile(m_dataFolder, file);
        auto opened = table::Table::open(path, nullptr, table::OpenMode::ReadWrite);
        if (!opened) return opened.status();
        table::Table* table = opened->get();
        m_opened.emplace(file, std::move(*opened));
        return table;
    }

    // Closes the tables opened here, then flushes every table written.
    Status finish() {
        Status first;
        for (auto& [file, table] : m_opened) {
            const fs::path path = table->path();
            Status closed = table->close();
            if (first && !closed) first = closed;
            m_written.emplace(path);
        }
        m_opened.clear();
        for (const auto& [file, table] : m_held) m_written.emplace(table->path());
        for (const fs::path& path : m_written)
            if (Status flushed = flushTable(path); first && !flushed) first = flushed;
        return first;
    }

  private:
    fs::path m_dataFolder;
    std::map<std::string, table::Table*> m_held;
    std::map<std::string, std::unique_ptr<table::Table>> m_opened;
    std::set<fs::path> m_written;
};

// Whether `table` still holds the row the edit recorded, standing on it: every field holds the
// bytes it had before the edit or those the edit gives it. A row that holds anything else
// (another row packed into its place, a later write) is not to be written over.
Status standOnRecordedRow(table::Table& table, const RecordedRow& row) {
    if (!table.go(row.recno))
        return Status::error(rowPlace(table.path(), row.recno) + ": the row is no longer there");
    for (size_t i = 0; i < row.after.names.size(); ++i) {
        const int field = table.fieldIndex(row.after.names[i]);
        const std::string_view now = field < 0 ? std::string_view() : table.raw(field);
        if (field < 0 || (now != row.before.values[i] && now != row.after.values[i]))
            return Status::error(rowPlace(table.path(), row.recno) + ", field " +
                                 row.after.names[i] + ": the row has changed since the edit");
    }
    return Status::ok();
}

Status writeRow(table::Table& table, const RecordedRow& row) {
    if (Status there = standOnRecordedRow(table, row); !there) return there;
    return table.setRow(row.after);
}

// Writes the rows of a whole record again, once every one is seen to be there, then deletes it.
Status replay(const fs::path& record, const std::vector<RecordedRow>& rows, ReplayTables& tables) {
    const auto unfinished = [&](const Status& failure) {
        (void)tables.finish();
        return Status::error(failure.message() + " (the edit recorded in " + record.string() +
                             " is not finished)");
    };
    std::vector<table::Table*> found;
    for (const RecordedRow& row : rows) {
        auto table = tables.find(row.file);
        Status there = table ? standOnRecordedRow(**table, row) : table.status();
        if (!there) return unfinished(there);
        found.push_back(*table);
    }
    for (size_t i = 0; i < rows.size(); ++i)
        if (Status written = writeRow(*found[i], rows[i]); !written) return unfinished(written);
    if (Status finished = tables.finish(); !finished) return finished;
    return removeRecordFile(record);
}

// A record found in the folder: a whole one written again and deleted, a cut one deleted.
Status settleRecord(const fs::path& dataFolder, const std::vector<RowChange>& held) {
    const fs::path record = rowWriteRecordFile(dataFolder);
    auto bytes = readRecordFile(record);
    if (!bytes) return bytes.status();
    if (!*bytes) return Status::ok();
    const auto rows = decodeRecord(**bytes);
    if (!rows) return removeRecordFile(record);
    ReplayTables tables(dataFolder, held);
    return replay(record, *rows, tables);
}

}  // namespace

fs::path rowWriteRecordFile(const fs::path& dataFolder) { return dataFolder / kRecordName; }

Status writeRowsTogether(const fs::path& dataFolder, const std::vector<RowChange>& changes,
                         RowWriteFaults faults) {
    if (Status settled = settleRecord(dataFolder, changes); !settled) return settled;
    std::vector<RecordedRow> rows;
    rows.reserve(changes.size());
    for (const RowChange& change : changes) {
        table::Table& table = *change.table;
        if (!table.go(change.recno))
            return Status::error(rowPlace(table.path(), change.recno) + ": the row is not there");
        auto after = table.storedRow(change.values);
        if (!after) return after.status();
        RecordedRow row{table.path().filename().string(), change.recno, {}, std::move(*after)};
        row.before.names = row.after.names;
        for (const std::string& name : row.after.names)
            row.before.values.emplace_back(table.raw(table.fieldIndex(name)));
        rows.push_back(std::move(row));
    }
    if (rows.empty()) return Status::ok();

    const fs::path record = rowWriteRecordFile(dataFolder);
    if (Status recorded = writeRecordFile(record, encodeRecord(rows)); !recorded) {
        (void)removeRecordFile(record);  // nothing was written: a cut record is not to be kept
        return recorded;
    }
    for (size_t i = 0; i < rows.size(); ++i) {
        if (static_cast<int>(i) + 1 == faults.failAtWrite)
            return Status::error(rowPlace(changes[i].table->path(), rows[i].recno) +
                                 ": the write failed (a fault planted at write " +
                                 std::to_string(i + 1) + ")");
        if (Status done = writeRow(*changes[i].table, rows[i]); !done) return done;
    }
    ReplayTables tables(dataFolder, changes);
    if (Status finished = tables.finish(); !finished) return finished;
    return removeRecordFile(record);
}

Status recoverRowWrites(const fs::path& dataFolder) { return settleRecord(dataFolder, {}); }

}  // namespace quvel::shell
