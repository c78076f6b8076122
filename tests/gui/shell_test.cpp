// Parts of the window shell on their own: the rounded outline, the pop-up's
// shortcut routing, the question boxes' buttons, key releases.

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

#include "shell/dialogs.h"
#include "shell/frameless_window.h"
#include "shell/key_field.h"
#include "shell/key_release_filter.h"
#include "shell/menus.h"
#include "shell/popup_shortcuts.h"
#include "shell/save_failure.h"
#include "shell/test_listing.h"
#include "test_seams.h"

// Checks the window shell's helpers one at a time, with small windows, boxes and folders made
// inside each test instead of the programs' main windows. The class holds no fields, so no test
// depends on what an earlier one left behind. The table-driven tests take their inputs and
// expected results from rows, while the others walk through a sequence or a local array of cases.
// Tests that send keys first show a window and wait until it is active, because focus and
// shortcuts depend on that. Results are read from counters, signal spies or returned values.
class ShellTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test pairs a slot with the one of the same name ending in _data and calls it once per row.
  // Rename both together, and keep the column names equal to the QFETCH names, since they are
  // looked up at run time.
  void roundedOutline_data();
  void roundedOutline();
  void popupTakesItsKeysFirst_data();
  void popupTakesItsKeysFirst();
  void questionBoxButtons_data();
  void questionBoxButtons();
  void keyReleasesActOnceWhenLetGo();
  void releaseActsOnlyAfterItsOwnPress_data();
  void releaseActsOnlyAfterItsOwnPress();
  void listsTestFilesOnly();
  void saveFailureCauses();
  void saveFailureTexts();
};

// The points belong to an outline 800 wide and 451 high, so the last pixel is (799, 450) and x =
// 800 is already outside. The rows also bound the curve: (0, 0) is cut off, but (3, 3), (7, 0) and
// (0, 7) must be inside.
void ShellTest::roundedOutline_data() {
  QTest::addColumn<QPoint>("point");
  QTest::addColumn<bool>("inside");
  QTest::newRow("top left corner") << QPoint(0, 0) << false;
  QTest::newRow("top right corner") << QPoint(799, 0) << false;
  QTest::newRow("bottom left corner") << QPoint(0, 450) << false;
  QTest::newRow("bottom right corner") << QPoint(799, 450) << false;
  QTest::newRow("near a corner, inside the curve") << QPoint(3, 3) << true;
  QTest::newRow("top edge past the curve") << QPoint(7, 0) << true;
  QTest::newRow("left edge past the curve") << QPoint(0, 7) << true;
  QTest::newRow("right edge") << QPoint(799, 200) << true;
  QTest::newRow("bottom edge") << QPoint(400, 450) << true;
  QTest::newRow("middle") << QPoint(400, 225) << true;
  QTest::newRow("outside") << QPoint(800, 225) << false;
}

void ShellTest::roundedOutline() {
  QFETCH(QPoint, point);
  QFETCH(bool, inside);
  // A change of this size moves the right and bottom edges, so the points in the rows have to move
  // with it.
  QCOMPARE(shell::RoundedOutline(QSize(800, 451)).contains(point), inside);
}

// The last two columns are the expected numbers of runs after one Alt+Home, first for the pop-up's
// item and then for the main menu's.
void ShellTest::popupTakesItsKeysFirst_data() {
  QTest::addColumn<bool>("carrier");
  QTest::addColumn<bool>("itemEnabled");
  QTest::addColumn<bool>("itemHasCommand");
  QTest::addColumn<int>("itemRuns");
  QTest::addColumn<int>("mainRuns");
  QTest::newRow("carrier, enabled item") << true << true << true << 1 << 0;
  // An enabled item takes the key even when nothing is connected to it: both counts stay 0, so the
  // main menu must not run as a substitute.
  QTest::newRow("carrier, enabled item without a command") << true << true << false << 0 << 0;
  QTest::newRow("carrier, disabled item lets the key pass") << true << false << true << 0 << 1;
  QTest::newRow("other control goes to the main menu") << false << true << true << 0 << 1;
}

