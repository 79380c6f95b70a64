/*
 * Shows the progress of work that keeps the caller's thread busy, so the form draws itself without
 * waiting for the event loop. A position is turned into a percentage by the two bounds and passed
 * on to the bar, while hienthi() sets the percentage directly. The values last set are kept beside
 * the child widgets for the getters.
 */
#include "platform/ui/frm_tien_trinh.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPainter>

#include "platform/base/prompter.h"
#include "platform/ui/ctn_progress_bar.h"
#include "platform/ui/placement.h"
#include "platform/ui/screen_text.h"

namespace quvel::ui {

namespace {

constexpr QSize kFormSize(420, 86);
constexpr int kFrameInset = 3;
constexpr int kPadding = 14;
constexpr int kBarHeight = 22;

}  // namespace

FrmTienTrinh::FrmTienTrinh(QWidget* mainWindow)
    : QWidget(mainWindow, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      m_mainWindow(mainWindow) {
    setObjectName(QStringLiteral("frmTienTrinh"));
    setWindowTitle(QStringLiteral("Tien trinh"));
    // Showing the form leaves the active window and its focus as they were.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    setFixedSize(kFormSize);

    m_message = new QLabel(this);
    m_message->setObjectName(QStringLiteral("lblThongBao"));
    m_message->setGeometry(kPadding, kPadding, width() - 2 * kPadding, fontMetrics().height());
    m_bar = new CtnProgressBar(this);
    m_bar->setObjectName(QStringLiteral("Ctnprogressbar1"));
    // bottom() is the label's last row of pixels, hence the 1 before the gap of 8: a label 16 high
    // at 14 ends at 29 and the bar starts at 38.
    m_bar->setGeometry(kPadding, m_message->geometry().bottom() + 1 + 8, width() - 2 * kPadding,
                       kBarHeight);
    // Must follow the creation of m_bar, which this call draws on.
    setVitri(0);
}

void FrmTienTrinh::setVitri(long position) {
    m_vitri = position;
    setPhantram(progressPercent(position, m_ghDuoi, m_ghTren));
}

// m_vitri is left alone, so after a direct call the position and the percentage need not agree.
void FrmTienTrinh::setPhantram(long percent) {
    m_bar->progressing(percent);
    m_phantram = percent;
}

void FrmTienTrinh::setThongbao(std::string_view vniText) {
    m_message->setText(screenText(text::Code::Vni, vniText));
    m_thongbao = std::string(vniText);
    // repaint() draws at once, where update() would wait for an event loop the caller may not
    // reach.
    if (isVisible()) m_message->repaint();
}

void FrmTienTrinh::hienthi(std::optional<long> percent, std::optional<std::string_view> vniText) {
    if (percent) setPhantram(*percent);
    if (vniText) setThongbao(*vniText);
}

// User input is left in the queue, so a click or key cannot start another command in the middle of
// the run.
void FrmTienTrinh::open() {
    placeForm(this, m_mainWindow);
    show();
    raise();
    // The caller's loop does not return to the event loop: let the form appear now.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

QString FrmTienTrinh::shownMessage() const { return m_message->text(); }

void FrmTienTrinh::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    painter.setPen(QPen(palette().windowText().color(), 1));
    // A one-pixel pen draws the right and bottom edges one pixel outside the rectangle, hence the
    // extra 1: at width 420 the line falls on 416 and leaves 3 pixels, as on the left.
    painter.drawRect(rect().adjusted(kFrameInset, kFrameInset, -kFrameInset - 1, -kFrameInset - 1));
}

}  // namespace quvel::ui
