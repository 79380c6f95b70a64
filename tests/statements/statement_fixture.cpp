/*
 * Answers the statement run's dialog, drives bctc over a test's program set and reads the results
 * back from the data folder. A test queues the callable from statementChoice, calls runBctc, then
 * finds a table with cdktFile or khthFile. balanceSheetFigures turns the CDKT rows into opening
 * and closing pairs.
 */
#include "statements/statement_fixture.h"

#include <gtest/gtest.h>

#include "platform/table/table.h"
#include "platform/text/compare.h"
#include "statements/statement_programs.h"
#include "statements/statement_run.h"

namespace quvel::testing {

namespace fs = std::filesystem;

DialogAnswer<statements::KhoangThangBctc> statementChoice(const char* th1, const char* nm1,
                                                          const char* th2, const char* nm2,
                                                          const char* kind) {
    // The capture copies pointers, not text, so the strings must outlive the queued answer, as
    // literals do.
    return [=](statements::KhoangThangBctc& v) {
        v.th1 = th1;
        v.nm1 = nm1;
        v.th2 = th2;
        v.nm2 = nm2;
        v.loaibc1 = kind;
        v.btv = true;
    };
}

Status runBctc(ProgramSet& set, shell::DialogService& dialogs) {
    return statements::bctc(set.context, set.reports, dialogs, statements::statementBranches());
}

LineFigures balanceSheetFigures(const fs::path& file) {
    LineFigures figures;
    auto opened = table::Table::open(file);
    EXPECT_TRUE(opened) << opened.message();
    if (!opened) return figures;
    table::Table& cdkt = **opened;
    // A later row with the same trimmed maso replaces the earlier one.
    for (cdkt.goTop(); !cdkt.eof(); cdkt.skip())
        figures[text::trimmed(cdkt.getString("maso"))] = {cdkt.getNumber("sddk").wholePart(),
                                                          cdkt.getNumber("sdck").wholePart()};
    return figures;
}

fs::path cdktFile(const fs::path& dataFolder) {
    return table::resolveTableFile(dataFolder, "CDKT.DBF");
}

fs::path khthFile(const fs::path& dataFolder) {
    return table::resolveTableFile(dataFolder, "KHTH.DBF");
}

}  // namespace quvel::testing
