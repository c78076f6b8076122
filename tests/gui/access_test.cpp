// What a screen reader gets from the parts both programs share: page links
// as links it can press, read-only boxes named by their titles and related
// to them, the true place of each line of their text, and the focus told
// in the right order when a box hands it to the key field.

#include <QLabel>
#include <QLineEdit>
#include <cmath>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QVBoxLayout>
#include <QtTest>

#include "access_probe.h"
#include "contrast_ratio.h"
#include "editor/form_main.h"
#include "shell/accessibility.h"
#include "shell/link_label.h"
#include "test_files.h"
#include "test_seams.h"
#include "trainer/form_main.h"

namespace {

using gui_test::Access;
using gui_test::AccessName;

template <typename Window>
void CheckLinks() {
  gui_test::WindowFixture<Window> fx;
  QVERIFY(fx.ready);
  const QList<shell::LinkLabel*> links = fx.window.template findChildren<shell::LinkLabel*>();
  QVERIFY(links.size() > 10);
  for (shell::LinkLabel* link : links) {
    QAccessibleInterface* iface = Access(link);
    QCOMPARE(iface->role(), QAccessible::Link);
    const QString name = iface->text(QAccessible::Name);
    QVERIFY2(!name.isEmpty(), qPrintable(link->objectName()));
    for (const QChar arrow : {QChar(0x25C4), QChar(0x25BA), QChar(0x25CF)})
      QVERIFY2(!name.contains(arrow), qPrintable(name));
    QVERIFY(link->text().contains(name));  // the text on screen stays
    QAccessibleActionInterface* actions = iface->actionInterface();
    QVERIFY(actions != nullptr);
    QCOMPARE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()), link->isEnabled());
  }
  // Pressing a link through the screen reader does what a click does.
  fx.Key(Qt::Key_F1);
  auto* toGuide = fx.template Find<shell::LinkLabel>("lblToGuide");
  QCOMPARE(AccessName(toGuide), QStringLiteral("Príručka"));
  Access(toGuide)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  QCOMPARE(gui_test::VisiblePage(fx), QStringLiteral("pnlGuide"));
  auto* toWeb = fx.template Find<shell::LinkLabel>("lblToWeb");
  Access(toWeb)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  QCOMPARE(fx.browser.opened.size(), 1);
  QCOMPARE(Access(toWeb)->text(QAccessible::Description), QStringLiteral("Webové stránky"));
}

// The read-only boxes: name by title, both relations, and the place of
// each line's first character.
template <typename Window>
void CheckBoxes(const QStringList& boxes) {
  gui_test::WindowFixture<Window> fx;
  QVERIFY(fx.ready);
  for (const QString& boxName : boxes) {
    auto* box = fx.window.template findChild<QPlainTextEdit*>(boxName);
    QVERIFY2(box != nullptr, qPrintable(boxName));
    QAccessibleInterface* iface = Access(box);
    const QList<QObject*> labels = gui_test::Related(box, QAccessible::Label);
    QCOMPARE(labels.size(), 1);
    auto* label = qobject_cast<QLabel*>(labels.first());
    QVERIFY(label != nullptr);
    QVERIFY(label->text().startsWith(iface->text(QAccessible::Name)));
    QVERIFY(!iface->text(QAccessible::Name).isEmpty());
    QVERIFY(gui_test::Related(label, QAccessible::Labelled).contains(box));
    QVERIFY(iface->state().readOnly);
    QVERIFY(iface->state().multiLine);
  }
}

