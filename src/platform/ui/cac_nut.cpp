/*
 * Turns a table of entries into a row of push buttons. A click on an entry with a key posts that
 * key to the shared KeyLevels, so button and function key end in the same command; an entry
 * without a key closes the window instead.
 */
#include "platform/ui/cac_nut.h"

#include <QHBoxLayout>
#include <QPushButton>

#include "platform/text/literal.h"
#include "platform/ui/key_levels.h"
#include "platform/ui/screen_text.h"

namespace quvel::ui {

namespace {

// The order here is the order on screen, not that of the numbers: Command5 stands last. Code finds
// a button by its member name, so entries can be moved but not renamed freely.
const BarButton kVoucherBar[] = {
    {"Command1", "\\<Theâm -F2", Qt::Key_F2},        {"Command2", "\\<Söûa -F3", Qt::Key_F3},
    {"Command3", "\\<Xoùa -F8", Qt::Key_F8},         {"Command4", "X\\<em -F12", Qt::Key_F12},
    {"Command6", "Trích \\<loïc -F7", Qt::Key_F7},   {"Command7", "Th\\<oaùt", std::nullopt},
    {"Command8", "Ñònh \\<khoaûn -F5", Qt::Key_F5},  {"Command9", "\\<Hoùa ñôn -F6", Qt::Key_F6},
    {"Command5", "\\<Baûng keâ - F11", Qt::Key_F11},
};

}  // namespace

std::span<const BarButton> voucherBar() { return kVoucherBar; }

// `keys` is kept by reference and must outlive the bar; `bar` is read only during construction.
CacNut::CacNut(KeyLevels& keys, QWidget* parent, std::span<const BarButton> bar)
    : QWidget(parent), m_keys(keys) {
    setObjectName(QStringLiteral("cac_nut"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    for (const BarButton& entry : bar) {
        auto* button =
            new QPushButton(captionText(text::Code::Vni, text::vni(entry.shownVni)), this);
        button->setObjectName(QString::fromLatin1(entry.member));
        button->setAutoDefault(false);
        row->addWidget(button);
        m_buttons.push_back(button);
        if (entry.key) {
            // Copied out of the entry, because the click comes long after the table may have gone.
            const Qt::Key key = *entry.key;
            connect(button, &QPushButton::clicked, this, [this, key] {
                m_keys.post(key);
                window()->update();
            });
        } else {
            // window() is asked at the click, so it is the window that holds the bar then.
            connect(button, &QPushButton::clicked, this, [this] { window()->close(); });
        }
    }
}

QPushButton* CacNut::button(const QString& memberName) const {
    for (QPushButton* button : m_buttons)
        if (button->objectName() == memberName) return button;
    return nullptr;
}

}  // namespace quvel::ui
