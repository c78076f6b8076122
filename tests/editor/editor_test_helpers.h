#pragma once

// What the editor's tests share: reaching the window's state, typing text as
// a keyboard does, the new-test command, test files written by the core's
// own writer and opening them from the list.

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSaveFile>
#include <QToolButton>
#include <QtTest>
#include <functional>

#include "core/grade_scale.h"
#include "core/question_record.h"
#include "core/stored_file.h"
#include "core/test_document.h"
#include "editor/form_main.h"
#include "editor/question_page.h"
#include "editor/up_down.h"
#include "shell/core_bridge.h"
#include "shell/page_area.h"
#include "shell/page_frame.h"
#include "shell/test_list_column.h"
#include "test_files.h"
#include "test_seams.h"

namespace editor {

// The window's state for tests: read through the session the window shows,
// and, where a test needs a state no author action reaches quickly (a test
// without unsaved changes, an open flag alone, a lock without a file, a
// write that fails), set directly.
struct TFormMainTestAccess {
  static int CurrentPage(const TFormMain& window) { return window.ChosenPage(); }
  static bool Modified(const TFormMain& window) { return window.Session().IsModified(); }
  static bool TestOpen(const TFormMain& window) { return window.Session().IsOpen(); }
  static bool TestReadOnly(const TFormMain& window) { return window.Session().IsLocked(); }
  static const core::TestDocument& Document(const TFormMain& window) { return window.Session().Lines(); }
  static const core::LineList& Questions(const TFormMain& window) { return window.Session().Test().records; }
  // The path of the list's selected file, as the view and its model hold it.
  static QString SelectedTestPath(const TFormMain& window) {
    const auto* list = window.findChild<shell::TestListView*>(QStringLiteral("tvTest"));
    const int row = list->SelectedRow();
    if (row < 0 || row >= list->Model()->Files().size()) return {};
    return shell::PathText(list->Model()->Files().at(row).path);
  }

  // The records and the lines as last read, to put in place what a file
  // would have given.
  static core::LineList& RecordsToSetUp(TFormMain& window) { return window.session_.test_.records; }
  static core::TestDocument& LinesToSetUp(TFormMain& window) { return window.session_.lines_; }
  static void SetRecord(TFormMain& window, std::size_t index, std::string record) {
    RecordsToSetUp(window).at(index) = std::move(record);
  }
  static void SetTestOpen(TFormMain& window, bool open) { window.session_.open_ = open; }
  static void SetModified(TFormMain& window, bool modified) { window.session_.modified_ = modified; }
  // Shows the current question from its record, as opening a test does.
  static void ShowCurrentQuestion(TFormMain& window) { window.questions_->ShowCurrentQuestion(); }
  // The state an opened locked test leaves.
  static void Lock(TFormMain& window) {
    window.session_.locked_ = true;
    window.LockTest(true);
  }
  // Runs between writing a file's bytes and putting the file in place.
  static void BeforeCommit(TFormMain& window, std::function<void(QSaveFile&)> hook) {
    window.session_.beforeCommit = std::move(hook);
  }
};

}  // namespace editor

namespace editor_test {

using Access = editor::TFormMainTestAccess;
using Fixture = gui_test::WindowFixture<editor::TFormMain>;

using gui_test::Enabled;
using gui_test::VisiblePage;

// Whether saving is offered; the three save controls always agree.
inline bool SaveOffered(const Fixture& fx) {
  const bool item = Enabled(fx, "pmFileSave");
  if (fx.Find<QWidget>("sbSaveTest")->isEnabled() != item ||
      fx.Find<QWidget>("lblFinishTest")->isEnabled() != item) {
    qWarning("the save controls disagree");
    return !item;
  }
  return item;
}

// Types `text` into the control that has the focus, one key at a time; a
// character without a key of its own comes as the text of a key event, as a
// keyboard layout gives it. "\n" is the Enter key.
inline void Type(const QString& text) {
  for (const QChar c : text) {
    QWidget* focus = QApplication::focusWidget();
    if (c == QLatin1Char('\n')) {
      QTest::keyClick(focus, Qt::Key_Return);
    } else if (c.unicode() < 0x80) {
      QTest::keyClick(focus, c.toLatin1());
    } else {
      QTest::sendKeyEvent(QTest::Click, focus, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
  }
}

// Puts the caret of the focused text box at the end of its text.
inline void CaretToEnd() {
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_End, Qt::ControlModifier);
}

// Puts the focus into `control` as a click would.
inline void FocusOn(QWidget* control) {
  control->setFocus(Qt::MouseFocusReason);
  QVERIFY(QApplication::focusWidget() == control);
}

// Puts the focus into the control and types the text at the caret.
inline void Fill(Fixture& fx, const char* name, const QString& text) {
  FocusOn(fx.Find<QWidget>(name));
  Type(text);
}

// Replaces the text of a line field by typing.
inline void Retype(Fixture& fx, const char* name, const QString& text) {
  FocusOn(fx.Find<QWidget>(name));
  fx.Find<QLineEdit>(name)->selectAll();
  Type(text);
}

// The "+" button above the test list.
inline void NewTest(Fixture& fx) {
  QTest::mouseClick(fx.Find<QToolButton>("sbNewTest"), Qt::LeftButton);
}

// A new test named "Test" whose changes count as saved, as right after a
// save: the name makes it savable, and nothing is modified.
inline void SavableUnmodifiedTest(Fixture& fx) {
  NewTest(fx);
  fx.Find<QLineEdit>("edtTestName")->setText(QStringLiteral("Test"));
  Access::SetModified(fx.window, false);
  fx.Key(Qt::Key_F2);  // a page command refreshes the save controls
  fx.Key(Qt::Key_F3);
}

// Clicks an arrow of an up-down counter `times` times.
inline void ClickCounter(Fixture& fx, const char* counter, bool up, int times) {
  auto* updown = fx.Find<editor::UpDown>(counter);
  for (int i = 0; i < times; ++i) {
    QTest::mouseClick(up ? updown->UpButton() : updown->DownButton(), Qt::LeftButton);
  }
}

// Chooses an entry in the open list of a drop-down, as a click does (also
// the entry already shown).
inline void Choose(QComboBox* list, int index) {
  list->showPopup();
  QAbstractItemView* view = list->view();
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                    view->visualRect(view->model()->index(index, 0)).center());
}

// --- Test files written by the core's own writer --------------------------

// A test of `count` questions named after their number ("Otázka n", answers
// "odpoveď n.1" to "odpoveď n.4"), question n's correct answer given by
// correct[(n - 1) % size] (1..4); the basic grade scale with interpretations.
inline core::PlainTest MakeTest(int count, const std::string& name = "Zemepis",
                                const std::string& stamp = "Zentavo 1.0",
                                const std::string& correct = "1234") {
  return gui_test::MakePlainTest(
      count, name, stamp, correct,
      [](int n, int i) { return "odpoveď " + std::to_string(n) + "." + std::to_string(i); },
      {"Nedostatočne", "Dostatočne", "Dobre", "Chválitebne", "Veľmi dobre"});
}

using gui_test::FileBytes;
using gui_test::PlainLines;
using gui_test::StoredBytes;
using gui_test::WriteBytes;
using gui_test::WriteTest;

// Double-clicks the list item with this text, as the author opens a test.
inline void OpenListed(Fixture& fx, const QString& itemText) { gui_test::OpenByDoubleClick(fx, itemText); }

// The texts of the list's items.
inline QStringList ListedTests(const Fixture& fx) {
  return gui_test::ListTexts(fx.Find<shell::TestListView>("tvTest"));
}

}  // namespace editor_test
