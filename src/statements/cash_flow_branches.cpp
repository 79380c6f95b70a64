#include "statements/cash_flow_branches.h"

#include <filesystem>
#include <functional>
#include <vector>

#include "data/customer_tables.h"
#include "data/period.h"
#include "data/range_tables.h"
#include "data/statement_tables.h"
#include "data/statement_template_tables.h"
#include "ledger/field_positions.h"
#include "platform/table/table.h"
#include "platform/text/codec.h"
#include "platform/text/compare.h"
#include "platform/text/format.h"
#include "shell/reports/range_settings.h"
#include "shell/reports/report_run.h"
#include "statements/cash_flow.h"
#include "statements/income_statement.h"

namespace quvel::statements {

namespace {

namespace fs = std::filesystem;
using text::Decimal;

std::string vniText(const std::string& utf8) {
    auto encoded = text::encode(text::Code::Vni, utf8);
    return encoded ? encoded.value() : utf8;
}

std::string monthLabel(data::Period month) {
    return data::monthText(month) + "/" + data::yearText(month);
}

Result<std::vector<CashPosting>> readPostings(const StatementRun& run) {
    auto opened = openWorkTable(run, data::rangePostingLineLayout(), table::OpenMode::ReadOnly);
    if (!opened) return opened.status();
    table::Table& ctcth = **opened;
    ledger::FieldPositions field(ctcth);
    const int tkno = field("tkno"), tkco = field("tkco"), stno = field("stno"),
              stco = field("stco");
    if (Status missing = field.status(); !missing) return missing;
    std::vector<CashPosting> postings;
    postings.reserve(ctcth.count());
    for (ctcth.goTop(); !ctcth.eof(); ctcth.skip())
        postings.push_back({text::trimRight(std::string(ctcth.raw(tkno))),
                            text::trimRight(std::string(ctcth.raw(tkco))), ctcth.getNumber(stno),
                            ctcth.getNumber(stco)});
    if (Status closed = ctcth.close(); !closed) return closed;
    return postings;
}

Result<std::vector<IncomeAmount>> readIncome(const StatementRun& run) {
    auto opened = openWorkTable(run, data::incomeStatementLayout(), table::OpenMode::ReadOnly);
    if (!opened) return opened.status();
    table::Table& kqkd = **opened;
    std::vector<IncomeAmount> rows;
    for (kqkd.goTop(); !kqkd.eof(); kqkd.skip())
        rows.push_back({text::trimRight(kqkd.getString("maso")), kqkd.getNumber("sotien")});
    if (Status closed = kqkd.close(); !closed) return closed;
    return rows;
}

Result<CustomerBalances> readCustomerBalances(const StatementRun& run) {
    auto opened = openWorkTable(run, data::customerRangeLayout(), table::OpenMode::ReadOnly);
    if (!opened) return opened.status();
    table::Table& khth = **opened;
    struct Field {
        const char* name;
        Decimal CustomerBalances::*sum;
    };
    static constexpr Field kFields[] = {
        {"sdno131", &CustomerBalances::sdno131},     {"sdco131", &CustomerBalances::sdco131},
        {"sdno131ck", &CustomerBalances::sdno131ck}, {"sdco131ck", &CustomerBalances::sdco131ck},
        {"sdno331", &CustomerBalances::sdno331},     {"sdco331", &CustomerBalances::sdco331},
        {"sdno331ck", &CustomerBalances::sdno331ck}, {"sdco331ck", &CustomerBalances::sdco331ck},
    };
    ledger::FieldPositions field(khth);
    int positions[std::size(kFields)];
    for (size_t i = 0; i < std::size(kFields); ++i) positions[i] = field(kFields[i].name);
    if (Status missing = field.status(); !missing) return missing;
    CustomerBalances sums;
    for (khth.goTop(); !khth.eof(); khth.skip())
        for (size_t i = 0; i < std::size(kFields); ++i)
            sums.*(kFields[i].sum) += khth.getNumber(positions[i]);
    if (Status closed = khth.close(); !closed) return closed;
    return sums;
}

// The balance sheet of the range computed into CDKT (nothing shown, no copy) from this run's
// trial balance, its receivable and payable rows replaced by the customers' balances as the
// balance sheet does; BANG_CDPS itself is left as it was built. The lines with their figures.
Result<std::vector<BalanceSheetLine>> balanceSheetOfRange(
    const StatementRun& run, std::vector<ledger::TrialBalanceRow> trialBalance) {
    auto customers = readCustomerBalances(run);
    if (!customers) return customers.status();
    auto receivable = shell::readSettingText(run.dataFolder(), "tk_phaithu");
    if (!receivable) return receivable.status();
    auto payable = shell::readSettingText(run.dataFolder(), "tk_phaitra");
    if (!payable) return payable.status();
    putCustomerBalances(trialBalance, *receivable, *payable, *customers);

    auto opened = openWorkTable(run, data::balanceSheetLayout(), table::OpenMode::ReadWrite);
    if (!opened) return opened.status();
    table::Table& cdkt = **opened;
    std::vector<BalanceSheetLine> lines;
    for (cdkt.goTop(); !cdkt.eof(); cdkt.skip()) {
        BalanceSheetLine line;
        line.maso = text::trimRight(cdkt.getString("maso"));
        line.ghichu = text::trimRight(cdkt.getString("ghichu"));
        line.tumaso = text::trimRight(cdkt.getString("tumaso"));
        line.denmaso = text::trimRight(cdkt.getString("denmaso"));
        line.tutk = text::trimRight(cdkt.getString("tutk"));
        line.dentk = text::trimRight(cdkt.getString("dentk"));
        lines.push_back(std::move(line));
    }
    if (Status read = cdkt.fieldStatus(); !read) return read;
    {
        Progress progress = run.prompter().startProgress();
        computeBalanceSheet(lines, trialBalance, *customers, progress);
    }
    size_t i = 0;
    for (cdkt.goTop(); !cdkt.eof() && i < lines.size(); cdkt.skip(), ++i) {
        if (Status s = cdkt.replace("sddk", lines[i].sddk); !s) return s;
        if (Status s = cdkt.replace("sdck", lines[i].sdck); !s) return s;
    }
    if (Status closed = cdkt.close(); !closed) return closed;
    return lines;
}

// What a statement computes over its template's codes.
using Compute = std::function<CashFlowResult(const std::vector<std::string>& codes)>;

// The template filled by `compute`, the adjustment told, the layout previewed, the copy made.
Status fillShowAndExport(StatementRun& run, const table::RecordLayout& layout,
                         std::string_view reportName, const Compute& compute) {
    Prompter& prompter = run.prompter();
    const shell::Session& session = run.session();
    const auto failure = [&](std::string_view lead, const Status& status) {
        return shell::reportFailure(prompter, session, lead, status);
    };
    fs::path file;
    {
        auto opened = openWorkTable(run, layout, table::OpenMode::ReadWrite);
        if (!opened)
            return failure("Không mở được mẫu báo cáo lưu chuyển tiền tệ: ", opened.status());
        table::Table& work = **opened;
        file = work.path();
        std::vector<std::string> codes;
        for (work.goTop(); !work.eof(); work.skip())
            codes.push_back(text::trimRight(work.getString("maso")));
        if (Status read = work.fieldStatus(); !read)
            return failure("Không đọc được mẫu báo cáo lưu chuyển tiền tệ: ", read);
        const CashFlowResult result = compute(codes);
        size_t i = 0;
        for (work.goTop(); !work.eof() && i < result.amounts.size(); work.skip(), ++i)
            if (Status s = work.replace("sotien", result.amounts[i]); !s)
                return failure("Không ghi được báo cáo lưu chuyển tiền tệ: ", s);
        if (!result.adjustment.isZero())
            (void)prompter.ThongBao(cashAdjustmentMessage(result.adjustment, result.adjustedLine));

        report::ShowOptions options;
        options.mode = report::ShowMode::PreviewOnly;
        options.parameters = shell::companyParameters(session);
        options.parameters.set("kybc", vniText("Từ tháng " + monthLabel(run.period.first) +
                                               " đến tháng " + monthLabel(run.period.last)));
        if (Status shown =
                shell::showWorkTable(run.reports, session.drepo, reportName, work, options);
            !shown)
            return failure("Không hiện được báo cáo: ", shown);
        if (Status closed = work.close(); !closed)
            return failure("Không ghi được báo cáo lưu chuyển tiền tệ: ", closed);
    }
    return shell::exportWorkTable(prompter, session, file, shell::kReportExportFolder);
}

}  // namespace

std::string cashAdjustmentMessage(Decimal adjustment, std::string_view line) {
    return vniText("Các chỉ tiêu chưa giải thích hết số dư tiền cuối kỳ: chênh lệch " +
                   text::formatNumber(adjustment, 0) + " đã được cộng vào chỉ tiêu mã số " +
                   std::string(line) + ".");
}

Status lctt(StatementRun& run) {
    const auto failure = [&](std::string_view lead, const Status& status) {
        return shell::reportFailure(run.prompter(), run.session(), lead, status);
    };
    auto trialBalance = refillTrialBalance(run);
    if (!trialBalance)
        return failure("Không lập được bảng cân đối số phát sinh: ", trialBalance.status());
    auto postings = readPostings(run);
    if (!postings) return failure("Không đọc được bút toán: ", postings.status());
    return fillShowAndExport(run, data::directCashFlowLayout(), "lctt",
                             [&](const std::vector<std::string>& codes) {
                                 return directCashFlow(codes, *postings, *trialBalance);
                             });
}

Status lcttGt(StatementRun& run) {
    const auto failure = [&](std::string_view lead, const Status& status) {
        return shell::reportFailure(run.prompter(), run.session(), lead, status);
    };
    auto trialBalance = refillTrialBalance(run);
    if (!trialBalance)
        return failure("Không lập được bảng cân đối số phát sinh: ", trialBalance.status());
    if (auto computed = computeIncomeStatement(run.dataFolder(), IncomeForm::Full, run.prompter());
        !computed)
        return failure("Không lập được báo cáo kết quả kinh doanh: ", computed.status());
    auto income = readIncome(run);
    if (!income) return failure("Không đọc được báo cáo kết quả kinh doanh: ", income.status());
    auto balanceSheet = balanceSheetOfRange(run, *trialBalance);
    if (!balanceSheet)
        return failure("Không lập được bảng cân đối kế toán: ", balanceSheet.status());
    auto postings = readPostings(run);
    if (!postings) return failure("Không đọc được bút toán: ", postings.status());
    return fillShowAndExport(
        run, data::indirectCashFlowLayout(), "lctt_gt", [&](const std::vector<std::string>& codes) {
            return indirectCashFlow(codes, *postings, *trialBalance, *income, *balanceSheet);
        });
}

}  // namespace quvel::statements
