// Every dialog that holds a choice list, opened on the one form with values its lists show and
// walked with Enter alone from opening to OK: each Enter moves on once, each list's current item
// is the one it shows (none for a typed value outside its choices, never the first in its stead),
// and the dialog gives back the values it showed, whether a value is a later item of its list or,
// in a list that takes typed text, outside it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <functional>
#include <map>

#include "books/book_cover_dialog.h"
#include "books/bulk_print_dialog.h"
#include "books/khoang_ngay1.h"
#include "closing/closing_dialogs.h"
#include "ledger/khoang_cap.h"
#include "ledger/vat_list_dialogs.h"
#include "platform/text/compare.h"
#include "shell/dialogs/forms/dialog_form.h"
#include "statements/khoang_thang_bctc.h"
#include "statements/template_reload_dialogs.h"
#include "support/scripted_prompter.h"

namespace quvel {
namespace {

using Shown = std::map<std::string, std::string>;  // a list's name and the value it shows

struct Walked {
    Shown atOpening;   // what each list showed when the dialog opened
    Shown givenBack;   // each list's value once the dialog closed
    // The lists whose current item is not the one they show (a shown text outside the choices
    // has none current), at opening and once closed.
    std::vector<std::string> offItem;
    bool accepted = false;
    int stuckPresses = 0;  // Enters after which the focus stayed where it was
};

// Opens the form over `description`, presses Enter on the focused box until it closes.
Walked walkWithEnter(shell::DialogDescription& description) {
    testing::ScriptedPrompter prompter;
    const shell::LookupLists lists;
    shell::forms::DialogForm form(nullptr, description, prompter, lists);
    form.show();
    QApplication::setActiveWindow(&form);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
    Walked walked;
    const auto checkItems = [&form, &walked](const char* when) {
        for (const QComboBox* list : form.findChildren<QComboBox*>())
            if (list->currentIndex() != list->findText(list->currentText(), Qt::MatchExactly))
                walked.offItem.push_back(list->objectName().toStdString() + " " + when);
    };
    for (const QComboBox* list : form.findChildren<QComboBox*>())
        walked.atOpening[list->objectName().toStdString()] = list->currentText().toStdString();
    checkItems("at opening");
    for (int press = 0; press < 40 && form.isVisible(); ++press) {
        QWidget* focus = QApplication::focusWidget();
        if (!focus) break;
        QTest::keyClick(focus, Qt::Key_Return);
        QCoreApplication::processEvents();
        if (form.isVisible() && QApplication::focusWidget() == focus) ++walked.stuckPresses;
    }
    checkItems("once closed");
    walked.accepted = !form.isVisible() && form.outcome() == shell::forms::DialogForm::Outcome::Accepted;
    for (const shell::DialogField& field : description.fields)
        if (field.kind == shell::DialogField::Kind::Choice)
            walked.givenBack[field.name] = text::trimRight(*field.text);
    return walked;
}

struct Case {
    std::string label;
    std::function<Walked()> walk;
    Shown shown;  // the values the dialog opens with, as its lists must show them
};

template <class Values>
Case caseOf(std::string label, Values values, Shown shown) {
    return {std::move(label),
            [values]() mutable {
                shell::DialogDescription description = describe(values, shell::DialogPlace{});
                return walkWithEnter(description);
            },
            std::move(shown)};
}

ledger::KhoangDaura sales(const char* ts1, const char* ts2, const char* ts3, const char* ts4,
                          const char* ts5) {
    ledger::KhoangDaura values;
    values.ts1 = ts1, values.ts2 = ts2, values.ts3 = ts3, values.ts4 = ts4, values.ts5 = ts5;
    return values;
}

ledger::KhoangDauvao purchases(const char* flags, const char* ts5) {
    ledger::KhoangDauvao values;
    std::string* members[] = {&values.bc1, &values.bc2, &values.bc3, &values.bc4,
                              &values.bc5, &values.bc6, &values.bc7, &values.bc8};
    for (int i = 0; i < 8; ++i) *members[i] = std::string(1, flags[i]);
    values.ts5 = ts5;
    return values;
}

Shown purchaseShown(const char* flags, const char* ts5) {
    Shown shown{{"ts5", ts5}};
    for (int i = 0; i < 8; ++i) shown["bc" + std::to_string(i + 1)] = std::string(1, flags[i]);
    return shown;
}

statements::KhoangThangBctc statement(const char* kind) {
    return {"01", "2026", "03", "2026", kind, false};
}

books::BiaSosach cover(const char* type) {
    books::BiaSosach values;
    values.th1 = "03", values.nm1 = "2026", values.loaibc1 = type;
    values.sotk1 = values.sotk2 = std::string(8, ' ');
    return values;
}

books::InChungtu bulkPrint(const char* kind) {
    books::InChungtu values;
    values.loaict1 = kind, values.tuso1 = "0001", values.denso1 = "0009";
    return values;
}

books::KhoangNgay1 register1(const char* flags) {
    books::KhoangNgay1 values;
    values.ngay1 = Date(2026, 3, 1), values.ngay2 = Date(2026, 3, 31);
    std::string* members[] = {&values.pt1, &values.pc1, &values.bc1, &values.bn1,
                              &values.bt1, &values.mt1, &values.pk1};
    for (int i = 0; i < 7; ++i) *members[i] = std::string(1, flags[i]);
    return values;
}

Shown registerShown(const char* flags) {
    const char* names[] = {"pt1", "pc1", "bc1", "bn1", "bt1", "mt1", "pk1"};
    Shown shown;
    for (int i = 0; i < 7; ++i) shown[names[i]] = std::string(1, flags[i]);
    return shown;
}

std::vector<Case> cases() {
    closing::KhoangNgayKc closingDate;
    closingDate.ngay1 = Date(2026, 3, 31), closingDate.loaikc1 = "K", closingDate.loaikc2 = "C";
    closing::KhoangHuyKc undo;
    undo.loaikc1 = "K", undo.loaikc2 = "C";
    closing::KhoangSo2 shift;
    shift.loaict1 = "BT", shift.sophieu1 = "0001", shift.sophieu2 = "0009", shift.tang_giam = "1";
    ledger::KhoangCap levels;
    levels.cap1 = "K", levels.cap2 = "C";
    return {
        caseOf("sales list, later items", sales("K", "C", "K", "K", "THONGTU60"),
               {{"ts1", "K"}, {"ts2", "C"}, {"ts3", "K"}, {"ts4", "K"}, {"ts5", "THONGTU60"}}),
        caseOf("sales list, first items", sales("C", "C", "C", "C", "BINHTHUONG"),
               {{"ts1", "C"}, {"ts2", "C"}, {"ts3", "C"}, {"ts4", "C"}, {"ts5", "BINHTHUONG"}}),
        caseOf("sales list, typed outside", sales("X", "K", "C", "K", "TT60"),
               {{"ts1", "X"}, {"ts2", "K"}, {"ts3", "C"}, {"ts4", "K"}, {"ts5", "TT60"}}),
        caseOf("purchase list", purchases("KCKCKCKK", "THONGTU60"),
               purchaseShown("KCKCKCKK", "THONGTU60")),
        caseOf("purchase list, all K", purchases("KKKKKKKK", "BINHTHUONG"),
               purchaseShown("KKKKKKKK", "BINHTHUONG")),
        caseOf("statement NSNN", statement("NSNN"), {{"loaibc1", "NSNN"}}),
        caseOf("statement KQKD48", statement("KQKD48"), {{"loaibc1", "KQKD48"}}),
        caseOf("statement typed outside", statement("CDKT2"), {{"loaibc1", "CDKT2"}}),
        caseOf("template reload TKQT", statements::MauBctc{"TKQT", false}, {{"loaibc1", "TKQT"}}),
        caseOf("template reload CDKT48", statements::MauBctc{"CDKT48", false},
               {{"loaibc1", "CDKT48"}}),
        caseOf("cover SOCAI", cover("SOCAI"), {{"loaibc1", "SOCAI"}}),
        caseOf("cover outside the types", cover("B01"), {{"loaibc1", "B01"}}),
        caseOf("bulk print MT", bulkPrint("MT"), {{"loaict1", "MT"}}),
        caseOf("bulk print outside the kinds", bulkPrint("ZZ"), {{"loaict1", "ZZ"}}),
        caseOf("register switches", register1("KCKKCKC"), registerShown("KCKKCKC")),
        caseOf("closing date", closingDate, {{"loaikc1", "K"}, {"loaikc2", "C"}}),
        caseOf("closing undone", undo, {{"loaikc1", "K"}, {"loaikc2", "C"}}),
        caseOf("number shift", shift, {{"loaict1", "BT"}}),
        caseOf("trial balance levels", levels, {{"cap1", "K"}, {"cap2", "C"}}),
    };
}

TEST(ChoiceWalk, EachDialogWalkedWithEnterGivesBackTheValuesItShowed) {
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.label);
        const Walked walked = c.walk();
        EXPECT_EQ(walked.atOpening, c.shown);
        EXPECT_EQ(walked.givenBack, c.shown);
        EXPECT_TRUE(walked.accepted);
        EXPECT_EQ(walked.stuckPresses, 0);
        EXPECT_EQ(walked.offItem, std::vector<std::string>{});
    }
}

}  // namespace
}  // namespace quvel
