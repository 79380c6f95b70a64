#include "platform/table/table_files.h"

#include <fcntl.h>
#include <strings.h>

#include <system_error>

#include "platform/table/file_handle.h"
#include "platform/table/table.h"

namespace quvel::table {

namespace {

bool sameNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}

std::string upper(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    return text;
}

bool hasLowerCase(std::string_view text) {
    for (char c : text)
        if (c >= 'a' && c <= 'z') return true;
    return false;
}

// Copies `source` over `target` through a temporary file beside the target.
std::error_code copyOver(const std::filesystem::path& source, const std::filesystem::path& target) {
    std::error_code ec;
    std::filesystem::path temporary = target;
    temporary += ".copying";
    std::filesystem::copy_file(source, temporary, std::filesystem::copy_options::overwrite_existing,
                               ec);
    if (!ec) std::filesystem::rename(temporary, target, ec);
    if (ec) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
    }
    return ec;
}

}  // namespace

std::optional<std::filesystem::path> findFileNoCase(const std::filesystem::path& folder,
                                                    std::string_view name) {
    std::error_code ec;
    const std::filesystem::path exact = folder / std::filesystem::path(name);
    if (std::filesystem::exists(exact, ec)) return exact;
    std::optional<std::filesystem::path> found;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
         it.increment(ec)) {
        const std::string entry = it->path().filename().string();
        if (sameNoCase(entry, name) && (!found || entry < found->filename().string()))
            found = it->path();
    }
    return found;
}

std::filesystem::path memoFileFor(const std::filesystem::path& table) {
    const std::string stem = table.stem().string();
    const std::string ext = table.extension().string();
    if (auto found =
            findFileNoCase(table.parent_path().empty() ? "." : table.parent_path(), stem + ".fpt"))
        return table.parent_path() / found->filename();
    return table.parent_path() / (stem + (hasLowerCase(ext) ? ".fpt" : ".FPT"));
}

std::filesystem::path resolveTableFile(const std::filesystem::path& folder, std::string_view name) {
    std::filesystem::path asked(name);
    if (!asked.has_extension()) asked += ".dbf";
    if (auto found = findFileNoCase(folder, asked.filename().string())) return *found;
    std::string ext = asked.extension().string();
    if (sameNoCase(ext, ".dbf") || sameNoCase(ext, ".fpt")) ext = upper(ext);
    return folder / (upper(asked.stem().string()) + ext);
}

bool tableExists(const std::filesystem::path& folder, std::string_view name) {
    std::error_code ec;
    return std::filesystem::is_regular_file(resolveTableFile(folder, name), ec);
}

Result<std::unique_ptr<Table>> openOrCreate(const std::filesystem::path& folder,
                                            const RecordLayout& layout, OpenMode mode) {
    const std::filesystem::path file = resolveTableFile(folder, layout.stem + ".DBF");
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) {
        auto created = Table::create(file, layout);
        if (!created) return created.status();
        if (Status closed = (*created)->close(); !closed) return closed;
    }
    return Table::open(file, &layout, mode);
}

Status copyTableFile(const std::filesystem::path& source, const std::filesystem::path& target) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(source, ec))
        return Status::error(source.string() + ": cannot copy: the table does not exist");
    if (std::filesystem::equivalent(source, target, ec)) return Status::ok();
    if (std::filesystem::exists(target, ec)) {
        // Copying over a table that is open for writing would leave its writer on a lost file.
        auto open = FileHandle::open(target, O_RDONLY);
        if (open) {
            auto locked = open->tryLockExclusive();
            if (locked && !*locked)
                return Status::error(target.string() +
                                     ": cannot copy over the table: it is open for writing");
        }
    }
    if (std::error_code e = copyOver(source, target))
        return Status::error(source.string() + ": cannot copy to " + target.string() + ": " +
                             e.message());
    const std::filesystem::path sourceMemo = memoFileFor(source);
    const std::filesystem::path targetMemo = memoFileFor(target);
    if (std::filesystem::is_regular_file(sourceMemo, ec)) {
        if (std::error_code e = copyOver(sourceMemo, targetMemo))
            return Status::error(sourceMemo.string() + ": cannot copy to " + targetMemo.string() +
                                 ": " + e.message());
    } else {
        // A memo file left from the table that was there would not belong to the copy.
        std::filesystem::remove(targetMemo, ec);
    }
    syncFolderOf(target);
    return Status::ok();
}

}  // namespace quvel::table
