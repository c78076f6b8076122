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
#include "shell/guide_navigation.h"
#include "shell/intro_page.h"
#include "shell/key_field.h"
#include "shell/link_label.h"
#include "shell/menus.h"
#include "shell/page_area.h"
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
    : shell::FramelessWindow(EditorLook(), parent), seams_(seams) {
  BuildLayout();
  BuildPages();
  BuildMenus();
  BindControls();
  FormCreate();
}

TFormMain::~TFormMain() = default;

void TFormMain::FormCreate() {
  Configure();
  Initialise();
}

void TFormMain::Configure() {
  MakeOutline();
  changeTitle_ = QStringLiteral("Zmeny v teste");
  changeQuestion_ = QStringLiteral("Chceš zapísať zmeny v teste?");
  changeYes_ = shell::kYesCaption;
  changeNo_ = shell::kNoCaption;
  changeCancel_ = shell::kCancelCaption;
}

void TFormMain::Initialise() {
  Modified = false;
  testsFolder_ = seams_.testsFolder;
  testList_ = new TestList(tvTest, testsFolder_);
  ShowTestList();
}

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
  tvTest = pnlNavigation->List();

  const QSize glyph(22, 22);
  sbNewTest = new shell::PictureButton(QStringLiteral("sbNewTest"), QStringLiteral("Nový test"),
                                       QStringLiteral(":/art/new_test.svg"), glyph,
                                       pnlNavigation->TitlePanel());
  sbNewTest->move(130, 3);
  sbSaveTest = new shell::PictureButton(QStringLiteral("sbSaveTest"), QStringLiteral("Uložiť test"),
                                        QStringLiteral(":/art/save_test.svg"), glyph,
                                        pnlNavigation->TitlePanel());
  sbSaveTest->move(154, 3);
  sbSaveTest->setEnabled(false);
  connect(sbNewTest, &QToolButton::clicked, this, &TFormMain::mmFileNewClick);
  connect(sbSaveTest, &QToolButton::clicked, this, &TFormMain::mmFileSaveClick);
  connect(tvTest, &QTreeWidget::itemDoubleClicked, this, &TFormMain::mmFileOpenClick);

  pnlContent = new shell::PageArea(pnlMain);
  pnlContent->setGeometry(182, 0, pnlMain->width() - 182, pnlMain->height());
}

// The intro page is all the first frame shows of the page area; the other
// pages are built by BuildDeferred.
void TFormMain::BuildPages() {
  using shell::LinkLabel;
  using shell::PageFrame;
  auto link = [this](LinkLabel* label, void (TFormMain::*command)()) {
    connect(label, &LinkLabel::clicked, this, command);
    return label;
  };

  pnlIntro = new PageFrame(1, QStringLiteral("Intro"), kPageLook, pnlContent);
  shell::IntroLook intro;
  intro.logoResource = QStringLiteral(":/art/zentavo_logo.svg");
  intro.programName = QStringLiteral("Zentavo");
  intro.namePos = QPoint(272, 13);
  intro.description = QStringLiteral("Editor cvičných testov");
  intro.descriptionPixels = 16;
  intro.quickGuideLabelName = QStringLiteral("lblApplShortInfo");
  intro.shortGuideResource = QStringLiteral(":/texts/zentavo_short_guide.txt");
  const shell::IntroWidgets introWidgets = shell::BuildIntroContent(pnlIntro->Content(), intro);
  lblToWeb = link(introWidgets.toWeb, &TFormMain::mmToWebClick);
  memShortGuide = introWidgets.shortGuide;
  link(pnlIntro->AddLeftLink(QStringLiteral("lblBackToLicense"), QStringLiteral("◄ Licencia")),
       &TFormMain::mmViewLicenseClick);
  link(pnlIntro->AddRightLink(QStringLiteral("lblToGuide"), QStringLiteral("Príručka ►")),
       &TFormMain::mmViewGuideClick);

  pnlContent->AddPage(pnlIntro);
}

