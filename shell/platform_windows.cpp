// The shell's platform functions on Windows.
#include "shell/platform.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <fcntl.h>
#include <io.h>

#include <QDir>
#include <cstdio>
#include <QFileInfo>
#include <QWidget>

#include "core/platform.h"
#include "shell/termination.h"

namespace shell::platform {

std::filesystem::path ToPath(const QString& path) { return std::filesystem::path(path.toStdWString()); }

QString PathText(const std::filesystem::path& path) {
  return QDir::toNativeSeparators(QString::fromStdWString(path.native()));
}

void ListPlainFiles(const std::filesystem::path& folder, const std::function<bool(std::string_view)>& wanted,
                    const std::function<void(std::string_view)>& found) {
  const std::filesystem::path pattern = core::platform::JoinName(folder, "*");
  WIN32_FIND_DATAW entry{};
  HANDLE search = FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &entry, FindExSearchNameMatch, nullptr,
                                   FIND_FIRST_EX_LARGE_FETCH);
  if (search == INVALID_HANDLE_VALUE) return;
  do {
    const DWORD attributes = entry.dwFileAttributes;
    // Hidden files: those marked hidden, and those whose names start with a
    // dot, as on Linux.
    if (entry.cFileName[0] == L'.' || (attributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_DIRECTORY)) != 0)
      continue;
    const std::string name = core::platform::NameBytes(std::filesystem::path(entry.cFileName));
    if (!wanted(name)) continue;
    // A symbolic link counts as the file it leads to.
    if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0 &&
        !core::platform::IsPlainFile(core::platform::JoinName(folder, name)))
      continue;
    found(name);
  } while (FindNextFileW(search, &entry));
  FindClose(search);
}

namespace {

// The collation of the Slovak locale, whatever the user's own: ch after h,
// č after c, numbers by their value.
constexpr const wchar_t* kSlovak = L"sk-SK";
constexpr DWORD kSortFlags = SORT_DIGITSASNUMBERS;

const wchar_t* Utf16(const QString& text) { return reinterpret_cast<const wchar_t*>(text.utf16()); }

}  // namespace

int CompareSlovak(const QString& a, const QString& b) {
  const int result = CompareStringEx(kSlovak, kSortFlags, Utf16(a), static_cast<int>(a.size()), Utf16(b),
                                     static_cast<int>(b.size()), nullptr, nullptr, 0);
  if (result == 0) return QString::compare(a, b);  // no Slovak collation at all
  return result - CSTR_EQUAL;
}

bool SlovakSortKeysUsable() {
  static const bool usable = IsValidLocaleName(kSlovak) != 0;
  return usable;
}

std::size_t AppendSlovakSortKey(const QString& text, std::string& keys) {
  const std::size_t at = keys.size();
  const int length = static_cast<int>(text.size());
  // The system's key counts its closing zero byte.
  const int needed =
      LCMapStringEx(kSlovak, LCMAP_SORTKEY | kSortFlags, Utf16(text), length, nullptr, 0, nullptr, nullptr, 0);
  std::string key(static_cast<std::size_t>(needed > 0 ? needed : 0), '\0');
  const int made = needed <= 0 ? 0
                               : LCMapStringEx(kSlovak, LCMAP_SORTKEY | kSortFlags, Utf16(text), length,
                                               reinterpret_cast<LPWSTR>(key.data()), needed, nullptr, nullptr, 0);
  key.resize(made > 0 ? static_cast<std::size_t>(made) - 1 : 0);
  // Windows promises keys that compare as bytes, not keys without a zero
  // byte inside; the listing compares keys as C strings. So bytes 0 and 1
  // are written as two bytes (1 1, 1 2), which keeps the order of any two
  // keys and leaves the closing zero the only one. (An empty key sorts
  // first.)
  keys.reserve(at + key.size() + 8);
  for (const char c : key) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte <= 1) {
      keys.push_back('\x01');
      keys.push_back(static_cast<char>(byte + 1));
    } else {
      keys.push_back(c);
    }
  }
  keys.push_back('\0');
  return at;
}

// Windows' heap returns freed memory by itself.
void ReleaseFreedMemory() {}

void UseParentConsole() {
  // Lines end in LF as on Linux, in a console, a pipe or a file alike: the
  // C library's text mode would make each "\n" a CR LF.
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
  // A handle that was given (a pipe, a file) is kept as it is.
  const auto leadsNowhere = [](DWORD which) {
    const HANDLE handle = GetStdHandle(which);
    return handle == nullptr || handle == INVALID_HANDLE_VALUE || GetFileType(handle) == FILE_TYPE_UNKNOWN;
  };
  const bool output = leadsNowhere(STD_OUTPUT_HANDLE);
  const bool error = leadsNowhere(STD_ERROR_HANDLE);
  if (!output && !error) return;
  if (!AttachConsole(ATTACH_PARENT_PROCESS)) return;
  if (output && std::freopen("CONOUT$", "wb", stdout) == nullptr) return;
  if (error) std::freopen("CONOUT$", "wb", stderr);
}

void PrepareWindowlessGui() {}

}  // namespace shell::platform

namespace shell {

// Windows asks a program to end by sending its windows WM_CLOSE (Task
// Manager's "End task", taskkill without /F, the end of a session), which
// Qt already turns into the window's close event: the program ends through
// its own closing path without any more help.
void CloseOnTerminationSignal(QWidget*) {}

}  // namespace shell
