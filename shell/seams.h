#pragma once

#include <QString>

#include "shell/browser_opener.h"
#include "shell/dialogs.h"

namespace shell {

// What a main window receives from outside. main.cpp passes the real things
// (the program's folder followed by "Tests", message boxes, the desktop's
// browser); tests pass a temporary folder, scripted answers and a recorder.
// The window keeps the references for its whole life.
struct Seams {
  QString testsFolder;
  Dialogs& dialogs;
  BrowserOpener& browser;
};

}  // namespace shell
