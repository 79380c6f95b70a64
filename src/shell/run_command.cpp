/*
 * Turns a command text into a call of a registered function, or into a message when it leads to
 * none. Both entry points share one runner: ChayChucNang first refuses while the session's busy
 * flag is set, whereas PCommand goes straight to the runner and drops its result.
 */
#include "shell/run_command.h"

#include "platform/text/literal.h"

namespace quvel::shell {

namespace {

constexpr int kInformationMode = 301;

// Sets the busy flag for the run and gives back the value it had, however the run ends.
class BusyFlag {
  public:
    explicit BusyFlag(Session& session) : m_flag(session.m_dachay1cn), m_before(m_flag) {
        m_flag = true;
    }
    // Restoring the earlier value, not false, matters when runs nest: an inner run started through
    // PCommand finds true and leaves true, and only the outer one clears it.
    ~BusyFlag() { m_flag = m_before; }
    BusyFlag(const BusyFlag&) = delete;
    BusyFlag& operator=(const BusyFlag&) = delete;

  private:
    bool& m_flag;
    bool m_before;
};

bool run(ShellContext& context, std::string_view command) {
    const auto name = parseCommandText(command);
    const CommandRegistry::Function* function =
        name ? context.registry.find(name->kind, name->name) : nullptr;
    // Past this test name holds a value, because an unreadable text leaves function null.
    if (!function || !*function) {
        context.prompter.ThongBao(notAvailableMessage(name ? name->name : command),
                                  context.session.m_tenct, kInformationMode);
        return false;
    }
    const CommandRegistry::Function copy = *function;  // the function may re-register itself
    if (context.registry.isLaunchScreen(name->kind, name->name)) {
        copy();
        return true;
    }
    BusyFlag busy(context.session);
    copy();
    return true;
}

}  // namespace

bool ChayChucNang(ShellContext& context, std::string_view command) {
    if (context.session.m_dachay1cn) {
        context.prompter.ThongBao(text::vni("Chuong Trinh dang chay mot chuc nang"),
                                  context.session.m_tenct, kInformationMode);
        return false;
    }
    return run(context, command);
}

void PCommand(ShellContext& context, std::string_view command) { run(context, command); }

}  // namespace quvel::shell