void TFormMain::BuildDeferred() {
  // Filling the new pages runs no change of the test.
  const bool wasModified = Modified;
  using shell::LinkLabel;
  using shell::PageFrame;
  auto link = [this](LinkLabel* label, void (TFormMain::*command)()) {
    connect(label, &LinkLabel::clicked, this, command);
    return label;
  };

  pnlLicense = new PageFrame(0, QStringLiteral("License"), kPageLook, pnlContent);
  pnlLicense->AddTitleStrip(QStringLiteral("Podmienky použitia"));
  memLicense = shell::MakeReadOnlyBox(pnlLicense->Content(), QStringLiteral("memLicense"),
                                      shell::MakeFont(shell::kArial, 13), shell::Wrap::Words);
  shell::FillWith(pnlLicense->Content(), memLicense, QMargins(8, 4, 0, 0));
  shell::LoadResourceText(memLicense, QStringLiteral(":/texts/license.txt"));
  pnlLicense->TitleLabel()->setBuddy(memLicense);
  link(pnlLicense->AddRightLink(QStringLiteral("lblToIntro"), QStringLiteral("Na úvod ►")),
       &TFormMain::mmViewIntroClick);

  pnlGuide = new PageFrame(2, QStringLiteral("Guide"), kPageLook, pnlContent);
  pnlGuide->AddTitleStrip(QStringLiteral("Príručka k programu \"Zentavo\""));
  memGuide = new shell::GuideView(pnlGuide->Content(), shell::MakeFont(shell::kCourierNew, 15));
  shell::FillWith(pnlGuide->Content(), memGuide, QMargins(8, 4, 0, 0));
  shell::LoadResourceText(memGuide, QStringLiteral(":/texts/zentavo_guide.txt"));
  connect(memGuide, &shell::GuideView::doubleClicked, this, &TFormMain::memGuideDblClick);
  pnlGuide->TitleLabel()->setBuddy(memGuide);
  link(pnlGuide->AddLeftLink(QStringLiteral("lblBackToIntro"), QStringLiteral("◄ Na úvod")),
       &TFormMain::mmViewIntroClick);
  lblToTestInfo = link(
      pnlGuide->AddRightLink(QStringLiteral("lblToTestInfo"), QStringLiteral("Informácie o teste")),
      &TFormMain::mmViewTestInfoClick);
  lblToTestInfo->setEnabled(false);

  pnlTestInfo = new PageFrame(3, QStringLiteral("TestInfo"), kPageLook, pnlContent);
  pnlTestInfo->AddTitleStrip(QStringLiteral("Informácie o teste"));
  info_ = std::make_unique<InfoPage>(pnlTestInfo->Content(), static_cast<PageHost&>(*this),
                                     TestNameTitle());
  link(pnlTestInfo->AddLeftLink(QStringLiteral("lblBackToGuide"), QStringLiteral("◄ Príručka")),
       &TFormMain::mmViewGuideClick);
  link(pnlTestInfo->AddRightLink(QStringLiteral("lblToInstructions"), QStringLiteral("Pokyny ►")),
       &TFormMain::mmViewInstructionsClick);

  pnlInstructions = new PageFrame(4, QStringLiteral("Instructions"), kPageLook, pnlContent);
  pnlInstructions->AddTitleStrip(QStringLiteral("Pokyny pre test"));
  link(pnlInstructions->AddLeftLink(QStringLiteral("lblBackToTestInfo"),
                                    QStringLiteral("◄ Informácie o teste")),
       &TFormMain::mmViewTestInfoClick);
  link(pnlInstructions->AddRightLink(QStringLiteral("lblToQuestions"), QStringLiteral("Otázky ►")),
       &TFormMain::mmViewQuestionsClick);

  pnlQuestions = new PageFrame(5, QStringLiteral("Questions"), kPageLook, pnlContent);
  pnlQuestions->AddTitleStrip(QStringLiteral("Otázky"));
  link(pnlQuestions->AddLeftLink(QStringLiteral("lblBackToInstructions"),
                                 QStringLiteral("◄ Pokyny pre test")),
       &TFormMain::mmViewInstructionsClick);
  link(pnlQuestions->AddRightLink(QStringLiteral("lblToEvaluation"), QStringLiteral("Hodnotenie ►")),
       &TFormMain::mmViewEvaluationClick);

  questions_ = std::make_unique<QuestionsPage>(pnlQuestions->Content(), pnlInstructions->Content(),
                                                static_cast<PageHost&>(*this),
                                                document_.memQuestions);
  pnlQuestions->TitleLabel()->setBuddy(questions_->memQuestionText);
  pnlInstructions->TitleLabel()->setBuddy(questions_->memInstructions);

  pnlEvaluation = new PageFrame(6, QStringLiteral("Evaluation"), kPageLook, pnlContent);
  pnlEvaluation->AddTitleStrip(QStringLiteral("Hodnotenie"));
  grades_ = std::make_unique<GradeScalePage>(pnlEvaluation->Content(), static_cast<PageHost&>(*this),
                                             [this] { return questions_->QuestionsCount(); });
  pnlEvaluation->TitleLabel()->setBuddy(grades_->strgNorms);
  link(pnlEvaluation->AddLeftLink(QStringLiteral("lblBackToQuestions"), QStringLiteral("◄ Otázky")),
       &TFormMain::mmViewQuestionsClick);
  lblFinishTest = link(
      pnlEvaluation->AddRightLink(QStringLiteral("lblFinishTest"), QStringLiteral("● Dokončiť ●")),
      &TFormMain::mmFileSaveClick);
  lblFinishTest->setEnabled(false);

  for (PageFrame* page : {pnlLicense, pnlGuide, pnlTestInfo, pnlInstructions, pnlQuestions,
                          pnlEvaluation}) {
    pnlContent->AddPage(page);
  }
  BindDeferredControls();
  pagesBuilt_ = true;
  Modified = wasModified;
  UpdateLinks();
}

