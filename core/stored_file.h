#pragma once

#include <filesystem>
#include <string>

#include "core/file_format.h"
#include "core/test_document.h"
#include "core/text_file.h"

namespace core {

// What checking and deciphering a stored text gave.
enum class DecryptResult {
  Ok,          // the file key matched; plainLines holds the plain layout
  Changed,     // the file key did not match: "Súbor bol zmenený"
  Empty,       // no non-empty line at all
  Unreadable,  // the file is missing, not a plain file, or its read failed
  TooLarge,    // the file is far longer than any test and was not read whole
};

inline constexpr std::string_view kVerifyKeyPrefix = "VerifyKey";
inline constexpr std::string_view kTestMarker = "[Test]";

// Enciphers the plain layout of doc.plainLines into doc.storedLines (a
// "{|}" in a line to be enciphered, which would come back as a line break,
// first gets a space after its "{"): puts
// the content key into the first "VerifyKey" line, keeps the information
// block readable, enciphers every line after it (padded to 20 characters)
// and adds the file key as the last line.
void TestCrypt(TestDocument& doc);

// Checks the file key of doc.storedLines and deciphers it into
// doc.plainLines (left empty unless the result is Ok). Trailing empty lines
// of doc.storedLines are dropped first.
DecryptResult TestDecrypt(TestDocument& doc);

// Reads a .test file of at most `limit` bytes into doc.storedLines (emptied
// first; a file that cannot be read leaves it empty) and deciphers it into
// doc.plainLines.
DecryptResult ReadTestFile(const std::filesystem::path& path, TestDocument& doc,
                           std::size_t limit = file_format::kMaxTestFileBytes);
DecryptResult ReadTestFile(ByteSource& source, TestDocument& doc,
                           std::size_t limit = file_format::kMaxTestFileBytes);

// The bytes of a .test file for doc.storedLines: UTF-8 without a byte-order
// mark, every line ended by CR LF.
std::string StoredFileBytes(const TestDocument& doc);

}  // namespace core
