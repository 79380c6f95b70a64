/*
 * Supplies the modal range dialogs by describing their fields, running a RangeDialogForm and
 * reading the entries back. The field name is the key throughout: the name in a RangeField must
 * equal the one passed to setText, setDate, text, date or name. Catalogs are built from the
 * session on each call, so a change of working month shows in the next dialog. Entries are read
 * back however the form closed, so a caller must look at btv before using them.
 */
#include "shell/reports/forms/qt_range_dialogs.h"

#include "platform/text/literal.h"
#include "shell/reports/forms/range_dialog_form.h"

namespace quvel::shell::forms {

namespace {

using Kind = RangeField::Kind;

// Leaves labelCode at its Tcvn3 default, which matches the conversion applied to the label here. A
// VNI label needs another route, such as vniCode.
RangeField plain(Kind kind, const char* name, const char* labelTcvn3) {
    RangeField field;
    field.kind = kind;
    field.name = name;
    field.label = text::tcvn3(labelTcvn3);
    return field;
}

// The label bytes and labelCode must agree on the encoding, because the form decodes the label by
// labelCode. The two wrappers below set both together.
RangeField code(const char* name, std::string label, text::Code labelCode, const char* nameBox,
                LookupCatalog catalog, LookupList list) {
    RangeField field;
    field.kind = Kind::Code;
    field.name = name;
    field.label = std::move(label);
    field.labelCode = labelCode;
    field.nameBox = nameBox;
    field.catalog = std::move(catalog);
    field.list = std::move(list);
    return field;
}

RangeField tcvn3Code(const char* name, const char* label, const char* nameBox, LookupCatalog catalog,
                     LookupList list) {
    return code(name, text::tcvn3(label), text::Code::Tcvn3, nameBox, std::move(catalog), std::move(list));
}

RangeField vniCode(const char* name, const char* label, const char* nameBox, LookupCatalog catalog,
                   LookupList list) {
    return code(name, text::vni(label), text::Code::Vni, nameBox, std::move(catalog), std::move(list));
}

RangeField fromDate() { return plain(Kind::Date, "ngay1", "Tõ ngµy:"); }
RangeField toDate() { return plain(Kind::Date, "ngay2", "§Õn ngµy:"); }

}  // namespace

// If the session's month and year do not parse, falls back to period 1 of data::kFirstYear, so the
// catalog functions still get a usable Period.
data::Period QtRangeDialogs::workingMonth() const {
    auto month = data::parsePeriod(m_session._th, m_session._nm);
    return month ? *month : data::Period{1, data::kFirstYear};
}

// Months and years come back blank-padded to 2 and 4 characters: a th1 of "3" is shown as "3" and
// returned as "3" plus one blank.
KhoangThang QtRangeDialogs::khoang_thang(KhoangThang values) {
    RangeDialogForm form(m_parent, {plain(Kind::Month, "th1", "Tõ th¸ng:"), plain(Kind::Year, "nm1", "N¨m:"),
                                    plain(Kind::Month, "th2", "§Õn th¸ng:"), plain(Kind::Year, "nm2", "N¨m:")},
                         m_prompter);
    form.setText("th1", values.th1);
    form.setText("nm1", values.nm1);
    form.setText("th2", values.th2);
    form.setText("nm2", values.nm2);
    form.exec();
    return {form.text("th1"), form.text("nm1"), form.text("th2"), form.text("nm2"), form.btv(values.btv)};
}

// A box whose text does not parse as a date comes back as a default Date. That can happen after
// Cancel, when the accept check has not run.
KhoangNgay QtRangeDialogs::khoang_ngay(KhoangNgay values) {
    RangeDialogForm form(m_parent, {fromDate(), toDate()}, m_prompter);
    form.setDate("ngay1", values.ngay1);
    form.setDate("ngay2", values.ngay2);
    form.exec();
    return {form.date("ngay1"), form.date("ngay2"), form.btv(values.btv)};
}

// Tensp1 is read from the name box, which only a lookup fills. Setting makh1 beforehand does not
// fill it, so the name can come back empty beside a filled code.
KhoangNgay1tk QtRangeDialogs::khoang_ngay_1tk(KhoangNgay1tk values) {
    RangeDialogForm form(m_parent,
                         {fromDate(), toDate(),
                          vniCode("makh1", "Maõ khaùch haøng:", "Tensp1",
                                  workingMonthCustomers(m_session.ddata1, workingMonth()), m_lists.customers)},
                         m_prompter);
    form.setDate("ngay1", values.ngay1);
    form.setDate("ngay2", values.ngay2);
    form.setText("makh1", values.makh1);
    form.exec();
    return {form.date("ngay1"), form.date("ngay2"), form.text("makh1"), form.name("makh1"),
            form.btv(values.btv)};
}

// The dialogs of two code fields, the second beside the first's catalog.
QtRangeDialogs::TwoCodes QtRangeDialogs::twoCodes(RangeField first, RangeField second,
                                                  const std::string& value1,
                                                  const std::string& value2, bool btv) {
    // The names are copied first because both fields are moved into the form on the next line,
    // while the names are still needed to fill and read it.
    const std::string name1 = first.name, name2 = second.name;
    RangeDialogForm form(m_parent, {std::move(first), std::move(second)}, m_prompter);
    form.setText(name1, value1);
    form.setText(name2, value2);
    form.exec();
    return {form.text(name1), form.text(name2), form.name(name1), form.name(name2), form.btv(btv)};
}

// Both ends look codes up in the same month-range table, so this dialog does not depend on the
// working month, unlike khoang_kh1.
KhoangKhNt QtRangeDialogs::khoang_kh_nt(KhoangKhNt values) {
    const LookupCatalog catalog = monthRangeCustomers(m_session.ddata1);
    const TwoCodes chosen =
        twoCodes(tcvn3Code("makh1", "Tõ m· kh¸ch hµng:", "Tensp1", catalog, m_lists.customers),
                 tcvn3Code("makh2", "§Õn m· kh¸ch hµng:", "Tensp2", catalog, m_lists.customers),
                 values.makh1, values.makh2, values.btv);
    return {chosen.code1, chosen.code2, chosen.name1, chosen.name2, chosen.btv};
}

Khoang01KhNt QtRangeDialogs::khoang_01kh_nt(Khoang01KhNt values) {
    RangeDialogForm form(m_parent,
                         {tcvn3Code("makh1", "M· kh¸ch hµng:", "Tensp1", monthRangeCustomers(m_session.ddata1),
                                    m_lists.customers)},
                         m_prompter);
    form.setText("makh1", values.makh1);
    form.exec();
    return {form.text("makh1"), form.name("makh1"), form.btv(values.btv)};
}

// The names twoCodes returns are dropped, as KhoangKh1 has no members for them. They serve only as
// display in txtTen1 and txtTen2.
KhoangKh1 QtRangeDialogs::khoang_kh1(KhoangKh1 values) {
    const LookupCatalog catalog = workingMonthCustomers(m_session.ddata1, workingMonth());
    const TwoCodes chosen =
        twoCodes(tcvn3Code("makh1", "Tõ m· kh¸ch hµng:", "txtTen1", catalog, m_lists.customers),
                 tcvn3Code("makh2", "§Õn m· kh¸ch hµng:", "txtTen2", catalog, m_lists.customers),
                 values.makh1, values.makh2, values.btv);
    return {chosen.code1, chosen.code2, chosen.btv};
}

// The account catalog is a file per month, so the codes offered are those of the working month.
KhoangTk1 QtRangeDialogs::khoang_tk1(KhoangTk1 values) {
    const LookupCatalog catalog = accountCatalog(m_session.ddata1, workingMonth());
    const TwoCodes chosen =
        twoCodes(vniCode("sotk1", "Töø taøi khoaûn:", "txtTen1", catalog, m_lists.accounts),
                 vniCode("sotk2", "Ñeán taøi khoaûn:", "txtTen2", catalog, m_lists.accounts),
                 values.sotk1, values.sotk2, values.btv);
    return {chosen.code1, chosen.code2, chosen.btv};
}

// Goods groups are looked up in one table for the whole data folder, so no month is passed.
KhoangNhom QtRangeDialogs::khoang_nhom(KhoangNhom values) {
    const LookupCatalog catalog = goodsGroupCatalog(m_session.ddata1);
    const TwoCodes chosen =
        twoCodes(vniCode("manhom1", "Töø nhoùm:", "txtTen1", catalog, m_lists.goodsGroups),
                 vniCode("manhom2", "Ñeán nhoùm:", "txtTen2", catalog, m_lists.goodsGroups),
                 values.manhom1, values.manhom2, values.btv);
    return {chosen.code1, chosen.code2, chosen.btv};
}

}  // namespace quvel::shell::forms