void TFormMain::BuildMenus() {
  using shell::AddMainMenuItem;
  using shell::AddPopupItem;
  using shell::AddSeparator;
  auto on = [this](QAction* item, void (TFormMain::*command)()) {
    connect(item, &QAction::triggered, this, command);
    return item;
  };
  auto onShell = [this](QAction* item, void (shell::FramelessWindow::*command)()) {
    connect(item, &QAction::triggered, this, command);
    return item;
  };

  QMenu* mmFile = shell::AddHiddenMenu(this, QStringLiteral("mmFile"), QStringLiteral("File"));
  on(AddMainMenuItem(this, mmFile, QStringLiteral("mmFileNew"), QStringLiteral("New")),
     &TFormMain::mmFileNewClick);
  on(AddMainMenuItem(this, mmFile, QStringLiteral("mmFileOpen"), QStringLiteral("Open")),
     &TFormMain::mmFileOpenClick);
  on(AddMainMenuItem(this, mmFile, QStringLiteral("mmFileSave"), QStringLiteral("Save"),
                     QKeySequence(Qt::CTRL | Qt::Key_S)),
     &TFormMain::mmFileSaveClick);
  AddSeparator(mmFile, QStringLiteral("mmFileN1"));
  on(AddMainMenuItem(this, mmFile, QStringLiteral("mmFileExit"), QStringLiteral("Exit"),
                     QKeySequence(Qt::ALT | Qt::Key_F4)),
     &TFormMain::mmFileExitClick);

  QMenu* mmView = shell::AddHiddenMenu(this, QStringLiteral("mmView"), QStringLiteral("View"));
  onShell(AddMainMenuItem(this, mmView, QStringLiteral("mmViewMenu"), QStringLiteral("Menu"),
                          QKeySequence(Qt::Key_F7)),
          &shell::FramelessWindow::mmViewMenuClick);
  AddSeparator(mmView, QStringLiteral("mmViewN1"));
  on(AddMainMenuItem(this, mmView, QStringLiteral("mmViewLicense"),
                     QStringLiteral("Podmienky použitia"), QKeySequence(Qt::Key_F8)),
     &TFormMain::mmViewLicenseClick);
  on(AddMainMenuItem(this, mmView, QStringLiteral("mmViewIntro"), QStringLiteral("Na úvod"),
                     QKeySequence(Qt::Key_F1)),
     &TFormMain::mmViewIntroClick);
  on(AddMainMenuItem(this, mmView, QStringLiteral("mmViewGuide"), QStringLiteral("Viac o programe"),
                     QKeySequence(Qt::Key_F2)),
     &TFormMain::mmViewGuideClick);
  AddSeparator(mmView, QStringLiteral("mmViewN2"));
  on(AddMainMenuItem(this, mmView, QStringLiteral("mmViewTestInfo"),
                     QStringLiteral("Informácie o teste"), QKeySequence(Qt::Key_F3)),
     &TFormMain::mmViewTestInfoClick);
  on(AddMainMenuItem(this, mmView, QStringLiteral("mmViewInstructions"),
                     QStringLiteral("Pokyny pre test"), QKeySequence(Qt::Key_F4)),
     &TFormMain::mmViewInstructionsClick);
  on(AddMainMenuItem(this, mmView, QStringLiteral("mmViewQuestions"), QStringLiteral("Otázky"),
                     QKeySequence(Qt::Key_F5)),
     &TFormMain::mmViewQuestionsClick);
  on(AddMainMenuItem(this, mmView, QStringLiteral("mmViewEvaluation"), QStringLiteral("Hodnotenie"),
                     QKeySequence(Qt::Key_F6)),
     &TFormMain::mmViewEvaluationClick);

  QMenu* mmHelp = shell::AddHiddenMenu(this, QStringLiteral("mmHelp"), QStringLiteral("Help"));
  on(AddMainMenuItem(this, mmHelp, QStringLiteral("mmToWeb"), QStringLiteral("ToWeb"),
                     QKeySequence(Qt::ALT | Qt::Key_Home)),
     &TFormMain::mmToWebClick);

  QMenu* pm = PopupMenu();
  pmFileNew = on(AddPopupItem(pm, QStringLiteral("pmFileNew"), QStringLiteral("Nový test"),
                              QKeySequence(Qt::CTRL | Qt::Key_N)),
                 &TFormMain::mmFileNewClick);
  pmFileSave = on(AddPopupItem(pm, QStringLiteral("pmFileSave"), QStringLiteral("Uložiť"),
                               QKeySequence(Qt::CTRL | Qt::Key_S)),
                  &TFormMain::mmFileSaveClick);
  AddSeparator(pm, QStringLiteral("pmN1"));
  pmViewIntro = on(AddPopupItem(pm, QStringLiteral("pmViewIntro"), QStringLiteral("Na úvod"),
                                QKeySequence(Qt::Key_F1)),
                   &TFormMain::mmViewIntroClick);
  pmViewGuide = on(AddPopupItem(pm, QStringLiteral("pmViewGuide"), QStringLiteral("Príručka"),
                                QKeySequence(Qt::Key_F2)),
                   &TFormMain::mmViewGuideClick);
  pmViewLicense = on(AddPopupItem(pm, QStringLiteral("pmViewLicense"),
                                  QStringLiteral("Podmienky použitia"), QKeySequence(Qt::Key_F8)),
                     &TFormMain::mmViewLicenseClick);
  AddSeparator(pm, QStringLiteral("pmN2"));
  pmViewTestInfo = on(AddPopupItem(pm, QStringLiteral("pmViewTestInfo"),
                                   QStringLiteral("Informácie o teste"), QKeySequence(Qt::Key_F3)),
                      &TFormMain::mmViewTestInfoClick);
  pmViewInstructions =
      on(AddPopupItem(pm, QStringLiteral("pmViewInstructions"), QStringLiteral("Pokyny pre test"),
                      QKeySequence(Qt::Key_F4)),
         &TFormMain::mmViewInstructionsClick);
  pmViewQuestions = on(AddPopupItem(pm, QStringLiteral("pmViewQuestions"), QStringLiteral("Otázky"),
                                    QKeySequence(Qt::Key_F5)),
                       &TFormMain::mmViewQuestionsClick);
  pmViewResults = on(AddPopupItem(pm, QStringLiteral("pmViewResults"), QStringLiteral("Hodnotenie"),
                                  QKeySequence(Qt::Key_F6)),
                     &TFormMain::mmViewEvaluationClick);
  AddSeparator(pm, QStringLiteral("pmN3"));
  // "Webové stránky" has no command of its own: a click does nothing, and in
  // the fields that carry the pop-up it takes Alt+Home before the main menu.
  AddPopupItem(pm, QStringLiteral("pmToWeb"), QStringLiteral("Webové stránky"),
               QKeySequence(Qt::ALT | Qt::Key_Home));
  AddSeparator(pm, QStringLiteral("pmN4"));
  on(AddPopupItem(pm, QStringLiteral("pmClose"), QStringLiteral("Skončiť "),
                  QKeySequence(Qt::ALT | Qt::Key_F4)),
     &TFormMain::mmFileExitClick);

  pmFileSave->setEnabled(false);
  pmViewIntro->setEnabled(false);
  for (QAction* item : {pmViewTestInfo, pmViewInstructions, pmViewQuestions, pmViewResults}) {
    item->setEnabled(false);
  }
  popupShortcuts_ = new shell::PopupShortcuts(pm);
}