// Shows `box` with several lines of text and checks that each line's
// first character lies below the one before, and that the point in the
// middle of a character gives that character back.
void CheckLineGeometry(QPlainTextEdit* box) {
  box->setPlainText(QStringLiteral("Prvý riadok\nDruhý riadok\nTretí riadok je dlhší\n\nPiaty"));
  QTRY_VERIFY(box->isVisible());
  QAccessibleTextInterface* text = Access(box)->textInterface();
  QVERIFY(text != nullptr);
  QCOMPARE(text->characterCount(), box->toPlainText().size());
  int lastTop = -1;
  int checked = 0;
  for (QTextBlock block = box->document()->begin(); block.isValid(); block = block.next()) {
    if (block.length() < 2) continue;  // an empty line has no character
    const int first = block.position();
    const QRect place = text->characterRect(first);
    QVERIFY2(place.isValid(), qPrintable(block.text()));
    const QRect shown(box->viewport()->mapToGlobal(QPoint(0, 0)), box->viewport()->size());
    if (!shown.contains(place)) break;  // a line out of view has no point to hit
    ++checked;
    QVERIFY2(place.top() > lastTop, qPrintable(block.text()));
    lastTop = place.top();
    for (const int offset : {first, first + 2}) {
      const QRect rect = text->characterRect(offset);
      QCOMPARE(text->offsetAtPoint(rect.center()), offset);
    }
    // Characters of a line go right along it.
    QVERIFY(text->characterRect(first + 2).left() > place.left());
    QCOMPARE(text->characterRect(first + 2).top(), place.top());
  }
  QVERIFY(checked >= 2);
  // Outside the box there is no character.
  QCOMPARE(text->offsetAtPoint(box->mapToGlobal(QPoint(-50, -50))), -1);
  // A line is read as a line.
  int start = -1, end = -1;
  QCOMPARE(text->textAtOffset(box->document()->findBlockByNumber(1).position() + 1,
                              QAccessible::LineBoundary, &start, &end)
               .trimmed(),
           QStringLiteral("Druhý riadok"));
  QCOMPARE(start, box->document()->findBlockByNumber(1).position());
}

}  // namespace

class AccessTest : public QObject {
  Q_OBJECT

 private slots:
  void linkNamesHaveNoArrows_data();
  void linkNamesHaveNoArrows();
  void linksArePressableLinks();
  void readOnlyBoxesAreNamedAndRelated();
  void linesReportTheirOwnPlaces();
  void theEndOfATextHasAPlace();
  void handedOffFocusIsToldLast();
  void tabTellsOnlyTheFocusedControl();
  void menuOpensOnItsFirstEnabledItem();
  void textsKeepTheirContrast();
  void keyFieldShowsAMarkWhileFocused();
  void quietScopesPassOnlyTheFocusedFieldsText();
};

void AccessTest::linkNamesHaveNoArrows_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("name");
  QTest::newRow("left") << QStringLiteral("◄ Na úvod") << QStringLiteral("Na úvod");
  QTest::newRow("right") << QStringLiteral("Informácie o teste ►") << QStringLiteral("Informácie o teste");
  QTest::newRow("dots") << QStringLiteral("● Znova ●") << QStringLiteral("Znova");
  QTest::newRow("plain") << QStringLiteral("https://x.example") << QStringLiteral("https://x.example");
}

void AccessTest::linkNamesHaveNoArrows() {
  QFETCH(QString, text);
  QFETCH(QString, name);
  QCOMPARE(shell::LinkDestination(text), name);
}

void AccessTest::linksArePressableLinks() {
  CheckLinks<trainer::TFormMain>();
  CheckLinks<editor::TFormMain>();
}

void AccessTest::readOnlyBoxesAreNamedAndRelated() {
  CheckBoxes<trainer::TFormMain>({"memShortGuide", "memLicense", "memGuide", "memInstructions"});
  CheckBoxes<editor::TFormMain>({"memShortGuide", "memLicense", "memGuide"});
  gui_test::WindowFixture<trainer::TFormMain> fx;
  QVERIFY(fx.ready);
  QCOMPARE(AccessName(fx.Find<QWidget>("memLicense")), QStringLiteral("Podmienky použitia"));
  QCOMPARE(AccessName(fx.Find<QWidget>("memShortGuide")), QStringLiteral("Stručný návod"));
  QCOMPARE(AccessName(fx.Find<QWidget>("memInstructions")), QStringLiteral("Pokyny pre test"));
}

