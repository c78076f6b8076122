/*
 * Connects a test list to its folder: a refill lists the whole folder, a save updates one entry,
 * and the selected row leads back to a path. Rows and Files share one order, so a row number
 * indexes both.
 */
#include "shell/test_list_controller.h"

#include <QEvent>

#include "shell/test_list_column.h"

namespace shell {

QString NameBeforeTestExtension(const QString& fileName) {
  // The search minds letter case: "a.test.test" gives "a", while "a.TEST" stays whole.
  const qsizetype cut = fileName.indexOf(QStringLiteral(".test"), 0, Qt::CaseSensitive);
  return cut >= 0 ? fileName.left(cut) : fileName;
}

QString NameBeforeFirstDot(const QString& fileName) {
  const qsizetype dot = fileName.indexOf(QLatin1Char('.'));
  return dot < 0 ? fileName : fileName.left(dot);
}

TestListController::TestListController(TestListView* view, const QString& folder, AutoSelect select)
    : QObject(view), view_(view), folder_(folder), select_(select) {
  if (view_->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff) view_->installEventFilter(this);
}

const QList<TestFile>& TestListController::Files() const { return view_->Model()->Files(); }

void TestListController::Refill() {
  view_->Model()->SetFiles(ListTestFiles(folder_));
  if (select_ == AutoSelect::FirstRow) SelectFirstRow();
}

void TestListController::FileSaved(const QString& fileName) {
  view_->Model()->Update(folder_, fileName);
  if (select_ != AutoSelect::FirstRow) return;
  SelectFirstRow();
  // Selecting row 0 does not scroll when it is already current, so the scroll is asked for
  // separately.
  view_->scrollToTop();
}

void TestListController::SelectFirstRow() {
  if (view_->Rows() > 0) view_->SelectRow(0);
}

std::filesystem::path TestListController::SelectedPath() const {
  const int row = view_->SelectedRow();
  if (row < 0 || row >= Files().size()) return {};
  return Files().at(row).path;
}

bool TestListController::eventFilter(QObject* watched, QEvent* event) {
  if (watched == view_ && event->type() == QEvent::Enter) {
    view_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    view_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // One entry of the pointer is enough; the bars stay enabled afterwards.
    view_->removeEventFilter(this);
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace shell
