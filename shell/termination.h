#pragma once

class QWidget;

namespace shell {

// Closes `window` when the process is asked to end (SIGTERM, SIGINT, SIGHUP),
// the way a click on its close button does, so that the program ends through
// its own closing path instead of being cut off. Call once, after the window
// exists; the window must outlive the event loop.
void CloseOnTerminationSignal(QWidget* window);

}  // namespace shell
