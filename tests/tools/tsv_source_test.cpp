/*
 * Feeds small tab-separated texts to the parser and checks both outcomes: header, rows and column
 * positions on success, or a message that places the fault. Parsing works on text in memory plus a
 * name that turns up in the messages, while reading takes a path.
 */
#include "quvel-dataset/tsv_source.h"

#include <gtest/gtest.h>

namespace quvel::dataset {
namespace {

TEST(TsvSource, HeaderRowsCommentsAndShortRows) {
    auto source = TsvSource::parse(
        "# a comment\n"
        "\n"
        "sotk\ttentk\tdvnt\r\n"
        "111\t Tiền mặt \n"
        "# another\n"
        "1112\tNgoại tệ\tUSD\n",
        "chart.tsv");
    ASSERT_TRUE(source) << source.message();
    EXPECT_EQ(source->header(), (std::vector<std::string>{"sotk", "tentk", "dvnt"}));
    ASSERT_EQ(source->rows().size(), 2u);
    EXPECT_EQ(source->rows()[0].line, 4);
    // The row has two cells for three columns: the last is filled with an empty string, and spaces
    // around a cell are dropped.
    EXPECT_EQ(source->rows()[0].cells, (std::vector<std::string>{"111", "Tiền mặt", ""}));
    EXPECT_EQ(source->rows()[1].cells[2], "USD");
    EXPECT_EQ(source->column("dvnt"), 2);
    EXPECT_EQ(source->column("maxl"), -1);
    EXPECT_EQ(source->where(source->rows()[1]), "chart.tsv line 6: ");
}

TEST(TsvSource, RefusalsNameFileAndLine) {
    // Too many cells are refused, though too few are filled up. A lone \xC3 opens a two-byte
    // sequence that never ends.
    const std::pair<const char*, const char*> cases[] = {
        {"a\tb\n1\t2\t3\n", "x.tsv line 2: 3 cells"},
        {"a\tb\n1\t\xC3\n", "x.tsv line 2: not UTF-8"},
        {"a\tb\n1\t\xC0\xAF\n", "x.tsv line 2: not UTF-8"},  // overlong '/'
        {"# only a comment\n", "no header"},
        {"a\t\tb\n", "has no name"},
    };
    for (const auto& [content, expected] : cases) {
        auto source = TsvSource::parse(content, "x.tsv");
        ASSERT_FALSE(source) << content;
        EXPECT_NE(source.message().find(expected), std::string::npos) << source.message();
    }
}

TEST(TsvSource, MissingFileIsNamed) {
    auto source = TsvSource::read("/nonexistent/folder/x.tsv");
    ASSERT_FALSE(source);
    EXPECT_NE(source.message().find("/nonexistent/folder/x.tsv"), std::string::npos);
}

}  // namespace
}  // namespace quvel::dataset
