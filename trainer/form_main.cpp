#include "trainer/form_main.h"

#include <QAction>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTreeWidget>

#include "shell/key_field.h"
#include "shell/link_label.h"
#include "shell/look.h"
#include "shell/menus.h"
#include "shell/page_area.h"
#include "shell/test_list_column.h"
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
    : shell::ProgramWindow(TrainerLook(), kPageLook, seams, parent) {
  BuildLayout();
  BuildMenus();
  // Configure: outline, fixed texts, start flags.
  DefaultInstructions = QStringLiteral("Pre každú otázky vyberte zo štyroch ponúkaných odpovedí tú správnu.");
  MakeOutline();
  // Initialise: the title strip and the test list.
  TestNameTitle()->setText(QString());
  pmViewIntro->setEnabled(false);
  ShowTestList();
}

TFormMain::~TFormMain() = default;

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
  SetTestList(pnlNavigator->List());
  connect(tvTest, &QTreeWidget::itemSelectionChanged, this, &TFormMain::tvTestChange);
  connect(tvTest, &QTreeWidget::itemDoubleClicked, this, &TFormMain::mmFileOpenClick);
  Keys().BindClickHandOff(pnlNavigator->TitlePanel());

  PlacePageArea(body, QRect(182, kTitleHeight, shell::PageFrame::kPageWidth, body->height() - kTitleHeight));
  // The intro page is all the first frame shows of the page area; the other
  // pages are built by BuildDeferred.
  AddPage({shell::kIntroPage, QStringLiteral("Intro"), QString(), [this] { mmViewIntroClick(); },
           {{QStringLiteral("lblToLicense"), QStringLiteral("◄ Licencia"), [this] { mmViewLicenseClick(); }}},
           {{QStringLiteral("lblToGuide"), QStringLiteral("Príručka ►"), [this] { mmViewGuideClick(); }}}});
  shell::IntroLook intro;
  intro.logoResource = QStringLiteral(":/art/brovana_logo.svg");
  intro.programName = QStringLiteral("Brovana");
  intro.namePos = QPoint(273, 13);
  intro.description = QStringLiteral("Cvičné testy; nácvik a preskúšanie");
  intro.descriptionPixels = 15;
  intro.quickGuideLabelName = QStringLiteral("lblApplQuickGuide");
  intro.shortGuideResource = QStringLiteral(":/texts/brovana_short_guide.txt");
  BuildIntroContent(intro);
}