void TFormMain::BindControls() {
  shell::KeyField& keys = Keys();
  keys.BindKeyUp(tvTest);
  keys.BindFocusHandOff(memShortGuide);
}

void TFormMain::BindDeferredControls() {
  shell::KeyField& keys = Keys();
  for (QWidget* field : info_->EditableFields()) {
    keys.BindKeyUp(field);
    popupShortcuts_->AddCarrier(field);
  }
  for (QWidget* control : questions_->KeyControls() + grades_->KeyControls()) {
    keys.BindKeyUp(control);
  }
  popupShortcuts_->AddCarrier(questions_->memQuestionText);
  for (QWidget* box : {static_cast<QWidget*>(memLicense), static_cast<QWidget*>(memGuide)}) {
    keys.BindFocusHandOff(box);
  }
  for (QWidget* field : questions_->ReadOnlyFields()) keys.BindFocusHandOff(field);
  keys.BindFocusHandOff(grades_->ReadOnlyField());
}

// --- Showing the window and closing it -----------------------------------

void TFormMain::FormShow() {
  ShowPanel(pnlIntro);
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

void TFormMain::mmToWebClick() { seams_.browser.Open(lblToWeb->text()); }

void TFormMain::memGuideDblClick() {
  // The editor's headings begin with a middle dot and a space; its guide has
  // nine contents entries.
  shell::GuideDoubleClick(memGuide, {QStringLiteral("\u00B7 "), 9}, lblToWeb->text(),
                          seams_.browser);
}

void TFormMain::memEnter() { Keys().TakeFocus(); }

// --- Pages -----------------------------------------------------------------

void TFormMain::ShowPanel(shell::PageFrame* page) { pnlContent->ShowPanel(page); }

bool TFormMain::PageShown(const shell::PageFrame* page) const {
  return page != nullptr && pnlContent->VisiblePage() == page;
}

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
  Complete();
  CurrentPage = pnlLicense->Number();
  EnablePM(pmViewLicense);
  shell::CaretToStart(memLicense);
  ShowPanel(pnlLicense);
}

