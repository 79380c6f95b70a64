/*
 * Runs the three closing dialogs, each on a ClosingDialogForm that lives for one call. Each method
 * adds its rows, calls finish(), fills in the caller's values, blocks in exec() and reads the
 * boxes back by the same names. The boxes are read whichever way the dialog closed, so btv is what
 * tells the caller about the ending.
 */
#include "closing/forms/closing_dialogs_qt.h"

#include "closing/forms/closing_dialog_form.h"
#include "closing/number_shift.h"

namespace quvel::closing::forms {

namespace {

const std::vector<std::string> kYesNo = {"C", "K"};

// Shared by the closing run and its undo, so both dialogs offer the same two switches under the
// same row names.
void addSwitches(ClosingDialogForm& form) {
    form.addChoice("loaikc1", "Keát quûa kinh doanh:", kYesNo, switchWord, "txtKqkd");
    form.addChoice("loaikc2", "Giaù thaønh saûn xuaát:", kYesNo, switchWord, "txtGtsx");
}

// A code outside the shift kinds gives an empty word, which can happen because setChoice() adds
// unlisted values to the list.
std::string kindName(std::string_view code) {
    const ShiftKind* kind = findShiftKind(code);
    return kind ? kind->name : std::string();
}

}  // namespace

KhoangNgayKc QtClosingDialogs::khoang_ngay_kc(KhoangNgayKc values) {
    ClosingDialogForm form(m_parent, m_prompter);
    form.addDate("ngay1", "Ngaøy keát chuyeån:");
    addSwitches(form);
    form.finish();
    // Values go in after the rows exist: a setter whose name has no row does nothing.
    form.setDate("ngay1", values.ngay1);
    form.setChoice("loaikc1", values.loaikc1);
    form.setChoice("loaikc2", values.loaikc2);
    form.exec();
    return {form.date("ngay1"), form.choice("loaikc1"), form.choice("loaikc2"),
            form.btv(values.btv)};
}

KhoangHuyKc QtClosingDialogs::khoang_huy_kc(KhoangHuyKc values) {
    ClosingDialogForm form(m_parent, m_prompter);
    addSwitches(form);
    form.finish();
    form.setChoice("loaikc1", values.loaikc1);
    form.setChoice("loaikc2", values.loaikc2);
    form.exec();
    return {form.choice("loaikc1"), form.choice("loaikc2"), form.btv(values.btv)};
}

KhoangSo2 QtClosingDialogs::khoang_so2(KhoangSo2 values) {
    ClosingDialogForm form(m_parent, m_prompter);
    std::vector<std::string> kinds;
    for (const ShiftKind& kind : shiftKinds()) kinds.emplace_back(kind.code);
    form.addChoice("loaict1", "Söûa chöùng töø:", kinds, kindName, "txtLoai");
    // The three text rows come back padded to four bytes, so an empty one is four blanks and not
    // an empty string.
    form.addText("sophieu1", "Töø soá:", 4);
    form.addText("sophieu2", "Ñeán soá:", 4);
    form.addText("tang_giam", "Taát caû taêng(+), giaûm(-):", 4);
    form.finish();
    form.setChoice("loaict1", values.loaict1);
    form.setText("sophieu1", values.sophieu1);
    form.setText("sophieu2", values.sophieu2);
    form.setText("tang_giam", values.tang_giam);
    form.exec();
    return {form.choice("loaict1"), form.text("sophieu1"), form.text("sophieu2"),
            form.text("tang_giam"), form.btv(values.btv)};
}

}  // namespace quvel::closing::forms
