/*
 * Exercises the path from a stored menu table to the pads and popup entries that a menu bar is
 * built from. Most tests hand rows to a fixture helper, which writes them as a table, reads the
 * table back as a definition and returns that. Popups are then compared as short strings with one
 * character per entry, and single entries are picked by index. The last pad's popup is the special
 * case: its bars start at index 2, behind an added exit bar and separator, and more added bars
 * follow them. The list of table bars used for refreshing is checked as well.
 */
#include "shell/menu/menu_definition.h"

#include <gtest/gtest.h>

#include "data/menu_table.h"
#include "platform/table/table.h"
#include "platform/text/literal.h"
#include "shell/start/start_fixture.h"

namespace quvel::shell {
namespace {

using Kind = MenuEntry::Kind;
using testing::barRow;
using testing::padRow;
using testing::subRow;

std::string tcvn3(std::string_view shown) { return text::tcvn3(shown); }

// The kinds of a popup's entries, as one text: B bar, - separator, S sub-popup, X exit,
// E edit, A about; a disabled entry in lower case (separators are always disabled).
std::string shape(const std::vector<MenuEntry>& entries) {
    // A popup with an enabled bar, a separator and a disabled bar gives "B-b". The string has one
    // character per entry, so a position in it is also the index into the entries.
    std::string out;
    for (const auto& e : entries) {
        // The '?' stays only for a kind without a case below, which then shows up as a mismatch in
        // the compared string.
        char c = '?';
        switch (e.kind) {
            case Kind::Bar:
                c = 'B';
                break;
            case Kind::Separator:
                c = '-';
                break;
            case Kind::SubPopup:
                c = 'S';
                break;
            case Kind::Exit:
                c = 'X';
                break;
            case Kind::Edit:
                c = 'E';
                break;
            case Kind::About:
                c = 'A';
                break;
        }
        if (!e.enabled && c != '-') c = static_cast<char>(std::tolower(c));
        out += c;
    }
    return out;
}

class MenuDefinitionTest : public ::testing::Test {
  protected:
    // Goes through a real table on disk, so stored order and field padding take part in the
    // result. A failed read is recorded as a test failure and yields an empty definition.
    MenuDefinition build(const std::vector<MenuRowSource>& rows, bool about = false) {
        testing::writeMenu(f.data(), rows);
        auto definition = readMenuDefinition(f.data(), about);
        EXPECT_TRUE(definition) << definition.message();
        return definition ? *definition : MenuDefinition{};
    }
    testing::ShellFixture f;
};

TEST_F(MenuDefinitionTest, TheLastPadGetsTheExitEditAndAboutBars) {
    // Pad 1 comes first and so keeps just its own bar. Pad 2 holds the last row, which is what
    // makes it receive the added entries.
    std::vector<MenuRowSource> rows = {padRow(1, "CËp nhËt"), barRow(1, 1, "Mét", "DO a"),
                                       padRow(2, "B¸o c¸o")};
    for (int bar = 1; bar <= 6; ++bar) rows.push_back(barRow(2, bar, "Bar", "DO b"));
    const MenuDefinition menu = build(rows);

    ASSERT_EQ(menu.pads.size(), 2u);
    EXPECT_EQ(shape(menu.pads[0].entries), "B");
    const auto& entries = menu.pads[1].entries;
    // By index: 0 exit, 1 separator, 2 to 7 the table's bars, 8 separator, 9 to 15 the edit
    // actions, 16 separator, 17 About. The checks below rely on these positions.
    EXPECT_EQ(shape(entries), "X-BBBBBB-EEEEEEE-a");  // About off without the About application
    // The soft hyphen is written as an escape because editors tend not to show it, yet it stands
    // for a letter in the stored text.
    EXPECT_EQ(entries[0].prompt, tcvn3("\\<0. KÕt thóc ch\u00AD¬ng tr×nh"));
    EXPECT_EQ(entries[0].shortcut, "Alt+F4");
    // Bar numbers do not follow the position in the popup: the separator behind the table's bars
    // takes 7, the next number after 6, while the exit bar at the top takes 8.
    EXPECT_EQ(entries[0].barnum, 8);  // after the last bar, 6
    EXPECT_EQ(entries[1].barnum, 9);
    EXPECT_EQ(entries[8].barnum, 7);
    EXPECT_EQ(entries[17].prompt, tcvn3("Giíi thiÖu vÒ Visual Quvel 1.0"));
    EXPECT_EQ(entries[17].barnum, 11);

    // The order matters here: the i-th pair is compared with entry 9 + i, right behind the
    // separator at index 8.
    const std::pair<EditAction, const char*> edits[] = {
        {EditAction::Undo, "Ctrl+Z"},    {EditAction::Redo, "Ctrl+R"},
        {EditAction::Cut, "Ctrl+X"},     {EditAction::Copy, "Ctrl+C"},
        {EditAction::Paste, "Ctrl+V"},   {EditAction::Find, "Ctrl+F"},
        {EditAction::FindNext, "Ctrl+G"}};
    for (size_t i = 0; i < std::size(edits); ++i) {
        EXPECT_EQ(entries[9 + i].edit, edits[i].first);
        EXPECT_EQ(entries[9 + i].shortcut, edits[i].second);
    }
    EXPECT_EQ(entries[9].prompt, tcvn3("Thao t¸c tr\u00ADíc (Undo)"));
    EXPECT_EQ(entries[15].prompt, tcvn3("T×m tiÕp"));
}

TEST_F(MenuDefinitionTest, AboutIsEnabledWhenTheAboutApplicationIsThere) {
    const MenuDefinition menu = build({padRow(1, "A"), barRow(1, 1, "B", "DO b")}, true);
    EXPECT_EQ(shape(menu.pads[0].entries), "X-B-EEEEEEE-A");
}

TEST_F(MenuDefinitionTest, RowsAreTakenInPadAndBarOrderWhateverTheirStoredOrder) {
    // The bars of pad 2 are stored as 2 then 1, and one even comes before its own pad row. Pad 2
    // is the last pad, so bar 1 must end up at index 2 and bar 2 at index 3.
    const MenuDefinition menu =
        build({barRow(2, 2, "Hai", "DO b2"), barRow(1, 1, "Mét", "DO a1"), padRow(2, "Pad hai"),
               barRow(2, 1, "Mét", "DO b1"), padRow(1, "Pad mét")});
    ASSERT_EQ(menu.pads.size(), 2u);
    EXPECT_EQ(menu.pads[0].padnum, 1);
    EXPECT_EQ(menu.pads[1].entries[2].command, "DO b1");
    EXPECT_EQ(menu.pads[1].entries[3].command, "DO b2");
}

TEST_F(MenuDefinitionTest, PromptsCarryTheirAccessKeyAndLoseTheirBlanks) {
    // For a pad the position counts in the trimmed prompt, so 3 marks the "n" of "Danh". For a bar
    // the leading blanks count too: after two blanks, 3 marks the "S".
    MenuRowSource pad = padRow(1, "  Danh môc  ", 3);
    MenuRowSource bar = barRow(1, 1, "  Sæ c¸i   ", "  DO socai_chitiet  ", 3);
    // Position 9 lies past the end of a 4-letter prompt, so the prompt must come out without any
    // access mark.
    MenuRowSource outside = barRow(1, 2, "Ng¾n", "DO x", 9);
    const MenuDefinition menu = build({pad, bar, outside});
    EXPECT_EQ(menu.pads[0].prompt, tcvn3("Da\\<nh môc"));  // trimmed, then the 3rd letter
    EXPECT_EQ(menu.pads[0].entries[2].prompt, tcvn3("  \\<Sæ c¸i"));  // leading blanks stay
    EXPECT_EQ(menu.pads[0].entries[2].command, "DO socai_chitiet");
    EXPECT_EQ(menu.pads[0].entries[3].prompt, tcvn3("Ng¾n"));
}

TEST_F(MenuDefinitionTest, SeparatorsDisabledBarsAndHiddenRows) {
    // A prompt that starts with "\-" makes a separator; the text behind it, the command and the
    // hotkey do not change that.
    MenuRowSource line = barRow(1, 2, "\\-anything", "DO x", 2);
    // The two flags differ in effect: a skipped bar stays in the popup but disabled, while an
    // invisible one is left out altogether.
    MenuRowSource off = barRow(1, 3, "T¾t", "DO off");
    off.skip = true;
    MenuRowSource hidden = barRow(1, 4, "Èn", "DO hidden");
    hidden.visible = false;
    MenuRowSource hiddenPad = padRow(2, "Èn");
    hiddenPad.visible = false;
    const MenuDefinition menu =
        build({padRow(1, "P"), barRow(1, 1, "Mét", "DO a"), line, off, hidden, hiddenPad,
               barRow(2, 1, "Kh«ng", "DO none"), padRow(3, "Cuèi")});
    ASSERT_EQ(menu.pads.size(), 2u);  // the invisible pad has no popup, its bars go with it
    EXPECT_EQ(shape(menu.pads[0].entries), "B-b");
    EXPECT_EQ(menu.pads[1].padnum, 3);
    // Pad 3 has no bars of its own, so the separator behind the exit bar and the one before the
    // edit bars stand side by side.
    EXPECT_EQ(shape(menu.pads[1].entries), "X--EEEEEEE-a");
}

TEST_F(MenuDefinitionTest, SubPopupBarsGoUnderTheirHead) {
    // The arguments are pad, head bar and place in the sub-popup. Place 0 is the head itself,
    // whose prompt opens the sub-popup.
    MenuRowSource offSub = subRow(3, 4, 3, "T¾t", "DO off");
    offSub.skip = true;
    const MenuDefinition menu =
        build({padRow(3, "P"), barRow(3, 1, "Mét", "DO a"), subRow(3, 4, 0, "NhiÒu m¸y"),
               subRow(3, 4, 2, "Copy", "DO copy_file"), subRow(3, 4, 1, "CËp nhËt", "DO merge"),
               offSub, subRow(3, 5, 1, "Kh«ng ®Çu", "DO orphan"), barRow(3, 6, "S¸u", "DO six")});
    const auto& entries = menu.pads[0].entries;
    ASSERT_EQ(shape(entries), "X-BSB-EEEEEEE-a");
    // Index 3 follows the exit bar, its separator and bar 1. The head keeps its bar number 4,
    // although bars 2 and 3 do not exist.
    const MenuEntry& head = entries[3];
    EXPECT_EQ(head.barnum, 4);
    EXPECT_EQ(head.prompt, tcvn3("NhiÒu m¸y"));
    // The sub-bars are stored as 2, 1, 3 and must come out as 1, 2, 3, with the skipped third one
    // disabled.
    EXPECT_EQ(shape(head.entries), "BBb");
    EXPECT_EQ(head.entries[1].barnum, 2);
    EXPECT_EQ(head.entries[1].command, "DO copy_file");
    EXPECT_EQ(entries[4].command, "DO six");  // the orphan sub-bar has no sub-popup to go in
}

TEST_F(MenuDefinitionTest, ABarDefinedAgainTakesThePlaceOfTheFirst) {
    const MenuDefinition menu = build({padRow(1, "P"), barRow(1, 1, "Mét", "DO a"),
                                       barRow(1, 2, "Hai", "DO b"), barRow(1, 1, "L¹i", "DO c")});
    const auto& entries = menu.pads[0].entries;
    // Three bar rows leave two entries: the second row for bar 1 replaces the first instead of
    // being added behind bar 2.
    EXPECT_EQ(shape(entries), "X-BB-EEEEEEE-a");
    EXPECT_EQ(entries[2].command, "DO c");
    EXPECT_EQ(entries[3].command, "DO b");
}

TEST_F(MenuDefinitionTest, TheLastRowDecidesWhereTheAddedBarsGoEvenWhenInvisible) {
    MenuRowSource last = barRow(2, 9, "Èn", "DO hidden");
    last.visible = false;
    const MenuDefinition menu = build({padRow(1, "P"), barRow(1, 1, "Mét", "DO a"), padRow(2, "Q"),
                                       barRow(2, 1, "Mét", "DO b"), last});
    // The row for pad 2, bar 9 is invisible, yet it is the last in order. Pad 2 therefore gets the
    // added bars, and they are numbered after 9: the exit bar becomes 9 + 2 = 11, though the last
    // bar shown is 1.
    EXPECT_EQ(shape(menu.pads[0].entries), "B");
    EXPECT_EQ(shape(menu.pads[1].entries), "X-B-EEEEEEE-a");
    EXPECT_EQ(menu.pads[1].entries[0].barnum, 11);
}

TEST_F(MenuDefinitionTest, DeletedRowsAreLeftOut) {
    testing::writeMenu(
        f.data(), {padRow(1, "P"), barRow(1, 1, "Mét", "DO a"), barRow(1, 2, "Xãa", "DO deleted")});
    {
        // The inner block closes this writable handle before the definition is read. Record 3 is
        // bar 2, since the pad row is record 1.
        auto menu = table::Table::open(f.data() / "MENU.DBF", nullptr, table::OpenMode::ReadWrite);
        ASSERT_TRUE(menu);
        ASSERT_TRUE((*menu)->go(3));
        ASSERT_TRUE((*menu)->deleteCurrent());
    }
    auto definition = readMenuDefinition(f.data(), false);
    ASSERT_TRUE(definition);
    EXPECT_EQ(shape(definition->pads[0].entries), "X-B-EEEEEEE-a");
    // With bar 1 last, the exit bar gets 1 + 2 = 3; counting the deleted bar 2 would have given 4.
    EXPECT_EQ(definition->pads[0].entries[0].barnum, 3);  // the last row left is bar 1
}

TEST_F(MenuDefinitionTest, LongPopupsAreDrawnShorter) {
    struct Case {
        int entries;
        int hidden;
    };
    // Up to 17 entries nothing is hidden, 18 hides one and 19 hides two. The case of 25 shows that
    // the number does not go on growing with the popup.
    for (const Case c : {Case{5, 0}, Case{17, 0}, Case{18, 1}, Case{19, 2}, Case{25, 2}})
        EXPECT_EQ(hiddenRowsFor(c.entries), c.hidden) << c.entries;

    // Pad 1 is not the last pad, so its count is just its own 18 bars, which hides one row.
    std::vector<MenuRowSource> rows = {padRow(1, "Dµi"), padRow(2, "Ng¾n")};
    for (int bar = 1; bar <= 18; ++bar) rows.push_back(barRow(1, bar, "Bar", "DO x"));
    rows.push_back(barRow(2, 1, "Bar", "DO y"));  // 1 + 12 added = 13
    const MenuDefinition menu = build(rows);
    EXPECT_EQ(menu.pads[0].hiddenRows, 1);
    EXPECT_EQ(menu.pads[1].hiddenRows, 0);
}

TEST_F(MenuDefinitionTest, RefreshDisablesEveryVisibleTableBarThatIsNotSkipped) {
    MenuRowSource off = barRow(1, 3, "T¾t", "DO off");
    off.skip = true;
    MenuRowSource hidden = barRow(1, 5, "Èn", "DO hidden");
    hidden.visible = false;
    testing::writeMenu(f.data(), {padRow(1, "P"), barRow(1, 1, "Mét", "DO a"), off, hidden,
                                  subRow(1, 4, 0, "§Çu"), subRow(1, 4, 1, "Con", "DO child"),
                                  padRow(2, "Q"), barRow(2, 2, "Hai", "DO b")});
    auto bars = tableBars(f.data());
    ASSERT_TRUE(bars);
    // A head and its sub-bar are both listed under the head's number, hence {1, 4} twice. Pad
    // rows, the skipped bar 3 and the invisible bar 5 give no reference.
    EXPECT_EQ(*bars, (std::vector<BarRef>{{1, 1}, {1, 4}, {1, 4}, {2, 2}}));
}

TEST_F(MenuDefinitionTest, AMissingMenuTableIsAnError) {
    // No menu has been written to the fixture's folder, so both readers must report the failure
    // instead of returning an empty result.
    EXPECT_FALSE(readMenuDefinition(f.data(), false));
    EXPECT_FALSE(tableBars(f.data()));
}

}  // namespace
}  // namespace quvel::shell
