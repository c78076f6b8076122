// The trainer as a screen reader meets it: what each question and the
// results say through the accessibility interfaces and events, driven by
// the keys a blind pupil presses.

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QtTest>

#include "access_probe.h"
#include "test_files.h"
#include "test_seams.h"
#include "trainer/form_main.h"

namespace {

using Fixture = gui_test::WindowFixture<trainer::TFormMain>;
using gui_test::AccessDescription;
using gui_test::AccessName;
using gui_test::AccessRecorder;

core::PlainTest MakeTest(int count, const std::string& correct) {
  static const char* const kAnswers[] = {"Dunaj", "Váh", "Hron", "Ipeľ"};
  return gui_test::MakePlainTest(
      count, "Zemepis", "Zentavo 1.0", correct,
      [](int n, int i) { return std::string(kAnswers[i - 1]) + " " + std::to_string(n); },
      {"Nedostatočne.", "Dostatočne.", "Dobre.", "Chválitebne.", "Výborne."});
}

}  // namespace

class TrainerAccessTest : public QObject {
  Q_OBJECT

 private slots:
  void eachQuestionIsSpokenOnItsFirstAnswer();
  void theQuestionLabelsEachAnswer_data();
  void theQuestionLabelsEachAnswer();
  void aLetterMovesTheFocusToItsAnswer();
  void tabTellsOnlyTheFocusedControl_data();
  void tabTellsOnlyTheFocusedControl();
  void instructionsAreReadFromTheKeyField();
  void resultsAreSpokenByTheKeyField();
  void keyFieldAndListTellTheShownPage();
  void pageChangesAndLoadingAreSaidAtOnce();
  void theReviewArrivesAsOneChange();
};

void TrainerAccessTest::eachQuestionIsSpokenOnItsFirstAnswer() {
  Fixture fx([](const QString& folder) { gui_test::WriteTest(folder, "t.test", MakeTest(3, "123")); });
  QVERIFY(fx.ready);
  gui_test::OpenByEnter(fx, "t");
  AccessRecorder recorder;
  fx.Key(Qt::Key_F9);
  auto* rb1 = fx.Find<QRadioButton>("rb1");
  // Each answer says its letter and its text; the question, its number and
  // the count go with it.
  const QStringList letters{"A", "B", "C", "D"};
  const QStringList texts{"Dunaj", "Váh", "Hron", "Ipeľ"};
  for (int q = 1; q <= 3; ++q) {
    QCOMPARE(QApplication::focusWidget(), rb1);
    for (int i = 1; i <= 4; ++i) {
      auto* button = fx.Find<QRadioButton>(QStringLiteral("rb%1").arg(i).toLatin1().constData());
      QCOMPARE(AccessName(button), letters[i - 1] + QStringLiteral(": ") + texts[i - 1] + QLatin1Char(' ') +
                                       QString::number(q));
      QCOMPARE(AccessDescription(button), QStringLiteral("Otázka %1 z 3").arg(q));
    }
    // The last focus event of the question is its first answer's, sent after
    // the answer's new name, so the screen reader says the new question.
    const QStringList focused = recorder.Of(QAccessible::Focus);
    QVERIFY(!focused.isEmpty());
    QCOMPARE(focused.last(), QStringLiteral("rb1"));
    int lastName = -1, lastFocus = -1;
    for (int e = 0; e < recorder.Events().size(); ++e) {
      const gui_test::AccessEvent& event = recorder.Events()[e];
      if (event.name == QStringLiteral("rb1") && event.type == QAccessible::NameChanged) lastName = e;
      if (event.type == QAccessible::Focus) lastFocus = e;
    }
    QVERIFY(lastName >= 0);
    QVERIFY(lastName < lastFocus);
    // The question text labels the answers: a screen reader says it with
    // each of them.
    auto* question = fx.Find<QLabel>("lblQuestionText");
    for (int i = 1; i <= 4; ++i) {
      auto* button = fx.Find<QRadioButton>(QStringLiteral("rb%1").arg(i).toLatin1().constData());
      QCOMPARE(gui_test::Related(button, QAccessible::Label), QList<QObject*>{question});
    }
    QCOMPARE(AccessName(question), QStringLiteral("Otázka %1").arg(q));
    recorder.Clear();
    fx.Key(Qt::Key_A);
    fx.Key(Qt::Key_Return);
  }
}

