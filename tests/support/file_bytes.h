// The whole of a file as bytes, for tests that compare files byte for byte; empty when it cannot
// be read.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace quvel::testing {

inline std::string fileBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

}  // namespace quvel::testing
