/*
 * Finds vouchers whose posting lines carry different uutien tags. For each voucher kind it first
 * reads the posting lines into memory, grouped by voucher number, then walks the headers in number
 * order and looks each number up in those groups. Lines of a mixed voucher go into the Kqkt
 * findings, which are shown before the next kind starts. A missing field, a failed ordering or a
 * failed preview ends the whole pass, leaving the later kinds unchecked.
 */
#include "closing/merge_tag_check.h"

#include <array>
#include <string>
#include <unordered_map>
#include <vector>

#include "ledger/field_positions.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"

namespace quvel::closing {

namespace {

struct KindTexts {
    std::string progress, finding;
};

// In the order of data::voucherKinds().
const std::array<KindTexts, 7>& kindTexts() {
    static const std::array<KindTexts, 7> texts = {{
        {text::vni("Chöông trình ñang kieåm tra soá phieáu thu laàn 3: "),
         text::vni("Phieáu thu naøy ñaõ bò maùy chuû theâm chi tieát ñònh khoaûn!")},
        {text::vni("Chöông trình ñang kieåm tra soá phieáu chi laàn 3: "),
         text::vni("Phieáu chi naøy ñaõ bò maùy chuû theâm chi tieát ñònh khoaûn")},
        {text::vni("Chöông trình ñang kieåm tra soá phieáu BC laàn 3: "),
         text::vni("Phieáu BC naøy ñaõ bò maùy chuû theâm chi tieát ñònh khoaûn!")},
        {text::vni("Chöông trình ñang kieåm tra soá phieáu BN laàn 3: "),
         text::vni("Phieáu BN naøy ñaõ bò maùy chuû theâm chi tieát ñònh khoaûn")},
        {text::vni("Chöông trình ñang kieåm tra soá phieáu BT laàn 3: "),
         text::vni("Phieáu BT naøy ñaõ bò maùy chuû theâm chi tieát ñònh khoaûn")},
        {text::vni("Chöông trình ñang kieåm tra soá phieáu MT laàn 3: "),
         text::vni("Phieáu MT naøy ñaõ bò maùy chuû theâm chi tieát ñònh khoaûn")},
        {text::vni("Chöông trình ñang kieåm tra soá phieáu TH laàn 3: "),
         text::vni("Phieáu TH naøy ñaõ bò maùy chuû theâm chi tieát ñònh khoaûn")},
    }};
    return texts;
}

// A posting line as this pass reads it.
struct Line {
    std::string tag;  // uutien, all three bytes
    std::string tkno, tkco;
    text::Decimal stno, stco;
};

}  // namespace

Status checkMergeTags(CheckMonth& month, Prompter& prompter) {
    table::Table& ct = month.ct();
    table::Table& ctct = month.ctct();
    ledger::FieldPositions lineField(ctct);
    // The positions are looked up once for all kinds; status() must be asked before any of them is
    // used.
    const int uutien = lineField("uutien"), tkno = lineField("tkno"), tkco = lineField("tkco"),
              stno = lineField("stno"), stco = lineField("stco");
    if (Status missing = lineField.status(); !missing) return missing;
    ledger::FieldPositions headerField(ct);
    const int ngay = headerField("ngay"), nsd = headerField("nsd");
    if (Status missing = headerField.status(); !missing) return missing;

    const auto kinds = data::voucherKinds();
    for (size_t k = 0; k < kinds.size(); ++k) {
        const data::VoucherKindInfo& kind = kinds[k];
        // Texts and kinds are paired by position alone, so a kind added or moved in
        // data::voucherKinds() needs the same change in kindTexts().
        const KindTexts& texts = kindTexts()[k];

        // The kind's lines by voucher number, each voucher's in stored order.
        const int lineNumber = ctct.fieldIndex(kind.numberField);
        if (lineNumber < 0)
            return Status::error(ctct.path().string() + ": the table has no field " +
                                 std::string(kind.numberField));
        // Keyed by the stored bytes, blanks included, so a header finds its lines only when both
        // tables hold the number in the same form. The map is built afresh for each kind because
        // each kind has its own number field.
        std::unordered_map<std::string, std::vector<Line>> byNumber;
        ctct.setFilter({});
        // No index: lines must arrive in stored order, because the first one of a voucher supplies
        // the reference tag.
        if (Status ordered = ctct.setOrder(""); !ordered) return ordered;
        for (ctct.goTop(); !ctct.eof(); ctct.skip()) {
            const std::string_view number = ctct.raw(lineNumber);
            // A line with nothing in this kind's number field takes no part in this kind's round.
            if (text::trimmed(number).empty()) continue;
            byNumber[std::string(number)].push_back(
                {std::string(ctct.raw(uutien)), text::trimRight(ctct.raw(tkno)),
                 text::trimRight(ctct.raw(tkco)), ctct.getNumber(stno), ctct.getNumber(stco)});
        }

        const int headerNumber = ct.fieldIndex(kind.numberField);
        if (headerNumber < 0)
            return Status::error(ct.path().string() + ": the table has no field " +
                                 std::string(kind.numberField));
        ct.setFilter({});
        if (Status ordered = ct.setOrder(kind.numberField); !ordered) return ordered;
        // Counted beforehand to give the progress its total; the test for an empty number must
        // match the one in the walk below, or steps and total would drift apart.
        long headers = 0;
        for (ct.goTop(); !ct.eof(); ct.skip())
            if (!text::trimmed(ct.raw(headerNumber)).empty()) ++headers;

        Progress progress = prompter.startProgress(headers);
        Findings& found = month.findings(ResultTable::Kqkt);
        long findings = 0, steps = 0;
        for (ct.goTop(); !ct.eof(); ct.skip()) {
            const std::string number(ct.raw(headerNumber));
            if (text::trimmed(number).empty()) continue;
            progress.step(++steps, texts.progress + text::trimmed(number));
            const auto lines = byNumber.find(number);
            // A header without posting lines has no tags to compare.
            if (lines == byNumber.end()) continue;
            // A group is created by its first push_back, so front() exists, and the map is not
            // changed during the walk, so the reference stays good.
            const std::string& reference = lines->second.front().tag;
            bool mixed = false;
            // With tags 000, 000, 001 the reference is 000 and the third line makes the voucher
            // mixed; the two 000 lines are then listed and the 001 line is not.
            for (const Line& line : lines->second) mixed = mixed || line.tag != reference;
            if (!mixed) continue;
            ++findings;
            // Only the first listed line carries the voucher's own fields and the finding text;
            // the following rows hold just accounts and amounts. If two headers share a number,
            // the lines are listed under each of them.
            bool first = true;
            for (const Line& line : lines->second) {
                if (line.tag != reference) continue;
                ledger::CheckResultRow row;
                if (first) {
                    row.stt = findings;
                    row.mact = std::string(kind.lineCode);
                    row.soct = number;
                    row.nsd = text::trimRight(ct.raw(nsd));
                    // A stored date that cannot be read becomes a blank one and does not stop the
                    // pass.
                    row.ngayct = Date::fromStored(ct.raw(ngay)).value_or(Date());
                    row.ketqua = texts.finding;
                    first = false;
                }
                row.tkno = line.tkno;
                row.tkco = line.tkco;
                row.stno = line.stno;
                row.stco = line.stco;
                found.add(row);
            }
        }
        progress.finish();
        if (Status shown = month.showFindings(ResultTable::Kqkt, "kqkt_maychu"); !shown)
            return shown;
    }
    return Status::ok();
}

}  // namespace quvel::closing