void TrainerAccessTest::theQuestionLabelsEachAnswer_data() {
  QTest::addColumn<QString>("button");
  QTest::addColumn<int>("key");
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("shortcut");
  QTest::newRow("A") << QStringLiteral("rb1") << int(Qt::Key_A) << QStringLiteral("A: Dunaj 1") << QStringLiteral("Alt+A");
  QTest::newRow("B") << QStringLiteral("rb2") << int(Qt::Key_B) << QStringLiteral("B: Váh 1") << QStringLiteral("Alt+B");
  QTest::newRow("C") << QStringLiteral("rb3") << int(Qt::Key_C) << QStringLiteral("C: Hron 1") << QStringLiteral("Alt+C");
  QTest::newRow("D") << QStringLiteral("rb4") << int(Qt::Key_D) << QStringLiteral("D: Ipeľ 1") << QStringLiteral("Alt+D");
}

// Every answer is labelled by the question and the question labels all
// four, so a screen reader reaches the question from whichever answer has
// the focus. The answers stay radio buttons that say whether they are
// chosen and can be chosen through the screen reader.
void TrainerAccessTest::theQuestionLabelsEachAnswer() {
  QFETCH(QString, button);
  QFETCH(int, key);
  QFETCH(QString, name);
  QFETCH(QString, shortcut);
  // A screen reader is running while the window is built, as when the
  // program starts under it.
  AccessRecorder recorder;
  Fixture fx([](const QString& folder) {
    core::PlainTest test = MakeTest(2, "12");
    // An ampersand in the question is text, not a shortcut.
    test.questions[0] = core::BuildQuestionRecord(
        1, "Rieky & pohoria", {{{"&A", "Dunaj 1"}, {"&B", "Váh 1"}, {"&C", "Hron 1"}, {"&D", "Ipeľ 1"}}}, 0);
    gui_test::WriteTest(folder, "t.test", test);
  });
  QVERIFY(fx.ready);
  gui_test::OpenByEnter(fx, "t");
  fx.Key(Qt::Key_F9);
  auto* question = fx.Find<QLabel>("lblQuestionText");
  auto* answer = fx.Find<QRadioButton>(button.toLatin1().constData());
  QCOMPARE(gui_test::Related(answer, QAccessible::Label), QList<QObject*>{question});
  const QList<QObject*> labelled = gui_test::Related(question, QAccessible::Labelled);
  QCOMPARE(labelled.size(), 4);
  QVERIFY(labelled.contains(answer));
  QCOMPARE(AccessName(question), QStringLiteral("Rieky & pohoria"));
  QCOMPARE(question->text(), QStringLiteral("Rieky & pohoria"));
  QCOMPARE(gui_test::Access(question)->role(), QAccessible::StaticText);

  QAccessibleInterface* iface = gui_test::Access(answer);
  QCOMPARE(iface->role(), QAccessible::RadioButton);
  QCOMPARE(iface->text(QAccessible::Name), name);
  QVERIFY(iface->state().checkable);
  QCOMPARE(iface->state().checked, answer->isChecked());
  // The shortcut of the answer's mark, which a screen reader says with it:
  // the key binding of its action, as Qt's own buttons give it.
  QAccessibleActionInterface* own = iface->actionInterface();
  QVERIFY(own != nullptr);
  QVERIFY(!own->actionNames().isEmpty());
  QCOMPARE(own->keyBindingsForAction(own->actionNames().first()), QStringList{shortcut});
  QCOMPARE(iface->text(QAccessible::Accelerator), shortcut);
  fx.Key(static_cast<Qt::Key>(key));
  QVERIFY(answer->isChecked());
  QVERIFY(iface->state().checked);
  QVERIFY(iface->state().focused);
  // Choosing through the screen reader: the answer is chosen, the others not.
  auto* other = fx.Find<QRadioButton>(button == QStringLiteral("rb1") ? "rb2" : "rb1");
  QAccessibleActionInterface* actions = gui_test::Access(other)->actionInterface();
  QVERIFY(actions != nullptr);
  QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::toggleAction()));
  actions->doAction(QAccessibleActionInterface::toggleAction());
  QVERIFY(other->isChecked());
  QVERIFY(!answer->isChecked());
  QVERIFY(!iface->state().checked);
}

