#include "vouchers/invoice_procedures.h"

#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "vouchers/header_procedures.h"
#include "vouchers/invoice_kind.h"

namespace quvel::vouchers {

namespace {

using text::Decimal;

constexpr int kNoteMode = 301;
constexpr std::string_view kLegend = " (F2 hoÆc Enter-Thªm | F3-Söa | F8-Xãa)";
constexpr std::string_view kNoAmount = "Chöa nhaäp tieàn haøng hoaëc VAT";

int fail(Prompter& prompter, const Status& status) {
    prompter.ThongBao(status.message());
    return kRefused;
}

std::string settingNamed(VoucherList& list, std::string_view field) {
    table::Table& settings = list.bienchung();
    settings.goTop();
    return settings.eof() ? std::string() : settings.getString(field);
}

// `count` right-aligned in `width` positions; asterisks when it does not fit.
std::string rightAligned(int count, int width) {
    const std::string digits = std::to_string(count);
    if (static_cast<int>(digits.size()) > width) return std::string(width, '*');
    return std::string(width - digits.size(), ' ') + digits;
}

// The purchase side names its documents by the type of the first counted line.
std::string purchasePrefix(std::string_view type) {
    const std::string_view first = type.substr(0, std::min<size_t>(2, type.size()));
    if (first == "GT") return text::vni("Hoaù ñôn: ");
    if (first == "GN") return text::vni("Giaáy noäp tieàn: ");
    if (first == "BL") return text::vni("Bieân lai: ");
    if (first == "TK") return text::vni("Tôø khai HQ: ");
    return text::vni("Soá CT: ");
}

bool isCurrentLine(table::Table& table) { return !table.eof() && !table.bof(); }

Status writeInvoice(VoucherList& list, table::Table& table, const InvoiceDraft& draft) {
    const std::pair<std::string_view, const std::string*> texts[] = {
        {"loaihd", &draft.loaihd}, {"kyhieu", &draft.kyhieu},     {"sohd", &draft.sohd},
        {"makh", &draft.makh},     {"manhom", &draft.manhom},     {"tennhom", &draft.tennhom},
        {"dvnt", &draft.dvnt},     {"khaithue", &draft.khaithue}, {"phanloai", &draft.phanloai},
        {"ghichu", &draft.ghichu}};
    const std::pair<std::string_view, Decimal> amounts[] = {{"tienhang", draft.tienhang},
                                                            {"ts", draft.ts},
                                                            {"thuevat", draft.thuevat},
                                                            {"tongcongnt", draft.tongcongnt}};
    Status status = table.replace(list.numberField(), list.currentNumber());
    if (status) status = table.replace("ngayhd", draft.ngayhd);
    for (const auto& [field, value] : texts) {
        if (!status) break;
        const int index = table.fieldIndex(field);
        if (index < 0) continue;  // tennhom on HDDR only, phanloai on HDDV, ghichu on HDDR
        const int width = table.fields()[static_cast<size_t>(index)].width;
        if (static_cast<int>(text::trimRight(*value).size()) > width)
            return Status::error("the field " + std::string(field) + " holds at most " +
                                 std::to_string(width) + " characters");
        status = table.replace(field, text::padRight(*value, width));
    }
    for (const auto& [field, value] : amounts) {
        if (!status) break;
        status = table.replace(field, value);
    }
    return status;
}

}  // namespace

std::string attachedDocuments(std::string_view listText, int count) {
    std::string result(listText);
    if (result.size() < 45)
        result = text::padRight(result, 45) + "(";
    else
        result = result.substr(0, 41) + "... (";
    return result + rightAligned(count, 3) + ")";
}

std::string invoiceCountText(int count) {
    if (count < 1) return {};
    return text::vni("Toång coäng (") + rightAligned(count, 4) + text::vni(" HÑ") + ")";
}

std::string invoiceListTitle(VoucherList& list) {
    const InvoiceKind* kind = invoiceKind(list.kind().kind);
    if (!kind) return {};
    return text::tcvn3(kind->listTitle) + list.currentNumber() + text::tcvn3(kLegend);
}

std::optional<InvoiceDraft> prepareInvoice(VoucherList& list, EditMode mode) {
    const InvoiceKind* kind = invoiceKind(list.kind().kind);
    table::Table* table = list.ctcthd();
    if (!kind || !table || !list.hasCurrent()) return std::nullopt;
    const bool current = isCurrentLine(*table);
    if (mode == EditMode::Edit && !current) return std::nullopt;

    InvoiceDraft draft;
    draft.mode = mode;
    draft.caption = text::tcvn3(mode == EditMode::Add ? kind->addCaption : kind->editCaption);
    auto field = [&](std::string_view name) {
        return current && table->fieldIndex(name) >= 0 ? text::trimRight(table->getString(name))
                                                       : std::string();
    };
    if (mode == EditMode::Edit) {
        draft.recno = table->recno();
        draft.number = table->getString(list.numberField());
        draft.loaihd = field("loaihd");
        draft.kyhieu = field("kyhieu");
        draft.sohd = field("sohd");
        draft.ngayhd = table->getDate("ngayhd");
        draft.makh = field("makh");
        draft.manhom = field("manhom");
        draft.tennhom = field("tennhom");
        draft.tienhang = table->getNumber("tienhang");
        draft.ts = table->getNumber("ts");
        draft.thuevat = table->getNumber("thuevat");
        draft.tongcongnt = table->getNumber("tongcongnt");
        draft.dvnt = table->getString("dvnt");
        draft.khaithue = field("khaithue");
        draft.phanloai = field("phanloai");
        draft.ghichu = field("ghichu");
        return draft;
    }
    table::Table& ct = list.ct();
    draft.number = list.currentNumber();
    draft.ngayhd = current ? table->getDate("ngayhd") : Date();
    if (draft.ngayhd.isBlank()) draft.ngayhd = ct.getDate("ngay");
    draft.makh = field("makh");
    if (text::trimmed(draft.makh).empty()) draft.makh = text::trimRight(ct.getString("makh"));
    draft.khaithue = field("khaithue");
    if (text::trimmed(draft.khaithue).empty()) draft.khaithue = "C";
    if (kind->salesSide) {
        draft.loaihd = text::trimRight(settingNamed(list, "loaihd"));
        draft.kyhieu = text::trimRight(settingNamed(list, "kyhieu"));
        draft.manhom = text::trimRight(settingNamed(list, "manhom"));
    } else {
        draft.loaihd = field("loaihd");
        draft.kyhieu = field("kyhieu");
        draft.manhom = field("manhom");
        draft.phanloai = field("phanloai");
        if (text::trimmed(draft.phanloai).empty()) draft.phanloai = "01";
    }
    draft.dvnt = "   ";
    return draft;
}

int saveInvoice(VoucherList& list, InvoiceDraft& draft, Prompter& prompter,
                std::string_view programTitle) {
    const InvoiceKind* kind = invoiceKind(list.kind().kind);
    table::Table* table = list.ctcthd();
    if (!kind || !table || !list.hasCurrent()) return kRefused;
    if (text::trimmed(draft.sohd).empty()) {
        prompter.ThongBao1(text::vni("Chöa nhaäp soá hoùa ñôn"), kNoteMode);
        return kRefused;
    }
    if (kind->salesSide) {
        // Only an invoice without amount and VAT is a cancelled one; amounts that merely add up
        // to zero are an ordinary invoice.
        if (draft.tienhang.isZero() && draft.thuevat.isZero()) {
            prompter.ThongBao(text::vni(kNoAmount));
            const std::string question = text::vni("Baïn coù muoán keâ khai huûy hoùa ñôn: ") +
                                         text::trimmed(draft.sohd) + text::vni(" naøy khoâng?");
            if (!prompter.confirm(question, programTitle)) {
                prompter.ThongBao1(text::vni(kNoAmount), kNoteMode);
                return kRefused;
            }
            draft.ghichu = text::vni("Huûy");
        } else {
            draft.ghichu.clear();
        }
    } else if ((draft.tienhang + draft.thuevat).isZero()) {
        prompter.ThongBao1(text::vni(kNoAmount), kNoteMode);
        return kRefused;
    }

    if (draft.mode == EditMode::Edit) {
        if (!table->go(draft.recno))
            return fail(prompter, Status::error(table->path().string() + ", row " +
                                                std::to_string(draft.recno) +
                                                ": the invoice line is no longer there"));
    } else if (Status status = table->append(); !status) {
        return fail(prompter, status);
    }
    const uint32_t recno = table->recno();
    if (Status status = writeInvoice(list, *table, draft); !status) {
        // A new row that could not be filled is taken back.
        if (draft.mode == EditMode::Add) table->deleteCurrent();
        return fail(prompter, status);
    }
    table->go(recno);
    return kSaved;
}

void deleteInvoice(VoucherList& list, Prompter& prompter, std::string_view programTitle) {
    table::Table* table = list.ctcthd();
    if (!table || !isCurrentLine(*table)) return;
    const std::string question = text::vni("Baïn coù chaéc chaén muoán xoaù chi tieát: ") +
                                 text::trimmed(table->getString("sohd")) + text::vni(" khoâng?");
    if (!prompter.confirm(question, programTitle)) return;
    const uint32_t recno = table->recno();
    table->skip(1);
    const uint32_t next = table->eof() ? 0 : table->recno();
    table->go(recno);
    if (Status status = table->deleteCurrent(); !status) {
        prompter.ThongBao(status.message());
        table->go(recno);
        return;
    }
    if (next == 0 || !table->go(next)) table->goBottom();
}

Status closeInvoices(VoucherList& list) {
    const InvoiceKind* kind = invoiceKind(list.kind().kind);
    table::Table* table = list.ctcthd();
    if (!kind || !table || !list.hasCurrent()) return Status::ok();
    table::Table& ct = list.ct();
    const std::string number = list.currentNumber();
    const Date date = ct.getDate("ngay");
    const std::string_view lineCode = list.kind().lineCode;
    Decimal goods, vat;
    int count = 0;
    std::string listText;
    for (table->goTop(); !table->eof(); table->skip(1)) {
        const Decimal lineGoods = table->getNumber("tienhang");
        const Decimal lineVat = table->getNumber("thuevat");
        goods += lineGoods;
        vat += lineVat;
        if (!(lineGoods + lineVat).isZero()) {
            if (++count == 1)
                listText = kind->salesSide ? text::vni("Hoaù ñôn: ")
                                           : purchasePrefix(table->getString("loaihd"));
            else
                listText += ", ";
            listText += text::trimRight(table->getString("sohd"));
        }
        Status status = table->replace("loaict", lineCode);
        if (status) status = table->replace("soct", number);
        if (status) status = table->replace("ngayct", date);
        if (status) status = table->replace("tongcong", lineGoods + lineVat);
        if (status && kind->closingNamesGroup) {
            table::Table& nhom = list.nhom();
            const std::string group = table->getString("manhom");
            const bool found =
                !text::trimmed(group).empty() && nhom.seek(group, table::SeekMode::Exact);
            status =
                table->replace("tennhom", found ? nhom.getString("tennhom") : std::string(25, ' '));
        }
        if (!status) return status;
    }
    table->goTop();
    const Decimal total = goods + vat;
    Status status = Status::ok();
    if (count > 0)
        status = ct.replace("ctkemtheo", text::padRight(attachedDocuments(listText, count), 60));
    if (status) status = ct.replace("tienhang", goods);
    if (status) status = ct.replace("thuevat", vat);
    if (status) status = ct.replace("tongcong", total);
    const bool mismatch = !total.isZero() && ct.getNumber("sotien").abs() != total.abs();
    if (status) status = ct.replace("ks", Decimal(mismatch ? 1 : 0));
    if (status) status = ct.replace("tong_sohd", text::padRight(invoiceCountText(count), 21));
    return status;
}

}  // namespace quvel::vouchers
