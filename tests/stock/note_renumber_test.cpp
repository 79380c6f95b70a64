// The renumbering of the month's stock notes: the neighbour test on the typed bounds, bounds
// typed without their leading zeros, numbers kept within 0001 to 9999, every line of a note moved
// with it, the quiet ends, the question and the notes, all or nothing, and a headless run.
#include "stock/note_renumber.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "platform/table/table.h"
#include "platform/text/codec.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "platform/base/clock.h"
#include "shell/command_registry.h"
#include "shell/session.h"
#include "shell/shell_context.h"
#include "stock/note_number_dialogs.h"
#include "support/headless_run.h"
#include "support/recording_frame.h"
#include "support/scripted_dialog_service.h"
#include "support/scripted_prompter.h"
#include "support/voucher_month.h"

namespace quvel::stock {
namespace {

namespace fs = std::filesystem;
using text::vni;

// Pads to four digits: 7 gives "0007". The min keeps the unsigned subtraction from wrapping when a
// number has more than four digits; such a number comes back unpadded.
std::string number(int n) {
    std::string digits = std::to_string(n);
    return std::string(4 - std::min<size_t>(4, digits.size()), '0') + digits;
}

class NoteRenumberTest : public ::testing::Test {
  protected:
    NoteRenumberTest() {
        // The session must point at the folder and the month that the VoucherMonth member writes,
        // or the command would work on other tables than those the tests read back.
        shell::setFolders(session, month.dataFolder().parent_path());
        session._th = "03";
        session._nm = "2024";
        session.m_tenct = "Quvel";
    }

