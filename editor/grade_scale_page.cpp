/*
 * Builds and drives a page on which a grade scale is edited as a table, with a read-only row
 * counter and a preset list above it. Data comes in through Show, which sets the counter, then the
 * number of rows, then the cells; Rows reads the cells back as text. The author's edits leave as
 * signals by three paths: the cell delegate's commit, a change of the counter field's text, and a
 * choice in the preset list. While Show fills the page, `showing_` holds back `edited` and
 * `resized`. Rows count from 1 in the page's own methods and from 0 in the grid.
 */
#include "editor/grade_scale_page.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "core/grade_scale.h"
#include "editor/up_down.h"

namespace editor {

namespace {

constexpr int kColumnWidths[] = {128, 48, 388};

// The grid's cell editor. Its commit is the one place every ended edit of a
// cell passes through: Enter, Tab, a click on another cell or control, and
// the edit the grid ends by itself when the current cell changes while the
// editor still has the focus (EndCellEdit, before a save or a print). That
// last one comes without the delegate's commitData signal.
class CellDelegate : public QStyledItemDelegate {
  Q_OBJECT

 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  // The base call has to come first: it writes the editor's text into the model, so a slot that
  // reads the grid on `committed` finds the new text and not the old one.
  void setModelData(QWidget* editor, QAbstractItemModel* model,
                    const QModelIndex& index) const override {
    QStyledItemDelegate::setModelData(editor, model, index);
    emit committed();
  }

 signals:
  // The author ended the edit of a cell; the grid holds its text.
  void committed() const;
};

QLabel* Label(QWidget* parent, const QString& name, const QString& caption, QWidget* buddy) {
  auto* label = new QLabel(caption, parent);
  label->setObjectName(name);
  label->setBuddy(buddy);
  return label;
}

QLineEdit* GradesCountField(QWidget* parent) {
  auto* field = new QLineEdit(parent);
  field->setObjectName(QStringLiteral("edtGradesCount"));
  field->setAccessibleName(QStringLiteral("Počet stupňov hodnotenia"));
  field->setReadOnly(true);
  field->setAlignment(Qt::AlignRight);
  field->setFixedSize(36, 22);
  return field;
}

// The list index serves as the preset number: it is set from GradePreset::Basic and goes out
// unchanged through presetChosen, so the captions must stay in the order of the enum's values.
QComboBox* PresetList(QWidget* parent) {
  auto* list = new QComboBox(parent);
  list->setObjectName(QStringLiteral("cbGrades"));
  list->setAccessibleName(QStringLiteral("Stupnica hodnotenia"));
  list->addItems({QStringLiteral("základná"), QStringLiteral("s doporučením"),
                  QStringLiteral("rozšírená"), QStringLiteral("obrátená")});
  list->setCurrentIndex(static_cast<int>(core::GradePreset::Basic));
  return list;
}

QTableWidget* GradeGrid(QWidget* parent) {
  auto* grid = new QTableWidget(GradeScalePage::kStartGrades, 3, parent);
  grid->setObjectName(QStringLiteral("strgNorms"));
  grid->setAccessibleName(QStringLiteral("Tabuľka stupňov hodnotenia"));
  grid->setHorizontalHeaderLabels({QStringLiteral("Stupeň"), QStringLiteral("Skóre"),
                                   QStringLiteral("Interpretácia/doporučenie")});
  grid->verticalHeader()->hide();
  grid->horizontalHeader()->setSectionsClickable(false);
  grid->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  grid->horizontalHeader()->setStretchLastSection(false);
  for (int column = 0; column < 3; ++column) grid->setColumnWidth(column, kColumnWidths[column]);
  grid->setSelectionMode(QAbstractItemView::SingleSelection);
  grid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                        QAbstractItemView::AnyKeyPressed);
  // Tab then leaves the grid for the next control instead of walking through the cells.
  grid->setTabKeyNavigation(false);
  // A view does not own its delegate, so the grid is made its parent. The constructor casts
  // itemDelegate() to CellDelegate unchecked and depends on this type.
  grid->setItemDelegate(new CellDelegate(grid));
  return grid;
}

}  // namespace

