// The goods view of the item catalog as a program (hh_danhmuc): the catalog pattern over the
// month's NLDM in the program frame with its add/edit form hh_danhmuc_f3 (sale price, sale value,
// VAT rate, update date), and its list in lookup mode, the item picker of the invoice line forms.
// Every function here requires a host with the main window's key levels (host.keys not null).
#pragma once

#include "shell/catalog/forms/catalog_form.h"
#include "shell/program_host.h"

namespace quvel::table {
class Table;
}

namespace quvel::stock::forms {

// The maintenance program.
void hh_danhmuc(const shell::ProgramHost& host);

// The add/edit form: entering the sale value always puts quantity x sale price there, leaving it
// with another value tells the difference (the value stays); entering a blank update date puts
// today there; leaving the group field looks the group up.
shell::forms::FormDescription goodsItemForm(const shell::ProgramHost& host);

// The list in lookup mode over the caller's open NLDM in its MASP order, positioned on the row to
// show first; Enter or Esc closes it, the chosen row current. The title is the view's own. F2 and
// F3 add and edit there too, with the same tests as the program's (they read the month's note and
// invoice lines themselves, whatever the caller holds open); F8 deletes nothing. The caller opens
// the table for writing.
void goodsItemLookup(const shell::ProgramHost& host, table::Table& items);

}  // namespace quvel::stock::forms
