#include "editor/form_main.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableWidget>

#include "core/text_utils.h"
#include "editor/field_rules.h"
#include "editor/grade_scale_page.h"
#include "editor/info_page.h"
#include "editor/instructions_page.h"
#include "editor/question_page.h"
#include "shell/key_field.h"
#include "shell/link_label.h"
#include "shell/menus.h"
#include "shell/page_frame.h"
#include "shell/picture_button.h"
#include "shell/popup_shortcuts.h"
#include "shell/test_list_column.h"
#include "shell/test_list_controller.h"
#include "shell/text_box.h"
#include "shell/text_keys.h"
#include "shell/look.h"

namespace editor {

using namespace Qt::Literals::StringLiterals;

namespace {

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
  look.testNameVisible = false;
  look.dragButtons = shell::DragButtons::LeftOnly;
  // The margin of pnlBody and the height of the title strip: just below the icon.
  look.popupOffset = QPoint(shell::FramelessWindow::kBodyMargin,
                            shell::FramelessWindow::kBodyMargin + shell::FramelessWindow::kTitleHeight);
  return look;
}

const shell::PageLook kPageLook{QColor(204, 230, 230), QPoint(8, 6)};

}  // namespace

TFormMain::TFormMain(const shell::Seams& seams, QWidget* parent)
    : shell::ProgramWindow(EditorLook(), kPageLook, seams, parent),
      session_(seams.testsFolder, seams.clock) {
  SetPageCommands(
      {{{u"mmViewLicense"_s, u"Podmienky použitia"_s, u"Podmienky použitia"_s,
         shell::Bind(this, &TFormMain::mmViewLicenseClick)},
        {u"mmViewIntro"_s, u"Na úvod"_s, u"Na úvod"_s, shell::Bind(this, &TFormMain::mmViewIntroClick)},
        {u"mmViewGuide"_s, u"Viac o programe"_s, u"Príručka"_s,
         shell::Bind(this, &TFormMain::mmViewGuideClick)},
        {u"mmViewTestInfo"_s, u"Informácie o teste"_s, u"Informácie o teste"_s,
         shell::Bind(this, &TFormMain::mmViewTestInfoClick)},
        {u"mmViewInstructions"_s, u"Pokyny pre test"_s, u"Pokyny pre test"_s,
         shell::Bind(this, &TFormMain::mmViewInstructionsClick)},
        {u"mmViewQuestions"_s, u"Otázky"_s, u"Otázky"_s, shell::Bind(this, &TFormMain::mmViewQuestionsClick)},
        {u"mmViewEvaluation"_s, u"Hodnotenie"_s, u"Hodnotenie"_s,
         shell::Bind(this, &TFormMain::mmViewEvaluationClick)}}});
  BuildLayout();
  BuildMenus();
  // Configure and Initialise: the outline, then the test list.
  MakeOutline();
  testList_ = new shell::TestListController(TestList(), WindowSeams().testsFolder, shell::TestListController::AutoSelect::FirstRow);
  ShowTestList();
}

TFormMain::~TFormMain() = default;