// Gives a main menu item and a pop-up item the same Alt+Home, presses it in the field and counts
// which of them ran. The pop-up is never opened, so its key has to work through the routing alone.
void ShellTest::popupTakesItsKeysFirst() {
  QFETCH(bool, carrier);
  QFETCH(bool, itemEnabled);
  QFETCH(bool, itemHasCommand);
  QFETCH(int, itemRuns);
  QFETCH(int, mainRuns);

  QWidget window;
  auto* field = new QLineEdit(&window);
  auto* layout = new QVBoxLayout(&window);
  layout->addWidget(field);
  QMenu* mainMenu = shell::AddHiddenMenu(&window, QStringLiteral("mmHelp"), QStringLiteral("Help"));
  QAction* mainItem = shell::AddMainMenuItem(&window, mainMenu, QStringLiteral("mmToWeb"),
                                             QStringLiteral("ToWeb"),
                                             QKeySequence(Qt::ALT | Qt::Key_Home));
  auto* popup = new QMenu(&window);
  QAction* popupItem = shell::AddPopupItem(popup, QStringLiteral("pmToWeb"),
                                           QStringLiteral("Webové stránky"),
                                           QKeySequence(Qt::ALT | Qt::Key_Home));
  popupItem->setEnabled(itemEnabled);
  auto* routing = new shell::PopupShortcuts(popup);
  // Only a control added as a carrier gets the pop-up's keys first. Without this call the same
  // field stands for any other control, and the main menu is expected to answer.
  if (carrier) routing->AddCarrier(field);

  int itemCount = 0;
  int mainCount = 0;
  // Leaving out the connection is what makes an item "without a command"; its count then stays 0
  // even if it is triggered, so the telling check in that row is the main menu's 0.
  if (itemHasCommand) connect(popupItem, &QAction::triggered, [&] { ++itemCount; });
  connect(mainItem, &QAction::triggered, [&] { ++mainCount; });

  window.show();
  // Focus and window shortcuts work only in an active window, so the keys below must not be sent
  // before this wait ends.
  QVERIFY(QTest::qWaitForWindowActive(&window));
  field->setFocus();
  // Setting the text leaves the cursor at its end, position 3, so the plain Home further down has
  // a visible effect when it moves it to 0.
  field->setText(QStringLiteral("abc"));
  QTest::keyClick(field, Qt::Key_Home, Qt::AltModifier);
  QCOMPARE(itemCount, itemRuns);
  QCOMPARE(mainCount, mainRuns);
  QCOMPARE(field->text(), QStringLiteral("abc"));
  // A key the pop-up does not carry is the field's own.
  QTest::keyClick(field, Qt::Key_Home);
  QCOMPARE(field->cursorPosition(), 0);
  // Neither count can go down, so an unchanged sum proves that the plain Home ran neither item.
  QCOMPARE(itemCount + mainCount, itemRuns + mainRuns);
}

// A closed box still has to give an answer: Cancel where that button is offered, otherwise No, so
// that closing never counts as agreement.
void ShellTest::questionBoxButtons_data() {
  QTest::addColumn<bool>("withCancel");
  QTest::addColumn<QString>("press");
  QTest::addColumn<shell::Answer>("answer");
  QTest::newRow("three buttons: Áno") << true << "Áno" << shell::Answer::Yes;
  QTest::newRow("three buttons: Nie") << true << "Nie" << shell::Answer::No;
  QTest::newRow("three buttons: Zrušiť") << true << "Zrušiť" << shell::Answer::Cancel;
  QTest::newRow("three buttons: closed") << true << "" << shell::Answer::Cancel;
  QTest::newRow("two buttons: Áno") << false << "Áno" << shell::Answer::Yes;
  QTest::newRow("two buttons: Nie") << false << "Nie" << shell::Answer::No;
  QTest::newRow("two buttons: closed") << false << "" << shell::Answer::No;
}

// The box is neither shown nor run, so no modal loop blocks the test; a button is clicked in code
// and AnswerOf then reads the result from the box.
void ShellTest::questionBoxButtons() {
  QFETCH(bool, withCancel);
  QFETCH(QString, press);
  QFETCH(shell::Answer, answer);
  std::unique_ptr<QMessageBox> box = shell::MakeQuestionBox(
      QStringLiteral("Zmeny v teste"), QStringLiteral("Chceš zapísať zmeny v teste?"), withCancel);
  QCOMPARE(box->windowTitle(), QStringLiteral("Zmeny v teste"));
  QCOMPARE(box->text(), QStringLiteral("Chceš zapísať zmeny v teste?"));
  QCOMPARE(box->icon(), QMessageBox::Question);
  QStringList captions;
  for (QAbstractButton* button : box->buttons()) captions.append(button->text());
  // Both lists are sorted before the comparison, so the test fixes which captions exist but not
  // the order in which the box returns its buttons.
  captions.sort();
  QStringList expected{QStringLiteral("Áno"), QStringLiteral("Nie")};
  if (withCancel) expected.append(QStringLiteral("Zrušiť"));
  expected.sort();
  QCOMPARE(captions, expected);

  for (QAbstractButton* button : box->buttons()) {
    if (button->text() == press) button->click();
  }
  QCOMPARE(shell::AnswerOf(*box), answer);
}

