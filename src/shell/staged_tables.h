// Tables rewritten all or nothing. A program that changes several tables of the data folder
// (the month roll, the closing entries and their undo, the voucher number shift) writes copies
// of them in a staging folder inside the data folder and moves the copies over the data
// folder's files only once every write has succeeded. The move keeps each replaced file in the
// staging folder until the last copy is in place, and puts them all back when a move fails, so
// the data folder ends either wholly new or wholly as it was. Removing the staging object
// (without commit) drops the copies and leaves the data folder untouched.
//
// For the tests of that promise, a fault can be planted: the n-th checkpoint of the writes, or
// the n-th move of the commit, fails as a full disk or a refused rename would.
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
};

class StagedTables {
  public:
    // A fresh staging folder `name` inside `dataFolder` (one left behind by an earlier run of
    // the same name is removed first). Requires: `name` is a plain file name.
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
    // and the failure is returned.
    Status commit(const std::function<bool(const std::filesystem::path&)>& movesLast = {});

  private:
    StagedTables(std::filesystem::path dataFolder, std::filesystem::path folder,
                 StagingFaults faults)
        : m_dataFolder(std::move(dataFolder)), m_folder(std::move(folder)), m_faults(faults) {}

    std::filesystem::path m_dataFolder;
    std::filesystem::path m_folder;
    StagingFaults m_faults;
    int m_checkpoints = 0;
    std::vector<std::filesystem::path> m_heldByCaller;
};

}  // namespace quvel::shell
