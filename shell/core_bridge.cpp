/*
 * Forwards path conversions to the platform layer and maps read results to the Slovak messages for
 * the user.
 */
#include "shell/core_bridge.h"

#include <QStringList>

#include "shell/platform.h"

namespace shell {

std::filesystem::path ToPath(const QString& path) { return platform::ToPath(path); }

QString PathText(const std::filesystem::path& path) { return platform::PathText(path); }

QString ReadFailureText(core::DecryptResult result) {
  switch (result) {
    case core::DecryptResult::Ok:
      return QString();
    case core::DecryptResult::Unreadable:
      return QStringLiteral("Súbor sa nedá prečítať.");
    case core::DecryptResult::Changed:
    case core::DecryptResult::Empty:
    case core::DecryptResult::TooLarge:
      return QStringLiteral("Súbor bol zmenený");
  }
  // Reached only by a value with no case above; without it the function would end without
  // returning a string.
  return QStringLiteral("Súbor bol zmenený");
}

}  // namespace shell
