// A Prompter for tests: answers the message boxes from a queue (or as Enter would, when the queue
// is empty) and records every box, note and progress form that a procedure showed.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/prompter.h"

namespace quvel::testing {

class ScriptedPrompter : public Prompter {
public:
    struct Box {
        std::string text;   // VNI bytes
        std::string title;  // TCVN3 bytes
        int mode = 1;
        int answer = 0;
    };
    struct Note {
        std::string text;  // VNI bytes
        int mode = 0;
        int timeoutMs = 0;
        int x = 0;
        int y = 0;
    };
    struct ProgressRecord {
        long upper = 100;
        std::vector<long> positions;
        std::vector<long> percents;      // as the form showed them, after each position
        std::vector<std::string> messages;
        bool open = true;                // false once the form was released
    };

    // Answers for the next message boxes, in order.
    void queueAnswer(int answer) { m_answers.push_back(answer); }
    void queueAnswers(std::initializer_list<int> answers) {
        m_answers.insert(m_answers.end(), answers);
    }
    size_t pendingAnswers() const { return m_answers.size(); }

    const std::vector<Box>& boxes() const { return m_boxes; }
    const std::vector<Note>& notes() const { return m_notes; }
    // One record per progress form opened; it outlives the form.
    const std::vector<std::shared_ptr<ProgressRecord>>& progresses() const { return m_progresses; }

protected:
    int showMessageBox(std::string_view vniText, std::string_view title, int mode) override;
    void showNote(std::string_view vniText, int mode, int timeoutMs, int x, int y) override;
    std::unique_ptr<ProgressView> openProgress() override;

private:
    std::deque<int> m_answers;
    std::vector<Box> m_boxes;
    std::vector<Note> m_notes;
    std::vector<std::shared_ptr<ProgressRecord>> m_progresses;
};

}  // namespace quvel::testing
