// The month the data check works on: every table of the working month that a pass reads or
// writes, opened once before the first pass, the settings the passes need, whether the data
// folder holds the workstation catalog, and one findings sink per result table.
//
// How a pass uses it. A pass is a plain function of the CheckPass signature below:
//
//     Status checkSomething(CheckMonth& month, Prompter& prompter) {
//         table::Table& lines = month.ctct();   // open, every row visible, stored order
//         Progress progress = prompter.startProgress(static_cast<long>(lines.count()));
//         for (...) {
//             ...
//             month.findings(ResultTable::Kqkt).add(row);   // a CheckResultRow or RowValues
//         }
//         progress.finish();
//         return month.showFindings(ResultTable::Kqkt, "kqkt_something");
//     }
//
// showFindings writes the sink's rows into the result table, previews the layout when there is
// at least one row, and empties the sink (and, unless told to keep them, the table's rows). A
// pass that works kind by kind calls it once per kind. A pass may set orders and filters on the
// tables; the frame clears them before the next pass. Tables are never closed by a pass: the
// frame closes them all at the end (CheckMonth::close).
//
// Every table is opened before anything is written: a month table that is missing, damaged or
// held by another writer stops the check before its first pass, with the file named, and the
// month is left as it was.
//
// The repairs land all or nothing. Opening the month begins a staging (shell/staged_tables.h),
// which first settles a commit of an earlier check that a kill cut short. A pass that changes a
// month table asks for it with forRepair: the first repair of a table stages a copy of it, and
// from then on the check reads and writes the copy, while the month's own file stays as it was,
// held open. After the last pass commitRepairs moves every copy into place in one commit; a
// failure, a kill or a close without it leaves the month as it was. A month that needs no
// repair copies and commits nothing. The result and work tables (KQKT*, SOCAI_CT, SOQUY) are
// written in place.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/period.h"
#include "data/voucher_kind.h"
#include "ledger/check_result_row.h"
#include "platform/base/prompter.h"
#include "platform/base/status.h"
#include "platform/report/report_service.h"
#include "platform/table/table.h"
#include "shell/session.h"
#include "shell/staged_tables.h"

namespace quvel::closing {

// KQKT (posting lines, numbers, merge tags, lines without a header, standard entries, customers),
// KQKT1 (repeated invoice numbers), KQKT2 (voucher amounts against invoices, numbers against
// dates).
enum class ResultTable { Kqkt, Kqkt1, Kqkt2 };

// The rows a pass has found and not yet shown, in the order found.
class Findings {
  public:
    void add(table::RowValues row) { m_rows.push_back(std::move(row)); }
    void add(const ledger::CheckResultRow& row) { add(ledger::checkResultValues(row)); }
    bool empty() const { return m_rows.empty(); }
    size_t size() const { return m_rows.size(); }
    const std::vector<table::RowValues>& rows() const { return m_rows; }
    void clear() { m_rows.clear(); }

  private:
    std::vector<table::RowValues> m_rows;
};

// The settings fields the passes read from BienChung, as stored (trailing blanks kept).
struct CheckSettings {
    std::string tk_thuchi;   // the cash account
    std::string tk_phaithu;  // the receivable account
    std::string tk_phaitra;  // the payable account
};

class CheckMonth {
  public:
    // After showing the findings: empty the result table again, or leave the rows in it (the
    // last kind of a pass whose rows stay after the run).
    enum class AfterShow { Empty, Keep };

    // Opens the month's CT, CTCT, HDDR, HDDV, TK and KHDM (FTT first), BUTTOAN_DM, the result
    // tables KQKT, KQKT1 and KQKT2 and the book work tables SOCAI_CT and SOQUY (each work table
    // made when missing), and reads the settings. Every table is opened for writing, so that one
    // another program holds for writing is refused here. The first table that cannot be opened
    // is the error, naming its file; everything opened before it is closed again.
    // `faults` is planted in the staged commit of the repairs (for the tests).
    static Result<std::unique_ptr<CheckMonth>> open(const shell::Session& session,
                                                    data::Period month,
                                                    report::ReportService& reports,
                                                    shell::StagingFaults faults = {});
    ~CheckMonth();
    CheckMonth(const CheckMonth&) = delete;
    CheckMonth& operator=(const CheckMonth&) = delete;

