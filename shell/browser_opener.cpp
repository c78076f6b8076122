/*
 * Trims the address, lets Qt fill in a missing scheme and silently drops invalid input.
 */
#include "shell/browser_opener.h"

#include <QDesktopServices>
#include <QUrl>

namespace shell {

void DesktopBrowserOpener::Open(const QString& address) {
  const QUrl url = QUrl::fromUserInput(address.trimmed());
  if (url.isValid()) QDesktopServices::openUrl(url);
}

}  // namespace shell
