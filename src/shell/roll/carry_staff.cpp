/*
 * Carries each employee row into the next month's table and counts up sothanglv for those with pay
 * lines. paidEmployees first collects the distinct manv values of the pay lines; the walk then
 * checks each source employee against that set, seeks the same manv in the target and writes or
 * appends one RowUpdate. Blank keys are purged from all three tables before they are walked or
 * searched, and the target needs its MANV order for the seek.
 */
#include "shell/roll/carry_staff.h"

#include <unordered_set>

#include "data/payroll_tables.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"

namespace quvel::shell {

namespace {

// These overwrite what the next month's row already holds.
const std::vector<std::string> kCopiedAlways{"manv",     "honv",  "tennv", "ngaysinh",
                                             "gioitinh", "cmnd",  "sosobhxh", "ngaytv",
                                             "lydo",     "sothebhyt", "mst"};
// These give way to the next month's own values. A numeric field holding 0 counts as blank and is
// filled from the source.
const std::vector<std::string> kFilledWhenBlank{
    "tthn",       "diachitk",  "diachitt",  "mabophan", "machucvu", "trinhdovh", "ngayvlv",
    "luongtt",    "hesoluong", "lcb",       "pcnl",     "ngaydkhdld", "phainopbh", "thoihanhd",
    "dienthoai",  "noikcb",    "sothenv",   "sotaikhoan", "httt",   "songuoipt"};

// A set is enough because only presence matters: an employee with three pay lines still gains one
// month. The table is opened for writing on account of the purge.
Result<std::unordered_set<std::string>> paidEmployees(const CarryMonths& months) {
    auto opened = openSourceTable(months, data::payLineLayout(), table::OpenMode::ReadWrite);
    if (!opened) return opened.status();
    table::Table& lg = **opened;
    if (Status s = purgeBlankKeys(lg, "manv"); !s) return s;
    const int key = lg.fieldIndex("manv");
    if (key < 0) return Status::error(lg.path().string() + ": the table has no field manv");
    std::unordered_set<std::string> paid;
    for (lg.goTop(); !lg.eof(); lg.skip()) paid.insert(keyOf(lg, key));
    // Closed by hand so that a failing close is reported to the caller.
    if (Status s = lg.close(); !s) return s;
    return paid;
}

}  // namespace

Status chuyensolieu_luong(const CarryMonths& months, Prompter& prompter) {
    const table::RecordLayout& layout = data::employeeLayout();
    auto opened = openSourceTable(months, layout, table::OpenMode::ReadWrite);
    if (!opened) return opened.status();
    table::Table& source = **opened;
    if (Status s = purgeBlankKeys(source, "manv"); !s) return s;
    auto paid = paidEmployees(months);
    if (!paid) return paid.status();
    auto openedTarget = openTargetTable(months, layout);
    if (!openedTarget) return openedTarget.status();
    table::Table& target = **openedTarget;
    // The target may hold blank-keyed rows of its own, which no source row could match after the
    // purge above.
    if (Status s = purgeBlankKeys(target, "manv"); !s) return s;
    for (table::Table* t : {&source, &target})
        if (Status s = t->setOrder("MANV"); !s) return s;
    auto blanks = fieldIndexes(target, kFilledWhenBlank);
    if (!blanks) return blanks.status();
    // Needs no check, as the purge has already failed if manv is absent; sothanglv has had no such
    // test and is checked below.
    const int key = source.fieldIndex("manv");
    const int monthsWorked = source.fieldIndex("sothanglv");
    if (monthsWorked < 0)
        return Status::error(source.path().string() + ": the table has no field sothanglv");

    static const std::string kProgress = text::vni("Chöông trình ñang chuyeån maõ nhaân vieân: ");
    Progress progress = prompter.startProgress(long(source.count()));
    long position = 0;
    for (source.goTop(); !source.eof(); source.skip()) {
        const std::string employee = keyOf(source, key);
        progress.step(++position, kProgress + employee);
        // Counts from the source's value, not the target's, so carrying twice does not add twice:
        // 14 becomes 15 with pay lines and stays 14 without.
        text::Decimal worked = source.getNumber(monthsWorked);
        if (paid->contains(employee)) worked += 1;

        // Leaves the target on the matching row, which the blank tests and writeTo below depend
        // on.
        const bool found = target.seek(source.raw(key), table::SeekMode::Exact);
        RowUpdate update;
        for (const std::string& field : kCopiedAlways) update.copy(field, source);
        update.set("sothanglv", worked);
        for (size_t i = 0; i < kFilledWhenBlank.size(); ++i)
            if (!found || isBlankField(target, (*blanks)[i])) update.copy(kFilledWhenBlank[i], source);
        if (Status s = found ? update.writeTo(target) : update.appendTo(target); !s) return s;
    }
    progress.finish();
    if (Status s = target.close(); !s) return s;
    return source.close();
}

}  // namespace quvel::shell
