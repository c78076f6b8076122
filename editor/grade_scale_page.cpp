#include "editor/grade_scale_page.h"

#include <QAbstractItemDelegate>
#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "core/grade_scale.h"
#include "editor/page_host.h"
#include "editor/up_down.h"

namespace editor {

namespace {

constexpr int kColumnWidths[] = {128, 48, 388};

QLabel* Label(QWidget* parent, const QString& name, const QString& caption, QWidget* buddy) {
  auto* label = new QLabel(caption, parent);
  label->setObjectName(name);
  label->setBuddy(buddy);
  return label;
}

}  // namespace

GradeScalePage::GradeScalePage(QWidget* content, PageHost& host,
                               std::function<int()> questionsCount)
    : host_(host), questionsCount_(std::move(questionsCount)) {
  edtGradesCount = new QLineEdit(content);
  edtGradesCount->setObjectName(QStringLiteral("edtGradesCount"));
  edtGradesCount->setAccessibleName(QStringLiteral("Počet stupňov hodnotenia"));
  edtGradesCount->setReadOnly(true);
  edtGradesCount->setAlignment(Qt::AlignRight);
  edtGradesCount->setFixedSize(36, 22);
  udGradesCount = new UpDown(QStringLiteral("udGradesCount"), edtGradesCount, core::kMinGrades,
                             core::kMaxGrades, kStartGrades, content);

  cbGrades = new QComboBox(content);
  cbGrades->setObjectName(QStringLiteral("cbGrades"));
  cbGrades->setAccessibleName(QStringLiteral("Stupnica hodnotenia"));
  cbGrades->addItems({QStringLiteral("základná"), QStringLiteral("s doporučením"),
                      QStringLiteral("rozšírená"), QStringLiteral("obrátená")});
  cbGrades->setCurrentIndex(static_cast<int>(core::GradePreset::Basic));

  strgNorms = new QTableWidget(kStartGrades, 3, content);
  strgNorms->setObjectName(QStringLiteral("strgNorms"));
  strgNorms->setAccessibleName(QStringLiteral("Tabuľka stupňov hodnotenia"));
  strgNorms->setHorizontalHeaderLabels(
      {QStringLiteral("Stupeň"), QStringLiteral("Skóre"), QStringLiteral("Interpretácia/doporučenie")});
  strgNorms->verticalHeader()->hide();
  strgNorms->horizontalHeader()->setSectionsClickable(false);
  strgNorms->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  strgNorms->horizontalHeader()->setStretchLastSection(false);
  for (int column = 0; column < 3; ++column) strgNorms->setColumnWidth(column, kColumnWidths[column]);
  strgNorms->setSelectionMode(QAbstractItemView::SingleSelection);
  strgNorms->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                             QAbstractItemView::AnyKeyPressed);
  strgNorms->setTabKeyNavigation(false);

  auto* strip = new QHBoxLayout();
  strip->setSpacing(4);
  strip->addWidget(Label(content, QStringLiteral("lblGradesCount"),
                         QStringLiteral("Počet stupňov hodnotenia"), edtGradesCount));
  strip->addWidget(edtGradesCount);
  strip->addWidget(udGradesCount);
  strip->addSpacing(24);
  strip->addWidget(Label(content, QStringLiteral("lblGrades"), QStringLiteral("Stupnica hodnotenia"),
                         cbGrades));
  strip->addWidget(cbGrades);
  strip->addStretch(1);
  auto* layout = new QVBoxLayout(content);
  layout->setContentsMargins(8, 6, 8, 6);
  layout->setSpacing(6);
  layout->addLayout(strip);
  layout->addWidget(strgNorms, 1);

  QObject::connect(edtGradesCount, &QLineEdit::textChanged, content,
                   [this] { edtGradesCountChange(); });
  // Choosing the same preset again computes it again.
  QObject::connect(cbGrades, &QComboBox::activated, content,
                   [this] { cbGradesChange(); });
  // The delegate commits an edit when the author ends it (Enter, another
  // cell or another control); the grid has taken the text by then.
  QObject::connect(strgNorms->itemDelegate(), &QAbstractItemDelegate::commitData, content,
                   [this] { strgNormsEditingDone(); });
  QObject::connect(strgNorms, &QTableWidget::cellChanged, content, [this] { host_.GradeGridChanged(); });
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

void GradeScalePage::cbGradesChange() {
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
  host_.Edited(TestPart::Grades);
}

void GradeScalePage::edtGradesCountChange() {
  strgNorms->setRowCount(GradesCount());
  host_.GradeGridChanged();
}

void GradeScalePage::strgNormsEditingDone() { host_.Edited(TestPart::Grades); }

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

QList<QWidget*> GradeScalePage::KeyControls() const { return {cbGrades, strgNorms}; }

QWidget* GradeScalePage::ReadOnlyField() const { return edtGradesCount; }

}  // namespace editor
