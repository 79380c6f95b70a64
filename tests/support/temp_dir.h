// A temporary folder for one test, removed with everything in it when the test ends.
#pragma once

#include <filesystem>

namespace quvel::testing {

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return m_path / name; }

private:
    std::filesystem::path m_path;
};

// The source tree, for tests that read files kept beside them.
std::filesystem::path sourceDir();

}  // namespace quvel::testing
