/*
 * Lets a test drive the closing run and its undo without a person at the dialogs. A test writes
 * catalog rows and vouchers into the month, then run() or undo() scripts the dialog's answers and
 * calls the program over the shared context. rows() and bytes() afterwards read the month's files
 * directly, so a state taken before can be compared with one taken after.
 */
#include "closing/closing_fixture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "closing/closing_dialogs.h"
#include "closing/closing_entry_table.h"
#include "closing/closing_run.h"
#include "closing/closing_undo.h"
#include "platform/table/table.h"
#include "platform/text/format.h"

namespace quvel::testing {

ClosingMonth::ClosingMonth() {
    shell::setFolders(session, month.dataFolder().parent_path());
    session._th = "03";
    session._nm = "2024";
    session.m_tenct = "Quvel";
    month.setClosingDay(31);
}

std::filesystem::path ClosingMonth::catalogFile() const {
    return table::resolveTableFile(dataFolder(), closing::kClosingEntryFile);
}

// Closing the table lets the program under test open the file itself. A failed assertion leaves
// only this function, and the calling test goes on.
void ClosingMonth::setCatalog(const std::vector<CatalogRow>& rows) {
    auto opened = table::Table::open(catalogFile(), &closing::closingEntryLayout(),
                                     table::OpenMode::ReadWrite);
    ASSERT_TRUE(opened) << opened.message();
    table::Table& btkc = **opened;
    ASSERT_TRUE(btkc.zap());
    for (const CatalogRow& row : rows)
        ASSERT_TRUE(btkc.appendRow({{"tkno", "tkco", "diengiai", "loaikc"},
                                    {row.tkno, row.tkco, row.diengiai, row.loaikc}}));
    ASSERT_TRUE(btkc.close());
}

// The amount goes into both stno and stco, so the line balances.
void ClosingMonth::line(data::VoucherKind kind, std::string number, std::string tkno,
                        std::string tkco, std::string amount) {
    month.addLine(kind, number,
                  {{"tkno", tkno}, {"tkco", tkco}, {"stno", amount}, {"stco", amount}});
}

void ClosingMonth::voucher(data::VoucherKind kind, std::string number, std::string tkno,
                           std::string tkco, std::string amount, std::string date) {
    month.addVoucher(kind, number, date);
    line(kind, number, tkno, tkco, amount);
}

// The answers are queued before the program starts and copied into the lambda, which fills the
// variables when the dialog comes up. A date text that does not parse becomes an empty Date.
Status ClosingMonth::run(const std::string& ngay1, const std::string& loaikc1,
                         const std::string& loaikc2) {
    dialogs.then<closing::KhoangNgayKc>([=](closing::KhoangNgayKc& v) {
        v.ngay1 = Date::fromStored(ngay1).value_or(Date());
        v.loaikc1 = loaikc1;
        v.loaikc2 = loaikc2;
        v.btv = true;
    });
    return closing::thuchien_buttoan_kctd(context, dialogs);
}

Status ClosingMonth::undo(const std::string& loaikc1, const std::string& loaikc2) {
    dialogs.then<closing::KhoangHuyKc>([=](closing::KhoangHuyKc& v) {
        v.loaikc1 = loaikc1;
        v.loaikc2 = loaikc2;
        v.btv = true;
    });
    return closing::huybo_buttoan_kctd(context, dialogs);
}

// Field values keep their padding and each is followed by a bar, so a change of blanks shows up as
// a difference too.
std::vector<std::string> ClosingMonth::rows(std::string_view family) const {
    std::vector<std::string> out;
    auto opened = table::Table::open(month.file(family));
    EXPECT_TRUE(opened) << opened.message();
    if (!opened) return out;
    table::Table& t = **opened;
    for (t.goTop(); !t.eof(); t.skip(1)) {
        std::string row;
        for (int i = 0; i < static_cast<int>(t.fields().size()); ++i)
            row += std::string(t.raw(i)) + "|";
        out.push_back(row);
    }
    return out;
}

// Stricter than rows(), since the file's header and deleted rows count as well. A file that cannot
// be opened gives empty text and no test failure.
std::string ClosingMonth::bytes(std::string_view family) const {
    std::ifstream in(month.file(family), std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

}  // namespace quvel::testing
