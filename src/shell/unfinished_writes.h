// What a program does over a data folder before it reads anything: the writes that an earlier
// run left unfinished (a staged commit killed part-way, a voucher header edit cut short between
// its rows) are finished or dropped, so that every table is all-before or all-after. Called by the program and the headless runner once they hold
// the data folder's lock.
#pragma once

#include <filesystem>

#include "platform/base/status.h"

namespace quvel::shell {

Status settleUnfinishedWrites(const std::filesystem::path& dataFolder);

}  // namespace quvel::shell
