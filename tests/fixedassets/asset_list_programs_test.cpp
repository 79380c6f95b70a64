// The month's four file lists run as the menu runs them: headless through the runner (their work
// tables, the settings and the purge read back, the asset cards' PDF read with pdftotext, the
// file listing's layout composed over the table it left) and in process for Cancel and the
// dialogs' starting values. The register is a small month written in the test.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <map>

#include "data/customer_tables.h"
#include "data/fixed_asset_tables.h"
#include "fixedassets/asset_programs.h"
#include "fixedassets/asset_report_month.h"
#include "platform/report/composer.h"
#include "platform/report/table_row_source.h"
#include "platform/table/table.h"
#include "platform/text/codec.h"
#include "platform/text/compare.h"
#include "support/file_bytes.h"
#include "support/headless_run.h"
#include "support/temp_dir.h"
#include "support/voucher_month.h"

namespace quvel::fixedassets {
namespace {

namespace fs = std::filesystem;
using testing::Fields;
using testing::fileBytes;
using testing::has;
using testing::vniBytes;
using Strings = std::vector<std::string>;

// A PNG file of the given size, as a user would insert it.
std::string pngFile(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QByteArray bytes;
    // The buffer writes into bytes, so the PNG is made in memory and no file is needed. The string
    // built from it keeps its zero bytes, as the picture is later compared byte for byte.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes.toStdString();
}

// The text fields are bare pointers that own nothing, so the strings behind them must outlive the
// list of files. Literals do, but built names need a container that is kept alive.
struct TestFile {
    const char* mahoso;
    const char* matscd;
    const char* tentscd;  // UTF-8
    const char* mabophan;
    const char* ngaygs;  // YYYYMMDD
    // The expected values follow from these three amounts. For 0001, 120000000 less 12000000 gives
    // the gtcl of 108000000. For 0002, 60000000 less 59500000 leaves 500000, and this month's khkn
    // of 500000 brings gtclcks to 0. For 0003, 30000000 less 500000 gives 29500000.
    long thanhtien, hmlkktcq, khkn;
};

// March 2024, closing day 25. 0002 is fully depreciated by this month's amount, 0003 is booked
// this month, 0004 was fully depreciated before.
const std::vector<TestFile> kFiles{
    {"0001", "NHA01", "Nhà văn phòng", "01", "20220115", 120000000, 12000000, 500000},
    {"0002", "MAY01", "Máy tiện", "02", "20230210", 60000000, 59500000, 500000},
    {"0003", "MAY02", "Máy phay", "02", "20240305", 30000000, 0, 500000},
    {"0004", "XE01", "Xe tải", "03", "20210620", 40000000, 40000000, 0},
};

class AssetListRun : public testing::AssetReportMonth {
  protected:
    AssetListRun() : AssetReportMonth("02") {}
    void SetUp() override {
        AssetReportMonth::SetUp();
        // Every file written by addFiles has the method 07, and this row supplies the name that
        // dangky_ppkh is expected to show for it.
        testing::appendRows(plain(data::depreciationMethodLayout()),
                            data::depreciationMethodLayout(),
                            {{{"mappkh", "07"}, {"tenppkh", vniBytes("Đường thẳng theo năm")}}});
    }
    // Fields that the tests do not vary get one fixed value for all files. The texts go through
    // vniBytes because the tables store them in that encoding while this source is UTF-8. No
    // manhom is set here, so the one shown in dangky_ppkh is filled in by the program.
    void addFiles(const std::vector<TestFile>& files) {
        for (const TestFile& f : files)
            m_month.add("KHTS", {{{"mahoso", f.mahoso},
                                  {"matscd", f.matscd},
                                  {"tentscd", vniBytes(f.tentscd)},
                                  {"dvt", vniBytes("Cái")},
                                  {"mabophan", f.mabophan},
                                  {"mappkh", "07"},
                                  {"ngaygs", f.ngaygs},
                                  {"nuocsx", vniBytes("Việt Nam")},
                                  {"soluong", "1"},
                                  {"thanhtien", std::to_string(f.thanhtien)},
                                  {"sothangkh", "120"},
                                  {"tgdakh", "12"},
                                  {"hmlkktcq", std::to_string(f.hmlkktcq)},
                                  {"khkn", std::to_string(f.khkn)}}});
    }
    // The register above, with a half-typed row in the register and in the disposals.
    void addRegister() {
        addFiles(kFiles);
        // Neither this row nor the one in GIAM has a mahoso, which is what marks them for the
        // purge. They also show that such rows do not reach any list.
        m_month.add("KHTS", {{{"tentscd", "half typed"}}});
        m_month.add("GIAM", {{{"thanhtien", "5"}}});
    }
};

TEST_F(AssetListRun, EveryListRunsHeadlessFillsItsTableAndKeepsTheFileRange) {
    addRegister();
    struct Case {
        std::vector<std::string> args;
        const char* report;
        const char* workTable;
        std::vector<const char*> fields;
        Strings rows;
    };
    // The stt numbers the listed rows: 0004 is third in dangky_ppkh because 0003, booked this
    // month, is left out. With tatca=K, 0004 goes too. hoso_tscd lists all four files, and
    // khauhao_het takes the two whose gtclcks is 0, one reached this month and one earlier.
    const std::vector<Case> cases{
        // The old files; 0004, depreciated to its cost, only with "C".
        {{"dangky_ppkh"},
         "dangky_ppkh",
         "DANGKY_PPKH.DBF",
         {"stt", "mahoso", "manhom", "ghichu", "gtcl", "tenppkh"},
         {"1/0001/01/hscu/108000000/" + vniBytes("Đường thẳng theo năm"), "2/0002/02/hscu/500000/" +
          vniBytes("Đường thẳng theo năm"), "3/0004/02/hscu/0/" + vniBytes("Đường thẳng theo năm")}},
        {{"dangky_ppkh", "tatca=K"},
         "dangky_ppkh",
         "DANGKY_PPKH.DBF",
         {"stt", "mahoso"},
         {"1/0001", "2/0002"}},
        {{"hoso_tscd"},
         "hoso_tscd",
         "HOSO_TSCD.DBF",
         {"stt", "mahoso", "tenbophan", "nuocsx"},
         {"1/0001/" + vniBytes("Phòng Kế toán") + "/" + vniBytes("Việt Nam"),
          "2/0002/" + vniBytes("Phân xưởng Cơ khí") + "/" + vniBytes("Việt Nam"),
          "3/0003/" + vniBytes("Phân xưởng Cơ khí") + "/" + vniBytes("Việt Nam"),
          "4/0004/" + vniBytes("Ban Giám đốc") + "/" + vniBytes("Việt Nam")}},
        {{"khauhao_het"},
         "KHAUHAO_het",
         "KH_HOSO.DBF",
         {"stt", "mahoso", "ghichu", "gtclcks"},
         {"1/0002/hscu/0", "2/0004/hscu/0"}},
        {{"the_tscd", "mahoso1=0002", "mahoso2=0003"},
         "the_tscd",
         "THE_TSCD.DBF",
         {"mahoso", "bophansd", "gtclcks"},
         {"0002/" + vniBytes("Phân xưởng Cơ khí") + "/0", "0003/" + vniBytes("Phân xưởng Cơ khí") +
          "/29500000"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[0] + (c.args.size() > 1 ? " " + c.args[1] : ""));
        // dangky_ppkh runs twice under the same report name, so without the removal the PDF of the
        // first run would satisfy the check for the second.
        fs::remove(pdf(c.report));
        const testing::HeadlessOutcome run = testing::runHeadless(root(), c.args);
        ASSERT_EQ(run.status, 0) << run.err << run.out;
        EXPECT_TRUE(fs::exists(pdf(c.report))) << run.out;
        EXPECT_EQ(testing::tableRows(work(c.workTable), c.fields), c.rows);
        // The range used is read back from the stored settings. A run without mahoso arguments
        // stores the first and last file, 0001/0004, and the card run stores the range it was
        // given, 0002/0003. The size is tested first because some cases have no second argument.
        const Strings stored = testing::tableRows(work("BienChung.DBF"), {"tumahoso", "denmahoso"});
        EXPECT_EQ(stored, (Strings{c.args.size() > 1 && has(c.args[1], "mahoso")
                                       ? std::string("0002/0003")
                                       : std::string("0001/0004")}));
    }
}

TEST_F(AssetListRun, OnlyTheListsThatReadTheDisposalsPurgeTheirRowsWithoutAFileNumber) {
    addRegister();
    // The order matters, since all runs share one month. The first two programs must leave the
    // disposal row in place so that dangky_ppkh still finds one to purge.
    const struct {
        const char* program;
        size_t disposalsLeft;
    } cases[] = {{"hoso_tscd", 1}, {"the_tscd", 1}, {"dangky_ppkh", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.program);
        const testing::HeadlessOutcome run = testing::runHeadless(root(), {c.program});
        ASSERT_EQ(run.status, 0) << run.err << run.out;
        EXPECT_EQ(m_month.column("KHTS", "mahoso"), (Strings{"0001", "0002", "0003", "0004"}));
        // The count drops from five to four because the half-typed row is really gone from the
        // register, and the four numbered files stay.
        EXPECT_EQ(m_month.recordCount("KHTS"), 4u);
        EXPECT_EQ(m_month.recordCount("GIAM"), c.disposalsLeft);
    }
    // dangky_ppkh has just emptied the disposals, so khauhao_het needs a new row without a file
    // number to show that it purges as well.
    m_month.add("GIAM", {{{"thanhtien", "7"}}});
    ASSERT_EQ(testing::runHeadless(root(), {"khauhao_het"}).status, 0);
    EXPECT_EQ(m_month.recordCount("GIAM"), 0u);
}

TEST_F(AssetListRun, ARangeWithoutFilesShowsOnlyTheAssetCardsAndSaysNothing) {
    addRegister();
    // The four programs have different reports and each runs once, so a PDF found afterwards can
    // only come from its own run.
    const struct {
        const char* program;
        const char* report;
        bool shown;
    } cases[] = {{"dangky_ppkh", "dangky_ppkh", false},
                 {"hoso_tscd", "hoso_tscd", false},
                 {"khauhao_het", "KHAUHAO_het", false},
                 {"the_tscd", "the_tscd", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.program);
        // The range 0007 to 0009 lies beyond the last file, 0004, so no row can match. The run
        // must still end with status 0.
        const testing::HeadlessOutcome run =
            testing::runHeadless(root(), {c.program, "mahoso1=0007", "mahoso2=0009"});
        ASSERT_EQ(run.status, 0) << run.err << run.out;
        EXPECT_EQ(fs::exists(pdf(c.report)), c.shown);
        EXPECT_FALSE(has(run.out, "message:")) << run.out;
    }
}

TEST_F(AssetListRun, TheFileListingCarriesTheFilesNoteAndPictureAndPrintsThePicture) {
    addRegister();
    const std::string photo = pngFile(120, 90);
    const fs::path notes = plain(data::notesLayout());
    // One note belongs to a customer and one to file 0002. The customer row has no mahoso and must
    // not turn up beside a file.
    testing::appendRows(notes, data::notesLayout(),
                        {{{"makh", "KH01"}, {"ghichu", vniBytes("Khách quen")}},
                         {{"mahoso", "0002"},
                          {"ghichu", vniBytes("Máy đã đại tu năm 2023")},
                          {"hinhanh", photo}}});
    const std::string notesBefore = fileBytes(notes);
    // The memo texts and the picture are kept in the .FPT file next to the table, so both files
    // have to be compared to show that nothing was written.
    const std::string memoBefore = fileBytes(fs::path(notes).replace_extension(".FPT"));

    const testing::HeadlessOutcome run = testing::runHeadless(root(), {"hoso_tscd"});
    ASSERT_EQ(run.status, 0) << run.err << run.out;
    // The notes table, customer notes included, is only read.
    EXPECT_EQ(fileBytes(notes), notesBefore);
    EXPECT_EQ(fileBytes(fs::path(notes).replace_extension(".FPT")), memoBefore);

    auto listing = table::Table::open(work("HOSO_TSCD.DBF"));
    ASSERT_TRUE(listing) << listing.status().message();
    std::map<std::string, std::pair<std::string, std::string>> noteOf;
    for ((*listing)->goTop(); !(*listing)->eof(); (*listing)->skip())
        noteOf[(*listing)->getString("mahoso")] = {(*listing)->getMemo("ghichu"),
                                                   (*listing)->getMemo("hinhanh")};
    // The size is checked before the entries are looked up, because operator[] adds an empty entry
    // for a missing number and would make a lost file look like one without a note.
    ASSERT_EQ(noteOf.size(), 4u);
    EXPECT_EQ(noteOf["0002"].first, vniBytes("Máy đã đại tu năm 2023"));
    EXPECT_EQ(noteOf["0002"].second, photo);
    // A file without a note gets an empty text and no picture.
    EXPECT_EQ(noteOf["0001"], (std::pair<std::string, std::string>{}));

    // The layout over the table the run left: one image, the photo's, on the file's block.
    report::ReportParameters parameters;
    // The heading values are set but left blank, since only the picture and the note are looked
    // at.
    for (const char* name : {"tencongty", "diachi", "masothue", "kybc", "thang", "nam"})
        parameters.set(name, "");
    // The row source reads from the open table, so the listing stays open until the pages are
    // composed and checked, and is closed at the end.
    report::TableRowSource rows(**listing);
    // Composing here gives the pages as objects, so the images can be counted and measured, which
    // the text taken from a PDF would not allow.
    auto composed = report::composeNamed(testing::sourceDir() / "resources" / "reports" / "DREPORT_tscd", "hoso_tscd", rows, parameters);
    ASSERT_TRUE(composed) << composed.message();
    size_t images = 0;
    bool noteShown = false;
    for (const report::Page& page : composed->pages) {
        for (const report::PageImage& image : page.images) {
            ++images;
            EXPECT_EQ(image.image->size(), QSize(120, 90));
            // The size above is that of the stored picture, and this is the shape it takes on the
            // page: 120 by 90 must stay 4 to 3, whatever scale the layout uses.
            EXPECT_NEAR(image.width / image.height, 120.0 / 90.0, 1e-6);
        }
        // The table holds the note in its own encoding, while the composed page is searched with
        // UTF-8 text, so this also covers the conversion.
        noteShown = noteShown || page.contains("Máy đã đại tu năm 2023");
    }
    // One image over four file blocks means that the files without a picture draw none.
    EXPECT_EQ(images, 1u);
    EXPECT_TRUE(noteShown);
    ASSERT_TRUE((*listing)->close());
}

TEST_F(AssetListRun, TheAssetCardsStandSeveralToAPageAcrossThenDown) {
    const char* const numbers[] = {"0001", "0002", "0003", "0004", "0005",
                                   "0006", "0007", "0008", "0009", "0010"};
    // All names are built before any c_str() is taken from them. Adding to the vector later could
    // move the strings and leave the pointers in files dangling.
    std::vector<std::string> names;
    for (int i = 1; i <= 10; ++i) names.push_back("Tài sản số " + std::to_string(i));
    std::vector<TestFile> files;
    // The amounts rise with the number, so the tenth file has 10000000, which is looked for on the
    // second page as 10.000.000.
    for (int i = 1; i <= 10; ++i)
        files.push_back({numbers[i - 1], "MAY01", names[size_t(i - 1)].c_str(), "02", "20230210",
                         1000000L * i, 0, 10000});
    addFiles(files);
    const testing::HeadlessOutcome run = testing::runHeadless(root(), {"the_tscd"});
    ASSERT_EQ(run.status, 0) << run.err << run.out;

    const std::string text = testing::pdfText(pdf("the_tscd"));
    std::vector<std::string> pages;
    // pdftotext ends each page with a form feed, so the text is cut there. The piece after the
    // last one is blank and is dropped below, otherwise it would count as a third page.
    for (size_t from = 0;;) {
        const size_t feed = text.find('\f', from);
        pages.push_back(text.substr(from, feed == std::string::npos ? feed : feed - from));
        if (feed == std::string::npos) break;
        from = feed + 1;
    }
    while (!pages.empty() && text::trimmed(pages.back()).empty()) pages.pop_back();
    // This must stop the test on a wrong count, because both pages are indexed below.
    ASSERT_EQ(pages.size(), 2u) << text;
    const auto cardsOn = [](const std::string& page) {
        size_t n = 0;
        // Each card prints this title once, so counting the title counts the cards.
        for (size_t at = page.find("THẺ TÀI SẢN CỐ ĐỊNH"); at != std::string::npos;
             at = page.find("THẺ TÀI SẢN CỐ ĐỊNH", at + 1))
            ++n;
        return n;
    };
    // Eight cards fill a page, so ten files give eight and two.
    EXPECT_EQ(cardsOn(pages[0]), 8u) << pages[0];
    EXPECT_EQ(cardsOn(pages[1]), 2u) << pages[1];
    for (int i = 1; i <= 10; ++i) {
        const std::string& page = pages[i <= 8 ? 0 : 1];
        // "Tài sản số 1" is a part of "Tài sản số 10": look for the file number too.
        EXPECT_TRUE(has(page, names[size_t(i - 1)])) << i << "\n" << page;
        EXPECT_TRUE(has(page, numbers[i - 1])) << i << "\n" << page;
    }
    EXPECT_TRUE(has(pages[0], "Phân xưởng Cơ khí")) << pages[0];
    EXPECT_TRUE(has(pages[1], "10.000.000")) << pages[1];
}

// The programs run in process, for the dialog's Cancel and its starting values.
class AssetListCancel : public AssetListRun {
  protected:
    // Names and contents are both in the map, so comparing two of them shows a file that was
    // added, removed or changed. Only files directly in the folder are read, not those in
    // subfolders.
    std::map<std::string, std::string> files() const {
        std::map<std::string, std::string> all;
        for (const fs::directory_entry& e : fs::directory_iterator(folder()))
            if (e.is_regular_file()) all[e.path().string()] = fileBytes(e.path());
        return all;
    }

    // This is built with the fixture object, so root() is called before SetUp has run.
    testing::AssetPrograms m_programs{root()};
};

TEST_F(AssetListCancel, CancelWritesNothingAndTheDialogsStartFromTheFirstAndLastFile) {
    addRegister();
    // The accepted run leaves work tables behind and purges the first half-typed rows. New ones
    // are added after it, so that a purge or a rewrite done before the dialog is answered would
    // change the files.
    m_programs.dialogs.then(testing::accept());
    ASSERT_TRUE(m_programs.run("hoso_tscd"));  // work tables left by an earlier run
    m_month.add("KHTS", {{{"tentscd", "half typed again"}}});
    m_month.add("GIAM", {{{"thanhtien", "9"}}});
    // The snapshot is taken once, after these rows are added, so each cancelled run is compared
    // with the same state and not with the one before it.
    const std::map<std::string, std::string> before = files();
    const char* programs[] = {"dangky_ppkh", "hoso_tscd", "khauhao_het", "the_tscd"};
    for (const char* program : programs) {
        SCOPED_TRACE(program);
        m_programs.dialogs.then(testing::cancel());
        // Cancelling is a normal end and not a failure, so run returns true.
        EXPECT_TRUE(m_programs.run(program));
        EXPECT_EQ(files(), before);
    }
    // The one report shown belongs to the accepted run at the start.
    EXPECT_EQ(m_programs.reports.shown().size(), 1u);
    EXPECT_TRUE(m_programs.prompter.boxes().empty());

    // Five dialogs were opened: the accepted one at index 0, then one for each cancelled program.
    // The loop therefore starts at 1 and takes its name from programs[i - 1].
    ASSERT_EQ(m_programs.dialogs.opened.size(), 5u);
    for (size_t i = 1; i < 5; ++i) {
        SCOPED_TRACE(programs[i - 1]);
        const auto& v = m_programs.dialogs.opened[i].values;
        EXPECT_EQ(text::trimmed(v.at("mahoso1")) + "/" + text::trimmed(v.at("mahoso2")),
                  "0001/0004");
        // The group range starts empty at both ends, unlike the file range.
        EXPECT_EQ(text::trimmed(v.at("manhom1")) + "/" + text::trimmed(v.at("manhom2")), "/");
        EXPECT_EQ(v.contains("tatca") ? v.at("tatca") : std::string("none"),
                  i == 1 ? "C" : "none");
    }
}

}  // namespace
}  // namespace quvel::fixedassets
