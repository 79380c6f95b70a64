// A folder where writing a file fails as on a full disk (ENOSPC), for the tests of what the
// program says then. As root it is a small tmpfs mounted over the folder (in a mount namespace of
// the test's own when it can make one) and filled up to kRoom bytes, so that a file larger than
// that fills the disk part-way through its writes, as a real copy meets a full disk; where
// mounting is not allowed, it stays a plain folder whose file is made a link to /dev/full, which
// refuses every write with the same error. Without either, available() is false and says why.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

#include "support/temp_dir.h"

namespace quvel::testing {

class FullDisk {
  public:
    static constexpr size_t kRoom = 16 * 1024;

    // Over `folder`, an existing folder whose files the tmpfs then hides; a fresh folder of its
    // own when none is given.
    explicit FullDisk(std::filesystem::path folder = {});
    ~FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    bool available() const { return m_available; }
    const std::string& whyNot() const { return m_whyNot; }
    const std::filesystem::path& folder() const { return m_folder; }

    // Makes writing `file`, a path inside folder(), fail with ENOSPC once more than kRoom bytes
    // are written: on the tmpfs it already does; otherwise `file` becomes a link to /dev/full
    // (which fails the first write). False when it could not.
    bool refuseWritesTo(const std::filesystem::path& file);

  private:
    TempDir m_dir;
    std::filesystem::path m_folder;
    bool m_mounted = false;
    bool m_available = false;
    std::string m_whyNot;
};

}  // namespace quvel::testing
