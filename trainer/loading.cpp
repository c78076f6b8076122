// The test list and loading a test: the session reads and checks the file;
// the window shows the pages and the messages.

#include <QAction>
#include <QLabel>
#include <QPlainTextEdit>

#include "shell/core_bridge.h"
#include "shell/page_frame.h"
#include "shell/test_list_column.h"
#include "shell/test_listing.h"
#include "trainer/form_main.h"
#include "trainer/info_page.h"

namespace trainer {

QString TFormMain::ListText(const QString& fileName) {
  const qsizetype dot = fileName.indexOf(QLatin1Char('.'));
  return dot < 0 ? fileName : fileName.left(dot);
}

void TFormMain::ShowTestList() {
  // The list's model holds the listing: `flbTests` is what it holds.
  tvTest->Model()->SetFiles(shell::ListTestFiles(seams_.testsFolder));
  flbTestsItemIndex = -1;
}

const QList<shell::TestFile>& TFormMain::flbTests() const { return tvTest->Model()->Files(); }

void TFormMain::tvTestChange() {
  const int selected = tvTest->SelectedRow();
  if (selected < 0) return;
  flbTestsItemIndex = selected;
}

void TFormMain::mmFileOpenClick() {
  const int position = tvTest->SelectedRow();
  if (flbTestsItemIndex < 0 || position < 0 || position >= flbTests().size()) return;
  LoadTestFromFile(flbTests().at(position).path);
}

void TFormMain::LoadTestFromFile(const std::filesystem::path& fileName) {
  Complete();  // the test's pages
  const TestSession::LoadReport report = session_.Load(fileName, DefaultInstructions.toStdString());
  if (report.read != core::DecryptResult::Ok) {
    // Nothing else changes: the test loaded before stays, with its run.
    seams_.dialogs.ShowMessage(shell::MessageKind::Warning, shell::ReadFailureText(report.read));
    return;
  }
  ShowTest(report);
  if (CurrentPage == shell::kTestInfoPage) {
    mmViewTestInfoClick();
  } else {
    mmViewInstructionsClick();
  }
}

void TFormMain::ShowTest(const TestSession::LoadReport& report) {
  ShowTestInfo(report.info);
  if (!report.typeAccepted)
    seams_.dialogs.ShowMessage(shell::MessageKind::Warning, QStringLiteral("Nevhodný typ testu"));
  if (!report.idAccepted)
    seams_.dialogs.ShowMessage(shell::MessageKind::Warning, QStringLiteral("Nevhodný identifikátor testu"));
  if (!session_.TestValid) {
    // The lists of an earlier test stay, unreachable while no test is valid.
    ShowPanel(pnlTestInfo);
    EnablePM(pmViewTestInfo);
    return;
  }
  if (report.cut) {
    seams_.dialogs.ShowMessage(shell::MessageKind::Information,
                               QStringLiteral("Test má príliš mnoho otázok. \nPoužije sa iba prvých 20 otázok."));
  }
  pnlQuestions->TitleLabel()->setText(info_->Description());
  ShowInstructionLines();
  ShowPanel(pnlInstructions);
  EnablePM(pmViewInstructions);
}

void TFormMain::ShowTestInfo(const core::TestInfo& info) {
  info_->Show(info);
  // The name in the title strip, fitted between its left edge and the close
  // button.
  QLabel* title = TestNameTitle();
  const int room = TitleStrip()->width() - title->x() - CloseButton()->width() - 8;
  title->setText(FitToWidth(info_->Name(), QFontMetrics(title->font()), room));
  title->adjustSize();
}

void TFormMain::ShowInstructionLines() {
  memInstructions->setPlainText(shell::DisplayLines(session_.Document().memInstructions));
}

QString TFormMain::LoadedTestName() const { return info_ != nullptr ? info_->Name() : QString(); }

}  // namespace trainer