// A sequence of key events, one word each: "+" press, "-" release, "*" an
// auto-repeated press, "~" an auto-repeated release; then the key ("Alt",
// "Right", "Return"); then, after "/", the modifiers held ("Alt"); and after
// "@" the control that gets it ("other"; the bound one when not given).
// "focus" moves the focus away from the bound control and back.
void ShellTest::releaseActsOnlyAfterItsOwnPress_data() {
  QTest::addColumn<QString>("events");
  // "key/modifiers" per call of the handler. Qt reports a modifier key's own
  // event with its modifier flipped: Alt's press without Alt held says Alt.
  QTest::addColumn<QStringList>("acted");
  QTest::newRow("press and release") << "+Return -Return" << QStringList{"Return/"};
  QTest::newRow("release alone") << "-Return" << QStringList{};
  QTest::newRow("press elsewhere, release here")
      << "+Return@other -Return" << QStringList{};
  QTest::newRow("one press, two releases") << "+Return -Return -Return" << QStringList{"Return/"};
  // The handler gets the modifiers of the press, not of the release. Here Right goes down with Alt
  // held and gives "Right/Alt"; in the next row it gives the same although Alt is let go first; in
  // the row after, Right goes down before Alt and gives "Right/" although Alt is held at its
  // release.
  QTest::newRow("Alt let go last") << "+Alt +Right/Alt -Right/Alt -Alt" << QStringList{"Right/Alt", "Alt/Alt"};
  QTest::newRow("Alt let go first") << "+Alt +Right/Alt -Alt/Alt -Right" << QStringList{"Alt/Alt", "Right/Alt"};
  QTest::newRow("Alt pressed after the key") << "+Right +Alt/Alt -Right/Alt -Alt" << QStringList{"Right/", "Alt/"};
  // Auto-repeat sends further presses and releases while the key is down. None of them may act or
  // use up the first press, so the six events give a single call, at the final release.
  QTest::newRow("held key") << "+Right *Right ~Right *Right ~Right -Right" << QStringList{"Right/"};
  // Losing the focus forgets the press, even though the focus is back before the release; the next
  // row shows that a new press counts again.
  QTest::newRow("focus lost between") << "+Return focus -Return" << QStringList{};
  QTest::newRow("focus lost, then a new press") << "+Return focus +Return -Return" << QStringList{"Return/"};
}

// Plays the words of a row as key events on two line edits, of which only one is bound to the
// filter, and compares the handler's calls, in order, with the expected list.
void ShellTest::releaseActsOnlyAfterItsOwnPress() {
  QFETCH(QString, events);
  QFETCH(QStringList, acted);
  QWidget window;
  auto* bound = new QLineEdit(&window);
  auto* other = new QLineEdit(&window);
  other->move(0, 30);
  window.show();
  QVERIFY(QTest::qWaitForWindowActive(&window));
  bound->setFocus();

  shell::KeyReleaseFilter filter;
  QStringList calls;
  // Read in both directions: value() turns a word into a key, and key() turns the key back into a
  // word for the call list. A row with a new key name needs an entry here, as an unknown word
  // would silently become key 0.
  const QMap<QString, Qt::Key> keys = {{"Alt", Qt::Key_Alt}, {"Right", Qt::Key_Right}, {"Return", Qt::Key_Return}};
  filter.Bind(bound, [&](int key, Qt::KeyboardModifiers modifiers) {
    calls.append(keys.key(static_cast<Qt::Key>(key)) + QLatin1Char('/') +
                 (modifiers.testFlag(Qt::AltModifier) ? QStringLiteral("Alt") : QString()));
  });

  for (const QString& word : events.split(QLatin1Char(' '))) {
    if (word == QLatin1String("focus")) {
      // The two calls make the bound field lose the focus and regain it without any key event in
      // between.
      other->setFocus();
      bound->setFocus();
      continue;
    }
    QString rest = word.mid(1);
    QWidget* target = bound;
    // The target has to come off before the split at "/", because it stands last:
    // "Right/Alt@other" would otherwise leave "Alt@other", which does not count as Alt. The 6
    // characters chopped are the length of "@other".
    if (rest.endsWith(QLatin1String("@other"))) {
      target = other;
      rest.chop(6);
    }
    const QStringList parts = rest.split(QLatin1Char('/'));
    // value(1) gives an empty string when the word has no "/", so "+Return" is sent without
    // modifiers and needs no check of the list's length.
    const Qt::KeyboardModifiers modifiers = parts.value(1) == QLatin1String("Alt") ? Qt::AltModifier : Qt::NoModifier;
    const QChar kind = word.front();
    const bool press = kind == QLatin1Char('+') || kind == QLatin1Char('*');
    const bool repeat = kind == QLatin1Char('*') || kind == QLatin1Char('~');
    if (press) {
      gui_test::PressKey(target, keys.value(parts.value(0)), modifiers, repeat);
    } else {
      gui_test::ReleaseKey(target, keys.value(parts.value(0)), modifiers, repeat);
    }
  }
  QCOMPARE(calls, acted);
}

