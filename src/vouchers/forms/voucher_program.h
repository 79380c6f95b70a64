// The list programs of the seven voucher kinds, as the command registry starts them: the menu is
// disabled, the list screen of the kind opens on the working month and keeps its keys while
// it is open, and when it closes the month's core tables are backed up (origin marks blanked on
// a single machine) and the menu is rebuilt.
#pragma once

#include <QPointer>
#include <QWidget>

#include "data/voucher_kind.h"
#include "platform/report/report_service.h"
#include "shell/shell_context.h"
#include "vouchers/forms/voucher_list_screen.h"

namespace quvel::vouchers::forms {

struct VoucherProgramEnv {
    shell::ShellContext& shell;
    ui::KeyLevels& keys;
    QPointer<QWidget> mainWindow;
    shell::LookupList customers;  // the customer catalog's lookup list
    ListKeyActions actions;       // F5, F6, F7, F11, F12
    report::ReportService* reports = nullptr;  // the prints of F11 and F12
    shell::LookupList accounts;                // the chart's lookup list, for the filter
    shell::LookupList goodsGroups;             // the goods groups' lookup list, for the filter
    shell::LookupList activities;              // the activities' lookup list, for the lines
};

void runVoucherProgram(data::VoucherKind kind, const VoucherProgramEnv& env);

void cn_phieuthu(const VoucherProgramEnv& env);   // cash receipts
void cn_phieuchi(const VoucherProgramEnv& env);   // cash payments
void cn_baoco(const VoucherProgramEnv& env);      // bank credit notes
void cn_baono(const VoucherProgramEnv& env);      // bank debit notes
void cn_banthieu(const VoucherProgramEnv& env);   // credit sales
void cn_muathieu(const VoucherProgramEnv& env);   // credit purchases
void cn_phieukhac(const VoucherProgramEnv& env);  // other vouchers

// Registers the seven programs under their names (cn_phieuthu ...) in env.shell.registry.
// Requires: everything `env` refers to outlives the registry's use of it.
void registerVoucherPrograms(const VoucherProgramEnv& env);

}  // namespace quvel::vouchers::forms
