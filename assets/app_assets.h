#pragma once

#include <QString>

// The artwork and fixed texts live as Qt resources under ":/art/" and
// ":/texts/" (see CMakeLists.txt). Pictures open directly by their path with
// QIcon, QPixmap or QSvgRenderer; texts are read with the helper below.
namespace app_assets {

// The whole UTF-8 text of a resource such as ":/texts/license.txt", with its
// lines separated by "\n". An empty string when the resource does not exist.
QString readText(const QString& resourcePath);

} // namespace app_assets
