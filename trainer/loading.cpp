// The test list and loading a test: reading and checking the file, filling
// the pages, the question cap and the run records.

#include <QAction>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTreeWidget>

#include "core/evaluation.h"
#include "core/stored_file.h"
#include "shell/core_bridge.h"
#include "shell/page_frame.h"
#include "shell/test_list_column.h"
#include "shell/test_listing.h"
#include "trainer/form_main.h"
#include "trainer/info_page.h"

namespace trainer {

namespace {

// An item is shown up to the first "." of its file name.
QString ListText(const QString& fileName) {
  const qsizetype dot = fileName.indexOf(QLatin1Char('.'));
  return dot < 0 ? fileName : fileName.left(dot);
}

}  // namespace

void TFormMain::ShowTestList() {
  flbTests = shell::ListTestFiles(testsFolder_);
  flbTestsItemIndex = -1;
  tvTest->clear();
  const QFontMetrics metrics(tvTest->font());
  const int room = tvTest->viewport()->width() - tvTest->indentation();
  for (const shell::TestFile& file : flbTests) {
    auto* item = new QTreeWidgetItem(tvTest, {ListText(file.name)});
    if (metrics.horizontalAdvance(item->text(0)) > room) item->setToolTip(0, item->text(0));
  }
}

void TFormMain::tvTestChange() {
  const QList<QTreeWidgetItem*> selected = tvTest->selectedItems();
  if (selected.isEmpty()) return;
  flbTestsItemIndex = tvTest->indexOfTopLevelItem(selected.first());
}

void TFormMain::mmFileOpenClick() {
  const QList<QTreeWidgetItem*> selected = tvTest->selectedItems();
  if (flbTestsItemIndex < 0 || selected.isEmpty()) return;
  const int position = tvTest->indexOfTopLevelItem(selected.first());
  if (position < 0 || position >= flbTests.size()) return;
  LoadTestFromFile(flbTests.at(position).path);
}

void TFormMain::LoadTestFromFile(const std::filesystem::path& fileName) {
  Complete();  // the test's pages
  const core::DecryptResult result = core::ReadTestFile(fileName, doc_);
  if (result != core::DecryptResult::Ok) {
    // Nothing else changes: the test loaded before stays, with its run.
    seams_.dialogs.ShowMessage(shell::MessageKind::Warning, shell::ReadFailureText(result));
    return;
  }
  TestRunning = false;
  TestEvaluated = false;
  ShowTest();
  if (doc_.memInstructions.empty()) {
    // A test without instructions gets the default sentence after an empty line.
    doc_.memInstructions = {std::string(), DefaultInstructions.toStdString()};
    ShowInstructionLines();
  }
  if (CurrentPage == pnlTestInfo->Number()) {
    mmViewTestInfoClick();
  } else {
    mmViewInstructionsClick();
  }
}

void TFormMain::ShowTest() {
  TestValid = ShowTestInfo();
  if (!TestValid) {
    // The lists of an earlier test stay, unreachable while no test is valid.
    ShowPanel(pnlTestInfo);
    EnablePM(pmViewTestInfo);
    return;
  }
  ShowTestQuestions();
  ShowTestFactors();
  ShowTestNorms();
  ShowTestInterpretations();
  ShowTestInstructions();
  ShowPanel(pnlInstructions);
  EnablePM(pmViewInstructions);
}

bool TFormMain::ShowTestInfo() {
  const core::TestInfo info =
      core::ReadInfo(doc_.memTestText, core::FindSection(doc_.memTestText, core::kSectionInfo));
  info_->Show(info);

  // The name in the title strip, fitted between its left edge and the close
  // button.
  QLabel* title = TestNameTitle();
  const int room = TitleStrip()->width() - title->x() - CloseButton()->width() - 8;
  title->setText(FitToWidth(info_->Name(), QFontMetrics(title->font()), room));
  title->adjustSize();

  const bool typeOk = info.type == core::kAcceptedType;
  const bool idOk = info.idt == core::kAcceptedIdt;
  if (!typeOk)
    seams_.dialogs.ShowMessage(shell::MessageKind::Warning, QStringLiteral("Nevhodný typ testu"));
  if (!idOk) {
    seams_.dialogs.ShowMessage(shell::MessageKind::Warning,
                               QStringLiteral("Nevhodný identifikátor testu"));
  }
  return typeOk && idOk;
}

void TFormMain::ShowTestQuestions() {
  core::ReadSection(doc_.memTestText, core::kSectionQuestions, doc_.memQuestions);
  if (doc_.memQuestions.size() > core::kMaxQuestions) {
    doc_.memQuestions.resize(core::kMaxQuestions);
    seams_.dialogs.ShowMessage(
        shell::MessageKind::Information,
        QStringLiteral("Test má príliš mnoho otázok. \nPoužije sa iba prvých 20 otázok."));
  }
  run_ = core::BuildRunRecords(doc_.memQuestions);
  pnlQuestions->TitleLabel()->setText(info_->Description());
}

void TFormMain::ShowTestFactors() {
  core::ReadSection(doc_.memTestText, core::kSectionFactors, doc_.memFactors);
}

void TFormMain::ShowTestNorms() {
  core::ReadSection(doc_.memTestText, core::kSectionNorms, doc_.memNorms);
}

void TFormMain::ShowTestInterpretations() {
  core::ReadSection(doc_.memTestText, core::kSectionInterpretations, doc_.memInterpretations);
}

void TFormMain::ShowTestInstructions() {
  core::ReadSection(doc_.memTestText, core::kSectionInstructions, doc_.memInstructions);
  ShowInstructionLines();
}

void TFormMain::ShowInstructionLines() {
  QStringList lines;
  for (const std::string& line : doc_.memInstructions) lines.append(QString::fromStdString(line));
  memInstructions->setPlainText(lines.join(QLatin1Char('\n')));
}

QString TFormMain::LoadedTestName() const { return info_ != nullptr ? info_->Name() : QString(); }

}  // namespace trainer
