// The prompter of the demo's saves: answers every question with yes and keeps the last note or
// message, so that a refused save can be reported with the program's own words.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/base/prompter.h"

namespace quvel::dataset {

class RecordingPrompter : public Prompter {
  public:
    std::string lastNote;  // VNI

  protected:
    int showMessageBox(std::string_view text, std::string_view, int) override {
        lastNote = std::string(text);
        return kAnswerYes;
    }
    void showNote(std::string_view text, int, int, int, int) override {
        lastNote = std::string(text);
    }
    std::unique_ptr<ProgressView> openProgress() override { return nullptr; }
};

}  // namespace quvel::dataset
