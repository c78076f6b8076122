/*
 * Follows text from raw bytes to UTF-8 lines and checks the stages apart. DecodeText picks an
 * encoding from the bytes alone, ReadAllBytes drains a ByteSource up to a limit, and LoadTextFile
 * goes from a path to lines with a status. Files in a TempDir serve the last, while two in-memory
 * sources play piecewise, failing or oversized input and count what was taken. A read that fails
 * or passes the limit gives a status and no content.
 */
#include "core/text_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>

#include "core/file_format.h"

#include "test_helpers.h"

namespace core {
namespace {

using core::testing::TempDir;

const std::string kSlovak = "Žltý kôň ľúbi ďatelinu; Šťastie, Ľubo, čaká ÁÄÉÍÓÚÝ ĹŔ";
// The same text in the Windows-1250 code page.
const std::string kSlovak1250 =
    "\x8Elt\xFD k\xF4\xF2 \xBE\xFA" "bi \xEF" "atelinu; \x8A\x9D" "astie, \xBCubo, \xE8"
    "ak\xE1 \xC1\xC4\xC9\xCD\xD3\xDA\xDD \xC5\xC0";

// Splits each unit into two bytes in the asked order: "Ž", U+017D, becomes 7D 01 little-endian and
// 01 7D big-endian. A surrogate pair is simply two units, and a lone surrogate passes through
// unchecked, which the decoding cases need.
std::string Utf16(std::u16string_view text, bool little_endian, bool bom = true) {
  std::string bytes;
  if (bom) bytes += little_endian ? "\xFF\xFE" : "\xFE\xFF";
  for (char16_t unit : text) {
    const char lo = static_cast<char>(unit & 0xFF), hi = static_cast<char>(unit >> 8);
    bytes += little_endian ? lo : hi;
    bytes += little_endian ? hi : lo;
  }
  return bytes;
}

struct DecodeCase {
  const char* name;
  std::string bytes;
  std::string text;
  TextEncoding encoding;
};

// A byte-order mark settles the encoding and is dropped from the text. Without one, valid UTF-8 is
// taken as such, ASCII included, and the rest is read as Windows-1250. Undecodable input gives
// U+FFFD in place of an error, as for byte 81 or half a unit at the end. Some literals are split
// because \x takes every hex digit that follows: "\x81b" would be one escape.
TEST(DecodeText, GuessesTheEncoding) {
  const DecodeCase cases[] = {
      {"ascii", "plain text\r\n", "plain text\r\n", TextEncoding::Utf8},
      {"utf-8", kSlovak, kSlovak, TextEncoding::Utf8},
      {"utf-8 with mark", "\xEF\xBB\xBF" + kSlovak, kSlovak, TextEncoding::Utf8},
      {"windows-1250", kSlovak1250, kSlovak, TextEncoding::Windows1250},
      {"windows-1250 undefined byte", "a\x81" "b", "a\uFFFD" "b", TextEncoding::Windows1250},
      {"windows-1250 every undefined byte", "\x81\x83\x88\x90\x98",
       "\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD", TextEncoding::Windows1250},
      {"ucs-2 little-endian", Utf16(u"Žltý kôň\r\nľ", true), "Žltý kôň\r\nľ", TextEncoding::Utf16LE},
      {"ucs-2 big-endian", Utf16(u"Žltý kôň\r\nľ", false), "Žltý kôň\r\nľ", TextEncoding::Utf16BE},
      {"utf-16 surrogate pair", Utf16(u"a\U0001F600b", true), "a\U0001F600b", TextEncoding::Utf16LE},
      {"ucs-2 lone surrogate", Utf16(u"a\xD800" u"b", true), "a\uFFFD" "b", TextEncoding::Utf16LE},
      {"ucs-2 odd trailing byte", Utf16(u"ab", true) + "x", "ab\uFFFD", TextEncoding::Utf16LE},
      {"empty", "", "", TextEncoding::Utf8},
  };
  for (const DecodeCase& c : cases) {
    const DecodedText decoded = DecodeText(c.bytes);
    EXPECT_EQ(decoded.text, c.text) << c.name;
    EXPECT_EQ(decoded.encoding, c.encoding) << c.name;
  }
}

// C0 AF would be "/" in two bytes and ED A0 80 the surrogate U+D800, forms that strict UTF-8
// forbids.
TEST(DecodeText, OverlongAndSurrogateUtf8IsNotUtf8) {
  // Not valid UTF-8, so these are read as Windows-1250 letters.
  EXPECT_EQ(DecodeText("\xC0\xAF").encoding, TextEncoding::Windows1250);
  EXPECT_EQ(DecodeText("\xED\xA0\x80").encoding, TextEncoding::Windows1250);
  EXPECT_EQ(DecodeText("\xC3").encoding, TextEncoding::Windows1250);  // cut short
}

// Also the limit for the piece cases of ReadAllBytes, so their text of 70022 bytes has to fit
// within it.
constexpr std::size_t kLimit = file_format::kMaxTestFileBytes;

TEST(LoadTextFile, ReadsFilesInEveryEncodingAsUtf8Lines) {
  TempDir dir;
  const LineList expected = {kSlovak, "", "druhý riadok"};
  const auto lines = [&](const std::string& name, const std::string& bytes) {
    const TextLines read = LoadTextFile(dir.Write(name, bytes), kLimit);
    EXPECT_EQ(read.status, ReadStatus::Ok) << name;
    return read.lines;
  };
  // This file ends its last line with a break and the UTF-8 one does not, yet both give the same
  // three lines: a final break adds no empty line.
  EXPECT_EQ(lines("cp1250.txt", kSlovak1250 + "\r\n\r\ndruh\xFD riadok\r\n"), expected);
  EXPECT_EQ(lines("utf8.txt", kSlovak + "\n\ndruhý riadok"), expected);
  EXPECT_EQ(lines("utf16.txt", Utf16(u"Žltý kôň\r\n\r\nľ\r\n", true)), (LineList{"Žltý kôň", "", "ľ"}));
  EXPECT_EQ(lines("empty.txt", ""), LineList{});
}

TEST(LoadTextFile, MissingOrNotAFileIsUnreadable) {
  TempDir dir;
  EXPECT_EQ(LoadTextFile(dir.path() / "missing.test", kLimit).status, ReadStatus::Unreadable);
  EXPECT_EQ(LoadTextFile(dir.path(), kLimit).status, ReadStatus::Unreadable);
}

// A file whose every read fails with an I/O error, as on a failing disk: the
// kernel answers reads of this process's own memory at address 0 so.
TEST(LoadTextFile, AReadThatFailsIsUnreadableAndThrowsNothing) {
  TempDir dir;
  std::error_code error;
  std::filesystem::create_symlink("/proc/self/mem", dir.path() / "x.test", error);
  if (error) GTEST_SKIP() << "no symbolic link: " << error.message();
  TextLines read;
  EXPECT_NO_THROW(read = LoadTextFile(dir.path() / "x.test", kLimit));
  EXPECT_EQ(read.status, ReadStatus::Unreadable);
  EXPECT_TRUE(read.lines.empty());
}

// Gives `bytes` in pieces of at most `piece` bytes, then fails after
// `fail_after` bytes (if set) or ends.
class PieceSource final : public ByteSource {
 public:
  PieceSource(std::string bytes, std::size_t piece, std::optional<std::size_t> fail_after = {})
      : bytes_(std::move(bytes)), piece_(piece), fail_after_(fail_after) {}
  std::optional<std::size_t> Read(char* buffer, std::size_t size) override {
    // No value means failure and a count of 0 means the end, so this check comes first: at the
    // failing point the source must not look finished.
    if (fail_after_ && at_ >= *fail_after_) return std::nullopt;
    std::size_t count = std::min({size, piece_, bytes_.size() - at_});
    // Cuts the piece so that at_ lands exactly on the failing point. After the check above at_ is
    // below that point, so the subtraction cannot wrap. With pieces of 100 and a failure after
    // 5000, fifty full reads succeed and the next one fails.
    if (fail_after_) count = std::min(count, *fail_after_ - at_);
    std::copy_n(bytes_.data() + at_, count, buffer);
    at_ += count;
    requested += size;
    return count;
  }
  std::size_t at() const { return at_; }
  std::size_t requested = 0;