void TFormMain::BuildLayout() {
  QWidget* body = Body();
  QWidget* pnlMain = shell::MakePanel(body, u"pnlMain"_s);
  pnlMain->setGeometry(0, kTitleHeight + 2, body->width() - 2, body->height() - kTitleHeight - 4);
  pnlNavigation =
      new shell::TestListColumn({&shell::NameBeforeTestExtension, u"pnlNavigation"_s, u"pnlNavTitle"_s, u"pnlTestList"_s, true, false, false}, pnlMain);
  pnlNavigation->setGeometry(0, 0, 180, pnlMain->height());
  SetTestList(pnlNavigation->List());

  const QSize glyph(22, 22);
  sbNewTest = new shell::PictureButton(u"sbNewTest"_s, u"Nový test"_s, u":/art/new_test.svg"_s, glyph,
                                       pnlNavigation->TitlePanel());
  sbNewTest->move(130, 3);
  sbSaveTest = new shell::PictureButton(u"sbSaveTest"_s, u"Uložiť test"_s, u":/art/save_test.svg"_s, glyph,
                                        pnlNavigation->TitlePanel());
  sbSaveTest->move(154, 3);
  sbSaveTest->setEnabled(false);
  connect(sbNewTest, &QToolButton::clicked, this, &TFormMain::mmFileNewClick);
  connect(sbSaveTest, &QToolButton::clicked, this, &TFormMain::mmFileSaveClick);
  connect(TestList(), &QAbstractItemView::doubleClicked, this, &TFormMain::mmFileOpenClick);

  PlacePageArea(pnlMain, QRect(182, 0, pnlMain->width() - 182, pnlMain->height()));
  // The intro page is all the first frame shows of the page area; the other
  // pages are built by BuildDeferred.
  AddPage({shell::kIntroPage, u"Intro"_s, QString(),
           {{u"lblBackToLicense"_s, u"◄ Licencia"_s, [this] { mmViewLicenseClick(); }}},
           {{u"lblToGuide"_s, u"Príručka ►"_s, [this] { mmViewGuideClick(); }}}});
  BuildIntroContent({u":/art/zentavo_logo.svg"_s, u"Zentavo"_s, QPoint(272, 13), u"Editor cvičných testov"_s, 16,
                     u"lblApplShortInfo"_s, u":/texts/zentavo_short_guide.txt"_s});
}

void TFormMain::BuildDeferred() {
  // Filling the new pages is no edit of the test.
  const Showing showing(fill_);
  const QList<shell::PageSpec> pages = {
      {shell::kLicensePage, u"License"_s, u"Podmienky použitia"_s, {},
       {{u"lblToIntro"_s, u"Na úvod ►"_s, shell::Bind(this, &TFormMain::mmViewIntroClick)}}},
      {shell::kGuidePage, u"Guide"_s, u"Príručka k programu \"Zentavo\""_s,
       {{u"lblBackToIntro"_s, u"◄ Na úvod"_s, shell::Bind(this, &TFormMain::mmViewIntroClick)}},
       {{u"lblToTestInfo"_s, u"Informácie o teste"_s,
         shell::Bind(this, &TFormMain::mmViewTestInfoClick), &lblToTestInfo}}},
      {shell::kTestInfoPage, u"TestInfo"_s, u"Informácie o teste"_s,
       {{u"lblBackToGuide"_s, u"◄ Príručka"_s, shell::Bind(this, &TFormMain::mmViewGuideClick)}},
       {{u"lblToInstructions"_s, u"Pokyny ►"_s, shell::Bind(this, &TFormMain::mmViewInstructionsClick)}}},
      {shell::kInstructionsPage, u"Instructions"_s, u"Pokyny pre test"_s,
       {{u"lblBackToTestInfo"_s, u"◄ Informácie o teste"_s,
         shell::Bind(this, &TFormMain::mmViewTestInfoClick)}},
       {{u"lblToQuestions"_s, u"Otázky ►"_s, shell::Bind(this, &TFormMain::mmViewQuestionsClick)}}},
      {shell::kQuestionsPage, u"Questions"_s, u"Otázky"_s,
       {{u"lblBackToInstructions"_s, u"◄ Pokyny pre test"_s,
         shell::Bind(this, &TFormMain::mmViewInstructionsClick)}},
       {{u"lblToEvaluation"_s, u"Hodnotenie ►"_s, shell::Bind(this, &TFormMain::mmViewEvaluationClick)}}},
      // → on the last page saves the test.
      {shell::kEvaluationPage, u"Evaluation"_s, u"Hodnotenie"_s,
       {{u"lblBackToQuestions"_s, u"◄ Otázky"_s, shell::Bind(this, &TFormMain::mmViewQuestionsClick)}},
       {{u"lblFinishTest"_s, u"● Dokončiť ●"_s,
         shell::Bind(this, &TFormMain::mmFileSaveClick), &lblFinishTest}},
       shell::Bind(this, &TFormMain::mmFileSaveClick)},
  };
  for (const shell::PageSpec& page : pages) AddPage(page);
  lblToTestInfo->setEnabled(false);
  lblFinishTest->setEnabled(false);

  // The editor's guide headings begin with a middle dot and a space; its
  // guide has nine contents entries.
  BuildTextPages({shell::MakeFont(shell::kArial, 13), shell::Wrap::Words, shell::MakeFont(shell::kCourierNew, 15),
                  u":/texts/zentavo_guide.txt"_s, {u"\u00B7 "_s, 9}});
  shell::PageFrame* frame = Page(shell::kTestInfoPage);
  info_ = shell::PlaceContent(frame, new InfoPage(TestNameTitle(), [this] { return session_.IsLocked(); },
                                                  frame->Content()));
  frame = Page(shell::kQuestionsPage);
  questions_ = shell::PlaceContent(frame, new QuestionPage(session_, fill_, frame->Content()));
  questions_->LabelWith(frame->TitleLabel());
  frame = Page(shell::kInstructionsPage);
  instructions_ = shell::PlaceContent(frame, new InstructionsPage(frame->Content()));
  instructions_->LabelWith(frame->TitleLabel());
  frame = Page(shell::kEvaluationPage);
  grades_ = shell::PlaceContent(
      frame, new GradeScalePage([this] { return questions_->QuestionsCount(); }, frame->Content()));
  grades_->LabelWith(frame->TitleLabel());
  ConnectPages();
  BindDeferredControls();
  pagesBuilt_ = true;
  UpdateCommands();
}

