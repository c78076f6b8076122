#include "shell/guide_navigation.h"

#include <algorithm>

#include <QPlainTextEdit>
#include <QTextDocument>
#include <QTextBlock>
#include <QTextCursor>

#include "core/text_utils.h"
#include "shell/browser_opener.h"

namespace shell {

namespace {

// The box counts positions in UTF-16 units, the core search in characters;
// the two differ only after characters outside the Basic Multilingual Plane.
int CharsBefore(const QString& text, int units) {
  units = std::clamp(units, 0, static_cast<int>(text.size()));
  int chars = 0;
  for (int i = 0; i < units; ++i)
    if (!text.at(i).isLowSurrogate() || i == 0 || !text.at(i - 1).isHighSurrogate()) ++chars;
  return chars;
}

int UnitsOfChars(const QString& text, int chars) {
  int units = 0;
  for (int c = 0; c < chars && units < text.size(); ++c)
    units += (text.at(units).isHighSurrogate() && units + 1 < text.size() &&
              text.at(units + 1).isLowSurrogate())
                 ? 2
                 : 1;
  return units;
}

}  // namespace

QString CaretLine(const QPlainTextEdit* box) { return box->textCursor().block().text(); }

bool FindInMemo(QPlainTextEdit* box, const QString& needle, int start) {
  // The raw text keeps no-break spaces (which the plain text turns into
  // spaces) and counts one character per position, as the caret does.
  QString text = box->document()->toRawText();
  text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));

  // The caret goes to the start position, or to the end of a shorter text.
  QTextCursor cursor(box->document());
  cursor.setPosition(std::clamp(start, 0, static_cast<int>(text.size())));
  box->setTextCursor(cursor);
  const int caret = cursor.position();

  const std::optional<std::size_t> found = core::FindInText(
      text.toStdString(), needle.toStdString(), static_cast<std::size_t>(CharsBefore(text, caret)));
  if (!found) return false;

  const int at = UnitsOfChars(text, static_cast<int>(*found));
  const int length = UnitsOfChars(text.mid(at), CharsBefore(needle, needle.size()));
  // First to the end, then back to the find: the view scrolls up just far
  // enough, which puts the found line on top.
  cursor.movePosition(QTextCursor::End);
  box->setTextCursor(cursor);
  box->ensureCursorVisible();
  cursor.setPosition(at);
  cursor.setPosition(at + length, QTextCursor::KeepAnchor);
  box->setTextCursor(cursor);
  box->ensureCursorVisible();
  return true;
}

void GuideDoubleClick(QPlainTextEdit* guide, const GuideLayout& layout, const QString& homePage,
                      BrowserOpener& browser) {
  const QTextCursor caret = guide->textCursor();
  const int line = caret.blockNumber();
  const QString title =
      QString::fromStdString(core::TrimLeadingChars(CaretLine(guide).toStdString(), " \t"));
  const QString needle = layout.headingMarker + title;
  // The double-click selected the clicked word; the caret counts from its start.
  const int start = caret.selectionStart() + 10;

  if (!homePage.isEmpty() && needle.contains(homePage)) {
    browser.Open(homePage);
    return;
  }
  if (line >= 1 && line <= layout.contentsEntries) FindInMemo(guide, needle, start);
}

}  // namespace shell
