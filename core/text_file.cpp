#include "core/text_file.h"

#include <fcntl.h>
#include <iconv.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <algorithm>

#include "core/text_utils.h"
#include "core/utf8.h"

namespace core {
namespace {

constexpr char32_t kReplacementChar = 0xFFFD;

std::string DecodeUtf16(std::string_view bytes, bool little_endian) {
  std::string out;
  out.reserve(bytes.size() * 3 / 2);
  const auto unit_at = [&](std::size_t i) -> char32_t {
    const auto b0 = static_cast<unsigned char>(bytes[i]);
    const auto b1 = static_cast<unsigned char>(bytes[i + 1]);
    return little_endian ? (b1 << 8 | b0) : (b0 << 8 | b1);
  };
  std::size_t i = 0;
  for (; i + 1 < bytes.size(); i += 2) {
    const char32_t unit = unit_at(i);
    if (unit >= 0xD800 && unit <= 0xDBFF && i + 3 < bytes.size()) {
      const char32_t low = unit_at(i + 2);
      if (low >= 0xDC00 && low <= 0xDFFF) {
        utf8::Append(out, 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
        i += 2;
        continue;
      }
    }
    utf8::Append(out, (unit >= 0xD800 && unit <= 0xDFFF) ? kReplacementChar : unit);
  }
  if (i < bytes.size()) utf8::Append(out, kReplacementChar);  // odd trailing byte
  return out;
}

// Windows-1250 through the C library's iconv. A byte that the code page
// leaves undefined becomes U+FFFD and decoding goes on after it.
std::string DecodeWindows1250(std::string_view bytes) {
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

bool StartsWith(std::string_view bytes, std::string_view prefix) {
  return bytes.substr(0, prefix.size()) == prefix;
}

}  // namespace

DecodedText DecodeText(std::string_view bytes) {
  if (StartsWith(bytes, "\xEF\xBB\xBF")) {
    // Declared UTF-8; stray bytes in it are replaced so the text stays valid.
    std::string_view body = bytes.substr(3);
    if (utf8::IsValid(body)) return {std::string(body), TextEncoding::Utf8};
    std::string out;
    for (std::size_t pos = 0; pos < body.size();) {
      const utf8::Unit unit = utf8::DecodeAt(body, pos);
      if (unit.raw)
        utf8::Append(out, kReplacementChar);
      else
        out.append(body, pos, unit.length);
      pos += unit.length;
    }
    return {out, TextEncoding::Utf8};
  }
  if (StartsWith(bytes, "\xFF\xFE")) return {DecodeUtf16(bytes.substr(2), true), TextEncoding::Utf16LE};
  if (StartsWith(bytes, "\xFE\xFF")) return {DecodeUtf16(bytes.substr(2), false), TextEncoding::Utf16BE};
  if (utf8::IsValid(bytes)) return {std::string(bytes), TextEncoding::Utf8};
  return {DecodeWindows1250(bytes), TextEncoding::Windows1250};
}

namespace {

// A plain file opened for reading, whose reads report failure instead of
// throwing. It is read with the system's own calls straight into the
// caller's buffer, sized from the file's size.
class FileSource final : public ByteSource {
 public:
  explicit FileSource(const std::filesystem::path& path) {
    // Only a plain file (or a link to one) is opened: opening a named pipe
    // or a device could wait or do something.
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return;
    descriptor_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor_ >= 0 && info.st_size > 0) size_ = static_cast<std::size_t>(info.st_size);
  }
  ~FileSource() override {
    if (descriptor_ >= 0) ::close(descriptor_);
  }
  FileSource(const FileSource&) = delete;
  FileSource& operator=(const FileSource&) = delete;

  bool IsOpen() const { return descriptor_ >= 0; }

  std::optional<std::size_t> Read(char* buffer, std::size_t size) override {
    for (;;) {
      const ssize_t count = ::read(descriptor_, buffer, size);
      if (count >= 0) return static_cast<std::size_t>(count);
      if (errno != EINTR) return std::nullopt;
    }
  }

  std::optional<std::size_t> SizeHint() const override { return size_; }

 private:
  int descriptor_ = -1;
  std::optional<std::size_t> size_;
};

}  // namespace

ReadBytes ReadAllBytes(ByteSource& source, std::size_t limit) {
  ReadBytes result;
  std::size_t size = 0;
  // One byte beyond the limit tells a file of exactly the limit from a
  // longer one; the buffer grows as the bytes arrive, so a short file
  // never costs the limit's memory.
  const std::size_t wanted = limit < result.bytes.max_size() ? limit + 1 : limit;
  // A source that knows its size gets a buffer one byte larger, which its
  // last read then finds empty.
  const std::optional<std::size_t> hint = source.SizeHint();
  if (hint && *hint < wanted) result.bytes.resize(*hint + 1);
  while (size < wanted) {
    if (result.bytes.size() == size) result.bytes.resize(std::min(wanted, std::max<std::size_t>(size * 2, 16384)));
    const std::optional<std::size_t> count = source.Read(result.bytes.data() + size, result.bytes.size() - size);
    if (!count) return {ReadStatus::Unreadable, {}};
    if (*count == 0) break;
    size += *count;
  }
  if (size > limit) return {ReadStatus::TooLarge, {}};
  result.bytes.resize(size);
  return result;
}

ReadBytes ReadFileBytes(const std::filesystem::path& path, std::size_t limit) {
  FileSource file(path);
  if (!file.IsOpen()) return {ReadStatus::Unreadable, {}};
  return ReadAllBytes(file, limit);
}

namespace {

TextLines SplitRead(ReadBytes read) {
  if (read.status != ReadStatus::Ok) return {read.status, {}};
  // UTF-8 without a mark, as every file the editor writes, is split as read
  // (the UCS-2 marks are not UTF-8).
  const std::string_view bytes = read.bytes;
  if (!StartsWith(bytes, "\xEF\xBB\xBF") && utf8::IsValid(bytes))
    return {ReadStatus::Ok, SplitLines(bytes)};
  return {ReadStatus::Ok, SplitLines(DecodeText(bytes).text)};
}

}  // namespace

TextLines LoadTextFile(const std::filesystem::path& path, std::size_t limit) {
  return SplitRead(ReadFileBytes(path, limit));
}

TextLines LoadTextFile(ByteSource& source, std::size_t limit) {
  return SplitRead(ReadAllBytes(source, limit));
}

}  // namespace core