// The members are initialised in the order the header declares them, and the counter needs the
// finished field, so edtGradesCount must stay declared before udGradesCount. Grid and counter both
// start from kStartGrades and so agree before any signal is connected.
GradeScalePage::GradeScalePage(QWidget* parent)
    : QWidget(parent),
      edtGradesCount(GradesCountField(this)),
      udGradesCount(new UpDown(QStringLiteral("udGradesCount"), edtGradesCount, core::kMinGrades,
                               core::kMaxGrades, kStartGrades, this)),
      cbGrades(PresetList(this)),
      strgNorms(GradeGrid(this)) {
  auto* strip = new QHBoxLayout();
  strip->setSpacing(4);
  strip->addWidget(Label(this, QStringLiteral("lblGradesCount"),
                         QStringLiteral("Počet stupňov hodnotenia"), edtGradesCount));
  strip->addWidget(edtGradesCount);
  strip->addWidget(udGradesCount);
  strip->addSpacing(24);
  strip->addWidget(
      Label(this, QStringLiteral("lblGrades"), QStringLiteral("Stupnica hodnotenia"), cbGrades));
  strip->addWidget(cbGrades);
  strip->addStretch(1);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(8, 6, 8, 6);
  layout->setSpacing(6);
  layout->addLayout(strip);
  layout->addWidget(strgNorms, 1);

  // The field is read-only and changes only from code, which textChanged reports and textEdited
  // would not.
  connect(edtGradesCount, &QLineEdit::textChanged, this, &GradeScalePage::GradesCountChanged);
  // Choosing the same preset again computes it again.
  connect(cbGrades, &QComboBox::activated, this, &GradeScalePage::presetChosen);
  // The author ended the edit of a cell; the grid has taken the text by then.
  connect(static_cast<CellDelegate*>(strgNorms->itemDelegate()), &CellDelegate::committed, this,
          [this] {
            if (!showing_) emit edited(Rows());
          });
}

int GradeScalePage::GradesCount() const {
  return udGradesCount->Position();
}

QString GradeScalePage::Cell(int row, Column column) const {
  // A row added by setRowCount has no items until a text is set, so a missing item reads as empty
  // text.
  const QTableWidgetItem* item = strgNorms->item(row - 1, column);
  return item != nullptr ? item->text() : QString();
}

void GradeScalePage::SetCell(int row, Column column, const QString& text) {
  if (QTableWidgetItem* item = strgNorms->item(row - 1, column)) {
    item->setText(text);
  } else {
    strgNorms->setItem(row - 1, column, new QTableWidgetItem(text));
  }
}

void GradeScalePage::Show(const std::vector<core::GradeScaleRow>& rows) {
  showing_ = true;
  // A changed count already runs GradesCountChanged through the field's text, with `resized` held
  // back; the same count changes no text, so the row count is set again below.
  udGradesCount->SetPosition(static_cast<int>(rows.size()));
  const int grades = GradesCount();
  strgNorms->setRowCount(grades);
  for (int row = 1; row <= grades; ++row) {
    // Should the counter hold more rows than were given, the surplus ones are filled with an empty
    // row, so no text of the previous scale stays behind.
    const bool given = row <= static_cast<int>(rows.size());
    const core::GradeScaleRow grade =
        given ? rows[static_cast<std::size_t>(row - 1)] : core::GradeScaleRow{};
    SetCell(row, kGrade, QString::fromStdString(grade.grade));
    SetCell(row, kBound, QString::fromStdString(grade.bound));
    SetCell(row, kInterpretation, QString::fromStdString(grade.interpretation));
  }
  showing_ = false;
}

void GradeScalePage::GradesCountChanged() {
  // Shrinking deletes the items of the dropped rows: going from 9 to 8 and back to 9 leaves the
  // ninth row empty. The grid is resized before `resized` goes out, so a receiver that calls Rows
  // finds the new size.
  strgNorms->setRowCount(GradesCount());
  if (!showing_) emit resized(GradesCount());
}

std::vector<core::GradeScaleRow> GradeScalePage::Rows() const {
  std::vector<core::GradeScaleRow> rows;
  for (int row = 1; row <= GradesCount(); ++row) {
    rows.push_back({Cell(row, kGrade).toStdString(), Cell(row, kBound).toStdString(),
                    Cell(row, kInterpretation).toStdString()});
  }
  return rows;
}

void GradeScalePage::CommitCellEdit() {
  // The cell editor is the grid's child that has the focus.
  QWidget* focus = QApplication::focusWidget();
  // With the focus on the grid itself, elsewhere or nowhere, no cell editor is open to be ended.
  if (focus == nullptr || focus == strgNorms || !strgNorms->isAncestorOf(focus)) return;
  // Leaving the cell commits the edit, as moving to another cell does.
  const QModelIndex cell = strgNorms->currentIndex();
  // The commit runs inside this call, so `edited` has gone out before the method returns; the
  // remembered index then puts the author back on the same cell.
  strgNorms->setCurrentIndex(QModelIndex());
  strgNorms->setCurrentIndex(cell);
}

void GradeScalePage::SetLocked(bool locked) {
  udGradesCount->setEnabled(!locked);
  cbGrades->setEnabled(!locked);
  strgNorms->setEnabled(!locked);
}

QList<QWidget*> GradeScalePage::KeyControls() const {
  return {cbGrades, strgNorms};
}

QWidget* GradeScalePage::CountField() const {
  return edtGradesCount;
}

QWidget* GradeScalePage::Grid() const {
  return strgNorms;
}

void GradeScalePage::FocusFirst() {
  // The grid's enabled state stands for the lock, as SetLocked switches it together with the
  // preset list.
  if (strgNorms->isEnabled()) cbGrades->setFocus(Qt::OtherFocusReason);
}

}  // namespace editor

#include "grade_scale_page.moc"
