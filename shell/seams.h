#pragma once

#include <QString>

#include "shell/browser_opener.h"
#include "shell/clock.h"
#include "shell/dialogs.h"

namespace shell {

// What a main window receives from outside. main.cpp passes the real things
// (the tests folder of shell/tests_folder.h, message boxes, the desktop's
// browser, the system clock); tests pass a temporary folder, scripted
// answers, a recorder and a clock with a fixed date. The window keeps the
// references for its whole life. Only the editor reads the clock.
struct Seams {
  QString testsFolder;
  Dialogs& dialogs;
  BrowserOpener& browser;
  Clock& clock = SystemClock::Shared();
};

}  // namespace shell