 private:
  std::string bytes_;
  std::size_t piece_;
  std::optional<std::size_t> fail_after_;
  std::size_t at_ = 0;
};

TEST(ReadAllBytes, ReadsEveryPieceOrFailsWhole) {
  const std::string text = "prvý riadok\r\ndruhý\r\n" + std::string(70000, 'x');
  struct Case {
    const char* name;
    std::size_t piece;
    std::optional<std::size_t> fail_after;
    ReadStatus status;
  };
  const Case cases[] = {
      {"one piece", text.size(), {}, ReadStatus::Ok},
      {"byte by byte", 1, {}, ReadStatus::Ok},
      {"odd pieces", 4097, {}, ReadStatus::Ok},
      {"fails at once", 100, 0, ReadStatus::Unreadable},
      {"fails part way", 100, 5000, ReadStatus::Unreadable},
      {"fails at the last byte", 100, text.size() - 1, ReadStatus::Unreadable},
  };
  for (const Case& c : cases) {
    PieceSource source(text, c.piece, c.fail_after);
    const ReadBytes read = ReadAllBytes(source, kLimit);
    EXPECT_EQ(read.status, c.status) << c.name;
    // Bytes read before a failure are not handed over, even when just one was left to read.
    EXPECT_EQ(read.bytes, c.status == ReadStatus::Ok ? text : std::string()) << c.name;
  }
}

// A source that says how many bytes it has: the first buffer is sized by
// that, and whatever the source then really gives is read all the same.
class HintedSource final : public ByteSource {
 public:
  // The hint is not compared with the bytes, so the two can disagree. Pieces of at most 3000 bytes
  // make the reader come back for more.
  HintedSource(std::string bytes, std::size_t hint) : source_(std::move(bytes), 3000), hint_(hint) {}
  std::optional<std::size_t> Read(char* buffer, std::size_t size) override { return source_.Read(buffer, size); }
  std::optional<std::size_t> SizeHint() const override { return hint_; }
  std::size_t at() const { return source_.at(); }

