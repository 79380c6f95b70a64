// Every form that takes text keeps to its fields' bytes as VNI stores them: typing stops at the
// field's width (a letter with two marks takes two bytes), and a text put into a box that its
// field cannot hold (too many bytes, a character VNI cannot write) is refused with a note when
// the form is accepted, the box keeps it and nothing is written. One table of cases over the
// voucher forms, the filter, a catalog form, the settings form and a range dialog.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <memory>

#include "data/settings_table.h"
#include "platform/base/clock.h"
#include "platform/table/table.h"
#include "platform/text/codec.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "shell/catalog/catalog_workspace.h"
#include "shell/catalog/customer_catalog.h"
#include "shell/catalog/forms/catalog_form.h"
#include "shell/catalog/forms/catalog_programs.h"
#include "shell/catalog/forms/cau_hinh_form.h"
#include "shell/dialogs/forms/dialog_form.h"
#include "shell/reports/khoang_kh.h"
#include "support/scripted_prompter.h"
#include "support/voucher_month.h"
#include "vouchers/forms/filter_dialog.h"
#include "vouchers/forms/header_form.h"
#include "vouchers/forms/invoice_form.h"
#include "vouchers/forms/line_form.h"
#include "vouchers/header_procedures.h"
#include "vouchers/invoice_procedures.h"
#include "vouchers/line_procedures.h"

