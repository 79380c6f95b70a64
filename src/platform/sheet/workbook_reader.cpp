#include "platform/sheet/workbook_reader.h"

#include <freexl.h>
#include <unistd.h>

#include <charconv>
#include <optional>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <system_error>

#include "platform/sheet/boolean_cells.h"
#include "platform/sheet/compound_file.h"
#include "platform/sheet/single_stream_file.h"

namespace quvel::sheet {

namespace fs = std::filesystem;

namespace {

std::string freexlError(int code) {
    switch (code) {
        case FREEXL_FILE_NOT_FOUND: return "the file cannot be opened";
        case FREEXL_INSUFFICIENT_MEMORY: return "not enough memory to read it";
        case FREEXL_INVALID_CFBF_HEADER:
        case FREEXL_CFBF_INVALID_SIGNATURE:
        case FREEXL_CFBF_INVALID_SECTOR_SIZE: return "the compound file's header is damaged";
        case FREEXL_CFBF_READ_ERROR:
        case FREEXL_CFBF_SEEK_ERROR: return "the file is damaged or truncated";
        case FREEXL_CFBF_EMPTY_FAT_CHAIN:
        case FREEXL_CFBF_ILLEGAL_FAT_ENTRY:
        case FREEXL_CFBF_ILLEGAL_MINI_FAT_ENTRY:
        case FREEXL_INVALID_MINI_STREAM: return "the compound file's sector chains are damaged";
        case FREEXL_BIFF_INVALID_BOF:
        case FREEXL_BIFF_WORKBOOK_NOT_FOUND: return "the workbook stream is no BIFF workbook";
        case FREEXL_BIFF_INVALID_SST:
        case FREEXL_BIFF_ILLEGAL_SST_INDEX: return "the workbook's shared strings are damaged";
        case FREEXL_INVALID_CHARACTER:
        case FREEXL_UNSUPPORTED_CHARSET: return "the workbook's text is in an unreadable code page";
        case FREEXL_CRAFTED_FILE: return "the workbook is damaged (its records contradict each other)";
        default: return "the workbook cannot be read (FreeXL " + std::to_string(code) + ")";
    }
}

Result<std::string> readBytes(const fs::path& file, const SheetLimits& limits) {
    std::error_code error;
    const auto size = fs::file_size(file, error);
    if (error) return Status::error(file.string() + ": the file cannot be read (" + error.message() + ")");
    if (size > limits.maxFileBytes)
        return Status::error(file.string() + ": the file is larger than " +
                             std::to_string(limits.maxFileBytes >> 20) + " MB; not read");
    std::ifstream in(file, std::ios::binary);
    std::string bytes(size, '\0');
    if (!in || !in.read(bytes.data(), std::streamsize(size)))
        return Status::error(file.string() + ": the file cannot be read");
    return bytes;
}

// A private temporary file, removed when this object goes.
class TemporaryFile {
  public:
    ~TemporaryFile() {
        if (!m_path.empty()) {
            std::error_code ignored;
            fs::remove(m_path, ignored);
        }
    }
    Status write(std::string_view bytes) {
        std::string pattern = (fs::temp_directory_path() / "quvel-sheet-XXXXXX.xls").string();
        const int fd = ::mkstemps(pattern.data(), 4);  // mode 0600
        if (fd < 0)
            return Status::error("cannot make a temporary file: " +
                                 std::error_code(errno, std::generic_category()).message());
        m_path = pattern;
        size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
            if (n <= 0) {
                ::close(fd);
                return Status::error("cannot write the temporary file " + m_path.string());
            }
            done += size_t(n);
        }
        if (::close(fd) != 0) return Status::error("cannot write the temporary file " + m_path.string());
        return Status::ok();
    }
    const fs::path& path() const { return m_path; }

  private:
    fs::path m_path;
};

class FreexlHandle {
  public:
    ~FreexlHandle() {
        if (m_handle) freexl_close(m_handle);
    }
    int open(const fs::path& file) { return freexl_open(file.c_str(), &m_handle); }
    const void* get() const { return m_handle; }