void TFormMain::BuildMenus() {
  using shell::kEvaluationPage, shell::kGuidePage, shell::kInstructionsPage, shell::kIntroPage;
  using shell::kLicensePage, shell::kQuestionsPage, shell::kTestInfoPage;
  const QKeySequence altF4(Qt::ALT | Qt::Key_F4), ctrlS(Qt::CTRL | Qt::Key_S);
  QList<shell::MenuItem> view = {{u"mmViewMenu"_s, u"Menu"_s, Qt::Key_F7, [this] { mmViewMenuClick(); }},
                                 {u"mmViewN1"_s}};
  view += PageItems({kLicensePage, kIntroPage, kGuidePage}, shell::MenuKind::Main);
  view.append({u"mmViewN2"_s});
  view += PageItems({kTestInfoPage, kInstructionsPage, kQuestionsPage, kEvaluationPage}, shell::MenuKind::Main);
  const QList<shell::HiddenMenu> mainMenus = {
      {u"mmFile"_s, u"File"_s,
       {{u"mmFileNew"_s, u"New"_s, {}, shell::Bind(this, &TFormMain::mmFileNewClick)},
        {u"mmFileOpen"_s, u"Open"_s, {}, shell::Bind(this, &TFormMain::mmFileOpenClick)},
        {u"mmFileSave"_s, u"Save"_s, ctrlS, shell::Bind(this, &TFormMain::mmFileSaveClick)},
        {u"mmFileN1"_s},
        {u"mmFileExit"_s, u"Exit"_s, altF4, shell::Bind(this, &TFormMain::mmFileExitClick)}}},
      {u"mmView"_s, u"View"_s, view},
      {u"mmHelp"_s, u"Help"_s, {{u"mmToWeb"_s, u"ToWeb"_s, Qt::ALT | Qt::Key_Home, [this] { mmToWebClick(); }}}},
  };
  QList<shell::MenuItem> popup = {
      {u"pmFileNew"_s, u"Nový test"_s, Qt::CTRL | Qt::Key_N,
       shell::Bind(this, &TFormMain::mmFileNewClick), &pmFileNew},
      {u"pmFileSave"_s, u"Uložiť"_s, ctrlS, shell::Bind(this, &TFormMain::mmFileSaveClick), &pmFileSave},
      {u"pmN1"_s}};
  popup += PageItems({kIntroPage, kGuidePage, kLicensePage}, shell::MenuKind::Popup);
  popup.append({u"pmN2"_s});
  popup += PageItems({kTestInfoPage, kInstructionsPage, kQuestionsPage, kEvaluationPage}, shell::MenuKind::Popup);
  // "Webové stránky" has no command of its own: a click does nothing, and in
  // the fields that carry the pop-up it takes Alt+Home before the main menu.
  popup += {{u"pmN3"_s}, {u"pmToWeb"_s, u"Webové stránky"_s, Qt::ALT | Qt::Key_Home}, {u"pmN4"_s},
            {u"pmClose"_s, u"Skončiť "_s, altF4, shell::Bind(this, &TFormMain::mmFileExitClick)},
            {u"pmN5"_s},
            {u"pmImportQuestions"_s, u"Importovať otázky…"_s, {},
             shell::Bind(this, &TFormMain::mmImportQuestionsClick),
             &pmImportQuestions},
            {u"pmExportQuestions"_s, u"Exportovať otázky…"_s, {},
             shell::Bind(this, &TFormMain::mmExportQuestionsClick),
             &pmExportQuestions},
            {u"pmN6"_s},
            {u"pmPrintTest"_s, u"Tlačiť test…"_s, {},
             shell::Bind(this, &TFormMain::mmPrintTestClick), &pmPrintTest},
            {u"pmPrintKey"_s, u"Tlačiť kľúč…"_s, {},
             shell::Bind(this, &TFormMain::mmPrintKeyClick), &pmPrintKey}};
  shell::BuildMenus(this, mainMenus, PopupMenu(), popup);
  pmFileSave->setEnabled(false);
  PageItem(shell::kIntroPage)->setEnabled(false);
  for (QAction* item : {PageItem(shell::kTestInfoPage), PageItem(shell::kInstructionsPage), PageItem(shell::kQuestionsPage), PageItem(shell::kEvaluationPage), pmImportQuestions,
                        pmExportQuestions, pmPrintTest, pmPrintKey}) {
    item->setEnabled(false);
  }
  popupShortcuts_ = new shell::PopupShortcuts(PopupMenu());
}

