// Double-clicks in the guides of both programs: contents entries show their
// sections, the home page line opens the browser, other lines do nothing,
// and F2 brings the contents back.

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QtTest>

#include "shell/home_page.h"
#include "test_seams.h"
#include "editor/form_main.h"
#include "trainer/form_main.h"

namespace {

template <typename Window>
struct Guide {
  gui_test::WindowFixture<Window> fx;
  QPlainTextEdit* box = nullptr;

  Guide() {
    fx.Key(Qt::Key_F2);
    box = fx.template Find<QPlainTextEdit>("memGuide");
  }

  int Line(const QString& text) const {
    for (QTextBlock b = box->document()->begin(); b.isValid(); b = b.next())
      if (b.text() == text) return b.blockNumber();
    return -1;
  }

  int TopLine() const { return box->cursorForPosition(QPoint(4, 4)).blockNumber(); }

  // Double-clicks a few characters into line `line`, as the user does; the
  // line is scrolled into view first.
  void DoubleClick(int line) {
    QTextCursor cursor(box->document()->findBlockByNumber(line));
    cursor.movePosition(QTextCursor::NextCharacter, QTextCursor::MoveAnchor,
                        std::min(3, cursor.block().length() - 1));
    box->setTextCursor(cursor);
    box->ensureCursorVisible();
    const QPoint point = box->cursorRect(cursor).center();
    QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, point);
    QTest::mouseDClick(box->viewport(), Qt::LeftButton, {}, point);
  }
};

using TrainerGuide = Guide<trainer::TFormMain>;

const QString kTrainerMarker = QStringLiteral("\u00A0 ");
const QString kEditorMarker = QStringLiteral("\u00B7 ");

// Every contents entry of a program's guide shows its section: the heading on
// the top line of the view, marker and title selected.
template <typename Window>
void ContentsEntriesShowTheirSections(const QString& marker, int entries) {
  Guide<Window> g;
  QVERIFY(g.fx.ready);
  QCOMPARE(g.box->document()->findBlockByNumber(entries + 1).text(), QString());
  for (int entry = 1; entry <= entries; ++entry) {
    const QString title = g.box->document()->findBlockByNumber(entry).text().mid(1);
    const int heading = g.Line(marker + title);
    QVERIFY2(heading > entries, qPrintable(title));
    g.fx.Key(Qt::Key_F2);
    QCOMPARE(g.TopLine(), 0);
    g.DoubleClick(entry);
    QCOMPARE(g.TopLine(), heading);
    QCOMPARE(g.box->textCursor().selectedText(), marker + title);
  }
}

// "Obsah:", the empty line after the contents and the two hint lines.
template <typename Window>
void OtherLinesDoNothing(int entries) {
  Guide<Window> g;
  QVERIFY(g.fx.ready);
  for (int line : {0, entries + 1, entries + 2, entries + 3}) {
    g.fx.Key(Qt::Key_F2);
    g.DoubleClick(line);
    QCOMPARE(g.TopLine(), 0);
    QCOMPARE(g.box->textCursor().blockNumber(), line);
  }
  QVERIFY(g.fx.browser.opened.isEmpty());
}

template <typename Window>
void HomePageLineOpensTheBrowser(int entries) {
  Guide<Window> g;
  QVERIFY(g.fx.ready);
  const QString address = shell::HomePageAddress();
  int line = -1;
  for (QTextBlock b = g.box->document()->begin(); b.isValid(); b = b.next())
    if (b.text().contains(address)) line = b.blockNumber();
  QVERIFY(line > entries);
  // Bring the line near the top, then double-click it.
  g.box->verticalScrollBar()->setValue(line - 2);
  const int top = g.TopLine();
  g.DoubleClick(line);
  QCOMPARE(g.fx.browser.opened, QStringList{address});
  QCOMPARE(g.TopLine(), top);
}

}  // namespace

class GuideTest : public QObject {
  Q_OBJECT

 private slots:
  void contentsEntriesShowTheirSections();
  void otherLinesDoNothing();
  void homePageLineOpensTheBrowser();
  void trainerLinesAfterTheContentsNeverNavigate();
  void searchIgnoresLetterCase();
  void f2ReturnsToTheContents();
};

void GuideTest::contentsEntriesShowTheirSections() {
  ContentsEntriesShowTheirSections<editor::TFormMain>(kEditorMarker, 9);
  ContentsEntriesShowTheirSections<trainer::TFormMain>(kTrainerMarker, 5);
}

void GuideTest::otherLinesDoNothing() {
  OtherLinesDoNothing<editor::TFormMain>(9);
  OtherLinesDoNothing<trainer::TFormMain>(5);
}

void GuideTest::homePageLineOpensTheBrowser() {
  HomePageLineOpensTheBrowser<editor::TFormMain>(9);
  HomePageLineOpensTheBrowser<trainer::TFormMain>(5);
}

void GuideTest::trainerLinesAfterTheContentsNeverNavigate() {
  TrainerGuide g;
  QVERIFY(g.fx.ready);
  // Line 6 reads like a contents entry, but only lines 1 to 5 are contents.
  QStringList lines = {"Obsah:", "\tA", "\tB", "\tC", "\tD", "\tE", "\tOtázky", ""};
  for (int i = 0; i < 60; ++i) lines << QStringLiteral("riadok %1").arg(i);
  lines << kTrainerMarker + QStringLiteral("Otázky");
  for (int i = 0; i < 60; ++i) lines << QStringLiteral("ďalší %1").arg(i);
  g.box->setPlainText(lines.join(QLatin1Char('\n')));
  g.DoubleClick(6);
  QCOMPARE(g.TopLine(), 0);
  QCOMPARE(g.box->textCursor().blockNumber(), 6);
}

void GuideTest::searchIgnoresLetterCase() {
  TrainerGuide g;
  QVERIFY(g.fx.ready);
  QStringList lines = {"Obsah:", "\tčítanie a ŽIVOT", "", "\t"};
  for (int i = 0; i < 60; ++i) lines << QStringLiteral("riadok %1").arg(i);
  lines << kTrainerMarker + QStringLiteral("ČÍTANIE A život");
  for (int i = 0; i < 60; ++i) lines << QStringLiteral("ďalší %1").arg(i);
  g.box->setPlainText(lines.join(QLatin1Char('\n')));
  g.DoubleClick(1);
  QCOMPARE(g.TopLine(), 64);
  QCOMPARE(g.box->textCursor().selectedText(), kTrainerMarker + QStringLiteral("ČÍTANIE A život"));
}

template <typename Window>
void F2ReturnsToTheContents(int entry) {
  Guide<Window> g;
  QVERIFY(g.fx.ready);
  g.DoubleClick(entry);
  QVERIFY(g.TopLine() > entry);
  g.fx.Key(Qt::Key_F2);
  QCOMPARE(g.TopLine(), 0);
  QCOMPARE(g.box->textCursor().position(), 0);
}

void GuideTest::f2ReturnsToTheContents() {
  F2ReturnsToTheContents<editor::TFormMain>(9);
  F2ReturnsToTheContents<trainer::TFormMain>(5);
}

QTEST_MAIN(GuideTest)
#include "guide_test.moc"