// One spy counts through the whole test, so each expected count includes the releases before it
// and the order of the steps matters.
void ShellTest::keyReleasesActOnceWhenLetGo() {
  QWidget window;
  shell::KeyField keys(&window, QPoint(0, 0), 20, QRect(0, 22, 24, 2));
  auto* other = new QLineEdit(&window);
  other->move(0, 30);
  QSignalSpy released(&keys, &shell::KeyField::keyReleased);
  window.show();
  QVERIFY(QTest::qWaitForWindowActive(&window));

  keys.TakeFocus();
  QCOMPARE(QApplication::focusWidget(), keys.Field());
  QTest::keyPress(keys.Field(), Qt::Key_Right);
  QCOMPARE(released.count(), 0);  // nothing happens while the key is down
  // QTest::keyRelease cannot mark a release as auto-repeated, so the event is built by hand with
  // its last argument true. sendEvent delivers it before returning and does not take ownership, so
  // it may live on the stack.
  QKeyEvent repeated(QEvent::KeyRelease, Qt::Key_Right, Qt::NoModifier, QString(), true);
  QApplication::sendEvent(keys.Field(), &repeated);
  QCOMPARE(released.count(), 0);
  QTest::keyRelease(keys.Field(), Qt::Key_Right);
  QCOMPARE(released.count(), 1);
  QCOMPARE(released.first().at(0).toInt(), int(Qt::Key_Right));

  // Unbound controls do not reach the key map; bound ones do.
  QTest::keyClick(other, Qt::Key_Left);
  QCOMPARE(released.count(), 1);
  keys.BindKeyUp(other);
  // With a modifier, keyClick also presses and releases the modifier key itself, so this one click
  // adds two releases and the count goes from 1 to 3.
  QTest::keyClick(other, Qt::Key_Left, Qt::AltModifier);
  // ← is let go with Alt still held, then Alt itself.
  QCOMPARE(released.count(), 3);
  QCOMPARE(released.at(1).at(0).toInt(), int(Qt::Key_Left));
  QVERIFY(released.at(1).at(1).value<Qt::KeyboardModifiers>().testFlag(Qt::AltModifier));
  QCOMPARE(released.at(2).at(0).toInt(), int(Qt::Key_Alt));

  // A read-only box hands the focus on when it receives it.
  keys.BindFocusHandOff(other);
  // In the active window the focus moves, and is handed on, before setFocus returns, so the result
  // can be checked without waiting.
  other->setFocus();
  QCOMPARE(QApplication::focusWidget(), keys.Field());
}

namespace {

// Keeps the order of the listing, so comparing these names checks the sorting as well as the
// selection.
QStringList ListedNames(const QString& folder) {
  QStringList names;
  for (const shell::TestFile& file : shell::ListTestFiles(folder)) names.append(file.name);
  return names;
}

}  // namespace

