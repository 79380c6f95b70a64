/*
 * Fills the shared launch screen with two columns of buttons and a report list beside them. The
 * buttons run their targets through the base class, while the list reports an index that is looked
 * up in the same target table it was built from.
 */
#include "shell/start/forms/main_launch_screen.h"

#include <QBoxLayout>
#include <QPushButton>

#include "platform/table/table.h"
#include "shell/start/forms/report_list.h"

namespace quvel::shell::forms {

MainLaunchScreen::MainLaunchScreen(ShellContext& context, MainWindow& mainWindow)
    : LaunchScreen(context, mainWindow, true) {
    auto* vouchers = new QVBoxLayout;
    auto* catalogsAndChecks = new QVBoxLayout;
    contentLayout()->addLayout(vouchers);
    contentLayout()->addLayout(catalogsAndChecks);

    // Pictures 1 to 13 stand beside the voucher, catalog and first two check buttons.
    int image = 0;
    for (const auto& target : mainVoucherTargets()) addTargetButton(vouchers, target, ++image);
    for (const auto& target : mainCatalogTargets())
        addTargetButton(catalogsAndChecks, target, ++image);
    // The count carries on from the catalogs: when it stands at 11, the first two checks get 12
    // and 13 and later ones 0, which means no picture.
    for (const auto& target : mainCheckTargets())
        addTargetButton(catalogsAndChecks, target, image < 13 ? ++image : 0);
    vouchers->addStretch();
    catalogsAndChecks->addStretch();

    m_reports = new ReportList(mainReportTargets(), this);
    contentLayout()->addWidget(m_reports);
    connect(m_reports, &ReportList::chosen, this,
            [this](int index) { runTarget(mainReportTargets().at(index), FollowUp::None); });

    const bool severalMachines = table::tableExists(context.session.ddata1, kWorkstationTable);
    // Looked up by control name, so this has to follow the loops that make the buttons.
    for (const char* name : {"Command14", "Command17"})
        button(QString::fromLatin1(name))->setVisible(severalMachines);

    setStartFocus(button(QStringLiteral("Command3")));
}

}  // namespace quvel::shell::forms