void TFormMain::BuildDeferred() {
  using shell::PageSpec;
  const auto command = [this](void (TFormMain::*handler)()) { return [this, handler] { (this->*handler)(); }; };
  const QList<PageSpec> pages = {
      {shell::kLicensePage, QStringLiteral("License"), QStringLiteral("Podmienky použitia"),
       command(&TFormMain::mmViewLicenseClick), {},
       {{QStringLiteral("lblToIntro"), QStringLiteral("Na úvod ►"), command(&TFormMain::mmViewIntroClick)}}},
      {shell::kGuidePage, QStringLiteral("Guide"), QStringLiteral("Príručka k programu \"Brovana\""),
       command(&TFormMain::mmViewGuideClick),
       {{QStringLiteral("lblBackToIntro"), QStringLiteral("◄ Na úvod"), command(&TFormMain::mmViewIntroClick)}},
       {{QStringLiteral("lblToTestInfo"), QStringLiteral("Informácie o teste ►"),
         command(&TFormMain::mmViewTestInfoClick), &lblToTestInfo}}},
      {shell::kTestInfoPage, QStringLiteral("TestInfo"), QStringLiteral("Informácie o teste"),
       command(&TFormMain::mmViewTestInfoClick),
       {{QStringLiteral("lblBackToGuide"), QStringLiteral("◄ Príručka"), command(&TFormMain::mmViewGuideClick)}},
       {{QStringLiteral("lblToInstructions"), QStringLiteral("Pokyny pre test ►"),
         command(&TFormMain::mmViewInstructionsClick)}}},
      // Two links share the place at the right; EnablePM shows one at a time.
      // → starts a run, or goes back to the one in progress.
      {shell::kInstructionsPage, QStringLiteral("Instructions"), QStringLiteral("Pokyny pre test"),
       command(&TFormMain::mmViewInstructionsClick),
       {{QStringLiteral("lblBackToTestInfo"), QStringLiteral("◄ Informácie o teste"),
         command(&TFormMain::mmViewTestInfoClick)}},
       {{QStringLiteral("lblStartTest"), QStringLiteral("Štart ►"), command(&TFormMain::mmTestStartClick),
         &lblStartTest},
        {QStringLiteral("lblContinueTest"), QStringLiteral("Test ►"), command(&TFormMain::mmViewQuestionsClick),
         &lblContinueTest}},
       [this] { session_.TestRunning ? mmViewQuestionsClick() : mmTestStartClick(); }},
      // → confirms the answer; the page never shows its left link.
      {shell::kQuestionsPage, QStringLiteral("Questions"), QStringLiteral("Testy"),
       command(&TFormMain::mmViewQuestionsClick),
       {{QStringLiteral("lblBackToInstructions"), QStringLiteral("◄ TestInfo"),
         command(&TFormMain::mmViewInstructionsClick), &lblBackToInstructions}},
       {{QStringLiteral("lblNextQuestion"), QStringLiteral("Ďalej ►"), command(&TFormMain::mmTestNextQuestionClick)}},
       command(&TFormMain::mmTestNextQuestionClick)},
      {shell::kEvaluationPage, QStringLiteral("Evaluation"), QStringLiteral("Výsledky"),
       command(&TFormMain::mmViewResultsClick), {},
       {{QStringLiteral("lblStartTest1"), QStringLiteral("● Znova ●"), command(&TFormMain::mmTestStartClick)}},
       command(&TFormMain::mmTestStartClick)},
  };
  for (const PageSpec& page : pages) AddPage(page);
  pnlTestInfo = Page(shell::kTestInfoPage);
  pnlInstructions = Page(shell::kInstructionsPage);
  pnlQuestions = Page(shell::kQuestionsPage);
  pnlEvaluation = Page(shell::kEvaluationPage);
  lblToTestInfo->setEnabled(false);
  lblStartTest->setEnabled(false);
  lblContinueTest->hide();
  lblBackToInstructions->hide();

  BuildTextPages({shell::MakeFont(shell::kCourierNew, 15), shell::Wrap::None,
                  shell::MakeFont(shell::kCourierNew, 13), QStringLiteral(":/texts/brovana_guide.txt"),
                  // The trainer's headings begin with a no-break space and a
                  // space; its guide has five contents entries.
                  {QStringLiteral("\u00A0 "), 5}});
  for (QWidget* panel : {Page(shell::kLicensePage)->TitleStrip(), Page(shell::kLicensePage)->LinkBar(),
                         Page(shell::kGuidePage)->TitleStrip(), Page(shell::kGuidePage)->LinkBar()}) {
    Keys().BindClickHandOff(panel);
  }
  info_ = std::make_unique<TestInfoPage>(pnlTestInfo->Content());
  memInstructions = shell::MakeReadOnlyBox(pnlInstructions->Content(), QStringLiteral("memInstructions"),
                                           shell::MakeFont(shell::kArial, 13), shell::Wrap::None);
  shell::FillWith(pnlInstructions->Content(), memInstructions, QMargins(8, 8, 8, 8));
  pnlInstructions->TitleLabel()->setBuddy(memInstructions);
  Keys().BindKeyRelease(memInstructions, [this](int key, Qt::KeyboardModifiers) { memInstructionsKeyUp(key); });
  Keys().BindFocusHandOff(memInstructions);
  questions_ = new QuestionPage(pnlQuestions->Content(), pnlQuestions->TitleStrip(), pnlQuestions->LinkBar(),
                                [this] { mmTestNextQuestionClick(); });
  results_ = std::make_unique<ResultsPage>(pnlEvaluation->Content());
  pagesBuilt_ = true;
  UpdateLinks();
}

