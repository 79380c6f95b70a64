/*
 * Stores the list of moves of a staged commit as a small tab-separated text file, reads it back,
 * and carries the moves out or undoes them. Writing goes through a draft and a rename; reading
 * refuses a file without its heading or its matching end line. Neither walk over the moves stores
 * its progress: each judges from the staged, kept and target files present how far an earlier run
 * got, so those files must not be renamed or removed by other code in between.
 */
#include "shell/commit_record.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>

namespace quvel::shell {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kHeading = "QUVEL-COMMIT 1";

Status fileError(const fs::path& file, const std::string& what, const std::error_code& error) {
    return Status::error(file.string() + ": " + what + ": " + error.message());
}

// The result has at least one element, even for an empty line, so callers may read parts[0]
// unchecked. Empty fields are kept: "a<TAB><TAB>b" gives three parts.
std::vector<std::string> splitTabs(const std::string& line) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
        parts.push_back(line.substr(start, tab - start));
    parts.push_back(line.substr(start));
    return parts;
}

}  // namespace

Status flushPath(const fs::path& path, bool folder) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | (folder ? O_DIRECTORY : 0));
    if (fd < 0) return Status::error(path.string() + ": cannot flush: " + std::strerror(errno));
    const int synced = ::fsync(fd);
    // Saved before the close, which may overwrite errno.
    const int error = errno;
    ::close(fd);
    if (synced != 0)
        return Status::error(path.string() + ": cannot flush to disk: " + std::strerror(error));
    return Status::ok();
}

// Only the last component of the path counts, so a full path and a bare name give the same answer.
bool isStagingBookkeeping(const fs::path& name) {
    const std::string text = name.filename().string();
    for (const char* own : {kStagingMark, kRecordFile, kRecordDraft, kAbortFile, kPreparedFile,
                            kPreparedDraft, kReplacedFolder})
        if (text == own) return true;
    return false;
}

// The old file is kept under the target's name, in a subfolder of the staging folder that the new
// file came from.
fs::path RecordedMove::kept() const {
    return staged.parent_path() / kReplacedFolder / target.filename();
}

Status writeWhole(const fs::path& file, const fs::path& draft, const std::string& bytes,
                  bool flush) {
    {
        // The inner block closes the stream before the draft is flushed and renamed.
        std::ofstream out(draft, std::ios::binary | std::ios::trunc);
        out << bytes;
        out.flush();
        if (!out) return Status::error(draft.string() + ": cannot write: " + std::strerror(errno));
    }
    // The draft's bytes must reach the disk before the rename; otherwise a crash could leave the
    // final name on a file with missing contents.
    if (flush)
        if (Status flushed = flushPath(draft, false); !flushed) return flushed;
    std::error_code error;
    fs::rename(draft, file, error);
    if (error) return fileError(file, "cannot put the file in place", error);
    // The rename itself is a change to the folder, so the folder is flushed too, to make the new
    // name last.
    if (flush) return flushPath(file.parent_path(), true);
    return Status::ok();
}

// QUVEL-COMMIT 1
// prepared <TAB> <absolute path of another staging folder>      (any number)
// move <TAB> <folder: 0 the coordinator, n the n-th prepared> <TAB> <staged name> <TAB>
//      <target name> <TAB> new|replace                          (one per file)
// end <TAB> <number of moves>
Status writeCommitRecord(const CommitRecord& record, bool flush) {
    std::ostringstream out;
    out << kHeading << '\n';
    for (const fs::path& other : record.prepared) out << "prepared\t" << other.string() << '\n';
    for (const RecordedMove& move : record.moves) {
        // Index 0 also results for a folder that is not in `prepared`, so each move has to be
        // staged in the coordinator or in one of the prepared folders. Only file names are
        // written; the target must therefore lie in the parent of its staging folder, where the
        // reader looks for it.
        const fs::path folder = move.staged.parent_path();
        size_t index = 0;
        for (size_t i = 0; i < record.prepared.size(); ++i)
            if (record.prepared[i] == folder) index = i + 1;
        out << "move\t" << index << '\t' << move.staged.filename().string() << '\t'
            << move.target.filename().string() << '\t' << (move.replaces ? "replace" : "new")
            << '\n';
    }
    out << "end\t" << record.moves.size() << '\n';
    return writeWhole(record.coordinator / kRecordFile, record.coordinator / kRecordDraft,
                      out.str(), flush);
}