void AccessTest::linesReportTheirOwnPlaces() {
  gui_test::WindowFixture<trainer::TFormMain> fx;
  QVERIFY(fx.ready);
  fx.Key(Qt::Key_F8);
  CheckLineGeometry(fx.Find<QPlainTextEdit>("memLicense"));
  fx.Key(Qt::Key_F2);
  CheckLineGeometry(fx.Find<QPlainTextEdit>("memGuide"));
  // A box the author writes in, too; it keeps its name and can be written
  // in through the screen reader.
  gui_test::WindowFixture<editor::TFormMain> editorFx;
  QVERIFY(editorFx.ready);
  QTest::mouseClick(editorFx.template Find<QWidget>("sbNewTest"), Qt::LeftButton);
  editorFx.Key(Qt::Key_F5);
  auto* question = editorFx.Find<QPlainTextEdit>("memQuestionText");
  CheckLineGeometry(question);
  QCOMPARE(AccessName(question), QStringLiteral("Text otázky"));
  QAccessibleEditableTextInterface* editable = Access(question)->editableTextInterface();
  QVERIFY(editable != nullptr);
  editable->insertText(0, QStringLiteral("Nový "));
  QVERIFY(question->toPlainText().startsWith(QStringLiteral("Nový Prvý riadok")));
}

namespace {

// The end of a text (where the caret stands after its last character) is
// reported where that caret is drawn, on its own row, never at the
// screen's corner.
void CheckEndOfText(QWidget* control) {
  QVERIFY(control->isVisible());
  QAccessibleTextInterface* text = Access(control)->textInterface();
  QVERIFY(text != nullptr);
  const int end = text->characterCount();
  QVERIFY(end > 0);
  const QRect place = text->characterRect(end);
  QVERIFY2(place.isValid(), qPrintable(control->objectName()));
  QRect caret;
  if (auto* box = qobject_cast<QPlainTextEdit*>(control)) {
    QTextCursor cursor(box->document());
    cursor.movePosition(QTextCursor::End);
    caret = QRect(box->viewport()->mapToGlobal(box->cursorRect(cursor).topLeft()), box->cursorRect(cursor).size());
    if (box->toPlainText().endsWith(QLatin1Char('\n'))) {
      // After a closing line break the caret is on a row of its own.
      QVERIFY(place.top() > text->characterRect(end - 1).top());
    }
  } else {
    auto* field = qobject_cast<QLineEdit*>(control);
    QVERIFY(field != nullptr);
    field->setCursorPosition(end);
    const QRect local = field->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    caret = QRect(field->mapToGlobal(local.topLeft()), local.size());
  }
  QCOMPARE(place.topLeft(), caret.topLeft());
  QCOMPARE(place.height(), caret.height());
  // The last character stands just before it on the same row.
  const QRect last = text->characterRect(end - 1);
  if (text->text(end - 1, end) != QStringLiteral("\n")) {
    QCOMPARE(last.top(), place.top());
    QVERIFY(last.left() < place.left());
  }
  // Past the end there is nothing.
  QVERIFY(!text->characterRect(end + 1).isValid());
}

}  // namespace

void AccessTest::theEndOfATextHasAPlace() {
  gui_test::WindowFixture<trainer::TFormMain> fx;
  QVERIFY(fx.ready);
  auto* shortGuide = fx.Find<QPlainTextEdit>("memShortGuide");
  QTRY_VERIFY(shortGuide->isVisible());
  QVERIFY(shortGuide->toPlainText().endsWith(QLatin1Char('\n')));  // the case that was met
  CheckEndOfText(shortGuide);
  fx.Key(Qt::Key_F8);
  auto* license = fx.Find<QPlainTextEdit>("memLicense");
  license->setPlainText(QStringLiteral("Prvý riadok\nDruhý riadok"));
  CheckEndOfText(license);

  gui_test::WindowFixture<editor::TFormMain> editorFx;
  QVERIFY(editorFx.ready);
  QTest::mouseClick(editorFx.template Find<QWidget>("sbNewTest"), Qt::LeftButton);
  editorFx.Key(Qt::Key_F3);
  auto* name = editorFx.Find<QLineEdit>("edtTestName");
  name->setText(QStringLiteral("Zemepis Slovenska"));
  QTRY_VERIFY(name->isVisible());
  CheckEndOfText(name);
  editorFx.Key(Qt::Key_F5);
  auto* question = editorFx.Find<QPlainTextEdit>("memQuestionText");
  question->setPlainText(QStringLiteral("Otázka\n"));
  QTRY_VERIFY(question->isVisible());
  CheckEndOfText(question);
}

