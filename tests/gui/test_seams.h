#pragma once

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QList>
#include <QMenu>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <functional>
#include <memory>

#include "shell/browser_opener.h"
#include "shell/clock.h"
#include "shell/dialogs.h"
#include "shell/frameless_window.h"
#include "shell/page_area.h"
#include "shell/page_frame.h"
#include "shell/seams.h"
#include "shell/test_list_column.h"

namespace gui_test {

// Dialogs with scripted answers: every question takes the next answer of
// `answers`; everything asked is recorded. A question without a scripted
// answer is recorded as unanswered and gets "Zrušiť" (or "Nie"), so a test
// never blocks and can see that something unexpected was asked.
class ScriptedDialogs final : public shell::Dialogs {
 public:
  enum class Kind { Information, Warning, YesNoCancel, YesNo, Error, FileToOpen, FileToSave, Print };
  struct Asked {
    Kind kind;
    QString title;
    QString text;
  };

  QList<shell::Answer> answers;
  QStringList files;  // the names the file dialogs choose, in turn
  // The PDF files the print previews print to (A4), in turn; without one a
  // preview is closed without printing.
  QStringList printFiles;
  int printedPages = 0;  // pages drawn by the last preview that printed
  QList<Asked> asked;
  int unanswered = 0;

  void ShowMessage(shell::MessageKind kind, const QString& text) override;
  shell::Answer AskYesNoCancel(const QString& title, const QString& text) override;
  shell::Answer AskYesNo(const QString& title, const QString& text) override;
  void ShowError(const QString& text) override;
  QString AskFileToOpen(const QString& title, const QString& filters) override;
  QString AskFileToSave(const QString& title, const QString& filters) override;
  bool PrintWithPreview(const QString& title, const shell::PagePainter& paint) override;

 private:
  shell::Answer Next(shell::Answer fallback);
};

// Records the addresses it was asked to open.
class RecordingBrowser final : public shell::BrowserOpener {
 public:
  QStringList opened;
  void Open(const QString& address) override { opened.append(address); }
};

// A clock that always tells the same day, time and separator; a test may
// change them before it saves or finishes a run.
class FixedClock final : public shell::Clock {
 public:
  QDate today{2031, 5, 7};
  QTime time{10, 15};
  QString separator = QStringLiteral(".");
  QDate Today() const override { return today; }
  QDateTime Now() const override { return {today, time}; }
  QString DateSeparator() const override { return separator; }
};

// Notes, at the first paint of a window's caption (part of its first
// frame), whether the window was complete by then.
class FirstFrameWatch final : public QObject {
 public:
  FirstFrameWatch(QWidget* caption, std::function<bool()> completed)
      : completed_(std::move(completed)) {
    caption->installEventFilter(this);
  }
  bool painted = false;
  bool completeInFirstFrame = false;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint && !painted) {
      painted = true;
      completeInFirstFrame = completed_();
    }
    return false;
  }

 private:
  std::function<bool()> completed_;
};

// The six pages each window builds just after its first frame.
inline const char* const kDeferredPages[] = {"pnlLicense",      "pnlGuide",     "pnlTestInfo",
                                             "pnlInstructions", "pnlQuestions", "pnlEvaluation"};

// Shows `window`, made but not yet shown, and checks that its first frame
// (title, test list, intro page) is painted before it builds the deferred
// pages, and that it builds them just after. A failure is reported through
// QtTest; the caller returns on QTest::currentTestFailed().
inline void ShowAndCheckDeferredPages(shell::FramelessWindow& window) {
  QVERIFY(!window.Completed());
  QVERIFY(window.findChild<QWidget*>("pnlIntro") != nullptr);
  for (const char* page : kDeferredPages) QVERIFY2(window.findChild<QWidget*>(page) == nullptr, page);

  FirstFrameWatch watch(window.findChild<QWidget*>("lblApplTitle"), [&window] { return window.Completed(); });
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  QTRY_VERIFY(watch.painted);
  QVERIFY(!watch.completeInFirstFrame);
  QTRY_VERIFY(window.Completed());
  for (const char* page : kDeferredPages) QVERIFY2(window.findChild<QWidget*>(page) != nullptr, page);
}

// A key's press alone, or its release alone, sent to `widget` as the
// keyboard sends them: a person lets keys go one at a time, in any order, and
// a release may reach another control than its press (after a message box
// closed on the press). The press goes through the shortcut check first.
inline void PressKey(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                     bool autoRepeat = false) {
  QTest::simulateEvent(widget, true, key, modifiers, QString(), autoRepeat);
}
inline void ReleaseKey(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                       bool autoRepeat = false) {
  QTest::simulateEvent(widget, false, key, modifiers, QString(), autoRepeat);
}

// A main window built the way main.cpp builds it, but with a temporary tests
// folder, scripted dialogs, a recording browser and a fixed clock; shown,
// active and complete.
template <typename Window>
class WindowFixture {
 public:
  // `prepare` may put files into the tests folder before the window lists it.
  explicit WindowFixture(const std::function<void(const QString& folder)>& prepare = {})
      : prepared_(Prepare(prepare)),
        window(shell::Seams{folder.path(), dialogs, browser, clock, files}) {
    // The pointer waits outside the window, so that it does not rest on the
    // program icon (which would open the pop-up menu).
    QCursor::setPos(window.geometry().topLeft() - QPoint(20, 20));
    window.show();
    // Active, and built in full: the window finishes its hidden pages just
    // after its first frame, before anyone could use them.
    ready = QTest::qWaitForWindowActive(&window) && QTest::qWaitFor([this] { return window.Completed(); });
  }

