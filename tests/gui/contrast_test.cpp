// Every text both programs show can be read: on every page, each visible
// control that carries text has at least 4.5:1 contrast between its text
// and what is behind it (WCAG AA for normal text), in the active and the
// inactive window.
//
// The colours are the ones the widgets are drawn with, after their style
// sheets are applied: a control's own palette for its text; for the
// background, its own colour where it paints one (text boxes, buttons, list
// rows) or else the colour of the nearest parent that fills its background.
//
// Disabled controls are left out: WCAG exempts inactive components, and
// their greyed text says that they cannot be used. The editor's locked
// information fields are disabled yet carry real information; the access
// test holds them to the same 4.5:1.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QToolButton>
#include <QtTest>
#include <cmath>

#include "editor/form_main.h"
#include "contrast_ratio.h"
#include "test_files.h"
#include "test_seams.h"
#include "trainer/form_main.h"

namespace {

// A widget's name for the report: its object name, or its class and text.
QString Describe(const QWidget* widget, const QString& text) {
  QString name = widget->objectName();
  if (name.isEmpty()) name = QString::fromLatin1(widget->metaObject()->className());
  if (!text.isEmpty()) name += QStringLiteral(" \"%1\"").arg(text.left(30));
  return name;
}

// The colour behind a widget that paints no background of its own: the
// nearest one up the parents that fills its background (a window always
// does).
QColor BackgroundBehind(const QWidget* widget, QPalette::ColorGroup group) {
  for (const QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
    if (w->autoFillBackground() || w->isWindow()) return w->palette().color(group, w->backgroundRole());
  }
  return Qt::white;
}

// Collects every text of a shown window whose contrast is below 4.5:1.
class ContrastCheck {
 public:
  explicit ContrastCheck(QString page) : page_(std::move(page)) {}

  void Check(const QWidget* widget, const QString& what, const QColor& text, const QColor& back) {
    ++checked_;
    const double ratio = gui_test::ContrastRatio(text, back);
    if (ratio < 4.5) {
      failures_ << QStringLiteral("%1: %2 text %3 on %4 is %5:1")
                       .arg(page_, Describe(widget, what), text.name(), back.name())
                       .arg(ratio, 0, 'f', 2);
    }
  }

  // Every shown, enabled control of `root` that carries text.
  void Walk(QWidget* root) {
    for (QWidget* widget : root->findChildren<QWidget*>()) {
      if (!widget->isVisible() || !widget->isEnabled()) continue;
      widget->ensurePolished();
      for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) Control(widget, group);
    }
  }

