// The working set of one voucher list: the month's tables that the list screen opens and every
// procedure of the list works on, with the list's state. Opening cleans the voucher tables (rows
// without a number go, and so do the rows deleted earlier), empties the print work tables and
// stands on the kind's last voucher in number order.
//
//   ct       CT of the month, in the kind's number order, showing only the kind's vouchers
//   ctct     CTCT, same order, showing the current voucher's posting lines
//   ctcthd   the kind's invoice table (none for the other voucher), showing its invoice lines
//   kh, tk   KHDM and TK of the month; kh stands on the current voucher's customer
//   hd, nhom, buttoan   HOATDONG, NHOMDM, BUTTOAN_DM (in debit + credit account order)
//   nd1, nd11, nd111    the print work tables
//   bienchung           the settings row, read only
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "data/period.h"
#include "data/voucher_kind.h"
#include "platform/base/date.h"
#include "platform/base/status.h"
#include "platform/table/table.h"
#include "vouchers/list_kind.h"

namespace quvel::vouchers {

// What the save procedures read from the settings row at each test.
struct MonthRule {
    data::Period working;
    int closingDay = 0;
};

class VoucherList {
  public:
    // Opens every table before it changes any, so a missing or locked table leaves the month
    // as it was; the message names the file. A header edit that a failure or a kill cut short
    // is finished first (shell/row_write_journal.h).
    // With `badValues` Open, tables holding a value that is not a number or a date open all the
    // same (the entry screen, where it can be typed again), and badValue() names the first.
    static Result<std::unique_ptr<VoucherList>> open(
        const std::filesystem::path& dataFolder, data::Period period, data::VoucherKind kind,
        table::BadValues badValues = table::BadValues::Refuse);
    ~VoucherList();
    VoucherList(const VoucherList&) = delete;
    VoucherList& operator=(const VoucherList&) = delete;

    const data::VoucherKindInfo& kind() const { return *m_kind; }
    const ListKind& texts() const { return *m_texts; }
    std::string_view numberField() const { return m_kind->numberField; }
    const std::filesystem::path& dataFolder() const { return m_dataFolder; }
    data::Period period() const { return m_period; }

    table::Table& ct() { return *m_ct; }
    table::Table& ctct() { return *m_ctct; }
    table::Table* ctcthd() { return m_ctcthd.get(); }  // null for the other voucher
    table::Table& kh() { return *m_kh; }
    table::Table& tk() { return *m_tk; }
    table::Table& hd() { return *m_hd; }
    table::Table& nhom() { return *m_nhom; }
    table::Table& buttoan() { return *m_buttoan; }
    table::Table& nd1() { return *m_nd1; }
    table::Table& nd11() { return *m_nd11; }
    table::Table& nd111() { return *m_nd111; }
    table::Table& bienchung() { return *m_bienchung; }

    // `them`: true while the list shows every voucher of the kind, false while a filter of the
    // user's is in force; adding and renumbering are refused while it is false.
    bool them() const { return m_them; }
    // Shows only the kind's vouchers that also pass `criteria` (none: every voucher of the
    // kind) and sets `them` accordingly. The current voucher stays when it passes.
    void setUserFilter(table::RowPredicate criteria);

    bool hasCurrent() const { return !m_ct->eof() && !m_ct->bof(); }
    std::string currentNumber() const;  // as stored; "" without a current voucher
    // To be called after the current voucher changed: the line and invoice tables show its
    // rows and kh stands on its customer (on no row when it has none in the catalog).
    void followCurrent();
    bool currentHasLines();
    bool currentHasInvoices();
    // kh on the customer `code` (exact); false, and kh on no row, when the catalog lacks it.
    bool seekCustomer(std::string_view code);

    // Whether a voucher of the kind holds `number`, seen past any filter of the user's.
    bool numberTaken(std::string_view number);

    Result<MonthRule> monthRule();

    // Ok, or the error of the first table that holds a value that is not a number or a date,
    // naming the file, the row and the field.
    Status badValue() const;

    // Closes every table; the first failure is reported, the rest are closed all the same.
    Status close();

  private:
    VoucherList() = default;
    void applyFilter();

    const data::VoucherKindInfo* m_kind = nullptr;
    const ListKind* m_texts = nullptr;
    std::filesystem::path m_dataFolder;
    data::Period m_period{1, 2000};
    bool m_them = true;
    table::RowPredicate m_criteria;
    std::unique_ptr<table::Table> m_ct, m_ctct, m_ctcthd, m_kh, m_tk, m_hd, m_nhom, m_buttoan,
        m_nd1, m_nd11, m_nd111, m_bienchung;
};

}  // namespace quvel::vouchers
