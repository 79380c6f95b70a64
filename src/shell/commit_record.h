// The record of a staged commit (staged_tables.h): which staged file replaces which table, kept
// in the staging folder that coordinates the commit, and the steps that finish the moves it lists
// or take them back. Both are idempotent, so that a kill while they run is mended by running them
// again. The bytes are drawn in platform/table/FORMAT.md ("Staged commits").
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/base/status.h"

namespace quvel::shell {

// The files of a staging folder that are not staged tables.
inline constexpr const char* kStagingMark = "STAGING";
inline constexpr const char* kRecordFile = "COMMIT.REC";
inline constexpr const char* kRecordDraft = "COMMIT.TMP";
inline constexpr const char* kAbortFile = "ABORT.REC";
inline constexpr const char* kPreparedFile = "PREPARED";
inline constexpr const char* kPreparedDraft = "PREPARED.TMP";
inline constexpr const char* kReplacedFolder = ".replaced";

bool isStagingBookkeeping(const std::filesystem::path& name);

// One table replaced: the staged file moved over the target, the target's old file kept (a hard
// link, or a copy where the file system has none) until the commit is settled.
struct RecordedMove {
    std::filesystem::path staged;
    std::filesystem::path target;
    bool replaces = false;  // the target existed before the commit
    std::filesystem::path kept() const;
};

struct CommitRecord {
    std::filesystem::path coordinator;             // the staging folder holding the record
    std::vector<std::filesystem::path> prepared;  // the other staging folders of the commit
    std::vector<RecordedMove> moves;
};

// Writes `record` as kRecordFile of its coordinator: a draft written and flushed, then renamed
// into place, so a record is either whole or absent.
Status writeCommitRecord(const CommitRecord& record, bool flush);
// The record `file` of the staging folder `coordinator`; an error naming the file when it is
// not a whole record.
Result<CommitRecord> readCommitRecord(const std::filesystem::path& coordinator,
                                      const std::filesystem::path& file);

// What the live commit adds to the moves: a planted refusal before each rename, and a call after
// each step (the old file kept, the new one moved in).
struct MoveHooks {
    std::function<Status()> beforeRename;
    std::function<void()> afterStep;
};

// Each move not yet done is done (the old file kept first); a move done is left.
Status finishMoves(const CommitRecord& record, const MoveHooks& hooks = {});
// Each kept file goes back over its target, each new table moved in is removed.
Status takeBackMoves(const CommitRecord& record);

// Flushes a file, or a folder (its names), to the disk; an error names it with the system's
// reason.
Status flushPath(const std::filesystem::path& path, bool folder);

// Writes a file of `bytes` through a flushed draft renamed over `file`.
Status writeWhole(const std::filesystem::path& file, const std::filesystem::path& draft,
                  const std::string& bytes, bool flush);

}  // namespace quvel::shell
