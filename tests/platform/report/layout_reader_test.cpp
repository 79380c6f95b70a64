/*
 * Checks how JSON report layouts become Layout values and how faulty ones are refused. Some tests
 * build a layout from text through the fixture's layoutFrom and compare the parsed fields,
 * defaults included; others call parseLayout or readLayoutFile and look at the message of the
 * failed Result. Lengths are in millimetres, and the expected sizes follow from the page, its
 * margins and the band or label that holds the item. The tests share no state, and the file test
 * writes into a temporary folder of its own.
 */
#include "platform/report/layout_reader.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "report_fixture.h"
#include "support/temp_dir.h"

namespace quvel::report {
namespace {

// Keys left out of this JSON matter as much as those given: many checks below are about the value
// a missing key gets, so adding a key here can take away the case for its default.
TEST(ReportLayoutReader, ReadsPageBandsAndItemsWithTheirDefaults) {
    const Layout layout = testing::layoutFrom(R"({
      "page": {"paper": "A5", "orientation": "landscape",
               "margins": {"left": 12, "top": 8, "right": 10, "bottom": 6}},
      "font": {"family": "serif", "size": 11},
      "groups": [{"key": "sotk", "footer": {"height": 6, "items": [
        {"type": "sum", "field": "stno", "scope": "group", "x": 100}]}}],
      "detail": {"height": 5.5, "items": [
        {"type": "field", "field": "tentk", "code": "TCVN3", "x": 20, "font": {"bold": true}},
        {"type": "field", "field": "stno", "format": "number", "decimals": 2, "x": 150,
         "width": 30, "y": 1},
        {"type": "line", "x": 0, "y": 5, "x2": 188, "y2": 5, "lineWidth": 0.5}]}})");

    // A5 is 148 by 210 mm upright; landscape swaps the sides, so the width is 210. Margins of 12
    // and 10 leave a body of 188.
    EXPECT_EQ(layout.page.paper, "A5");
    EXPECT_DOUBLE_EQ(layout.page.paperWidth, 210);
    EXPECT_DOUBLE_EQ(layout.page.paperHeight, 148);
    EXPECT_DOUBLE_EQ(layout.page.bodyWidth(), 188);
    // A band that the JSON leaves out is still a member of the layout but reports itself as not
    // present; the same goes for the group's missing header below.
    EXPECT_FALSE(layout.title.isPresent());
    // ASSERT ends the test here if the count is wrong, because the next lines index into the list.
    ASSERT_EQ(layout.groups.size(), 1u);
    EXPECT_EQ(layout.groups[0].key, "sotk");
    EXPECT_FALSE(layout.groups[0].header.isPresent());

    ASSERT_EQ(layout.detail.items.size(), 3u);
    const Item& name = layout.detail.items[0];
    EXPECT_EQ(name.kind, ItemKind::Field);
    EXPECT_EQ(name.code, text::Code::Tcvn3);
    EXPECT_EQ(name.format, ValueFormat::Text);
    EXPECT_EQ(name.align, Align::Left);
    // The item starts at 20 in a body of 188, so 168 remains.
    EXPECT_DOUBLE_EQ(name.width, 168);   // up to the right margin
    EXPECT_DOUBLE_EQ(name.height, 5.5);  // down to the band's foot
    // The item's font gives just bold; family and size come from the layout's font. Fonts are
    // merged key by key, not replaced as a whole.
    EXPECT_EQ(name.font, (FontSpec{FontFamily::Serif, 11, true, false}));

    const Item& amount = layout.detail.items[1];
    // No align is given for this item either: its number format puts it on the right, where the
    // text item above went left.
    EXPECT_EQ(amount.align, Align::Right);
    EXPECT_EQ(amount.decimals, 2);
    // A field without a code key counts as VNI.
    EXPECT_EQ(amount.code, text::Code::Vni);
    // The band is 5.5 high and the item starts at y 1, so 4.5 remains.
    EXPECT_DOUBLE_EQ(amount.height, 4.5);

