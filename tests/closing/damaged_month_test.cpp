// A month whose posting lines or vouchers hold a value that is not a number or a date: the
// trial balance, a book, the closing run and the data check each refuse, naming the file, the
// row and the field, and write nothing; once the value is good again each of them runs.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

#include "closing/closing_fixture.h"
#include "platform/table/table.h"
#include "platform/text/compare.h"
#include "quvel-dataset/run_tool.h"

namespace quvel::closing {
namespace {

namespace fs = std::filesystem;

struct Outcome {
    int exit;
    std::string out, err;
};

Outcome run(const testing::ClosingMonth& m, const std::vector<std::string>& program) {
    std::vector<std::string> args{"run", "--root", m.dataFolder().parent_path().string()};
    args.insert(args.end(), program.begin(), program.end());
    std::ostringstream out, err;
    const int exit = dataset::runTool(args, out, err, dataset::builtInResources());
    return {exit, out.str(), err.str()};
}

std::string fileBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every file under `root` with its bytes.
std::map<fs::path, std::string> folderBytes(const fs::path& root) {
    std::map<fs::path, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (entry.is_regular_file()) files[entry.path()] = fileBytes(entry.path());
    return files;
}

struct Damage {
    const char* family;
    const char* field;
    const char* bytes;
};

// A line's amount, which every program here sums, and a voucher's date, which the closing run
// and the data check read.
const Damage kAmount{"CTCT", "stno", "15a50000"};
const Damage kDate{"CT", "ngay", "2026x2zz"};

struct Program {
    const char* what;
    std::vector<std::string> args;
    std::vector<Damage> damages;
};

void PrintTo(const Program& p, std::ostream* out) { *out << p.what; }

class DamagedMonthTest : public ::testing::TestWithParam<Program> {};

TEST_P(DamagedMonthTest, RefusesNamingTheValueAndWritesNothing) {
    for (const Damage& damage : GetParam().damages) {
        SCOPED_TRACE(damage.bytes);
        testing::ClosingMonth m;
        m.setCatalog({{"5111", "911"}});
        m.voucher(data::VoucherKind::PT, "0001", "1111", "5111", "1500000");
        m.voucher(data::VoucherKind::PT, "0002", "1111", "5111", "2500000");
        const fs::path file = m.month.file(damage.family);
        const std::string good = m.month.plant(damage.family, 2, damage.field, damage.bytes);

        const auto before = folderBytes(m.dataFolder().parent_path());
        const Outcome refused = run(m, GetParam().args);
        EXPECT_NE(refused.exit, 0) << refused.out;
        for (const std::string& named :
             {file.filename().string(), std::string("row 2"),
              std::string("field ") + text::upperAscii(damage.field), std::string(damage.bytes)})
            EXPECT_NE(refused.err.find(named), std::string::npos) << named << "\n" << refused.err;
        const auto after = folderBytes(m.dataFolder().parent_path());
        for (const auto& [path, bytes] : after)
            if (path.filename() != "QUVEL.LCK")  // the lock held while a program runs
            EXPECT_TRUE(before.count(path) && before.at(path) == bytes) << "written: " << path;
        for (const auto& [path, bytes] : before)
            EXPECT_TRUE(after.count(path)) << "removed: " << path;

        m.month.plant(damage.family, 2, damage.field, good);
        const Outcome ran = run(m, GetParam().args);
        EXPECT_EQ(ran.exit, 0) << ran.err;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Programs, DamagedMonthTest,
    ::testing::Values(
        Program{"the trial balance", {"bang_cdps", "cap1=C", "cap2=C"}, {kAmount}},
        Program{"the general journal",
                {"so_nkc", "ngay1=01/03/2024", "ngay2=31/03/2024"},
                {kAmount, {"CTCT", "ngayct", "2026x2zz"}}},
        Program{"the closing run", {"thuchien_buttoan_kctd", "ngay1=31/03/2024"},
                {kAmount, kDate}},
        Program{"the data check", {"kiemtra", "--answer", "1"}, {kAmount, kDate}}));

}  // namespace
}  // namespace quvel::closing
