// The command registry: how launch screens, menu bars and functions find a function by name.
// A command text names a program ("DO " + folder + name) or a form ("DO FORM " + folder +
// name); only the name counts, folded to one case, and it resolves to a function compiled into
// the program. Nothing named by a command text is ever loaded from a folder or a table: a name
// that nobody registered is simply not available. A launch screen is registered as one: it is
// not a function, so the runners do not hold the busy flag while it is open. A program added with
// addProgram can also be run headless (quvel-dataset run): it gives back its outcome, and it
// names the fields the runner may answer for it.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/base/status.h"

namespace quvel::shell {

enum class CommandKind { Program, Form };

struct CommandName {
    CommandKind kind = CommandKind::Program;
    std::string name;  // as written, without its folder
};

// "DO d:\acc\DCODE\CN_phieuthu" -> program CN_phieuthu; "DO FORM /acc/DFORM/CauHinh" -> form
// CauHinh. Keywords are matched without regard to case; either slash ends the folder. Any
// other text, and a text without a name, gives nothing.
std::optional<CommandName> parseCommandText(std::string_view command);

// The command text of a program or a form in a folder, as the launch screens build it.
std::string programCommand(const std::filesystem::path& folder, std::string_view name);
std::string formCommand(const std::filesystem::path& folder, std::string_view name);

class CommandRegistry {
  public:
    using Function = std::function<void()>;
    // A program's run as the headless runner starts it: its outcome, a failure already shown.
    using Run = std::function<Status()>;

    // What the headless runner may start.
    struct Runnable {
        // The names its FIELD=VALUE answers may use: the variables of the dialogs it opens (or
        // of its own choice, for a list key's print), in the order the usage shows them.
        std::vector<std::string> fields;
        Run run;
    };

    // Registers (or replaces) the function of a name.
    void add(CommandKind kind, std::string_view name, Function function);
    // Registers the program `name` for the menus and launch screens, whose function runs it and
    // lets its outcome go (the program has shown a failure itself), and for the headless runner.
    // A name that a program already holds (whatever its case, however it was added) is refused:
    // the first registration stays and the name is kept in refusedPrograms(), which the code
    // that builds the program list looks at once it is done (refusals()).
    void addProgram(std::string_view name, std::vector<std::string> fields, Run run);
    // Registers (or replaces) a launch screen: `open` shows it and returns once it has closed.
    void addLaunchScreen(CommandKind kind, std::string_view name, Function open);
    // Requires nothing; null for a name nobody registered.
    const Function* find(CommandKind kind, std::string_view name) const;
    bool contains(CommandKind kind, std::string_view name) const {
        return find(kind, name) != nullptr;
    }
    // True when the name was registered by addLaunchScreen.
    bool isLaunchScreen(CommandKind kind, std::string_view name) const;
    // The program added under the name by addProgram; null for any other.
    const Runnable* runnable(std::string_view name) const;
    // The names of the programs added by addProgram, as written, in case-folded order.
    std::vector<std::string> runnableNames() const;
    // The names addProgram refused, as written, in the order given.
    const std::vector<std::string>& refusedPrograms() const { return m_refused; }
    // Ok, or an error naming every program name that was given twice.
    Status refusals() const;

  private:
    struct Entry {
        Function function;
        bool launchScreen = false;
        std::string name;                    // as written
        std::optional<Runnable> runnable;    // set by addProgram
    };
    std::map<std::pair<CommandKind, std::string>, Entry> m_functions;
    std::vector<std::string> m_refused;
};

// The message shown for a command that names no registered function (VNI).
std::string notAvailableMessage(std::string_view command);

}  // namespace quvel::shell
