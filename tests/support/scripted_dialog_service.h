// The dialog service of the tests. Each dialog a program asks writes down the values it was
// opened with (by field name, and as its values struct) and takes the first scripted answer that
// fits it, then ends as the answer says:
//   - an answer by field name (accept({{"sotk1", "111"}}), cancel()), as the headless runner
//     takes FIELD=VALUE (texts as typed, dates dd/mm/yyyy), fits every dialog;
//   - an edit of one values struct (then<KhoangTk1>(...)), which sets btv as the user's OK or
//     Cancel would (unset, the window box), fits only the dialogs of that struct.
// A refusal of the dialog's check, or a value its field cannot hold, is written down and the
// next fitting answer is taken, as a user types again; with none left a standing edit of the
// struct (always<KhoangNgay>(...)) answers, or else the dialog is closed by its window box (btv
// as the caller had it).
#pragma once

#include <any>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "shell/dialogs/dialog_service.h"
#include "shell/session.h"

namespace quvel::testing {

struct ScriptedAnswer {
    enum class End { Ok, Cancel, WindowBox };
    std::map<std::string, std::string> fields;
    End end = End::Ok;
    // An edit of one values struct, giving btv as it left it, and that struct's type (none for
    // an answer by name).
    std::function<bool(const shell::AskedValues&)> edit;
    const std::type_info* type = nullptr;
};

// OK with the given fields typed (the others as they stand); Cancel.
inline ScriptedAnswer accept(std::map<std::string, std::string> fields = {}) {
    return {std::move(fields), ScriptedAnswer::End::Ok, {}, nullptr};
}
inline ScriptedAnswer cancel() { return {{}, ScriptedAnswer::End::Cancel, {}, nullptr}; }

class ScriptedDialogService : public shell::DialogService {
  public:
    struct Opened {
        std::string dialog;                         // the description's name
        std::map<std::string, std::string> values;  // stored bytes; dates dd/mm/yyyy
        std::any asked;                             // the values struct as opened
    };

    // Requires: `session` outlives the service.
    explicit ScriptedDialogService(const shell::Session& session) : m_session(session) {}

    void then(ScriptedAnswer answer) { script.push_back(std::move(answer)); }
    // then<KhoangTk1>([](KhoangTk1& values) { ... }), then(acceptAsIs<KhoangTk1>), or an edit
    // held as a std::function.
    template <class Values, class Edit>
    void then(Edit edit) {
        thenEdit<Values>(std::function<void(Values&)>(std::move(edit)));
    }
    template <class Values>
    void then(void (*edit)(Values&)) {
        thenEdit<Values>(edit);
    }
    template <class Values>
    void then(const std::function<void(Values&)>& edit) {
        thenEdit<Values>(edit);
    }

    // A standing edit of every dialog of `Values` that no scripted answer fits (it replaces the
    // one set before).
    template <class Values>
    void always(std::function<void(Values&)> edit) {
        m_standing[std::type_index(typeid(Values))] = editOf(std::move(edit));
    }

    // The dialogs of `Values` opened so far, as they were opened.
    template <class Values>
    std::vector<Values> openedAs() const {
        std::vector<Values> found;
        for (const Opened& each : opened)
            if (const Values* values = std::any_cast<Values>(&each.asked)) found.push_back(*values);
        return found;
    }

    std::deque<ScriptedAnswer> script;
    std::vector<Opened> opened;
    std::vector<std::string> refusals;  // notes of the checks (VNI) and of values not taken

  protected:
    bool run(shell::DialogDescription& description, bool btv,
             const shell::AskedValues& asked) override;
    shell::DialogPlace place() const override { return shell::placeOf(m_session); }

  private:
    template <class Values>
    static std::function<bool(const shell::AskedValues&)> editOf(
        std::function<void(Values&)> edit) {
        return [edit](const shell::AskedValues& asked) {
            Values& values = *asked.as<Values>();
            edit(values);
            return values.btv;
        };
    }
    template <class Values>
    void thenEdit(std::function<void(Values&)> edit) {
        ScriptedAnswer answer;
        answer.edit = editOf(std::move(edit));
        answer.type = &typeid(Values);
        script.push_back(std::move(answer));
    }

    std::map<std::type_index, std::function<bool(const shell::AskedValues&)>> m_standing;

    // The first answer that fits the dialog, taken out of the script.
    std::optional<ScriptedAnswer> next(const shell::AskedValues& asked);

    const shell::Session& m_session;
};

}  // namespace quvel::testing
