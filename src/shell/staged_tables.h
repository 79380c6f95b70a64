// Tables rewritten all or nothing. A program that changes several tables of the data folder
// (the month roll, the closing entries and their undo, the voucher number shift, the template
// reload, the data check's repairs) writes copies of them in a staging folder inside the data
// folder and moves the copies over the data folder's files only once every write has succeeded.
//
// The commit is atomic across tables and survives a kill at any instant:
//   1. every table it replaces is locked against other writers (refused, naming the table, when
//      another program holds one), and stays locked until the last move;
//   2. every staged file is flushed, then the commit record (the list of moves) is written and
//      flushed in the staging folder: from then on the commit counts as made;
//   3. each table is replaced by one rename over its old name, the old file kept apart (a hard
//      link in the staging folder) so that a move that fails can be taken back: no table is ever
//      missing from the data folder;
//   4. the record and the staging folder are removed.
// A staging folder found later (by begin() of the same name, or by settleStagedCommits() when a
// program starts over the data folder) is settled: with a record, its moves are finished; without
// one, the staging is dropped and the data folder's files stay as they were. A commit may span
// several data folders (commitTogether): the first folder's staging holds the one record, each
// other staging is marked prepared, naming it, and is settled only from it. The folder's bytes
// are drawn in platform/table/FORMAT.md ("Staged commits").
//
// For the tests of that promise, a fault can be planted: the n-th checkpoint of the writes, or
// the n-th move of the commit, fails as a full disk or a refused rename would; or the process is
// killed (SIGKILL) at the n-th step: each checkpoint of the writes, then each step of the commit
// (flush, record write, rename, removal).
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/status.h"

namespace quvel::shell {

// Where a planted fault strikes; 0 plants none.
struct StagingFaults {
    int failAtCheckpoint = 0;  // the n-th call of checkpoint() fails
    int failAtMove = 0;        // the n-th file moved into place by commit() fails
    int killAtStep = 0;        // the process is killed at the n-th checkpoint or commit step
};

class StagedTables {
  public:
    // A fresh staging folder `name` inside `dataFolder`; one left behind by an earlier run of
    // the same name is settled first (its recorded commit finished, or it is dropped).
    // Requires: `name` is a plain file name.
    static Result<std::unique_ptr<StagedTables>> begin(const std::filesystem::path& dataFolder,
                                                       std::string_view name,
                                                       StagingFaults faults = {});
    ~StagedTables();  // removes the staging folder and whatever is still in it
    StagedTables(const StagedTables&) = delete;
    StagedTables& operator=(const StagedTables&) = delete;

    const std::filesystem::path& folder() const { return m_folder; }
    const std::filesystem::path& dataFolder() const { return m_dataFolder; }

    // A copy of the data folder's table `file` (and its memo file) in the staging folder, under
    // the same name; gives the copy's path, which the caller opens and rewrites.
    Result<std::filesystem::path> stage(const std::filesystem::path& file);
    // The path in the staging folder that a new table named `fileName` is written to.
    std::filesystem::path place(std::string_view fileName) const { return m_folder / fileName; }

    // The caller holds the data folder's table `file` open for writing (its lock is the
    // caller's): the commit takes no lock of its own on it. The caller's handle then reads the
    // replaced file; it closes it after the commit.
    void heldByCaller(const std::filesystem::path& file);

    // Called by a writer between its writes: the planted fault, or ok.
    Status checkpoint();

    // Moves every file of the staging folder over the data folder's file of the same name
    // (matched without regard to case), those for which `movesLast` is true after the others.
    // When a move fails, the files already moved are taken back and the replaced ones restored,
    // and the failure is returned. Nothing moves when a table to replace is held by another
    // program.
    Status commit(const std::function<bool(const std::filesystem::path&)>& movesLast = {});

    // One commit over the staging folders of several data folders: all of them move, or none.
    // The first staging holds the record; its faults apply. Requires: at least one staging.
    static Status commitTogether(
        const std::vector<StagedTables*>& stagings,
        const std::function<bool(const std::filesystem::path&)>& movesLast = {});

    // For the tests that kill a program inside its commit: faults planted in every staging
    // begun from now on in this process, whatever the caller passes (zero fields excepted).
    static void plantInEveryStaging(StagingFaults faults);

    // For the benchmarks, which time the flushes apart: false leaves out the commit's flushes
    // of the staged files and folders (the order of the steps stays).
    static void setFlushes(bool on);

  private:
    StagedTables(std::filesystem::path dataFolder, std::filesystem::path folder,
                 StagingFaults faults)
        : m_dataFolder(std::move(dataFolder)), m_folder(std::move(folder)), m_faults(faults) {}

    std::filesystem::path m_dataFolder;
    std::filesystem::path m_folder;
    StagingFaults m_faults;
    void killAtPlantedStep();

    int m_checkpoints = 0;
    int m_steps = 0;  // checkpoints and steps of the commit, for the planted kill
    std::vector<std::filesystem::path> m_heldByCaller;
    bool m_settled = false;  // committed: the destructor has nothing left to drop
};

// Settles every staging folder inside `dataFolder` that an earlier run left behind: a recorded
// commit is finished (or, when it was being taken back, taken back), an unrecorded staging is
// dropped. Called when a program starts over the data folder, before anything reads it.
Status settleStagedCommits(const std::filesystem::path& dataFolder);

}  // namespace quvel::shell