    const shell::Session& session() const { return m_session; }
    data::Period period() const { return m_period; }
    // No MAYDM in the data folder: passes 1 and 2 blank the merge tags of the lines they walk.
    bool standalone() const { return m_standalone; }
    const CheckSettings& settings() const { return m_settings; }

    table::Table& ct() { return *m_tables[kCt]; }
    table::Table& ctct() { return *m_tables[kCtct]; }
    table::Table& hddr() { return *m_tables[kHddr]; }
    table::Table& hddv() { return *m_tables[kHddv]; }
    // HDDR or HDDV. Requires: `which` is not InvoiceTable::None.
    table::Table& invoices(data::InvoiceTable which) {
        return which == data::InvoiceTable::Sales ? hddr() : hddv();
    }
    table::Table& tk() { return *m_tables[kTk]; }
    table::Table& khdm() { return *m_tables[kKhdm]; }
    table::Table& standardEntries() { return *m_tables[kStandardEntries]; }  // BUTTOAN_DM
    table::Table& ledgerWork() { return *m_tables[kLedgerWork]; }            // SOCAI_CT
    table::Table& cashBook() { return *m_tables[kCashBook]; }                // SOQUY
    table::Table& resultTable(ResultTable which) {
        return *m_tables[kFirstResult + static_cast<size_t>(which)];
    }

    Findings& findings(ResultTable which) { return m_findings[static_cast<size_t>(which)]; }

    // Writes the sink's rows into the result table (emptied first), previews `layout` of the
    // report folder over it when it has a row (preview only, the company and the month as
    // parameters), then empties the sink, and the table unless `after` is Keep.
    Status showFindings(ResultTable which, std::string_view layout,
                        AfterShow after = AfterShow::Empty);
    // Previews `layout` over `work` as it stands when it has a row (pass 11's SOQUY).
    Status showTable(table::Table& work, std::string_view layout);

    // `table`, one of the month's tables CT .. KHDM as this object gives it, made ready for a
    // repair: the staged copy, made on the first call for that table, which the slot gives from
    // then on (orders and filters to be set again). A pass switches to the table returned.
    Result<table::Table*> forRepair(table::Table& table);
    // A repair written: the planted fault, or ok.
    Status checkpoint();
    // On a single machine (standalone()), blanks the merge tag of every row of `table` (one of
    // the month's tables) that holds one, staging the table first; anything else is left alone.
    Status blankMergeTags(table::Table& table);
    // After the last pass: the staged copies replace the month's tables in one commit, all or
    // nothing; nothing is written when no pass repaired anything. Only close() follows it.
    Status commitRepairs();

    // Every table back to its stored order without a filter (the frame, between passes); the
    // first error a table kept from a read of an unknown field.
    Status resetCursors();

    // Closes every table and drops the repairs not committed; the first error of a close.
    Status close();

  private:
    enum Slot : size_t {
        kCt,
        kCtct,
        kHddr,
        kHddv,
        kTk,
        kKhdm,
        kStandardEntries,
        kLedgerWork,
        kCashBook,
        kFirstResult,
        kSlotCount = kFirstResult + 3,
        kMonthSlotCount = kStandardEntries  // CT .. KHDM, the tables a repair stages
    };

    CheckMonth(const shell::Session& session, data::Period month, report::ReportService& reports,
               shell::StagingFaults faults)
        : m_session(session), m_period(month), m_reports(reports), m_faults(faults) {}

    const shell::Session& m_session;
    data::Period m_period;
    report::ReportService& m_reports;
    bool m_standalone = true;
    CheckSettings m_settings;
    shell::StagingFaults m_faults;
    std::unique_ptr<shell::StagedTables> m_staging;  // until commitRepairs or close
    std::array<std::unique_ptr<table::Table>, kSlotCount> m_tables;
    // The month's own tables whose slot now holds a staged copy, held open until the commit.
    std::array<std::unique_ptr<table::Table>, kMonthSlotCount> m_held;
    std::array<Findings, 3> m_findings;
};

// Every pass of the data check has this shape.
using CheckPass = Status (*)(CheckMonth& month, Prompter& prompter);

}  // namespace quvel::closing