void AccessTest::handedOffFocusIsToldLast() {
  gui_test::WindowFixture<trainer::TFormMain> fx;
  QVERIFY(fx.ready);
  fx.Key(Qt::Key_F8);
  auto* box = fx.Find<QPlainTextEdit>("memLicense");
  gui_test::AccessRecorder recorder;
  QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
  QCOMPARE(QApplication::focusWidget(), fx.Find<QWidget>("edtKeyUp"));
  QTRY_COMPARE(recorder.Of(QAccessible::Focus).value(recorder.Of(QAccessible::Focus).size() - 1),
               QStringLiteral("edtKeyUp"));
}

namespace {

// Tab and Shift+Tab, pressed and let go, around each page of `pages` with a
// test open: every focus event a screen reader gets names the control that
// has the focus then, and that control has a name. Controls that hand the
// focus on (read-only boxes, the strips around the trainer's answers) are
// passed over without being told as focused.
template <typename Window>
void CheckTabTellsTheFocus(const QList<Qt::Key>& pages) {
  gui_test::WindowFixture<Window> fx([](const QString& folder) {
    gui_test::WriteTest(folder, QStringLiteral("t.test"),
                        gui_test::MakePlainTest(
                            2, "Zemepis", "Zentavo 1.0", "12",
                            [](int n, int i) { return "Odpoveď " + std::to_string(n) + "." + std::to_string(i); },
                            {"Nedostatočne.", "Dostatočne.", "Dobre.", "Chválitebne.", "Výborne."}));
  });
  QVERIFY(fx.ready);
  gui_test::OpenByEnter(fx, QStringLiteral("t"));
  for (const Qt::Key page : pages) {
    for (const bool backwards : {false, true}) {
      fx.Key(Qt::Key_Escape);
      fx.Key(page);
      gui_test::AccessRecorder recorder;
      const Qt::Key key = backwards ? Qt::Key_Backtab : Qt::Key_Tab;
      const Qt::KeyboardModifiers modifiers = backwards ? Qt::ShiftModifier : Qt::NoModifier;
      for (int i = 0; i < 10; ++i) {
        gui_test::PressKey(QApplication::focusWidget(), key, modifiers);
        gui_test::ReleaseKey(QApplication::focusWidget(), key, modifiers);
      }
      QApplication::processEvents();
      for (const gui_test::AccessEvent& event : recorder.Events()) {
        if (event.type != QAccessible::Focus) continue;
        const QString where = QStringLiteral("page key %1%2: %3 told, %4 focused")
                                  .arg(QKeySequence(page).toString(), backwards ? QStringLiteral(" Shift+Tab") : QString(),
                                       event.name, event.focused ? event.focused->objectName() : QStringLiteral("nothing"));
        QVERIFY2(event.object != nullptr && event.object == event.focused, qPrintable(where));
        QVERIFY2(!AccessName(event.object).isEmpty(), qPrintable(where));
      }
    }
  }
}

}  // namespace

void AccessTest::tabTellsOnlyTheFocusedControl() {
  CheckTabTellsTheFocus<trainer::TFormMain>({Qt::Key_F8, Qt::Key_F1, Qt::Key_F2, Qt::Key_F3, Qt::Key_F4});
  CheckTabTellsTheFocus<editor::TFormMain>(
      {Qt::Key_F8, Qt::Key_F1, Qt::Key_F2, Qt::Key_F3, Qt::Key_F4, Qt::Key_F5, Qt::Key_F6});
}