 private:
  PieceSource source_;
  std::size_t hint_;
};

TEST(ReadAllBytes, ASizeHintOnlySizesTheFirstBuffer) {
  const std::size_t limit = 100000;
  const std::string text = "riadok\r\n" + std::string(50000, 'x');
  // The text has 50008 bytes. A hint that is too small must not cut it short, and one past the
  // limit, up to 2^40, must not get it refused.
  for (const std::size_t hint : {std::size_t{0}, std::size_t{1}, text.size() - 1, text.size(), text.size() + 1,
                                 limit - 1, limit, limit + 1, std::size_t{1} << 40}) {
    HintedSource source(text, hint);
    const ReadBytes read = ReadAllBytes(source, limit);
    EXPECT_EQ(read.status, ReadStatus::Ok) << hint;
    EXPECT_EQ(read.bytes, text) << hint;
  }
  // A source that gives more than it said is still refused past the limit.
  HintedSource longer(std::string(3 * limit, 'a'), 10);
  EXPECT_EQ(ReadAllBytes(longer, limit).status, ReadStatus::TooLarge);
  EXPECT_EQ(longer.at(), limit + 1);
}

TEST(ReadAllBytes, StopsOneByteBeyondTheLimit) {
  const std::size_t limit = 1000;
  for (const std::size_t size : {std::size_t{0}, limit - 1, limit}) {
    PieceSource source(std::string(size, 'a'), 64);
    EXPECT_EQ(ReadAllBytes(source, limit).status, ReadStatus::Ok) << size;
  }
  // A huge source is refused after the limit and one byte, whatever its size.
  PieceSource huge(std::string(50 * limit, 'a'), 64);
  const ReadBytes read = ReadAllBytes(huge, limit);
  EXPECT_EQ(read.status, ReadStatus::TooLarge);
  EXPECT_TRUE(read.bytes.empty());
  // One byte past the limit is enough to tell too large from exactly full. After fifteen full
  // pieces, 960 bytes, the next read may offer room for only 41, or the count would pass 1001.
  EXPECT_EQ(huge.at(), limit + 1);
}

TEST(LoadTextFile, AFileBeyondTheLimitIsRefusedUnread) {
  TempDir dir;
  const std::filesystem::path path = dir.Write("big.test", std::string(kLimit, 'a'));
  EXPECT_EQ(LoadTextFile(path, kLimit).status, ReadStatus::Ok);
  // A sparse file of 200 MB: refused after the limit's worth of bytes.
  {
    // The inner block closes the stream, so what it buffered reaches the file before LoadTextFile
    // opens it again.
    std::ofstream grow(path, std::ios::binary | std::ios::app);
    grow.seekp(200 << 20);
    grow.put('x');
  }
  const TextLines read = LoadTextFile(path, kLimit);
  EXPECT_EQ(read.status, ReadStatus::TooLarge);
  EXPECT_TRUE(read.lines.empty());
}

}  // namespace
}  // namespace core
