// The test list and loading a test: the session reads and checks the file;
// the window shows the pages and the messages.

#include <QAction>
#include <QLabel>

#include "shell/core_bridge.h"
#include "shell/page_frame.h"
#include "shell/test_list_controller.h"
#include "trainer/form_main.h"
#include "trainer/info_page.h"
#include "trainer/instructions_page.h"

namespace trainer {

void TFormMain::ShowTestList() {
  ListController()->Refill();
}

void TFormMain::LoadTestFromFile(const std::filesystem::path& fileName) {
  Complete();  // the test's pages
  const TestSession::LoadReport report = session_.Load(fileName);
  if (report.read != core::DecryptResult::Ok) {
    // Nothing else changes: the test loaded before stays, with its run.
    WindowSeams().dialogs.ShowMessage(shell::MessageKind::Warning,
                                      shell::ReadFailureText(report.read));
    return;
  }
  ShowTest(report);
  if (ChosenPage() == shell::kTestInfoPage) {
    mmViewTestInfoClick();
  } else {
    mmViewInstructionsClick();
  }
}

void TFormMain::ShowTest(const TestSession::LoadReport& report) {
  ShowTestInfo(report.info);
  if (!report.typeAccepted)
    WindowSeams().dialogs.ShowMessage(shell::MessageKind::Warning,
                                      QStringLiteral("Nevhodný typ testu"));
  if (!report.idAccepted)
    WindowSeams().dialogs.ShowMessage(shell::MessageKind::Warning,
                                      QStringLiteral("Nevhodný identifikátor testu"));
  if (!session_.TestValid()) {
    // The lists of an earlier test stay, unreachable while no test is valid.
    RevealPage(shell::kTestInfoPage);
    return;
  }
  if (report.cut) {
    WindowSeams().dialogs.ShowMessage(
        shell::MessageKind::Information,
        QStringLiteral("Test má príliš mnoho otázok. \nPoužije sa iba prvých 20 otázok."));
  }
  Page(shell::kQuestionsPage)->TitleLabel()->setText(session_.Description());
  instructions_->Show(session_.Document().memInstructions);
  RevealPage(shell::kInstructionsPage);
}

void TFormMain::ShowTestInfo(const core::TestInfo& info) {
  info_->Show(info);
  // The name in the title strip, fitted between its left edge and the close
  // button.
  QLabel* title = TestNameTitle();
  const int room = TitleStrip()->width() - title->x() - CloseButton()->width() - 8;
  title->setText(FitToWidth(session_.Name(), QFontMetrics(title->font()), room));
  title->adjustSize();
}

}  // namespace trainer