void TFormMain::mmViewIntroClick() {
  CurrentPage = pnlIntro->Number();
  EnablePM(pmViewIntro);
  ShowPanel(pnlIntro);
}

void TFormMain::mmViewGuideClick() {
  Complete();
  CurrentPage = pnlGuide->Number();
  EnablePM(pmViewGuide);
  shell::CaretToStart(memGuide);
  ShowPanel(pnlGuide);
}

void TFormMain::mmViewTestInfoClick() {
  Complete();
  if (!pmViewTestInfo->isEnabled()) return;
  CurrentPage = pnlTestInfo->Number();
  EnablePM(pmViewTestInfo);
  ShowPanel(pnlTestInfo);
  info_->edtTestName->setFocus(Qt::OtherFocusReason);
}

void TFormMain::mmViewInstructionsClick() {
  Complete();
  if (!pmViewInstructions->isEnabled()) return;
  CurrentPage = pnlInstructions->Number();
  EnablePM(pmViewInstructions);
  ShowPanel(pnlInstructions);
}

void TFormMain::mmViewQuestionsClick() {
  Complete();
  if (!pmViewQuestions->isEnabled()) return;
  CurrentPage = pnlQuestions->Number();
  EnablePM(pmViewQuestions);
  ShowPanel(pnlQuestions);
  pnlQuestions->PutTitleStripOnTop();
  FocusQuestionText();
}

