#include "shell/staged_tables.h"

#include <algorithm>
#include <optional>
#include <system_error>

#include "platform/table/table.h"

namespace quvel::shell {

namespace fs = std::filesystem;

namespace {

// Inside the staging folder: the data folder's files that the commit replaced, kept until the
// last copy is in place.
constexpr std::string_view kReplacedFolder = ".replaced";

Status fileError(const fs::path& file, const std::string& what, const std::error_code& error) {
    return Status::error(file.string() + ": " + what + ": " + error.message());
}

// One file moved into place: where it went, and where the file it replaced was kept.
struct Move {
    fs::path staged;
    fs::path target;
    std::optional<fs::path> replaced;
};

// Takes the moves back, last first; what cannot be taken back is left as it is.
void undo(const std::vector<Move>& moves) {
    for (auto move = moves.rbegin(); move != moves.rend(); ++move) {
        std::error_code ignored;
        if (fs::exists(move->target, ignored)) fs::rename(move->target, move->staged, ignored);
        if (move->replaced) fs::rename(*move->replaced, move->target, ignored);
    }
}

}  // namespace

Result<std::unique_ptr<StagedTables>> StagedTables::begin(const fs::path& dataFolder,
                                                          std::string_view name,
                                                          StagingFaults faults) {
    const fs::path folder = dataFolder / name;
    std::error_code error;
    fs::remove_all(folder, error);
    if (error) return fileError(folder, "cannot remove the folder of an earlier run", error);
    fs::create_directory(folder, error);
    if (error) return fileError(folder, "cannot create the folder", error);
    return std::unique_ptr<StagedTables>(new StagedTables(dataFolder, folder, faults));
}

StagedTables::~StagedTables() {
    std::error_code ignored;
    fs::remove_all(m_folder, ignored);
}

Result<fs::path> StagedTables::stage(const fs::path& file) {
    const fs::path copy = m_folder / file.filename();
    if (Status copied = table::copyTableFile(file, copy); !copied) return copied;
    return copy;
}

void StagedTables::heldByCaller(const fs::path& file) { m_heldByCaller.push_back(file); }

Status StagedTables::checkpoint() {
    if (++m_checkpoints == m_faults.failAtCheckpoint)
        return Status::error(m_folder.string() + ": the write failed (a fault planted at write " +
                             std::to_string(m_checkpoints) + ")");
    return Status::ok();
}

Status StagedTables::commit(const std::function<bool(const fs::path&)>& movesLast) {
    std::vector<fs::path> staged;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(m_folder, error))
        if (entry.path().filename() != kReplacedFolder) staged.push_back(entry.path());
    if (error) return fileError(m_folder, "cannot list the folder", error);
    std::sort(staged.begin(), staged.end());
    if (movesLast)
        std::stable_partition(staged.begin(), staged.end(),
                              [&](const fs::path& file) { return !movesLast(file); });

    const fs::path keep = m_folder / kReplacedFolder;
    fs::create_directory(keep, error);
    if (error) return fileError(keep, "cannot create the folder", error);

    std::vector<Move> moves;
    for (const fs::path& file : staged) {
        Move move{file, table::resolveTableFile(m_dataFolder, file.filename().string()), {}};
        if (fs::exists(move.target, error)) {
            const fs::path replaced = keep / move.target.filename();
            fs::rename(move.target, replaced, error);
            if (error) {
                undo(moves);
                return fileError(move.target, "cannot set the old file aside", error);
            }
            move.replaced = replaced;
        }
        if (static_cast<int>(moves.size()) + 1 == m_faults.failAtMove)
            error = std::make_error_code(std::errc::io_error);
        else
            fs::rename(file, move.target, error);
        if (error) {
            moves.push_back(move);  // its old file comes back with the others
            undo(moves);
            return fileError(move.target, "cannot move the new file into place", error);
        }
        moves.push_back(std::move(move));
    }
    return Status::ok();
}

}  // namespace quvel::shell
