/*
 * Puts rewritten copies of tables in place of the originals as one commit, and finishes or undoes
 * a commit that was cut short. begin() makes the folder, stage() fills it, and commitTogether()
 * locks, flushes, records and moves; commit() is the same path with a single staging. The files
 * lying in a staging folder are the whole state a later start sees: a record means finish, an
 * abort file means take back, neither means drop. settleStaging() reads that state, both for
 * begin() and for settleStagedCommits(). The planted faults and the flush switch are shared by the
 * whole process.
 */
#include "shell/staged_tables.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <system_error>

#include "platform/table/file_handle.h"
#include "platform/table/table.h"
#include "platform/text/compare.h"
#include "shell/commit_record.h"

namespace quvel::shell {

namespace fs = std::filesystem;

namespace {

// begin() lays the nonzero fields of this over the faults its caller passes.
StagingFaults g_plantedEverywhere;
bool g_flushes = true;

Status fileError(const fs::path& file, const std::string& what, const std::error_code& error) {
    return Status::error(file.string() + ": " + what + ": " + error.message());
}

Status flush(const fs::path& path, bool folder) {
    return g_flushes ? flushPath(path, folder) : Status::ok();
}

// A query that fails counts as no file, so callers need no error path of their own.
bool hasFile(const fs::path& folder, const char* name) {
    std::error_code ignored;
    return fs::exists(folder / name, ignored);
}

// Settles one staging folder left behind (see settleStagedCommits).
Status settleStaging(const fs::path& folder) {
    // The name of the file gives the direction: commitTogether() renames the record to the abort
    // file before it takes anything back, so the same list of moves is read either to finish or to
    // undo.
    std::error_code error;
    for (const char* name : {kRecordFile, kAbortFile}) {
        if (!hasFile(folder, name)) continue;
        auto record = readCommitRecord(folder, folder / name);
        if (!record) return record.status();
        const bool finishing = std::string_view(name) == kRecordFile;
        if (Status settled = finishing ? finishMoves(*record) : takeBackMoves(*record); !settled)
            return settled;
        // The other stagings go before the record that lists them; a kill in between leaves the
        // record, and the next settling repeats the work.
        for (const fs::path& other : record->prepared) fs::remove_all(other, error);
        fs::remove(folder / name, error);
        fs::remove_all(folder, error);
        if (error) return fileError(folder, "cannot remove the staging folder", error);
        return Status::ok();
    }
    // The first line of the prepared file is the lead staging's folder. While that one still has a
    // record or an abort file, it decides for all, and settling it removes this folder too as one
    // of those prepared. When it has neither, this staging is dropped like an unrecorded one.
    if (hasFile(folder, kPreparedFile)) {
        std::ifstream in(folder / kPreparedFile, std::ios::binary);
        std::string coordinator;
        std::getline(in, coordinator);
        if (!coordinator.empty() && (hasFile(coordinator, kRecordFile) ||
                                     hasFile(coordinator, kAbortFile)))
            return settleStaging(coordinator);
    }
    // No record: the commit never counted as made, and the data folder's files are the old ones.
    fs::remove_all(folder, error);
    if (error) return fileError(folder, "cannot remove the folder of an earlier run", error);
    return Status::ok();
}

// equivalent() gives false with an error when a path does not exist, so the spelling is compared
// as well, without regard to ASCII case: "data/./ct.dbf" and "DATA/CT.DBF" match.
bool sameFile(const fs::path& a, const fs::path& b) {
    std::error_code ignored;
    return fs::equivalent(a, b, ignored) ||
           text::upperAscii(a.lexically_normal().string()) ==
               text::upperAscii(b.lexically_normal().string());
}

}  // namespace

Result<std::unique_ptr<StagedTables>> StagedTables::begin(const fs::path& dataFolder,
                                                          std::string_view name,
                                                          StagingFaults faults) {
    const fs::path folder = dataFolder / name;
    std::error_code error;
    // Settling comes before the new folder is made, since a recorded commit may still need the
    // files lying in the old one.
    if (fs::exists(folder, error))
        if (Status settled = settleStaging(folder); !settled) return settled;
    fs::create_directory(folder, error);
    if (error) return fileError(folder, "cannot create the folder", error);
    // settleStagedCommits() knows a staging folder by this mark and passes over other folders.
    std::ofstream(folder / kStagingMark, std::ios::binary).flush();
    if (g_plantedEverywhere.failAtCheckpoint)
        faults.failAtCheckpoint = g_plantedEverywhere.failAtCheckpoint;
    if (g_plantedEverywhere.failAtMove) faults.failAtMove = g_plantedEverywhere.failAtMove;
    if (g_plantedEverywhere.killAtStep) faults.killAtStep = g_plantedEverywhere.killAtStep;
    return std::unique_ptr<StagedTables>(new StagedTables(dataFolder, folder, faults));
}

StagedTables::~StagedTables() {
    // A record still here means moves that could not be taken back: the next start settles it.
    if (hasFile(m_folder, kRecordFile) || hasFile(m_folder, kAbortFile)) return;
    // After a commit the folder is already gone and this does nothing; after a failed write it
    // drops the copies.
    std::error_code ignored;
    fs::remove_all(m_folder, ignored);
}

Result<fs::path> StagedTables::stage(const fs::path& file) {
    const fs::path copy = m_folder / file.filename();
    if (Status copied = table::copyTableFile(file, copy); !copied) return copied;
    return copy;
}

void StagedTables::heldByCaller(const fs::path& file) { m_heldByCaller.push_back(file); }

// The counters are raised before the comparison, so they start at 1 and a planted 0 never matches.
// With failAtCheckpoint 2 the first call passes and the second fails.
Status StagedTables::checkpoint() {
    killAtPlantedStep();
    if (++m_checkpoints == m_faults.failAtCheckpoint)
        return Status::error(m_folder.string() + ": the write failed (a fault planted at write " +
                             std::to_string(m_checkpoints) + ")");
    return Status::ok();
}

// Checkpoints and commit steps share one count: after three checkpoints, killAtStep 4 strikes at
// the first step of the commit. SIGKILL runs no destructors, so the folder stays on disk as after
// a real crash.
void StagedTables::killAtPlantedStep() {
    if (++m_steps == m_faults.killAtStep) ::kill(::getpid(), SIGKILL);
}

void StagedTables::plantInEveryStaging(StagingFaults faults) { g_plantedEverywhere = faults; }

void StagedTables::setFlushes(bool on) { g_flushes = on; }

Status StagedTables::commit(const std::function<bool(const fs::path&)>& movesLast) {
    return commitTogether({this}, movesLast);
}

// The first loop only gathers moves and takes locks, so a refusal there leaves every data folder
// as it was. The order after it carries the promise: staged files flushed, prepared files written,
// record written, moves made, record removed.
Status StagedTables::commitTogether(const std::vector<StagedTables*>& stagings,
                                    const std::function<bool(const fs::path&)>& movesLast) {
    StagedTables& lead = *stagings.front();
    const StagingFaults faults = lead.m_faults;
    auto step = [&] { lead.killAtPlantedStep(); };

    CommitRecord record;
    record.coordinator = lead.m_folder;
    // The handles live in this vector until the function returns, which keeps the locks through
    // the last move.
    std::vector<table::FileHandle> locks;
    for (StagedTables* staging : stagings) {
        if (staging != &lead) record.prepared.push_back(staging->m_folder);
        std::vector<fs::path> staged;
        std::error_code error;
        for (const auto& entry : fs::directory_iterator(staging->m_folder, error))
            if (!isStagingBookkeeping(entry.path())) staged.push_back(entry.path());
        if (error) return fileError(staging->m_folder, "cannot list the folder", error);
        // A directory is listed in no fixed order; sorting makes the n-th move the same file on
        // each run.
        std::sort(staged.begin(), staged.end());
        // The partition puts files for which the test is true in front, hence the negation. With
        // a, b, c and movesLast true for a, the order becomes b, c, a; being stable, it keeps the
        // sorted order within both groups.
        if (movesLast)
            std::stable_partition(staged.begin(), staged.end(),
                                  [&](const fs::path& file) { return !movesLast(file); });
        for (const fs::path& file : staged) {
            RecordedMove move{
                file, table::resolveTableFile(staging->m_dataFolder, file.filename().string())};
            // A new table has no old file, so there is nothing to lock.
            move.replaces = fs::exists(move.target, error);
            if (move.replaces) {
                const bool held = std::any_of(
                    staging->m_heldByCaller.begin(), staging->m_heldByCaller.end(),
                    [&](const fs::path& mine) { return sameFile(mine, move.target); });
                if (!held) {
                    // Whoever holds the table for writing would go on writing into the old file.
                    auto handle = table::FileHandle::open(move.target, O_RDONLY);
                    if (!handle) return handle.status();
                    // Two outcomes are told apart: the lock call itself failed, or it worked and
                    // someone else has the lock.
                    auto locked = handle->tryLockExclusive();
                    if (!locked) return locked.status();
                    if (!*locked)
                        return Status::error(move.target.string() +
                                             ": the table is open for writing elsewhere (another "
                                             "window or program); close it there first. Nothing "
                                             "was changed");
                    locks.push_back(std::move(*handle));
                }
            }
            record.moves.push_back(std::move(move));
        }
    }

    // The contents must reach the disk before the record does, or a later start could move
    // half-written files over good ones.
    for (const RecordedMove& move : record.moves)
        if (Status flushed = flush(move.staged, false); !flushed) return flushed;
    for (StagedTables* staging : stagings) {
        if (Status flushed = flush(staging->m_folder, true); !flushed) return flushed;
        step();
        std::error_code error;
        fs::create_directory(staging->m_folder / kReplacedFolder, error);
        if (error) return fileError(staging->m_folder, "cannot create the folder", error);
        if (staging == &lead) continue;
        // Each staging but the lead names the lead's folder here. This has to precede the record:
        // a kill after the record but before this file would let settleStaging() drop a staging
        // whose moves are still due.
        if (Status marked = writeWhole(staging->m_folder / kPreparedFile,
                                       staging->m_folder / kPreparedDraft,
                                       lead.m_folder.string() + "\n", g_flushes);
            !marked)
            return marked;
        step();
    }
    if (Status written = writeCommitRecord(record, g_flushes); !written) return written;
    step();

    // Counts from 1 while the moves count from 0: failAtMove 2 fails before moves[1] is renamed
    // and names that target.
    int renames = 0;
    MoveHooks hooks;
    hooks.beforeRename = [&] {
        if (++renames == faults.failAtMove)
            return fileError(record.moves[renames - 1].target,
                             "cannot move the new file into place",
                             std::make_error_code(std::errc::io_error));
        return Status::ok();
    };
    hooks.afterStep = step;
    if (Status moved = finishMoves(record, hooks); !moved) {
        std::error_code error;
        // The rename comes before the first file is taken back, so that a kill from here on leads
        // to undoing, not to finishing, the moves.
        fs::rename(lead.m_folder / kRecordFile, lead.m_folder / kAbortFile, error);
        if (Status flushed = flush(lead.m_folder, true); !flushed) return moved;
        step();
        if (Status back = takeBackMoves(record); !back) return moved;  // the next start retries
        // With these files and then the abort file gone, nothing is left to settle, and the
        // destructors drop the folders.
        for (StagedTables* staging : stagings) fs::remove(staging->m_folder / kPreparedFile, error);
        fs::remove(lead.m_folder / kAbortFile, error);
        return moved;
    }
    // Every table is in place: the commit stands even if a flush of a folder is refused now.
    for (StagedTables* staging : stagings) (void)flush(staging->m_dataFolder, true);
    step();
    // Failures of the removals below are not returned, since the tables are already replaced.
    std::error_code error;
    for (StagedTables* staging : stagings)
        if (staging != &lead) fs::remove_all(staging->m_folder, error);
    // The record goes before the rest of the lead's folder: a kill in the middle of remove_all()
    // then leaves a folder without a record, which is simply dropped.
    fs::remove(lead.m_folder / kRecordFile, error);
    step();
    fs::remove_all(lead.m_folder, error);
    return Status::ok();
}

// The folders are gathered first and settled afterwards, because settling removes entries of the
// directory being listed.
Status settleStagedCommits(const fs::path& dataFolder) {
    std::error_code error;
    std::vector<fs::path> left;
    for (const auto& entry : fs::directory_iterator(dataFolder, error))
        if (entry.is_directory(error) && hasFile(entry.path(), kStagingMark))
            left.push_back(entry.path());
    if (error) return fileError(dataFolder, "cannot list the folder", error);
    std::sort(left.begin(), left.end());
    for (const fs::path& folder : left) {
        if (!fs::exists(folder, error)) continue;  // settled with another one
        if (Status settled = settleStaging(folder); !settled) return settled;
    }
    return Status::ok();
}

}  // namespace quvel::shell
