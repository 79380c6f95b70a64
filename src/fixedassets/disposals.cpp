/*
 * Keeps the working month's disposals on top of an open asset register. An edit starts in
 * beginEdit, may be filled from a register file by takeFile, and is checked and written by save;
 * prorated gives the depreciation amounts for a partial cost. The register's tables are shared, so
 * lookups hold a KeptRow that puts the current row back. The disposal searches rely on the MAHOSO
 * order that open sets.
 */
#include "fixedassets/disposals.h"

#include "fixedassets/whole_ratio.h"
#include "platform/text/codec.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "shell/catalog/catalog_pattern.h"
#include "shell/catalog/blank_rows.h"
#include "shell/catalog/edited_row.h"
#include "shell/catalog/kept_row.h"

namespace quvel::fixedassets {

namespace {

using shell::EditMode;
using shell::EditResult;
using shell::kRefusalNoteMode;
using text::Decimal;

// The disposal loops compare file numbers with ==, which counts trailing blanks, so a typed number
// is brought to this width before it is looked up: "A1" becomes "A1" and two blanks.
constexpr int kFileNumberWidth = 4;

// The fields copied from the file as they stand; the cost takes the month's change besides.
constexpr const char* kCopiedFields[] = {"matscd", "soluong", "hmlkktcq",
                                         "gtcl",   "khkn",    "hmlk_dn"};

// The initialisers follow the field order of DisposedFile: cost, hmlkktcq, hmlk_dn, khkn. All four
// are Decimals, so a swapped pair would still compile.
DisposedFile disposedFile(const table::Table& file) {
    return {file.getNumber("thanhtien") + file.getNumber("dc_ng"), file.getNumber("hmlkktcq"),
            file.getNumber("hmlk_dn"), file.getNumber("khkn")};
}

// Multiplies before dividing, so rounding happens once, at the end: amount 100, cost 1 and file
// cost 3 give 33. The factor of 1,000,000 turns the whole result into the millionths that
// fromMillionths takes. The file cost is the divisor and must not be zero.
Decimal wholeShare(Decimal amount, Decimal cost, Decimal fileCost) {
    return Decimal::fromMillionths(roundedRatio(whole(amount) * whole(cost), whole(fileCost)) *
                                   1'000'000);
}

// What the month's other disposal rows of a file take (the edited row left out).
struct Taken {
    Decimal soluong, thanhtien;
};

// Seeks the first row of the number and walks on while the number stays the same, which finds them
// all only in MAHOSO order. A number without rows gives zero totals.
Taken takenByOthers(table::Table& rows, const std::string& mahoso, uint32_t edited) {
    const shell::KeptRow kept(rows);
    Taken taken;
    if (!rows.seek(mahoso, table::SeekMode::Exact)) return taken;
    for (; !rows.eof() && rows.getString("mahoso") == mahoso; rows.skip()) {
        // The edited row's stored amounts are about to be replaced, so counting them would charge
        // the file twice. save passes 0 for a new disposal, which stands for no row.
        if (rows.recno() == edited) continue;
        taken.soluong += rows.getNumber("soluong");
        taken.thanhtien += rows.getNumber("thanhtien");
    }
    return taken;
}

// Same walk as takenByOthers, but it stops at the first row that is not the edited one.
bool heldByOthers(table::Table& rows, const std::string& mahoso, uint32_t edited) {
    const shell::KeptRow kept(rows);
    if (!rows.seek(mahoso, table::SeekMode::Exact)) return false;
    for (; !rows.eof() && rows.getString("mahoso") == mahoso; rows.skip())
        if (rows.recno() != edited) return true;
    return false;
}

// The note refusing the row's quantity and cost, naming the field; none when they are right for
// a file of quantity `held` and cost `cost` with what its other rows take.
std::optional<std::string> amountsNote(Decimal soluong, Decimal thanhtien, Decimal held,
                                       Decimal cost, const Taken& others) {
    // The row's own values are judged before what remains, so a wrong sign gets its own note. A
    // quantity of 0 passes while a cost of 0 does not: cost may leave a file without units
    // leaving.
    if (soluong.sign() < 0) return text::vni("Soá löôïng giaûm khoâng ñöôïc aâm");
    if (thanhtien.sign() < 0) return text::vni("Thaønh tieàn giaûm khoâng ñöôïc aâm");
    if (thanhtien.isZero()) return text::vni("Thaønh tieàn giaûm phaûi lôùn hôn 0");
    // For a file of 10 units and cost 1000 whose other rows take 4 and 400, a row of 6 and 600
    // leaves nothing and passes. A row of 6 and 500 leaves no units but a cost of 100, and is
    // refused by the last check.
    const Decimal leftUnits = held - others.soluong - soluong;
    const Decimal leftCost = cost - others.thanhtien - thanhtien;
    if (leftUnits.sign() < 0)
        return text::vni("Soá löôïng giaûm vöôït quaù soá löôïng coøn laïi cuûa hoà sô");
    if (leftCost.sign() < 0)
        return text::vni("Thaønh tieàn giaûm vöôït quaù nguyeân giaù coøn laïi cuûa hoà sô");
    // The roll zeroes the counters of a file without units: its cost must leave with them.
    if (leftUnits.isZero() && !leftCost.isZero())
        return text::vni(
            "Thaønh tieàn giaûm phaûi baèng nguyeân giaù coøn laïi cuûa hoà sô khi giaûm heát soá "
            "löôïng");
    return std::nullopt;
}

}  // namespace

std::optional<ProratedAmounts> prorated(const DisposedFile& file, Decimal cost) {
    // The second test keeps the divisor in wholeShare positive. For a file cost of 1000 with
    // hmlkktcq 300, a cost of 250 gives 75, while a cost of 1000 gives no amounts.
    if (!(cost < file.cost) || file.cost.sign() <= 0) return std::nullopt;
    return ProratedAmounts{wholeShare(file.hmlkktcq, cost, file.cost),
                           wholeShare(file.hmlk_dn, cost, file.cost),
                           wholeShare(file.khkn, cost, file.cost)};
}

std::string keyedField(table::Table& keyed, std::string_view code, std::string_view field) {
    if (text::trimmed(code).empty()) return {};
    const shell::KeptRow kept(keyed);
    // The returned string is built before `kept` is destroyed, so the value comes from the row
    // found and not from the one restored.
    if (!keyed.seek(code, table::SeekMode::Exact)) return {};
    return keyed.getString(field);
}

Result<std::unique_ptr<Disposals>> Disposals::open(AssetRegister& assets) {
    std::unique_ptr<Disposals> disposals(new Disposals(assets));
    table::Table& rows = assets.disposals();
    // The order set here stays in use: takenByOthers and heldByOthers seek by file number in it.
    if (Status s = rows.setOrder("MAHOSO"); !s) return s;
    if (Status s = shell::purgeBlankRows(rows, "mahoso"); !s) return s;
    rows.goTop();
    return disposals;
}

std::optional<DisposalEdit> Disposals::beginEdit(EditMode mode) {
    table::Table& t = rows();
    // Applies to editing alone, since a disposal can be added to an empty list.
    if (mode == EditMode::Edit && (t.eof() || t.bof())) return std::nullopt;
    DisposalEdit edit;
    edit.mode = mode;
    if (mode == EditMode::Add) {
        edit.caption = "Giam ho so tscd";
        edit.disposal = shell::RecordVariables::blank(t.fields());
        return edit;
    }
    edit.caption = "Sua ho so giam tai san";
    edit.disposal = shell::RecordVariables::fromRow(t);
    edit.recno = t.recno();
    edit.storedMahoso = t.getString("mahoso");
    table::Table& files = m_assets.files();
    const shell::KeptRow kept(files);
    // When the register lacks the file, edit.file stays empty and there is nothing to prorate
    // from; the edit still opens.
    if (files.seek(edit.storedMahoso, table::SeekMode::Exact)) edit.file = disposedFile(files);
    return edit;
}

void Disposals::takeFile(DisposalEdit& edit) {
    const table::Table& file = m_assets.files();
    edit.disposal.setText("mahoso", file.getString("mahoso"));
    for (const char* field : kCopiedFields) {
        // The asset code is text and the other copied fields are numbers. Wrapping the literal in
        // a string_view compares characters, where two plain pointers would compare addresses.
        if (field == std::string_view("matscd"))
            edit.disposal.setText(field, file.getString(field));
        else
            edit.disposal.setNumber(field, file.getNumber(field));
    }
    edit.file = disposedFile(file);
    // Quantity and cost both start at the file's full values, so a new disposal begins as one of
    // the whole file. A file of thanhtien 1000 and dc_ng 200 starts at 1200.
    edit.disposal.setNumber("thanhtien", edit.file->cost);
}

EditResult Disposals::save(DisposalEdit& edit, Prompter& prompter) {
    const auto refuse = [&](const std::string& vniNote) {
        prompter.ThongBao1(vniNote, kRefusalNoteMode);
        return EditResult::Refused;
    };
    const std::string mahoso =
        text::padRight(text::trimmed(edit.disposal.text("mahoso")), kFileNumberWidth);
    // Written back before the checks, so the edit keeps the padded number even when the save is
    // refused.
    edit.disposal.setText("mahoso", mahoso);
    if (text::trimmed(mahoso).empty()) return refuse(text::vni("Chöa nhaäp maõ hoà sô"));

    table::Table& files = m_assets.files();
    Decimal held, cost;
    {
        // The inner block ends the KeptRow early: the register is back on its row before the
        // disposals are examined, and `held` and `cost` carry the values out.
        const shell::KeptRow kept(files);
        if (!files.seek(mahoso, table::SeekMode::Exact))
            return refuse(text::vni("Maõ hoà sô chöa coù trong danh muïc"));
        held = files.getNumber("soluong");
        cost = files.getNumber("thanhtien") + files.getNumber("dc_ng");
    }
    table::Table& t = rows();
    const uint32_t edited = edit.mode == EditMode::Edit ? edit.recno : 0;
    if (auto note = amountsNote(edit.disposal.number("soluong"), edit.disposal.number("thanhtien"),
                                held, cost, takenByOthers(t, mahoso, edited)))
        return refuse(*note);

    // Changing a disposal from one file number to another counts as new here, so it is warned
    // about if the other number already has a row; saving it under its stored number is not.
    const bool keepsNumber = edit.mode == EditMode::Edit && mahoso == edit.storedMahoso;
    if (!keepsNumber && heldByOthers(t, mahoso, edited))
        prompter.ThongBao(text::vni("Hoà sô naøy ñaõ giaûm roài!"));
    const Status written = shell::writeEditedRow(edit.disposal, t, edit.mode, edit.recno);
    if (!written) return refuse(text::vniMessage(written.message()));
    return EditResult::Saved;
}

// False covers an empty list, a declined question and a failed delete; the last is the one that
// shows a message.
bool Disposals::remove(Prompter& prompter, std::string_view title) {
    table::Table& t = rows();
    if (t.eof() || t.bof()) return false;
    const std::string question = text::vni("Baïn coù chaéc chaén muoán xoùa hoà sô ") +
                                 text::trimmed(t.getString("mahoso")) + text::vni(" khoâng?");
    if (!prompter.confirm(question, title)) return false;
    if (Status s = shell::deleteMovingOn(t); !s) {
        prompter.ThongBao(text::vniMessage(s.message()), title);
        return false;
    }
    return true;
}

std::string Disposals::fileField(std::string_view mahoso, std::string_view field) {
    return keyedField(m_assets.files(), mahoso, field);
}

// The same field name is used twice: with "mabophan", the file's register row gives the code, then
// the catalog row keyed by it gives its own mabophan. A code the catalog lacks therefore comes out
// blank.
std::string Disposals::fileCode(std::string_view mahoso, std::string_view field,
                                table::Table& catalog) {
    const std::string code = fileField(mahoso, field);
    return keyedField(catalog, code, field);
}

}  // namespace quvel::fixedassets
