// The dialogs of a headless run. DialogAnswers answers any dialog's values struct from the
// FIELD=VALUE answers of the command line, named by the dialog's own variables (the
// rangeVariables overload beside each struct, found by its namespace), as OK would accept it:
// a variable that is not answered keeps the value the program opened the dialog with (the range
// the settings remember); answers for other names are left to the program's other dialogs; a
// code's name box is filled from its catalog as the form fills it. A value its variable cannot
// hold cancels the dialog and is kept as the run's failure.
//
// Each dialog interface not yet described has its answered implementation here, one line per
// dialog, over the same DialogAnswers; the described dialogs are answered by the one
// AnsweredDialogService (answered_dialog_service.h).
#pragma once

#include <vector>

#include "ledger/book_dialogs.h"
#include "ledger/range_book_dialogs.h"
#include "platform/base/status.h"
#include "quvel-dataset/answered_dialog_service.h"
#include "rangereports/posting_search.h"
#include "shell/program_host.h"
#include "shell/dialogs/dialog_service.h"
#include "shell/reports/range_variables.h"
#include "shell/session.h"
#include "statements/template_reload_dialogs.h"

namespace quvel::dataset {

class DialogAnswers {
  public:
    // Requires: `answers` and `session` outlive this object.
    DialogAnswers(const shell::FieldAnswers& answers, const shell::Session& session)
        : m_answers(answers), m_session(session) {}

    template <class Values>
    Values answer(Values values) {
        std::vector<shell::RangeVariable> variables = rangeVariables(values, place());
        const Status taken = fill(variables);
        if (!taken && m_failure) m_failure = taken;
        values.btv = taken.isOk();
        return values;
    }

    // The first answer a dialog could not take; ok when every one was taken.
    const Status& failure() const { return m_failure; }

  private:
    shell::RangePlace place() const;
    Status fill(std::vector<shell::RangeVariable>& variables) const;

    const shell::FieldAnswers& m_answers;
    const shell::Session& m_session;
    Status m_failure;
};

class AnsweredBookDialogs : public ledger::BookDialogs {
  public:
    // Requires: `answers` outlives the dialogs.
    explicit AnsweredBookDialogs(DialogAnswers& answers) : m_answers(answers) {}

    ledger::KhoangTk khoang_tk(ledger::KhoangTk values) override { return m_answers.answer(values); }
    ledger::ChitietCn chitiet_cn(ledger::ChitietCn values) override {
        return m_answers.answer(values);
    }

  private:
    DialogAnswers& m_answers;
};

class AnsweredRangeBookDialogs : public ledger::RangeBookDialogs {
  public:
    // Requires: `answers` outlives the dialogs.
    explicit AnsweredRangeBookDialogs(DialogAnswers& answers) : m_answers(answers) {}

    ledger::KhoangTkNt khoang_tk_nt(ledger::KhoangTkNt v) override { return m_answers.answer(v); }
    ledger::ChitietCnNt chitiet_cn_nt(ledger::ChitietCnNt v) override { return m_answers.answer(v); }

  private:
    DialogAnswers& m_answers;
};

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

// Every dialog interface of the runnable programs, answered from one set of answers.
struct RunnerDialogs {
    RunnerDialogs(DialogAnswers& answers, const shell::FieldAnswers& fields,
                  const shell::Session& session)
        : shell(fields, session),
          books(answers),
          rangeBooks(answers) {}

    AnsweredDialogService shell;
    AnsweredBookDialogs books;
    AnsweredRangeBookDialogs rangeBooks;
    UnshownTemplateList templates;
    UnshownPostingList postingList;
};

}  // namespace quvel::dataset
