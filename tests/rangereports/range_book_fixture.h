// What the tests of the ledgers and debt books over a range of months share: the answers of
// their account and customer dialogs, and three small months of 2024 made in code (January to
// March, each opening on the closing of the month before), on the program set of the trial
// balances' tests.
#pragma once

#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "ledger/range_book_dialogs.h"
#include "shell/reports/khoang_ngay.h"
#include "shell/roll/roll_fixture.h"
#include "statements/trial_balance_fixture.h"
#include "support/scripted_dialog.h"
#include "support/temp_dir.h"

namespace quvel::testing {

// OK on khoang_ngay with these dates.
DialogAnswer<shell::KhoangNgay> dateRange(Date from, Date to);

// OK on khoang_tk_nt with this range, the level switches and the currency switches.
DialogAnswer<ledger::KhoangTkNt> accounts(const char* from, const char* to, const char* cap1 = "K",
                                          const char* cap2 = "C", const char* bcnt1 = "K",
                                          const char* bcnt2 = "C");
// OK on chitiet_cn_nt with this kind, range and currency switches.
DialogAnswer<ledger::ChitietCnNt> customers(const char* loaicn1, const char* from, const char* to,
                                            const char* bcnt1 = "K", const char* bcnt2 = "C");

// A posting line of the months' CTCT: its voucher, date (YYYYMMDD), accounts, amount (both sides)
// and customer.
Fields postingLine(const char* loaict, const char* soct, const char* ngayct, const char* tkno,
                   const char* tkco, const char* amount, const char* makh = "");
// An account row of TK with its name (UTF-8) and openings.
Fields chartRow(const char* sotk, const char* name, bool parent, const char* sdno = "0",
                const char* sdco = "0");
// A customer row of KHDM with its name (UTF-8) and its receivable and payable openings.
Fields customerRow(const char* makh, const char* name, const char* sdno131 = "0",
                   const char* sdco131 = "0", const char* sdno331 = "0", const char* sdco331 = "0");

// The rows of a table file, each the trimmed values of `fields` joined by one blank.
std::vector<std::string> rowsOf(const std::filesystem::path& file,
                                const std::vector<std::string>& fields);

// January to March 2024 with the company's working month March and its closing day, the report
// folder the source tree's; the months are empty until a test fills them. The set's dialog
// service answers the month and date ranges.
class RangeBookMonths {
  public:
    explicit RangeBookMonths(int closingDay = 31);

    std::filesystem::path data() const { return m_dir / "DDATA1"; }
    std::filesystem::path work() const { return data() / "SOCAI_CT.DBF"; }

    TempDir m_dir;
    ProgramSet set;
};

}  // namespace quvel::testing
