// DoiMatKhau, the password change: the new password is checked on the form (at least five
// characters, confirmed exactly), the old one against the settings row once the form has
// closed, and only then is the new one's hashed form written into matkhau. The running program
// keeps the password it read at start; the new one counts from the next start.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "shell/shell_context.h"

namespace quvel::shell {

// The three entries of the form, as typed (UTF-8).
struct PasswordChange {
    std::string oldPassword;
    std::string newPassword;
    std::string confirmation;
};

// Why the form's OK does not close it (VNI), in the order the form tests: a new password under
// five characters, then a confirmation that is not the same text (both trimmed).
std::optional<std::string> passwordChangeRefusal(const PasswordChange& entries);

// Shows the form until its OK passes the test above (the form shows the refusals); gives the
// entries, or nothing when the form was cancelled.
using PasswordChangeForm = std::function<std::optional<PasswordChange>()>;

void DoiMatKhau(ShellContext& context, const PasswordChangeForm& form);

}  // namespace quvel::shell
