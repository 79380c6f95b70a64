// The range dialogs of the program: each builds its RangeDialogForm over the main window, fills
// it from the caller's values, waits until it closes and gives the values back with btv. The
// customer, account and goods-group lookup lists are the catalogs' own lists, handed in.
#pragma once

#include <QPointer>
#include <QWidget>

#include "platform/base/prompter.h"
#include "shell/lookup_lists.h"
#include "shell/reports/range_dialogs.h"
#include "shell/session.h"

namespace quvel::shell::forms {

struct RangeField;

class QtRangeDialogs : public RangeDialogs {
public:
    QtRangeDialogs(QWidget* parent, const Session& session, Prompter& prompter, LookupLists lists)
        : m_parent(parent), m_session(session), m_prompter(prompter), m_lists(std::move(lists)) {}

    KhoangThang khoang_thang(KhoangThang values) override;
    KhoangNgay khoang_ngay(KhoangNgay values) override;
    KhoangNgay1tk khoang_ngay_1tk(KhoangNgay1tk values) override;
    KhoangKhNt khoang_kh_nt(KhoangKhNt values) override;
    Khoang01KhNt khoang_01kh_nt(Khoang01KhNt values) override;
    KhoangKh1 khoang_kh1(KhoangKh1 values) override;
    KhoangTk1 khoang_tk1(KhoangTk1 values) override;
    KhoangNhom khoang_nhom(KhoangNhom values) override;

private:
    struct TwoCodes {
        std::string code1, code2, name1, name2;
        bool btv = false;
    };
    TwoCodes twoCodes(RangeField first, RangeField second, const std::string& value1,
                      const std::string& value2, bool btv);
    data::Period workingMonth() const;

    QPointer<QWidget> m_parent;
    const Session& m_session;
    Prompter& m_prompter;
    LookupLists m_lists;
};

}  // namespace quvel::shell::forms
