// Drives a program of the unpacked bundle (or of the installed Debian
// package) from inside, the way a person would with the keyboard: loaded
// into Zentavo or Brovana with LD_PRELOAD, it writes "program <path>" with
// the program file's path, waits for the main window and then
//   - both programs: writes "listed <name>" for every item of the test list;
//   - Zentavo: opens every listed test with Enter and writes "opened <name>"
//     when the editor holds it, editable;
//   - Brovana: opens every listed test, starts it with F9, answers every
//     question with A and Enter, and writes "score <name> <score>" from the
//     results page;
//   - both programs: asks for the printers, which loads the print support
//     plugin, and writes "printing <path>" with the path it was loaded from.
// Anything else (a message box, a page that does not come, a step that does
// not take) is written as a line "FAIL ..."; in the end the window is closed,
// so the program ends through its own closing path. The lines go to the file
// named by BUNDLE_PROBE_REPORT; without it the probe does nothing.
//
// The probe links Qt's widgets and print support only: in the bundle it runs
// on the bundle's own Qt, which the program has loaded before it.

#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPrinterInfo>
#include <QTimer>
#include <QTreeView>
#include <QtTest/qtestspontaneevent.h>

#include <functional>

// The shortcut check that a key press from the keyboard passes first (Qt
// GUI; Qt Test sends its keys through it too).
Q_GUI_EXPORT bool qt_sendShortcutOverrideEvent(QObject* o, ulong timestamp, int k, Qt::KeyboardModifiers mods,
                                               const QString& text, bool autorep, ushort count);

namespace {

class Probe : public QObject {
 public:
  // Owned by the application object, which ends with the program.
  Probe(const QString& reportPath, QObject* application) : QObject(application), report_(reportPath) {}

  void Run() {
    if (!report_.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) return;
    // A message box is a failure: it is written down and closed, so the
    // probe goes on (the box runs its own event loop, where this timer
    // still fires).
    connect(&watch_, &QTimer::timeout, this, [this] {
      QWidget* modal = QApplication::activeModalWidget();
      if (modal == nullptr) return;
      auto* box = qobject_cast<QMessageBox*>(modal);
      Fail(QStringLiteral("message box: ") + (box != nullptr ? box->text() : modal->objectName()));
      modal->close();
    });
    watch_.start(50);
    Write(QStringLiteral("program ") + QCoreApplication::applicationFilePath());
    trainer_ = QApplication::applicationName() == QStringLiteral("Brovana");
    if (!WaitFor([this] { return FindWindow(); }, 15000)) {
      Fail(QStringLiteral("no active main window with a test list"));
    } else {
      Exercise();
      CheckPrinting();
    }
    report_.close();
    watch_.stop();
    if (window_ != nullptr) window_->close();
    else QApplication::exit(1);
  }

 private:
  bool FindWindow() {
    for (QWidget* top : QApplication::topLevelWidgets()) {
      auto* list = top->findChild<QTreeView*>(QStringLiteral("tvTest"));
      // Built in full: the last page exists (the pages are built after the
      // first frame) and the window has the keyboard.
      if (list != nullptr && top->isVisible() && top->isActiveWindow() &&
          top->findChild<QWidget*>(QStringLiteral("pnlEvaluation")) != nullptr) {
        window_ = top;
        list_ = list;
        return true;
      }
    }
    return false;
  }

  void Exercise() {
    QStringList names;
    const QAbstractItemModel* rows = list_->model();
    for (int i = 0; i < rows->rowCount(); ++i) names << rows->index(i, 0).data().toString();
    for (const QString& name : names) Write(QStringLiteral("listed ") + name);
    for (int i = 0; i < names.size(); ++i) {
      list_->setFocus();
      list_->setCurrentIndex(rows->index(i, 0));
      Key(Qt::Key_Return, QStringLiteral("\r"));
      if (trainer_) RunTest(names[i]);
      else CheckOpened(names[i]);
    }
  }