    // Issue (or receipt) notes of one line each, item "A", line numbers from 1.
    void notes(const std::vector<int>& numbers, const char* family = "NLXK") {
        std::vector<testing::Fields> rows;
        for (int n : numbers)
            rows.push_back({{"sophieu", number(n)}, {"stt", "1"}, {"ngay", "20240305"},
                            {"masp", "A"}, {"soluong", "1"}, {"dongia", "10"}, {"thanhtien", "10"}});
        // Rows are added after those already stored, so a second call can give an existing note
        // another line, away from its first.
        month.add(family, rows);
    }
    Status shift(const std::string& kind, const std::string& from, const std::string& to,
                 const std::string& by, shell::StagingFaults faults = {}) {
        // The step is queued before the command runs and fills the dialog's fields when the dialog
        // opens. Bounds and amount go in just as the test typed them, so padding and reading the
        // sign are left to the command.
        dialogs.then<KhoangPnx>([=](KhoangPnx& v) {
            v.loaipnx1 = kind;
            v.sophieu1 = from;
            v.sophieu2 = to;
            v.tang_giam = by;
            v.btv = true;
        });
        return chinh_pnx(context, dialogs, faults);
    }
    std::vector<std::string> numbers(const char* family = "NLXK") const {
        // Duplicates stay in, so a note of two lines shows its number twice. Tests that care about
        // physical order read the column directly.
        std::vector<std::string> all = month.column(family, "sophieu");
        std::sort(all.begin(), all.end());
        return all;
    }
    std::string bytes(const char* family = "NLXK") const {
        // Reads the file in binary so that comparing before and after covers every byte, not just
        // the fields a test thinks of.
        std::ifstream in(month.file(family), std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }
    std::string lastBox() const {
        // Gives the newest box, or an empty text when there is none; an older box can still be the
        // last one after a quiet run.
        return prompter.boxes().empty() ? "" : prompter.boxes().back().text;
    }
    static std::vector<std::string> range(int from, int to) {
        std::vector<std::string> out;
        for (int n = from; n <= to; ++n) out.push_back(number(n));
        return out;
    }

    testing::VoucherMonth month;  // March 2024
    shell::Session session;
    testing::ScriptedPrompter prompter;
    testing::RecordingFrame frame;
    shell::CommandRegistry registry;
    FixedClock clock{Date(2024, 3, 31)};
    // Built from the members above it, which therefore have to be declared first: members are
    // initialised in the order of declaration.
    shell::ShellContext context{session, prompter, frame, registry, clock};
    testing::ScriptedDialogService dialogs{session};
};

// The bound is the number after the shift, not the one typed and not that of the note in the way.
std::string collision(const char* kind, const char* bound) {
    return vni("Phieáu ") + vni(kind) + vni(" soá :") + bound +
           vni(" ñaõ vöôït giôùi haïn phieáu ñaõ toàn taïi! ");
}

TEST_F(NoteRenumberTest, UpIntoANoteInTheWayIsRefusedNamingTheNewBound) {
    notes({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    const std::string before = bytes();
    // Moving 0003-0005 up by 2 would end at 0007, beyond note 0006, the next one above the range.
    // The refusal names 0007 and comes before any question, so no answer is queued.
    ASSERT_TRUE(shift("phieuxuat", "0003", "0005", "2"));
    EXPECT_EQ(lastBox(), collision("xuaát", "0007"));
    EXPECT_EQ(bytes(), before);
    EXPECT_TRUE(prompter.notes().empty());
}

TEST_F(NoteRenumberTest, UpPastAGapMovesEveryLineOfEachNote) {
    notes({1, 2, 3, 5, 9});
    notes({3});  // a second line of note 0003, entered apart
    prompter.queueAnswer(kAnswerYes);
    // The top becomes 5 + 3 = 8, still below the next note 0009, so the shift is allowed. Both
    // lines of 0003 become 0006, and 0005 becomes 0008.
    ASSERT_TRUE(shift("phieuxuat", "0003", "0005", "3"));
    EXPECT_EQ(numbers(), (std::vector<std::string>{"0001", "0002", "0006", "0006", "0008", "0009"}));
    // Only the numbers change: the lines keep their place and the rest of their fields.
    EXPECT_EQ(month.column("NLXK", "sophieu"),
              (std::vector<std::string>{"0001", "0002", "0006", "0008", "0009", "0006"}));
    // Six equal dates also show that no row was lost or added.
    EXPECT_EQ(month.column("NLXK", "ngay"), std::vector<std::string>(6, "20240305"));
    ASSERT_GE(prompter.boxes().size(), 1u);
    EXPECT_EQ(prompter.boxes().back().text,
              vni("Baïn coù chaéc chaén chaéc chaén muoán chænh soá phieáu xuaát taêng    3 cho "
                  "caùc phieáu töø soá 0003->0005 khoâng?"));
    EXPECT_EQ(prompter.boxes().back().mode, 222);
    ASSERT_EQ(prompter.progresses().size(), 1u);
    EXPECT_EQ(prompter.progresses()[0]->upper, 3);
    // From the highest number down on a shift up.
    EXPECT_EQ(prompter.progresses()[0]->messages.front(),
              vni("Chöông trình ñang chænh soá phieáu xuaát: 0005"));
    ASSERT_EQ(prompter.notes().size(), 1u);
    EXPECT_EQ(prompter.notes().back().text,
              vni("Ñaõ thöïc hieän xong vieäc chænh soá phieáu xuaát töø : 0003->0005"));
    EXPECT_EQ(prompter.notes().back().timeoutMs, 1000);
}

TEST_F(NoteRenumberTest, DownIsRefusedOnlyWhenTheHighestLowerNoteIsReached) {
    notes({3, 5, 6, 10});
    const std::string before = bytes();
    // The bottom becomes 5 - 2 = 3, which is the number of the highest note below the range;
    // reaching it is enough to be refused.
    ASSERT_TRUE(shift("phieuxuat", "0005", "0010", "-2"));
    EXPECT_EQ(lastBox(), collision("xuaát", "0003"));
    EXPECT_EQ(bytes(), before);
}

TEST_F(NoteRenumberTest, DownPastTheHighestLowerNoteGoesThrough) {
    notes({2, 5, 6, 10});
    prompter.queueAnswer(kAnswerYes);
    // Here the highest lower note is 0002 and the new bottom is 3, so 5, 6 and 10 become 3, 4 and
    // 8.
    ASSERT_TRUE(shift("phieuxuat", "0005", "0010", "-2"));
    EXPECT_EQ(numbers(), (std::vector<std::string>{"0002", "0003", "0004", "0008"}));
    ASSERT_EQ(prompter.progresses().size(), 1u);
    // A shift down starts at the lowest number, the mirror of a shift up, so that each note moves
    // into a number already left.
    EXPECT_EQ(prompter.progresses()[0]->messages.front(),
              vni("Chöông trình ñang chænh soá phieáu xuaát: 0005"));
}

TEST_F(NoteRenumberTest, BoundsTypedWithoutLeadingZerosMeanTheFourDigitNumbers) {
    notes({1, 2, 3, 5, 9});
    prompter.queueAnswer(kAnswerYes);
    // The same shift as with "0003" and "0005". Compared as plain text, "3" would sort after
    // "0005", so the bounds have to be padded before notes are selected; the closing message shows
    // the padded form.
    ASSERT_TRUE(shift("phieuxuat", "3", "5", "3"));
    EXPECT_EQ(numbers(), (std::vector<std::string>{"0001", "0002", "0006", "0008", "0009"}));
    ASSERT_FALSE(prompter.notes().empty());
    EXPECT_EQ(prompter.notes().back().text,
              vni("Ñaõ thöïc hieän xong vieäc chænh soá phieáu xuaát töø : 0003->0005"));
}

TEST_F(NoteRenumberTest, AShiftLeavingOneToNineThousandNineHundredNinetyNineIsRefused) {
    struct Case {
        const char* what;
        std::vector<int> notes;
        // The last field is the bound that the message names: the to-number on a shift up, the
        // from-number on a shift down. It is the number before the shift, unlike in the collision
        // message.
        const char *from, *to, *by, *named;
    };
    // Worked out: 9999 + 1 and 2 + 9998 both give 10000, 1 - 1 gives 0, and 4 - 5 gives -1. In the
    // second case 0001 alone would still fit at 9999, so it is the top of the range that decides.
    const Case cases[] = {
        {"up past 9999", {9990, 9998, 9999}, "9998", "9999", "1", "9999"},
        {"far up", {1, 2}, "0001", "0002", "9998", "0002"},
        {"down to 0000", {1, 2}, "0001", "0002", "-1", "0001"},
        {"down below 0000", {4, 5}, "0004", "0005", "-5", "0004"},
    };
    for (const Case& c : cases) {
        // Each case on a table of its own notes.
        {
            auto opened = table::Table::open(month.file("NLXK"), nullptr, table::OpenMode::ReadWrite);
            ASSERT_TRUE(opened) << opened.message();
            // The table is emptied because notes() only adds rows, and the block ends the handle
            // before the new ones are written.
            ASSERT_TRUE((*opened)->zap());
        }
        notes(c.notes);
        const std::string before = bytes();
        const size_t boxes = prompter.boxes().size();
        // A Yes is waiting on purpose: if the question were asked after all, the shift would go
        // ahead and the byte comparison would fail.
        prompter.queueAnswer(kAnswerYes);
        ASSERT_TRUE(shift("phieuxuat", c.from, c.to, c.by)) << c.what;
        // Boxes add up over the cases, so the count is taken before each run; exactly one more
        // means the refusal came without a question.
        ASSERT_EQ(prompter.boxes().size(), boxes + 1) << c.what;
        EXPECT_EQ(lastBox(), vni("Phieáu xuaát soá :") + c.named +
                                 *text::encode(text::Code::Vni,
                                               " ra ngoài giới hạn số phiếu 0001 - 9999!"))
            << c.what;
        EXPECT_EQ(bytes(), before) << c.what;
        EXPECT_TRUE(prompter.progresses().empty()) << c.what;
    }
}

TEST_F(NoteRenumberTest, QuietEndsAndTheEmptyRange) {
    notes({1, 2, 3});
    const std::string before = bytes();
    // A shift of 0, an empty or blank bound, an empty kind and a cancelled dialog all end with
    // success and no box, leaving the file as it was.
    ASSERT_TRUE(shift("phieuxuat", "0001", "0002", "0"));
    ASSERT_TRUE(shift("phieuxuat", "", "0002", "1"));
    ASSERT_TRUE(shift("phieuxuat", "0001", "    ", "1"));
    ASSERT_TRUE(shift("", "0001", "0002", "1"));
    dialogs.then(testing::cancel());
    ASSERT_TRUE(chinh_pnx(context, dialogs));
    EXPECT_TRUE(prompter.boxes().empty());
    EXPECT_EQ(bytes(), before);

    // A from-number above the to-number finds no note; the message names receipts whatever the
    // kind, as the system always said it.
    ASSERT_TRUE(shift("phieuxuat", "0003", "0001", "1"));
    EXPECT_EQ(lastBox(), vni("Khoâng coù phieáu thu thoûa ñieàu kieän! "));
    EXPECT_EQ(bytes(), before);
    // Every run ends with the menu rebuilt.
    EXPECT_FALSE(frame.calls.empty());
    EXPECT_FALSE(frame.calls.back());
}

TEST_F(NoteRenumberTest, TheSecondButtonAndAFailedCommitChangeNothing) {
    notes({1, 2, 3});
    month.add("NLXK", {{{"sophieu", "    "}, {"masp", "B"}}});  // dropped only with the shift
    const std::string before = bytes();
    prompter.queueAnswer(kAnswerNo);
    // Answering No is a normal end with an ok status, whereas the failed commit below returns an
    // error. Both have to leave the file byte for byte the same, the line without a number
    // included.
    ASSERT_TRUE(shift("phieuxuat", "0002", "0003", "5"));
    EXPECT_EQ(bytes(), before);

    prompter.queueAnswer(kAnswerYes);
    shell::StagingFaults faults;
    // The Yes gets the run past the question, so that the failure strikes while the changed table
    // is being put in place.
    faults.failAtMove = 1;
    EXPECT_FALSE(shift("phieuxuat", "0002", "0003", "5", faults));
    EXPECT_EQ(bytes(), before);

    prompter.queueAnswer(kAnswerYes);
    ASSERT_TRUE(shift("phieuxuat", "0002", "0003", "5"));
    // The same shift now succeeds on the untouched data: 2 + 5 = 7 and 3 + 5 = 8. The row with a
    // blank number is gone, otherwise a blank entry would come first.
    EXPECT_EQ(numbers(), (std::vector<std::string>{"0001", "0007", "0008"}));
}

TEST_F(NoteRenumberTest, ReceiptNotesAreTheirOwnTable) {
    notes({1, 2}, "NLNK");
    notes({1, 2}, "NLXK");
    const std::string issues = bytes("NLXK");
    prompter.queueAnswer(kAnswerYes);
    // Both tables hold notes 1 and 2, so touching the wrong one would show. The amount may carry a
    // plus sign: 1 and 2 become 5 and 6.
    ASSERT_TRUE(shift("phieunhap", "1", "2", "+4"));
    EXPECT_EQ(numbers("NLNK"), (std::vector<std::string>{"0005", "0006"}));
    EXPECT_EQ(bytes("NLXK"), issues);
    ASSERT_FALSE(prompter.notes().empty());
    EXPECT_EQ(prompter.notes().back().text,
              vni("Ñaõ thöïc hieän xong vieäc chænh soá phieáu nhaäp töø : 0001->0002"));

    notes({9}, "NLNK");
    // The new top 6 + 3 = 9 is exactly the number of the note just added, so on a shift up too,
    // equality counts as a collision.
    ASSERT_TRUE(shift("phieunhap", "0005", "0006", "3"));
    EXPECT_EQ(lastBox(), collision("nhaäp", "0009"));
}

TEST(NoteRenumberRun, RunsHeadlessWithItsDialogsVariables) {
    testing::VoucherMonth month;
    month.add("NLNK", {{{"sophieu", "0001"}, {"masp", "A"}}, {{"sophieu", "0002"}, {"masp", "A"}}});
    const testing::HeadlessOutcome run =
        testing::runHeadless(month.dataFolder().parent_path(),
                             {"chinh_pnx", "loaipnx1=phieunhap", "sophieu1=1", "sophieu2=2",
                              "tang_giam=-1", "--answer", "1"});
    // A refusal is reported as a message and still exits with status 0, so only the output tells
    // it from a completed shift.
    EXPECT_EQ(run.status, 0) << run.err << run.out;
    EXPECT_NE(run.out.find("message: Phiếu nhập số :0001 ra ngoài giới hạn số phiếu 0001 - 9999!"),
              std::string::npos)
        << run.out;

    // The refused run changed nothing, so the same bounds still find notes 1 and 2, which become
    // 11 and 12.
    const testing::HeadlessOutcome moved =
        testing::runHeadless(month.dataFolder().parent_path(),
                             {"chinh_pnx", "loaipnx1=phieunhap", "sophieu1=1", "sophieu2=2",
                              "tang_giam=10", "--answer", "1"});
    EXPECT_EQ(moved.status, 0) << moved.err << moved.out;
    // The amount is right-aligned in the question: three blanks stand before 10 here, and four
    // before the single digit 3 in the test above.
    EXPECT_NE(moved.out.find("question: Bạn có chắc chắn chắc chắn muốn chỉnh số phiếu nhập tăng "
                             "  10 cho các phiếu từ số 0001->0002 không? -> Dong y"),
              std::string::npos)
        << moved.out;
    EXPECT_EQ(month.column("NLNK", "sophieu"), (std::vector<std::string>{"0011", "0012"}));
}

}  // namespace
}  // namespace quvel::stock
