/*
 * Fills the list view's model, either by listing the folder anew or by updating one entry after a
 * save, and both ways end with the first row selected. The selected row then serves directly as an
 * index into the model's files. An event filter on the view reports when the pointer enters it.
 */
#include "editor/test_list.h"

#include <QEvent>

#include "shell/test_list_column.h"
#include "shell/test_listing.h"

namespace editor {

namespace {

const QString kTestExtension = QStringLiteral(".test");

}  // namespace

TestList::TestList(shell::TestListView* tvTest, const QString& folder)
    : QObject(tvTest), tvTest_(tvTest), folder_(folder) {
  tvTest_->installEventFilter(this);
}

QString TestList::DisplayName(const QString& entry) {
  // The first match counts, not the last: "a.test.test" shows as "a".
  const qsizetype cut = entry.indexOf(kTestExtension, 0, Qt::CaseSensitive);
  return cut >= 0 ? entry.left(cut) : entry;
}

const QList<shell::TestFile>& TestList::Entries() const { return tvTest_->Model()->Files(); }

void TestList::ShowTestList() {
  tvTest_->Model()->SetFiles(shell::ListTestFiles(folder_));
  SelectFirst();
}

void TestList::FileSaved(const QString& fileName) {
  tvTest_->Model()->Update(folder_, fileName);
  SelectFirst();
  tvTest_->scrollToTop();
}

void TestList::SelectFirst() {
  if (tvTest_->Rows() > 0) tvTest_->SelectRow(0);
}

void TestList::tvTestMouseEnter() {
  tvTest_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  tvTest_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

std::filesystem::path TestList::SelectedPath() const {
  const int position = tvTest_->SelectedRow();
  if (position < 0 || position >= Entries().size()) return {};
  return Entries().at(position).path;
}

bool TestList::eventFilter(QObject* watched, QEvent* event) {
  // The event is only observed; the base class's answer lets the view handle it too.
  if (watched == tvTest_ && event->type() == QEvent::Enter) tvTestMouseEnter();
  return QObject::eventFilter(watched, event);
}

}  // namespace editor
