#include "trainer/results_page.h"

#include <QLabel>

#include "shell/look.h"
#include "trainer/info_page.h"
#include "shell/core_bridge.h"

namespace trainer {

namespace {

constexpr int kTop = 28;  // places are given from the top of the page

QLabel* AddRow(QWidget* content, const QString& name, const QString& title, int y) {
  QLabel* titleLabel =
      shell::MakeLabel(content, name + QStringLiteral("Title"), title,
                       shell::MakeFont(shell::kArial, 13, shell::Weight::Bold), QPoint(8, y - kTop));
  QLabel* value = shell::MakeLabel(content, name, QString(), shell::MakeFont(shell::kArial, 13),
                                   QPoint(96, y - kTop));
  value->setTextFormat(Qt::PlainText);
  titleLabel->setBuddy(value);
  return value;
}

}  // namespace

ResultsPage::ResultsPage(QWidget* content) {
  lblScore = AddRow(content, QStringLiteral("lblScore"), QStringLiteral("Skóre"), 42);
  lblGrade = AddRow(content, QStringLiteral("lblGrade"), QStringLiteral("Známka"), 70);
  lblInterpretation =
      AddRow(content, QStringLiteral("lblInterpretation"), QStringLiteral("Hodnotenie"), 98);
  lblInterpretation->setWordWrap(true);
  lblInterpretation->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  lblInterpretation->setFixedSize(443, 167);
  lblErrors = shell::MakeLabel(content, QStringLiteral("lblErrors"), QString(),
                               shell::MakeFont(shell::kArial, 13), QPoint(8, 358 - kTop));
  lblErrors->setTextFormat(Qt::PlainText);
}

void ResultsPage::Show(const core::Evaluation& evaluation) {
  lblScore->setText(QString::number(evaluation.score));
  lblScore->adjustSize();
  // A scale that gives no grade, or a grade without an interpretation, leaves
  // the place empty.
  lblGrade->setText(shell::DisplayText(evaluation.grade.value_or(std::string())));
  lblGrade->adjustSize();
  // The stored text keeps its spaces as no-break spaces; shown with ordinary
  // ones, a long interpretation wraps at its words.
  QString interpretation = shell::DisplayText(evaluation.interpretation.value_or(std::string()));
  interpretation.replace(QChar(0x00A0), QLatin1Char(' '));
  lblInterpretation->setText(interpretation);
  lblErrors->setText(evaluation.wrongList.empty()
                         ? QStringLiteral("Všetky otázky boli zodpovedané správne.")
                         : QStringLiteral("Chybne boli zodpovedané otázky č.: ") +
                               QString::fromStdString(evaluation.wrongList));
  lblErrors->adjustSize();
}

QString ResultsPage::SpokenText() const {
  if (lblScore->text().isEmpty()) return {};  // no run evaluated yet
  QStringList parts{QStringLiteral("Skóre: ") + lblScore->text()};
  if (!lblGrade->text().isEmpty()) parts << QStringLiteral("Známka: ") + lblGrade->text();
  if (!lblInterpretation->text().isEmpty())
    parts << QStringLiteral("Hodnotenie: ") + lblInterpretation->text();
  parts << lblErrors->text();
  return parts.join(QStringLiteral(". "));
}

}  // namespace trainer
