// Small builders for the report tests: layouts written in the test as JSON, rows of stored
// bytes, the Qt application the painting needs, and the sample layout kept beside the tests.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/report/composed_report.h"
#include "platform/report/layout.h"
#include "platform/report/memory_row_source.h"

namespace quvel::report::testing {

// Requires: the JSON is a valid layout (the test fails otherwise).
Layout layoutFrom(const std::string& json);

// Rows of stored bytes under the given field names.
MemoryRowSource rowsOf(std::vector<std::string> fields,
                       std::initializer_list<std::vector<std::string>> rows = {});

// The texts of one band on a page, in the order they were placed.
std::vector<std::string> textsOf(const Page& page, BandKind band);

// The folder that holds the sample layout "SAMPLE_LEDGER.json" (a ledger grouped by account).
std::filesystem::path sampleFolder();
// Rows for the sample layout: `accounts` accounts of `linesEach` lines; amounts 1000 + row.
MemoryRowSource sampleLedgerRows(int accounts, int linesEach);

}  // namespace quvel::report::testing
