/*
 * Sums the month's issue lines per item, joins the sums to the catalog and hands one profit row
 * per issued item to the preview. laigop drives the sequence: catalog items and issue sums are
 * first read into memory, the work table is opened, and only then does grossProfitRows walk the
 * items. Both sides of the join drop trailing blanks from the item code, so the two trims must
 * stay alike. A sum whose code is not in the catalog gives no row.
 */
#include "stock/gross_profit.h"

#include "data/invoice_report_tables.h"
#include "data/period.h"
#include "data/stock_tables.h"
#include "ledger/row_write.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "shell/program_run.h"
#include "shell/reports/report_run.h"
#include "stock/invoice_report_output.h"
#include "stock/issue_cost_check_program.h"
#include "stock/table_read.h"

namespace quvel::stock {

namespace {

constexpr int kEmptyNoteMode = 100;  // stop icon, not modal
constexpr int kEmptyNoteTimeoutMs = 1000;

}  // namespace

std::map<std::string, IssueSums> issueSums(table::Table& issues) {
    std::map<std::string, IssueSums> sums;
    for (issues.goTop(); !issues.eof(); issues.skip()) {
        IssueSums& item = sums[text::trimRight(issues.getString("masp"))];
        item.soluong += issues.getNumber("soluong");
        item.thanhtien += issues.getNumber("thanhtien");
        item.doanhso += issues.getNumber("doanhso");
    }
    return sums;
}

text::Decimal grossMargin(text::Decimal laigop, text::Decimal doanhso) {
    // Multiplying by 100 before the division lets the rounding fall on the percentage: a profit of
    // 1 on sales of 3 gives 100 / 3 = 33.33, where dividing first would give 0.33 and then 33.00.
    return text::unitCostOf(laigop * text::Decimal(100), doanhso);
}

std::vector<table::RowValues> grossProfitRows(const std::vector<BalanceItem>& items,
                                              const std::map<std::string, IssueSums>& sums,
                                              const BalanceStep& step) {
    std::vector<table::RowValues> rows;
    long walked = 0, stt = 0;
    for (const BalanceItem& item : items) {
        // Called before the test below, so items that give no row still count and the walk reaches
        // the total laigop starts the progress with.
        if (step) step(++walked, item);
        const auto found = sums.find(text::trimRight(item.masp));
        // Skipped before stt is raised, so the printed numbers have no gaps.
        if (found == sums.end() || found->second.soluong <= text::Decimal(0)) continue;
        const IssueSums& s = found->second;
        // Negative when the cost exceeds the sales: an item with cost 50 and no sales gets a
        // profit of -50 and a margin of 0.
        const text::Decimal profit = s.doanhso - s.thanhtien;
        ledger::RowWrite row;
        row.number("stt", ++stt).text("masp", item.masp).text("tensp", item.tensp);
        row.text("dvt", item.dvt).number("soluong", s.soluong).number("thanhtien", s.thanhtien);
        row.number("doanhso", s.doanhso).number("laigop", profit);
        row.number("tyle", grossMargin(profit, s.doanhso));
        rows.push_back(row.values());
    }
    return rows;
}

Status laigop(const shell::ProgramHost& host) {
    shell::ShellContext& context = host.context;
    const shell::Session& session = context.session;
    Prompter& prompter = context.prompter;
    const shell::ProgramRun run(context);
    if (!run.month()) return shell::tellFailure(context, run.month().status());
    const data::Period month = *run.month();

    // The MASP order asked for here becomes the order of the printed rows, as grossProfitRows
    // keeps the order of its input.
    auto items = readMonthTable(
        session.ddata1, month, "NLDM", data::materialCatalogLayout(),
        [](table::Table& t) { return readBalanceItems(t); }, "MASP");
    if (!items)
        return shell::tellFailure(context, "Không đọc được danh mục hàng: ", items.status());
    struct Issues {
        size_t count;
        std::map<std::string, IssueSums> sums;
    };
    auto issues = readMonthTable(session.ddata1, month, "NLXK", data::stockIssueLineLayout(),
                                 [](table::Table& t) {
                                     return Issues{t.count(), issueSums(t)};
                                 });
    if (!issues) return shell::tellFailure(context, "Không đọc được phiếu xuất: ", issues.status());
    auto work =
        table::openOrCreate(session.ddata1, data::grossProfitLayout(), table::OpenMode::ReadWrite);
    if (!work) return shell::tellFailure(context, "Không mở được bảng in: ", work.status());
    // Tests the line count, not the rows: a month that has lines but no positive quantity takes
    // the normal path below.
    if (issues->count == 0) {
        const std::vector<table::RowValues> none;
        if (Status emptied = outputPreviewOnly(host, **work, none, "laigop"); !emptied)
            return emptied;
        prompter.ThongBao1(monthWithoutIssuesNote(month), kEmptyNoteMode, kEmptyNoteTimeoutMs);
        return Status::ok();
    }

    static const std::string kLead = text::vni("Chöông trình ñang tính laõi goäp: ");
    Progress progress = prompter.startProgress(long(items->size()));
    const std::vector<table::RowValues> rows =
        grossProfitRows(*items, issues->sums, [&progress](long step, const BalanceItem& item) {
            progress.step(step, kLead + text::trimmed(item.tensp));
        });
    progress.finish();
    return outputPreviewOnly(host, **work, rows, "laigop");
}

void registerGrossProfitProgram(shell::ProgramHost& host) {
    const shell::ProgramHost* h = &host;
    host.context.registry.addProgram("laigop", {}, [h] { return laigop(*h); });
}

}  // namespace quvel::stock
