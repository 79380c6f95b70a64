// frmTienTrinh: the progress form of every long run. A message line and a ctnprogressbar in a
// frame without title bar, centred over the main window, above the other windows, modeless. The
// bar shows Vitri / (ghTren - ghDuoi) x 100 per cent; each assignment is painted at once.
#pragma once

#include <QWidget>
#include <optional>
#include <string>
#include <string_view>

class QLabel;

namespace quvel::ui {

class CtnProgressBar;

class FrmTienTrinh : public QWidget {
    Q_OBJECT

  public:
    explicit FrmTienTrinh(QWidget* mainWindow = nullptr);

    long ghDuoi() const { return m_ghDuoi; }
    long ghTren() const { return m_ghTren; }
    long vitri() const { return m_vitri; }
    long phantram() const { return m_phantram; }
    const std::string& thongbao() const { return m_thongbao; }

    // New bounds count from the next position; nothing is redrawn.
    void setGhDuoi(long lower) { m_ghDuoi = lower; }
    void setGhTren(long upper) { m_ghTren = upper; }
    // Sets Phantram from the position; 0 while the range is empty.
    void setVitri(long position);
    void setPhantram(long percent);
    void setThongbao(std::string_view vniText);
    // Sets whichever of the two is given.
    void hienthi(std::optional<long> percent, std::optional<std::string_view> vniText);

    // Shows the form without waiting and paints it.
    void open();

    CtnProgressBar* progressBar() const { return m_bar; }
    QString shownMessage() const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QWidget* m_mainWindow;
    QLabel* m_message;
    CtnProgressBar* m_bar;
    long m_ghDuoi = 0;
    long m_ghTren = 100;
    long m_vitri = 0;
    long m_phantram = 0;
    std::string m_thongbao;
};

}  // namespace quvel::ui
