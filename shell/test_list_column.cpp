/*
 * Builds the titled column that holds the test list, and the list view itself. The view creates
 * its own model and answers questions about rows and selection through it, while the column sets
 * the view up as a flat, read-only, single-selection list. The look passed to the constructor
 * supplies the names and switches that vary, and is read only there. The list starts empty, since
 * nothing here gives the model any files.
 */
#include "shell/test_list_column.h"

#include <algorithm>

#include <QHelpEvent>
#include <QLabel>
#include <QStyledItemDelegate>
#include <QToolTip>
#include <QVBoxLayout>

#include "shell/look.h"

namespace shell {

namespace {

constexpr QColor kTitleColour{201, 218, 216};
constexpr int kTitleHeight = 28;
constexpr int kRowHeight = 18;

// Rows are 18 pixels high, or higher when the font needs it.
class RowHeightDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    size.setHeight(std::max(size.height(), kRowHeight));
    return size;
  }
};

// Room a row's text leaves for the delegate's margins.
constexpr int kTextMargins = 8;

}  // namespace

TestListView::TestListView(TestListModel::ShownText shown, QWidget* parent)
    : QTreeView(parent), model_(new TestListModel(shown, this)) {
  setModel(model_);
}

int TestListView::Rows() const { return model_->rowCount(); }

QString TestListView::RowText(int row) const { return model_->index(row).data().toString(); }

// The list allows a single selection, so the first selected row is the only one.
int TestListView::SelectedRow() const {
  const QModelIndexList selected = selectionModel()->selectedRows();
  return selected.isEmpty() ? -1 : selected.first().row();
}

void TestListView::SelectRow(int row) { setCurrentIndex(model_->index(row)); }

bool TestListView::viewportEvent(QEvent* event) {
  if (event->type() != QEvent::ToolTip) return QTreeView::viewportEvent(event);
  // Only a row too wide for the list shows its whole text as a hint.
  const auto* help = static_cast<QHelpEvent*>(event);
  const QModelIndex index = indexAt(help->pos());
  const QString text = index.data().toString();
  const QRect room = visualRect(index);
  // A row 150 pixels wide leaves 142 for text, so a text of 142 gets no hint and one of 143 does.
  // Over empty space the index is invalid and any earlier hint is hidden.
  if (index.isValid() && fontMetrics().horizontalAdvance(text) > room.width() - kTextMargins) {
    // Passing the row's rectangle makes the hint vanish once the pointer leaves that row.
    QToolTip::showText(help->globalPos(), text, viewport(), room);
  } else {
    QToolTip::hideText();
  }
  return true;
}

TestListColumn::TestListColumn(const TestListColumnLook& look, QWidget* parent) : QWidget(parent) {
  setObjectName(look.columnName);
  FillBackground(this, kWhite);

  title_ = MakePanel(this, look.titleName, kTitleColour);
  title_->setFixedHeight(kTitleHeight);
  titleLabel_ = MakeLabel(title_, QStringLiteral("lblFilesTitle"), QStringLiteral("Zoznam testov"),
                          MakeFont(kArial, 16, Weight::Bold), QPoint(8, 5));

  files_ = MakePanel(this, look.filesName, kWhite);
  list_ = new TestListView(look.shown, files_);
  list_->setObjectName(QStringLiteral("tvTest"));
  list_->setAccessibleName(QStringLiteral("Zoznam testov"));
  list_->setHeaderHidden(true);
  list_->setRootIsDecorated(false);
  list_->setItemsExpandable(false);
  list_->setExpandsOnDoubleClick(false);
  list_->setIndentation(4);
  // Lets the view measure one row and use its height for all, which keeps long lists quick. It
  // holds only while every row has the same height, so a delegate with varying heights would break
  // it.
  list_->setUniformRowHeights(true);
  list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  list_->setFrameShape(QFrame::NoFrame);
  // The view does not take ownership of a delegate, so the parent given here is what deletes it.
  list_->setItemDelegate(new RowHeightDelegate(list_));
  const Qt::ScrollBarPolicy bars = look.scrollBarsAtStart ? Qt::ScrollBarAsNeeded
                                                          : Qt::ScrollBarAlwaysOff;
  list_->setVerticalScrollBarPolicy(bars);
  list_->setHorizontalScrollBarPolicy(bars);
  if (look.handPointer) list_->viewport()->setCursor(Qt::PointingHandCursor);
  if (look.selectionOnlyWhileFocused) {
    QPalette palette = list_->palette();
    // Item views paint with the Inactive colours while they lack focus. Giving the highlight the
    // background colour there hides the selection without clearing it, so SelectedRow still
    // reports the row.
    palette.setColor(QPalette::Inactive, QPalette::Highlight, palette.color(QPalette::Base));
    palette.setColor(QPalette::Inactive, QPalette::HighlightedText,
                     palette.color(QPalette::Text));
    list_->setPalette(palette);
  }
  titleLabel_->setBuddy(list_);

  auto* filesLayout = new QVBoxLayout(files_);
  filesLayout->setContentsMargins(0, 4, 0, 0);
  filesLayout->setSpacing(0);
  filesLayout->addWidget(list_);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(title_);
  // The stretch of 1 gives the files panel all the height left under the fixed title.
  layout->addWidget(files_, 1);
}

}  // namespace shell
