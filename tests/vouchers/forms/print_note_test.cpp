// The note that F12 and F11 show while they make the print data, under the program's own
// prompter and report service: it tells of the work until the preview comes up, and is gone once
// the preview shows, so it neither covers the preview nor holds up its input. The note belongs
// to the main window, which the modal voucher list blocks: it never becomes the active window,
// so losing that is no sign that its work is over.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>

#include "platform/report/preview/qt_report_service.h"
#include "platform/ui/frm_wait1.h"
#include "platform/ui/qt_prompter.h"
#include "support/temp_dir.h"
#include "support/voucher_month.h"
#include "vouchers/forms/print_actions.h"

namespace quvel::vouchers::forms {
namespace {

using data::VoucherKind;
using testing::VoucherMonth;

// The notes up without a time-out: the ones that tell of work in progress.
int workNotesShown() {
    int shown = 0;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* note = qobject_cast<ui::FrmWait1*>(window))
            if (note->isVisible() && note->timeoutMs() == 0) ++shown;
    return shown;
}

// Under X the note, a window of the blocked main window, is never made the active window while
// the modal list is up; off screen it would be. This keeps the news of its activation from it.
class NoteNeverActivated : public QObject {
  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const bool activation = event->type() == QEvent::ActivationChange ||
                                event->type() == QEvent::WindowActivate;
        return activation && qobject_cast<ui::FrmWait1*>(watched) != nullptr;
    }
};

struct PrintKey {
    const char* name;
    int previews;  // F12 shows the voucher twice, one copy after the other
    void (*press)(const ListKeyActions&);
};

class PrintNote : public ::testing::TestWithParam<PrintKey> {};

TEST_P(PrintNote, IsGoneWhenThePreviewShows) {
    VoucherMonth month;
    month.setClosingDay(31);
    month.addVoucher(VoucherKind::PT, "0001");
    month.addLine(VoucherKind::PT, "0001",
                  {{"tkno", "1111"}, {"tkco", "5111"}, {"stno", "1000"}, {"stco", "1000"}});
    month.addInvoice(VoucherKind::PT, "0001", {{"sohd", "0000001"}, {"tienhang", "1000"}});
    auto opened = VoucherList::open(month.dataFolder(), month.period(), VoucherKind::PT);
    ASSERT_TRUE(opened.isOk()) << opened.message();
    VoucherList& list = **opened;

    // As in the program: the notes and the preview belong to the main window, and the key is
    // pressed in the voucher list, a modal form over it.
    QWidget mainWindow;
    mainWindow.resize(900, 600);
    mainWindow.show();
    QDialog listScreen(&mainWindow);
    listScreen.setModal(true);
    listScreen.show();
    QApplication::setActiveWindow(&listScreen);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&listScreen));

    shell::Session session;
    session.drepo = testing::sourceDir() / "resources" / "reports" / "DREPORT";
    ui::QtPrompter prompter(&mainWindow);
    report::preview::QtReportService reports(&mainWindow);
    ListKeyActions actions;
    const PrintFilterServices services{session, prompter, &reports, {}, nullptr};
    addPrintAndFilterActions(actions, list, services);

    NoteNeverActivated asUnderX;
    qApp->installEventFilter(&asUnderX);

    // Each preview, once it is up and active, is looked at and closed.
    std::vector<int> notesOverPreview;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal->objectName() != QLatin1String("reportPreview") ||
            !modal->isActiveWindow())
            return;
        notesOverPreview.push_back(workNotesShown());
        modal->close();
    });
    poll.start();
    GetParam().press(actions);
    poll.stop();

    EXPECT_EQ(notesOverPreview, std::vector<int>(GetParam().previews, 0));
    EXPECT_EQ(workNotesShown(), 0);  // nothing stays over the list either
}

INSTANTIATE_TEST_SUITE_P(
    Keys, PrintNote,
    ::testing::Values(PrintKey{"F12", 2, [](const ListKeyActions& a) { a.print(); }},
                      PrintKey{"F11", 1, [](const ListKeyActions& a) { a.invoiceList(); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quvel::vouchers::forms
