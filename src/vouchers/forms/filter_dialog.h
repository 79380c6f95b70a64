// The filter dialog of the voucher lists (trich_loc, "Chän th«ng sè"): the criteria in a column of
// labelled boxes over the accept/cancel pair. Leaving an account or customer box looks the code up
// in the month's catalog, leaving the goods-group box in the goods groups, each only when the box
// is not empty; leaving a to-box warns when it is below its from-box, without refusing anything.
// Accept gives the values back, once every box holds what it can take (a text its bytes, a date
// a day of its month, an amount a number); Cancel, Esc and the window's close box give nothing.
#pragma once

#include <QDialog>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/prompter.h"
#include "shell/catalog/field_lookup.h"
#include "vouchers/filter_values.h"
#include "vouchers/voucher_list.h"

class QLineEdit;

namespace quvel::vouchers::forms {

struct FilterLookups {
    shell::LookupList accounts;
    shell::LookupList customers;
    shell::LookupList goodsGroups;
};

class FilterDialog : public QDialog {
    Q_OBJECT

  public:
    // Requires: `list` outlives the dialog; its kh, tk and nhom serve the lookups.
    FilterDialog(VoucherList& list, Prompter& prompter, FilterLookups lookups,
                 QWidget* parent = nullptr);

    void setValues(const FilterValues& values);
    FilterValues values() const;
    bool accepted() const { return m_accepted; }

    // What leaving a box does: the lookup, then the check. Public for the tests.
    void leaveField(const std::string& name);

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    QLineEdit* box(const std::string& name) const;
    // Every box holds what its criterion can take; the first that does not is told and refused.
    bool readable();
    std::string bytes(const std::string& name) const;  // VNI, trailing blanks off

    VoucherList& m_list;
    Prompter& m_prompter;
    FilterLookups m_lookups;
    std::vector<std::pair<std::string, QLineEdit*>> m_boxes;
    bool m_accepted = false;
};

// Opens the dialog over `parent` with the start values and waits: the values on accept.
std::optional<FilterValues> askFilter(VoucherList& list, Prompter& prompter,
                                      const FilterLookups& lookups, const FilterValues& start,
                                      QWidget* parent);

}  // namespace quvel::vouchers::forms