void TFormMain::ConnectPages() {
  connect(info_, &InfoPage::edited, this, [this] { Edited(TestPart::Info); });
  connect(instructions_, &InstructionsPage::edited, this, [this] { Edited(TestPart::Instructions); });
  connect(questions_, &QuestionPage::edited, this, &TFormMain::Edited);
  // Typing in the question area marks the test as the name field does,
  // through the name field's own handler.
  connect(questions_, &QuestionPage::questionTyped, info_, &InfoPage::NameChanged);
  connect(questions_, &QuestionPage::stored, this, [this] { UpdateCommands(); });
  connect(questions_, &QuestionPage::spoken, this, &TFormMain::Announce);
  connect(grades_, &GradeScalePage::edited, this, [this] { Edited(TestPart::Grades); });
  connect(grades_, &GradeScalePage::gridChanged, this, [this] { session_.StoreGrades(grades_->Rows()); });
}

void TFormMain::BindDeferredControls() {
  shell::KeyField& keys = Keys();
  info_->BindKeys(keys, *popupShortcuts_);
  instructions_->BindKeys(keys);
  questions_->BindKeys(keys, *popupShortcuts_);
  grades_->BindKeys(keys);
}

// --- Showing the window and closing it -----------------------------------

void TFormMain::FormShow() {
  RevealPage(shell::kIntroPage);
  // The window starts with the hidden key field focused, so that the arrow
  // keys leaf through the pages at once.
  memEnter();
}

void TFormMain::FormCloseQuery(bool& CanClose) { CanClose = SavedChanges(); }

bool TFormMain::CloseAllowed() {
  bool canClose = true;
  FormCloseQuery(canClose);
  return canClose;
}

void TFormMain::mmFileExitClick() { close(); }

// --- Pages --------------------------------------------------------------------

bool TFormMain::PageAllowed(int number) const { return number <= shell::kGuidePage || session_.IsOpen(); }

