// The core's platform functions on Windows: wide (UTF-16) paths throughout,
// never the ANSI file functions, so that any Unicode file name opens.
#include "core/platform.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <array>

#include "core/text_file.h"
#include "core/utf8.h"

namespace core::platform {
namespace {

constexpr char32_t kReplacementChar = 0xFFFD;

std::wstring Wide(std::string_view utf8) {
  if (utf8.empty()) return {};
  const int size = static_cast<int>(utf8.size());
  const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, wide.data(), length);
  return wide;
}

std::string Utf8(std::wstring_view wide) {
  if (wide.empty()) return {};
  const int size = static_cast<int>(wide.size());
  const int length = WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<std::size_t>(length), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, utf8.data(), length, nullptr, nullptr);
  return utf8;
}

// A plain file read with ReadFile straight into the caller's buffer.
class FileSource final : public ByteSource {
 public:
  FileSource(HANDLE file, std::optional<std::size_t> size) : file_(file), size_(size) {}
  ~FileSource() override { CloseHandle(file_); }
  FileSource(const FileSource&) = delete;
  FileSource& operator=(const FileSource&) = delete;

  std::optional<std::size_t> Read(char* buffer, std::size_t size) override {
    // ReadFile takes at most 4 GB minus one at a time; the caller asks again.
    const DWORD wanted = size > 0x7FFFFFFFu ? 0x7FFFFFFFu : static_cast<DWORD>(size);
    DWORD count = 0;
    if (!ReadFile(file_, buffer, wanted, &count, nullptr)) return std::nullopt;
    return static_cast<std::size_t>(count);
  }

  std::optional<std::size_t> SizeHint() const override { return size_; }

 private:
  HANDLE file_;
  std::optional<std::size_t> size_;
};

// Each byte's character in a single-byte ANSI code page: undefined bytes
// get U+FFFD, as on Linux. Windows gives a byte that its code page leaves
// undefined (0x81 in Windows-1250) the C1 control character of the same
// number, which no text in such a code page means.
std::array<char32_t, 256> SingleByteTable(UINT codePage) {
  std::array<char32_t, 256> table{};
  for (int byte = 0; byte < 256; ++byte) {
    const char in = static_cast<char>(byte);
    wchar_t out[2] = {};
    const int made = MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, &in, 1, out, 2);
    const auto character = static_cast<char32_t>(out[0]);
    const bool control = byte >= 0x80 && character >= 0x80 && character <= 0x9F;
    table[static_cast<std::size_t>(byte)] = made == 1 && !control ? character : kReplacementChar;
  }
  return table;
}

}  // namespace

std::unique_ptr<ByteSource> OpenFileForReading(const std::filesystem::path& path) {
  // Share modes as other programs expect of a reader: the file may be
  // written, renamed or deleted by another program meanwhile.
  HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                            nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return nullptr;
  // A folder does not open without FILE_FLAG_BACKUP_SEMANTICS; a device or a
  // pipe is no disk file.
  BY_HANDLE_FILE_INFORMATION info{};
  if (GetFileType(file) != FILE_TYPE_DISK || !GetFileInformationByHandle(file, &info) ||
      (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    CloseHandle(file);
    return nullptr;
  }
  const unsigned long long bytes = (static_cast<unsigned long long>(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
  std::optional<std::size_t> size;
  if (bytes > 0) size = static_cast<std::size_t>(bytes);
  return std::make_unique<FileSource>(file, size);
}

bool IsPlainFile(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

std::string AnsiToUtf8(std::string_view bytes) {
  // A process keeps its ANSI code page for its whole life.
  static const UINT codePage = GetACP();
  static const bool singleByte = [] {
    CPINFO info{};
    return GetCPInfo(codePage, &info) && info.MaxCharSize == 1;
  }();
  if (singleByte) {
    static const std::array<char32_t, 256> chars = SingleByteTable(codePage);
    std::string out;
    out.reserve(bytes.size() * 2);
    for (const char c : bytes) utf8::Append(out, chars[static_cast<unsigned char>(c)]);
    return out;
  }
  // A double-byte code page (Chinese, Japanese, Korean systems): Windows
  // decodes the whole text, putting its own replacement where it must.
  if (bytes.empty()) return {};
  const int size = static_cast<int>(bytes.size());
  const int length = MultiByteToWideChar(codePage, 0, bytes.data(), size, nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(codePage, 0, bytes.data(), size, wide.data(), length);
  return Utf8(wide);
}

std::filesystem::path JoinName(const std::filesystem::path& folder, std::string_view name) {
  const std::wstring& where = folder.native();
  std::wstring path;
  const std::wstring wideName = Wide(name);
  const bool separator = !where.empty() && where.back() != L'\\' && where.back() != L'/';
  path.reserve(where.size() + (separator ? 1 : 0) + wideName.size());
  path.append(where);
  if (separator) path.push_back(L'\\');
  path.append(wideName);
  return std::filesystem::path(std::move(path));
}

std::string NameBytes(const std::filesystem::path& name) { return Utf8(name.native()); }

}  // namespace core::platform
