// The installed data of a new company, as the data-set tool makes it, for the tests: made once
// per build of the test program for each set of options and copied into each test's folder.
#pragma once

#include "platform/base/status.h"
#include "quvel-dataset/command_line.h"

namespace quvel::testing {

// What dataset::createDataSet(options) makes: options.root/DDATA1 (and options.root when
// missing), byte for byte but for the scrambled passwords, whose salt is drawn once per kept
// copy. Refuses, changing nothing, when options.root holds a DDATA1 already.
Status createInstalledData(const dataset::CreateOptions& options);

}  // namespace quvel::testing