void AccessTest::menuOpensOnItsFirstEnabledItem() {
  gui_test::WindowFixture<trainer::TFormMain> fx;
  QVERIFY(fx.ready);
  auto* menu = fx.Find<QMenu>("pmMain");
  gui_test::AccessRecorder recorder;
  fx.Key(Qt::Key_F7);
  QTRY_VERIFY(menu->isVisible());
  QAction* first = nullptr;
  for (QAction* item : menu->actions()) {
    if (!item->isSeparator() && item->isEnabled()) {
      first = item;
      break;
    }
  }
  QVERIFY(first != nullptr);
  QCOMPARE(menu->activeAction(), first);
  QVERIFY(recorder.Of(QAccessible::Focus).contains(QStringLiteral("pmMain")));
  QTest::keyClick(menu, Qt::Key_Escape);
  QTRY_VERIFY(!menu->isVisible());
}

namespace {

template <typename Window>
void CheckContrast(const char* fixedField) {
  gui_test::WindowFixture<Window> fx;
  QVERIFY(fx.ready);
  for (shell::LinkLabel* link : fx.window.template findChildren<shell::LinkLabel*>()) {
    if (!link->isEnabled()) continue;
    const QColor text = link->palette().color(QPalette::Active, QPalette::WindowText);
    const QColor back = link->parentWidget()->palette().color(QPalette::Window);
    QVERIFY2(gui_test::ContrastRatio(text, back) >= 4.5, qPrintable(link->objectName()));
  }
  auto* list = fx.template Find<QWidget>("tvTest");
  for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
    const QPalette palette = list->palette();
    QVERIFY(gui_test::ContrastRatio(palette.color(group, QPalette::HighlightedText), palette.color(group, QPalette::Highlight)) >= 4.5);
  }
  if (fixedField != nullptr) {
    auto* field = fx.template Find<QWidget>(fixedField);
    QVERIFY(!field->isEnabled());
    const QPalette palette = field->palette();
    QVERIFY(gui_test::ContrastRatio(palette.color(QPalette::Disabled, QPalette::Text), palette.color(QPalette::Disabled, QPalette::Base)) >= 4.5);
  }
}

}  // namespace

void AccessTest::textsKeepTheirContrast() {
  CheckContrast<trainer::TFormMain>(nullptr);
  for (const char* field : {"edtTestID", "edtTestType", "edtTestVerified", "edtTestVerifyKey"})
    CheckContrast<editor::TFormMain>(field);
}

