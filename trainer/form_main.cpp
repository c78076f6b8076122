#include "trainer/form_main.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTreeWidget>

#include "shell/guide_navigation.h"
#include "shell/intro_page.h"
#include "shell/key_field.h"
#include "shell/link_label.h"
#include "shell/look.h"
#include "shell/menus.h"
#include "shell/page_area.h"
#include "shell/page_frame.h"
#include "shell/test_list_column.h"
#include "shell/text_box.h"
#include "shell/text_keys.h"
#include "trainer/info_page.h"
#include "trainer/question_page.h"
#include "trainer/results_page.h"

namespace trainer {

namespace {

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

}  // namespace

TFormMain::TFormMain(const shell::Seams& seams, QWidget* parent)
    : shell::FramelessWindow(TrainerLook(), parent), seams_(seams) {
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
  DefaultInstructions =
      QStringLiteral("Pre každú otázky vyberte zo štyroch ponúkaných odpovedí tú správnu.");
  TestValid = false;
  TestRunning = false;
  TestEvaluated = false;
  MakeOutline();
}

void TFormMain::Initialise() {
  TestNameTitle()->setText(QString());
  pmViewIntro->setEnabled(false);
  // The folder listing of the test list points here once the list is built.
  testsFolder_ = seams_.testsFolder;
  ShowTestList();
}

void TFormMain::BuildLayout() {
  QWidget* body = Body();
  shell::TestListColumnLook column;
  column.columnName = QStringLiteral("pnlNavigator");
  column.titleName = QStringLiteral("pnlTestFilesTitle");
  column.filesName = QStringLiteral("pnlFiles");
  column.selectionOnlyWhileFocused = false;
  column.scrollBarsAtStart = true;
  column.handPointer = true;
  pnlNavigator = new shell::TestListColumn(column, body);
  pnlNavigator->setGeometry(0, kTitleHeight, 180, body->height() - kTitleHeight);
  tvTest = pnlNavigator->List();

  pnlContent = new shell::PageArea(body);
  pnlContent->setGeometry(182, kTitleHeight, shell::PageFrame::kPageWidth,
                          body->height() - kTitleHeight);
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
  intro.logoResource = QStringLiteral(":/art/brovana_logo.svg");
  intro.programName = QStringLiteral("Brovana");
  intro.namePos = QPoint(273, 13);
  intro.description = QStringLiteral("Cvičné testy; nácvik a preskúšanie");
  intro.descriptionPixels = 15;
  intro.quickGuideLabelName = QStringLiteral("lblApplQuickGuide");
  intro.shortGuideResource = QStringLiteral(":/texts/brovana_short_guide.txt");
  const shell::IntroWidgets introWidgets = shell::BuildIntroContent(pnlIntro->Content(), intro);
  lblToWeb = link(introWidgets.toWeb, &TFormMain::mmToWebClick);
  memShortGuide = introWidgets.shortGuide;
  link(pnlIntro->AddLeftLink(QStringLiteral("lblToLicense"), QStringLiteral("◄ Licencia")),
       &TFormMain::mmViewLicenseClick);
  link(pnlIntro->AddRightLink(QStringLiteral("lblToGuide"), QStringLiteral("Príručka ►")),
       &TFormMain::mmViewGuideClick);

  pnlContent->AddPage(pnlIntro);
}

void TFormMain::BuildDeferred() {
  using shell::LinkLabel;
  using shell::PageFrame;
  auto link = [this](LinkLabel* label, void (TFormMain::*command)()) {
    connect(label, &LinkLabel::clicked, this, command);
    return label;
  };

  pnlLicense = new PageFrame(0, QStringLiteral("License"), kPageLook, pnlContent);
  pnlLicense->AddTitleStrip(QStringLiteral("Podmienky použitia"));
  memLicense = shell::MakeReadOnlyBox(pnlLicense->Content(), QStringLiteral("memLicense"),
                                      shell::MakeFont(shell::kCourierNew, 15), shell::Wrap::None);
  shell::FillWith(pnlLicense->Content(), memLicense, QMargins(8, 4, 0, 0));
  shell::LoadResourceText(memLicense, QStringLiteral(":/texts/license.txt"));
  pnlLicense->TitleLabel()->setBuddy(memLicense);
  link(pnlLicense->AddRightLink(QStringLiteral("lblToIntro"), QStringLiteral("Na úvod ►")),
       &TFormMain::mmViewIntroClick);

  pnlGuide = new PageFrame(2, QStringLiteral("Guide"), kPageLook, pnlContent);
  pnlGuide->AddTitleStrip(QStringLiteral("Príručka k programu \"Brovana\""));
  memGuide = new shell::GuideView(pnlGuide->Content(), shell::MakeFont(shell::kCourierNew, 13));
  shell::FillWith(pnlGuide->Content(), memGuide, QMargins(8, 4, 0, 0));
  shell::LoadResourceText(memGuide, QStringLiteral(":/texts/brovana_guide.txt"));
  connect(memGuide, &shell::GuideView::doubleClicked, this, &TFormMain::memGuideDblClick);
  pnlGuide->TitleLabel()->setBuddy(memGuide);
  link(pnlGuide->AddLeftLink(QStringLiteral("lblBackToIntro"), QStringLiteral("◄ Na úvod")),
       &TFormMain::mmViewIntroClick);
  lblToTestInfo = link(pnlGuide->AddRightLink(QStringLiteral("lblToTestInfo"),
                                              QStringLiteral("Informácie o teste ►")),
                       &TFormMain::mmViewTestInfoClick);
  lblToTestInfo->setEnabled(false);

  pnlTestInfo = new PageFrame(3, QStringLiteral("TestInfo"), kPageLook, pnlContent);
  pnlTestInfo->AddTitleStrip(QStringLiteral("Informácie o teste"));
  info_ = std::make_unique<TestInfoPage>(pnlTestInfo->Content());
  link(pnlTestInfo->AddLeftLink(QStringLiteral("lblBackToGuide"), QStringLiteral("◄ Príručka")),
       &TFormMain::mmViewGuideClick);
  link(pnlTestInfo->AddRightLink(QStringLiteral("lblToInstructions"),
                                 QStringLiteral("Pokyny pre test ►")),
       &TFormMain::mmViewInstructionsClick);

  pnlInstructions = new PageFrame(4, QStringLiteral("Instructions"), kPageLook, pnlContent);
  pnlInstructions->AddTitleStrip(QStringLiteral("Pokyny pre test"));
  memInstructions = shell::MakeReadOnlyBox(pnlInstructions->Content(),
                                           QStringLiteral("memInstructions"),
                                           shell::MakeFont(shell::kArial, 13), shell::Wrap::None);
  shell::FillWith(pnlInstructions->Content(), memInstructions, QMargins(8, 8, 8, 8));
  pnlInstructions->TitleLabel()->setBuddy(memInstructions);
  link(pnlInstructions->AddLeftLink(QStringLiteral("lblBackToTestInfo"),
                                    QStringLiteral("◄ Informácie o teste")),
       &TFormMain::mmViewTestInfoClick);
  // Two links share the place at the right; EnablePM shows one at a time.
  lblStartTest = link(pnlInstructions->AddRightLink(QStringLiteral("lblStartTest"),
                                                    QStringLiteral("Štart ►")),
                      &TFormMain::mmTestStartClick);
  lblStartTest->setEnabled(false);
  lblContinueTest = link(pnlInstructions->AddRightLink(QStringLiteral("lblContinueTest"),
                                                       QStringLiteral("Test ►")),
                         &TFormMain::mmViewQuestionsClick);
  lblContinueTest->hide();

  pnlQuestions = new PageFrame(5, QStringLiteral("Questions"), kPageLook, pnlContent);
  pnlQuestions->AddTitleStrip(QStringLiteral("Testy"));
  link(pnlQuestions->AddLeftLink(QStringLiteral("lblBackToInstructions"),
                                 QStringLiteral("◄ TestInfo")),
       &TFormMain::mmViewInstructionsClick)
      ->hide();
  link(pnlQuestions->AddRightLink(QStringLiteral("lblNextQuestion"), QStringLiteral("Ďalej ►")),
       &TFormMain::mmTestNextQuestionClick);
  questions_ = new QuestionPage(pnlQuestions->Content(), pnlQuestions->TitleStrip(),
                                pnlQuestions->LinkBar(), [this] { mmTestNextQuestionClick(); });

  pnlEvaluation = new PageFrame(6, QStringLiteral("Evaluation"), kPageLook, pnlContent);
  pnlEvaluation->AddTitleStrip(QStringLiteral("Výsledky"));
  results_ = std::make_unique<ResultsPage>(pnlEvaluation->Content());
  link(pnlEvaluation->AddRightLink(QStringLiteral("lblStartTest1"), QStringLiteral("● Znova ●")),
       &TFormMain::mmTestStartClick);

  for (PageFrame* page : {pnlLicense, pnlGuide, pnlTestInfo, pnlInstructions, pnlQuestions,
                          pnlEvaluation}) {
    pnlContent->AddPage(page);
  }
  BindDeferredControls();
  pagesBuilt_ = true;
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

  QMenu* mmFile = shell::AddHiddenMenu(this, QStringLiteral("mmFile"), QStringLiteral("File"));
  on(AddMainMenuItem(this, mmFile, QStringLiteral("mmClose"), QStringLiteral("Koniec"),
                     QKeySequence(Qt::ALT | Qt::Key_F4)),
     &TFormMain::mmCloseClick);

  QMenu* mmView = shell::AddHiddenMenu(this, QStringLiteral("mmView"), QStringLiteral("View"));
  on(AddMainMenuItem(this, mmView, QStringLiteral("mmViewLicense"), QStringLiteral("Licencia"),
                     QKeySequence(Qt::Key_F8)),
     &TFormMain::mmViewLicenseClick);
  on(AddMainMenuItem(this, mmView, QStringLiteral("mmViewIntro"), QStringLiteral("Na úvod"),
                     QKeySequence(Qt::Key_F1)),
     &TFormMain::mmViewIntroClick);
  on(AddMainMenuItem(this, mmView, QStringLiteral("mmViewGuide"), QStringLiteral("Príručka"),
                     QKeySequence(Qt::Key_F2)),
     &TFormMain::mmViewGuideClick);
  on(AddMainMenuItem(this, mmView, QStringLiteral("mmViewTestInfo"),
                     QStringLiteral("Informácie o teste"), QKeySequence(Qt::Key_F3)),
     &TFormMain::mmViewTestInfoClick);
  on(AddMainMenuItem(this, mmView, QStringLiteral("mmViewInstructions"),
                     QStringLiteral("Pokyny pre test"), QKeySequence(Qt::Key_F4)),
     &TFormMain::mmViewInstructionsClick);
  on(AddMainMenuItem(this, mmView, QStringLiteral("mmViewQuestions"), QStringLiteral("Otázky"),
                     QKeySequence(Qt::Key_F5)),
     &TFormMain::mmViewQuestionsClick);
  on(AddMainMenuItem(this, mmView, QStringLiteral("mmViewResults"), QStringLiteral("Výsledok testu"),
                     QKeySequence(Qt::Key_F6)),
     &TFormMain::mmViewResultsClick);
  QAction* mmViewMenu = AddMainMenuItem(this, mmView, QStringLiteral("mmViewMenu"),
                                        QStringLiteral("Menu"), QKeySequence(Qt::Key_F7));
  connect(mmViewMenu, &QAction::triggered, this, &shell::FramelessWindow::mmViewMenuClick);

  QMenu* mmTest = shell::AddHiddenMenu(this, QStringLiteral("mmTest"), QStringLiteral("Test"));
  on(AddMainMenuItem(this, mmTest, QStringLiteral("mmTestStart"), QStringLiteral("StartTest"),
                     QKeySequence(Qt::Key_F9)),
     &TFormMain::mmTestStartClick);
  on(AddMainMenuItem(this, mmTest, QStringLiteral("mmTestNextQuestion"),
                     QStringLiteral("Next Question")),
     &TFormMain::mmTestNextQuestionClick);

  QMenu* mmHelp = shell::AddHiddenMenu(this, QStringLiteral("mmHelp"), QStringLiteral("Help"));
  on(AddMainMenuItem(this, mmHelp, QStringLiteral("mmToWeb"), QStringLiteral("To web")),
     &TFormMain::mmToWebClick);

  QMenu* pm = PopupMenu();
  pmViewIntro = on(AddPopupItem(pm, QStringLiteral("pmViewIntro"), QStringLiteral("Na úvod"),
                                QKeySequence(Qt::Key_F1)),
                   &TFormMain::mmViewIntroClick);
  pmViewGuide = on(AddPopupItem(pm, QStringLiteral("pmViewGuide"), QStringLiteral("Príručka"),
                                QKeySequence(Qt::Key_F2)),
                   &TFormMain::mmViewGuideClick);
  pmViewLicense = on(AddPopupItem(pm, QStringLiteral("pmViewLicense"),
                                  QStringLiteral("Podmienky použitia"), QKeySequence(Qt::Key_F8)),
                     &TFormMain::mmViewLicenseClick);
  AddSeparator(pm, QStringLiteral("pmN1"));
  pmViewTestInfo = on(AddPopupItem(pm, QStringLiteral("pmViewTestInfo"),
                                   QStringLiteral("Informácie o teste"), QKeySequence(Qt::Key_F3)),
                      &TFormMain::mmViewTestInfoClick);
  pmViewInstructions =
      on(AddPopupItem(pm, QStringLiteral("pmViewInstructions"), QStringLiteral("Pokyny pre test"),
                      QKeySequence(Qt::Key_F4)),
         &TFormMain::mmViewInstructionsClick);
  pmStartTest = on(AddPopupItem(pm, QStringLiteral("pmStartTest"), QStringLiteral("Spustiť test"),
                                QKeySequence(Qt::Key_F9)),
                   &TFormMain::mmTestStartClick);
  pmViewQuestions = on(AddPopupItem(pm, QStringLiteral("pmViewQuestions"),
                                    QStringLiteral("Pokračovať v teste"), QKeySequence(Qt::Key_F5)),
                       &TFormMain::mmViewQuestionsClick);
  pmViewResults = on(AddPopupItem(pm, QStringLiteral("pmViewResults"), QStringLiteral("Výsledok"),
                                  QKeySequence(Qt::Key_F6)),
                     &TFormMain::mmViewResultsClick);
  AddSeparator(pm, QStringLiteral("pmN2"));
  on(AddPopupItem(pm, QStringLiteral("pmClose"), QStringLiteral("Skončiť "),
                  QKeySequence(Qt::ALT | Qt::Key_F4)),
     &TFormMain::mmCloseClick);

  for (QAction* item : {pmViewTestInfo, pmViewInstructions, pmStartTest, pmViewQuestions,
                        pmViewResults}) {
    item->setEnabled(false);
  }
}

void TFormMain::BindControls() {
  shell::KeyField& keys = Keys();
  keys.BindKeyUp(tvTest);
  connect(tvTest, &QTreeWidget::itemSelectionChanged, this, &TFormMain::tvTestChange);
  connect(tvTest, &QTreeWidget::itemDoubleClicked, this, &TFormMain::mmFileOpenClick);
  keys.BindFocusHandOff(memShortGuide);
  keys.BindClickHandOff(pnlNavigator->TitlePanel());
}

void TFormMain::BindDeferredControls() {
  shell::KeyField& keys = Keys();
  keys.BindKeyRelease(memInstructions,
                      [this](int key, Qt::KeyboardModifiers) { memInstructionsKeyUp(key); });
  for (QWidget* box : {static_cast<QWidget*>(memLicense), static_cast<QWidget*>(memGuide),
                       static_cast<QWidget*>(memInstructions)}) {
    keys.BindFocusHandOff(box);
  }
  for (QWidget* panel : {pnlLicense->TitleStrip(), pnlLicense->LinkBar(), pnlGuide->TitleStrip(),
                         pnlGuide->LinkBar()}) {
    keys.BindClickHandOff(panel);
  }
}

// --- Showing the window and closing it -----------------------------------

void TFormMain::FormShow() {
  mmViewIntroClick();
  tvTest->setFocus(Qt::OtherFocusReason);
  if (tvTest->selectedItems().isEmpty() && tvTest->topLevelItemCount() > 0) {
    tvTest->setCurrentItem(tvTest->topLevelItem(0));
  }
}

void TFormMain::mmCloseClick() { close(); }

void TFormMain::mmToWebClick() { seams_.browser.Open(lblToWeb->text()); }

void TFormMain::memGuideDblClick() {
  // The trainer's headings begin with a no-break space and a space; its
  // guide has five contents entries.
  shell::GuideDoubleClick(memGuide, {QStringLiteral("\u00A0 "), 5}, lblToWeb->text(),
                          seams_.browser);
}

void TFormMain::memEnter() { Keys().TakeFocus(); }

// --- Pages -----------------------------------------------------------------

void TFormMain::ShowPanel(shell::PageFrame* page) { pnlContent->ShowPanel(page); }

bool TFormMain::PageShown(const shell::PageFrame* page) const {
  return page != nullptr && pnlContent->VisiblePage() == page;
}

void TFormMain::EnablePM(QAction* item) {
  pmViewLicense->setEnabled(true);
  pmViewIntro->setEnabled(true);
  pmViewGuide->setEnabled(true);
  pmViewInstructions->setEnabled(TestValid);
  pmViewTestInfo->setEnabled(TestValid);
  pmStartTest->setEnabled(TestValid && !TestRunning);
  pmViewQuestions->setEnabled(TestValid && TestRunning);
  pmViewResults->setEnabled(TestEvaluated);
  if (item != nullptr) item->setEnabled(false);
  UpdateLinks();
}

void TFormMain::UpdateLinks() {
  if (!pagesBuilt_) return;  // built later with the pages that hold them
  lblStartTest->setEnabled(pmStartTest->isEnabled());
  lblStartTest->setVisible(!TestRunning);
  lblContinueTest->setVisible(!lblStartTest->isVisibleTo(pnlInstructions));
  lblToTestInfo->setEnabled(pmViewTestInfo->isEnabled());
}

void TFormMain::mmViewLicenseClick() {
  Complete();
  CurrentPage = pnlLicense->Number();
  EnablePM(pmViewLicense);
  ShowPanel(pnlLicense);
  memLicense->setFocus(Qt::OtherFocusReason);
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
  ShowPanel(pnlGuide);
  shell::CaretToStart(memGuide);
}

void TFormMain::mmViewTestInfoClick() {
  Complete();
  if (!pmViewTestInfo->isEnabled()) return;
  CurrentPage = pnlTestInfo->Number();
  EnablePM(pmViewTestInfo);
  ShowPanel(pnlTestInfo);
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
  FocusFirstAnswer();
}

void TFormMain::mmViewResultsClick() {
  Complete();
  if (!pmViewResults->isEnabled()) return;
  CurrentPage = pnlEvaluation->Number();
  EnablePM(pmViewResults);
  ShowPanel(pnlEvaluation);
}

// --- Keys --------------------------------------------------------------------

void TFormMain::edtKeyUpKeyUp(int key, Qt::KeyboardModifiers) {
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
    }
  }
}

void TFormMain::ListKey(int key) {
  switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter: {
      const QList<QTreeWidgetItem*> selected = tvTest->selectedItems();
      // Enter opens the selected test unless it is the one loaded.
      if (!selected.isEmpty() && selected.first()->text(0) != LoadedTestName()) {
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
    if (TestRunning) {
      mmViewQuestionsClick();
    } else {
      mmTestStartClick();
    }
  } else if (PageShown(pnlQuestions)) {
    mmTestNextQuestionClick();
  } else if (PageShown(pnlEvaluation)) {
    mmTestStartClick();
  }
}

}  // namespace trainer
