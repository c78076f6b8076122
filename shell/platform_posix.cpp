// The shell's platform functions on Linux and other POSIX systems.
#include "shell/platform.h"

#include <dirent.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <unicode/ucol.h>

#include <QCollator>
#include <QFile>
#include <QLocale>
#include <QSocketNotifier>
#include <QWidget>
#include <csignal>
#include <cstdint>

#include "core/platform.h"
#include "shell/termination.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace shell::platform {

std::filesystem::path ToPath(const QString& path) {
  return std::filesystem::path(QFile::encodeName(path).toStdString());
}

QString PathText(const std::filesystem::path& path) {
  // Bytes that are not UTF-8 show as replacement characters.
  return QString::fromUtf8(path.native().data(), static_cast<qsizetype>(path.native().size()));
}

void ListPlainFiles(const std::filesystem::path& folder, const std::function<bool(std::string_view)>& wanted,
                    const std::function<void(std::string_view)>& found) {
  DIR* entries = ::opendir(folder.c_str());
  if (entries == nullptr) return;
  while (const dirent* entry = ::readdir(entries)) {
    const std::string_view name = entry->d_name;
    // Hidden files start with a dot.
    if (name.empty() || name.front() == '.' || !wanted(name)) continue;
    // Where the folder does not tell the kind, or the entry is a link, the
    // file itself is asked.
    const unsigned char kind = entry->d_type;
    const bool plain = kind == DT_REG || ((kind == DT_LNK || kind == DT_UNKNOWN) &&
                                         core::platform::IsPlainFile(core::platform::JoinName(folder, name)));
    if (plain) found(name);
  }
  ::closedir(entries);
}

namespace {

// The list's order through QCollator. The collator is made once; making one
// loads the language's rules.
const QCollator& SlovakCollator() {
  static const QCollator collator = [] {
    QCollator made{QLocale(QLocale::Slovak, QLocale::Slovakia)};
    made.setNumericMode(true);
    return made;
  }();
  return collator;
}

// The same collation as SlovakCollator, used through ICU itself to make
// sort keys: QCollatorSortKey keeps each key in two allocations of its own
// and hides its bytes, where a listing wants all keys in one block and a
// cheap first look at each. The settings are the ones QCollator gives ICU
// (tests/gui/test_listing_test.cpp checks the order against QCollator).
class SortKeyMaker {
 public:
  SortKeyMaker() {
    UErrorCode status = U_ZERO_ERROR;
    collator_ = ucol_open("sk_SK", &status);
    if (U_FAILURE(status)) {
      collator_ = nullptr;
      return;
    }
    ucol_setAttribute(collator_, UCOL_NORMALIZATION_MODE, UCOL_ON, &status);
    ucol_setAttribute(collator_, UCOL_STRENGTH, UCOL_DEFAULT_STRENGTH, &status);
    ucol_setAttribute(collator_, UCOL_NUMERIC_COLLATION, UCOL_ON, &status);
    ucol_setAttribute(collator_, UCOL_ALTERNATE_HANDLING, UCOL_NON_IGNORABLE, &status);
    if (U_FAILURE(status)) {
      ucol_close(collator_);
      collator_ = nullptr;
    }
  }
  ~SortKeyMaker() {
    if (collator_ != nullptr) ucol_close(collator_);
  }
  SortKeyMaker(const SortKeyMaker&) = delete;
  SortKeyMaker& operator=(const SortKeyMaker&) = delete;

  bool Usable() const { return collator_ != nullptr; }

  std::size_t Append(const QString& text, std::string& keys) const {
    const auto* utf16 = reinterpret_cast<const UChar*>(text.utf16());
    const auto length = static_cast<int32_t>(text.size());
    const std::size_t at = keys.size();
    // Most keys take under three bytes a character; a longer one is made again.
    std::size_t room = 3 * static_cast<std::size_t>(length) + 16;
    for (;;) {
      keys.resize(at + room);
      const int32_t needed = ucol_getSortKey(collator_, utf16, length,
                                             reinterpret_cast<uint8_t*>(keys.data() + at),
                                             static_cast<int32_t>(room));
      if (needed <= 0) {  // not expected of ICU; an empty key sorts first
        keys.resize(at);
        keys.push_back('\0');
        return at;
      }
      if (static_cast<std::size_t>(needed) <= room) {
        keys.resize(at + static_cast<std::size_t>(needed));
        return at;
      }
      room = static_cast<std::size_t>(needed);
    }
  }

 private:
  UCollator* collator_ = nullptr;
};

const SortKeyMaker& SlovakSortKeys() {
  static const SortKeyMaker maker;
  return maker;
}

}  // namespace

int CompareSlovak(const QString& a, const QString& b) { return SlovakCollator().compare(a, b); }

bool SlovakSortKeysUsable() { return SlovakSortKeys().Usable(); }

std::size_t AppendSlovakSortKey(const QString& text, std::string& keys) { return SlovakSortKeys().Append(text, keys); }

void ReleaseFreedMemory() {
#if defined(__GLIBC__)
  ::malloc_trim(0);
#endif
}

void UseParentConsole() {}

void PrepareWindowlessGui() {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
}

}  // namespace shell::platform

namespace shell {

namespace {

// A signal handler may only do async-signal-safe work: it writes one byte
// into a socket, and the event loop reads it and closes the window.
int signalSockets[2] = {-1, -1};

void OnSignal(int) {
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = ::write(signalSockets[0], &byte, 1);
}

}  // namespace

void CloseOnTerminationSignal(QWidget* window) {
  if (signalSockets[0] >= 0) return;
  if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalSockets) != 0) return;

  auto* notifier = new QSocketNotifier(signalSockets[1], QSocketNotifier::Read, window);
  QObject::connect(notifier, &QSocketNotifier::activated, window, [window] {
    char byte = 0;
    [[maybe_unused]] const ssize_t read = ::read(signalSockets[1], &byte, 1);
    window->close();
  });

  struct sigaction action = {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int signal : {SIGTERM, SIGINT, SIGHUP}) sigaction(signal, &action, nullptr);
}

}  // namespace shell