// The key field holds the keys without a place to type: it draws no text
// caret in the title strip (between the icon and the program's name), and
// shows that it has the keys by a bar under the icon. The focus comes to it
// as a user brings it there: a click into the intro page's guide, and Esc.
template <typename Window>
void CheckKeyFieldMark() {
  gui_test::WindowFixture<Window> fx;
  QVERIFY(fx.ready);
  auto* field = fx.template Find<QLineEdit>("edtKeyUp");
  auto* mark = fx.template Find<QWidget>("keyFocusMark");
  auto* icon = fx.template Find<QWidget>("imgApplIcon");
  auto* title = fx.template Find<QWidget>("lblApplTitle");
  auto* strip = fx.template Find<QWidget>("pnlApplTitle");
  auto* list = fx.template Find<QWidget>("tvTest");
  QVERIFY(field != nullptr && mark != nullptr && icon != nullptr && title != nullptr &&
          strip != nullptr);
  // Between the icon and the title, and the place of the mark under the icon.
  const QRect gap(icon->geometry().right() + 1, 0,
                  title->geometry().left() - icon->geometry().right() - 1, strip->height());
  QVERIFY(gap.width() > 0);
  const QRect under(icon->x(), icon->geometry().bottom() + 1, icon->width(),
                    strip->height() - icon->geometry().bottom() - 1);
  QVERIFY(under.height() > 0);
  const auto allWhite = [](const QImage& shot, const QRect& area) {
    for (int y = area.top(); y <= area.bottom(); ++y)
      for (int x = area.left(); x <= area.right(); ++x)
        if (QColor(shot.pixel(x, y)) != QColor(Qt::white)) return false;
    return true;
  };

  list->setFocus();
  QVERIFY(list->hasFocus());
  const QImage before = strip->grab().toImage();
  QVERIFY(!mark->isVisible());

  auto* guide = fx.template Find<QPlainTextEdit>("memShortGuide");
  QVERIFY(guide != nullptr && guide->isVisible());
  QTest::mouseClick(guide->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
  QTRY_VERIFY(field->hasFocus());
  for (int round = 0; round < 2; ++round) {
    // The caret would blink: look twice, half a blink apart.
    const QImage keys = strip->grab().toImage();
    QCOMPARE(keys.copy(gap), before.copy(gap));
    QVERIFY(mark->isVisible());
    QVERIFY(allWhite(keys, mark->geometry()));
    QVERIFY(!allWhite(before, mark->geometry()));
    QVERIFY(under.contains(mark->geometry()));
    QTest::qWait(QApplication::cursorFlashTime() / 2 + 10);
  }
  QCOMPARE(field->width(), 0);  // no room for a caret, ever

  list->setFocus();
  QVERIFY(!mark->isVisible());
  QCOMPARE(strip->grab().toImage().copy(gap), before.copy(gap));
  fx.Key(Qt::Key_Escape);  // Esc gives the keys to the key field, too
  QVERIFY(field->hasFocus());
  QVERIFY(mark->isVisible());
  // The mark takes no click: the icon's neighbourhood stays the window's.
  QVERIFY(mark->testAttribute(Qt::WA_TransparentForMouseEvents));
}

void AccessTest::keyFieldShowsAMarkWhileFocused() {
  CheckKeyFieldMark<trainer::TFormMain>();
  if (QTest::currentTestFailed()) return;
  CheckKeyFieldMark<editor::TFormMain>();
}

// Inside (nested) quiet scopes the text written into a field without the
// focus is not told; the focused field's text and every other event are;
// after the scopes everything is told again.
void AccessTest::quietScopesPassOnlyTheFocusedFieldsText() {
  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  auto* focused = new QLineEdit(&window);
  auto* other = new QLineEdit(&window);
  focused->setObjectName(QStringLiteral("focused"));
  other->setObjectName(QStringLiteral("other"));
  layout->addWidget(focused);
  layout->addWidget(other);
  window.show();
  window.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&window));
  focused->setFocus();
  QCOMPARE(QApplication::focusWidget(), focused);

  gui_test::AccessRecorder recorder;
  const auto toldTexts = [&recorder] {
    QStringList names;
    for (const gui_test::AccessEvent& event : recorder.Events()) {
      if (event.type == QAccessible::TextInserted || event.type == QAccessible::TextUpdated ||
          event.type == QAccessible::TextRemoved || event.type == QAccessible::TextCaretMoved)
        names << event.name;
    }
    names.removeDuplicates();
    return names;
  };
  {
    shell::QuietTextChanges outer;
    {
      shell::QuietTextChanges inner;
      other->setText(QStringLiteral("a"));
    }
    other->setText(QStringLiteral("b"));
    focused->setText(QStringLiteral("c"));
    other->setFocus();
  }
  QCOMPARE(toldTexts(), QStringList{QStringLiteral("focused")});
  QCOMPARE(recorder.LastFocus().object, other);
  QCOMPARE(other->text(), QStringLiteral("b"));
  recorder.Clear();
  focused->setText(QStringLiteral("d"));
  QCOMPARE(toldTexts(), QStringList{QStringLiteral("focused")});
}

QTEST_MAIN(AccessTest)
#include "access_test.moc"