  // The named child of the window, or null.
  template <typename T>
  T* Find(const char* name) const {
    return window.template findChild<T*>(QString::fromLatin1(name));
  }

  // Presses and releases a key in the control that has the focus, as the
  // keyboard does.
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus != nullptr ? focus : &window, key, modifiers);
  }

  QTemporaryDir folder;
  ScriptedDialogs dialogs;
  RecordingBrowser browser;
  FixedClock clock;
  // Its beforeCommit makes a save fail.
  shell::FileSaver files;

 private:
  bool Prepare(const std::function<void(const QString&)>& prepare) {
    if (prepare) prepare(folder.path());
    return true;
  }
  bool prepared_;

 public:
  Window window;
  bool ready = false;
};

// --- Probes: what a test reads of a window, and how it opens a test ---------

// The object name of the visible page ("pnlIntro"), or nothing before the
// first page is shown.
template <typename Window>
QString VisiblePage(const WindowFixture<Window>& fx) {
  const shell::PageFrame* page = fx.template Find<shell::PageArea>("pnlContent")->VisiblePage();
  return page != nullptr ? page->objectName() : QString();
}

// Whether the menu item `item` exists and is enabled.
template <typename Window>
bool Enabled(const WindowFixture<Window>& fx, const char* item) {
  const auto* action = fx.template Find<QAction>(item);
  return action != nullptr && action->isEnabled();
}

// The texts of the test list's rows, in their order.
QStringList ListTexts(const shell::TestListView* list);
// The row of the test list showing `text`, or -1.
int RowOf(const shell::TestListView* list, const QString& text);
// The text of the test list's selected row, or a null string.
QString SelectedText(const shell::TestListView* list);

// Selects the list item with this text and presses Enter in the list.
template <typename Window>
void OpenByEnter(WindowFixture<Window>& fx, const QString& itemText) {
  auto* list = fx.template Find<shell::TestListView>("tvTest");
  const int row = RowOf(list, itemText);
  QVERIFY2(row >= 0, qPrintable(itemText));
  list->setFocus();
  list->SelectRow(row);
  fx.Key(Qt::Key_Return);
}

// Double-clicks the list item with this text.
template <typename Window>
void OpenByDoubleClick(WindowFixture<Window>& fx, const QString& itemText) {
  auto* list = fx.template Find<shell::TestListView>("tvTest");
  const int row = RowOf(list, itemText);
  QVERIFY2(row >= 0, qPrintable(itemText));
  const QModelIndex index = list->Model()->index(row);
  list->scrollTo(index);
  // The view takes a double-click only on the item the press was on.
  const QPoint center = list->visualRect(index).center();
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, center);
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, center);
}

// Chooses a pop-up menu item with the mouse, as a person does: F7 opens the
// menu, a click on the enabled item chooses it.
// The places of a round choice button that a click may land on: "mark"
// (the middle of its round mark), "beside the mark" (just right of it,
// where a label stands) and "far end" (its right edge).
inline const char* const kButtonPlaces[] = {"mark", "beside the mark", "far end"};

// Clicks `button` at one of kButtonPlaces, as the mouse does.
inline void ClickButtonAt(QWidget* button, const QString& place) {
  const int mark =
      button->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, button);
  QVERIFY2(mark + 8 < button->width(), "the button has no room beside its mark");
  const int x = place == QLatin1String("mark")              ? mark / 2
                : place == QLatin1String("beside the mark") ? mark + 6
                                                            : button->width() - 2;
  QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(x, button->height() / 2));
}

template <typename Window>
void ChooseFromMenu(WindowFixture<Window>& fx, const char* item) {
  fx.Key(Qt::Key_F7);
  auto* popup = fx.template Find<QMenu>("pmMain");
  QTRY_VERIFY(popup->isVisible());
  QAction* action = fx.template Find<QAction>(item);
  QVERIFY2(action != nullptr && action->isEnabled(), item);
  QTest::mouseClick(popup, Qt::LeftButton, {}, popup->actionGeometry(action).center());
  QTRY_VERIFY(!popup->isVisible());
}

// The words of a PDF file as poppler's pdftotext reads them, whatever its
// line breaks; empty when it cannot be read.
inline QString PdfWords(const QString& pdf) {
  const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
  if (tool.isEmpty()) qWarning("pdftotext is missing (poppler-utils, installed by scripts/setup.sh)");
  QProcess process;
  process.start(tool, {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
  if (!process.waitForFinished(30000) || process.exitCode() != 0) return QString();
  return QString::fromUtf8(process.readAllStandardOutput()).simplified();
}

// A window made as main.cpp makes it, over a temporary tests folder, and not
// shown: for what happens before its first frame.
template <typename Window>
class UnshownWindow {
 public:
  explicit UnshownWindow(const std::function<void(const QString& folder)>& prepare = {}) {
    if (prepare) prepare(folder.path());
    window = std::make_unique<Window>(shell::Seams{folder.path(), dialogs, browser, clock, files});
  }
  QTemporaryDir folder;
  ScriptedDialogs dialogs;
  RecordingBrowser browser;
  FixedClock clock;
  shell::FileSaver files;
  std::unique_ptr<Window> window;
};

}  // namespace gui_test
