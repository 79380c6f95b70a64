/*
 * Turns the current voucher into the rows and parameters of its printed form. fillVoucherPrint
 * writes the header row and the ND1 body, then intonghop sums the body by account pair, stores the
 * groups in ND111 and puts them back into ND1, which BC51_khac shows twice. The order matters,
 * since the fixed texts read the header row and the grouping reads ND1.
 */
#include "vouchers/print_voucher.h"

#include <algorithm>
#include <vector>

#include "platform/report/table_row_source.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "platform/text/picture.h"
#include "vouchers/print_header.h"
#include "vouchers/print_kind.h"

namespace quvel::vouchers {

namespace {

constexpr int kFixedTextRows = 6;
constexpr int kAccountWidth = 8;

// One ND1 or ND111 row held in memory, which lets the grouping finish before ND1 is zapped. A
// default row has stt 0 and no accounts, and serves as padding.
struct BodyRow {
    long stt = 0;
    std::string tkno, tkco;
    text::Decimal stno, stco;
    std::string diengiai;

    bool hasAccount() const {
        return !text::trimmed(tkno).empty() || !text::trimmed(tkco).empty();
    }
    // Padding keeps the boundary between the two accounts: without it, 111 with 1121 and 1111 with
    // 121 would both join to 1111121.
    std::string pairKey() const {
        return text::padRight(tkno, kAccountWidth) + text::padRight(tkco, kAccountWidth);
    }
};

std::vector<BodyRow> readBody(table::Table& table) {
    std::vector<BodyRow> rows;
    table.setFilter({});
    for (table.goTop(); !table.eof(); table.skip(1))
        rows.push_back({table.getNumber("stt").wholePart(), table.getString("tkno"),
                        table.getString("tkco"), table.getNumber("stno"), table.getNumber("stco"),
                        table.getString("diengiai")});
    return rows;
}

Status appendBody(table::Table& table, const BodyRow& row) {
    Status status = table.append();
    if (status) status = table.replace("stt", text::Decimal(row.stt));
    if (status) status = table.replace("tkno", row.tkno);
    if (status) status = table.replace("tkco", row.tkco);
    if (status) status = table.replace("stno", row.stno);
    if (status) status = table.replace("stco", row.stco);
    if (status) status = table.replace("diengiai", row.diengiai);
    return status;
}

// The six texts printed beside the pairs of a cash or bank voucher. Fields join with the blanks
// of their full width.
std::vector<std::string> fixedTexts(const PrintKind& kind, table::Table& ct, table::Table& nd11) {
    const std::string amount = text::formatPicture(ct.getNumber("sotien"), "@z 999,999,999,999");
    return {
        text::vni("Hoï vaø teân: ") + nd11.getString("tenkh"),
        text::vni("Ñòa chæ    : ") + nd11.getString("diachi"),
        text::vni(kind.reasonLabel) + ct.getString("lydo"),
        text::vni("Soá tieàn    : ") + amount + text::vni(" (Vieát baèng chöõ): ") +
            nd11.getString("tienchu1"),
        nd11.getString("tienchu2"),
        text::vni("Keøm theo: ") + ct.getString("ctkemtheo") + text::vni(" Chöùng töø goác."),
    };
}

long bodyRowsOfSettings(VoucherList& list) {
    table::Table& settings = list.bienchung();
    settings.goTop();
    // Without a settings row the result is 0, which adds no padding rows.
    return settings.eof() ? 0 : settings.getNumber("sdmax").wholePart();
}

}  // namespace

Status fillVoucherPrint(VoucherList& list, Prompter& prompter) {
    if (!list.hasCurrent()) return Status::ok();
    const PrintKind& kind = printKind(list.kind().kind);
    const std::string number = list.currentNumber();
    prompter.ThongBao1(text::vni(kind.note) + number, 400, 0);

    if (Status emptied = emptyPrintTables(list); !emptied) return emptied;
    // The header comes before the texts, because fixedTexts reads name, address and words from the
    // ND11 row appended here.
    if (Status header = writePrintHeader(list, kind.voucherLoaict); !header) return header;
    table::Table& ct = list.ct();
    table::Table& nd11 = list.nd11();
    table::Table& nd1 = list.nd1();
    const bool fixed = kind.body == PrintBody::FixedTexts;
    const std::vector<std::string> texts = fixed ? fixedTexts(kind, ct, nd11)
                                                 : std::vector<std::string>{};
    if (!fixed)
        if (Status status = nd11.replace("ctkemtheo", ct.getString("ctkemtheo")); !status)
            return status;

    // The list shows the current voucher's lines only, in the order they were stored.
    table::Table& lines = list.ctct();
    long count = 0;
    long credited = 0;
    for (lines.goTop(); !lines.eof(); lines.skip(1)) {
        ++count;
        if (!text::trimmed(lines.getString("tkco")).empty()) ++credited;
        BodyRow row{count, lines.getString("tkno"), lines.getString("tkco"),
                    lines.getNumber("stno"), lines.getNumber("stco"), {}};
        // The texts go by line position, so the seventh line and later ones get an empty diengiai.
        if (fixed && count <= kFixedTextRows) row.diengiai = texts[static_cast<size_t>(count - 1)];
        if (!fixed) row.diengiai = lines.getString("diengiai");
        if (Status added = appendBody(nd1, row); !added) return added;
    }
    // Fewer than six lines still need all six texts: with two lines, k runs from 3 to 6 and adds
    // texts[2] to texts[5] on rows without accounts.
    for (long k = count + 1; fixed && k <= kFixedTextRows; ++k)
        if (Status added = appendBody(nd1, {0, {}, {}, {}, {}, texts[static_cast<size_t>(k - 1)]});
            !added)
            return added;
    if (!fixed)
        if (Status status = nd11.replace("sodongdk", text::Decimal(credited)); !status)
            return status;
    Status grouped = intonghop(list);
    // The rewind comes before the result is returned, so a failed grouping also leaves the lines
    // on their first row.
    lines.goTop();
    return grouped;
}

// Works from a copy of ND1 and expects ND111 to be empty, as the groups are appended to it.
Status intonghop(VoucherList& list) {
    const PrintKind& kind = printKind(list.kind().kind);
    const bool fixed = kind.body == PrintBody::FixedTexts;
    table::Table& nd1 = list.nd1();
    table::Table& nd11 = list.nd11();
    table::Table& nd111 = list.nd111();

    const std::vector<BodyRow> body = readBody(nd1);
    std::vector<BodyRow> paired;
    std::copy_if(body.begin(), body.end(), std::back_inserter(paired),
                 [](const BodyRow& row) { return row.hasAccount(); });
    // Stable, so each pair's first-entered line comes first within it.
    std::stable_sort(paired.begin(), paired.end(), [](const BodyRow& a, const BodyRow& b) {
        return a.pairKey() < b.pairKey();
    });

    std::vector<BodyRow> groups;
    for (const BodyRow& row : paired) {
        if (!groups.empty() && groups.back().pairKey() == row.pairKey()) {
            groups.back().stno += row.stno;
            groups.back().stco += row.stco;
            continue;
        }
        BodyRow group = row;
        group.stt = static_cast<long>(groups.size()) + 1;
        if (fixed) group.diengiai.clear();
        groups.push_back(group);
    }

    // The texts belong to row positions and not to pairs, so they are laid back over the sorted
    // groups. One group and six body rows give six rows, the last five without accounts; groups
    // past the sixth keep an empty diengiai.
    if (fixed) {
        for (size_t position = 0; position < body.size() && position < kFixedTextRows;
             ++position) {
            if (position >= groups.size()) groups.push_back({});
            groups[position].diengiai = body[position].diengiai;
        }
        std::string contra;
        long listed = 0;
        // Pairs 1111/131 and 1111/511 with contra side Credit give "131, 511" and sodongdk 2.
        // Padding rows have no account and are skipped.
        for (const BodyRow& group : groups) {
            const std::string account =
                text::trimmed(kind.contra == ContraSide::Credit ? group.tkco : group.tkno);
            if (account.empty()) continue;
            if (listed++ > 0) contra += ", ";
            contra += account;
        }
        nd11.goTop();
        Status status =
            nd11.replace(kind.contra == ContraSide::Credit ? "tkco" : "tkno", contra);
        if (status) status = nd11.replace("sodongdk", text::Decimal(listed));
        if (!status) return status;
    } else {
        // sdmax acts as a minimum: with 8, three groups are padded to eight rows, while ten groups
        // stay ten.
        const long rows = bodyRowsOfSettings(list);
        while (static_cast<long>(groups.size()) < rows) groups.push_back({});
    }

    for (const BodyRow& group : groups)
        if (Status added = appendBody(nd111, group); !added) return added;
    // The ungrouped lines must go first, or the report would print them along with the groups.
    if (Status emptied = nd1.zap(); !emptied) return emptied;
    for (const BodyRow& group : groups)
        if (Status added = appendBody(nd1, group); !added) return added;
    nd1.goTop();
    return Status::ok();
}

Status BC51_khac(VoucherList& list, Prompter& prompter, const PrintTarget& target) {
    if (!list.hasCurrent()) return Status::ok();
    if (Status filled = fillVoucherPrint(list, prompter); !filled) return filled;
    list.nd11().goTop();
    list.nd1().goTop();
    report::TableRowSource rows(list.nd1());
    report::ShowOptions options;
    options.mode = report::ShowMode::PreviewTwice;
    options.parameters = headerParameters(list.nd11(), target.parameters);
    options.betweenCopies = [&prompter] {
        prompter.ThongBao1(text::vni(kSecondCopyNote), 500, 1000);
    };
    return target.reports.show(target.reportFolder, printKind(list.kind().kind).layout, rows,
                               options);
}

}  // namespace quvel::vouchers
