// The one dialog service a program asks its parameter dialogs of (ProgramHost::dialogs):
//
//     KhoangThang range = host.dialogs.ask(start);
//
// gives the values back as the user left them, btv true after OK and false after Cancel or Esc;
// closing the window by its box gives btv back unchanged. The program's service draws the
// description on the one Qt form, the headless runner answers it from FIELD=VALUE, the tests
// from a script by field name: each implements run() over the description, whose fields are
// bound to the values being asked.
#pragma once

#include <any>
#include <typeinfo>

#include "shell/dialogs/dialog_description.h"

namespace quvel::shell {

// The values struct being asked, for a service that works on it as a whole (the tests' script).
struct AskedValues {
    void* values = nullptr;
    const std::type_info* type = nullptr;
    std::any (*copy)(const void* values) = nullptr;  // a copy of the struct as it stands now

    template <class Values>
    Values* as() const {
        return *type == typeid(Values) ? static_cast<Values*>(values) : nullptr;
    }
};

class DialogService {
  public:
    virtual ~DialogService() = default;

    template <class Values>
    Values ask(Values values) {
        DialogDescription description = describe(values, place());
        const AskedValues asked{&values, &typeid(Values), [](const void* asked) {
                                    return std::any(*static_cast<const Values*>(asked));
                                }};
        values.btv = run(description, values.btv, asked);
        return values;
    }

  protected:
    // Shows or answers the dialog, leaving the answers in the bound values; gives btv, with
    // `btv` the caller's before.
    virtual bool run(DialogDescription& description, bool btv, const AskedValues& asked) = 0;
    virtual DialogPlace place() const = 0;
};

}  // namespace quvel::shell
