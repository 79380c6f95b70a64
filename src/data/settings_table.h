// Record layout of BienChung, the one-row settings table in the data folder: the company's
// particulars, the scrambled passwords, the working month and closing day, the accounts in fixed
// roles, the voucher, invoice and print settings, the payroll rates, the income tax rate, and
// the last parameters of each family of report dialogs. Every reader and writer works on its
// first row; it has no tags.
#pragma once

#include "platform/table/record_layout.h"

namespace quvel::data {

const table::RecordLayout& settingsLayout();  // BienChung

}  // namespace quvel::data