void TFormMain::EnableCommands(int pageOnScreen) {
  pmFileNew->setEnabled(true);
  pmFileSave->setEnabled(session_.IsModified());
  for (QAction* item : {pmExportQuestions, pmPrintTest, pmPrintKey}) item->setEnabled(session_.IsOpen());
  pmImportQuestions->setEnabled(session_.IsOpen() && !session_.IsLocked());
  sbSaveTest->setEnabled(session_.IsModified());
  if (!pagesBuilt_) return;  // built later with the pages that hold them
  lblToTestInfo->setEnabled(session_.IsOpen() && pageOnScreen != shell::kTestInfoPage);
  lblFinishTest->setEnabled(session_.IsModified());
}

// --- Edits ----------------------------------------------------------------------

void TFormMain::Edited(TestPart part) {
  if (!fill_.Active()) {
    switch (part) {
      case TestPart::Info:
        session_.EditInfo(info_->Values());
        break;
      case TestPart::Question:
        session_.EditQuestion();
        break;
      case TestPart::QuestionsCount:
        session_.EditQuestionsCount(questions_->QuestionsCount());
        break;
      case TestPart::Grades:
        session_.EditGrades(grades_->Rows());
        break;
      case TestPart::Instructions:
        session_.EditInstructions(instructions_->Lines());
        break;
    }
  }
  UpdateCommands();
}

void TFormMain::StoreShown() { session_.StoreShown(info_->Values(), grades_->Rows(), instructions_->Lines()); }

void TFormMain::StorePending() {
  SaveQuestion();
  grades_->EndCellEdit();
}

void TFormMain::mmViewLicenseClick() {
  if (ShowPage(shell::kLicensePage, false)) shell::CaretToStart(LicenseBox());
}

void TFormMain::mmViewIntroClick() { ShowPage(shell::kIntroPage, false); }

void TFormMain::mmViewGuideClick() {
  if (ShowPage(shell::kGuidePage, false)) shell::CaretToStart(GuideBox());
}

void TFormMain::mmViewTestInfoClick() {
  if (ShowPage(shell::kTestInfoPage, true)) info_->FocusFirst();
}

void TFormMain::mmViewInstructionsClick() { ShowPage(shell::kInstructionsPage, true); }

void TFormMain::mmViewQuestionsClick() {
  if (!ShowPage(shell::kQuestionsPage, true)) return;
  Page(shell::kQuestionsPage)->PutTitleStripOnTop();
  questions_->FocusFirst();
}

void TFormMain::mmViewEvaluationClick() {
  Complete();
  if (!PageAllowed(shell::kEvaluationPage) || PageShown(shell::kEvaluationPage)) return;
  SaveQuestion();
  if (!ShowPage(shell::kEvaluationPage, true)) return;
  Page(shell::kEvaluationPage)->PutTitleStripOnTop();
  grades_->FocusFirst();
}

// --- The test ----------------------------------------------------------------

void TFormMain::mmFileNewClick() {
  Complete();
  if (!session_.MayReplace([this] { return SavedChanges(); })) return;
  session_.New(grades_->Preset());
  {
    // A fresh test has no changes.
    const Showing showing(fill_);
    LockTest(false);
    info_->ShowTitle();
    info_->SetNewTestValues();
    questions_->StartNewTest();
    instructions_->Restart(session_.Test().instructions);
    grades_->ApplyPreset();
    StoreShown();
  }
  RevealPage(shell::kTestInfoPage);
  info_->FocusFirst();
}

void TFormMain::ShowTestList() { testList_->Refill(); }

void TFormMain::SaveQuestion() { questions_->SaveQuestion(); }

// --- Keys --------------------------------------------------------------------

QString TFormMain::OpenTestName() const { return info_ != nullptr ? info_->FileName() : QString(); }

// The question keys: from the key field on the question page, and with Alt
// from the editing controls there.
void TFormMain::ProgramKey(int key, Qt::KeyboardModifiers modifiers, bool inKeyField) {
  if (PageShown(shell::kQuestionsPage) && (inKeyField || modifiers.testFlag(Qt::AltModifier))) {
    questions_->QuestionKey(key);
  }
}

}  // namespace editor
