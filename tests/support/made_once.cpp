/*
 * Names a tree after the program, the recipe and the build with its day, looks for it in the store
 * and copies it into the caller's folder. A missing tree is built in a staging folder and renamed
 * into place, and then stale ones are pruned. Trouble with the store leads to making straight in
 * the caller's folder, while a failure of the making itself is returned. Programs running together
 * share only the store on disk, so the rename decides between them.
 */
#include "support/made_once.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/base/clock.h"

namespace quvel::testing {

namespace {

namespace fs = std::filesystem;

// FNV-1a: enough to tell recipes apart.
uint64_t hashOf(std::string_view bytes) {
    uint64_t hash = 14695981039346656037ull;
    for (const unsigned char byte : bytes) {
        // The byte goes in before the multiplication, which is what sets FNV-1a apart from FNV-1;
        // the unsigned product wraps modulo 2^64.
        hash ^= byte;
        hash *= 1099511628211ull;
    }
    return hash;
}

std::string hex(uint64_t value) {
    // Sixteen digits and the closing zero. Padding gives every hash the same width: 255 becomes
    // 00000000000000ff.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
    return text;
}

// The running program's file as it stands: relinking it makes another; empty when unknown.
const std::string& programBuild() {
    // Worked out once per process. On an empty result copyMadeOnce passes the store by, since
    // builds could not be told apart.
    static const std::string build = [] {
        std::error_code error;
        const fs::path program = fs::read_symlink("/proc/self/exe", error);
        if (error) return std::string();
        const auto size = fs::file_size(program, error);
        if (error) return std::string();
        const auto written = fs::last_write_time(program, error);
        if (error) return std::string();
        return program.string() + "|" + std::to_string(size) + "|" +
               std::to_string(written.time_since_epoch().count());
    }();
    return build;
}

// Only the file name, without size or time, so a relinked program keeps its prefix and pruneStale
// can find the trees of its older builds.
std::string programStem() {
    std::error_code error;
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    return error ? std::string("program") : program.filename().string();
}

// Copies every entry of `from` into `to`; on a failure removes what it copied.
Status copyEntries(const fs::path& from, const fs::path& to) {
    std::error_code error;
    fs::create_directories(to, error);
    if (error) return Status::error("cannot create " + to.string() + ": " + error.message());
    std::vector<fs::path> copied;
    Status status;
    for (const auto& entry : fs::directory_iterator(from, error)) {
        const fs::path target = to / entry.path().filename();
        // Noted before the copy starts, so an entry that broke off half-way is removed too. A
        // target that was there beforehand would also be deleted, hence the call of clashes before
        // this one.
        copied.push_back(target);
        fs::copy(entry.path(), target, fs::copy_options::recursive, error);
        if (error) {
            status = Status::error("cannot copy " + entry.path().string() + " to " +
                                   target.string() + ": " + error.message());
            break;
        }
    }
    // With the status still good, the error comes from opening `from`: a failed copy sets the
    // status before it leaves the loop.
    if (status && error)
        status = Status::error("cannot read " + from.string() + ": " + error.message());
    if (!status)
        for (const fs::path& target : copied) fs::remove_all(target, error);
    return status;
}

// The trees of this recipe kept by other builds or days, every tree made before yesterday (the
// day is in every key) and the staging folders a killed program left an hour ago or more. A
// program still copying from a removed tree falls back to making its own.
void pruneStale(const fs::path& store, const std::string& recipePrefix, const fs::path& kept) {
    std::error_code error;
    const auto now = fs::file_time_type::clock::now();
    // Gathered first and removed after the loop, because it is unspecified whether a directory
    // iteration notices entries that vanish meanwhile.
    std::vector<fs::path> stale;
    for (const auto& entry : fs::directory_iterator(store, error)) {
        if (entry.path() == kept) continue;
        const std::string name = entry.path().filename().string();
        std::error_code timeError;
        const auto written = fs::last_write_time(entry.path(), timeError);
        if (timeError) continue;
        // A staging folder two hours old goes, while one of ten minutes stays, as its maker may
        // still be writing. A finished tree with another prefix goes after 48 hours.
        const bool staging = name.starts_with(".staging-");
        if ((!staging && name.starts_with(recipePrefix)) ||
            written < now - (staging ? std::chrono::hours(1) : std::chrono::hours(48)))
            stale.push_back(entry.path());
    }
    for (const fs::path& path : stale) fs::remove_all(path, error);
}

// Unavailable means the store could not serve and the caller should make the folder directly;
// MakeFailed means `make` itself refused, and its status is passed on without a second try.
enum class Kept { Ready, Unavailable, MakeFailed };

// Makes the kept tree at `kept` unless it is there; `failure` says why making it failed.
Kept makeKept(const fs::path& store, const fs::path& kept, const std::string& recipePrefix,
              const MakeFolder& make, Status& failure) {
    std::error_code error;
    if (fs::is_directory(kept, error)) return Kept::Ready;
    fs::create_directories(store, error);
    if (error) return Kept::Unavailable;
    // Staging lies inside the store so that the rename stays within one file system. mkdtemp
    // writes the unique name into this string, so the path is taken from it only afterwards.
    std::string pattern = (store / ".staging-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return Kept::Unavailable;
    const fs::path staging = pattern;
    failure = make(staging);
    if (!failure) {
        fs::remove_all(staging, error);
        return Kept::MakeFailed;
    }
    fs::rename(staging, kept, error);
    if (error) {  // another program put its tree there first
        fs::remove_all(staging, error);
        // The loser of the race can use the winner's tree, as the same name stands for the same
        // recipe, build and day. With no tree there, the rename failed for another reason.
        return fs::is_directory(kept, error) ? Kept::Ready : Kept::Unavailable;
    }
    pruneStale(store, recipePrefix, kept);
    return Kept::Ready;
}

// The entries of `from` already in `folder`, joined by ", ".
std::string clashes(const fs::path& from, const fs::path& folder) {
    std::string names;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(from, error))
        if (fs::exists(folder / entry.path().filename(), error))
            names += (names.empty() ? "" : ", ") + (folder / entry.path().filename()).string();
    return names;
}

}  // namespace

Status copyMadeOnce(std::string_view recipe, const fs::path& folder, const MakeFolder& make) {
    const std::string& build = programBuild();
    if (!build.empty()) {
        const fs::path store = QUVEL_MADE_ONCE_DIR;
        const std::string recipePrefix = programStem() + "-" + hex(hashOf(recipe)) + "-";
        // A new build or day changes only the second hash; the prefix stays, and pruneStale
        // matches older trees by it.
        const fs::path kept =
            store / (recipePrefix + hex(hashOf(build + "|" + SystemClock().today().toStored())));
        Status failure;
        switch (makeKept(store, kept, recipePrefix, make, failure)) {
            case Kept::MakeFailed:
                return failure;
            case Kept::Ready:
                if (const std::string there = clashes(kept, folder); !there.empty())
                    return Status::error(there + " is there already; nothing was copied");
                if (copyEntries(kept, folder)) return Status::ok();
                break;  // the tree went from under the copy
            case Kept::Unavailable:
                break;
        }
    }
    // Reached when the build is unknown, the store is unavailable or the copy failed; in the last
    // case copyEntries has already taken back its entries.
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) return Status::error("cannot create " + folder.string() + ": " + error.message());
    return make(folder);
}

std::string folderContents(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code error;
    for (const auto& entry : fs::recursive_directory_iterator(folder, error))
        if (entry.is_regular_file()) files.push_back(entry.path());
    // Directory order is unspecified; without sorting, the same files could give different
    // recipes.
    std::sort(files.begin(), files.end());
    std::string contents = folder.string() + "\n";
    for (const fs::path& file : files) {
        std::ifstream in(file, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), {}};
        // The size ahead of the bytes marks where they end, even when they hold "|" or a line
        // break: a.txt holding abc gives a.txt|3|abc.
        contents += fs::relative(file, folder).string() + "|" + std::to_string(bytes.size()) +
                    "|" + bytes + "\n";
    }
    return contents;
}

}  // namespace quvel::testing
