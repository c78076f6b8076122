/*
 * Builds a frameless editor window in two stages, then relays between one session object and the
 * pages that show its test. The constructor lays out the frame, the test list and the intro page;
 * the deferred stage adds the other six pages, wires their signals and only then sets pagesBuilt_,
 * which guards code that can run before those pages exist. Edits travel from page signals into the
 * session, and the session's signals redraw fields, title, locks and enabled commands. Starting a
 * new test or closing the window first commits an open grid cell, so that the unsaved-changes
 * question takes it into account.
 */
#include "editor/form_main.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableWidget>

#include "core/text_utils.h"
#include "editor/grade_scale_page.h"
#include "editor/info_page.h"
#include "editor/instructions_page.h"
#include "editor/question_page.h"
#include "editor/test_rules.h"
#include "shell/key_field.h"
#include "shell/link_label.h"
#include "shell/look.h"
#include "shell/menus.h"
#include "shell/page_frame.h"
#include "shell/picture_button.h"
#include "shell/popup_shortcuts.h"
#include "shell/test_list_column.h"
#include "shell/test_list_controller.h"
#include "shell/text_box.h"
#include "shell/text_keys.h"

namespace editor {

using namespace Qt::Literals::StringLiterals;

namespace {

// Passed by the constructor to the base class, so it may use nothing of the window itself: no
// member of TFormMain exists yet when it runs.
shell::WindowLook EditorLook() {
  shell::WindowLook look;
  look.caption = u"Zentavo"_s;
  look.clientSize = QSize(800, 451);
  look.windowColour = QColor(40, 80, 80);
  look.backgroundName = u"imgBackGround"_s;
  look.titleBackgroundName = u"imgTitleBackground"_s;
  look.iconResource = u":/art/zentavo_icon.svg"_s;
  look.iconPos = QPoint(0, 2);
  look.titlePos = QPoint(32, 1);
  look.testNamePos = QPoint(192, 5);
  look.testNameCaption = u"Test:"_s;
  // The test name starts hidden because no test is open yet; ShowTitle makes it visible once the
  // session has one.
  look.testNameVisible = false;
  look.dragButtons = shell::DragButtons::LeftOnly;
  // The margin of pnlBody and the height of the title strip: just below the icon.
  look.popupOffset =
      QPoint(shell::FramelessWindow::kBodyMargin,
             shell::FramelessWindow::kBodyMargin + shell::FramelessWindow::kTitleHeight);
  return look;
}

const shell::PageLook kPageLook{QColor(204, 230, 230), QPoint(8, 6)};

}  // namespace

// The order of the body matters: BuildMenus enables the save button that BuildLayout creates, and
// the test list can be refilled only after BuildLayout has handed it over with SetTestList.
TFormMain::TFormMain(const shell::Seams& seams, QWidget* parent)
    : shell::ProgramWindow(EditorLook(), kPageLook, seams, parent),
      session_(seams.testsFolder, seams.clock, seams.files) {
  // Set before BuildMenus runs, because PageItems is given only page numbers there and has to find
  // the captions and handlers of the page entries elsewhere.
  SetPageCommands({{{u"mmViewLicense"_s, u"Podmienky použitia"_s, u"Podmienky použitia"_s,
                     shell::Bind(this, &TFormMain::mmViewLicenseClick)},
                    {u"mmViewIntro"_s, u"Na úvod"_s, u"Na úvod"_s,
                     shell::Bind(this, &TFormMain::mmViewIntroClick)},
                    {u"mmViewGuide"_s, u"Viac o programe"_s, u"Príručka"_s,
                     shell::Bind(this, &TFormMain::mmViewGuideClick)},
                    {u"mmViewTestInfo"_s, u"Informácie o teste"_s, u"Informácie o teste"_s,
                     shell::Bind(this, &TFormMain::mmViewTestInfoClick)},
                    {u"mmViewInstructions"_s, u"Pokyny pre test"_s, u"Pokyny pre test"_s,
                     shell::Bind(this, &TFormMain::mmViewInstructionsClick)},
                    {u"mmViewQuestions"_s, u"Otázky"_s, u"Otázky"_s,
                     shell::Bind(this, &TFormMain::mmViewQuestionsClick)},
                    {u"mmViewEvaluation"_s, u"Hodnotenie"_s, u"Hodnotenie"_s,
                     shell::Bind(this, &TFormMain::mmViewEvaluationClick)}}});
  BuildLayout();
  BuildMenus();
  // Configure and Initialise: the outline, then the test list.
  MakeOutline();
  ListController()->Refill();
}

TFormMain::~TFormMain() = default;

void TFormMain::BuildLayout() {
  QWidget* body = Body();
  QWidget* pnlMain = shell::MakePanel(body, u"pnlMain"_s);
  // The panel starts 2 pixels below the title strip and is 2 pixels narrower than the body. The
  // height gives up 4 besides the strip: 2 for the gap above and 2 that stay free at the bottom.
  pnlMain->setGeometry(0, kTitleHeight + 2, body->width() - 2, body->height() - kTitleHeight - 4);
  pnlNavigation =
      new shell::TestListColumn({&shell::NameBeforeTestExtension, u"pnlNavigation"_s,
                                 u"pnlNavTitle"_s, u"pnlTestList"_s, true, false, false},
                                pnlMain);
  // The column is 180 pixels wide and the page area below starts at 182, which leaves a 2-pixel
  // gap; a change of this width has to be carried over to both numbers in PlacePageArea.
  pnlNavigation->setGeometry(0, 0, 180, pnlMain->height());
  SetTestList(pnlNavigation->List(), shell::TestListController::AutoSelect::FirstRow);

  const QSize glyph(22, 22);
  sbNewTest = new shell::PictureButton(u"sbNewTest"_s, u"Nový test"_s, u":/art/new_test.svg"_s,
                                       glyph, pnlNavigation->TitlePanel());
  // The two title buttons stand 24 pixels apart (130 and 154), enough for a 22-pixel glyph and 2
  // pixels between them.
  sbNewTest->move(130, 3);
  sbSaveTest = new shell::PictureButton(u"sbSaveTest"_s, u"Uložiť test"_s, u":/art/save_test.svg"_s,
                                        glyph, pnlNavigation->TitlePanel());
  sbSaveTest->move(154, 3);
  // The buttons call the same slots as the menu items, so the steps before a new test or a save
  // are the same from either place.
  connect(sbNewTest, &QToolButton::clicked, this, &TFormMain::mmFileNewClick);
  connect(sbSaveTest, &QToolButton::clicked, this, &TFormMain::mmFileSaveClick);

  // The 182 is taken off the width as well as used as the left edge, so the area ends flush with
  // the panel: in a panel 798 wide it is 616 wide and ends at 182 + 616 = 798.
  PlacePageArea(pnlMain, QRect(182, 0, pnlMain->width() - 182, pnlMain->height()));
  // The intro page is all the first frame shows of the page area; the other
  // pages are built by BuildDeferred.
  AddPage({shell::kIntroPage,
           u"Intro"_s,
           QString(),
           {{u"lblBackToLicense"_s, u"◄ Licencia"_s, [this] { mmViewLicenseClick(); }}},
           {{u"lblToGuide"_s, u"Príručka ►"_s, [this] { mmViewGuideClick(); }}}});
  BuildIntroContent({u":/art/zentavo_logo.svg"_s, u"Zentavo"_s, QPoint(272, 13),
                     u"Editor cvičných testov"_s, 16, u"lblApplShortInfo"_s,
                     u":/texts/zentavo_short_guide.txt"_s});
}

// Creates all that the pagesBuilt_ checks wait for. The page specs hand over the addresses of
// lblToTestInfo and lblFinishTest, so that these two links can be enabled and disabled later; the
// frames must be added before Page() can be asked for them.
void TFormMain::BuildDeferred() {
  const QList<shell::PageSpec> pages = {
      {shell::kLicensePage,
       u"License"_s,
       u"Podmienky použitia"_s,
       {},
       {{u"lblToIntro"_s, u"Na úvod ►"_s, shell::Bind(this, &TFormMain::mmViewIntroClick)}}},
      {shell::kGuidePage,
       u"Guide"_s,
       u"Príručka k programu \"Zentavo\""_s,
       {{u"lblBackToIntro"_s, u"◄ Na úvod"_s, shell::Bind(this, &TFormMain::mmViewIntroClick)}},
       {{u"lblToTestInfo"_s, u"Informácie o teste"_s,
         shell::Bind(this, &TFormMain::mmViewTestInfoClick), &lblToTestInfo}}},
      {shell::kTestInfoPage,
       u"TestInfo"_s,
       u"Informácie o teste"_s,
       {{u"lblBackToGuide"_s, u"◄ Príručka"_s, shell::Bind(this, &TFormMain::mmViewGuideClick)}},
       {{u"lblToInstructions"_s, u"Pokyny ►"_s,
         shell::Bind(this, &TFormMain::mmViewInstructionsClick)}}},
      {shell::kInstructionsPage,
       u"Instructions"_s,
       u"Pokyny pre test"_s,
       {{u"lblBackToTestInfo"_s, u"◄ Informácie o teste"_s,
         shell::Bind(this, &TFormMain::mmViewTestInfoClick)}},
       {{u"lblToQuestions"_s, u"Otázky ►"_s, shell::Bind(this, &TFormMain::mmViewQuestionsClick)}}},
      {shell::kQuestionsPage,
       u"Questions"_s,
       u"Otázky"_s,
       {{u"lblBackToInstructions"_s, u"◄ Pokyny pre test"_s,
         shell::Bind(this, &TFormMain::mmViewInstructionsClick)}},
       {{u"lblToEvaluation"_s, u"Hodnotenie ►"_s,
         shell::Bind(this, &TFormMain::mmViewEvaluationClick)}}},
      // → on the last page saves the test.
      {shell::kEvaluationPage,
       u"Evaluation"_s,
       u"Hodnotenie"_s,
       {{u"lblBackToQuestions"_s, u"◄ Otázky"_s,
         shell::Bind(this, &TFormMain::mmViewQuestionsClick)}},
       {{u"lblFinishTest"_s, u"● Dokončiť ●"_s, shell::Bind(this, &TFormMain::mmFileSaveClick),
         &lblFinishTest}},
       shell::Bind(this, &TFormMain::mmFileSaveClick)},
  };
  for (const shell::PageSpec& page : pages) AddPage(page);

  // The editor's guide headings begin with a middle dot and a space; its
  // guide has nine contents entries.
  BuildTextPages({shell::MakeFont(shell::kArial, 13),
                  shell::Wrap::Words,
                  shell::MakeFont(shell::kCourierNew, 15),
                  u":/texts/zentavo_guide.txt"_s,
                  {u"\u00B7 "_s, 9}});
  // The pages of the test, each in its frame; a frame's title names the
  // control a screen reader should find first.
  info_ = shell::PlaceContent(Page(shell::kTestInfoPage), new InfoPage());
  // Each content page goes into its own frame, and the raw pointer kept here is only for access:
  // the frame owns the page, so TFormMain must not delete it.
  questions_ = shell::PlaceContent(Page(shell::kQuestionsPage), new QuestionPage());
  Page(shell::kQuestionsPage)->TitleLabel()->setBuddy(questions_->QuestionBox());
  instructions_ = shell::PlaceContent(Page(shell::kInstructionsPage), new InstructionsPage());
  Page(shell::kInstructionsPage)->TitleLabel()->setBuddy(instructions_->Box());
  grades_ = shell::PlaceContent(Page(shell::kEvaluationPage), new GradeScalePage());
  Page(shell::kEvaluationPage)->TitleLabel()->setBuddy(grades_->Grid());
  // Runs once for each window. A second call would connect every signal again, and Qt would then
  // deliver each edit to the session twice.
  ConnectPages();
  BindDeferredControls();
  // Set only when the pages, the links and the connections are all in place, since EnableCommands,
  // LockPages and CommitPendingEdit take it as leave to use those pointers unchecked.
  pagesBuilt_ = true;
  // Until now EnableCommands left out the two page links, so they need a pass of their own to
  // match the state of the session.
  UpdateCommands();
}

void TFormMain::BuildMenus() {
  using shell::kEvaluationPage, shell::kGuidePage, shell::kInstructionsPage, shell::kIntroPage;
  using shell::kLicensePage, shell::kQuestionsPage, shell::kTestInfoPage;
  // Both sequences are given to an item of the main menu and to one of the pop-up, so a changed
  // key has to be changed once, here.
  const QKeySequence altF4(Qt::ALT | Qt::Key_F4), ctrlS(Qt::CTRL | Qt::Key_S);
  QList<shell::MenuItem> view = {
      {u"mmViewMenu"_s, u"Menu"_s, Qt::Key_F7, [this] { mmViewMenuClick(); }}, {u"mmViewN1"_s}};
  view += PageItems({kLicensePage, kIntroPage, kGuidePage}, shell::MenuKind::Main);
  view.append({u"mmViewN2"_s});
  view += PageItems({kTestInfoPage, kInstructionsPage, kQuestionsPage, kEvaluationPage},
                    shell::MenuKind::Main);
  // New and Open carry no key here; Ctrl+N belongs to the pop-up item pmFileNew alone.
  const QList<shell::HiddenMenu> mainMenus = {
      {u"mmFile"_s,
       u"File"_s,
       {{u"mmFileNew"_s, u"New"_s, {}, shell::Bind(this, &TFormMain::mmFileNewClick)},
        {u"mmFileOpen"_s, u"Open"_s, {}, [this] { mmFileOpenClick(); }},
        {u"mmFileSave"_s, u"Save"_s, ctrlS, shell::Bind(this, &TFormMain::mmFileSaveClick)},
        {u"mmFileN1"_s},
        {u"mmFileExit"_s, u"Exit"_s, altF4, shell::Bind(this, &TFormMain::mmFileExitClick)}}},
      {u"mmView"_s, u"View"_s, view},
      {u"mmHelp"_s,
       u"Help"_s,
       {{u"mmToWeb"_s, u"ToWeb"_s, Qt::ALT | Qt::Key_Home, [this] { mmToWebClick(); }}}},
  };
  // The items that end in an address, such as &pmFileNew, have their action stored in that member.
  // EnableCommands uses all six of them without a null check, so none of these addresses may be
  // dropped.
  QList<shell::MenuItem> popup = {{u"pmFileNew"_s, u"Nový test"_s, Qt::CTRL | Qt::Key_N,
                                   shell::Bind(this, &TFormMain::mmFileNewClick), &pmFileNew},
                                  {u"pmFileSave"_s, u"Uložiť"_s, ctrlS,
                                   shell::Bind(this, &TFormMain::mmFileSaveClick), &pmFileSave},
                                  {u"pmN1"_s}};
  popup += PageItems({kIntroPage, kGuidePage, kLicensePage}, shell::MenuKind::Popup);
  popup.append({u"pmN2"_s});
  popup += PageItems({kTestInfoPage, kInstructionsPage, kQuestionsPage, kEvaluationPage},
                     shell::MenuKind::Popup);
  // "Webové stránky" has no command of its own: a click does nothing, and in
  // the fields that carry the pop-up it takes Alt+Home before the main menu.
  popup += {{u"pmN3"_s},
            {u"pmToWeb"_s, u"Webové stránky"_s, Qt::ALT | Qt::Key_Home},
            {u"pmN4"_s},
            {u"pmClose"_s, u"Skončiť "_s, altF4, shell::Bind(this, &TFormMain::mmFileExitClick)},
            {u"pmN5"_s},
            {u"pmImportQuestions"_s,
             u"Importovať otázky…"_s,
             {},
             shell::Bind(this, &TFormMain::mmImportQuestionsClick),
             &pmImportQuestions},
            {u"pmExportQuestions"_s,
             u"Exportovať otázky…"_s,
             {},
             shell::Bind(this, &TFormMain::mmExportQuestionsClick),
             &pmExportQuestions},
            {u"pmN6"_s},
            {u"pmPrintTest"_s,
             u"Tlačiť test…"_s,
             {},
             shell::Bind(this, &TFormMain::mmPrintTestClick),
             &pmPrintTest},
            {u"pmPrintKey"_s,
             u"Tlačiť kľúč…"_s,
             {},
             shell::Bind(this, &TFormMain::mmPrintKeyClick),
             &pmPrintKey}};
  shell::BuildMenus(this, mainMenus, PopupMenu(), popup);
  // Made here, well before the pages, because BindDeferredControls adds fields to it as soon as
  // they exist.
  popupShortcuts_ = new shell::PopupShortcuts(PopupMenu());
  // Has to follow the building of the menus, which fills in the actions that EnableCommands sets.
  UpdateCommands();
}

// Plain edits go straight to the session, while a chosen answer style and a wanted question come
// to the window first, because they also change which record the question page shows.
void TFormMain::ConnectPages() {
  // The author's edits, as values, to the session.
  connect(info_, &InfoPage::edited, &session_, &EditorSession::EditInfo);
  connect(instructions_, &InstructionsPage::edited, &session_, &EditorSession::EditInstructions);
  connect(questions_, &QuestionPage::edited, &session_, &EditorSession::EditQuestion);
  connect(questions_, &QuestionPage::countEdited, &session_, &EditorSession::EditQuestionsCount);
  connect(questions_, &QuestionPage::answerStyleChosen, this, &TFormMain::ApplyAnswerStyle);
  connect(questions_, &QuestionPage::questionWanted, this, &TFormMain::GoToQuestion);
  connect(grades_, &GradeScalePage::edited, &session_, &EditorSession::EditGrades);
  connect(grades_, &GradeScalePage::resized, &session_, &EditorSession::SetGradesCount);
  connect(grades_, &GradeScalePage::presetChosen, &session_, &EditorSession::ApplyGradePreset);

  // What the session changed, back to the views.
  connect(&session_, &EditorSession::infoChanged, this, [this] {
    // The info page can be shown again while the author is typing in it, as the signal may follow
    // from an edit made there. The title is redrawn too because it displays info.name.
    info_->Show(session_.Test().info);
    ShowTitle();
  });
  connect(&session_, &EditorSession::questionsChanged, this, &TFormMain::ShowQuestionsCount);
  connect(&session_, &EditorSession::gradesChanged, this,
          [this] { grades_->Show(session_.Test().grades); });
  // A change of state can alter the lock, the read-only note in the title and the set of allowed
  // commands, so all three are refreshed together.
  connect(&session_, &EditorSession::stateChanged, this, [this] {
    LockPages();
    ShowTitle();
    UpdateCommands();
  });
}

// Needs the pages from BuildDeferred and popupShortcuts_ from BuildMenus. The info fields and the
// question box also carry the pop-up's shortcuts; the instructions box and the grade controls get
// key bindings only.
void TFormMain::BindDeferredControls() {
  shell::KeyField& keys = Keys();
  for (QWidget* field : info_->EditableFields()) {
    keys.BindKeyUp(field);
    popupShortcuts_->AddCarrier(field);
  }
  keys.BindKeyUp(instructions_->Box());
  for (QWidget* control : questions_->KeyControls()) keys.BindKeyUp(control);
  popupShortcuts_->AddCarrier(questions_->QuestionBox());
  for (QWidget* field : questions_->NumberFields()) keys.BindFocusHandOff(field);
  for (QWidget* control : grades_->KeyControls()) keys.BindKeyUp(control);
  keys.BindFocusHandOff(grades_->CountField());
}

// --- Showing the window and closing it -----------------------------------

void TFormMain::FormShow() {
  RevealPage(shell::kIntroPage);
  // The window starts with the hidden key field focused, so that the arrow
  // keys leaf through the pages at once.
  memEnter();
}

void TFormMain::FormCloseQuery(bool& CanClose) {
  CanClose = SavedChanges();
}

// The cell edit is committed before the question is asked; otherwise a value still being typed in
// the grid would count neither as a change nor as part of what is saved.
bool TFormMain::CloseAllowed() {
  CommitPendingEdit();
  bool canClose = true;
  FormCloseQuery(canClose);
  return canClose;
}

// Goes through the ordinary close event of Qt, so leaving by the menu can be refused just like
// closing the window in another way.
void TFormMain::mmFileExitClick() {
  close();
}

// --- Pages --------------------------------------------------------------------

EditorCommands TFormMain::Commands() const {
  return CommandsFor({session_.IsOpen(), session_.IsLocked(), session_.IsModified(), ShownPage()});
}

bool TFormMain::PageAllowed(int number) const {
  // The qualifier is needed: inside the class the plain name finds this one-argument member and
  // hides the free function of the rules.
  return editor::PageAllowed(Commands(), number);
}

// Judges by the page number it is given, not by ShownPage() as Commands() does; the two agree only
// when the caller passes the page that is shown. The menus and the save button must exist already.
void TFormMain::EnableCommands(int pageOnScreen) {
  const EditorCommands commands =
      CommandsFor({session_.IsOpen(), session_.IsLocked(), session_.IsModified(), pageOnScreen});
  pmFileNew->setEnabled(commands.newTest);
  pmFileSave->setEnabled(commands.save);
  pmImportQuestions->setEnabled(commands.importQuestions);
  pmExportQuestions->setEnabled(commands.exportQuestions);
  pmPrintTest->setEnabled(commands.print);
  pmPrintKey->setEnabled(commands.print);
  sbSaveTest->setEnabled(commands.save);
  if (!pagesBuilt_) return;  // built later with the pages that hold them
  lblToTestInfo->setEnabled(commands.toTestInfo);
  lblFinishTest->setEnabled(commands.save);
}

// --- Showing the test -----------------------------------------------------------

void TFormMain::ShowTest(bool afresh) {
  // Uses the page pointers unchecked, so the caller must have the pages built; mmFileNewClick
  // calls Complete() for this.
  const EditorTest& test = session_.Test();
  info_->Show(test.info);
  instructions_->Show(test.instructions, afresh);
  // The count comes before the question so that the page knows its range when question 1 is put on
  // it.
  questions_->ShowCount(test.questionsCount);
  questions_->ShowQuestion(1, session_.QuestionOnScreen(1), afresh);
  grades_->Show(test.grades);
  LockPages();
  ShowTitle();
  UpdateCommands();
}

// Builds the caption anew from the session each time, so the read-only note cannot pile up and
// vanishes when the lock does.
void TFormMain::ShowTitle() {
  QLabel* title = TestNameTitle();
  QString caption = QString::fromStdString(session_.Test().info.name);
  if (session_.IsLocked()) caption += QStringLiteral(" (nemožno editovať)");
  title->setText(caption);
  // Lets the label grow to its new text first. Without this a label once shortened could only
  // shrink, since the resize below takes the smaller of the two widths.
  title->adjustSize();
  // A long name stops short of the close button at the strip's right end.
  constexpr int kCloseButtonRoom = 28;
  // In a strip 798 wide with the title at x = 230 the room is 798 - 230 - 28 = 540: a label of 600
  // is cut to 540, one of 200 keeps its width.
  const int room = title->parentWidget()->width() - title->x() - kCloseButtonRoom;
  title->resize(std::min(title->width(), room), title->height());
  title->setVisible(session_.IsOpen());
}

void TFormMain::LockPages() {
  // One flag is enough for four pointers, as it is set after the last page is made; before that
  // there is nothing to lock, and BuildDeferred leaves the first locking to ShowTest or
  // stateChanged.
  if (!pagesBuilt_) return;
  const bool locked = session_.IsLocked();
  info_->SetLocked(locked);
  instructions_->SetLocked(locked);
  questions_->SetLocked(locked);
  grades_->SetLocked(locked);
}

// With question 12 of 15 on screen and the count lowered to 10, the number goes from 12 to 10 and
// record 10 is shown. Raised to 20, the number stays 12 and the question's boxes are not touched.
void TFormMain::ShowQuestionsCount() {
  const int before = questions_->QuestionNum();
  questions_->ShowCount(session_.Test().questionsCount);
  // A lower number of questions brings the current number down.
  const int number = questions_->QuestionNum();
  if (number != before) questions_->ShowQuestion(number, session_.QuestionOnScreen(number));
}

void TFormMain::GoToQuestion(int number) {
  const int count = questions_->QuestionsCount();
  // With 10 questions a wish for 11 gives 10 and a wish for 0 gives 1, so callers may step past
  // either end. The count must be at least 1, because std::clamp is undefined when its upper bound
  // is below the lower.
  number = std::clamp(number, 1, count);
  // At either end the same question stays and its boxes are not filled again, but the announcement
  // below is still made, so the key press does not go unanswered.
  if (number != questions_->QuestionNum()) {
    questions_->ShowQuestion(number, session_.QuestionOnScreen(number));
  }
  // The focus stays on the button or in the box that moved: a screen reader
  // says which question is shown now.
  Announce(QStringLiteral("Otázka č. %1 z %2").arg(number).arg(count));
}

void TFormMain::ApplyAnswerStyle(int style) {
  // The session changes first, since both branches below read the record back from it.
  session_.ApplyAnswerStyle(style);
  const int number = questions_->QuestionNum();
  if (questions_->QuestionsCount() > 1) {
    // The question on screen is shown afresh from its record: caret at the
    // start, nothing to undo.
    questions_->ShowQuestion(number, session_.QuestionOnScreen(number), true);
  } else {
    // The only question stays as typed; its buttons take the new labels.
    questions_->ShowLabels(session_.Question(number).labels);
  }
}

void TFormMain::CommitPendingEdit() {
  // Before the pages are built grades_ is null and no cell can be open, so there is nothing to
  // commit.
  if (pagesBuilt_) grades_->CommitCellEdit();
}

// The caret moves only if ShowPage reports success; a refused page keeps its place in the text.
// The second argument is false for the license, intro and guide pages and true for the four pages
// of the test.
void TFormMain::mmViewLicenseClick() {
  if (ShowPage(shell::kLicensePage, false)) shell::CaretToStart(LicenseBox());
}

void TFormMain::mmViewIntroClick() {
  ShowPage(shell::kIntroPage, false);
}

void TFormMain::mmViewGuideClick() {
  if (ShowPage(shell::kGuidePage, false)) shell::CaretToStart(GuideBox());
}

void TFormMain::mmViewTestInfoClick() {
  if (ShowPage(shell::kTestInfoPage, true)) FocusPage(shell::kTestInfoPage);
}

void TFormMain::mmViewInstructionsClick() {
  // The result is not used, because FocusPage has no case for the instructions page.
  ShowPage(shell::kInstructionsPage, true);
}

void TFormMain::mmViewQuestionsClick() {
  if (ShowPage(shell::kQuestionsPage, true)) FocusPage(shell::kQuestionsPage);
}

void TFormMain::mmViewEvaluationClick() {
  if (ShowPage(shell::kEvaluationPage, true)) FocusPage(shell::kEvaluationPage);
}

// Called once the page is shown. On the question and evaluation pages the title strip is raised
// before the focus is set; pages without a case, such as the instructions, keep the focus as it
// is.
void TFormMain::FocusPage(int number) {
  switch (number) {
    case shell::kTestInfoPage:
      info_->FocusFirst();
      break;
    case shell::kQuestionsPage:
      Page(number)->PutTitleStripOnTop();
      questions_->FocusFirst();
      break;
    case shell::kEvaluationPage:
      Page(number)->PutTitleStripOnTop();
      grades_->FocusFirst();
      break;
    default:
      break;
  }
}

// --- The test ----------------------------------------------------------------

void TFormMain::mmFileNewClick() {
  // ShowTest and the calls after it use the pages directly, so they are built now if the command
  // comes before the deferred stage.
  Complete();
  // A grid cell still being edited is a change the question must know of.
  CommitPendingEdit();
  // The session decides whether the question has to be asked and gets it as a callback. On false
  // the old test stays open and no page has been touched.
  if (!session_.MayReplace([this] { return SavedChanges(); })) return;
  session_.New();
  ShowTest(true);
  // ShowTest does not set the choice of answer style on the question page, so a new test puts it
  // back to letters here.
  questions_->ShowAnswerStyle(kStyleLetters);
  RevealPage(shell::kTestInfoPage);
  info_->FocusFirst();
}

// --- Keys --------------------------------------------------------------------

QString TFormMain::OpenTestName() const {
  // This is the file name, not info.name, which ShowTitle displays; the two are separate fields
  // and may differ.
  return QString::fromStdString(session_.Test().info.fileName);
}

// The question keys: from the key field on the question page, and with Alt
// from the editing controls there.
void TFormMain::ProgramKey(int key, Qt::KeyboardModifiers modifiers, bool inKeyField) {
  // In the key field any key counts, with or without modifiers; elsewhere Alt must be among them,
  // so plain typing in a box never reaches QuestionKey. On other pages the key is ignored here.
  if (PageShown(shell::kQuestionsPage) && (inKeyField || modifiers.testFlag(Qt::AltModifier))) {
    questions_->QuestionKey(key);
  }
}

}  // namespace editor