  // Real printers come through Qt's CUPS plugin: without it the print
  // dialogue offers a PDF file alone. Asking for the printers loads it.
  void CheckPrinting() {
    QPrinterInfo::availablePrinterNames();
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly | QIODevice::Text)) {
      Fail(QStringLiteral("cannot read /proc/self/maps"));
      return;
    }
    const QString plugin = QStringLiteral("/libcupsprintersupport.so");
    for (const QString& line : QString::fromUtf8(maps.readAll()).split(QLatin1Char('\n'))) {
      const qsizetype path = line.indexOf(QLatin1Char('/'));
      if (path >= 0 && line.endsWith(plugin)) {
        Write(QStringLiteral("printing ") + line.mid(path));
        return;
      }
    }
    Fail(QStringLiteral("the print support plugin was not loaded"));
  }

  void CheckOpened(const QString& name) {
    auto* file = Child<QLineEdit>("edtTestFile");
    auto* testName = Child<QLineEdit>("edtTestName");
    if (file == nullptr || testName == nullptr) return;
    if (WaitFor([&] { return file->text() == name && testName->isEnabled() && !testName->isReadOnly(); }, 5000))
      Write(QStringLiteral("opened ") + name);
    else
      Fail(QStringLiteral("the editor did not open %1 for editing (file field \"%2\")").arg(name, file->text()));
  }

  void RunTest(const QString& name) {
    auto* testName = Child<QLabel>("lblTestName1");
    auto* instructions = Child<QWidget>("pnlInstructions");
    auto* number = Child<QLabel>("lblQuestionNum1");
    auto* results = Child<QWidget>("pnlEvaluation");
    auto* score = Child<QLabel>("lblScore");
    if (!testName || !instructions || !number || !results || !score) return;
    // A loaded test shows its instructions.
    if (!WaitFor([&] { return instructions->isVisible() && !testName->text().isEmpty(); }, 5000)) {
      Fail(QStringLiteral("%1 was not loaded").arg(name));
      return;
    }
    Key(Qt::Key_F9, QString());
    // Each question in turn, until the results page shows.
    for (int question = 1; question <= 20; ++question) {
      const QString shown = QString::number(question) + QLatin1Char('.');
      if (!WaitFor([&] { return results->isVisible() || (number->isVisible() && number->text() == shown); }, 5000)) {
        Fail(QStringLiteral("%1: question %2 was not shown").arg(name).arg(question));
        return;
      }
      if (results->isVisible()) {
        Write(QStringLiteral("score %1 %2").arg(name, score->text()));
        return;
      }
      Key(Qt::Key_A, QStringLiteral("a"));
      Key(Qt::Key_Return, QStringLiteral("\r"));
    }
    if (WaitFor([&] { return results->isVisible(); }, 5000))
      Write(QStringLiteral("score %1 %2").arg(name, score->text()));
    else
      Fail(QStringLiteral("%1: no results after 20 questions").arg(name));
  }

  // The named control of the window; its absence is a failure.
  template <typename T>
  T* Child(const char* name) {
    T* child = window_->findChild<T*>(QString::fromLatin1(name));
    if (child == nullptr) Fail(QStringLiteral("the window has no %1").arg(QString::fromLatin1(name)));
    return child;
  }

  // A key's press and release in the control that has the focus, sent as Qt
  // Test sends them: the press passes the shortcut check first.
  void Key(Qt::Key key, const QString& text) {
    QWidget* target = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : window_.data();
    for (const bool press : {true, false}) {
      QKeyEvent event(press ? QEvent::KeyPress : QEvent::KeyRelease, key, Qt::NoModifier, text);
      QSpontaneKeyEvent::setSpontaneous(&event);
      if (press && qt_sendShortcutOverrideEvent(target, event.timestamp(), key, Qt::NoModifier, text, false, 1))
        continue;
      QApplication::instance()->notify(target, &event);
    }
    QApplication::processEvents();
  }

  static bool WaitFor(const std::function<bool()>& done, int milliseconds) {
    QDeadlineTimer deadline(milliseconds);
    while (!done()) {
      if (deadline.hasExpired()) return false;
      QApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
  }

  void Write(const QString& line) {
    report_.write((line + QLatin1Char('\n')).toUtf8());
    report_.flush();
  }
  void Fail(const QString& why) { Write(QStringLiteral("FAIL ") + why); }

  QFile report_;
  QTimer watch_;
  bool trainer_ = false;
  QPointer<QWidget> window_;
  QTreeView* list_ = nullptr;
};

// Runs when the program creates its application object.
void StartProbe() {
  const QString report = qEnvironmentVariable("BUNDLE_PROBE_REPORT");
  if (report.isEmpty()) return;
  auto* probe = new Probe(report, QCoreApplication::instance());
  QTimer::singleShot(0, probe, [probe] { probe->Run(); });
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(StartProbe)
