/*
 * Checks when FTT takes a month as present in a data folder: each family in kCoreFamilies must
 * have its .DBF file for that month and year. The tests put small files into a temporary folder
 * and then ask FTT for a month of two digits and a year of four. A file name is the family, the
 * month and the year joined, as in CT052007.DBF, so a test controls the answer purely by the names
 * it creates.
 */
#include "shell/period_files.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/temp_dir.h"

namespace quvel::shell {
namespace {

class Ftt : public ::testing::Test {
  protected:
    // FTT tests only that the files exist, so empty files stand in for the tables.
    void touch(const std::string& name) { std::ofstream(m_data / name).put('\0'); }
    // Takes month and year already joined, so a test can also create names that no valid month
    // would give, such as TK52007.DBF.
    void touchMonth(const std::string& monthYear) {
        for (std::string_view family : kCoreFamilies)
            touch(std::string(family) + monthYear + ".DBF");
    }

    testing::TempDir m_data;
};

TEST_F(Ftt, AllSixCoreTablesMakeAMonth) {
    touchMonth("052007");
    EXPECT_TRUE(FTT(m_data.path(), "05", "2007"));
    EXPECT_FALSE(FTT(m_data.path(), "06", "2007"));
    EXPECT_FALSE(FTT(m_data.path(), "05", "2008"));
}

TEST_F(Ftt, AMonthMissingAnyOneCoreTableIsNotThere) {
    for (std::string_view missing : kCoreFamilies) {
        // Each pass needs a folder of its own: in a shared one, the second pass would add the
        // table the first left out, and the month would be complete.
        testing::TempDir data;
        for (std::string_view family : kCoreFamilies)
            if (family != missing)
                std::ofstream(data / (std::string(family) + "052007.DBF")).put('\0');
        EXPECT_FALSE(FTT(data.path(), "05", "2007")) << "without " << missing;
    }
}

TEST_F(Ftt, OnlyTheFirstFourTablesGiveFalse) {
    for (const char* family : {"TK", "KHDM", "CT", "CTCT"})
        touch(std::string(family) + "052007.DBF");
    EXPECT_FALSE(FTT(m_data.path(), "05", "2007"));
}

TEST_F(Ftt, FileNamesMatchWithoutRegardToCase) {
    // The case varies in the stem and in the extension. Where the file system tells cases apart,
    // FTT must compare names itself; opening one spelling would miss most of these.
    for (const char* name : {"tk052007.dbf", "Khdm052007.DBF", "CT052007.dbf", "ctct052007.DBF",
                             "HDDV052007.Dbf", "hddr052007.dbf"})
        touch(name);
    EXPECT_TRUE(FTT(m_data.path(), "05", "2007"));
}

TEST_F(Ftt, IndexFilesAloneDoNotCount) {
    for (std::string_view family : kCoreFamilies) touch(std::string(family) + "052007.CDX");
    EXPECT_FALSE(FTT(m_data.path(), "05", "2007"));
}

TEST_F(Ftt, InvalidMonthOrYearIsFalseAndNamesNoFile) {
    // Tables exist for 05, 5 and 13 of 2007, so a false for "5" or "13" comes from the check on
    // the arguments and not from an absent file.
    touchMonth("052007");
    touchMonth("52007");  // what an unpadded month would name
    touchMonth("132007");
    for (auto [month, year] :
         std::initializer_list<std::pair<const char*, const char*>>{{"5", "2007"},
                                                                    {" 5", "2007"},
                                                                    {"13", "2007"},
                                                                    {"00", "2007"},
                                                                    {"05", "07"},
                                                                    {"05", "20O7"},
                                                                    {"", ""},
                                                                    {"../", "2007"},
                                                                    {"05", "2007 "}})
        EXPECT_FALSE(FTT(m_data.path(), month, year)) << '"' << month << "\" \"" << year << '"';
}

TEST_F(Ftt, MissingDataFolderIsFalse) { EXPECT_FALSE(FTT(m_data / "nowhere", "05", "2007")); }

}  // namespace
}  // namespace quvel::shell
