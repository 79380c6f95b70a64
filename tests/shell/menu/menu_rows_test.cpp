/*
 * Tests the way a menu travels from tab-separated source text to rows in memory and on to a stored
 * table. The first group parses small handwritten sources, checks the error texts and appends
 * parsed rows to a new table. The second group works on the installed source and on a data set
 * created for the test. It checks that launch targets have a matching bar, that access letters do
 * not clash within a group of choices, and that the definition builder accepts the resulting
 * table.
 */
#include "shell/menu/menu_rows.h"

#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <map>

#include "data/menu_table.h"
#include "platform/table/table.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "platform/text/tcvn3_codec.h"
#include "shell/command_registry.h"
#include "shell/start/launch_targets.h"
#include "shell/menu/menu_definition.h"
#include "shell/menu/menu_maintenance.h"
#include "shell/start/start_fixture.h"
#include "support/temp_dir.h"

namespace quvel::shell {
namespace {

namespace fs = std::filesystem;

fs::path installedSource() { return testing::sourceDir() / "resources" / "data" / kMenuSource; }

Result<std::vector<MenuRowSource>> parse(const testing::TempDir& dir, const std::string& content) {
    const fs::path file = dir / "menu.tsv";
    // Binary mode keeps the line ends exactly as the test gives them. The stream is a temporary
    // that is destroyed at the end of this statement, so the text is written out and the file
    // closed before it is read.
    std::ofstream(file, std::ios::binary) << content;
    return readMenuRows(file);
}

constexpr const char* kHeader =
    "padnum\tbarnum\tbarnum0\tbar\thotkey\tprocedure\tvisible\tskip\tsubbar\n";

TEST(MenuRows, ReadsPromptsAsTheProgramWritesItsTcvn3Texts) {
    testing::TempDir dir;
    // Mixes what a source may contain: a comment, an empty line, one row ending in CR LF and one
    // in LF, and a prompt with blanks around it.
    auto rows = parse(dir, std::string("# comment\n\n") + kHeader +
                               "1\t0\t0\tCËp nhËt\t1\t\tT\tF\tF\r\n"
                               "1\t2\t3\t Trë vÒ th¸ng tr\u00ADíc \t5\tDO ThangTruoc\tF\tT\tT\n");
    ASSERT_TRUE(rows) << rows.message();
    ASSERT_EQ(rows->size(), 2u);
    const MenuRowSource& pad = (*rows)[0];
    EXPECT_EQ(pad.bar, text::tcvn3("CËp nhËt"));
    EXPECT_EQ(pad.line, 4);
    EXPECT_TRUE(pad.visible);
    const MenuRowSource& bar = (*rows)[1];
    // The blanks around the prompt are gone, and each accented letter has become one byte. The
    // literal is cut into pieces because a hex escape takes in the hex digits that follow: "\xEDc"
    // would read the "c" as part of the number.
    EXPECT_EQ(bar.bar,
              "Tr\xEB"
              " v\xD2"
              " th\xB8"
              "ng tr\xAD\xED"
              "c");
    EXPECT_EQ((std::vector{bar.padnum, bar.barnum, bar.barnum0, bar.hotkey}),
              (std::vector{1, 2, 3, 5}));
    EXPECT_EQ(bar.procedure, "DO ThangTruoc");
    EXPECT_FALSE(bar.visible);
    EXPECT_TRUE(bar.skip);
    EXPECT_TRUE(bar.subbar);
}

TEST(MenuRows, RefusesWhatTheTableCannotHoldNamingTheLine) {
    // Each row spoils one value: a hotkey that is no number, a negative bar number, a logical
    // value spelled as a word, a command with double quotes, and a prompt with a letter outside
    // the stored character set. The expected text names both the line and the column.
    const std::pair<std::string, std::string> cases[] = {
        {"1\t1\t0\tBar\tx\tDO a\tT\tF\tF\n", "line 2: hotkey"},
        {"1\t-1\t0\tBar\t1\tDO a\tT\tF\tF\n", "line 2: barnum"},
        {"1\t1\t0\tBar\t1\tDO a\tyes\tF\tF\n", "line 2: visible"},
        {"1\t1\t0\tBar\t1\tDO \"a\"\tT\tF\tF\n", "line 2: procedure"},
        {"1\t1\t0\tTiếng\t1\tDO a\tT\tF\tF\n", "line 2: bar"},
    };
    for (const auto& [row, expected] : cases) {
        testing::TempDir dir;
        auto rows = parse(dir, kHeader + row);
        ASSERT_FALSE(rows) << row;
        EXPECT_NE(rows.message().find(expected), std::string::npos) << rows.message();
    }
    testing::TempDir dir;
    // Here the header itself is short, so the error must name a missing column and not a row.
    auto noColumn = parse(dir, "padnum\tbarnum\tbar\n1\t0\tP\n");
    ASSERT_FALSE(noColumn);
    EXPECT_NE(noColumn.message().find("barnum0"), std::string::npos) << noColumn.message();
}

TEST(MenuRows, AppendWritesEveryFieldAndNumbersTheRows) {
    testing::TempDir dir;
    auto rows = parse(dir, std::string(kHeader) + "1\t0\t0\tP\t1\t\tT\tF\tF\n" +
                               "1\t4\t2\tSub\t2\tDO x\tT\tT\tT\n");
    ASSERT_TRUE(rows);
    // The rows hold no sapxep value; the numbers checked below come from appending, "001" and
    // "002" in the order of the rows.
    auto created = table::Table::create(dir / "MENU.DBF", data::menuLayout());
    ASSERT_TRUE(created);
    ASSERT_TRUE(appendMenuRows(**created, *rows));
    table::Table& menu = **created;
    menu.goTop();
    EXPECT_EQ(menu.getString("sapxep"), "001");
    menu.skip();
    // The second row gives its numeric fields the values 1, 4, 2, 2 and sets all three flags, so a
    // field that was left unwritten or mixed up with another would mostly show.
    EXPECT_EQ(menu.getNumber("padnum"), text::Decimal(1));
    EXPECT_EQ(menu.getNumber("barnum"), text::Decimal(4));
    EXPECT_EQ(menu.getNumber("barnum0"), text::Decimal(2));
    EXPECT_EQ(menu.getNumber("hotkey"), text::Decimal(2));
    EXPECT_EQ(text::trimmed(menu.getString("bar")), "Sub");
    EXPECT_EQ(text::trimmed(menu.getString("procedure")), "DO x");
    EXPECT_TRUE(menu.getLogical("visible"));
    EXPECT_TRUE(menu.getLogical("skip"));
    EXPECT_TRUE(menu.getLogical("subbar"));
    EXPECT_EQ(menu.getString("sapxep"), "002");
}

// Every function a launch screen offers can also be reached from the installed menu, under
// the same caption.
TEST(InstalledMenu, HasABarForEveryLaunchTarget) {
    auto rows = readMenuRows(installedSource());
    ASSERT_TRUE(rows) << rows.message();
    for (const auto& target : allLaunchTargets()) {
        // Stays null when no row matches, which the assertion after the loop reports with the
        // target's name. The loop does not stop at a match, so with several the last one is
        // checked.
        const MenuRowSource* found = nullptr;
        for (const auto& row : *rows) {
            // A row whose procedure yields no command is passed over. Names are compared without
            // regard to case, and the kind must agree too, so a form and a non-form command of the
            // same name are not confused.
            const auto name = parseCommandText(row.procedure);
            if (name && text::upperAscii(name->name) == text::upperAscii(target.name) &&
                (name->kind == CommandKind::Form) == target.form)
                found = &row;
        }
        ASSERT_NE(found, nullptr) << target.name;
        EXPECT_EQ(found->bar, text::tcvn3(target.caption)) << target.name;
        // A bar that is hidden or disabled does not count as a way to reach the target.
        EXPECT_TRUE(found->visible && !found->skip) << target.name;
    }
}

// The menu bar marks the letter at position `hotkey` of a prompt (a pad's trimmed, a bar's
// without trailing blanks) as its access key, and Alt or a popup's key picks the entry by that
// letter whatever its case. So on the installed menu every pad and every bar of a popup or
// sub-popup has a letter a plain keyboard types, and no two of one row of choices share it.
TEST(InstalledMenu, EveryPadAndEveryBarOfAPopupHasAnAccessLetterOfItsOwn) {
    testing::TempDir dir;
    testing::createDemoDataSet(dir / "root", "quvel");
    const fs::path data = dir / "root" / "DDATA1";
    auto opened =
        table::Table::open(table::resolveTableFile(data, "Menu.dbf"), &data::menuLayout());
    ASSERT_TRUE(opened) << opened.message();
    table::Table& menu = **opened;
    ASSERT_GT(menu.count(), 0u);

    // The choices shown together: the pads (key -1), a pad's popup (padnum) and a sub-popup
    // (padnum * 100 + its head bar); for each, the prompts by their folded access letter.
    std::map<int, std::map<char, std::vector<std::string>>> letters;
    int bars = 0;
    for (menu.goTop(); !menu.eof(); menu.skip()) {
        // Rows that are not shown cannot take a letter from the others, so they are left out, as
        // are the separators below.
        if (!menu.getLogical("visible")) continue;
        const int padnum = static_cast<int>(menu.getNumber("padnum").wholePart());
        const int barnum = static_cast<int>(menu.getNumber("barnum").wholePart());
        const int barnum0 = static_cast<int>(menu.getNumber("barnum0").wholePart());
        const int hotkey = static_cast<int>(menu.getNumber("hotkey").wholePart());
        const std::string stored = menu.getString("bar");
        if (stored.starts_with("\\-")) continue;
        const std::string prompt = barnum == 0 ? text::trimmed(stored) : text::trimRight(stored);
        const std::string shown = text::decodeTcvn3(prompt);
        // Has to come before the prompt is indexed: hotkey counts from 1, so 0 or a value past the
        // end would read outside the text.
        ASSERT_TRUE(hotkey >= 1 && static_cast<size_t>(hotkey) <= prompt.size())
            << shown << ": hotkey " << hotkey;
        // Unsigned, because std::isalnum and std::tolower are undefined for negative values, which
        // a plain char may hold for accented letters. The test against 0x80 then turns those
        // letters down whatever the locale says.
        const unsigned char letter = static_cast<unsigned char>(prompt[hotkey - 1]);
        EXPECT_TRUE(std::isalnum(letter) && letter < 0x80)
            << shown << ": the access key at " << hotkey << " is no plain letter";
        // A head row has barnum0 0 and is shown in its pad's popup, so it competes with the
        // ordinary bars there and not with its own sub-bars.
        const bool subBar = menu.getLogical("subbar") && barnum0 != 0;
        // For pad 3, the sub-bars under head 4 are collected under 3 * 100 + 4 = 304, while the
        // head itself goes under 3.
        const int choices = barnum == 0 ? -1 : subBar ? padnum * 100 + barnum : padnum;
        letters[choices][static_cast<char>(std::tolower(letter))].push_back(shown);
        ++bars;
    }
    // Guards against a loop that saw next to nothing, for then the clash check below would pass
    // without proving much. The count includes the pads.
    EXPECT_GT(bars, 60);
    for (const auto& [choices, byLetter] : letters)
        for (const auto& [letter, prompts] : byLetter) {
            // Lists all prompts that share the letter, so a failure names the entries to change
            // and the popup they are in.
            std::string clash;
            for (const auto& prompt : prompts) clash += " \"" + prompt + "\"";
            EXPECT_EQ(prompts.size(), 1u)
                << (choices < 0 ? std::string("pads") : "popup " + std::to_string(choices))
                << ", letter " << letter << ":" << clash;
        }
}

TEST(InstalledMenu, ADataSetGetsTheMenuThatTheBuilderReads) {
    testing::TempDir dir;
    testing::createDemoDataSet(dir / "root", "quvel");
    const fs::path data = dir / "root" / "DDATA1";
    auto rows = readMenuRows(installedSource());
    ASSERT_TRUE(rows);
    auto menu = table::Table::open(table::resolveTableFile(data, "Menu.dbf"), &data::menuLayout());
    ASSERT_TRUE(menu) << menu.message();
    // Ties the stored table to its source: as many records as source rows, and the last record
    // numbered with that same count.
    EXPECT_EQ((*menu)->count(), rows->size());
    (*menu)->goBottom();
    EXPECT_EQ((*menu)->getString("sapxep"), sapxepText(static_cast<int>(rows->size())));

    // The About application is passed as absent, yet the last popup must still end with the About
    // entry; its absence affects whether the entry is enabled, not whether it is there.
    auto definition = readMenuDefinition(data, false);
    ASSERT_TRUE(definition) << definition.message();
    ASSERT_EQ(definition->pads.size(), 8u);
    const auto& last = definition->pads.back().entries;
    EXPECT_EQ(last.front().kind, MenuEntry::Kind::Exit);
    EXPECT_EQ(last.back().kind, MenuEntry::Kind::About);
}

}  // namespace
}  // namespace quvel::shell
