#include "editor/grade_scale_page.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "core/grade_scale.h"
#include "editor/up_down.h"
#include "shell/key_field.h"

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

QComboBox* PresetList(QWidget* parent) {
  auto* list = new QComboBox(parent);
  list->setObjectName(QStringLiteral("cbGrades"));
  list->setAccessibleName(QStringLiteral("Stupnica hodnotenia"));
  list->addItems({QStringLiteral("základná"), QStringLiteral("s doporučením"), QStringLiteral("rozšírená"),
                  QStringLiteral("obrátená")});
  list->setCurrentIndex(static_cast<int>(core::GradePreset::Basic));
  return list;
}

QTableWidget* Grid(QWidget* parent) {
  auto* grid = new QTableWidget(GradeScalePage::kStartGrades, 3, parent);
  grid->setObjectName(QStringLiteral("strgNorms"));
  grid->setAccessibleName(QStringLiteral("Tabuľka stupňov hodnotenia"));
  grid->setHorizontalHeaderLabels(
      {QStringLiteral("Stupeň"), QStringLiteral("Skóre"), QStringLiteral("Interpretácia/doporučenie")});
  grid->verticalHeader()->hide();
  grid->horizontalHeader()->setSectionsClickable(false);
  grid->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  grid->horizontalHeader()->setStretchLastSection(false);
  for (int column = 0; column < 3; ++column) grid->setColumnWidth(column, kColumnWidths[column]);
  grid->setSelectionMode(QAbstractItemView::SingleSelection);
  grid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                        QAbstractItemView::AnyKeyPressed);
  grid->setTabKeyNavigation(false);
  grid->setItemDelegate(new CellDelegate(grid));
  return grid;
}

}  // namespace

GradeScalePage::GradeScalePage(std::function<int()> questionsCount, QWidget* parent)
    : QWidget(parent),
      questionsCount_(std::move(questionsCount)),
      edtGradesCount(GradesCountField(this)),
      udGradesCount(new UpDown(QStringLiteral("udGradesCount"), edtGradesCount, core::kMinGrades, core::kMaxGrades,
                               kStartGrades, this)),
      cbGrades(PresetList(this)),
      strgNorms(Grid(this)) {
  auto* strip = new QHBoxLayout();
  strip->setSpacing(4);
  strip->addWidget(Label(this, QStringLiteral("lblGradesCount"),
                         QStringLiteral("Počet stupňov hodnotenia"), edtGradesCount));
  strip->addWidget(edtGradesCount);
  strip->addWidget(udGradesCount);
  strip->addSpacing(24);
  strip->addWidget(Label(this, QStringLiteral("lblGrades"), QStringLiteral("Stupnica hodnotenia"),
                         cbGrades));
  strip->addWidget(cbGrades);
  strip->addStretch(1);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(8, 6, 8, 6);
  layout->setSpacing(6);
  layout->addLayout(strip);
  layout->addWidget(strgNorms, 1);

  connect(edtGradesCount, &QLineEdit::textChanged, this, &GradeScalePage::GradesCountChanged);
  // Choosing the same preset again computes it again.
  connect(cbGrades, &QComboBox::activated, this, &GradeScalePage::ApplyPreset);
  // The author ended the edit of a cell (Enter, another cell by key or by
  // mouse, another control); the grid has taken the text by then.
  connect(static_cast<CellDelegate*>(strgNorms->itemDelegate()), &CellDelegate::committed, this,
          &GradeScalePage::edited);
  connect(strgNorms, &QTableWidget::cellChanged, this, &GradeScalePage::gridChanged);
}

int GradeScalePage::GradesCount() const { return udGradesCount->Position(); }

QString GradeScalePage::Cell(int row, Column column) const {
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

int GradeScalePage::Preset() const { return cbGrades->currentIndex(); }

void GradeScalePage::ApplyPreset() {
  const std::vector<core::GradeScaleRow> preset =
      core::PresetScale(cbGrades->currentIndex(), questionsCount_());
  if (!preset.empty()) {
    const int grades = static_cast<int>(preset.size());
    udGradesCount->SetPosition(grades);
    strgNorms->setRowCount(grades);
    for (int row = 1; row <= grades; ++row) {
      const core::GradeScaleRow& grade = preset[static_cast<std::size_t>(row - 1)];
      SetCell(row, kGrade, QString::fromStdString(grade.grade));
      SetCell(row, kBound, QString::fromStdString(grade.bound));
      SetCell(row, kInterpretation, QString::fromStdString(grade.interpretation));
    }
  }
  emit edited();
}

void GradeScalePage::GradesCountChanged() {
  strgNorms->setRowCount(GradesCount());
  emit gridChanged();
}

std::vector<core::GradeScaleRow> GradeScalePage::Rows() const {
  std::vector<core::GradeScaleRow> rows;
  for (int row = 1; row <= GradesCount(); ++row) {
    rows.push_back({Cell(row, kGrade).toStdString(), Cell(row, kBound).toStdString(),
                    Cell(row, kInterpretation).toStdString()});
  }
  return rows;
}

void GradeScalePage::ShowTestNorms(const core::LineList& memNorms,
                                   const core::LineList& memInterpretations) {
  const std::vector<core::GradeScaleRow> rows = core::ReadGradeScale(memNorms, memInterpretations);
  const int read = static_cast<int>(rows.size());
  strgNorms->setRowCount(std::max(read, strgNorms->rowCount()));
  for (int row = 1; row <= read; ++row) {
    const core::GradeScaleRow& grade = rows[static_cast<std::size_t>(row - 1)];
    SetCell(row, kGrade, QString::fromStdString(grade.grade));
    SetCell(row, kBound, QString::fromStdString(grade.bound));
    SetCell(row, kInterpretation, QString::fromStdString(grade.interpretation));
  }
  // Fewer rows than the counter's minimum show as empty rows at the bottom;
  // rows beyond its maximum are dropped.
  udGradesCount->SetPosition(read);
  const int grades = GradesCount();
  for (int row = read + 1; row <= grades; ++row) {
    for (Column column : {kGrade, kBound, kInterpretation}) SetCell(row, column, QString());
  }
  strgNorms->setRowCount(grades);
}

void GradeScalePage::EndCellEdit() {
  // The cell editor is the grid's child that has the focus.
  QWidget* focus = QApplication::focusWidget();
  if (focus == nullptr || focus == strgNorms || !strgNorms->isAncestorOf(focus)) return;
  // Leaving the cell commits the edit, as moving to another cell does.
  const QModelIndex cell = strgNorms->currentIndex();
  strgNorms->setCurrentIndex(QModelIndex());
  strgNorms->setCurrentIndex(cell);
}

void GradeScalePage::SetLocked(bool locked) {
  udGradesCount->setEnabled(!locked);
  cbGrades->setEnabled(!locked);
  strgNorms->setEnabled(!locked);
}

void GradeScalePage::BindKeys(shell::KeyField& keys) const {
  keys.BindKeyUp(cbGrades);
  keys.BindKeyUp(strgNorms);
  keys.BindFocusHandOff(edtGradesCount);
}

void GradeScalePage::FocusFirst() {
  if (strgNorms->isEnabled()) cbGrades->setFocus(Qt::OtherFocusReason);
}

void GradeScalePage::LabelWith(QLabel* title) const { title->setBuddy(strgNorms); }

}  // namespace editor

#include "grade_scale_page.moc"
