/*
 * Sends one row source through a recording report service and checks what each show leaves behind:
 * names, mode, parameters, field names and rows. Then swaps the service's result for an error and
 * shows again.
 */
#include "platform/report/recording_report_service.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report_fixture.h"

namespace quvel::report {
namespace {

TEST(RecordingReportService, WritesDownEachShowWithTheRowsAsTheyStood) {
    RecordingReportService service;
    std::vector<std::string> steps;
    MemoryRowSource rows = testing::rowsOf({"stt", "tkno"}, {{"1", "111"}, {"2", "131"}});

    ShowOptions twice;
    twice.mode = ShowMode::PreviewTwice;
    // Captures `steps` by reference, so the vector must outlive the show; one "note" is expected
    // for the two copies.
    twice.betweenCopies = [&] { steps.push_back("note"); };
    twice.parameters.set("sophieu", "0012");
    ASSERT_TRUE(service.show("DREPORT", "phieuthu", rows, twice).isOk());
    ASSERT_TRUE(service.show("DREPORT", "DMKH", rows, ShowOptions{}).isOk());

    ASSERT_EQ(service.shown().size(), 2u);
    const ShownReport& first = service.shown()[0];
    EXPECT_EQ(first.folder, "DREPORT");
    EXPECT_EQ(first.name, "phieuthu");
    EXPECT_EQ(first.mode, ShowMode::PreviewTwice);
    EXPECT_EQ(first.title, "XEM TRUOC KHI IN,  ESC THOAT");
    // Set as "sophieu" and found as "SOPHIEU": parameter lookup ignores case.
    EXPECT_EQ(*first.parameters.find("SOPHIEU"), "0012");
    EXPECT_EQ(first.fieldNames, (std::vector<std::string>{"stt", "tkno"}));
    EXPECT_EQ(first.rows, (std::vector<std::vector<std::string>>{{"1", "111"}, {"2", "131"}}));
    EXPECT_EQ(steps, std::vector<std::string>{"note"});
    EXPECT_EQ(service.shown()[1].mode, ShowMode::PreviewThenPrint);
    // The same source still gives both rows on its second show.
    EXPECT_EQ(service.shown()[1].rows.size(), 2u);

    service.setResult(Status::error("printer gone"));
    EXPECT_EQ(service.show("DREPORT", "DMKH", rows, ShowOptions{}).message(), "printer gone");
    // A show that returns an error is recorded too.
    EXPECT_EQ(service.shown().size(), 3u);
}

}  // namespace
}  // namespace quvel::report
