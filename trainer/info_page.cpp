#include "trainer/info_page.h"

#include <QFontMetrics>
#include <QLabel>

#include "shell/look.h"
#include "shell/core_bridge.h"

namespace trainer {

namespace {


// Places are given within the page's area below its title strip.
QLabel* AddRow(QWidget* content, const QString& valueName, const QString& title, int y,
               bool visible, const QFont& valueFont) {
  QLabel* titleLabel = shell::MakeLabel(content, valueName + QStringLiteral("Title"), title,
                                        shell::MakeFont(shell::kArial, 13, shell::Weight::Bold),
                                        QPoint(8, y));
  QLabel* value = shell::MakeLabel(content, valueName, QString(), valueFont, QPoint(80, y));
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
  const bool pair = size >= 2 && text.at(size - 1).isLowSurrogate() &&
                    text.at(size - 2).isHighSurrogate();
  text.chop(pair ? 2 : 1);
}

}  // namespace

TestInfoPage::TestInfoPage(QWidget* content) {
  const QFont arial = shell::MakeFont(shell::kArial, 13);
  lblTestName1 = AddRow(content, QStringLiteral("lblTestName1"), QStringLiteral("Názov"), 14,
                        true, shell::MakeFont(shell::kArialNarrow, 13));
  lblTestDescription1 = AddRow(content, QStringLiteral("lblTestDescription1"),
                               QStringLiteral("Popis"), 42, true, arial);
  lblTestFile1 = AddRow(content, QStringLiteral("lblTestFile1"), QStringLiteral("Súbor"), 70, true,
                        arial);
  lblTestVersion1 = AddRow(content, QStringLiteral("lblTestVersion1"), QStringLiteral("Verzia"),
                           98, true, arial);
  lblTestAuthors1 = AddRow(content, QStringLiteral("lblTestAuthors1"), QStringLiteral("Autor"),
                           126, true, arial);
  lblTestComment1 = AddRow(content, QStringLiteral("lblTestComment1"), QStringLiteral("Komentár"),
                           154, true, arial);
  lblTestComment1->setWordWrap(true);
  lblTestComment1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  lblTestComment1->setFixedSize(512, 195);

  lblTestID1 = AddRow(content, QStringLiteral("lblTestID1"), QStringLiteral("Id testu"), 0, false,
                      arial);
  lblTestType1 = AddRow(content, QStringLiteral("lblTestType1"), QStringLiteral("Typ testu"), 0,
                        false, arial);
  lblTestVerified1 = AddRow(content, QStringLiteral("lblTestVerified1"), QStringLiteral("Overil"),
                            0, false, arial);
  lblTestVerifyKey1 = AddRow(content, QStringLiteral("lblTestVerifyKey1"),
                             QStringLiteral("VerifyKey"), 0, false, arial);
}

void TestInfoPage::Show(const core::TestInfo& info) {
  // The labels in the order of the information block.
  QLabel* const labels[] = {lblTestFile1,    lblTestVersion1,     lblTestID1,      lblTestType1,     lblTestAuthors1,
                            lblTestName1,    lblTestDescription1, lblTestComment1, lblTestVerified1, lblTestVerifyKey1};
  for (std::size_t i = 0; i < core::kInfoValues.size(); ++i) {
    labels[i]->setText(shell::DisplayText(info.*core::kInfoValues[i]));
    if (!labels[i]->wordWrap()) labels[i]->adjustSize();
  }
}

QString TestInfoPage::Name() const { return lblTestName1->text(); }

QString TestInfoPage::Description() const { return lblTestDescription1->text(); }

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
  if (!fitted.isEmpty() && fitted.back().isHighSurrogate()) fitted.chop(1);  // never half a character
  for (int i = 0; i < 4; ++i) DropLastChar(fitted);
  return fitted + QStringLiteral(" ...");
}

}  // namespace trainer