void TrainerAccessTest::aLetterMovesTheFocusToItsAnswer() {
  Fixture fx([](const QString& folder) { gui_test::WriteTest(folder, "t.test", MakeTest(1, "1")); });
  QVERIFY(fx.ready);
  gui_test::OpenByEnter(fx, "t");
  fx.Key(Qt::Key_F9);
  AccessRecorder recorder;
  const struct {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* button;
  } cases[] = {{Qt::Key_C, {}, "rb3"},
               {Qt::Key_B, {}, "rb2"},
               {Qt::Key_4, Qt::KeypadModifier, "rb4"},
               {Qt::Key_D, {}, "rb4"},
               {Qt::Key_A, {}, "rb1"}};
  for (const auto& c : cases) {
    fx.Key(c.key, c.modifiers);
    auto* button = fx.Find<QRadioButton>(c.button);
    QCOMPARE(QApplication::focusWidget(), button);
    QVERIFY(button->isChecked());
    QCOMPARE(recorder.Of(QAccessible::Focus).value(recorder.Of(QAccessible::Focus).size() - 1),
             QString::fromLatin1(c.button));
  }
  // The digit row is no answer key: the focus stays.
  fx.Key(Qt::Key_3);
  QCOMPARE(QApplication::focusWidget(), fx.Find<QWidget>("rb1"));
}

void TrainerAccessTest::tabTellsOnlyTheFocusedControl_data() {
  QTest::addColumn<bool>("backwards");
  QTest::addColumn<QString>("order");  // where the focus goes, one key after another
  QTest::newRow("Tab") << false << QStringLiteral("edtKeyUp tvTest rb1 edtKeyUp tvTest rb4 edtKeyUp tvTest rb1");
  QTest::newRow("Shift+Tab") << true << QStringLiteral("rb1 rb4 rb1 rb4 rb1 rb4 rb1 rb4 rb1");
}

// Tab and Shift+Tab on the question page, pressed and let go as a person
// does, around the whole page: every focus event a screen reader gets names
// the control that has the focus then, and that control has a name (the
// strips around the answers hand the focus back to them, and are never
// told as focused).
void TrainerAccessTest::tabTellsOnlyTheFocusedControl() {
  QFETCH(bool, backwards);
  QFETCH(QString, order);
  Fixture fx([](const QString& folder) { gui_test::WriteTest(folder, "t.test", MakeTest(2, "12")); });
  QVERIFY(fx.ready);
  gui_test::OpenByEnter(fx, "t");
  fx.Key(Qt::Key_F9);
  QCOMPARE(QApplication::focusWidget(), fx.Find<QWidget>("rb1"));
  AccessRecorder recorder;
  const Qt::KeyboardModifiers modifiers = backwards ? Qt::ShiftModifier : Qt::NoModifier;
  const Qt::Key key = backwards ? Qt::Key_Backtab : Qt::Key_Tab;
  QStringList visited;
  for (int i = 0; i < 9; ++i) {
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus != nullptr);
    gui_test::PressKey(focus, key, modifiers);
    gui_test::ReleaseKey(QApplication::focusWidget(), key, modifiers);
    visited << QApplication::focusWidget()->objectName();
  }
  QApplication::processEvents();
  QVERIFY(!recorder.Of(QAccessible::Focus).isEmpty());
  for (const gui_test::AccessEvent& event : recorder.Events()) {
    if (event.type != QAccessible::Focus) continue;
    QVERIFY2(event.object != nullptr && event.object == event.focused,
             qPrintable(QStringLiteral("focus told for %1 while %2 had it; visited: %3")
                            .arg(event.name, event.focused ? event.focused->objectName() : QStringLiteral("nothing"),
                                 visited.join(QStringLiteral(", ")))));
    QVERIFY2(!AccessName(event.object).isEmpty(), qPrintable(event.name));
  }
  // The keys go where they went before: through the key field and the list,
  // and from a strip back to the answers.
  QCOMPARE(visited.join(QLatin1Char(' ')), order);
}