  // The items of a menu, plain and selected (the menu draws its items'
  // text on its base colour).
  void Menu(QMenu* menu) {
    menu->ensurePolished();
    const QPalette palette = menu->palette();
    for (QAction* item : menu->actions()) {
      if (item->isSeparator() || !item->isEnabled() || item->text().isEmpty()) continue;
      for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        Check(menu, item->text(), palette.color(group, QPalette::Text), palette.color(group, QPalette::Base));
        Check(menu, item->text() + QStringLiteral(" (vybraná)"), palette.color(group, QPalette::HighlightedText),
              palette.color(group, QPalette::Highlight));
      }
    }
  }

  QStringList failures() const { return failures_; }
  int checked() const { return checked_; }

 private:
  void Control(QWidget* widget, QPalette::ColorGroup group) {
    const QPalette palette = widget->palette();
    const auto colour = [&](QPalette::ColorRole role) { return palette.color(group, role); };
    if (auto* label = qobject_cast<QLabel*>(widget)) {
      if (label->text().isEmpty()) return;
      const QColor back =
          label->autoFillBackground() ? colour(label->backgroundRole()) : BackgroundBehind(label, group);
      Check(label, label->text(), colour(label->foregroundRole()), back);
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
      if (button->text().isEmpty()) return;
      // Push buttons and raised tool buttons paint their own face; radio
      // buttons, check boxes and flat tool buttons show what is behind.
      auto* tool = qobject_cast<QToolButton*>(button);
      const bool ownFace = qobject_cast<QPushButton*>(button) != nullptr ||
                           (tool != nullptr && !tool->autoRaise() && button->styleSheet().isEmpty());
      Check(button, button->text(), colour(button->foregroundRole()),
            ownFace ? colour(QPalette::Button) : BackgroundBehind(button, group));
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
      if (combo->isEditable()) Check(combo, combo->currentText(), colour(QPalette::Text), colour(QPalette::Base));
      else Check(combo, combo->currentText(), colour(QPalette::ButtonText), colour(QPalette::Button));
      // Its list, when it drops down: the rows and the chosen one.
      const QPalette list = combo->view()->palette();
      Check(combo, QStringLiteral("(zoznam)"), list.color(group, QPalette::Text), list.color(group, QPalette::Base));
      Check(combo, QStringLiteral("(zoznam, vybraný riadok)"), list.color(group, QPalette::HighlightedText),
            list.color(group, QPalette::Highlight));
    } else if (qobject_cast<QLineEdit*>(widget) != nullptr || qobject_cast<QAbstractSpinBox*>(widget) != nullptr) {
      const auto* edit = qobject_cast<QLineEdit*>(widget);
      // The key field shows no text: while it has the focus it is a white
      // mark, white on white on purpose. A spin box's own line is checked
      // with the box.
      if (widget->objectName() == QStringLiteral("edtKeyUp") ||
          qobject_cast<QAbstractSpinBox*>(widget->parentWidget()) != nullptr)
        return;
      Check(widget, edit != nullptr ? edit->text() : QString(), colour(QPalette::Text), colour(QPalette::Base));
      const QColor selected = colour(QPalette::HighlightedText);
      Check(widget, QStringLiteral("(vybraný text)"), selected, colour(QPalette::Highlight));
    } else if (qobject_cast<QPlainTextEdit*>(widget) != nullptr || qobject_cast<QTextEdit*>(widget) != nullptr) {
      auto* area = static_cast<QAbstractScrollArea*>(widget);
      const QPalette view = area->viewport()->palette();
      Check(widget, QString(), view.color(group, QPalette::Text), view.color(group, QPalette::Base));
      Check(widget, QStringLiteral("(vybraný text)"), view.color(group, QPalette::HighlightedText),
            view.color(group, QPalette::Highlight));
    } else if (auto* header = qobject_cast<QHeaderView*>(widget)) {
      Check(header, QString(), colour(QPalette::ButtonText), colour(QPalette::Button));
    } else if (auto* view = qobject_cast<QAbstractItemView*>(widget)) {
      Rows(view, group);
    }
  }

  // Each shown row of a list, tree or table: its own colours where it has
  // them, else the view's; and the selected row's.
  void Rows(QAbstractItemView* view, QPalette::ColorGroup group) {
    const QAbstractItemModel* model = view->model();
    if (model == nullptr) return;
    const QPalette palette = view->viewport()->palette();
    for (int row = 0; row < model->rowCount(); ++row) {
      for (int column = 0; column < model->columnCount(); ++column) {
        const QModelIndex index = model->index(row, column);
        if (!view->visualRect(index).intersects(view->viewport()->rect())) continue;
        const QString text = index.data(Qt::DisplayRole).toString();
        if (text.isEmpty()) continue;
        const QVariant fore = index.data(Qt::ForegroundRole);
        const QVariant back = index.data(Qt::BackgroundRole);
        Check(view, text, fore.isValid() ? fore.value<QBrush>().color() : palette.color(group, QPalette::Text),
              back.isValid() ? back.value<QBrush>().color() : palette.color(group, QPalette::Base));
      }
    }
    if (view->selectionMode() != QAbstractItemView::NoSelection && model->rowCount() > 0)
      Check(view, QStringLiteral("(vybraný riadok)"), palette.color(group, QPalette::HighlightedText),
            palette.color(group, QPalette::Highlight));
  }

  QString page_;
  QStringList failures_;
  int checked_ = 0;
};

core::PlainTest MakeTest() {
  return gui_test::MakePlainTest(
      3, "Zemepis", "Zentavo 1.0", "123", [](int n, int i) { return "Odpoveď " + std::to_string(n * 10 + i); },
      {"Nedostatočne", "Dostatočne", "Dobre", "Chválitebne", "Výborne"});
}

void WriteSample(const QString& folder) { gui_test::WriteTest(folder, "t.test", MakeTest()); }

