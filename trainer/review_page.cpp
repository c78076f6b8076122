#include "trainer/review_page.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>

#include "shell/core_bridge.h"
#include "shell/look.h"
#include "shell/text_box.h"
#include "shell/text_keys.h"

namespace trainer {

namespace {

QTextCharFormat Format(const QColor& colour, bool bold) {
  QTextCharFormat format;
  format.setForeground(colour);
  format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
  return format;
}

// An answer's label as the question page shows it, without its accelerator
// mark: "&A" is "A".
QString Label(const std::string& label, int answer) {
  QString text = QString::fromStdString(label);
  text.remove(QLatin1Char('&'));
  return text.isEmpty() ? QString(QChar(u'A' + answer - 1)) : text;
}

}  // namespace

ReviewPage::ReviewPage(QWidget* parent)
    : QWidget(parent),
      memReview(shell::MakeReadOnlyBox(this, QStringLiteral("memReview"),
                                       shell::MakeFont(shell::kArial, 13), shell::Wrap::Words)) {
  memReview->setAccessibleName(QStringLiteral("Prehľad odpovedí"));
  memReview->setAccessibleDescription(
      QStringLiteral("Každá otázka testu so štyrmi odpoveďami; pri odpovediach je napísané, "
                     "ktorá je tvoja a ktorá je správna."));
  shell::FillWith(this, memReview, QMargins(8, 8, 0, 0));
  // The box keeps the focus; its keys of the window act on release.
  releases_.Bind(memReview, [this](int key, Qt::KeyboardModifiers modifiers) {
    emit keyReleased(key, modifiers);
  });
}

void ReviewPage::FocusFirst() {
  memReview->setFocus(Qt::OtherFocusReason);
}

bool ReviewPage::ApplyTextKey(int key) {
  return QApplication::focusWidget() != memReview && shell::ApplyTextKey(memReview, key);
}

void ReviewPage::Show(const ReviewedQuestions& questions) {
  // One edit of the whole text: a screen reader gets one change, not one
  // for every line (hundreds, which it would drop together with the page's
  // announcement).
  // The box's caret stays at the start while the text is written before
  // it: a screen reader takes a caret that moves in a box as that box's
  // focus, and would then say nothing when the box takes the focus.
  shell::CaretToStart(memReview);
  QTextCursor caret = memReview->textCursor();
  caret.setKeepPositionOnInsert(true);
  memReview->setTextCursor(caret);
  QTextCursor cursor(memReview->document());
  cursor.beginEditBlock();
  cursor.select(QTextCursor::Document);
  cursor.removeSelectedText();
  const QTextCharFormat plain = Format(Qt::black, false);
  bool first = true;
  const auto line = [&](const QString& text, const QTextCharFormat& format) {
    if (!first) cursor.insertBlock(QTextBlockFormat(), plain);
    first = false;
    cursor.insertText(text, format);
  };
  for (const ReviewedQuestion& reviewed : questions) {
    const core::QuestionRecord& question = reviewed.question;
    const int given = reviewed.given;
    const int right = reviewed.right;
    const bool correct = given != 0 && given == right;
    if (&reviewed != &questions.front()) line(QString(), plain);
    line(QStringLiteral("Otázka %1 – %2")
             .arg(reviewed.number)
             .arg(correct ? QStringLiteral("správne") : QStringLiteral("nesprávne")),
         Format(correct ? kRightColour : kWrongColour, true));
    // The stored text keeps its spaces as no-break spaces; shown with
    // ordinary ones it wraps at its words.
    QString text = shell::DisplayText(question.text);
    text.replace(QChar(0x00A0), QLatin1Char(' '));
    for (const QString& part : text.split(QLatin1Char('\n'))) line(part, plain);
    for (int answer = 1; answer <= 4; ++answer) {
      const core::Answer& record = question.answers[static_cast<std::size_t>(answer - 1)];
      QString answerText = shell::DisplayText(record.text);
      answerText.replace(QLatin1Char('\n'), QLatin1Char(' '));
      QString mark;
      QTextCharFormat format = plain;
      if (answer == right && answer == given) {
        mark = QStringLiteral(" – tvoja odpoveď, správna odpoveď");
        format = Format(kRightColour, true);
      } else if (answer == right) {
        mark = QStringLiteral(" – správna odpoveď");
        format = Format(kRightColour, true);
      } else if (answer == given) {
        mark = QStringLiteral(" – tvoja odpoveď, nesprávna");
        format = Format(kWrongColour, true);
      }
      line(Label(record.label, answer) + QStringLiteral(") ") + answerText + mark, format);
    }
  }
  cursor.endEditBlock();
  caret = memReview->textCursor();
  caret.setKeepPositionOnInsert(false);
  memReview->setTextCursor(caret);
  shell::CaretToStart(memReview);
}

}  // namespace trainer