// The instructions box hands the focus to the key field, so a blind pupil
// reads the instructions from the field's description: every line, in
// order, whenever the page shows (also said at once), and the instructions
// a test without its own gets.
void TrainerAccessTest::instructionsAreReadFromTheKeyField() {
  Fixture fx([](const QString& folder) {
    core::PlainTest own = MakeTest(2, "12");
    own.instructions = {"Prvý riadok pokynov", "", "  Druhý riadok, odsadený", "Tretí: 30 minút."};
    gui_test::WriteTest(folder, "a.test", own);
    core::PlainTest none = MakeTest(2, "12");
    none.info.name = "Bez pokynov";
    none.instructions.clear();
    gui_test::WriteTest(folder, "b.test", none);
  });
  QVERIFY(fx.ready);
  auto* field = fx.Find<QLineEdit>("edtKeyUp");
  gui_test::OpenByEnter(fx, "a");
  fx.Key(Qt::Key_Escape);
  fx.Key(Qt::Key_Left);
  AccessRecorder recorder;
  fx.Key(Qt::Key_Right);  // back to the instructions
  QCOMPARE(gui_test::VisiblePage(fx), QStringLiteral("pnlInstructions"));
  QCOMPARE(QApplication::focusWidget(), field);
  const QString expected = QStringLiteral(
      "Stránka: Pokyny pre test. Test: Zemepis. Pokyny:\nPrvý riadok pokynov\nDruhý riadok, odsadený\nTretí: 30 minút.");
  QCOMPARE(AccessDescription(field), expected);
  QCOMPARE(recorder.Announced(), QStringList{expected});
  // Clicking into the box gives the focus to the field, which says them.
  QTest::mouseClick(fx.Find<QPlainTextEdit>("memInstructions")->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
  QCOMPARE(QApplication::focusWidget(), field);
  QCOMPARE(AccessDescription(field), expected);
  // The keys act as before: → starts the run.
  fx.Key(Qt::Key_Right);
  QCOMPARE(gui_test::VisiblePage(fx), QStringLiteral("pnlQuestions"));

  // A test without instructions of its own: the shown default is said.
  fx.Key(Qt::Key_Escape);
  gui_test::OpenByEnter(fx, "b");
  const QString shown = fx.Find<QPlainTextEdit>("memInstructions")->toPlainText().trimmed();
  QVERIFY(!shown.isEmpty());
  QVERIFY2(AccessDescription(fx.Find<QWidget>("tvTest")).endsWith(QStringLiteral("Pokyny:\n") + shown),
           qPrintable(AccessDescription(fx.Find<QWidget>("tvTest"))));
}

void TrainerAccessTest::resultsAreSpokenByTheKeyField() {
  Fixture fx([](const QString& folder) { gui_test::WriteTest(folder, "t.test", MakeTest(4, "1234")); });
  QVERIFY(fx.ready);
  gui_test::OpenByEnter(fx, "t");
  fx.Key(Qt::Key_F9);
  for (const Qt::Key key : {Qt::Key_A, Qt::Key_B, Qt::Key_A, Qt::Key_D}) {  // question 3 wrong
    fx.Key(key);
    fx.Key(Qt::Key_Return);
  }
  QCOMPARE(gui_test::VisiblePage(fx), QStringLiteral("pnlEvaluation"));
  auto* field = fx.Find<QLineEdit>("edtKeyUp");
  QCOMPARE(QApplication::focusWidget(), field);
  const QString said = AccessDescription(field);
  QVERIFY2(said.startsWith(QStringLiteral("Stránka: Výsledok testu. Skóre: ") + fx.Find<QLabel>("lblScore")->text()),
           qPrintable(said));
  for (const char* label : {"lblGrade", "lblInterpretation", "lblErrors"}) {
    const QString text = fx.Find<QLabel>(label)->text();
    QVERIFY(!text.isEmpty());
    QVERIFY2(said.contains(text), qPrintable(said + " / " + text));
  }
  QVERIFY(said.contains(QStringLiteral("Chybne boli zodpovedané otázky č.: 3")));
  QVERIFY2(!said.contains(QStringLiteral("..")), qPrintable(said));  // an interpretation's own full stop

  // A second run's results reach the screen reader as a focus event on the
  // field that now describes them.
  AccessRecorder recorder;
  fx.Key(Qt::Key_F9);
  for (const Qt::Key key : {Qt::Key_A, Qt::Key_B, Qt::Key_C, Qt::Key_D}) {
    fx.Key(key);
    fx.Key(Qt::Key_Return);
  }
  // Whatever took the focus on the way, even for a moment, has a name.
  for (const gui_test::AccessEvent& event : recorder.Events()) {
    if (event.type != QAccessible::Focus || event.object == nullptr) continue;
    QVERIFY2(!AccessName(event.object).isEmpty(), qPrintable(event.name));
  }
  QCOMPARE(recorder.Of(QAccessible::Focus).last(), QStringLiteral("edtKeyUp"));
  QVERIFY(AccessDescription(field).contains(QStringLiteral("Všetky otázky boli zodpovedané správne.")));
  // The field already describes the results when its focus is told, so the
  // screen reader says them with it (not the question page left behind).
  const gui_test::AccessEvent focus = recorder.LastFocus();
  QVERIFY2(focus.said.startsWith(QStringLiteral("Stránka: Výsledok testu. Skóre: ")),
           qPrintable(focus.said));
}

void TrainerAccessTest::keyFieldAndListTellTheShownPage() {
  Fixture fx([](const QString& folder) { gui_test::WriteTest(folder, "t.test", MakeTest(2, "12")); });
  QVERIFY(fx.ready);
  auto* field = fx.Find<QLineEdit>("edtKeyUp");
  auto* list = fx.Find<shell::TestListView>("tvTest");
  QCOMPARE(AccessName(field), QStringLiteral("Ovládanie klávesnicou"));
  AccessRecorder recorder;
  // Loading a test from the list: the list, which keeps the focus, tells the
  // page and the test.
  gui_test::OpenByEnter(fx, "t");
  QCOMPARE(AccessDescription(list), QStringLiteral("Stránka: Pokyny pre test. Test: Zemepis. Pokyny:\nOdpovedajte pozorne.\nVeľa šťastia!"));
  QVERIFY(recorder.Of(QAccessible::DescriptionChanged).contains(QStringLiteral("tvTest")));
  // Leafing with ← from the key field: it tells each page.
  fx.Key(Qt::Key_Escape);
  QCOMPARE(QApplication::focusWidget(), field);
  recorder.Clear();
  fx.Key(Qt::Key_Left);
  QCOMPARE(AccessDescription(field), QStringLiteral("Stránka: Informácie o teste. Test: Zemepis"));
  fx.Key(Qt::Key_Left);
  QCOMPARE(AccessDescription(field), QStringLiteral("Stránka: Príručka"));
  fx.Key(Qt::Key_Left);
  QCOMPARE(AccessDescription(field), QStringLiteral("Stránka: Na úvod"));
  QCOMPARE(recorder.Of(QAccessible::DescriptionChanged).count(QStringLiteral("edtKeyUp")), 3);
  QCOMPARE(AccessName(field), QStringLiteral("Ovládanie klávesnicou"));
}

// Over AT-SPI a changed description reaches a screen reader without its
// text, so what the key field and the list now describe is also said at
// once: a notification shown with it as its name. The focus stays put.
void TrainerAccessTest::pageChangesAndLoadingAreSaidAtOnce() {
  Fixture fx([](const QString& folder) { gui_test::WriteTest(folder, "t.test", MakeTest(2, "12")); });
  QVERIFY(fx.ready);
  AccessRecorder recorder;
  gui_test::OpenByEnter(fx, "t");
  QCOMPARE(recorder.Announced(), QStringList{QStringLiteral("Stránka: Pokyny pre test. Test: Zemepis. Pokyny:\nOdpovedajte pozorne.\nVeľa šťastia!")});
  QCOMPARE(QApplication::focusWidget(), fx.Find<QWidget>("tvTest"));
  fx.Key(Qt::Key_Escape);
  auto* field = fx.Find<QWidget>("edtKeyUp");
  QCOMPARE(QApplication::focusWidget(), field);
  recorder.Clear();
  fx.Key(Qt::Key_Left);
  fx.Key(Qt::Key_Left);
  fx.Key(Qt::Key_Right);
  QCOMPARE(recorder.Announced(), (QStringList{QStringLiteral("Stránka: Informácie o teste. Test: Zemepis"),
                                              QStringLiteral("Stránka: Príručka"),
                                              QStringLiteral("Stránka: Informácie o teste. Test: Zemepis")}));
  QCOMPARE(QApplication::focusWidget(), field);
  // What says it is a notification that takes no focus and no room.
  const QList<QObject*> shown = [&recorder] {
    QList<QObject*> objects;
    for (const gui_test::AccessEvent& event : recorder.Events())
      if (event.type == QAccessible::ObjectShow && !event.said.isEmpty()) objects << event.object;
    return objects;
  }();
  QVERIFY(!shown.isEmpty());
  auto* announcer = qobject_cast<QWidget*>(shown.first());
  QVERIFY(announcer != nullptr);
  QCOMPARE(gui_test::Access(announcer)->role(), QAccessible::Notification);
  QCOMPARE(announcer->focusPolicy(), Qt::NoFocus);
  QVERIFY(announcer->size().isEmpty());
}

// The review of a long run reaches a screen reader as one change of its box
// (a reader drops a flood of events, and with it the page's announcement),
// written before the page shows and without moving its caret; then the page
// is said and the box takes the focus. Checked with Orca 43 over AT-SPI.
void TrainerAccessTest::theReviewArrivesAsOneChange() {
  Fixture fx([](const QString& folder) { gui_test::WriteTest(folder, "t.test", MakeTest(20, "1234")); });
  QVERIFY(fx.ready);
  gui_test::OpenByEnter(fx, "t");
  fx.Key(Qt::Key_F9);
  for (int q = 0; q < 20; ++q) {
    fx.Key(Qt::Key_B);
    fx.Key(Qt::Key_Return);
  }
  QCOMPARE(gui_test::VisiblePage(fx), QStringLiteral("pnlEvaluation"));
  AccessRecorder recorder;
  fx.Key(Qt::Key_O);
  QCOMPARE(gui_test::VisiblePage(fx), QStringLiteral("pnlReview"));
  auto* box = fx.Find<QWidget>("memReview");
  int changes = 0, caretMoves = 0, lastChange = -1, pageSaid = -1;
  for (int e = 0; e < recorder.Events().size(); ++e) {
    const gui_test::AccessEvent& event = recorder.Events()[e];
    if (event.type == QAccessible::ObjectShow && event.said == QStringLiteral("Stránka: Prehľad odpovedí"))
      pageSaid = e;
    if (event.object != box) continue;
    switch (event.type) {
      case QAccessible::TextInserted:
      case QAccessible::TextRemoved:
      case QAccessible::TextUpdated:
        ++changes;
        lastChange = e;
        break;
      case QAccessible::TextCaretMoved:
        ++caretMoves;
        break;
      default:
        break;
    }
  }
  QVERIFY2(changes <= 2, qPrintable(QString::number(changes)));
  // The box is written before its page shows (Orca said nothing of a box
  // whose change came just before its focus).
  QVERIFY(lastChange >= 0);
  QVERIFY2(lastChange < pageSaid, qPrintable(QStringLiteral("%1 %2").arg(lastChange).arg(pageSaid)));
  // Its caret does not move while it is written (a reader would take that
  // for the box's focus and then say nothing when the box takes it).
  QCOMPARE(caretMoves, 0);
  QCOMPARE(qobject_cast<QPlainTextEdit*>(box)->textCursor().position(), 0);
  QVERIFY(recorder.Announced().contains(QStringLiteral("Stránka: Prehľad odpovedí")));
  QCOMPARE(recorder.LastFocus().object.data(), box);
  QVERIFY(gui_test::Access(box)->textInterface()->characterCount() > 1000);
}

QTEST_MAIN(TrainerAccessTest)
#include "trainer_access_test.moc"
