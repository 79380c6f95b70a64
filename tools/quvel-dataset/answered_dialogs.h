// The dialogs of a headless run: every parameter dialog answered by the one AnsweredDialogService
// (answered_dialog_service.h) from the FIELD=VALUE answers of the command line, and the list
// windows a program opens after its dialog left unshown.
#pragma once

#include <vector>

#include "quvel-dataset/answered_dialog_service.h"
#include "rangereports/posting_search.h"
#include "shell/program_host.h"
#include "shell/session.h"
#include "statements/template_reload_dialogs.h"

namespace quvel::dataset {

// A headless reload shows no list of the template it reloaded.
class UnshownTemplateList : public statements::TemplateListView {
  public:
    void showTemplateList(const statements::TemplateKind&) override {}
};

// A headless search shows no list of the lines it found.
class UnshownPostingList : public rangereports::PostingListView {
  public:
    void showPostingList(const std::vector<rangereports::PostingLine>&, const std::string&) override {}
};

// Every dialog and list of the runnable programs, the dialogs answered from one set of answers.
struct RunnerDialogs {
    // Requires: `fields` and `session` outlive the dialogs.
    RunnerDialogs(const shell::FieldAnswers& fields, const shell::Session& session)
        : shell(fields, session) {}

    AnsweredDialogService shell;
    UnshownTemplateList templates;
    UnshownPostingList postingList;
};

}  // namespace quvel::dataset