  private:
    const void* m_handle = nullptr;
};

// "YYYY-MM-DD", perhaps followed by a time, as FreeXL gives a date cell.
std::optional<Date> parseDate(const char* text) {
    int y = 0, m = 0, d = 0;
    if (!text || std::sscanf(text, "%4d-%2d-%2d", &y, &m, &d) != 3 || !Date::isValid(y, m, d))
        return std::nullopt;
    return Date(y, m, d);
}

Result<Worksheet> readWithFreexl(const fs::path& freexlFile, const std::string& label,
                                 const SheetLimits& limits, const BoolErrCells& boolErr) {
    auto fail = [&](const std::string& what) { return Status::error(label + ": " + what); };
    FreexlHandle handle;
    if (int code = handle.open(freexlFile); code != FREEXL_OK) return fail(freexlError(code));
    unsigned int info = 0;
    if (freexl_get_info(handle.get(), FREEXL_BIFF_PASSWORD, &info) == FREEXL_OK &&
        info == FREEXL_BIFF_OBFUSCATED)
        return fail("the workbook is protected by a password");
    if (freexl_get_info(handle.get(), FREEXL_BIFF_SHEET_COUNT, &info) != FREEXL_OK || info == 0)
        return fail("the workbook has no worksheet");
    if (int code = freexl_select_active_worksheet(handle.get(), 0); code != FREEXL_OK)
        return fail(freexlError(code));
    Worksheet sheet;
    const char* name = nullptr;
    if (freexl_get_worksheet_name(handle.get(), 0, &name) == FREEXL_OK && name) sheet.name = name;
    unsigned int rows = 0;
    unsigned short columns = 0;
    if (int code = freexl_worksheet_dimensions(handle.get(), &rows, &columns); code != FREEXL_OK)
        return fail(freexlError(code));
    if (rows > limits.maxRows)
        return fail("the worksheet has " + std::to_string(rows) + " rows, more than " +
                    std::to_string(limits.maxRows));
    if (columns > limits.maxColumns)
        return fail("the worksheet has " + std::to_string(columns) + " columns, more than " +
                    std::to_string(limits.maxColumns));
    sheet.rows.assign(rows, SheetRow(columns));
    for (unsigned int r = 0; r < rows; ++r) {
        for (unsigned short c = 0; c < columns; ++c) {
            FreeXL_CellValue value;
            if (int code = freexl_get_cell_value(handle.get(), r, c, &value); code != FREEXL_OK)
                return fail("row " + std::to_string(r + 1) + ", column " + std::to_string(c + 1) +
                            ": " + freexlError(code));
            SheetCell& cell = sheet.rows[r][c];
            switch (value.type) {
                case FREEXL_CELL_INT:
                    if (auto found = boolErr.find({r, c}); found != boolErr.end()) {
                        // An error code (#N/A, #DIV/0!) is no stored value: the cell is empty.
                        if (found->second == BoolErrKind::Boolean) {
                            cell.kind = SheetCell::Kind::Boolean;
                            cell.boolean = value.value.int_value != 0;
                        }
                        break;
                    }
                    cell.kind = SheetCell::Kind::Number;
                    cell.number = value.value.int_value;
                    break;
                case FREEXL_CELL_DOUBLE:
                    cell.kind = SheetCell::Kind::Number;
                    cell.number = value.value.double_value;
                    break;
                case FREEXL_CELL_TEXT:
                case FREEXL_CELL_SST_TEXT:
                case FREEXL_CELL_TIME:
                    cell.kind = SheetCell::Kind::Text;
                    cell.text = value.value.text_value ? value.value.text_value : "";
                    break;
                case FREEXL_CELL_DATE:
                case FREEXL_CELL_DATETIME:
                    if (auto date = parseDate(value.value.text_value)) {
                        cell.kind = SheetCell::Kind::Date;
                        cell.date = *date;
                    } else {
                        cell.kind = SheetCell::Kind::Text;
                        cell.text = value.value.text_value ? value.value.text_value : "";
                    }
                    break;
                default:
                    break;
            }
        }
    }
    return sheet;
}

}  // namespace

std::string SheetCell::numberText() const {
    char buffer[400];  // the longest fixed text of a double is 300-odd characters
    auto end = std::to_chars(buffer, buffer + sizeof buffer, number, std::chars_format::fixed).ptr;
    return std::string(buffer, end);
}

Result<Worksheet> readFirstWorksheet(const fs::path& file, SheetLimits limits) {
    const std::string label = file.string();
    auto bytes = readBytes(file, limits);
    if (!bytes) return bytes.status();
    if (bytes->starts_with("PK\x03\x04"))
        return Status::error(label + ": an .xlsx workbook (Office Open XML) is not read; save it "
                                     "as an Excel 97-2003 .xls workbook");
    auto compound = CompoundFile::parse(*bytes, label);
    if (!compound) return compound.status();
    const CompoundEntry* stream = compound->findStream("Workbook");
    if (!stream) stream = compound->findStream("Book");
    if (!stream) return Status::error(label + ": the compound file holds no workbook stream");
    auto contents = compound->readStream(*stream);
    if (!contents) return contents.status();
    const BoolErrCells boolErr = boolErrCells(*contents);
    if (!compound->inMiniStream(*stream)) return readWithFreexl(file, label, limits, boolErr);
    auto rewritten = singleStreamFile(stream->name, *contents);
    if (!rewritten) return Status::error(label + ": " + rewritten.message());
    TemporaryFile temporary;
    if (Status written = temporary.write(*rewritten); !written) return written;
    return readWithFreexl(temporary.path(), label, limits, boolErr);
}

}  // namespace quvel::sheet
