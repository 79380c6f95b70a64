// The login at start-up: the password is asked for until it is right, at most three times. An
// entry is checked against the stored (hashed) password, never the other way round; an entry
// under five characters is always wrong.
#pragma once

#include <functional>
#include <string>

#include "platform/base/prompter.h"
#include "shell/session.h"

namespace quvel::shell {

inline constexpr int kLoginTries = 3;

// Shows the login form and gives the text typed (UTF-8).
using PasswordEntry = std::function<std::string()>;

// True once an entry matches m_matkhau. A wrong entry shows "Maät khaåu khoâng chính xaùc, xin
// haõy nhaäp laïi" (stop icon) and asks again; the third shows "Xin loãi, maät khaåu khoâng
// chính xaùc!" and gives false: the program ends.
// Requires: !session.m_matkhau.empty().
bool runLogin(const Session& session, Prompter& prompter, const PasswordEntry& askPassword);

}  // namespace quvel::shell