    EXPECT_EQ(layout.detail.items[2].kind, ItemKind::Line);
    EXPECT_DOUBLE_EQ(layout.detail.items[2].lineWidth, 0.5);
    EXPECT_EQ(layout.groups[0].footer.items[0].scope, Scope::Group);
    // The sum names no format; a sum falls back to Number where a field falls back to Text.
    EXPECT_EQ(layout.groups[0].footer.items[0].format, ValueFormat::Number);
}

TEST(ReportLayoutReader, RefusesFaultyLayoutsNamingTheFileAndThePlace) {
    struct Case {
        // Line breaks inside this text count: the first case fails on its third line, where a
        // brace follows a comma.
        const char* json;
        // A piece of the expected message, searched for anywhere in it, so an entry may leave out
        // the file name or stop before the end of a long list.
        const char* message;
    };
    // The size cases lie at or just past a limit, on A4 with margins of 15 unless given, which is
    // 180 by 267 mm. A header and footer of 100 with a detail of 68 make 268; margins of 150 and
    // 60 use up the width of 210; a label of 181 is 1 mm too wide. Below a header of 17, 250 mm
    // remain: four labels of 50 with gaps of 5 take 215, five would take 270. Changing a default
    // margin or paper shifts these numbers.
    const Case cases[] = {
        {"{\n\"page\": {\"paper\": \"A4\",\n}", "TEST.json: not valid JSON at line 3"},
        {"[1, 2]", "TEST.json: the file must hold one JSON object"},
        {R"({"detail": {"heigth": 5}})", "TEST.json: detail: unknown key \"heigth\""},
        {R"({"detail": {"items": []}})", "TEST.json: detail: \"height\" is missing"},
        {R"({"detial": {"height": 5}})", "TEST.json: unknown key \"detial\""},
        {R"({"detail": {"height": 5, "items": [{"type": "fild"}]}})",
         "TEST.json: detail.items[0].type: must be one of text, field,"},
        {R"({"detail": {"height": 5, "items": [{"text": "x"}]}})",
         "TEST.json: detail.items[0]: \"type\" is missing"},
        {R"({"detail": {"height": 5, "items": [{"type": "field"}]}})",
         "detail.items[0]: \"field\" is missing"},
        {R"({"detail": {"height": 5, "items": [{"type": "field", "field": "a", "code": "UTF8"}]}})",
         "detail.items[0].code: must be one of VNI, TCVN3, ASCII"},
        {R"({"detail": {"height": 5, "items": [{"type": "field", "field": "a", "format": "picture"}]}})",
         "detail.items[0]: a picture format needs \"picture\""},
        {R"({"detail": {"height": 5, "items": [{"type": "field", "field": "a", "decimals": 7}]}})",
         "detail.items[0].decimals: must be a whole number from 0 to 6"},
        {R"({"detail": {"height": 5, "items": [{"type": "sum", "field": "a", "format": "date"}]}})",
         "detail.items[0].format: must be one of number, picture"},
        {R"({"detail": {"height": -5}})", "detail.height: must be a number not below 0"},
        {R"({"detail": {"height": 5, "items": [{"type": "line", "x2": 3}]}})",
         "detail.items[0]: \"y2\" is missing"},
        {R"({"page": {"paper": "B5"}})", "page.paper: \"B5\" is not a known paper (A4, A5)"},
        {R"({"page": {"margins": {"left": 150, "right": 60}}})", "page.margins: leave no room"},
        {R"({"summary": {"height": 5, "items": [{"type": "sum", "field": "a", "scope": "group"}]}})",
         "summary.items[0]: a group count cannot stand in the summary band"},
        {R"({"detail": {"height": 5, "items": [{"type": "recordNumber", "scope": "group"}]}})",
         "detail.items[0]: a group count cannot stand in the detail band"},
        {R"({"groups": [{"key": "a", "header": {"height": 5, "items": [
              {"type": "sum", "field": "a", "scope": "group"}]}}]})",
         "groups[0].header.items[0]: a group count cannot stand in the group header band"},
        {R"({"groups": [{"footer": {"height": 5}}]})", "groups[0]: \"key\" is missing"},
        {R"({"groups": [{"key": "a", "newPage": "yes"}]})",
         "groups[0].newPage: must be true or false"},
        {R"({"title": {"height": 5, "items": [{"type": "parameter", "name": "a",
              "blankUnless": "b"}]}})",
         "title.items[0]: unknown key \"blankUnless\""},
        {R"({"pageHeader": {"height": 100}, "pageFooter": {"height": 100}, "detail": {"height": 68}})",
         "detail: the band (68 mm) does not fit on the page"},
        {R"({"title": {"height": 200}, "pageHeader": {"height": 68}})",
         "title: the band (200 mm) does not fit on the page"},
        {R"({"detail": {"height": 5, "items": [{"type": "text", "text": "a", "font": {"size": 0}}]}})",
         "detail.items[0].font.size: must be above 0"},
        {R"({"detail": {"height": 5, "items": [{"type": "image", "width": 20}]}})",
         "detail.items[0]: \"field\" is missing"},
        {R"({"detail": {"height": 5, "items": [{"type": "image", "field": "hinh", "font": {}}]}})",
         "detail.items[0]: unknown key \"font\""},
        {R"({"labels": {"height": 50, "items": []}})", "labels: \"width\" is missing"},
        {R"({"labels": {"width": 0, "height": 50}})",
         "labels: a label's width and height must be above 0"},
        {R"({"labels": {"width": 90, "height": 50, "spacing": 2}})",
         "labels: unknown key \"spacing\""},
        {R"({"detail": {"height": 5}, "labels": {"width": 90, "height": 50}})",
         "labels: a label layout has no title, groups, detail or summary"},
        {R"({"groups": [{"key": "a"}], "labels": {"width": 90, "height": 50}})",
         "labels: a label layout has no title, groups, detail or summary"},
        {R"({"labels": {"width": 181, "height": 50}})", "labels: a label does not fit on the page"},
        {R"({"labels": {"width": 90, "height": 50, "across": 3}})",
         "labels.across: 3 labels do not fit across the page (2 do)"},
        {R"({"pageHeader": {"height": 17}, "labels": {"width": 90, "height": 50, "gapDown": 5,
              "down": 5}})",
         "labels.down: 5 labels do not fit down the page (4 do)"},
        {R"({"labels": {"width": 90, "height": 50, "across": 0}})",
         "labels.across: must be a whole number from 1 to 100"},
        {R"({"labels": {"width": 90, "height": 50, "items": [
              {"type": "recordNumber", "scope": "group"}]}})",
         "labels.items[0]: a group count cannot stand in the label band"},
    };
    for (const Case& c : cases) {
        // The cases share their check lines, so the trace is what tells which JSON failed.
        SCOPED_TRACE(c.json);
        Result<Layout> layout = parseLayout(c.json, "TEST.json");
        ASSERT_FALSE(layout.isOk());
        EXPECT_NE(layout.message().find(c.message), std::string::npos) << layout.message();
        // rfind from position 0 can match at the very start and nowhere else, so this tests for a
        // prefix, also in the cases whose own piece leaves the file name out.
        EXPECT_EQ(layout.message().rfind("Report layout TEST.json: ", 0), 0u) << layout.message();
    }
}

