/*
 * Prints each message box and note to one stream and returns an answer at once. A box with one
 * button counts as a message; one with more buttons is a question, answered by the fixed answer if
 * the box offers it and by its Enter answer otherwise.
 */
#include "quvel-dataset/answering_prompter.h"

#include "platform/text/codec.h"

namespace quvel::dataset {

namespace {

const char* answerLabel(int answer) {
    // Any value other than yes and no gets the last label.
    if (answer == kAnswerYes) return "Dong y";
    if (answer == kAnswerNo) return "Khong";
    return "Bo qua";
}

bool offers(const MessageBoxMode& box, int answer) {
    for (int button = 0; button < box.buttonCount(); ++button)
        if (box.answerOf(button) == answer) return true;
    return false;
}

}  // namespace

AnsweringPrompter::AnsweringPrompter(std::ostream& out, std::optional<int> answer)
    : m_out(out), m_answer(answer) {}

int AnsweringPrompter::showMessageBox(std::string_view vniText, std::string_view, int mode) {
    const MessageBoxMode box = MessageBoxMode::decode(mode);
    const std::string text = text::decode(text::Code::Vni, vniText);
    // A single button leaves nothing to choose, so the fixed answer is ignored and no answer is
    // printed.
    if (box.buttonCount() == 1) {
        m_out << "message: " << text << '\n';
        return kAnswerYes;
    }
    // An empty m_answer stops the test before it is dereferenced.
    const bool offered = m_answer && offers(box, *m_answer);
    const int answer = offered ? *m_answer : box.enterAnswer();
    m_out << "question: " << text << " -> " << answerLabel(answer);
    // An answer the box has no button for is not taken: say so, and which one was.
    if (m_answer && !offered)
        m_out << " (the box has no " << answerLabel(*m_answer) << " for --answer " << *m_answer
              << "; its default answered)";
    m_out << '\n';
    return answer;
}

void AnsweringPrompter::showNote(std::string_view vniText, int, int, int, int) {
    m_out << "note: " << text::decode(text::Code::Vni, vniText) << '\n';
}

std::unique_ptr<ProgressView> AnsweringPrompter::openProgress() { return nullptr; }

}  // namespace quvel::dataset