void TFormMain::mmViewEvaluationClick() {
  Complete();
  if (!pmViewResults->isEnabled()) return;
  CurrentPage = pnlEvaluation->Number();
  // Storing the question on screen must not count as a change of the test.
  const bool wasModified = Modified;
  SaveQuestion();
  RestoreModified(wasModified);
  EnablePM(pmViewResults);
  ShowPanel(pnlEvaluation);
  pnlEvaluation->PutTitleStripOnTop();
  FocusGradeEditor();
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

void TFormMain::tvTestMouseEnter() { testList_->tvTestMouseEnter(); }

void TFormMain::SaveQuestion() { questions_->SaveQuestion(); }

void TFormMain::sbFirstQuestionClick() { questions_->sbFirstQuestionClick(); }

void TFormMain::sbPriorQuestionClick() { questions_->sbPriorQuestionClick(); }

void TFormMain::sbNextQuestionClick() { questions_->sbNextQuestionClick(); }

void TFormMain::sbLastQuestionClick() { questions_->sbLastQuestionClick(); }

void TFormMain::FocusQuestionText() {
  questions_->memQuestionText->setFocus(Qt::OtherFocusReason);
}

void TFormMain::FocusGradeEditor() {
  if (grades_->strgNorms->isEnabled()) grades_->cbGrades->setFocus(Qt::OtherFocusReason);
}

// --- Keys --------------------------------------------------------------------

void TFormMain::edtKeyUpKeyUp(int key, Qt::KeyboardModifiers shift) {
  if (key == Qt::Key_Escape) {
    memEnter();
    return;
  }
  QWidget* focus = QApplication::focusWidget();
  if (focus == tvTest) {
    ListKey(key);
  } else if (focus == Keys().Field()) {
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Left ||
        key == Qt::Key_Right) {
      ListKey(key);
    } else if (PageShown(pnlLicense)) {
      shell::ApplyTextKey(memLicense, key);
    } else if (PageShown(pnlGuide)) {
      shell::ApplyTextKey(memGuide, key);
    } else if (PageShown(pnlQuestions)) {
      QuestionKey(key);
    }
  } else if (shift.testFlag(Qt::AltModifier) && PageShown(pnlQuestions)) {
    QuestionKey(key);
  }
}

void TFormMain::ListKey(int key) {
  switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter: {
      const QList<QTreeWidgetItem*> selected = tvTest->selectedItems();
      // Enter opens the selected test unless it is the one in the editor.
      const QString open = info_ != nullptr ? info_->edtTestFile->text() : QString();
      if (!selected.isEmpty() && selected.first()->text(0) != open) {
        mmFileOpenClick();
      }
      break;
    }
    case Qt::Key_Left:
      PreviousPage();
      break;
    case Qt::Key_Right:
      NextPage();
      break;
    default:
      break;
  }
}

void TFormMain::PreviousPage() {
  if (PageShown(pnlEvaluation)) {
    mmViewQuestionsClick();
  } else if (PageShown(pnlQuestions)) {
    mmViewInstructionsClick();
  } else if (PageShown(pnlInstructions)) {
    mmViewTestInfoClick();
  } else if (PageShown(pnlTestInfo)) {
    mmViewGuideClick();
  } else if (PageShown(pnlGuide)) {
    mmViewIntroClick();
  } else if (PageShown(pnlIntro)) {
    mmViewLicenseClick();
  }
}

void TFormMain::NextPage() {
  if (PageShown(pnlLicense)) {
    mmViewIntroClick();
  } else if (PageShown(pnlIntro)) {
    mmViewGuideClick();
  } else if (PageShown(pnlGuide)) {
    mmViewTestInfoClick();
  } else if (PageShown(pnlTestInfo)) {
    mmViewInstructionsClick();
  } else if (PageShown(pnlInstructions)) {
    mmViewQuestionsClick();
  } else if (PageShown(pnlQuestions)) {
    mmViewEvaluationClick();
  } else if (PageShown(pnlEvaluation)) {
    mmFileSaveClick();
  }
}

void TFormMain::QuestionKey(int key) {
  switch (key) {
    case Qt::Key_Home:
      sbFirstQuestionClick();
      break;
    case Qt::Key_End:
      sbLastQuestionClick();
      break;
    case Qt::Key_Left:
      sbPriorQuestionClick();
      break;
    case Qt::Key_Right:
      sbNextQuestionClick();
      break;
    default:
      break;
  }
}

}  // namespace editor