// A4 with margins of 15 leaves 180 by 267 mm: labels of 90 by 50 stand two across; with gaps of
// 5 below each and a page header of 17 and footer of 10, 240 mm hold four down (4 * 55 - 5 = 215,
// a fifth would need 270).
TEST(ReportLayoutReader, ALabelLayoutStandsAsManyLabelsAsFitUnlessItSaysFewer) {
    const Layout fitted = testing::layoutFrom(R"({
      "pageHeader": {"height": 17}, "pageFooter": {"height": 10},
      "labels": {"width": 90, "height": 50, "gapDown": 5, "items": [
        {"type": "field", "field": "mahs", "x": 5},
        {"type": "image", "field": "hinh", "x": 60, "y": 5}]}})");
    EXPECT_TRUE(fitted.labels.isPresent());
    EXPECT_EQ(fitted.labels.across, 2);
    EXPECT_EQ(fitted.labels.down, 4);
    // Without a gapAcross the gap is 0; two labels of 90 then fill the 180 mm exactly, which must
    // still count as fitting.
    EXPECT_DOUBLE_EQ(fitted.labels.gapAcross, 0);
    EXPECT_EQ(fitted.labels.label.kind, BandKind::Label);
    ASSERT_EQ(fitted.labels.label.items.size(), 2u);
    // Items without a size reach the label's right edge and foot, not the page's.
    EXPECT_DOUBLE_EQ(fitted.labels.label.items[0].width, 85);
    EXPECT_DOUBLE_EQ(fitted.labels.label.items[0].height, 50);
    const Item& picture = fitted.labels.label.items[1];
    EXPECT_EQ(picture.kind, ItemKind::Image);
    EXPECT_EQ(picture.name, "hinh");
    // The image starts at 60 and 5 in a label of 90 by 50, which leaves 30 by 45.
    EXPECT_DOUBLE_EQ(picture.width, 30);
    EXPECT_DOUBLE_EQ(picture.height, 45);

    // Two labels of 60 with a gap of 0.5 take 120.5 of the 180 mm, so a second would fit across. A
    // given count wins over the computed one as long as it is not larger; the refused layouts
    // above cover the larger ones.
    const Layout fewer = testing::layoutFrom(R"({
      "labels": {"width": 60, "height": 40, "gapAcross": 0.5, "across": 1, "down": 3}})");
    EXPECT_EQ(fewer.labels.across, 1);
    EXPECT_EQ(fewer.labels.down, 3);
    EXPECT_FALSE(testing::layoutFrom(R"({"detail": {"height": 5}})").labels.isPresent());
}

TEST(ReportLayoutReader, FileErrorsNameTheFile) {
    quvel::testing::TempDir folder;
    const auto file = folder / "DMKH.json";
    // The stream is a temporary and closes at the end of this statement, so the text is on disk
    // before it is read. The JSON breaks off after the colon.
    std::ofstream(file) << "{\"detail\": ";
    Result<Layout> bad = readLayoutFile(file);
    ASSERT_FALSE(bad.isOk());
    EXPECT_NE(bad.message().find(file.string() + ": not valid JSON"), std::string::npos)
        << bad.message();

    // This file is not created. The check asks for its path alone and leaves the wording of the
    // message free.
    Result<Layout> missing = readLayoutFile(folder / "NONE.json");
    ASSERT_FALSE(missing.isOk());
    EXPECT_NE(missing.message().find((folder / "NONE.json").string()), std::string::npos);
}

}  // namespace
}  // namespace quvel::report
