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
#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <functional>
#include <string_view>

#include "core/grade_scale.h"
#include "core/question_record.h"
#include "core/stored_file.h"
#include "core/test_document.h"
#include "editor/editor_session.h"
#include "editor/form_main.h"
#include "editor/question_page.h"
#include "editor/up_down.h"
#include "shell/core_bridge.h"
#include "shell/page_area.h"
#include "shell/page_frame.h"
#include "shell/test_list_column.h"
#include "test_files.h"
#include "test_seams.h"

namespace editor_test {

using Fixture = gui_test::WindowFixture<editor::TFormMain>;

// What the tests read of the editor's state, through the window's public
// doors: its session and the test list.
struct State {
  static int CurrentPage(const editor::TFormMain& window) { return window.ChosenPage(); }
  static bool Modified(const editor::TFormMain& window) { return window.Session().IsModified(); }
  static bool TestOpen(const editor::TFormMain& window) { return window.Session().IsOpen(); }
  static bool TestReadOnly(const editor::TFormMain& window) { return window.Session().IsLocked(); }
  static const core::TestDocument& Document(const editor::TFormMain& window) {
    return window.Session().Lines();
  }
  static const core::LineList& Questions(const editor::TFormMain& window) {
    return window.Session().Test().records;
  }
  // The path of the list's selected file, as the view and its model hold it.
  static QString SelectedTestPath(const editor::TFormMain& window) {
    const auto* list = window.findChild<shell::TestListView*>(QStringLiteral("tvTest"));
    const int row = list->SelectedRow();
    if (row < 0 || row >= list->Model()->Files().size()) return {};
    return shell::PathText(list->Model()->Files().at(row).path);
  }
};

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

// --- Tests opened from files ------------------------------------------------

// The folder beside the list's files where the tests below write the files
// they open: a file there is not listed, and a save does not replace it.
inline QString AsideFolder(const Fixture& fx) {
  const QString folder = QDir(fx.folder.path()).filePath(QStringLiteral("aside"));
  QDir().mkpath(folder);
  return folder;
}

// Opens the file at `path` as the author opens a test.
inline void OpenFile(Fixture& fx, const QString& path) {
  fx.window.LoadTestFromFile(shell::ToPath(path));
}

// The plain layout of a test as a session of its own starts it (New) and
// names it "Test": what a new test of the editor holds.
inline core::LineList NewTestLines(Fixture& fx) {
  editor::EditorSession author(fx.folder.path(), fx.clock, fx.files);
  author.New();
  core::TestInfo info = author.Test().info;
  info.name = "Test";
  author.EditInfo(info);
  return author.PlainLayout();
}

// Replaces the body of section `name`.
inline void ReplaceSection(core::LineList& lines, std::string_view name, const core::LineList& body) {
  const int start = core::FindSection(lines, name);
  if (start < 0) return;
  // A section ends at its first empty line.
  auto from = lines.begin() + start + 1;
  auto to = std::find(from, lines.end(), std::string());
  from = lines.erase(from, to);
  lines.insert(from, body.begin(), body.end());
}

// Writes the plain lines as the test file `file` aside and opens it.
inline void OpenLines(Fixture& fx, const core::LineList& lines, const QString& file = QStringLiteral("test.test")) {
  gui_test::WriteLayout(AsideFolder(fx), file, lines);
  OpenFile(fx, QDir(AsideFolder(fx)).filePath(file));
}

// A new test named "Test" with no unsaved changes, on its information page:
// written by a session of its own and opened, as right after a save. With
// `records`, its questions are those records.
inline void SavableUnmodifiedTest(Fixture& fx, const core::LineList& records = {}) {
  core::LineList lines = NewTestLines(fx);
  if (!records.empty()) ReplaceSection(lines, core::kSectionQuestions, records);
  OpenLines(fx, lines);
  fx.Key(Qt::Key_F2);
  fx.Key(Qt::Key_F3);
}

// Saves the test as the author does (the same file replaced when it exists)
// and returns to the page the author chose, so that nothing is modified.
inline void SaveAndReturn(Fixture& fx) {
  if (QFileInfo::exists(fx.window.Session().FilePath())) fx.dialogs.answers.prepend(shell::Answer::Yes);
  fx.window.mmFileSaveClick();
  QVERIFY(!fx.window.Session().IsModified());
  switch (fx.window.ChosenPage()) {
    case shell::kTestInfoPage:
      fx.window.mmViewTestInfoClick();
      break;
    case shell::kInstructionsPage:
      fx.window.mmViewInstructionsClick();
      break;
    case shell::kQuestionsPage:
      fx.window.mmViewQuestionsClick();
      break;
    case shell::kEvaluationPage:
      fx.window.mmViewEvaluationClick();
      break;
    default:
      break;
  }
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
