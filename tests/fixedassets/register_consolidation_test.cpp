// The register and disposals of a range of months consolidated into the work tables: a table of
// ranges over small month folders, with the rows each work table must hold worked out by hand,
// and the refusals that leave every work table as it was.

#include "fixedassets/register_consolidation.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "data/fixed_asset_tables.h"
#include "data/period.h"
#include "platform/table/table.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "support/temp_dir.h"

namespace quvel::fixedassets {
namespace {

namespace fs = std::filesystem;
using data::Period;

using Fields = std::vector<std::pair<std::string, std::string>>;

// A register row: the file number, its cost as stored that month and its month's figures.
Fields file(const char* mahoso, long thanhtien, long khkn, long dc_ng = 0, long dctgkh = 0) {
    // Every value is held as text under its column name, so a row can be extended with push_back
    // before it is stored. The name follows from the file number ("Tai san 0001") and the date is
    // the same for each row. Neither thang nor tgsdtn is given here; those figures in the expected
    // rows come from the consolidation.
    return {{"mahoso", mahoso},
            {"tentscd", std::string("Tai san ") + mahoso},
            {"thanhtien", std::to_string(thanhtien)},
            {"khkn", std::to_string(khkn)},
            {"dc_ng", std::to_string(dc_ng)},
            {"dctgkh", std::to_string(dctgkh)},
            {"ngayhd", "20230310"}};
}

// The disposal date is fixed at 15 January 2024 whatever month's table the row goes into. The
// month expected beside a consolidated disposal is therefore that of the table it was read from: a
// row put in February's table is expected as 02/2024.
Fields disposal(const char* mahoso, long soluong) {
    return {{"mahoso", mahoso}, {"soluong", std::to_string(soluong)}, {"ngaygiam", "20240115"}};
}

struct Month {
    Period month;
    std::vector<Fields> files;
    // Left out, this still gives the month a disposal table without rows. The table has to exist,
    // since a range with a month's GIAM file missing is refused.
    std::vector<Fields> disposals = {};
};

// Rows are appended in the order given, which becomes the stored order that the history and
// disposal expectations rely on. A failed ASSERT here returns from this helper only; the calling
// test is marked failed but goes on.
void makeTable(const fs::path& path, const table::RecordLayout& layout,
               const std::vector<Fields>& rows) {
    auto created = table::Table::create(path, layout);
    ASSERT_TRUE(created) << created.status().message();
    for (const Fields& fields : rows) {
        table::RowValues row;
        for (const auto& [name, value] : fields) {
            // Names and values are pushed in pairs, so the same index in both lists belongs to one
            // field.
            row.names.push_back(name);
            row.values.push_back(value);
        }
        ASSERT_TRUE((*created)->appendRow(row).isOk());
    }
    // The table is closed before the consolidation or a byte comparison opens the same file by its
    // path.
    ASSERT_TRUE((*created)->close().isOk());
}

// Each month gets its pair of tables, register and disposals, named by prefix and period as in
// GIAM032024.DBF for March 2024.
void makeMonths(const fs::path& folder, const std::vector<Month>& months) {
    for (const Month& m : months) {
        makeTable(data::periodFile(folder, "KHTS", m.month), data::assetRegisterLayout(), m.files);
        makeTable(data::periodFile(folder, "GIAM", m.month), data::assetDisposalLayout(),
                  m.disposals);
    }
}

// The rows of a work table as "field/field/..." of their trimmed stored values, in the order of
// `tag` ("" for stored order).
std::vector<std::string> rowsOf(const fs::path& folder, const table::RecordLayout& layout,
                                const std::vector<std::string>& fields, const char* tag = "") {
    std::vector<std::string> out;
    auto opened = table::Table::open(table::resolveTableFile(folder, layout.stem + ".DBF"),
                                     &layout);
    EXPECT_TRUE(opened) << opened.status().message();
    // An ASSERT cannot be used in a function that returns a value, so the failure is recorded by
    // the EXPECT above and an empty list goes back. Without this return the loop below would
    // dereference a table that was never opened.
    if (!opened) return out;
    // The order is set before goTop, so that the walk starts at the first row of that order.
    EXPECT_TRUE((*opened)->setOrder(tag).isOk());
    for ((*opened)->goTop(); !(*opened)->eof(); (*opened)->skip()) {
        std::string row;
        // A blank field after the first still gets its separator, so "0001//12000" shows a blank
        // thang. The month carries a slash of its own: "0002/03/2024/5000" reads as file 0002,
        // month 03/2024, cost 5000.
        for (const auto& field : fields)
            row += (row.empty() ? "" : "/") + text::trimmed((*opened)->getString(field));
        out.push_back(row);
    }
    return out;
}

// The column order is the key to the expected strings: "0002/03/2024/2003/200/0/2/4" is cost 2003,
// depreciation 200, cost change 0, life change 2 and 4 months with a charge, for a file first met
// in March 2024.
const std::vector<std::string> kRegisterColumns{"mahoso", "thang",  "thanhtien", "khkn",
                                                "dc_ng",  "dctgkh", "tgsdtn"};
// The history keeps one row per file and month with that month's own cost and charge, where the
// consolidated register sums the charges into one row per file.
const std::vector<std::string> kHistoryColumns{"mahoso", "thang", "thanhtien", "khkn"};
const std::vector<std::string> kDisposalColumns{"mahoso", "thang", "soluong"};

// The cases are filled by position, so a change in the order of these fields must be followed in
// each case below.
struct RangeCase {
    const char* name;
    std::vector<Month> months;
    // Both ends belong to the range; a range of one month has the same period twice.
    Period first, last;
    // One row per file. Its thang is blank when the file stands in the first month of the range,
    // otherwise it is the month the file first appears in.
    std::vector<std::string> khtsth;  // in file-number order
    std::vector<std::string> history;  // KHTSTH_CU in stored order
    std::vector<std::string> giamth;   // in stored order
    std::vector<std::string> monthsTold;
};

std::vector<RangeCase> rangeCases() {
    // Builds consecutive months of a single year without disposals, asking filesOf for the
    // register of each. It does not carry over into the next year, so a range across December is
    // written out by hand.
    const auto months = [](int from, int to, int year, auto filesOf) {
        std::vector<Month> out;
        for (int m = from; m <= to; ++m) out.push_back({Period{m, year}, filesOf(m)});
        return out;
    };
    std::vector<RangeCase> cases;
    // The register is stored with 0002 ahead of 0001. The consolidated rows are expected by file
    // number and the history as stored, so the two lists run in opposite orders.
    cases.push_back({"one month: the register as stored, tgsdtn 1 or 0, thang blank",
                     {{Period{3, 2024},
                       {file("0002", 5000, 0), file("0001", 12000, 250, 700, 3)},
                       {disposal("0001", 1)}}},
                     Period{3, 2024},
                     Period{3, 2024},
                     {"0001//12000/250/700/3/1", "0002//5000/0/0/0/0"},
                     {"0002/03/2024/5000/0", "0001/03/2024/12000/250"},
                     {"0001/03/2024/1"},
                     {"03/2024"}});
    // 0001 stands in every month with its cost growing by its cost change; 0002 is registered
    // in March and depreciates 50 a month from then.
    cases.push_back(
        {"six months with a file from the third",
         months(1, 6, 2024,
                [](int m) {
                    std::vector<Fields> files{file("0001", 1000 + 10 * (m - 1), 100, 10)};
                    // The cost differs in each month, 2003 in March up to 2006 in June, so the
                    // 2003 expected in the consolidated row can only be that of the first month
                    // the file stands in. The life change of 2 is given in April alone.
                    if (m >= 3) files.push_back(file("0002", 2000 + m, 50, 0, m == 4 ? 2 : 0));
                    return files;
                }),
         Period{1, 2024},
         Period{6, 2024},
         // 0001: cost of January, 6 x 100, 6 x 10; 0002: its March row, 4 x 50, life +2.
         {"0001//1000/600/60/0/6", "0002/03/2024/2003/200/0/2/4"},
         {"0001/01/2024/1000/100", "0001/02/2024/1010/100", "0001/03/2024/1020/100",
          "0002/03/2024/2003/50", "0001/04/2024/1030/100", "0002/04/2024/2004/50",
          "0001/05/2024/1040/100", "0002/05/2024/2005/50", "0001/06/2024/1050/100",
          "0002/06/2024/2006/50"},
         {},
         {"01/2024", "02/2024", "03/2024", "04/2024", "05/2024", "06/2024"}});
    // 0001 is fully depreciated after February; 0003 is missing from February's register;
    // 0004 first stands in February, then in April again after a month away.
    cases.push_back({"depreciation ending inside the range, a file absent from a middle month",
                     {{Period{1, 2024}, {file("0001", 900, 300), file("0003", 60, 10)}},
                      {Period{2, 2024}, {file("0001", 900, 300), file("0004", 70, 7)}},
                      {Period{3, 2024}, {file("0001", 900, 0), file("0003", 60, 10)}},
                      {Period{4, 2024}, {file("0001", 900, 0), file("0004", 75, 7),
                                         file("0003", 60, 10)}}},
                     Period{1, 2024},
                     Period{4, 2024},
                     {"0001//900/600/0/0/2", "0003//60/30/0/0/3", "0004/02/2024/70/14/0/0/2"},
                     {"0001/01/2024/900/300", "0003/01/2024/60/10", "0001/02/2024/900/300",
                      "0004/02/2024/70/7", "0001/03/2024/900/0", "0003/03/2024/60/10",
                      "0001/04/2024/900/0", "0004/04/2024/75/7", "0003/04/2024/60/10"},
                     {},
                     {"01/2024", "02/2024", "03/2024", "04/2024"}});
    // Every disposal row counts: two rows of one file in January, one more in February.
    cases.push_back({"disposals in two months",
                     {{Period{1, 2024},
                       {file("0001", 900, 30), file("0002", 400, 4)},
                       {disposal("0001", 1), disposal("0001", 2)}},
                      {Period{2, 2024}, {file("0001", 600, 20)}, {disposal("0001", 3)}},
                      {Period{3, 2024}, {file("0002", 400, 4)}, {disposal("0002", 1)}}},
                     Period{1, 2024},
                     Period{3, 2024},
                     {"0001//900/50/0/0/2", "0002//400/8/0/0/2"},
                     {"0001/01/2024/900/30", "0002/01/2024/400/4", "0001/02/2024/600/20",
                      "0002/03/2024/400/4"},
                     {"0001/01/2024/1", "0001/01/2024/2", "0001/02/2024/3", "0002/03/2024/1"},
                     {"01/2024", "02/2024", "03/2024"}});
    // The charges 1, 2, 4 and 8 add up to 15 only when each of the four months is counted exactly
    // once. File 0002 stands in December and January, giving 5 + 5 = 10 over 2 months, with
    // December as its first month.
    cases.push_back({"November to February walks four months across the year's end",
                     {{Period{11, 2023}, {file("0001", 100, 1)}},
                      {Period{12, 2023}, {file("0001", 100, 2), file("0002", 50, 5)}},
                      {Period{1, 2024}, {file("0001", 100, 4), file("0002", 50, 5)}},
                      {Period{2, 2024}, {file("0001", 100, 8)}}},
                     Period{11, 2023},
                     Period{2, 2024},
                     {"0001//100/15/0/0/4", "0002/12/2023/50/10/0/0/2"},
                     {"0001/11/2023/100/1", "0001/12/2023/100/2", "0002/12/2023/50/5",
                      "0001/01/2024/100/4", "0002/01/2024/50/5", "0001/02/2024/100/8"},
                     {},
                     {"11/2023", "12/2023", "01/2024", "02/2024"}});
    return cases;
}

TEST(RegisterConsolidation, FillsTheWorkTablesOverTheRange) {
    // All cases share one test, so a failed ASSERT in one ends the loop and the later cases do not
    // run; the trace names the case that failed.
    for (const RangeCase& c : rangeCases()) {
        SCOPED_TRACE(c.name);
        // A new folder for each case keeps the work tables of one case out of the next.
        testing::TempDir folder;
        makeMonths(folder.path(), c.months);
        // A month outside the range is never read.
        makeMonths(folder.path(), {{data::nextPeriod(c.last), {file("0009", 1, 1)},
                                    {disposal("0009", 1)}}});
        std::vector<std::string> told;
        ConsolidationProgress progress;
        // The callback appends to a local list by reference, so the list has to outlive the
        // consolidation call.
        progress.month = [&](const std::string& text) { told.push_back(text); };
        const Status s = consolidateRegister(folder.path(), c.first, c.last, progress);
        ASSERT_TRUE(s.isOk()) << s.message();
        EXPECT_EQ(rowsOf(folder.path(), data::consolidatedRegisterLayout(), kRegisterColumns,
                         "MAHOSO"),
                  c.khtsth);
        EXPECT_EQ(rowsOf(folder.path(), data::registerHistoryLayout(), kHistoryColumns),
                  c.history);
        EXPECT_EQ(rowsOf(folder.path(), data::consolidatedDisposalLayout(), kDisposalColumns),
                  c.giamth);
        std::vector<std::string> expectedTold;
        for (const auto& month : c.monthsTold)
            expectedTold.push_back(
                text::vni("Chöông trình ñang toång hôïp soá lieäu ñeán thaùng: ") + month);
        // Comparing whole lists checks the wording, the order of the months and that each is told
        // once.
        EXPECT_EQ(told, expectedTold);
    }
}

TEST(RegisterConsolidation, KeepsTheRetainedRowsOtherFields) {
    testing::TempDir folder;
    // The two months differ in department code, quantity, cost and charge. The row kept is
    // expected with May's "01" and 3, while its depreciation is the sum 30 + 20 = 50.
    Fields first = file("0001", 900, 30);
    first.push_back({"mabophan", "01"});
    first.push_back({"soluong", "3"});
    Fields second = file("0001", 600, 20);
    second.push_back({"mabophan", "02"});
    second.push_back({"soluong", "2"});
    makeMonths(folder.path(), {{Period{5, 2024}, {first}}, {Period{6, 2024}, {second}}});
    ASSERT_TRUE(consolidateRegister(folder.path(), {5, 2024}, {6, 2024}).isOk());
    EXPECT_EQ(rowsOf(folder.path(), data::consolidatedRegisterLayout(),
                     {"mahoso", "mabophan", "soluong", "tentscd", "ngayhd", "khkn"}),
              std::vector<std::string>{"0001/01/3/Tai san 0001/20230310/50"});
}

TEST(RegisterConsolidation, StepsEachWalkOverTheFiles) {
    // Two walks in file-number order: the later months' rows of files not in the first month,
    // then the files kept.
    struct View : ProgressView {
        std::vector<std::string>* log;
        // The upper bound is logged on construction, which marks in the log where each walk
        // begins.
        explicit View(std::vector<std::string>* l, long upper) : log(l) {
            log->push_back("upper " + std::to_string(upper));
        }
        void setUpper(long) override {}
        void setPosition(long position) override { log->push_back(std::to_string(position)); }
        void setMessage(std::string_view text) override { log->push_back(std::string(text)); }
    };
    testing::TempDir folder;
    makeMonths(folder.path(), {{Period{1, 2024}, {file("0001", 1, 1)}},
                               {Period{2, 2024}, {file("0001", 1, 1), file("0002", 1, 1)}}});
    std::vector<std::string> log;
    ConsolidationProgress progress;
    // The factory is called once for each walk and hands over a new view, while all views write to
    // the same log.
    progress.walk = [&](long upper) { return Progress(std::make_unique<View>(&log, upper)); };
    ASSERT_TRUE(consolidateRegister(folder.path(), {1, 2024}, {2, 2024}, progress).isOk());
    const std::string text = text::vni("Chöông trình ñang xöû lyù: ");
    // The first walk has an upper bound of 1, as only 0002 is in February without being in
    // January; the second has 2, for both files kept. Within a step the position is logged ahead
    // of the message.
    EXPECT_EQ(log, (std::vector<std::string>{"upper 1", "1", text + "0002", "upper 2", "1",
                                             text + "0001", "2", text + "0002"}));
}

// Binary mode keeps the bytes as they are on disk, without line-end translation, so any change to
// a table's header or rows shows in the comparison.
std::string bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

TEST(RegisterConsolidation, RefusesARangeItCannotConsolidateWithNoWorkTableTouched) {
    struct Refusal {
        const char* name;
        std::vector<const char*> missing;  // files removed from January to April 2024
        Period first, last;
        std::string message;
    };
    // The second case lists March's missing file ahead of February's, yet the message must name
    // February: the earliest month counts, not the order of removal. The last case removes
    // nothing, so only the reversed range can cause its refusal.
    const std::vector<Refusal> refusals{
        {"the third month's disposals missing",
         {"GIAM032024.DBF"},
         {1, 2024},
         {4, 2024},
         text::vni("Thaùng 03 naêm 2024 khoâng coù soá lieäu (thieáu baûng GIAM032024.DBF)")},
        {"the first month missing is named",
         {"GIAM032024.DBF", "KHTS022024.DBF"},
         {1, 2024},
         {4, 2024},
         text::vni("Thaùng 02 naêm 2024 khoâng coù soá lieäu (thieáu baûng KHTS022024.DBF)")},
        {"a range ending before it starts", {}, {3, 2024}, {2, 2024},
         text::vni("Thaùng khoâng hôïp leä! ")},
    };
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.name);
        testing::TempDir folder;
        std::vector<Month> months;
        // All four months start complete, so the files taken away further down are the only gaps
        // in the range.
        for (int m = 1; m <= 4; ++m) months.push_back({Period{m, 2024}, {file("0001", 9, 1)}});
        makeMonths(folder.path(), months);
        // The work tables of an earlier run.
        makeTable(folder / "KHTSTH.DBF", data::consolidatedRegisterLayout(),
                  {{{"mahoso", "0007"}, {"thang", "12/2023"}}});
        // File 0007 is in none of the months, so these rows can only be left from before the call.
        makeTable(folder / "GIAMTH.DBF", data::consolidatedDisposalLayout(),
                  {{{"mahoso", "0007"}}});
        makeTable(folder / "KHTSTH_CU.DBF", data::registerHistoryLayout(),
                  {{{"mahoso", "0007"}}});
        std::vector<std::string> before;
        for (const char* work : {"KHTSTH.DBF", "GIAMTH.DBF", "KHTSTH_CU.DBF"})
            before.push_back(bytesOf(folder / work));
        // The month files go only after the tables are made and the work tables' bytes are taken,
        // so the comparison covers the consolidation call.
        for (const char* gone : r.missing) fs::remove(folder / gone);

        const Status s = consolidateRegister(folder.path(), r.first, r.last);
        EXPECT_FALSE(s.isOk());
        EXPECT_EQ(s.message(), r.message);
        std::vector<std::string> after;
        // The names come in the same order as for the first reading, since the two lists are
        // compared place by place.
        for (const char* work : {"KHTSTH.DBF", "GIAMTH.DBF", "KHTSTH_CU.DBF"})
            after.push_back(bytesOf(folder / work));
        EXPECT_EQ(after, before);
    }
}

}  // namespace
}  // namespace quvel::fixedassets