namespace quvel::vouchers::forms {
namespace {

using data::VoucherKind;
using testing::ScriptedPrompter;
using testing::VoucherMonth;

constexpr char16_t kTwoMarks = u'ệ';  // "eä" in VNI: two bytes

// A form open on the box of its case.
struct OpenForm {
    // The form owns every widget in it, so box and the raw pointers caught in accept and kept hold
    // only while form lives. Moving an OpenForm leaves them valid, since the widget itself stays
    // where it is on the heap.
    std::unique_ptr<QWidget> form;
    QLineEdit* box = nullptr;
    int width = 0;                      // the bytes the box's field holds
    std::function<void()> accept;       // what the user does to have the text taken
    std::function<std::string()> kept;  // what the data holds, compared before and after
    // The settings form puts the stored value back in a refused box.
    bool showsStoredAgain = false;
};

// The parameter of the suites below. A new value needs a case in makeForm and in formName, and a
// place in the Values lists that should run it.
enum class Form { Line, Invoice, Header, Filter, Catalog, Settings, RangeDialog };

// The result ends up in the test's name, where gtest takes letters, digits and underscores and
// wants no two alike within a suite. The empty string after the switch is reached only by a value
// that is no enumerator.
std::string formName(Form form) {
    switch (form) {
        case Form::Line: return "Line";
        case Form::Invoice: return "Invoice";
        case Form::Header: return "Header";
        case Form::Filter: return "Filter";
        case Form::Catalog: return "Catalog";
        case Form::Settings: return "Settings";
        case Form::RangeDialog: return "RangeDialog";
    }
    return "";
}

QPushButton* button(QWidget* form, const char* name) {
    return form->findChild<QPushButton*>(QString::fromLatin1(name));
}

// EXPECT instead of ASSERT, because a fatal assertion needs a function that returns void. A box
// that is not found is reported by its name and comes back as null.
QLineEdit* box(QWidget* form, const char* name) {
    auto* found = form->findChild<QLineEdit*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

class FormTextLimits : public ::testing::Test {
  protected:
    // The session names the folder and month that the settings form is given; the clock below
    // stands at 10 March 2024, inside that same month.
    FormTextLimits() {
        m_month.setClosingDay(31);
        m_session.ddata1 = m_month.dataFolder();
        m_session._th = "03";
        m_session._nm = "2024";
    }
    // The form goes first because it was built on references to the list, the catalog or the
    // settings table. The explicit order keeps that true even if the members are declared in
    // another order later.
    ~FormTextLimits() override {
        m_open.form.reset();
        m_catalog.reset();
        m_settings.reset();
        m_list.reset();
    }

    // The list is kept in m_list since forms and kept closures refer to it after this returns. A
    // second call replaces it, and references from the first call then dangle.
    VoucherList& openList(VoucherKind kind) {
        auto opened = VoucherList::open(m_month.dataFolder(), m_month.period(), kind);
        EXPECT_TRUE(opened.isOk()) << opened.message();
        m_list = std::move(*opened);
        return *m_list;
    }
    // A number as text, so that kept has one type for record counts, field values and dialog
    // states alike. The record forms are all opened to add, so a write would show as one record
    // more.
    static std::string count(const table::Table& table) { return std::to_string(table.count()); }

    // Leaves the form shown and active. Qt gives the keyboard focus to a widget of the active
    // window, and the settings form acts on a box being left, so the tests may not start before
    // activation.
    OpenForm& open(Form which) {
        m_open = makeForm(which);
        QWidget* form = m_open.form.get();
        form->show();
        QApplication::setActiveWindow(form);
        EXPECT_TRUE(QTest::qWaitForWindowActive(form));
        return m_open;
    }

    OpenForm makeForm(Form which) {
        OpenForm open;
        switch (which) {
            case Form::Line: {
                // The voucher goes into the month before the list is opened, so that the list
                // already has it when the new line is prepared.
                m_month.addVoucher(VoucherKind::PT, "0001");
                VoucherList& list = openList(VoucherKind::PT);
                auto draft = prepareLine(list, EditMode::Add);
                auto form = std::make_unique<LineForm>(list, *draft, m_prompter, LineLookups{});
                // The other boxes get values here, with the same amount on both sides, so that the
                // text in the tested box is what stands against accepting the form.
                box(form.get(), "tkno")->setText("1111");
                box(form.get(), "tkco")->setText("5111");
                box(form.get(), "stno")->setText("1000");
                box(form.get(), "stco")->setText("1000");
                open.box = box(form.get(), "diengiai");
                open.width = 85;
                // Catches the plain pointer, because the unique_ptr itself is moved into open.form
                // a few lines down. click() runs the button's handlers before it returns, so the
                // test can look at the notes right after.
                open.accept = [f = form.get()] { button(f, "Command1")->click(); };
                // Here list is itself a reference, so the capture refers to the object in m_list
                // and not to a local of this block.
                open.kept = [&list] { return count(list.ctct()); };
                open.form = std::move(form);
                break;
            }
            case Form::Invoice: {
                m_month.addVoucher(VoucherKind::PT, "0001");
                VoucherList& list = openList(VoucherKind::PT);
                auto draft = prepareInvoice(list, EditMode::Add);
                auto form = std::make_unique<InvoiceForm>(list, *draft, m_prompter,
                                                          InvoiceLookups{}, "Quvel");
                box(form.get(), "sohd")->setText("123");
                box(form.get(), "tienhang")->setText("1000");
                open.box = box(form.get(), "loaihd");
                open.width = 12;
                open.accept = [f = form.get()] { button(f, "Command1")->click(); };
                // ctcthd() gives a pointer, unlike ct() and ctct(), and must be non-null for the
                // voucher kind used here.
                open.kept = [&list] { return count(*list.ctcthd()); };
                open.form = std::move(form);
                break;
            }
            case Form::Header: {
                VoucherList& list = openList(VoucherKind::PT);
                auto draft = prepareHeader(list, EditMode::Add, m_prompter);
                auto form = std::make_unique<HeaderForm>(list, *draft, m_prompter, m_clock,
                                                         shell::LookupList{});
                // The same day as m_clock and inside the working month, so the date gives no
                // reason for a note or a question of its own.
                box(form.get(), "ngay")->setText("10/03/2024");
                open.box = box(form.get(), "ctkemtheo");
                open.width = 60;
                open.accept = [f = form.get()] { button(f, "Command1")->click(); };
                open.kept = [&list] { return count(list.ct()); };
                open.form = std::move(form);
                break;
            }
            case Form::Filter: {
                VoucherList& list = openList(VoucherKind::PT);
                auto form = std::make_unique<FilterDialog>(list, m_prompter, FilterLookups{});
                open.box = box(form.get(), "mst1");
                open.width = 16;
                open.accept = [f = form.get()] { button(f, "Command1")->click(); };
                // The filter adds no record, so its accepted state stands in for the data: it has
                // to read "open" both before and after the refusal.
                open.kept = [f = form.get()] {
                    return std::string(f->accepted() ? "accepted" : "open");
                };
                open.form = std::move(form);
                break;
            }
            case Form::Catalog: {
                auto pattern = shell::openKhCatalog({m_month.dataFolder(), m_month.period()},
                                                    m_prompter);
                EXPECT_TRUE(pattern.isOk()) << pattern.message();
                m_catalog = std::move(pattern.value());
                // The edit and the pattern are members so that they live as long as the form built
                // on them. m_catalog has to be set first: the edit comes from it, and the save
                // callback goes through it.
                m_edit = *m_catalog->beginEdit(EditMode::Add);
                auto form = std::make_unique<shell::forms::CatalogForm>(
                    m_edit, shell::forms::khForm(),
                    [this](shell::CatalogEdit& edit) { return m_catalog->save(edit); },
                    m_prompter);
                box(form.get(), "makh")->setText("KH99");
                open.box = box(form.get(), "tenkh");
                open.width = 60;
                open.accept = [f = form.get()] { button(f, "Command1")->click(); };
                open.kept = [this] { return count(m_catalog->table()); };
                open.form = std::move(form);
                break;
            }
            case Form::Settings: {
                auto settings = table::Table::open(
                    table::resolveTableFile(m_month.dataFolder(), "BienChung.DBF"),
                    &data::settingsLayout(), table::OpenMode::ReadWrite);
                EXPECT_TRUE(settings.isOk()) << settings.message();
                m_settings = std::move(settings.value());
                auto form = std::make_unique<shell::forms::CauHinhForm>(
                    *m_settings, shell::SettingCatalogs{}, nullptr, m_prompter, m_session);
                // field() finds the box by its field's name and returns a more general type, hence
                // the cast; it holds as long as this field is shown in a line edit.
                open.box = static_cast<QLineEdit*>(form->field("tencongty"));
                open.width = 50;
                // The form stores a field as soon as it is left.
                open.accept = [f = form.get()] {
                    // Takes the focus away from the box, which is what makes the form try to store
                    // it; the test must have focused the box before. The short wait runs the event
                    // loop, so that work queued by the focus change is done before anything is
                    // compared.
                    f->acceptButton()->setFocus();
                    QTest::qWait(20);
                };
                open.kept = [this] {
                    // Goes to the first record before reading, so the reads before and after the
                    // refusal look at the same record wherever the form left the table.
                    m_settings->goTop();
                    return m_settings->getString("tencongty");
                };
                open.showsStoredAgain = true;
                open.form = std::move(form);
                break;
            }
            case Form::RangeDialog: {
                // The description is kept in a member, not a local, because the dialog built from
                // it outlives this function.
                m_dialog = shell::describe(
                    m_customer, shell::DialogPlace{m_month.dataFolder(), m_month.period()});
                auto form = std::make_unique<shell::forms::DialogForm>(nullptr, m_dialog,
                                                                       m_prompter, m_lists);
                open.box = box(form.get(), "makh1");
                open.width = 15;
                open.accept = [f = form.get()] { button(f, "Command1")->click(); };
                open.kept = [f = form.get()] {
                    return std::string(
                        f->outcome() == shell::forms::DialogForm::Outcome::Accepted
                            ? "accepted"
                            : "open");
                };
                open.form = std::move(form);
                break;
            }
        }
        return open;
    }

    VoucherMonth m_month;
    ScriptedPrompter m_prompter;
    FixedClock m_clock{Date(2024, 3, 10)};
    shell::Session m_session;
    std::unique_ptr<VoucherList> m_list;
    std::unique_ptr<shell::CatalogPattern> m_catalog;
    shell::CatalogEdit m_edit;
    std::unique_ptr<table::Table> m_settings;
    shell::Khoang01KhNt m_customer;  // one customer code with its name box
    shell::DialogDescription m_dialog;
    shell::LookupLists m_lists;
    OpenForm m_open;
};

// Each form runs as a test of its own with a new fixture, so no records, notes or open tables pass
// from one form to the next.
class EveryTextForm : public FormTextLimits, public ::testing::WithParamInterface<Form> {};

// 60 letters of two bytes each, typed one by one: the box takes as many as its field holds.
TEST_P(EveryTextForm, TypingStopsAtTheBytesTheFieldHolds) {
    OpenForm& form = open(GetParam());
    form.box->setFocus();
    // A form may open with a proposed text; the count below starts from an empty box.
    form.box->clear();
    for (int i = 0; i < 60; ++i) {
        // No key stands for this letter, so the event carries an unknown key code and the letter
        // as its text, which is the part a line edit inserts. sendEvent delivers it at once, so
        // each letter is dealt with before the next.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier,
                        QString(QChar(kTwoMarks)));
        QApplication::sendEvent(form.box, &press);
    }
    // Whole letters only: a width of 85 gives 42 letters in 84 bytes and one byte stays free, a
    // width of 12 gives 6. The bound of 60 would matter from a width of 120 on, when the loop runs
    // out of letters before the box is full.
    const int fits = std::min(60, form.width / 2);
    // Compared in lower case, so a box that turns its letters into capitals passes too.
    EXPECT_EQ(form.box->text().toLower(), QString(fits, QChar(kTwoMarks)));
    // Measures the text again as it would be stored: from the box to UTF-8, then to VNI bytes. The
    // number of characters would tell nothing, as each of them takes two bytes here.
    auto bytes = text::encode(text::Code::Vni, form.box->text().toStdString());
    ASSERT_TRUE(bytes.isOk());
    EXPECT_LE(static_cast<int>(bytes->size()), form.width);
}

struct Refusal {
    const char* name;
    std::function<QString(int width)> text;  // what the program puts into the box
    const char* noteStart;                   // shown form of the VNI note's start
};

// The first text is over the width by one byte when the width is odd and by two when it is even:
// 85 gives 42 letters and "ab", 86 bytes; 12 gives 6 letters and "ab", 14 bytes. The second is
// short enough for every width used here, so its last character alone is the reason to refuse it.
const Refusal kRefusals[] = {
    {"OneByteTooMany",
     [](int width) { return QString(width / 2, QChar(kTwoMarks)) + QStringLiteral("ab"); },
     "Noäi dung daøi quaù"},
    {"ACharacterVniCannotWrite", [](int) { return QStringLiteral("T\u00EAn \u2603"); },
     "Coù kyù töï maø maõ VNI khoâng vieát ñöôïc"},
};

// The second parameter is an index into kRefusals. Seven forms with two refusals each make 14
// tests, and a new entry in the table runs only once its index is added to the Values below.
class EveryTextFormRefusal : public FormTextLimits,
                             public ::testing::WithParamInterface<std::tuple<Form, int>> {};

TEST_P(EveryTextFormRefusal, IsToldOnAcceptAndNothingIsWritten) {
    const Refusal& refusal = kRefusals[std::get<1>(GetParam())];
    OpenForm& form = open(std::get<0>(GetParam()));
    // Read before the text goes in, as the settings form may act as soon as the box is left.
    const std::string before = form.kept();
    const QString stored = form.box->text();
    const QString typed = refusal.text(form.width);
    form.box->setFocus();
    // setText sends no key events, so the limit on typing does not shorten the text; the refusal
    // on accept is what has to catch it.
    form.box->setText(typed);
    form.accept();

    // Fatal, because back() on an empty list is undefined.
    ASSERT_FALSE(m_prompter.notes().empty());
    const auto& note = m_prompter.notes().back();
    EXPECT_EQ(note.mode, 301);
    // rfind from position 0 finds the text only at the very start, so this is a "starts with" test
    // and the rest of the note is left open. The note holds VNI bytes and is decoded for a
    // readable failure message.
    EXPECT_EQ(note.text.rfind(text::vni(refusal.noteStart), 0), 0u)
        << text::decode(text::Code::Vni, note.text);
    EXPECT_EQ(form.kept(), before);
    EXPECT_EQ(form.box->text(), form.showsStoredAgain ? stored : typed);  // never blanked
    EXPECT_TRUE(m_open.form->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Forms, EveryTextForm,
                         ::testing::Values(Form::Line, Form::Invoice, Form::Header, Form::Filter,
                                           Form::Catalog, Form::Settings, Form::RangeDialog),
                         [](const auto& info) { return formName(info.param); });

INSTANTIATE_TEST_SUITE_P(
    Forms, EveryTextFormRefusal,
    ::testing::Combine(::testing::Values(Form::Line, Form::Invoice, Form::Header, Form::Filter,
                                         Form::Catalog, Form::Settings, Form::RangeDialog),
                       ::testing::Values(0, 1)),
    [](const auto& info) {
        // Gives names such as Line_OneByteTooMany, unique because each pair of form and refusal
        // occurs once.
        return formName(std::get<0>(info.param)) + "_" + kRefusals[std::get<1>(info.param)].name;
    });

// An amount wider than its field (15 digits) is refused on OK; nothing is written.
class TooWideAmount : public FormTextLimits,
                      public ::testing::WithParamInterface<std::pair<Form, const char*>> {};

TEST_P(TooWideAmount, IsRefusedOnAcceptAndNothingIsWritten) {
    const auto [which, field] = GetParam();
    OpenForm& form = open(which);
    const std::string before = form.kept();
    QLineEdit* amount = box(form.form.get(), field);
    amount->setText(QStringLiteral("9999999999999999999"));
    // The other side of the line gets the same 19 digits, so the two amounts still agree and the
    // width is what is wrong with them.
    if (which == Form::Line) box(form.form.get(), "stco")->setText(amount->text());
    form.accept();
    ASSERT_FALSE(m_prompter.notes().empty());
    EXPECT_EQ(m_prompter.notes().back().mode, 301);
    EXPECT_EQ(form.kept(), before);
    EXPECT_EQ(amount->text(), QStringLiteral("9999999999999999999"));
    EXPECT_TRUE(m_open.form->isVisible());
}

// The test is named after the form alone. A second field of the same form would give the same name
// twice, which gtest rejects, so the field would have to go into the name first.
INSTANTIATE_TEST_SUITE_P(Forms, TooWideAmount,
                         ::testing::Values(std::pair{Form::Line, "stno"},
                                           std::pair{Form::Invoice, "tienhang"}),
                         [](const auto& info) { return formName(info.param.first); });

// A day the month does not have is no date: OK tells so (not that the date is outside the
// working month) and writes nothing.
class ImpossibleDate : public FormTextLimits,
                       public ::testing::WithParamInterface<std::pair<Form, const char*>> {};

TEST_P(ImpossibleDate, IsToldAsSuchOnAcceptAndNothingIsWritten) {
    const auto [which, field] = GetParam();
    OpenForm& form = open(which);
    const std::string before = form.kept();
    // February 2024 has 29 days: the text has the shape of a date but names no day.
    box(form.form.get(), field)->setText(QStringLiteral("31/02/2024"));
    form.accept();
    ASSERT_FALSE(m_prompter.notes().empty());
    EXPECT_EQ(m_prompter.notes().back().mode, 301);
    // The whole note is compared, with the date repeated just as it was typed.
    EXPECT_EQ(m_prompter.notes().back().text, text::vni("Ngaøy khoâng hôïp leä: 31/02/2024"));
    EXPECT_EQ(form.kept(), before);
    EXPECT_TRUE(m_open.form->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Forms, ImpossibleDate,
                         ::testing::Values(std::pair{Form::Header, "ngay"},
                                           std::pair{Form::Invoice, "ngayhd"},
                                           std::pair{Form::Filter, "ngay1"}),
                         [](const auto& info) { return formName(info.param.first); });

}  // namespace
}  // namespace quvel::vouchers::forms
