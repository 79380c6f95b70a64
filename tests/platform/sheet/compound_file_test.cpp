// The compound file's chains followed with a bound: a chain that loops or leaves the file is an
// error naming the file and the chain, in the FAT and in the mini FAT.
#include <gtest/gtest.h>

#include "platform/sheet/compound_file.h"
#include "platform/sheet/sheet_fixtures.h"
#include "platform/sheet/workbook_reader.h"
#include "platform/sheet/compound_file_writer.h"
#include "support/temp_dir.h"

namespace quvel::sheet::testing {
namespace {

using sheet::CompoundImage;
using sheet::writeCompoundFile;

TEST(CompoundFileTest, StreamsComeBackWhereverTheyLie) {
    // The sizes choose where each stream lies. 5,000 bytes is over the format's 4,096-byte cutoff
    // and takes regular sectors, while 100 and 70 bytes go to the mini-stream, two 64-byte mini
    // sectors each.
    const std::string big(5000, 'b'), small(100, 's'), other(70, 'o');
    const CompoundImage image =
        writeCompoundFile({{"Big", big}, {"Small", small}, {"Other", other}});
    auto file = CompoundFile::parse(image.bytes, "x.xls");
    ASSERT_TRUE(file) << file.message();
    // The names are asked for in another case than they were written in, so this also holds
    // findStream to ignoring case.
    for (const auto& [name, bytes] : {std::pair{"big", big}, {"SMALL", small}, {"other", other}}) {
        const CompoundEntry* entry = file->findStream(name);
        ASSERT_NE(entry, nullptr) << name;
        auto read = file->readStream(*entry);
        ASSERT_TRUE(read) << read.message();
        EXPECT_EQ(*read, bytes) << name;
    }
    EXPECT_FALSE(file->inMiniStream(*file->findStream("Big")));
    EXPECT_TRUE(file->inMiniStream(*file->findStream("Small")));
}

TEST(CompoundFileTest, BrokenChainsAreClearErrors) {
    const std::string big(5000, 'b');
    const std::string book = sheet::biff5Workbook(smallBiffRows());
    struct Case {
        const char* name;
        // Changes the image in place, after it was written whole, so that one FAT or mini FAT
        // entry is the only damage.
        std::function<void(CompoundImage&)> breakIt;
        const char* message;
    };
    // The indexes of firstSectors follow the order of the streams written below: 0 is Big, 1 is
    // Book. The cases count on a stream's sectors lying one after another. Ending Big's chain at
    // its third sector leaves 3 * 512 = 1,536 bytes for a stream of 5,000.
    const std::vector<Case> cases = {
        {"directory loops",
         [](CompoundImage& i) { i.setFat(i.directorySector, i.directorySector); }, "loops"},
        {"directory leaves the file",
         [](CompoundImage& i) { i.setFat(i.directorySector, 100000); }, "leaves the file"},
        {"stream loops",
         [](CompoundImage& i) { i.setFat(i.firstSectors[0] + 3, i.firstSectors[0]); }, "loops"},
        {"mini-stream loops",
         [](CompoundImage& i) { i.setMiniFat(i.firstSectors[1] + 2, i.firstSectors[1]); },
         "loops"},
        {"mini chain leaves the mini-stream",
         [](CompoundImage& i) { i.setMiniFat(i.firstSectors[1] + 1, 5000); }, "leaves"},
        {"stream chain ends early",
         [](CompoundImage& i) { i.setFat(i.firstSectors[0] + 2, sheet::kEndOfChain); },
         "shorter than its size"},
    };
    quvel::testing::TempDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a new image, so no damage carries over to the next.
        CompoundImage image = writeCompoundFile({{"Big", big}, {"Book", book}});
        c.breakIt(image);
        auto file = CompoundFile::parse(image.bytes, "broken.xls");
        std::string message;
        // Damage may stop parse itself or show only when a stream is read, so the message is taken
        // from whichever fails.
        if (!file) {
            message = file.message();
        } else {
            for (const char* name : {"Big", "Book"}) {
                auto read = file->readStream(*file->findStream(name));
                if (!read) message = read.message();
            }
        }
        // If nothing failed, the message is still empty and both searches fail, so a broken file
        // that reads without an error fails its case.
        EXPECT_NE(message.find("broken.xls"), std::string::npos) << message;
        EXPECT_NE(message.find(c.message), std::string::npos) << message;
    }
    // Through the reader: the tiny workbook's chain loops.
    CompoundImage image = writeCompoundFile({{"Book", book}});
    // Book is the only stream here, so its first mini sector is at index 0, and its second now
    // points back to it.
    image.setMiniFat(image.firstSectors[0] + 1, image.firstSectors[0]);
    writeFile(dir / "loop.xls", image.bytes);
    auto sheet = readFirstWorksheet(dir / "loop.xls");
    ASSERT_FALSE(sheet);
    EXPECT_NE(sheet.message().find("loops"), std::string::npos) << sheet.message();
}

}  // namespace
}  // namespace quvel::sheet::testing
