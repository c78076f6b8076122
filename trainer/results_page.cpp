#include "trainer/results_page.h"

#include <QLabel>

#include "shell/core_bridge.h"
#include "shell/look.h"
#include "trainer/info_page.h"

namespace trainer {

namespace {

constexpr int kTop = 28;  // places are given from the top of the page
// The practice line: below the interpretation after a full run; in the place
// of the grade after a practice run, which has none.
constexpr int kPracticeNoteY = 290;
constexpr int kPracticeRunNoteY = 70;

QLabel* AddRow(QWidget* page, const QString& name, const QString& title, int y) {
  QLabel* titleLabel = shell::MakeLabel(page, name + QStringLiteral("Title"), title,
                                        shell::MakeFont(shell::kArial, 13, shell::Weight::Bold),
                                        QPoint(8, y - kTop));
  QLabel* value = shell::MakeLabel(page, name, QString(), shell::MakeFont(shell::kArial, 13),
                                   QPoint(96, y - kTop));
  value->setTextFormat(Qt::PlainText);
  titleLabel->setBuddy(value);
  return value;
}

}  // namespace

ResultsPage::ResultsPage(QWidget* parent)
    : QWidget(parent),
      lblScore(AddRow(this, QStringLiteral("lblScore"), QStringLiteral("Skóre"), 42)),
      lblGrade(AddRow(this, QStringLiteral("lblGrade"), QStringLiteral("Známka"), 70)),
      lblGradeTitle(findChild<QLabel*>(QStringLiteral("lblGradeTitle"))),
      lblInterpretation(
          AddRow(this, QStringLiteral("lblInterpretation"), QStringLiteral("Hodnotenie"), 98)),
      lblInterpretationTitle(findChild<QLabel*>(QStringLiteral("lblInterpretationTitle"))),
      lblErrors(shell::MakeLabel(this, QStringLiteral("lblErrors"), QString(),
                                 shell::MakeFont(shell::kArial, 13), QPoint(8, 358 - kTop))),
      // Between the interpretation and the foot line: what a practice run
      // was, or what can be practised after a full run.
      lblPractice(shell::MakeLabel(this, QStringLiteral("lblPractice"), QString(),
                                   shell::MakeFont(shell::kArial, 13),
                                   QPoint(8, kPracticeNoteY - kTop))) {
  lblInterpretation->setWordWrap(true);
  lblInterpretation->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  lblInterpretation->setFixedSize(443, 167);
  lblErrors->setTextFormat(Qt::PlainText);
  lblPractice->setTextFormat(Qt::PlainText);
  lblPractice->setWordWrap(true);
  lblPractice->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  lblPractice->setFixedSize(584, 60);
}

void ResultsPage::ShowGradeRows(bool shown) {
  for (QLabel* label : {lblGradeTitle, lblGrade, lblInterpretationTitle, lblInterpretation}) {
    label->setVisible(shown);
  }
}

void ResultsPage::ShowErrors(const std::string& wrongList) {
  lblErrors->setText(wrongList.empty() ? QStringLiteral("Všetky otázky boli zodpovedané správne.")
                                       : QStringLiteral("Chybne boli zodpovedané otázky č.: ") +
                                             QString::fromStdString(wrongList));
  lblErrors->adjustSize();
}

void ResultsPage::ShowPractice(int score, int count, const std::string& wrongList) {
  lblScore->setText(QStringLiteral("%1 z %2").arg(score).arg(count));
  lblScore->adjustSize();
  ShowGradeRows(false);
  lblPractice->move(8, kPracticeRunNoteY - kTop);
  QString practice = QStringLiteral(
                         "Precvičovanie chybných otázok, počet otázok: %1; správne %2 z %1. "
                         "Známka sa dáva len za celý test.")
                         .arg(count)
                         .arg(score);
  practice += wrongList.empty()
                  ? QStringLiteral(" Chybné otázky sú zvládnuté.")
                  : QStringLiteral(" Zvyšné chybné otázky môžete precvičiť znova (P).");
  lblPractice->setText(practice);
  ShowErrors(wrongList);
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
  ShowGradeRows(true);
  lblPractice->move(8, kPracticeNoteY - kTop);
  lblPractice->setText(
      evaluation.wrongList.empty()
          ? QStringLiteral("Nie je čo precvičovať: všetky odpovede sú správne.")
          : QStringLiteral("Odpovede si môžete prezrieť (O) a chybné otázky precvičiť (P)."));
  ShowErrors(evaluation.wrongList);
}

QString ResultsPage::SpokenText() const {
  if (lblScore->text().isEmpty()) return {};  // no run evaluated yet
  QStringList parts{QStringLiteral("Skóre: ") + lblScore->text()};
  if (!lblGrade->text().isEmpty()) parts << QStringLiteral("Známka: ") + lblGrade->text();
  if (!lblInterpretation->text().isEmpty())
    parts << QStringLiteral("Hodnotenie: ") + lblInterpretation->text();
  parts << lblErrors->text();
  // A part that ends a sentence of its own (an interpretation often does)
  // gets no second full stop.
  QString text;
  for (const QString& part : parts) {
    if (!text.isEmpty())
      text +=
          text.trimmed().endsWith(QLatin1Char('.')) ? QStringLiteral(" ") : QStringLiteral(". ");
    text += part;
  }
  return text;
}

}  // namespace trainer
