#pragma once

#include <QString>

#include "shell/browser_opener.h"
#include "shell/clock.h"
#include "shell/dialogs.h"
#include "shell/file_saver.h"

namespace shell {

// What a main window receives from outside. main.cpp passes the real things
// (the tests folder of shell/tests_folder.h, message boxes, the desktop's
// browser, the system clock, the file saver); tests pass a temporary folder,
// scripted answers, a recorder, a clock with a fixed date and time and a
// saver whose write they can make fail. The window keeps the references for
// its whole life. The editor reads the clock for the date a save writes, the
// trainer for the time a run ends.
struct Seams {
  QString testsFolder;
  Dialogs& dialogs;
  BrowserOpener& browser;
  Clock& clock = SystemClock::Shared();
  FileSaver& files = FileSaver::Shared();
};

}  // namespace shell
