// The core's platform functions on Linux and other POSIX systems.
#include "core/platform.h"

#include <fcntl.h>
#include <iconv.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "core/text_file.h"
#include "core/utf8.h"

namespace core::platform {
namespace {

constexpr char32_t kReplacementChar = 0xFFFD;

// A plain file read with the system's own calls straight into the caller's
// buffer.
class FileSource final : public ByteSource {
 public:
  FileSource(int descriptor, std::optional<std::size_t> size) : descriptor_(descriptor), size_(size) {}
  ~FileSource() override { ::close(descriptor_); }
  FileSource(const FileSource&) = delete;
  FileSource& operator=(const FileSource&) = delete;

  std::optional<std::size_t> Read(char* buffer, std::size_t size) override {
    for (;;) {
      const ssize_t count = ::read(descriptor_, buffer, size);
      if (count >= 0) return static_cast<std::size_t>(count);
      if (errno != EINTR) return std::nullopt;
    }
  }

  std::optional<std::size_t> SizeHint() const override { return size_; }

 private:
  int descriptor_;
  std::optional<std::size_t> size_;
};

}  // namespace

std::unique_ptr<ByteSource> OpenFileForReading(const std::filesystem::path& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return nullptr;
  const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) return nullptr;
  std::optional<std::size_t> size;
  if (info.st_size > 0) size = static_cast<std::size_t>(info.st_size);
  return std::make_unique<FileSource>(descriptor, size);
}

bool IsPlainFile(const std::filesystem::path& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// Windows-1250 through the C library's iconv. A byte that the code page
// leaves undefined becomes U+FFFD and decoding goes on after it.
std::string AnsiToUtf8(std::string_view bytes) {
  iconv_t cd = iconv_open("UTF-8", "WINDOWS-1250");
  if (cd == reinterpret_cast<iconv_t>(-1)) cd = iconv_open("UTF-8", "CP1250");
  if (cd == reinterpret_cast<iconv_t>(-1)) {
    // No converter at all: keep ASCII, mark everything else as undecodable.
    std::string out;
    for (char c : bytes)
      (static_cast<unsigned char>(c) < 0x80) ? void(out += c) : utf8::Append(out, kReplacementChar);
    return out;
  }

  std::string out;
  out.reserve(bytes.size() * 2);
  std::string in_copy(bytes);  // iconv takes a non-const input pointer
  char* in = in_copy.data();
  std::size_t in_left = in_copy.size();
  char buffer[4096];
  while (in_left > 0) {
    char* dst = buffer;
    std::size_t dst_left = sizeof buffer;
    const std::size_t rc = iconv(cd, &in, &in_left, &dst, &dst_left);
    out.append(buffer, static_cast<std::size_t>(dst - buffer));
    if (rc != static_cast<std::size_t>(-1)) continue;
    if (errno == E2BIG) continue;
    // EILSEQ or EINVAL: one byte that has no character in the code page.
    utf8::Append(out, kReplacementChar);
    ++in;
    --in_left;
  }
  iconv_close(cd);
  return out;
}

std::filesystem::path JoinName(const std::filesystem::path& folder, std::string_view name) {
  // Built as one string, with no more room than it needs: a listing keeps
  // many of these.
  const std::string& where = folder.native();
  const bool separator = !where.empty() && where.back() != '/';
  std::string path;
  path.reserve(where.size() + (separator ? 1 : 0) + name.size());
  path.append(where);
  if (separator) path.push_back('/');
  path.append(name);
  return std::filesystem::path(std::move(path));
}

std::string NameBytes(const std::filesystem::path& name) { return name.native(); }

}  // namespace core::platform
