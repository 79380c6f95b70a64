/*
 * Asks for the password in a loop until checkPassword accepts an entry or the tries run out.
 */
#include "shell/start/login.h"

#include "platform/text/literal.h"
#include "shell/start/password.h"

namespace quvel::shell {

bool runLogin(const Session& session, Prompter& prompter, const PasswordEntry& askPassword) {
    for (int wrong = 0;;) {
        if (checkPassword(askPassword(), session.m_matkhau)) return true;
        // Counting comes before the test, so wrong entries 1 and 2 show the retry message below
        // and entry 3 ends the login.
        if (++wrong == kLoginTries) {
            prompter.ThongBao(text::vni("Xin loãi, maät khaåu khoâng chính xaùc!"));
            return false;
        }
        prompter.ThongBao(text::vni("Maät khaåu khoâng chính xaùc, xin haõy nhaäp laïi"),
                          session.m_tenct, 101);
    }
}

}  // namespace quvel::shell
