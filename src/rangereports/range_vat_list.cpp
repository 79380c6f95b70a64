/*
 * Runs the four VAT lists over a range of months through two shared flows, one for the plain lists
 * and one for the lists by goods group. Both flows ask and consolidate the range first, then ask
 * their own dialog, read the consolidated tables back from the data folder and hand the rows to
 * showVatList. A Side record carries what differs between sales and purchases, so the flows hold
 * no sales or purchase branches. The order matters: the tables and the range settings are read
 * only after the gathering has succeeded.
 */
#include "rangereports/range_vat_list.h"

#include <algorithm>
#include <unordered_map>

#include "ledger/consolidation.h"
#include "ledger/range_period.h"
#include "ledger/vat_list_report.h"
#include "platform/table/table.h"
#include "platform/text/codec.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "shell/program_run.h"
#include "shell/reports/khoang_catalog.h"
#include "shell/reports/range_settings.h"
#include "shell/reports/report_run.h"

namespace quvel::rangereports {

namespace {

namespace fs = std::filesystem;

// The width the group codes are compared at.
constexpr size_t kGroupCodeWidth = 15;

// Brings codes of different lengths to one width, so that "A1" and "A1" with trailing blanks
// compare equal. A code longer than the width is kept whole, not cut.
std::string padded(std::string code) {
    if (code.size() < kGroupCodeWidth) code.resize(kGroupCodeWidth, ' ');
    return code;
}

// What differs between the sales and the purchase lists.
struct Side {
    std::string_view program;     // its consolidation variant
    std::string_view lineTable;   // HDDRTH, HDDVTH
    std::string_view layout;      // the report layout
    std::string_view exportName;  // the export copy
    bool notes = false;           // ghichu copied
    const char* lineLead;         // the progress text before sohd (VNI)
    const char* groupLead;        // the progress text before manhom (VNI)
};

// The reference returned is to a static local, so it stays valid for the whole run that uses it.
const Side& salesSide(bool grouped) {
    static const Side plain{
        "bk_02gtgt_nt",
        "HDDRTH",
        "bk_02gtgt_nt",
        "bk_02gtgt",
        true,
        "Chöông trình ñang laäp baûng keâ haøng hoùa, dv baùn ra tôùi hoùa ñôn soá: ",
        "Chöông trình ñang laäp baûng keâ haøng hoùa, dv baùn ra nhoùm: "};
    // Only the consolidation variant differs from the plain list; the table, layout, export name
    // and progress texts are copied, so a change to them in plain reaches both lists.
    static const Side byGroup = [] {
        Side side = plain;
        side.program = "bk_02gtgt_nhom";
        return side;
    }();
    return grouped ? byGroup : plain;
}

const Side& purchaseSide(bool grouped) {
    static const Side plain{
        "bk_03gtgt_nt",
        "HDDVTH",
        "bk_03gtgt_nt",
        "bk_03gtgt",
        false,
        "Chöông trình ñang laäp baûng keâ haøng hoùa, dv mua vaøo tôùi hoùa ñôn soá: ",
        "Chöông trình ñang laäp baûng keâ haøng hoùa, dv mua vaøo nhoùm: "};
    // As on the sales side, the group list shares everything with the plain one except the variant
    // it gathers with.
    static const Side byGroup = [] {
        Side side = plain;
        side.program = "bk_03gtgt_nhom";
        return side;
    }();
    return grouped ? byGroup : plain;
}

// The gathered range as the lists read it.
struct RangeVatSource {
    ledger::VatListSource source;
    std::vector<VatGoodsGroup> groups;  // NHOMDM in stored order
    std::string title;
};

// Reads the whole catalog into memory in stored order. A failed close counts as a failed read, and
// the groups already read are then dropped.
Result<std::vector<VatGoodsGroup>> readGroups(const fs::path& file) {
    auto groups = table::Table::open(file, nullptr, table::OpenMode::ReadOnly);
    if (!groups) return groups.status();
    std::vector<VatGoodsGroup> read;
    for ((*groups)->goTop(); !(*groups)->eof(); (*groups)->skip())
        read.push_back({(*groups)->getString("manhom"), (*groups)->getString("tennhom")});
    if (Status closed = (*groups)->close(); !closed) return closed;
    return read;
}

// Call this after askAndGather: it reads the consolidated tables and builds the title from the
// range kept in the settings, so an earlier call would not see the range of this run.
Result<RangeVatSource> readRangeSource(const fs::path& dataFolder, const Side& side) {
    RangeVatSource read;
    const fs::path groupFile = table::resolveTableFile(dataFolder, "NHOMDM.DBF");
    auto source = ledger::readVatListSource(
        table::resolveTableFile(dataFolder, std::string(side.lineTable) + ".DBF"),
        table::resolveTableFile(dataFolder, "KHTH.DBF"), groupFile);
    if (!source) return source.status();
    read.source = std::move(*source);
    // Clearing the fields here, before any row is built, keeps them out of both kinds of list
    // without a test further on.
    for (ledger::VatInvoiceLine& line : read.source.lines) {
        if (!side.notes) line.ghichu.clear();
        line.phanloai.clear();  // the plain and group lists carry no class
    }
    // The catalog is read a second time because the group list needs its rows as a sequence to
    // select and sort, apart from the names already in the source. The plain list leaves these
    // groups unused.
    auto groups = readGroups(groupFile);
    if (!groups) return groups.status();
    read.groups = std::move(*groups);
    auto from = shell::readSettingText(dataFolder, "tuthang");
    if (!from) return from.status();
    auto to = shell::readSettingText(dataFolder, "denthang");
    if (!to) return to.status();
    read.title = ledger::vatRangeTitle(*from, *to);
    return read;
}

// The range asked and gathered; nothing when the run ends there (its messages shown).
Result<bool> askAndGather(shell::ShellContext& context, shell::DialogService& dialogs,
                          const Side& side) {
    // There are three outcomes to tell apart: a failure status, already shown to the user; false,
    // when the run should end quietly; and true, when the tables are ready to read.
    const shell::Session& session = context.session;
    auto asked = ledger::askMonthRange(session.ddata1, context.prompter, dialogs);
    if (!asked)
        return shell::tellFailure(context,
                                  "Không đọc hay ghi được khoảng tháng đã chọn: ", asked.status());
    if (!asked->btv) return false;
    // The variant comes from side.program, not from the layout name, so bk_02gtgt_nhom gathers by
    // its own variant while printing with the layout bk_02gtgt_nt. The name must be one that
    // consolidationVariant knows, since its result is dereferenced at once.
    auto gathered =
        ledger::consolidate(session.ddata1, asked->period,
                            *ledger::consolidationVariant(side.program), context.prompter);
    if (!gathered)
        return shell::tellFailure(context,
                                  "Không tổng hợp được số liệu các tháng: ", gathered.status());
    return true;
}

// Switches is the dialog's variable set and must have btv and ts5; filterOf turns the user's
// answers into the test that thins the lines. The template lets sales and purchases keep different
// switches in one flow.
template <class Switches>
Status plainRangeList(shell::ShellContext& context, report::ReportService& reports,
                      shell::DialogService& dialogs, const Side& side,
                      const std::function<ledger::VatLineFilter(const Switches&)>& filterOf) {
    shell::ProgramRun run(context);
    const shell::Session& session = context.session;
    auto gathered = askAndGather(context, dialogs, side);
    if (!gathered) return gathered.status();
    if (!*gathered) return Status::ok();

    // The dialog opens with the layout switch already filled, because a switch left blank ends the
    // run below.
    Switches presets;
    presets.ts5 = std::string(ledger::kPlainVatLayout);  // the only layout these lists have
    const Switches chosen = dialogs.ask(presets);
    if (!chosen.btv || ledger::hasBlankSwitch(chosen)) return Status::ok();

    auto read = readRangeSource(session.ddata1, side);
    if (!read)
        return shell::tellFailure(context, "Không đọc được hóa đơn đã tổng hợp: ", read.status());
    const ledger::VatListSource& source = read->source;
    // The progress total is the number of lines read, before the filter thins them.
    Progress progress = context.prompter.startProgress(static_cast<long>(source.lines.size()));
    const std::vector<ledger::VatListRow> rows =
        ledger::plainVatList(source.lines, source.names, read->title, filterOf(chosen),
                             {&progress, text::vni(side.lineLead)});
    progress.finish();
    return ledger::showVatList(context, reports, rows, side.layout, side.exportName,
                               shell::companyParameters(session));
}

// Same course as plainRangeList, but the second dialog asks for two group codes and no filter is
// applied to the lines.
Status groupRangeList(shell::ShellContext& context, report::ReportService& reports,
                      shell::DialogService& dialogs, const Side& side) {
    shell::ProgramRun run(context);
    const shell::Session& session = context.session;
    auto gathered = askAndGather(context, dialogs, side);
    if (!gathered) return gathered.status();
    if (!*gathered) return Status::ok();

    const shell::KhoangNhom chosen = dialogs.ask(shell::KhoangNhom{});
    if (!chosen.btv) return Status::ok();
    // Blank codes are caught before the tables are read. Without this test a blank upper code
    // would pad to 15 blanks and sort below ordinary codes, giving an empty list with no reason
    // told.
    if (const std::optional<std::string> blank = blankGroupNote(chosen.manhom1, chosen.manhom2)) {
        context.prompter.ThongBao(*blank);
        return Status::ok();
    }

    auto read = readRangeSource(session.ddata1, side);
    if (!read)
        return shell::tellFailure(context, "Không đọc được hóa đơn đã tổng hợp: ", read.status());
    // No total is given yet: groupVatList sets it once it knows how many groups lie in the range.
    Progress progress = context.prompter.startProgress();
    const std::vector<ledger::VatListRow> rows =
        groupVatList(read->source.lines, read->source.names, read->groups, chosen.manhom1,
                     chosen.manhom2, read->title, &progress, text::vni(side.groupLead));
    progress.finish();
    return ledger::showVatList(context, reports, rows, side.layout, side.exportName,
                               shell::companyParameters(session));
}

}  // namespace

// A code made of blanks alone counts as missing. For "A1" and "  " the note names only "Đến nhóm";
// for two blank codes it names both boxes.
std::optional<std::string> blankGroupNote(std::string_view from, std::string_view to) {
    const bool noFrom = text::trimmed(from).empty(), noTo = text::trimmed(to).empty();
    if (!noFrom && !noTo) return std::nullopt;
    // The text for two missing boxes carries its own inner quotes, because the message below adds
    // only the outermost pair.
    const char* missing = noFrom && noTo ? "Từ nhóm\" và \"Đến nhóm"
                          : noFrom       ? "Từ nhóm"
                                         : "Đến nhóm";
    return text::vniMessage(std::string("Chưa nhập \"") + missing +
                            "\": bảng kê theo nhóm hàng không được lập.");
}

std::vector<ledger::VatListRow> groupVatList(const std::vector<ledger::VatInvoiceLine>& lines,
                                             const ledger::VatListNames& names,
                                             const std::vector<VatGoodsGroup>& groups,
                                             const std::string& from, const std::string& to,
                                             const std::string& title, Progress* progress,
                                             const std::string& lead) {
    // With "A1" to "A2", "A15" is in the range, since '1' sorts before '2', but "A20" is not,
    // since '0' sorts after the blank that pads "A2". When the lower code sorts after the upper
    // one, no group is chosen and the list is empty.
    const std::string low = padded(from), high = padded(to);
    std::vector<const VatGoodsGroup*> chosen;
    for (const VatGoodsGroup& group : groups) {
        const std::string code = padded(group.manhom);
        if (low <= code && code <= high) chosen.push_back(&group);
    }
    // The sort uses the same padded form as the range test, so both agree on the order; groups
    // with equal codes keep their catalog order.
    std::stable_sort(chosen.begin(), chosen.end(),
                     [](const VatGoodsGroup* a, const VatGoodsGroup* b) {
                         return padded(a->manhom) < padded(b->manhom);
                     });
    if (progress) progress->setUpper(static_cast<long>(chosen.size()));

    // The lines by their group, each group's in the table's order.
    std::unordered_map<std::string, std::vector<ledger::VatInvoiceLine>> byGroup;
    // Keys are trimmed on the right only, as the group codes are below, so trailing blanks do not
    // prevent a match but leading blanks still count.
    for (const ledger::VatInvoiceLine& line : lines)
        byGroup[text::trimRight(line.manhom)].push_back(line);

    std::vector<ledger::VatListRow> rows;
    long position = 0;
    for (const VatGoodsGroup* group : chosen) {
        const std::string code = text::trimRight(group->manhom);
        // The step comes before the test for lines, so groups without any still advance the
        // progress and it reaches its total.
        if (progress) progress->step(++position, lead + code);
        const auto found = byGroup.find(code);
        // Lines with a blank group are gathered under the empty key; the test on code keeps them
        // out even if the catalog has a row with a blank code.
        if (code.empty() || found == byGroup.end()) continue;
        // Each group's lines go through the plain list with no filter, which gives them its order.
        // The number is then set from the rows collected so far: after a first group of 3 rows,
        // the second group starts at 4.
        for (ledger::VatListRow& row : ledger::plainVatList(found->second, names, title, nullptr)) {
            row.tennhom = group->tennhom;
            row.stt = static_cast<int>(rows.size()) + 1;
            rows.push_back(std::move(row));
        }
    }
    return rows;
}

Status bk_02gtgt_nt(shell::ShellContext& context, report::ReportService& reports,
                    shell::DialogService& dialogs) {
    // The switch type is named explicitly because it cannot be deduced from a lambda passed as a
    // std::function.
    return plainRangeList<ledger::KhoangDaura>(
        context, reports, dialogs, salesSide(false),
        [](const ledger::KhoangDaura& chosen) { return ledger::salesSwitchFilter(chosen); });
}

Status bk_03gtgt_nt(shell::ShellContext& context, report::ReportService& reports,
                    shell::DialogService& dialogs) {
    // Purchases have their own dialog type and filter, paired here with the purchase side; the
    // three must be changed together.
    return plainRangeList<ledger::KhoangDauvao>(
        context, reports, dialogs, purchaseSide(false),
        [](const ledger::KhoangDauvao& chosen) { return ledger::purchaseSwitchFilter(chosen); });
}

Status bk_02gtgt_nhom(shell::ShellContext& context, report::ReportService& reports,
                      shell::DialogService& dialogs) {
    // The true picks the grouped variant for the gathering; the group flow takes no switch type.
    return groupRangeList(context, reports, dialogs, salesSide(true));
}

Status bk_03gtgt_nhom(shell::ShellContext& context, report::ReportService& reports,
                      shell::DialogService& dialogs) {
    return groupRangeList(context, reports, dialogs, purchaseSide(true));
}

}  // namespace quvel::rangereports
