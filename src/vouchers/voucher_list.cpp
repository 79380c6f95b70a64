/*
 * Opens the tables of one voucher kind for one period and keeps them in step with the current
 * voucher. The header table m_ct leads: applyFilter decides which vouchers it shows, and
 * followCurrent then narrows the posting and invoice lines to the current number and seeks its
 * customer. Code that moves or refilters m_ct has to call followCurrent afterwards; numberTaken
 * does without it because it goes back to the row it left. The list owns its tables until close
 * releases them.
 */
#include "vouchers/voucher_list.h"

#include <array>

#include "data/account_table.h"
#include "data/catalog_tables.h"
#include "data/customer_tables.h"
#include "data/print_tables.h"
#include "data/settings_table.h"
#include "data/voucher_maintenance.h"
#include "data/voucher_tables.h"
#include "platform/text/compare.h"
#include "shell/row_write_journal.h"
#include "shell/working_month.h"
#include "vouchers/voucher_number.h"

namespace quvel::vouchers {

namespace {

namespace fs = std::filesystem;
using table::OpenMode;
using table::Table;

Result<std::unique_ptr<Table>> openTable(const fs::path& file, const table::RecordLayout& layout,
                                         OpenMode mode = OpenMode::ReadWrite,
                                         table::BadValues badValues = table::BadValues::Refuse) {
    return Table::open(file, &layout, mode, badValues);
}

Result<std::unique_ptr<Table>> openCatalog(const fs::path& folder,
                                           const table::RecordLayout& layout,
                                           OpenMode mode = OpenMode::ReadWrite,
                                           table::BadValues badValues = table::BadValues::Refuse) {
    return openTable(table::resolveTableFile(folder, layout.stem + ".DBF"), layout, mode,
                     badValues);
}

Result<std::unique_ptr<Table>> openPeriod(const fs::path& folder, data::Period period,
                                          const table::RecordLayout& layout,
                                          table::BadValues badValues) {
    return openTable(data::periodFile(folder, layout.stem, period), layout, OpenMode::ReadWrite,
                     badValues);
}

// Marks every row deleted; the rows stay in the file until a pack.
Status markAllDeleted(Table& table) {
    // The filter is lifted so that rows it hides are marked too. Record numbers run from 1, and a
    // record that go cannot reach is passed over.
    table.setFilter({});
    const uint32_t rows = table.recordCount();
    for (uint32_t recno = 1; recno <= rows; ++recno)
        if (table.go(recno))
            if (Status status = table.deleteCurrent(); !status) return status;
    table.goTop();
    return Status::ok();
}

// Anything but Sales gives the purchase layout, so the caller has to rule out None, as open does.
const table::RecordLayout& invoiceLayout(data::InvoiceTable table) {
    return table == data::InvoiceTable::Sales ? data::salesInvoiceLayout()
                                              : data::purchaseInvoiceLayout();
}

}  // namespace

// A failure to close has no one to tell here; a caller who cares closes first and reads it.
VoucherList::~VoucherList() { static_cast<void>(close()); }

Result<std::unique_ptr<VoucherList>> VoucherList::open(const fs::path& dataFolder,
                                                       data::Period period,
                                                       data::VoucherKind kind,
                                                       table::BadValues badValues) {
    // Tables go straight into the list, so an early return below destroys it and its destructor
    // closes those already open.
    std::unique_ptr<VoucherList> list(new VoucherList());
    list->m_kind = &data::kindInfo(kind);
    list->m_texts = &listKind(kind);
    list->m_dataFolder = dataFolder;
    list->m_period = period;
    // An edit of an earlier run that a failure or a kill cut short is finished before the
    // tables open.
    if (Status recovered = shell::recoverRowWrites(dataFolder); !recovered) return recovered;

    // Moves an opened table into its slot or hands back the error. The chain below goes on only
    // while status is ok, so the first failure is the one returned.
    auto take = [](std::unique_ptr<Table>& slot, Result<std::unique_ptr<Table>> opened) {
        if (!opened) return opened.status();
        slot = std::move(*opened);
        return Status::ok();
    };
    const fs::path& folder = dataFolder;
    Status status = take(list->m_ct, openPeriod(folder, period, data::voucherHeaderLayout(), badValues));
    if (status) status = take(list->m_ctct, openPeriod(folder, period, data::postingLineLayout(), badValues));
    // A kind without invoices leaves m_ctcthd null, and later uses test for that.
    if (status && list->m_kind->invoiceTable != data::InvoiceTable::None)
        status = take(list->m_ctcthd,
                      openPeriod(folder, period, invoiceLayout(list->m_kind->invoiceTable), badValues));
    if (status) status = take(list->m_kh, openPeriod(folder, period, data::customerLayout(), badValues));
    if (status) status = take(list->m_tk, openPeriod(folder, period, data::accountLayout(), badValues));
    if (status) status = take(list->m_hd, openCatalog(folder, data::activityLayout(), OpenMode::ReadWrite, badValues));
    if (status) status = take(list->m_nhom, openCatalog(folder, data::goodsGroupLayout(), OpenMode::ReadWrite, badValues));
    if (status) status = take(list->m_buttoan, openCatalog(folder, data::standardEntryLayout(), OpenMode::ReadWrite, badValues));
    if (status) status = take(list->m_nd1, openCatalog(folder, data::printBodyLayout(), OpenMode::ReadWrite, badValues));
    if (status) status = take(list->m_nd11, openCatalog(folder, data::printHeaderLayout(), OpenMode::ReadWrite, badValues));
    if (status) status = take(list->m_nd111, openCatalog(folder, data::printGroupedLayout(), OpenMode::ReadWrite, badValues));
    if (status)
        status = take(list->m_bienchung,
                      openCatalog(folder, data::settingsLayout(), OpenMode::ReadOnly, badValues));
    if (!status) return status;

    // Cleaning, in the order the list screen has always done it.
    status = data::purgeBlankVoucherRows(*list->m_ctct);
    if (status && list->m_ctcthd) status = data::purgeBlankVoucherRows(*list->m_ctcthd);
    if (status) list->m_buttoan->setTemporaryOrder(data::accountPairOrder());
    for (Table* print : {list->m_nd1.get(), list->m_nd111.get(), list->m_nd11.get()})
        if (status) status = markAllDeleted(*print);
    if (status) status = data::purgeBlankVoucherRows(*list->m_ct);
    if (!status) return status;

    // The seeks in numberTaken and seekCustomer depend on the orders set here, since they pass a
    // voucher number or a customer code as the key.
    const std::string field(list->numberField());
    for (Table* table : {list->m_ct.get(), list->m_ctct.get(), list->m_ctcthd.get()})
        if (table)
            if (Status ordered = table->setOrder(field); !ordered) return ordered;
    if (Status ordered = list->m_kh->setOrder("makh"); !ordered) return ordered;
    if (Status ordered = list->m_tk->setOrder("sotk"); !ordered) return ordered;
    if (Status ordered = list->m_hd->setOrder("mahd"); !ordered) return ordered;
    if (Status ordered = list->m_nhom->setOrder("manhom"); !ordered) return ordered;

    // The filter comes first, so that goBottom lands on the last numbered voucher; followCurrent
    // then reads that row.
    list->applyFilter();
    list->m_ct->goBottom();
    list->followCurrent();
    return list;
}

void VoucherList::applyFilter() {
    const std::string field(numberField());
    // A row whose number is all blanks stays hidden whatever the criteria say. The lambda holds
    // copies, so a later change to m_criteria takes effect only through another applyFilter.
    const std::string blank(kNumberWidth, ' ');
    table::RowPredicate criteria = m_criteria;
    m_ct->setFilter([field, blank, criteria](const table::RecordView& row) {
        return row.raw(field) != blank && (!criteria || criteria(row));
    });
}

// Notes the record number before the filter changes, so the list can stay on its voucher if go
// still reaches it; otherwise it moves to the last one shown. Empty criteria set m_them to true,
// others to false.
void VoucherList::setUserFilter(table::RowPredicate criteria) {
    const bool wasCurrent = hasCurrent();
    const uint32_t recno = wasCurrent ? m_ct->recno() : 0;
    m_criteria = std::move(criteria);
    m_them = !m_criteria;
    applyFilter();
    if (!wasCurrent || !m_ct->go(recno)) m_ct->goBottom();
    followCurrent();
}

std::string VoucherList::currentNumber() const {
    return hasCurrent() ? m_ct->getString(numberField()) : std::string();
}

// The number is copied into the filter, so the lines keep to it until the next call, even if m_ct
// moves. Without a current voucher the filter admits no row, which leaves the line tables empty
// instead of showing the lines of all vouchers.
void VoucherList::followCurrent() {
    const bool any = hasCurrent();
    const std::string field(numberField());
    const std::string number = currentNumber();
    auto ofCurrent = [any, field, number](const table::RecordView& row) {
        return any && row.raw(field) == number;
    };
    m_ctct->setFilter(ofCurrent);
    m_ctct->goTop();
    if (m_ctcthd) {
        m_ctcthd->setFilter(ofCurrent);
        m_ctcthd->goTop();
    }
    if (any)
        seekCustomer(m_ct->getString("makh"));
    else
        seekCustomer("");
}

// The test moves the table: m_ctct is left on its first line. currentHasInvoices does the same to
// m_ctcthd.
bool VoucherList::currentHasLines() {
    if (!hasCurrent()) return false;
    m_ctct->goTop();
    return !m_ctct->eof();
}

bool VoucherList::currentHasInvoices() {
    if (!hasCurrent() || !m_ctcthd) return false;
    m_ctcthd->goTop();
    return !m_ctcthd->eof();
}

// Moves m_kh as well as answering. A blank code steps past the last row, so no customer is left
// current; another code is padded to 15 for the exact seek, KH01 getting eleven blanks.
bool VoucherList::seekCustomer(std::string_view code) {
    if (text::trimmed(code).empty()) {
        m_kh->goBottom();
        if (!m_kh->eof()) m_kh->skip(1);
        return false;
    }
    return m_kh->seek(text::padRight(code, 15), table::SeekMode::Exact);
}

bool VoucherList::numberTaken(std::string_view number) {
    const bool wasCurrent = hasCurrent();
    const uint32_t recno = wasCurrent ? m_ct->recno() : 0;
    const std::string key = text::padRight(number, kNumberWidth);
    // Lifting the filter lets the seek find vouchers that the user's criteria hide. A blank number
    // never counts as taken.
    m_ct->setFilter({});
    const bool taken = !text::trimmed(key).empty() && m_ct->seek(key, table::SeekMode::Exact);
    applyFilter();
    // Goes back to the row held before the seek. If there was none, the step past the bottom
    // restores that state, so the list does not end up on a voucher.
    if (!wasCurrent || !m_ct->go(recno)) {
        m_ct->goBottom();
        if (!wasCurrent && !m_ct->eof()) m_ct->skip(1);
    }
    return taken;
}

// Read from the file at each test, as the settings row may have changed since the list opened.
Result<MonthRule> VoucherList::monthRule() {
    auto opened = openCatalog(m_dataFolder, data::settingsLayout(), OpenMode::ReadOnly);
    if (!opened) return opened.status();
    Table& settings = **opened;
    // Without a row, or with texts that form no period, the caller gets an error naming the file
    // instead of a made-up month.
    if (settings.eof())
        return Status::error(settings.path().string() + ": the settings table has no row");
    auto working = shell::periodFromTexts(settings.getString("thang"), settings.getString("nam"));
    if (!working) return Status::error(settings.path().string() + ": " + working.message());
    return MonthRule{*working, static_cast<int>(settings.getNumber("ngaykhoaso").wholePart())};
}

// Returns the first fault in slot order; recno 0 means a table has none, and null slots are
// skipped.
Status VoucherList::badValue() const {
    for (const auto* slot : {&m_ct, &m_ctct, &m_ctcthd, &m_kh, &m_tk, &m_hd, &m_nhom, &m_buttoan,
                             &m_nd1, &m_nd11, &m_nd111, &m_bienchung})
        if (*slot && (*slot)->valueFault().recno != 0) return (*slot)->fieldStatus();
    return Status::ok();
}

// Each table is closed and released even after a failure, and the first failure is the one
// returned. A second call finds the slots empty and returns ok, which lets the destructor run
// after an explicit close.
Status VoucherList::close() {
    Status first;
    for (auto* slot : {&m_ct, &m_ctct, &m_ctcthd, &m_kh, &m_tk, &m_hd, &m_nhom, &m_buttoan, &m_nd1,
                       &m_nd11, &m_nd111, &m_bienchung}) {
        if (!*slot) continue;
        Status status = (*slot)->close();
        if (!status && first) first = status;
        slot->reset();
    }
    return first;
}

}  // namespace quvel::vouchers
