// The Prompter of a headless run: every message box and note is printed, one line each, as
// UTF-8 decoded from its stored code, and every question is answered without a user, with the
// answer given on the command line or else with the box's default button (the one Enter
// presses). Progress forms show nothing.
//
//   message: <text>              a box with the OK button alone
//   question: <text> -> Dong y   a box with more buttons, and the answer it was given; when the
//                                box has no button for the --answer given, the line says so
//   note: <text>                 a transient note
#pragma once

#include <optional>
#include <ostream>

#include "platform/base/prompter.h"

namespace quvel::dataset {

class AnsweringPrompter : public Prompter {
  public:
    // `answer`: kAnswerYes, kAnswerNo or kAnswerSkip for every question; a box without that
    // button takes its default. None: every box takes its default.
    AnsweringPrompter(std::ostream& out, std::optional<int> answer);

  protected:
    int showMessageBox(std::string_view vniText, std::string_view title, int mode) override;
    void showNote(std::string_view vniText, int mode, int timeoutMs, int x, int y) override;
    std::unique_ptr<ProgressView> openProgress() override;

  private:
    std::ostream& m_out;
    std::optional<int> m_answer;
};

}  // namespace quvel::dataset
