/*
 * Builds the trainer's window from tables of pages, links and menu items, and routes each command
 * to a page, to the session or back to the key field. The constructor makes the intro page and the
 * menus; BuildDeferred adds the other pages later, and pagesBuilt_ tells EnableCommands whether
 * their links exist yet. What is enabled or visible is worked out by CommandsFor from the
 * session's state and the page on screen, so a command is switched in one place for menus and
 * links alike. The page commands go through ShowPage, and those that move the focus do so only
 * when it returns true.
 */
#include "trainer/form_main.h"

#include <QAction>
#include <QEvent>
#include <QLabel>

#include "shell/accessibility.h"
#include "shell/key_field.h"
#include "shell/link_label.h"
#include "shell/look.h"
#include "shell/menus.h"
#include "shell/page_area.h"
#include "shell/test_list_column.h"
#include "shell/test_list_controller.h"
#include "shell/text_keys.h"
#include "trainer/info_page.h"
#include "trainer/instructions_page.h"
#include "trainer/question_page.h"
#include "trainer/results_page.h"
#include "trainer/review_page.h"

namespace trainer {

using namespace Qt::Literals::StringLiterals;

namespace {

// A free function, because its result is handed to the base class constructor, when no member of
// TFormMain exists yet.
shell::WindowLook TrainerLook() {
  shell::WindowLook look;
  look.caption = QStringLiteral("Brovana");
  look.clientSize = QSize(800, 450);
  look.windowColour = QColor(42, 83, 83);
  look.backgroundName = QStringLiteral("imgBodyBackground");
  look.bodyColour = QColor(72, 103, 100);
  look.titleBackgroundName = QStringLiteral("imgApplTitleBackground");
  look.iconResource = QStringLiteral(":/art/brovana_icon.svg");
  look.iconPos = QPoint(0, 1);
  look.titlePos = QPoint(32, 2);
  look.titleHint = QStringLiteral("Brovana v 1.0.1");
  look.testNamePos = QPoint(190, 5);
  look.testNameVisible = true;
  look.dragButtons = shell::DragButtons::Any;
  look.popupOffset = QPoint(10, 28);
  return look;
}

const shell::PageLook kPageLook{QColor(201, 218, 216), QPoint(8, 4)};

// Runs `handOff` whenever the watched strip receives the focus.
class FocusInHandOff final : public QObject {
 public:
  // The parent owns the filter. BuildTestPages passes the watched strip itself as parent, so the
  // filter goes when the strip does and needs no removal.
  FocusInHandOff(QObject* parent, std::function<void()> handOff)
      : QObject(parent), handOff_(std::move(handOff)) {}