void TFormMain::BuildMenus() {
  const auto command = [this](void (TFormMain::*handler)()) { return [this, handler] { (this->*handler)(); }; };
  const QList<shell::HiddenMenu> mainMenus = {
      {QStringLiteral("mmFile"), QStringLiteral("File"),
       {{QStringLiteral("mmClose"), QStringLiteral("Koniec"), Qt::ALT | Qt::Key_F4, command(&TFormMain::mmCloseClick)}}},
      {QStringLiteral("mmView"), QStringLiteral("View"),
       {{QStringLiteral("mmViewLicense"), QStringLiteral("Licencia"), Qt::Key_F8, command(&TFormMain::mmViewLicenseClick)},
        {QStringLiteral("mmViewIntro"), QStringLiteral("Na úvod"), Qt::Key_F1, command(&TFormMain::mmViewIntroClick)},
        {QStringLiteral("mmViewGuide"), QStringLiteral("Príručka"), Qt::Key_F2, command(&TFormMain::mmViewGuideClick)},
        {QStringLiteral("mmViewTestInfo"), QStringLiteral("Informácie o teste"), Qt::Key_F3,
         command(&TFormMain::mmViewTestInfoClick)},
        {QStringLiteral("mmViewInstructions"), QStringLiteral("Pokyny pre test"), Qt::Key_F4,
         command(&TFormMain::mmViewInstructionsClick)},
        {QStringLiteral("mmViewQuestions"), QStringLiteral("Otázky"), Qt::Key_F5, command(&TFormMain::mmViewQuestionsClick)},
        {QStringLiteral("mmViewResults"), QStringLiteral("Výsledok testu"), Qt::Key_F6,
         command(&TFormMain::mmViewResultsClick)},
        {QStringLiteral("mmViewMenu"), QStringLiteral("Menu"), Qt::Key_F7, [this] { mmViewMenuClick(); }}}},
      {QStringLiteral("mmTest"), QStringLiteral("Test"),
       {{QStringLiteral("mmTestStart"), QStringLiteral("StartTest"), Qt::Key_F9, command(&TFormMain::mmTestStartClick)},
        {QStringLiteral("mmTestNextQuestion"), QStringLiteral("Next Question"), {},
         command(&TFormMain::mmTestNextQuestionClick)}}},
      {QStringLiteral("mmHelp"), QStringLiteral("Help"),
       {{QStringLiteral("mmToWeb"), QStringLiteral("To web"), {}, [this] { mmToWebClick(); }}}},
  };
  const QList<shell::MenuItem> popup = {
      {QStringLiteral("pmViewIntro"), QStringLiteral("Na úvod"), Qt::Key_F1, command(&TFormMain::mmViewIntroClick),
       &pmViewIntro},
      {QStringLiteral("pmViewGuide"), QStringLiteral("Príručka"), Qt::Key_F2, command(&TFormMain::mmViewGuideClick),
       &pmViewGuide},
      {QStringLiteral("pmViewLicense"), QStringLiteral("Podmienky použitia"), Qt::Key_F8,
       command(&TFormMain::mmViewLicenseClick), &pmViewLicense},
      {QStringLiteral("pmN1")},
      {QStringLiteral("pmViewTestInfo"), QStringLiteral("Informácie o teste"), Qt::Key_F3,
       command(&TFormMain::mmViewTestInfoClick), &pmViewTestInfo},
      {QStringLiteral("pmViewInstructions"), QStringLiteral("Pokyny pre test"), Qt::Key_F4,
       command(&TFormMain::mmViewInstructionsClick), &pmViewInstructions},
      {QStringLiteral("pmStartTest"), QStringLiteral("Spustiť test"), Qt::Key_F9, command(&TFormMain::mmTestStartClick),
       &pmStartTest},
      {QStringLiteral("pmViewQuestions"), QStringLiteral("Pokračovať v teste"), Qt::Key_F5,
       command(&TFormMain::mmViewQuestionsClick), &pmViewQuestions},
      {QStringLiteral("pmViewResults"), QStringLiteral("Výsledok"), Qt::Key_F6, command(&TFormMain::mmViewResultsClick),
       &pmViewResults},
      {QStringLiteral("pmN2")},
      {QStringLiteral("pmClose"), QStringLiteral("Skončiť "), Qt::ALT | Qt::Key_F4, command(&TFormMain::mmCloseClick)},
  };
  shell::BuildMenus(this, mainMenus, PopupMenu(), popup);
  for (QAction* item : {pmViewTestInfo, pmViewInstructions, pmStartTest, pmViewQuestions, pmViewResults}) {
    item->setEnabled(false);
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

// --- Pages -----------------------------------------------------------------

void TFormMain::EnablePM(QAction* item) {
  pmViewLicense->setEnabled(true);
  pmViewIntro->setEnabled(true);
  pmViewGuide->setEnabled(true);
  pmViewInstructions->setEnabled(session_.TestValid);
  pmViewTestInfo->setEnabled(session_.TestValid);
  pmStartTest->setEnabled(session_.TestValid && !session_.TestRunning);
  pmViewQuestions->setEnabled(session_.TestValid && session_.TestRunning);
  pmViewResults->setEnabled(session_.TestEvaluated);
  if (item != nullptr) item->setEnabled(false);
  UpdateLinks();
}

void TFormMain::UpdateLinks() {
  if (!pagesBuilt_) return;  // built later with the pages that hold them
  lblStartTest->setEnabled(pmStartTest->isEnabled());
  lblStartTest->setVisible(!session_.TestRunning);
  lblContinueTest->setVisible(!lblStartTest->isVisibleTo(pnlInstructions));
  lblToTestInfo->setEnabled(pmViewTestInfo->isEnabled());
}

void TFormMain::mmViewLicenseClick() {
  if (ShowPage(shell::kLicensePage, pmViewLicense, false)) memLicense->setFocus(Qt::OtherFocusReason);
}

void TFormMain::mmViewIntroClick() { ShowPage(shell::kIntroPage, pmViewIntro, false); }

void TFormMain::mmViewGuideClick() {
  if (ShowPage(shell::kGuidePage, pmViewGuide, false)) shell::CaretToStart(memGuide);
}

void TFormMain::mmViewTestInfoClick() { ShowPage(shell::kTestInfoPage, pmViewTestInfo, true); }

void TFormMain::mmViewInstructionsClick() { ShowPage(shell::kInstructionsPage, pmViewInstructions, true); }

void TFormMain::mmViewQuestionsClick() {
  if (!ShowPage(shell::kQuestionsPage, pmViewQuestions, true)) return;
  pnlQuestions->PutTitleStripOnTop();
  questions_->FocusFirstAnswer();
}

void TFormMain::mmViewResultsClick() { ShowPage(shell::kEvaluationPage, pmViewResults, true); }

}  // namespace trainer
