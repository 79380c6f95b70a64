/*
 * Checks that Windows paths, with a drive letter or without, are turned into paths under a given
 * root folder.
 */
#include "shell/drive_path.h"

#include <gtest/gtest.h>

namespace quvel::shell {
namespace {

// The drive letter is lowered into drive_d, while folder names keep their case. Doubled and
// trailing separators go, and ".." steps are dropped, so d:\..\..\etc stays below drive_d.
TEST(DrivePath, MapsADriveLetterPathUnderTheRoot) {
    const std::filesystem::path root = "/opt/acc";
    struct Case {
        const char* windows;
        const char* mapped;
    };
    for (const Case& c : std::vector<Case>{
             {"d:\\qv2007\\bc_xls", "/opt/acc/drive_d/qv2007/bc_xls"},
             {"D:\\QV2007\\vs_quvel\\ddata1\\", "/opt/acc/drive_d/QV2007/vs_quvel/ddata1"},
             {"c:/temp//x", "/opt/acc/drive_c/temp/x"},
             {"d:", "/opt/acc/drive_d"},
             {"d:\\..\\..\\etc", "/opt/acc/drive_d/etc"},
             {"qv2007\\bc_xls", "/opt/acc/qv2007/bc_xls"},
         }) {
        EXPECT_EQ(mapDrivePath(root, c.windows), std::filesystem::path(c.mapped)) << c.windows;
    }
}

}  // namespace
}  // namespace quvel::shell