 protected:
  // The hand-off runs before the strip itself gets the event. The event is not swallowed: the base
  // class returns false, so the strip still handles its own FocusIn afterwards.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::FocusIn) handOff_();
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<void()> handOff_;
};

}  // namespace

// The order of the steps matters. BuildMenus fills the menu action pointers that EnableCommands
// writes through, so the session's signal is connected only after it. The page links are still
// null at this stage, and pagesBuilt_ keeps EnableCommands away from them.
TFormMain::TFormMain(const shell::Seams& seams, QWidget* parent)
    : shell::ProgramWindow(TrainerLook(), kPageLook, seams, parent), session_(seams.clock) {
  // Seven pages have an entry here. The review page has none: it is reached through
  // mmViewReviewClick, which has to write the review before showing it.
  SetPageCommands({{{u"mmViewLicense"_s, u"Licencia"_s, u"Podmienky použitia"_s,
                     shell::Bind(this, &TFormMain::mmViewLicenseClick)},
                    {u"mmViewIntro"_s, u"Na úvod"_s, u"Na úvod"_s,
                     shell::Bind(this, &TFormMain::mmViewIntroClick)},
                    {u"mmViewGuide"_s, u"Príručka"_s, u"Príručka"_s,
                     shell::Bind(this, &TFormMain::mmViewGuideClick)},
                    {u"mmViewTestInfo"_s, u"Informácie o teste"_s, u"Informácie o teste"_s,
                     shell::Bind(this, &TFormMain::mmViewTestInfoClick)},
                    {u"mmViewInstructions"_s, u"Pokyny pre test"_s, u"Pokyny pre test"_s,
                     shell::Bind(this, &TFormMain::mmViewInstructionsClick)},
                    {u"mmViewQuestions"_s, u"Otázky"_s, u"Pokračovať v teste"_s,
                     shell::Bind(this, &TFormMain::mmViewQuestionsClick)},
                    {u"mmViewResults"_s, u"Výsledok testu"_s, u"Výsledok"_s,
                     shell::Bind(this, &TFormMain::mmViewResultsClick)}}});
  BuildLayout();
  BuildMenus();
  // Every change of the session's state brings the commands in line.
  connect(&session_, &TestSession::stateChanged, this, [this] { UpdateCommands(); });
  MakeOutline();
  // Initialise: the title strip and the test list.
  TestNameTitle()->setText(QString());
  // Needs the list that BuildLayout attached with SetTestList. No row is selected by this;
  // FormShow does that once the window is shown.
  ShowTestList();
}

TFormMain::~TFormMain() = default;

void TFormMain::BuildLayout() {
  QWidget* body = Body();
  pnlNavigator =
      new shell::TestListColumn({&shell::NameBeforeFirstDot, u"pnlNavigator"_s,
                                 u"pnlTestFilesTitle"_s, u"pnlFiles"_s, false, true, true},
                                body);
  // The column takes x 0 to 179 and the page area starts at 182, which leaves a gap of two pixels.
  // Both begin below the title strip and run to the bottom of the body, so a change of the width
  // here needs a matching change in the rectangle given to PlacePageArea.
  pnlNavigator->setGeometry(0, kTitleHeight, 180, body->height() - kTitleHeight);
  // With AutoSelect::Nothing a refill leaves the choice of a row to the window; FormShow picks the
  // first one.
  SetTestList(pnlNavigator->List(), shell::TestListController::AutoSelect::Nothing);
  Keys().BindClickHandOff(pnlNavigator->TitlePanel());

  PlacePageArea(
      body, QRect(182, kTitleHeight, shell::PageFrame::kPageWidth, body->height() - kTitleHeight));
  // The intro page is all the first frame shows of the page area; the other
  // pages are built by BuildDeferred.
  AddPage({shell::kIntroPage,
           u"Intro"_s,
           QString(),
           {{u"lblToLicense"_s, u"◄ Licencia"_s, [this] { mmViewLicenseClick(); }}},
           {{u"lblToGuide"_s, u"Príručka ►"_s, [this] { mmViewGuideClick(); }}}});
  BuildIntroContent({u":/art/brovana_logo.svg"_s, u"Brovana"_s, QPoint(273, 13),
                     u"Cvičné testy; nácvik a preskúšanie"_s, 15, u"lblApplQuickGuide"_s,
                     u":/texts/brovana_short_guide.txt"_s});
}

// Works in three stages: AddPage makes the frames and links, BuildTextPages fills the licence and
// the guide, and BuildTestPages puts the test's own pages into their frames. The later stages look
// frames up by page number, so the table has to be processed first.
void TFormMain::BuildDeferred() {
  // An entry that ends in the address of a member, such as &lblToTestInfo, has its label stored
  // there, for EnableCommands or this method to use. After the two lists of links, left then
  // right, a page may name a command for → and then one for ←; an empty {} keeps the place of a
  // missing one.
  const QList<shell::PageSpec> pages = {
      {shell::kLicensePage,
       u"License"_s,
       u"Podmienky použitia"_s,
       {},
       {{u"lblToIntro"_s, u"Na úvod ►"_s, shell::Bind(this, &TFormMain::mmViewIntroClick)}}},
      {shell::kGuidePage,
       u"Guide"_s,
       u"Príručka k programu \"Brovana\""_s,
       {{u"lblBackToIntro"_s, u"◄ Na úvod"_s, shell::Bind(this, &TFormMain::mmViewIntroClick)}},
       {{u"lblToTestInfo"_s, u"Informácie o teste ►"_s,
         shell::Bind(this, &TFormMain::mmViewTestInfoClick), &lblToTestInfo}}},
      {shell::kTestInfoPage,
       u"TestInfo"_s,
       u"Informácie o teste"_s,
       {{u"lblBackToGuide"_s, u"◄ Príručka"_s, shell::Bind(this, &TFormMain::mmViewGuideClick)}},
       {{u"lblToInstructions"_s, u"Pokyny pre test ►"_s,
         shell::Bind(this, &TFormMain::mmViewInstructionsClick)}}},
      // Two links share the place at the right; the commands show one at a time.
      // → starts a run, or goes back to the one in progress.
      {shell::kInstructionsPage,
       u"Instructions"_s,
       u"Pokyny pre test"_s,
       {{u"lblBackToTestInfo"_s, u"◄ Informácie o teste"_s,
         shell::Bind(this, &TFormMain::mmViewTestInfoClick)}},
       {{u"lblStartTest"_s, u"Štart ►"_s, shell::Bind(this, &TFormMain::mmTestStartClick),
         &lblStartTest},
        {u"lblContinueTest"_s, u"Test ►"_s, shell::Bind(this, &TFormMain::mmViewQuestionsClick),
         &lblContinueTest}},
       [this] { session_.TestRunning() ? mmViewQuestionsClick() : mmTestStartClick(); }},
      // → confirms the answer; the page never shows its left link.
      {shell::kQuestionsPage,
       u"Questions"_s,
       u"Testy"_s,
       {{u"lblBackToInstructions"_s, u"◄ TestInfo"_s,
         shell::Bind(this, &TFormMain::mmViewInstructionsClick), &lblBackToInstructions}},
       {{u"lblNextQuestion"_s, u"Ďalej ►"_s,
         shell::Bind(this, &TFormMain::mmTestNextQuestionClick)}},
       shell::Bind(this, &TFormMain::mmTestNextQuestionClick)},
      // The review, the practice and printing sit at the left, where the page
      // has no link of its own.
      {shell::kEvaluationPage,
       u"Evaluation"_s,
       u"Výsledky"_s,
       {{u"lblToReview"_s, u"Prehľad odpovedí"_s, shell::Bind(this, &TFormMain::mmViewReviewClick),
         &lblToReview},
        {u"lblPracticeWrong"_s, u"Precvičiť chybné"_s,
         shell::Bind(this, &TFormMain::mmTestPracticeClick), &lblPracticeWrong},
        {u"lblPrintResults"_s, u"Tlačiť výsledky…"_s,
         shell::Bind(this, &TFormMain::mmPrintResultsClick)}},
       {{u"lblStartTest1"_s, u"● Znova ●"_s, shell::Bind(this, &TFormMain::mmTestStartClick)}},
       shell::Bind(this, &TFormMain::mmTestStartClick)},
      // ← goes back to the results; → does nothing here.
      {kReviewPage,
       u"Review"_s,
       u"Prehľad odpovedí"_s,
       {{u"lblBackToResults"_s, u"◄ Výsledky"_s,
         shell::Bind(this, &TFormMain::mmViewResultsClick)}},
       {{u"lblReviewPractice"_s, u"Precvičiť chybné ►"_s,
         shell::Bind(this, &TFormMain::mmTestPracticeClick), &lblReviewPractice}},
       {},
       shell::Bind(this, &TFormMain::mmViewResultsClick)},
  };
  for (const shell::PageSpec& page : pages) AddPage(page);
  // The label has no member of its own, so it is looked up by its object name; renaming it in the
  // table means renaming it here, or the lookup gives null. The spoken name leaves out the
  // ellipsis of the visible text.
  findChild<QWidget*>(u"lblPrintResults"_s)->setAccessibleName(u"Tlačiť výsledky"_s);
  // EnableCommands does not touch this link, so hiding it once is enough.
  lblBackToInstructions->hide();

  // The trainer's guide headings begin with a no-break space and a space;
  // its guide has five contents entries.
  BuildTextPages({shell::MakeFont(shell::kCourierNew, 15),
                  shell::Wrap::None,
                  shell::MakeFont(shell::kCourierNew, 13),
                  u":/texts/brovana_guide.txt"_s,
                  {u"\u00A0 "_s, 5}});
  // Only the two text pages are bound this way; the strips of the questions page send the focus to
  // the answers instead.
  for (const int page : {shell::kLicensePage, shell::kGuidePage}) {
    Keys().BindClickHandOff(Page(page)->TitleStrip());
    Keys().BindClickHandOff(Page(page)->LinkBar());
  }
  BuildTestPages();
  // Set only when every link and page pointer is filled. From here on EnableCommands writes
  // through the link pointers, and the update that follows gives the new links their first state,
  // which earlier updates had to skip.
  pagesBuilt_ = true;
  UpdateCommands();
}

// Each page follows the same pattern: take the frame, create the page inside its content area,
// then connect its signals to the window's commands. The pages know nothing of the session, so a
// key let go in a page reaches it only through these connections.
void TFormMain::BuildTestPages() {
  shell::PageFrame* frame = Page(shell::kTestInfoPage);
  info_ = shell::PlaceContent(frame, new TestInfoPage(frame->Content()));

  // The instructions box is named by its page's title and hands the focus
  // on to the key field.
  frame = Page(shell::kInstructionsPage);
  instructions_ = shell::PlaceContent(frame, new InstructionsPage(frame->Content()));
  shell::LabelBox(instructions_->Box(), frame->TitleLabel());
  Keys().BindFocusHandOff(instructions_->Box());
  connect(instructions_, &InstructionsPage::startRequested, this, &TFormMain::mmTestStartClick);
  connect(instructions_, &InstructionsPage::testInfoRequested, this,
          &TFormMain::mmViewTestInfoClick);

  // The strips around the answers take the focus only by Tab, and hand it
  // back to the answers; Tab itself hands it on before a strip takes it.
  frame = Page(shell::kQuestionsPage);
  questions_ = shell::PlaceContent(frame, new QuestionPage(frame->Content()));
  // The lambda reads questions_ when it is called, not when it is made, and is copied into every
  // hand-off below.
  const auto toAnswers = [this] { questions_->FocusAnswers(); };
  for (QWidget* strip : {frame->TitleStrip(), frame->LinkBar()}) {
    strip->setFocusPolicy(Qt::TabFocus);
    strip->installEventFilter(new FocusInHandOff(strip, toAnswers));
  }
  // The number strip is bound for Tab here but is not in the loop above, so it gets neither the
  // focus policy nor the focus filter from this method.
  for (QWidget* strip : {frame->TitleStrip(), questions_->NumberStrip(), frame->LinkBar()})
    Keys().BindTabHandOff(strip, toAnswers);
  connect(questions_, &QuestionPage::confirmRequested, this, &TFormMain::mmTestNextQuestionClick);

  frame = Page(shell::kEvaluationPage);
  results_ = shell::PlaceContent(frame, new ResultsPage(frame->Content()));

  // The review box, named by its page's title, keeps the focus.
  frame = Page(kReviewPage);
  review_ = shell::PlaceContent(frame, new ReviewPage(frame->Content()));
  frame->TitleLabel()->setBuddy(review_->Box());
  connect(review_, &ReviewPage::keyReleased, this, &TFormMain::memReviewKeyUp);
}

// The main menus and the popup share the page commands through PageItems but list them in their
// own order: the view menu starts with the licence, the popup with the intro. Popup items that
// depend on the state end in the address of a QAction member, which EnableCommands uses later.
void TFormMain::BuildMenus() {
  using shell::kEvaluationPage, shell::kGuidePage, shell::kInstructionsPage, shell::kIntroPage;
  using shell::kLicensePage, shell::kQuestionsPage, shell::kTestInfoPage;
  QList<shell::MenuItem> view = PageItems({kLicensePage, kIntroPage, kGuidePage, kTestInfoPage,
                                           kInstructionsPage, kQuestionsPage, kEvaluationPage},
                                          shell::MenuKind::Main);
  view.append({u"mmViewMenu"_s, u"Menu"_s, Qt::Key_F7, [this] { mmViewMenuClick(); }});
  const QKeySequence altF4(Qt::ALT | Qt::Key_F4);
  const QList<shell::HiddenMenu> mainMenus = {
      {u"mmFile"_s,
       u"File"_s,
       {{u"mmClose"_s, u"Koniec"_s, altF4, shell::Bind(this, &TFormMain::mmCloseClick)}}},
      {u"mmView"_s, u"View"_s, view},
      {u"mmTest"_s,
       u"Test"_s,
       {{u"mmTestStart"_s, u"StartTest"_s, Qt::Key_F9,
         shell::Bind(this, &TFormMain::mmTestStartClick)},
        {u"mmTestNextQuestion"_s,
         u"Next Question"_s,
         {},
         shell::Bind(this, &TFormMain::mmTestNextQuestionClick)}}},
      {u"mmHelp"_s, u"Help"_s, {{u"mmToWeb"_s, u"To web"_s, {}, [this] { mmToWebClick(); }}}},
  };
  QList<shell::MenuItem> popup =
      PageItems({kIntroPage, kGuidePage, kLicensePage}, shell::MenuKind::Popup);
  popup.append({u"pmN1"_s});
  popup += PageItems({kTestInfoPage, kInstructionsPage}, shell::MenuKind::Popup);
  popup.append({u"pmStartTest"_s, u"Spustiť test"_s, Qt::Key_F9,
                shell::Bind(this, &TFormMain::mmTestStartClick), &pmStartTest});
  popup += PageItems({kQuestionsPage, kEvaluationPage}, shell::MenuKind::Popup);
  popup += {{u"pmN2"_s},
            {u"pmClose"_s, u"Skončiť "_s, altF4, shell::Bind(this, &TFormMain::mmCloseClick)}};
  // After a run; their keys act on the results and review pages (ProgramKey).
  popup += {{u"pmN3"_s},
            {u"pmViewReview"_s, u"Prehľad odpovedí"_s, Qt::Key_O,
             shell::Bind(this, &TFormMain::mmViewReviewClick), &pmViewReview},
            {u"pmPracticeWrong"_s, u"Precvičiť chybné"_s, Qt::Key_P,
             shell::Bind(this, &TFormMain::mmTestPracticeClick), &pmPracticeWrong},
            {u"pmN4"_s},
            {u"pmPrintResults"_s,
             u"Tlačiť výsledky…"_s,
             {},
             shell::Bind(this, &TFormMain::mmPrintResultsClick),
             &pmPrintResults}};
  shell::BuildMenus(this, mainMenus, PopupMenu(), popup);
  // Has to come after shell::BuildMenus, which fills the pm pointers. The deferred pages are not
  // built yet, so only the menu actions are set by this call.
  UpdateCommands();
}

// --- Showing the window and closing it -----------------------------------

void TFormMain::FormShow() {
  mmViewIntroClick();
  TestList()->setFocus(Qt::OtherFocusReason);
  // An existing selection is kept, and an empty list is left alone. With three files and no
  // selection, row 0 is chosen; with no files, nothing happens.
  if (TestList()->SelectedRow() < 0 && TestList()->Rows() > 0) TestList()->SelectRow(0);
}

void TFormMain::mmCloseClick() {
  // QWidget::close sends a close event first, so a handler of that event can still keep the window
  // open.
  close();
}

// --- Pages -----------------------------------------------------------------

TrainerState TFormMain::State(int pageOnScreen) const {
  // The values are given by position and must follow the order of TrainerState's fields. They are
  // read from the session at each call, so no copy can go stale.
  return {session_.TestValid(), session_.TestRunning(), session_.TestEvaluated(),
          !session_.WrongQuestions().empty(), pageOnScreen};
}

bool TFormMain::PageAllowed(int number) const {
  return CommandsFor(State(ShownPage())).PageAllowed(number);
}

// The page comes as a parameter and is not read from ShownPage, so the result follows the page the
// caller names. Menu actions are greyed out, while most links are hidden; the start link has both
// settings, because it can be in view and still be disabled.
void TFormMain::EnableCommands(int pageOnScreen) {
  const TrainerCommands commands = CommandsFor(State(pageOnScreen));
  pmStartTest->setEnabled(commands.start);
  pmViewReview->setEnabled(commands.review);
  pmPracticeWrong->setEnabled(commands.practice);
  pmPrintResults->setEnabled(commands.print);
  if (!pagesBuilt_) return;  // built later with the pages that hold them
  lblStartTest->setEnabled(commands.start);
  lblStartTest->setVisible(commands.startLinkShown);
  lblContinueTest->setVisible(commands.continueLinkShown);
  lblToTestInfo->setEnabled(commands.toTestInfoLink);
  // One flag drives the practice links of both the results and the review page, so they appear and
  // vanish together.
  lblPracticeWrong->setVisible(commands.practiceLinksShown);
  lblReviewPractice->setVisible(commands.practiceLinksShown);
  lblToReview->setVisible(commands.reviewLinkShown);
}

void TFormMain::mmViewLicenseClick() {
  if (ShowPage(shell::kLicensePage, false)) LicenseBox()->setFocus(Qt::OtherFocusReason);
}

void TFormMain::mmViewIntroClick() {
  ShowPage(shell::kIntroPage, false);
}

void TFormMain::mmViewGuideClick() {
  // The guide opens at its beginning each time, not where the reader left it.
  if (ShowPage(shell::kGuidePage, false)) shell::CaretToStart(GuideBox());
}

void TFormMain::mmViewTestInfoClick() {
  ShowPage(shell::kTestInfoPage, true);
}

void TFormMain::mmViewInstructionsClick() {
  ShowPage(shell::kInstructionsPage, true);
}

void TFormMain::mmViewQuestionsClick() {
  // When the page is not shown, the focus stays where it is instead of moving to answers that are
  // not on screen.
  if (!ShowPage(shell::kQuestionsPage, true)) return;
  Page(shell::kQuestionsPage)->PutTitleStripOnTop();
  questions_->FocusFirst();
}

void TFormMain::mmViewResultsClick() {
  ShowPage(shell::kEvaluationPage, true);
}

void TFormMain::mmViewReviewClick() {
  // Builds the deferred pages if they are still waiting; without it review_ could be null below.
  Complete();
  // The second test keeps the text from being rewritten while the pupil is reading it, for example
  // when O is pressed on the review page itself.
  if (!PageAllowed(kReviewPage) || PageShown(kReviewPage)) return;
  // The review is written while its page is still hidden: a screen reader
  // (Orca) that gets the change of a shown box just before the box takes
  // the focus says nothing of the box.
  review_->Show(session_.Reviewed());
  if (!ShowPage(kReviewPage, true)) return;
  review_->FocusFirst();
}

// Keys other than Esc and ← are passed on as if they had been let go in the key field, hence the
// true. P on the review page thus ends in mmTestPracticeClick, unless ApplyTextKey takes the key
// first.
void TFormMain::memReviewKeyUp(int key, Qt::KeyboardModifiers modifiers) {
  if (key == Qt::Key_Escape) {
    memEnter();
  } else if (key == Qt::Key_Left) {
    mmViewResultsClick();
  } else {
    ProgramKey(key, modifiers, true);
  }
}

void TFormMain::ProgramKey(int key, Qt::KeyboardModifiers modifiers, bool inKeyField) {
  if (!inKeyField) return;
  // In the review box itself the box moves its caret.
  if (PageShown(kReviewPage) && review_->ApplyTextKey(key)) return;
  if (!PageShown(shell::kEvaluationPage) && !PageShown(kReviewPage)) return;
  // Shift is not in the mask, so Shift+O works like O, while Ctrl+P does not start a practice run.
  if ((modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) != 0) return;
  if (key == Qt::Key_O) {
    mmViewReviewClick();
  } else if (key == Qt::Key_P) {
    mmTestPracticeClick();
  }
}

}  // namespace trainer
