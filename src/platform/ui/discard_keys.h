// Discards the keystrokes that wait in the application's queue, so that a key pressed again
// while a list's procedure ran does not run it twice. Every key procedure of the lists calls it
// first, and again when a form it opened has closed.
#pragma once

namespace quvel::ui {

void discardPendingKeys();

}  // namespace quvel::ui