Result<CommitRecord> readCommitRecord(const fs::path& coordinator, const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    auto damaged = [&](const std::string& why) {
        return Status::error(file.string() + ": the record of an unfinished commit is damaged (" +
                             why + "); the staging folder " + coordinator.string() +
                             " was left as it is");
    };
    if (!in) return damaged("it cannot be read");
    CommitRecord record;
    record.coordinator = coordinator;
    std::string line;
    if (!std::getline(in, line) || line != kHeading) return damaged("no heading");
    bool ended = false;
    while (std::getline(in, line)) {
        const std::vector<std::string> parts = splitTabs(line);
        if (parts[0] == "prepared" && parts.size() == 2) {
            record.prepared.emplace_back(parts[1]);
        } else if (parts[0] == "move" && parts.size() == 5) {
            size_t index = 0;
            try {
                index = std::stoul(parts[1]);
            } catch (...) {
                return damaged("a bad folder number");
            }
            // The index is checked against the folders read so far, so the prepared lines have to
            // come before the moves that use them.
            if (index > record.prepared.size()) return damaged("a bad folder number");
            // With coordinator /d/.s, the fields 0, a.dbf, A.DBF and replace become a move of
            // /d/.s/a.dbf over /d/A.DBF.
            const fs::path folder = index == 0 ? coordinator : record.prepared[index - 1];
            if (parts[4] != "new" && parts[4] != "replace") return damaged("a bad move");
            record.moves.push_back(
                {folder / parts[2], folder.parent_path() / parts[3], parts[4] == "replace"});
        } else if (parts[0] == "end" && parts.size() == 2) {
            // The count catches a record that lost lines: "end 3" after two moves is refused.
            if (parts[1] != std::to_string(record.moves.size())) return damaged("moves missing");
            ended = true;
            break;
        } else {
            return damaged("an unknown line");
        }
    }
    if (!ended) return damaged("no end");
    return record;
}

Status finishMoves(const CommitRecord& record, const MoveHooks& hooks) {
    for (const RecordedMove& move : record.moves) {
        std::error_code error;
        if (!fs::exists(move.staged, error)) continue;  // moved already
        // A kept file from an earlier run is not made again. The old file has to be set aside
        // before the rename below, which takes its name away.
        if (move.replaces && !fs::exists(move.kept(), error) && fs::exists(move.target, error)) {
            fs::create_directories(move.kept().parent_path(), error);
            // A hard link is enough because the rename replaces only the target's name; the old
            // contents live on under the kept one.
            fs::create_hard_link(move.target, move.kept(), error);
            if (error) {
                error.clear();
                fs::copy_file(move.target, move.kept(), error);
            }
            if (error) return fileError(move.target, "cannot keep the old file", error);
            if (hooks.afterStep) hooks.afterStep();
        }
        // A refusal stops here with the earlier moves done and this one still staged, a state that
        // either walk can start from.
        if (hooks.beforeRename)
            if (Status refused = hooks.beforeRename(); !refused) return refused;
        fs::rename(move.staged, move.target, error);
        if (error) return fileError(move.target, "cannot move the new file into place", error);
        if (hooks.afterStep) hooks.afterStep();
    }
    return Status::ok();
}

Status takeBackMoves(const CommitRecord& record) {
    Status first = Status::ok();
    // The moves are undone in the reverse of the order in which they were made.
    for (auto move = record.moves.rbegin(); move != record.moves.rend(); ++move) {
        std::error_code error;
        if (move->replaces) {
            if (!fs::exists(move->kept(), error)) continue;  // never set aside: never moved
            fs::rename(move->kept(), move->target, error);
        } else if (!fs::exists(move->staged, error)) {
            // A new table whose staged file is gone was moved in, so its target is removed. If an
            // earlier run removed it already, remove finds nothing and reports no error.
            fs::remove(move->target, error);
        }
        // One failure does not stop the walk: the remaining moves are still taken back, and the
        // first error is the one returned.
        if (error && first) first = fileError(move->target, "cannot take the move back", error);
    }
    return first;
}

}  // namespace quvel::shell
