#pragma once

#include <QString>
#include <string>
#include <vector>

namespace shell {

// A text of the test document (UTF-8, line breaks as CR LF) as a widget
// shows it, with its line breaks as "\n". QtCore only (app_files): the
// programs' models use it too.
QString DisplayText(const std::string& text);

// The lines of a line list as one text of a widget, joined by "\n".
QString DisplayLines(const std::vector<std::string>& lines);

}  // namespace shell
