/*
 * Settles the staged commits first and recovers row writes only if that succeeded; the first
 * failure is returned.
 */
#include "shell/unfinished_writes.h"

#include "shell/row_write_journal.h"
#include "shell/staged_tables.h"

namespace quvel::shell {

Status settleUnfinishedWrites(const std::filesystem::path& dataFolder) {
    if (Status settled = settleStagedCommits(dataFolder); !settled) return settled;
    return recoverRowWrites(dataFolder);
}

}  // namespace quvel::shell
