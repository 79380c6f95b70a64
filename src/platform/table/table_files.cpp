/*
 * Finds table and memo files in a folder whatever the case of their names, and copies or creates
 * whole tables on top of that. Lookups go through findFileNoCase; when the folder has no such
 * entry, memoFileFor and resolveTableFile make up the name by rule instead. A copy runs from
 * copyTableFile through copyOver to copyBytes, so a target is replaced by a rename once its bytes
 * are all written. The table file is copied first, then its memo file.
 */
#include "platform/table/table_files.h"

#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>
#include <vector>

#include "platform/table/file_handle.h"
#include "platform/table/table.h"

namespace quvel::table {

namespace {

// The most bytes asked of one kernel copy, and the size of the buffer when the copy is made by
// hand: 1 MiB.
constexpr size_t kCopyChunk = size_t(1) << 20;

// The lengths are compared first, because strncasecmp bounded by the length of `a` would take a
// longer `b` that begins with `a` for equal.
bool sameNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}

// Changes the letters a to z alone; other bytes, such as those of a UTF-8 letter, stay as they
// are.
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

// The bytes of `source` written into `target`, made or emptied with the source's permissions: by
// the kernel where the file systems allow it, else by plain reads and writes. A failure keeps the
// system's reason, so a full disk says "No space left on device".
Status copyBytes(const std::filesystem::path& source, const std::filesystem::path& target) {
    auto in = FileHandle::open(source, O_RDONLY);
    if (!in) return in.status();
    struct stat st {};
    const mode_t mode = ::fstat(in->descriptor(), &st) == 0 ? st.st_mode & 0777 : 0644;
    auto out = FileHandle::open(target, O_WRONLY | O_CREAT | O_TRUNC, int(mode));
    if (!out) return out.status();
    const auto writeFailure = [&] {
        return Status::error(target.string() + ": cannot write: " + std::strerror(errno));
    };
    // Counts the bytes the kernel has copied. With null offsets each call moves both descriptors'
    // own positions, but the loop by hand below works with explicit offsets, so it needs this
    // count to go on where the kernel stopped.
    uint64_t done = 0;
    for (;;) {
        const ssize_t n =
            ::copy_file_range(in->descriptor(), nullptr, out->descriptor(), nullptr, kCopyChunk, 0);
        if (n > 0) {
            done += uint64_t(n);
            continue;
        }
        if (n == 0) return Status::ok();
        if (errno == EINTR) continue;
        if (errno == EXDEV || errno == ENOSYS || errno == EINVAL || errno == EOPNOTSUPP ||
            errno == EPERM)
            break;  // the file systems cannot copy in the kernel: copy by hand from `done`
        return writeFailure();
    }
    std::vector<char> buffer(kCopyChunk);
    for (;;) {
        const ssize_t n = ::pread(in->descriptor(), buffer.data(), buffer.size(), off_t(done));
        if (n < 0) {
            if (errno == EINTR) continue;
            return Status::error(source.string() + ": cannot read: " + std::strerror(errno));
        }
        if (n == 0) return Status::ok();
        // The same offset serves the read and the write, so it moves on only after the chunk is
        // written; a short read just makes a smaller chunk.
        if (Status written = out->writeAt(buffer.data(), size_t(n), done); !written) return written;
        done += uint64_t(n);
    }
}

// Copies `source` over `target` through a temporary file beside the target, which a failure
// removes: the target is the old file or the whole copy, never a part.
Status copyOver(const std::filesystem::path& source, const std::filesystem::path& target) {
    std::filesystem::path temporary = target;
    // Added after the extension (STOCK.DBF.copying), in the target's own folder, so the rename
    // stays within one file system and replaces the target in one step.
    temporary += ".copying";
    Status copied = copyBytes(source, temporary);
    if (copied) {
        std::error_code ec;
        std::filesystem::rename(temporary, target, ec);
        if (ec)
            copied = Status::error(temporary.string() + ": cannot rename to " + target.string() +
                                   ": " + ec.message());
    }
    // Reached by a failed copy and by a failed rename alike. The error of the removal is dropped
    // so that the message gives the first cause.
    if (!copied) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        return Status::error(source.string() + ": cannot copy to " + target.string() + ": " +
                             copied.message());
    }
    return copied;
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
        // When several entries differ only in case, the smallest in byte order wins, so the answer
        // does not depend on the order in which the folder lists them: A.DBF is taken before
        // A.dbf.
        if (sameNoCase(entry, name) && (!found || entry < found->filename().string()))
            found = it->path();
    }
    return found;
}

std::filesystem::path memoFileFor(const std::filesystem::path& table) {
    const std::string stem = table.stem().string();
    const std::string ext = table.extension().string();
    // A bare file name has an empty parent, which cannot be listed, so "." is searched instead.
    // The result is put together from the table's own parent again, so a bare name gives a bare
    // name.
    if (auto found =
            findFileNoCase(table.parent_path().empty() ? "." : table.parent_path(), stem + ".fpt"))
        return table.parent_path() / found->filename();
    return table.parent_path() / (stem + (hasLowerCase(ext) ? ".fpt" : ".FPT"));
}

std::filesystem::path resolveTableFile(const std::filesystem::path& folder, std::string_view name) {
    std::filesystem::path asked(name);
    if (!asked.has_extension()) asked += ".dbf";
    // Only the last part of the name is looked for, so any folders written in `name` are dropped.
    if (auto found = findFileNoCase(folder, asked.filename().string())) return *found;
    std::string ext = asked.extension().string();
    // A known extension is raised with the stem and any other is kept: stock gives STOCK.DBF,
    // stock.bak gives STOCK.bak.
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
        // The new table comes back open for writing, so it is closed before the file is opened
        // again in the mode the caller asked for.
        if (Status closed = (*created)->close(); !closed) return closed;
    }
    return Table::open(file, &layout, mode);
}

Status copyTableFile(const std::filesystem::path& source, const std::filesystem::path& target) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(source, ec))
        return Status::error(source.string() + ": cannot copy: the table does not exist");
    // Source and target are the same file, perhaps by two paths, so there is nothing to copy.
    if (std::filesystem::equivalent(source, target, ec)) return Status::ok();
    if (std::filesystem::exists(target, ec)) {
        // Copying over a table that is open for writing would leave its writer on a lost file.
        auto open = FileHandle::open(target, O_RDONLY);
        if (open) {
            // Only a lock held elsewhere stops the copy; a target that cannot be opened or locked
            // for another reason is left for the copy itself to report.
            auto locked = open->tryLockExclusive();
            if (locked && !*locked)
                return Status::error(target.string() +
                                     ": cannot copy over the table: it is open for writing");
        }
    }
    if (Status copied = copyOver(source, target); !copied) return copied;
    const std::filesystem::path sourceMemo = memoFileFor(source);
    // Finds a memo file already beside the target in any case, so the copy replaces it instead of
    // adding a second one whose name differs only in case.
    const std::filesystem::path targetMemo = memoFileFor(target);
    if (std::filesystem::is_regular_file(sourceMemo, ec)) {
        if (Status copied = copyOver(sourceMemo, targetMemo); !copied) return copied;
    } else {
        // A memo file left from the table that was there would not belong to the copy.
        std::filesystem::remove(targetMemo, ec);
    }
    syncFolderOf(target);
    return Status::ok();
}

}  // namespace quvel::table
