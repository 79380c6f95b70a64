#include "shell/unfinished_writes.h"

#include "shell/staged_tables.h"

namespace quvel::shell {

Status settleUnfinishedWrites(const std::filesystem::path& dataFolder) {
    return settleStagedCommits(dataFolder);
}

}  // namespace quvel::shell