// Checks the shown page of `fx` and the menus (the pop-up menu and the
// hidden main menu, whose items the keys choose), adding failures.
template <typename Window>
void CheckPage(gui_test::WindowFixture<Window>& fx, QStringList& failures, int& checked) {
  QApplication::processEvents();
  ContrastCheck check(gui_test::VisiblePage(fx));
  check.Walk(&fx.window);
  for (QMenu* menu : fx.window.template findChildren<QMenu*>()) check.Menu(menu);
  failures << check.failures();
  checked += check.checked();
}

}  // namespace

class ContrastTest : public QObject {
  Q_OBJECT

 private slots:
  void everyTextOfTheTrainerIsReadable();
  void everyTextOfTheEditorIsReadable();
  void aFaintTextIsFound();
};

void ContrastTest::everyTextOfTheTrainerIsReadable() {
  gui_test::WindowFixture<trainer::TFormMain> fx(WriteSample);
  QVERIFY(fx.ready);
  gui_test::OpenByEnter(fx, "t");
  QStringList failures;
  int checked = 0;
  for (const Qt::Key key : {Qt::Key_F8, Qt::Key_F1, Qt::Key_F2, Qt::Key_F3, Qt::Key_F4}) {
    fx.Key(Qt::Key_Escape);
    fx.Key(key);
    CheckPage(fx, failures, checked);
  }
  // A run: a question, the results, the review of the answers.
  fx.Key(Qt::Key_F9);
  QCOMPARE(gui_test::VisiblePage(fx), QStringLiteral("pnlQuestions"));
  fx.Key(Qt::Key_B);
  CheckPage(fx, failures, checked);
  for (int q = 0; q < 3; ++q) {
    fx.Key(Qt::Key_B);
    fx.Key(Qt::Key_Return);
  }
  QCOMPARE(gui_test::VisiblePage(fx), QStringLiteral("pnlEvaluation"));
  CheckPage(fx, failures, checked);
  QTest::mouseClick(fx.Find<QWidget>("lblToReview"), Qt::LeftButton);
  QVERIFY(gui_test::VisiblePage(fx) != QStringLiteral("pnlEvaluation"));
  CheckPage(fx, failures, checked);
  QVERIFY(checked > 100);
  QVERIFY2(failures.isEmpty(), qPrintable(QLatin1Char('\n') + failures.join(QLatin1Char('\n'))));
}

void ContrastTest::everyTextOfTheEditorIsReadable() {
  gui_test::WindowFixture<editor::TFormMain> fx(WriteSample);
  QVERIFY(fx.ready);
  gui_test::OpenByEnter(fx, "t");
  QStringList failures;
  int checked = 0;
  for (const Qt::Key key : {Qt::Key_F8, Qt::Key_F1, Qt::Key_F2, Qt::Key_F3, Qt::Key_F4, Qt::Key_F5, Qt::Key_F6}) {
    fx.Key(Qt::Key_Escape);
    fx.Key(key);
    CheckPage(fx, failures, checked);
  }
  QVERIFY(checked > 100);
  QVERIFY2(failures.isEmpty(), qPrintable(QLatin1Char('\n') + failures.join(QLatin1Char('\n'))));
}

// The check itself: a label made faint on a shown page is reported by name
// with its two colours.
void ContrastTest::aFaintTextIsFound() {
  gui_test::WindowFixture<trainer::TFormMain> fx;
  QVERIFY(fx.ready);
  auto* label = new QLabel(QStringLiteral("Slabý text"), fx.Find<QWidget>("pnlIntro"));
  label->setObjectName(QStringLiteral("lblFaint"));
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, QColor(170, 170, 170));
  label->setPalette(palette);
  label->show();
  ContrastCheck check(QStringLiteral("pnlIntro"));
  check.Walk(&fx.window);
  const QStringList faint = check.failures().filter(QStringLiteral("lblFaint"));
  QCOMPARE(faint.size(), 2);  // the active and the inactive window
  QVERIFY2(faint.first().contains(QStringLiteral("#aaaaaa")), qPrintable(faint.first()));
  // Disabled, it is exempt.
  label->setEnabled(false);
  ContrastCheck again(QStringLiteral("pnlIntro"));
  again.Walk(&fx.window);
  QVERIFY(!again.failures().join('\n').contains(QStringLiteral("lblFaint")));
}

QTEST_MAIN(ContrastTest)
#include "contrast_test.moc"
