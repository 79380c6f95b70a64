/*
 * Splits command texts into a kind and a bare name, and keeps the map from that pair to a
 * registered function. Names are folded to upper case on the way into the map and on each lookup,
 * while the spelling given at registration is kept in the entry for display. Parsing and lookup
 * are separate steps: a text may parse well and still name nothing registered.
 */
#include "shell/command_registry.h"

#include <filesystem>

#include "platform/text/compare.h"
#include "platform/text/literal.h"

namespace quvel::shell {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// The next word of `rest`, taken off its front, and the blanks after it.
std::string_view takeWord(std::string_view& rest) {
    // With `rest` holding "FORM  x" this returns "FORM" and leaves "x". The word is a view into
    // the caller's text, so it lives only as long as that text.
    size_t end = 0;
    while (end < rest.size() && !isBlank(rest[end])) ++end;
    const std::string_view word = rest.substr(0, end);
    while (end < rest.size() && isBlank(rest[end])) ++end;
    rest.remove_prefix(end);
    return word;
}

std::string folded(std::string_view name) { return text::upperAscii(name); }

}  // namespace

std::optional<CommandName> parseCommandText(std::string_view command) {
    std::string_view rest = command;
    while (!rest.empty() && isBlank(rest.front())) rest.remove_prefix(1);
    while (!rest.empty() && isBlank(rest.back())) rest.remove_suffix(1);
    if (folded(takeWord(rest)) != "DO") return std::nullopt;

    CommandName result;
    // The keyword is tried on a copy, so `rest` stays whole when the word is not FORM. "DO FORM"
    // with nothing after it is therefore a program named FORM, not a form without a name.
    std::string_view afterKeyword = rest;
    if (folded(takeWord(afterKeyword)) == "FORM" && !afterKeyword.empty()) {
        result.kind = CommandKind::Form;
        rest = afterKeyword;
    }
    // The remainder is not split at blanks, so a folder may contain them: "/my acc/x" gives "x". A
    // text that ends in a slash leaves an empty name and is refused below.
    const size_t slash = rest.find_last_of("\\/");
    const std::string_view name = slash == std::string_view::npos ? rest : rest.substr(slash + 1);
    if (name.empty()) return std::nullopt;
    result.name = std::string(name);
    return result;
}

std::string programCommand(const std::filesystem::path& folder, std::string_view name) {
    return "DO " + (folder / std::string(name)).string();
}

std::string formCommand(const std::filesystem::path& folder, std::string_view name) {
    return "DO Form " + (folder / std::string(name)).string();
}

void CommandRegistry::add(CommandKind kind, std::string_view name, Function function) {
    // The whole entry is replaced, so a name that addProgram registered before is no longer
    // runnable headless.
    m_functions[{kind, folded(name)}] = Entry{std::move(function), false, std::string(name), {}};
}

void CommandRegistry::addProgram(std::string_view name, std::vector<std::string> fields, Run run) {
    if (m_functions.contains({CommandKind::Program, folded(name)})) {
        m_refused.emplace_back(name);
        return;
    }
    // The lambda holds its own copy of `run`, since the original is moved into the Runnable below.
    Function function = [run] {
        // The program has shown its failure; the outcome counts only for the headless runner.
        (void)run();
    };
    m_functions[{CommandKind::Program, folded(name)}] =
        Entry{std::move(function), false, std::string(name),
              Runnable{std::move(fields), std::move(run)}};
}

void CommandRegistry::addLaunchScreen(CommandKind kind, std::string_view name, Function open) {
    m_functions[{kind, folded(name)}] = Entry{std::move(open), true, std::string(name), {}};
}

const CommandRegistry::Runnable* CommandRegistry::runnable(std::string_view name) const {
    const auto found = m_functions.find({CommandKind::Program, folded(name)});
    if (found == m_functions.end() || !found->second.runnable) return nullptr;
    // The pointer leads into the map entry: adding other names leaves it valid, replacing this one
    // does not.
    return &*found->second.runnable;
}

std::vector<std::string> CommandRegistry::runnableNames() const {
    std::vector<std::string> names;
    // The map sorts by kind and then by folded name, and only programs carry a Runnable, so "b"
    // and "A" come out as A, b.
    for (const auto& [key, entry] : m_functions)
        if (entry.runnable) names.push_back(entry.name);
    return names;
}

Status CommandRegistry::refusals() const {
    if (m_refused.empty()) return Status::ok();
    std::string names;
    // A name refused twice is listed twice, since m_refused gets an element for each refusal.
    for (const std::string& name : m_refused) names += (names.empty() ? "" : ", ") + name;
    return Status::error("programs registered twice, the second registration refused: " + names);
}

bool CommandRegistry::isLaunchScreen(CommandKind kind, std::string_view name) const {
    const auto found = m_functions.find({kind, folded(name)});
    return found != m_functions.end() && found->second.launchScreen;
}

const CommandRegistry::Function* CommandRegistry::find(CommandKind kind,
                                                       std::string_view name) const {
    const auto found = m_functions.find({kind, folded(name)});
    return found == m_functions.end() ? nullptr : &found->second.function;
}

std::string notAvailableMessage(std::string_view command) {
    return text::vni("Chöùc naêng ") + std::string(command) +
           text::vni(" chöa coù trong chöông trình!");
}

}  // namespace quvel::shell