void ShellTest::listsTestFilesOnly() {
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  // By code points "Čaj.test" would come last, after "d.test.test"; the expected list has it
  // between c and d. The last four names each break the rule in a different way: hidden, another
  // extension, no dot, and an extension that only begins like the right one.
  const QStringList files = {"b.test", "A.TEST", "Čaj.test", "c.test", "d.test.test",
                             ".skryty.test", "poznamky.txt", "test", "e.tests"};
  for (const QString& name : files) {
    QFile file(dir.filePath(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
  }
  // A folder whose name ends in .test must not be listed as a test.
  QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("priecinok.test")));

  // Any letter case of the extension, plain visible files only, and "č"
  // sorted after "c" as in Slovak.
  QCOMPARE(ListedNames(dir.path()),
           QStringList({"A.TEST", "b.test", "c.test", "Čaj.test", "d.test.test"}));
  // A folder that does not exist, like the null name below, gives an empty list and not an error.
  QCOMPARE(ListedNames(dir.filePath(QStringLiteral("missing"))), QStringList());
  QCOMPARE(ListedNames(QString()), QStringList());
  QCOMPARE(shell::TestFilePath(QStringLiteral("/a/Tests"), QStringLiteral("x.test")),
           std::filesystem::path("/a/Tests/x.test"));
}

void ShellTest::saveFailureCauses() {
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  const QString folder = dir.path();
  // A plain file that the cases below use where a folder should be, both as the direct parent of
  // the test and one level further up.
  QFile file(dir.filePath(QStringLiteral("subor")));
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.close();
  using shell::SaveFailure;
  // The size matters only when the folder itself is usable: in the same existing folder 100 bytes
  // give Other, while 2 to the power of 60 bytes, about 1.15 quintillion, cannot fit and give
  // DiskFull. The shift starts from a qint64 because a plain int would overflow.
  const struct {
    QString path;
    qint64 bytes;
    SaveFailure cause;
  } cases[] = {
      {folder + QStringLiteral("/Tests/a.test"), 100, SaveFailure::FolderMissing},
      {folder + QStringLiteral("/subor/a.test"), 100, SaveFailure::NotAFolder},
      {folder + QStringLiteral("/subor/Tests/a.test"), 100, SaveFailure::NotAFolder},
      {folder + QStringLiteral("/a.test"), 100, SaveFailure::Other},
      {folder + QStringLiteral("/a.test"), qint64{1} << 60, SaveFailure::DiskFull},
  };
  for (const auto& c : cases) QCOMPARE(shell::DiagnoseSaveFailure(c.path, c.bytes), c.cause);
}

void ShellTest::saveFailureTexts() {
  using shell::SaveFailure;
  // Each cause is matched by a fragment, so the wording around it may change. Other is matched
  // with its full stop, since its sentence ends there, while the remaining causes continue it with
  // a reason.
  const struct {
    SaveFailure cause;
    const char* says;
  } cases[] = {
      {SaveFailure::NoPermission, "nemáš povolené zapisovať"},
      {SaveFailure::DiskFull, "na disku nie je dosť miesta"},
      {SaveFailure::FolderMissing, "priečinok Tests neexistuje"},
      {SaveFailure::NotAFolder, "namiesto priečinka Tests je tam súbor"},
      {SaveFailure::ReadOnlyFileSystem, "disk je len na čítanie"},
      {SaveFailure::Other, "Test sa nedá uložiť."},
  };
  for (const auto& c : cases) {
    // The first line explains the failure to the user and the second carries the system's message
    // unchanged; exactly two lines means that neither part adds a line break of its own.
    const QStringList lines = shell::SaveFailureText(c.cause, QStringLiteral("No space left on device")).split('\n');
    QCOMPARE(lines.size(), 2);
    QVERIFY2(lines.first().startsWith(QStringLiteral("Test sa nedá uložiť")), qPrintable(lines.first()));
    QVERIFY2(lines.first().contains(QString::fromUtf8(c.says)), c.says);
    QCOMPARE(lines.last(), QStringLiteral("No space left on device"));
  }
  // Without a system message the text is the first line alone, with no line break left at its end.
  QCOMPARE(shell::SaveFailureText(SaveFailure::Other, QString()), QStringLiteral("Test sa nedá uložiť."));
}

// Supplies main(), which creates the application object and runs the slots. The .moc include has
// to stay below the class, because a Q_OBJECT class defined in a .cpp file gets its meta-object
// code from there.
QTEST_MAIN(ShellTest)
#include "shell_test.moc"
