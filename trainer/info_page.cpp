#include "trainer/info_page.h"

#include <QFontMetrics>
#include <QLabel>

#include "shell/core_bridge.h"
#include "shell/look.h"

namespace trainer {

namespace {

// Places are given within the page's area below its title strip.
// A value shows in Arial 13 unless `valueFont` says otherwise; the hidden
// rows hold values only for the checks.
QLabel* AddRow(QWidget* page, const QString& valueName, const QString& title, int y, bool visible,
               const QFont& valueFont = shell::MakeFont(shell::kArial, 13)) {
  QLabel* titleLabel =
      shell::MakeLabel(page, valueName + QStringLiteral("Title"), title,
                       shell::MakeFont(shell::kArial, 13, shell::Weight::Bold), QPoint(8, y));
  QLabel* value = shell::MakeLabel(page, valueName, QString(), valueFont, QPoint(80, y));
  value->setTextFormat(Qt::PlainText);
  titleLabel->setBuddy(value);
  titleLabel->setVisible(visible);
  value->setVisible(visible);
  return value;
}

// Removes the last character, keeping surrogate pairs together.
void DropLastChar(QString& text) {
  if (text.isEmpty()) return;
  const qsizetype size = text.size();
  const bool pair =
      size >= 2 && text.at(size - 1).isLowSurrogate() && text.at(size - 2).isHighSurrogate();
  text.chop(pair ? 2 : 1);
}

}  // namespace

TestInfoPage::TestInfoPage(QWidget* parent)
    : QWidget(parent),
      lblTestName1(AddRow(this, QStringLiteral("lblTestName1"), QStringLiteral("Názov"), 14, true,
                          shell::MakeFont(shell::kArialNarrow, 13))),
      lblTestDescription1(
          AddRow(this, QStringLiteral("lblTestDescription1"), QStringLiteral("Popis"), 42, true)),
      lblTestFile1(AddRow(this, QStringLiteral("lblTestFile1"), QStringLiteral("Súbor"), 70, true)),
      lblTestVersion1(
          AddRow(this, QStringLiteral("lblTestVersion1"), QStringLiteral("Verzia"), 98, true)),
      lblTestAuthors1(
          AddRow(this, QStringLiteral("lblTestAuthors1"), QStringLiteral("Autor"), 126, true)),
      lblTestComment1(
          AddRow(this, QStringLiteral("lblTestComment1"), QStringLiteral("Komentár"), 154, true)),
      lblTestID1(AddRow(this, QStringLiteral("lblTestID1"), QStringLiteral("Id testu"), 0, false)),
      lblTestType1(
          AddRow(this, QStringLiteral("lblTestType1"), QStringLiteral("Typ testu"), 0, false)),
      lblTestVerified1(
          AddRow(this, QStringLiteral("lblTestVerified1"), QStringLiteral("Overil"), 0, false)),
      lblTestVerifyKey1(AddRow(this, QStringLiteral("lblTestVerifyKey1"),
                               QStringLiteral("VerifyKey"), 0, false)) {
  lblTestComment1->setWordWrap(true);
  lblTestComment1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  lblTestComment1->setFixedSize(512, 195);
}

void TestInfoPage::Show(const core::TestInfo& info) {
  // The labels in the order of the information block.
  QLabel* const labels[] = {
      lblTestFile1, lblTestVersion1,     lblTestID1,      lblTestType1,     lblTestAuthors1,
      lblTestName1, lblTestDescription1, lblTestComment1, lblTestVerified1, lblTestVerifyKey1};
  for (std::size_t i = 0; i < core::kInfoValues.size(); ++i) {
    labels[i]->setText(shell::DisplayText(info.*core::kInfoValues[i]));
    if (!labels[i]->wordWrap()) labels[i]->adjustSize();
  }
}

QString FitToWidth(const QString& text, const QFontMetrics& metrics, int room) {
  if (metrics.horizontalAdvance(text) <= room) return text;
  // The longest start that fits, found by halving (measuring every shorter
  // start in turn would take time growing with the square of the length).
  qsizetype fits = 0;
  qsizetype tooLong = text.size();
  while (tooLong - fits > 1) {
    const qsizetype middle = fits + (tooLong - fits) / 2;
    if (metrics.horizontalAdvance(text.left(middle)) <= room)
      fits = middle;
    else
      tooLong = middle;
  }
  QString fitted = text.left(fits);
  if (!fitted.isEmpty() && fitted.back().isHighSurrogate())
    fitted.chop(1);  // never half a character
  for (int i = 0; i < 4; ++i) DropLastChar(fitted);
  return fitted + QStringLiteral(" ...");
}

}  // namespace trainer
