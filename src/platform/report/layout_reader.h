// Reads a layout file (JSON, LAYOUT.md) into a Layout and checks it: unknown keys, kinds and
// formats, bands too tall for the page and sums outside the bands they can count in are refused
// with a message that names the file and the place in it.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/base/status.h"
#include "platform/report/layout.h"

namespace quvel::report {

// `fileName` only names the layout in messages.
Result<Layout> parseLayout(std::string_view json, const std::string& fileName);
Result<Layout> readLayoutFile(const std::filesystem::path& file);

}  // namespace quvel::report
