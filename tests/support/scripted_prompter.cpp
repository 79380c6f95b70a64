/*
 * Stands in for the user: message boxes get their answer at once, and what was shown is stored for
 * the test to inspect. A progress view and the prompter share one record, so positions written
 * through the view can be read from the prompter during and after its life.
 */
#include "support/scripted_prompter.h"

namespace quvel::testing {

namespace {

class RecordingProgress : public ProgressView {
public:
    explicit RecordingProgress(std::shared_ptr<ScriptedPrompter::ProgressRecord> record)
        : m_record(std::move(record)) {}
    ~RecordingProgress() override { m_record->open = false; }

    void setUpper(long upper) override { m_record->upper = upper; }
    // The percent uses the upper bound as it stands now: position 50 is measured against 200 after
    // setUpper(200), but against the default 100 before it. Earlier percents are not recomputed.
    void setPosition(long position) override {
        m_record->positions.push_back(position);
        m_record->percents.push_back(progressPercent(position, 0, m_record->upper));
    }
    void setMessage(std::string_view vniText) override {
        m_record->messages.emplace_back(vniText);
    }

private:
    std::shared_ptr<ScriptedPrompter::ProgressRecord> m_record;
};

}  // namespace

int ScriptedPrompter::showMessageBox(std::string_view vniText, std::string_view title, int mode) {
    int answer = MessageBoxMode::decode(mode).enterAnswer();
    // A queued answer replaces the Enter answer and is used up; it is not checked against the
    // buttons of the mode.
    if (!m_answers.empty()) {
        answer = m_answers.front();
        m_answers.pop_front();
    }
    m_boxes.push_back({std::string(vniText), std::string(title), mode, answer});
    return answer;
}

void ScriptedPrompter::showNote(std::string_view vniText, int mode, int timeoutMs, int x, int y) {
    m_notes.push_back({std::string(vniText), mode, timeoutMs, x, y});
}

std::unique_ptr<ProgressView> ScriptedPrompter::openProgress() {
    auto record = std::make_shared<ProgressRecord>();
    m_progresses.push_back(record);
    return std::make_unique<RecordingProgress>(record);
}

}  // namespace quvel::testing
