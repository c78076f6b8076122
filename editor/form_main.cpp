#include "editor/form_main.h"

#include <QAction>
#include <QComboBox>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTreeWidget>

#include "editor/grade_scale_page.h"
#include "editor/info_page.h"
#include "editor/questions_page.h"
#include "editor/test_list.h"
#include "shell/key_field.h"
#include "shell/link_label.h"
#include "shell/menus.h"
#include "shell/page_frame.h"
#include "shell/picture_button.h"
#include "shell/popup_shortcuts.h"
#include "shell/test_list_column.h"
#include "shell/text_box.h"
#include "shell/text_keys.h"
#include "shell/look.h"

namespace editor {

namespace {

shell::WindowLook EditorLook() {
  shell::WindowLook look;
  look.caption = QStringLiteral("Zentavo");
  look.clientSize = QSize(800, 451);
  look.windowColour = QColor(40, 80, 80);
  look.backgroundName = QStringLiteral("imgBackGround");
  look.titleBackgroundName = QStringLiteral("imgTitleBackground");
  look.iconResource = QStringLiteral(":/art/zentavo_icon.svg");
  look.iconPos = QPoint(0, 2);
  look.titlePos = QPoint(32, 1);
  look.testNamePos = QPoint(192, 5);
  look.testNameCaption = QStringLiteral("Test:");
  look.testNameVisible = false;
  look.dragButtons = shell::DragButtons::LeftOnly;
  // The margin of pnlBody and the height of the title strip: just below the icon.
  look.popupOffset = QPoint(shell::FramelessWindow::kBodyMargin,
                            shell::FramelessWindow::kBodyMargin + shell::FramelessWindow::kTitleHeight);
  return look;
}

const shell::PageLook kPageLook{QColor(204, 230, 230), QPoint(8, 6)};

// Bytes of the UTF-8 text of a field: the save rule's minimum counts bytes,
// so one accented letter is already long enough.
qsizetype Utf8Bytes(const QLineEdit* field) { return field->text().toUtf8().size(); }

constexpr qsizetype kMinimumBytes = 2;

}  // namespace

TFormMain::TFormMain(const shell::Seams& seams, QWidget* parent)
    : shell::ProgramWindow(EditorLook(), kPageLook, seams, parent) {
  BuildLayout();
  BuildMenus();
  // Configure and Initialise: the outline, then the test list.
  MakeOutline();
  testList_ = new TestList(tvTest, seams_.testsFolder);
  ShowTestList();
}

TFormMain::~TFormMain() = default;

void TFormMain::BuildLayout() {
  QWidget* body = Body();
  QWidget* pnlMain = shell::MakePanel(body, QStringLiteral("pnlMain"));
  pnlMain->setGeometry(0, kTitleHeight + 2, body->width() - 2, body->height() - kTitleHeight - 4);

  shell::TestListColumnLook column;
  column.columnName = QStringLiteral("pnlNavigation");
  column.titleName = QStringLiteral("pnlNavTitle");
  column.filesName = QStringLiteral("pnlTestList");
  column.selectionOnlyWhileFocused = true;
  column.scrollBarsAtStart = false;
  pnlNavigation = new shell::TestListColumn(column, pnlMain);
  pnlNavigation->setGeometry(0, 0, 180, pnlMain->height());
  SetTestList(pnlNavigation->List());

  const QSize glyph(22, 22);
  sbNewTest = new shell::PictureButton(QStringLiteral("sbNewTest"), QStringLiteral("Nový test"),
                                       QStringLiteral(":/art/new_test.svg"), glyph, pnlNavigation->TitlePanel());
  sbNewTest->move(130, 3);
  sbSaveTest = new shell::PictureButton(QStringLiteral("sbSaveTest"), QStringLiteral("Uložiť test"),
                                        QStringLiteral(":/art/save_test.svg"), glyph, pnlNavigation->TitlePanel());
  sbSaveTest->move(154, 3);
  sbSaveTest->setEnabled(false);
  connect(sbNewTest, &QToolButton::clicked, this, &TFormMain::mmFileNewClick);
  connect(sbSaveTest, &QToolButton::clicked, this, &TFormMain::mmFileSaveClick);
  connect(tvTest, &QTreeWidget::itemDoubleClicked, this, &TFormMain::mmFileOpenClick);

  PlacePageArea(pnlMain, QRect(182, 0, pnlMain->width() - 182, pnlMain->height()));
  // The intro page is all the first frame shows of the page area; the other
  // pages are built by BuildDeferred.
  AddPage({shell::kIntroPage, QStringLiteral("Intro"), QString(), [this] { mmViewIntroClick(); },
           {{QStringLiteral("lblBackToLicense"), QStringLiteral("◄ Licencia"), [this] { mmViewLicenseClick(); }}},
           {{QStringLiteral("lblToGuide"), QStringLiteral("Príručka ►"), [this] { mmViewGuideClick(); }}}});
  shell::IntroLook intro;
  intro.logoResource = QStringLiteral(":/art/zentavo_logo.svg");
  intro.programName = QStringLiteral("Zentavo");
  intro.namePos = QPoint(272, 13);
  intro.description = QStringLiteral("Editor cvičných testov");
  intro.descriptionPixels = 16;
  intro.quickGuideLabelName = QStringLiteral("lblApplShortInfo");
  intro.shortGuideResource = QStringLiteral(":/texts/zentavo_short_guide.txt");
  BuildIntroContent(intro);
}

void TFormMain::BuildDeferred() {
  // Filling the new pages runs no change of the test.
  const bool wasModified = Modified;
  using shell::PageSpec;
  const auto command = [this](void (TFormMain::*handler)()) { return [this, handler] { (this->*handler)(); }; };
  const QList<PageSpec> pages = {
      {shell::kLicensePage, QStringLiteral("License"), QStringLiteral("Podmienky použitia"),
       command(&TFormMain::mmViewLicenseClick), {},
       {{QStringLiteral("lblToIntro"), QStringLiteral("Na úvod ►"), command(&TFormMain::mmViewIntroClick)}}},
      {shell::kGuidePage, QStringLiteral("Guide"), QStringLiteral("Príručka k programu \"Zentavo\""),
       command(&TFormMain::mmViewGuideClick),
       {{QStringLiteral("lblBackToIntro"), QStringLiteral("◄ Na úvod"), command(&TFormMain::mmViewIntroClick)}},
       {{QStringLiteral("lblToTestInfo"), QStringLiteral("Informácie o teste"), command(&TFormMain::mmViewTestInfoClick),
         &lblToTestInfo}}},
      {shell::kTestInfoPage, QStringLiteral("TestInfo"), QStringLiteral("Informácie o teste"),
       command(&TFormMain::mmViewTestInfoClick),
       {{QStringLiteral("lblBackToGuide"), QStringLiteral("◄ Príručka"), command(&TFormMain::mmViewGuideClick)}},
       {{QStringLiteral("lblToInstructions"), QStringLiteral("Pokyny ►"), command(&TFormMain::mmViewInstructionsClick)}}},
      {shell::kInstructionsPage, QStringLiteral("Instructions"), QStringLiteral("Pokyny pre test"),
       command(&TFormMain::mmViewInstructionsClick),
       {{QStringLiteral("lblBackToTestInfo"), QStringLiteral("◄ Informácie o teste"),
         command(&TFormMain::mmViewTestInfoClick)}},
       {{QStringLiteral("lblToQuestions"), QStringLiteral("Otázky ►"), command(&TFormMain::mmViewQuestionsClick)}}},
      {shell::kQuestionsPage, QStringLiteral("Questions"), QStringLiteral("Otázky"),
       command(&TFormMain::mmViewQuestionsClick),
       {{QStringLiteral("lblBackToInstructions"), QStringLiteral("◄ Pokyny pre test"),
         command(&TFormMain::mmViewInstructionsClick)}},
       {{QStringLiteral("lblToEvaluation"), QStringLiteral("Hodnotenie ►"), command(&TFormMain::mmViewEvaluationClick)}}},
      // → on the last page saves the test.
      {shell::kEvaluationPage, QStringLiteral("Evaluation"), QStringLiteral("Hodnotenie"),
       command(&TFormMain::mmViewEvaluationClick),
       {{QStringLiteral("lblBackToQuestions"), QStringLiteral("◄ Otázky"), command(&TFormMain::mmViewQuestionsClick)}},
       {{QStringLiteral("lblFinishTest"), QStringLiteral("● Dokončiť ●"), command(&TFormMain::mmFileSaveClick),
         &lblFinishTest}},
       command(&TFormMain::mmFileSaveClick)},
  };
  for (const PageSpec& page : pages) AddPage(page);
  pnlTestInfo = Page(shell::kTestInfoPage);
  pnlInstructions = Page(shell::kInstructionsPage);
  pnlQuestions = Page(shell::kQuestionsPage);
  pnlEvaluation = Page(shell::kEvaluationPage);
  lblToTestInfo->setEnabled(false);
  lblFinishTest->setEnabled(false);

  BuildTextPages({shell::MakeFont(shell::kArial, 13), shell::Wrap::Words, shell::MakeFont(shell::kCourierNew, 15),
                  QStringLiteral(":/texts/zentavo_guide.txt"),
                  // The editor's headings begin with a middle dot and a
                  // space; its guide has nine contents entries.
                  {QStringLiteral("\u00B7 "), 9}});
  info_ = std::make_unique<InfoPage>(pnlTestInfo->Content(), static_cast<PageHost&>(*this), TestNameTitle());
  questions_ = std::make_unique<QuestionsPage>(pnlQuestions->Content(), pnlInstructions->Content(),
                                                static_cast<PageHost&>(*this), document_.memQuestions);
  pnlQuestions->TitleLabel()->setBuddy(questions_->memQuestionText);
  pnlInstructions->TitleLabel()->setBuddy(questions_->memInstructions);
  grades_ = std::make_unique<GradeScalePage>(pnlEvaluation->Content(), static_cast<PageHost&>(*this),
                                             [this] { return questions_->QuestionsCount(); });
  pnlEvaluation->TitleLabel()->setBuddy(grades_->strgNorms);
  BindDeferredControls();
  pagesBuilt_ = true;
  Modified = wasModified;
  UpdateLinks();
}

void TFormMain::BuildMenus() {
  const auto command = [this](void (TFormMain::*handler)()) { return [this, handler] { (this->*handler)(); }; };
  const QList<shell::HiddenMenu> mainMenus = {
      {QStringLiteral("mmFile"), QStringLiteral("File"),
       {{QStringLiteral("mmFileNew"), QStringLiteral("New"), {}, command(&TFormMain::mmFileNewClick)},
        {QStringLiteral("mmFileOpen"), QStringLiteral("Open"), {}, command(&TFormMain::mmFileOpenClick)},
        {QStringLiteral("mmFileSave"), QStringLiteral("Save"), Qt::CTRL | Qt::Key_S, command(&TFormMain::mmFileSaveClick)},
        {QStringLiteral("mmFileN1")},
        {QStringLiteral("mmFileExit"), QStringLiteral("Exit"), Qt::ALT | Qt::Key_F4, command(&TFormMain::mmFileExitClick)}}},
      {QStringLiteral("mmView"), QStringLiteral("View"),
       {{QStringLiteral("mmViewMenu"), QStringLiteral("Menu"), Qt::Key_F7, [this] { mmViewMenuClick(); }},
        {QStringLiteral("mmViewN1")},
        {QStringLiteral("mmViewLicense"), QStringLiteral("Podmienky použitia"), Qt::Key_F8,
         command(&TFormMain::mmViewLicenseClick)},
        {QStringLiteral("mmViewIntro"), QStringLiteral("Na úvod"), Qt::Key_F1, command(&TFormMain::mmViewIntroClick)},
        {QStringLiteral("mmViewGuide"), QStringLiteral("Viac o programe"), Qt::Key_F2, command(&TFormMain::mmViewGuideClick)},
        {QStringLiteral("mmViewN2")},
        {QStringLiteral("mmViewTestInfo"), QStringLiteral("Informácie o teste"), Qt::Key_F3,
         command(&TFormMain::mmViewTestInfoClick)},
        {QStringLiteral("mmViewInstructions"), QStringLiteral("Pokyny pre test"), Qt::Key_F4,
         command(&TFormMain::mmViewInstructionsClick)},
        {QStringLiteral("mmViewQuestions"), QStringLiteral("Otázky"), Qt::Key_F5, command(&TFormMain::mmViewQuestionsClick)},
        {QStringLiteral("mmViewEvaluation"), QStringLiteral("Hodnotenie"), Qt::Key_F6,
         command(&TFormMain::mmViewEvaluationClick)}}},
      {QStringLiteral("mmHelp"), QStringLiteral("Help"),
       {{QStringLiteral("mmToWeb"), QStringLiteral("ToWeb"), Qt::ALT | Qt::Key_Home, [this] { mmToWebClick(); }}}},
  };
  const QList<shell::MenuItem> popup = {
      {QStringLiteral("pmFileNew"), QStringLiteral("Nový test"), Qt::CTRL | Qt::Key_N, command(&TFormMain::mmFileNewClick),
       &pmFileNew},
      {QStringLiteral("pmFileSave"), QStringLiteral("Uložiť"), Qt::CTRL | Qt::Key_S, command(&TFormMain::mmFileSaveClick),
       &pmFileSave},
      {QStringLiteral("pmN1")},
      {QStringLiteral("pmViewIntro"), QStringLiteral("Na úvod"), Qt::Key_F1, command(&TFormMain::mmViewIntroClick),
       &pmViewIntro},
      {QStringLiteral("pmViewGuide"), QStringLiteral("Príručka"), Qt::Key_F2, command(&TFormMain::mmViewGuideClick),
       &pmViewGuide},
      {QStringLiteral("pmViewLicense"), QStringLiteral("Podmienky použitia"), Qt::Key_F8,
       command(&TFormMain::mmViewLicenseClick), &pmViewLicense},
      {QStringLiteral("pmN2")},
      {QStringLiteral("pmViewTestInfo"), QStringLiteral("Informácie o teste"), Qt::Key_F3,
       command(&TFormMain::mmViewTestInfoClick), &pmViewTestInfo},
      {QStringLiteral("pmViewInstructions"), QStringLiteral("Pokyny pre test"), Qt::Key_F4,
       command(&TFormMain::mmViewInstructionsClick), &pmViewInstructions},
      {QStringLiteral("pmViewQuestions"), QStringLiteral("Otázky"), Qt::Key_F5, command(&TFormMain::mmViewQuestionsClick),
       &pmViewQuestions},
      {QStringLiteral("pmViewResults"), QStringLiteral("Hodnotenie"), Qt::Key_F6,
       command(&TFormMain::mmViewEvaluationClick), &pmViewResults},
      {QStringLiteral("pmN3")},
      // "Webové stránky" has no command of its own: a click does nothing, and
      // in the fields that carry the pop-up it takes Alt+Home before the main
      // menu.
      {QStringLiteral("pmToWeb"), QStringLiteral("Webové stránky"), Qt::ALT | Qt::Key_Home},
      {QStringLiteral("pmN4")},
      {QStringLiteral("pmClose"), QStringLiteral("Skončiť "), Qt::ALT | Qt::Key_F4, command(&TFormMain::mmFileExitClick)},
  };
  shell::BuildMenus(this, mainMenus, PopupMenu(), popup);
  pmFileSave->setEnabled(false);
  pmViewIntro->setEnabled(false);
  for (QAction* item : {pmViewTestInfo, pmViewInstructions, pmViewQuestions, pmViewResults}) item->setEnabled(false);
  popupShortcuts_ = new shell::PopupShortcuts(PopupMenu());
}

void TFormMain::BindDeferredControls() {
  shell::KeyField& keys = Keys();
  for (QWidget* field : info_->EditableFields()) {
    keys.BindKeyUp(field);
    popupShortcuts_->AddCarrier(field);
  }
  for (QWidget* control : questions_->KeyControls() + grades_->KeyControls()) keys.BindKeyUp(control);
  popupShortcuts_->AddCarrier(questions_->memQuestionText);
  for (QWidget* field : questions_->ReadOnlyFields()) keys.BindFocusHandOff(field);
  keys.BindFocusHandOff(grades_->ReadOnlyField());
}

// --- Showing the window and closing it -----------------------------------

void TFormMain::FormShow() {
  ShowPanel(Page(shell::kIntroPage));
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

// --- Pages -----------------------------------------------------------------

void TFormMain::EnablePM(QAction* item) {
  // Only a test, which needs the pages, can be modified.
  Modified = Modified && info_ != nullptr && Utf8Bytes(info_->edtTestName) >= kMinimumBytes &&
             Utf8Bytes(info_->edtTestFile) >= kMinimumBytes;
  pmFileNew->setEnabled(true);
  pmFileSave->setEnabled(Modified);
  pmViewIntro->setEnabled(true);
  pmViewGuide->setEnabled(true);
  pmViewLicense->setEnabled(true);
  for (QAction* testPage : {pmViewTestInfo, pmViewInstructions, pmViewQuestions, pmViewResults}) {
    testPage->setEnabled(TestOpen);
  }
  if (item != nullptr) item->setEnabled(false);
  UpdateLinks();
}

void TFormMain::UpdateLinks() {
  sbSaveTest->setEnabled(pmFileSave->isEnabled());
  if (!pagesBuilt_) return;  // built later with the pages that hold them
  lblToTestInfo->setEnabled(pmViewTestInfo->isEnabled());
  lblFinishTest->setEnabled(pmFileSave->isEnabled());
}

void TFormMain::RestoreModified(bool value) {
  Modified = value;
  pmFileSave->setEnabled(value && pmFileSave->isEnabled());
  UpdateLinks();
}

void TFormMain::MarkModified() {
  Modified = true;
  EnablePM(nullptr);
}

void TFormMain::mmViewLicenseClick() {
  if (ShowPage(shell::kLicensePage, pmViewLicense, false)) shell::CaretToStart(memLicense);
}

void TFormMain::mmViewIntroClick() { ShowPage(shell::kIntroPage, pmViewIntro, false); }

void TFormMain::mmViewGuideClick() {
  if (ShowPage(shell::kGuidePage, pmViewGuide, false)) shell::CaretToStart(memGuide);
}

void TFormMain::mmViewTestInfoClick() {
  if (ShowPage(shell::kTestInfoPage, pmViewTestInfo, true)) info_->edtTestName->setFocus(Qt::OtherFocusReason);
}

void TFormMain::mmViewInstructionsClick() { ShowPage(shell::kInstructionsPage, pmViewInstructions, true); }

void TFormMain::mmViewQuestionsClick() {
  if (!ShowPage(shell::kQuestionsPage, pmViewQuestions, true)) return;
  pnlQuestions->PutTitleStripOnTop();
  questions_->memQuestionText->setFocus(Qt::OtherFocusReason);
}

void TFormMain::mmViewEvaluationClick() {
  Complete();
  if (!pmViewResults->isEnabled()) return;
  // Storing the question on screen must not count as a change of the test.
  const bool wasModified = Modified;
  SaveQuestion();
  RestoreModified(wasModified);
  if (!ShowPage(shell::kEvaluationPage, pmViewResults, true)) return;
  pnlEvaluation->PutTitleStripOnTop();
  if (grades_->strgNorms->isEnabled()) grades_->cbGrades->setFocus(Qt::OtherFocusReason);
}

// --- The test ----------------------------------------------------------------

void TFormMain::mmFileNewClick() {
  Complete();
  if (!SavedChanges()) return;
  TestReadOnly = false;
  LockTest(false);
  info_->ShowTitle();
  document_.memTestText.clear();
  info_->SetNewTestValues();
  questions_->StartNewTest();
  document_.memFactors.clear();
  document_.memNorms.clear();
  grades_->cbGradesChange();
  document_.memInterpretations.clear();
  TestOpen = true;
  EnablePM(pmViewTestInfo);
  // Filling the pages ran their change handlers; a fresh test has no changes.
  RestoreModified(false);
  ShowPanel(pnlTestInfo);
  info_->edtTestName->setFocus(Qt::OtherFocusReason);
}

void TFormMain::ShowTestNorms() {
  core::ReadSection(document_.memTestText, core::kSectionNorms, document_.memNorms);
  grades_->ShowTestNorms(document_.memNorms, document_.memInterpretations);
}

void TFormMain::LockTest(bool locked) {
  info_->SetLocked(locked);
  questions_->SetLocked(locked);
  grades_->SetLocked(locked);
}

void TFormMain::edtTestNameChange() { info_->edtTestNameChange(); }

void TFormMain::ShowTestList() { testList_->ShowTestList(); }

void TFormMain::SaveQuestion() { questions_->SaveQuestion(); }


// --- Keys --------------------------------------------------------------------

QString TFormMain::OpenTestName() const { return info_ != nullptr ? info_->edtTestFile->text() : QString(); }

// The question keys: from the key field on the question page, and with Alt
// from the editing controls there.
void TFormMain::ProgramKey(int key, Qt::KeyboardModifiers modifiers, bool inKeyField) {
  if (PageShown(shell::kQuestionsPage) && (inKeyField || modifiers.testFlag(Qt::AltModifier))) QuestionKey(key);
}

void TFormMain::QuestionKey(int key) {
  switch (key) {
    case Qt::Key_Home:
      questions_->sbFirstQuestionClick();
      break;
    case Qt::Key_End:
      questions_->sbLastQuestionClick();
      break;
    case Qt::Key_Left:
      questions_->sbPriorQuestionClick();
      break;
    case Qt::Key_Right:
      questions_->sbNextQuestionClick();
      break;
    default:
      break;
  }
}

}  // namespace editor
