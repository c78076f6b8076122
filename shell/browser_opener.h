#pragma once

#include <QString>

namespace shell {

// Opens a web address in the default browser. Whether that worked is not
// reported to the user, so the interface returns nothing.
class BrowserOpener {
 public:
  virtual ~BrowserOpener() = default;
  virtual void Open(const QString& address) = 0;
};

// The real opener: QDesktopServices.
class DesktopBrowserOpener final : public BrowserOpener {
 public:
  void Open(const QString& address) override;
};

}  // namespace shell
