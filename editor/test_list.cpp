#include "editor/test_list.h"

#include <QEvent>
#include <QHelpEvent>
#include <QToolTip>
#include <QTreeWidget>

#include "shell/test_listing.h"

namespace editor {

namespace {

const QString kTestExtension = QStringLiteral(".test");

}  // namespace

TestList::TestList(QTreeWidget* tvTest, const QString& folder)
    : QObject(tvTest), tvTest_(tvTest), viewport_(tvTest->viewport()), folder_(folder) {
  tvTest_->installEventFilter(this);
  viewport_->installEventFilter(this);
  ListFolder();
}

void TestList::ListFolder() { flbTests = shell::ListTestFiles(folder_); }

QString TestList::DisplayName(const QString& entry) {
  const qsizetype cut = entry.indexOf(kTestExtension, 0, Qt::CaseSensitive);
  return cut >= 0 ? entry.left(cut) : entry;
}

void TestList::ShowTestList() {
  tvTest_->clear();
  QList<QTreeWidgetItem*> items;
  items.reserve(flbTests.size());
  for (const shell::TestFile& entry : flbTests) items.append(new QTreeWidgetItem(QStringList{DisplayName(entry.name)}));
  tvTest_->addTopLevelItems(items);
  if (tvTest_->topLevelItemCount() > 0) tvTest_->setCurrentItem(tvTest_->topLevelItem(0));
}

void TestList::FileSaved(const QString& fileName) {
  const shell::ListChange change = shell::UpdateTestFile(flbTests, folder_, fileName);
  const int at = static_cast<int>(change.index);
  if (change.kind == shell::ListChange::Kind::Inserted) {
    tvTest_->insertTopLevelItem(at, new QTreeWidgetItem(QStringList{DisplayName(flbTests.at(at).name)}));
  } else if (change.kind == shell::ListChange::Kind::Removed) {
    delete tvTest_->takeTopLevelItem(at);
  }
  if (tvTest_->topLevelItemCount() > 0) tvTest_->setCurrentItem(tvTest_->topLevelItem(0));
  tvTest_->scrollToTop();
}

void TestList::tvTestMouseEnter() {
  tvTest_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  tvTest_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

std::filesystem::path TestList::SelectedPath() const {
  const QList<QTreeWidgetItem*> selected = tvTest_->selectedItems();
  if (selected.isEmpty()) return {};
  const int position = tvTest_->indexOfTopLevelItem(selected.first());
  if (position < 0 || position >= flbTests.size()) return {};
  return flbTests.at(position).path;
}

bool TestList::ShowWholeText(const QPoint& at, const QPoint& globalAt) {
  const QTreeWidgetItem* item = tvTest_->itemAt(at);
  if (item == nullptr) return false;
  const QRect room = tvTest_->visualItemRect(item);
  const int needed = tvTest_->fontMetrics().horizontalAdvance(item->text(0));
  if (needed <= room.width() - 8) return false;
  QToolTip::showText(globalAt, item->text(0), tvTest_->viewport(), room);
  return true;
}

bool TestList::eventFilter(QObject* watched, QEvent* event) {
  // Only pointers are compared here: the filter also sees the events sent
  // while the list and its viewport are being destroyed.
  if (watched == tvTest_ && event->type() == QEvent::Enter) {
    tvTestMouseEnter();
  } else if (watched == viewport_ && event->type() == QEvent::ToolTip) {
    // Only an item too wide for the list shows its whole text as a hint.
    const auto* help = static_cast<QHelpEvent*>(event);
    if (!ShowWholeText(help->pos(), help->globalPos())) QToolTip::hideText();
    return true;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace editor
