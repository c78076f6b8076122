// Writes the seed corpus of the fuzz targets into a folder, one subfolder per
// target, made with the core's own writer: valid tests in every encoding the
// readers accept, tampered copies, and edge shapes of the file, the plain
// layout and the grade scale. Nothing of it is checked in; scripts/fuzz.sh
// runs this before fuzzing.
//
//   make_seed_corpus <folder>

#include <iconv.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/hash.h"
#include "core/question_record.h"
#include "core/stored_file.h"
#include "core/test_document.h"
#include "core/text_file.h"
#include "core/text_utils.h"
#include "core/utf8.h"
#include "sample_tests.h"

namespace {

namespace fs = std::filesystem;

// Stores each seed as root/target/name, so a target's folder can be handed to its fuzzer as it is,
// and counts the writes for the closing message.
class Corpus {
 public:
  explicit Corpus(fs::path root) : root_(std::move(root)) {}

  // Creates the target's folder on demand, which does no harm when it already exists. A second
  // seed with the same target and name replaces the first but is still counted.
  void Add(const std::string& target, const std::string& name, std::string_view bytes) {
    const fs::path folder = root_ / target;
    fs::create_directories(folder);
    std::ofstream out(folder / name, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A failed open leaves the stream in the failed state and turns the write into a no-op, so
    // this one test covers both.
    if (!out) throw std::runtime_error("cannot write " + (folder / name).string());
    ++count_;
  }
  int count() const { return count_; }

 private:
  fs::path root_;
  int count_ = 0;
};

// UTF-8 text as UTF-16 with a byte-order mark.
std::string Utf16(std::string_view text, bool little_endian) {
  std::string out = little_endian ? "\xFF\xFE" : "\xFE\xFF";
  // Splits a unit into its two bytes by shifting, so the result does not depend on the byte order
  // of the machine.
  const auto put = [&](char16_t unit) {
    const char hi = static_cast<char>(unit >> 8), lo = static_cast<char>(unit & 0xFF);
    out += little_endian ? lo : hi;
    out += little_endian ? hi : lo;
  };
  for (std::size_t pos = 0; pos < text.size();) {
    const core::utf8::Unit unit = core::utf8::DecodeAt(text, pos);
    // A unit that the decoder marks as raw has no code point to encode, so a question mark takes
    // its place.
    const char32_t cp = unit.raw ? U'?' : unit.code_point;
    // Code points above U+FFFF need a surrogate pair. For U+1F600 the remainder is 0xF600: its
    // upper bits, 0x3D, give D83D and its lower ten bits, 0x200, give DE00.
    if (cp >= 0x10000) {
      put(static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10)));
      put(static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF)));
    } else {
      put(static_cast<char16_t>(cp));
    }
    pos += unit.length;
  }
  return out;
}

// UTF-8 text in the Windows-1250 code page (every Slovak letter has a byte).
std::string Windows1250(std::string_view text) {
  // iconv_open takes the target encoding first and the source second.
  iconv_t cd = iconv_open("WINDOWS-1250", "UTF-8");
  if (cd == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("no Windows-1250 converter");
  // iconv wants a pointer to non-const input, hence the copy. Windows-1250 uses one byte per
  // character, so the output cannot outgrow the UTF-8 input.
  std::string in(text);
  std::string out(text.size() + 16, '\0');
  char* src = in.data();
  std::size_t src_left = in.size();
  char* dst = out.data();
  std::size_t dst_left = out.size();
  const std::size_t rc = iconv(cd, &src, &src_left, &dst, &dst_left);
  // Closed before the result is tested, so the throw below does not leak the converter.
  iconv_close(cd);
  if (rc == static_cast<std::size_t>(-1)) throw std::runtime_error("text not in Windows-1250");
  // iconv lowers dst_left by what it wrote; the difference is the length of the converted text.
  out.resize(out.size() - dst_left);
  return out;
}

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The line end follows the last line too, so a joined text ends with a break, and an empty list
// gives an empty text.
std::string Join(const core::LineList& lines, std::string_view end = "\r\n") {
  std::string text;
  for (const std::string& line : lines) text.append(line).append(end);
  return text;
}

// The stored lines with a fresh file key, as a file whose content was edited
// by hand by someone who knows how keys are made.
core::LineList Rekeyed(core::LineList stored) {
  // The last line is taken to be the old key. It must go before hashing, because the key is
  // computed over the lines that precede it.
  if (!stored.empty()) stored.pop_back();
  stored.push_back("VerifyKey=" + core::HashKey(core::ConcatLines(stored)));
  return stored;
}

// The plain layout of a test with some lines replaced, enciphered again.
core::TestDocument Reenciphered(core::LineList plain) {
  core::TestDocument doc;
  doc.plainLines = std::move(plain);
  core::TestCrypt(doc);
  return doc;
}

// Adds a .test seed after checking that the readers take it as meant:
// accepted (the key matches) or refused.
void AddTestFile(Corpus& corpus, const std::string& name, std::string_view bytes, bool accepted) {
  // Runs the same decoding, splitting and key check as the readers. An unexpected result throws
  // and ends the whole program, so a seed never lands in the corpus under a name that misdescribes
  // it. Any result other than Ok counts as refused, including the one for an empty file.
  core::TestDocument doc;
  doc.storedLines = core::SplitLines(core::DecodeText(bytes).text);
  if ((core::TestDecrypt(doc) == core::DecryptResult::Ok) != accepted)
    throw std::runtime_error(name + (accepted ? " was refused" : " was accepted"));
  corpus.Add("test_file", name, bytes);
}

// A plain layout and the base name shared by the seeds that main derives from it for three
// targets.
struct Shape {
  std::string name;
  core::LineList plain;
};

// Plain layouts of every shape the readers must survive.
std::vector<Shape> PlainShapes() {
  using core::LineList;
  // Also the raw material for the shapes below that cut or move lines by index. They rely on
  // [Info] and its ten fields taking indexes 0 to 10, with VerifyKey last, and the closing empty
  // line taking index 11.
  const LineList small = core::BuildPlainLayout(samples::SmallTest());
  std::vector<Shape> shapes;
  shapes.push_back({"small", small});
  shapes.push_back({"maximal", core::BuildPlainLayout(samples::MaximalTest())});

  core::PlainTest many = samples::SmallTest();
  // The small test already has questions 1 to 3, so this makes 25, five more than the maximal
  // test.
  for (int q = 4; q <= 25; ++q) many.questions.push_back(samples::Question(q, 30, 8));
  shapes.push_back({"too_many_questions", core::BuildPlainLayout(many)});

  core::PlainTest wrong = samples::SmallTest();
  wrong.info.idt = "1.0";
  wrong.info.type = "00110001";
  shapes.push_back({"wrong_type_and_idt", core::BuildPlainLayout(wrong)});

  core::PlainTest empty_records = samples::SmallTest();
  empty_records.questions = {std::string(core::kEmptyQuestionRecord)};
  empty_records.instructions.clear();
  shapes.push_back({"empty_question_no_instructions", core::BuildPlainLayout(empty_records)});

  core::PlainTest odd = samples::SmallTest();
  // These records break the usual form of text, four answers and four flags: separators missing,
  // two flags set or none, no number, characters outside the Slovak alphabet. The fourth contains
  // "{|}", the cipher's own line break mark, so deciphering cannot return it unchanged.
  odd.questions = {
      "Q020 1 Bez oddeľovačov",
      "Q020 2 Dve správne{;}&A a;&B b;&C c;&D d;{;}1;1;0;0;{;}",
      "Q020 3 Žiadna správna{;}&A a;&B b;&C c;&D d;{;}0;0;0;0;{;}",
      "Q020 4 Text s {|} značkou{;}&A {|};&B b;&C c;&D d;{;}0;0;0;1;{;}",
      "Q0205Bez medzier{;}{;}{;}",
      "{;}{;}1;{;}",
      "Q020 6 Mimo abecedy: Ж щ 😀 € ~ {;}&A 日本;&B ё;&C ~;&D ∑;{;}0;1;0;0;{;}",
  };
  // Bounds that are not plain numbers, a wholly empty row, and a grade name with a space, although
  // the first field of a norm line ends at its first space.
  odd.grades = {{"1", "x", ""}, {"2", "5;", "Stredne"}, {"", "", ""}, {"Veľmi dobre", "20", "Áno áno"}};
  shapes.push_back({"odd_records_and_grades", core::BuildPlainLayout(odd)});

  LineList no_info(small.begin() + 12, small.end());
  shapes.push_back({"no_info_section", no_info});
  // Keeps [Info] and three fields, then resumes at the closing empty line. The block stays closed
  // but has lost its VerifyKey line, which seeds the cipher.
  LineList short_info(small.begin(), small.begin() + 4);
  short_info.insert(short_info.end(), small.begin() + 11, small.end());
  shapes.push_back({"short_info_block", short_info});
  // Without empty lines nothing marks where the information block ends.
  LineList no_empty_lines;
  for (const std::string& line : small)
    if (!line.empty()) no_empty_lines.push_back(line);
  shapes.push_back({"no_empty_lines", no_empty_lines});
  LineList key_after_block = small;
  // Moves the VerifyKey line from the block to the end of the layout, where a search that stops at
  // the first empty line will not find it.
  key_after_block.erase(key_after_block.begin() + 10);
  key_after_block.push_back("VerifyKey=");
  shapes.push_back({"verifykey_after_block", key_after_block});
  shapes.push_back({"norms_without_header",
                    {"[Info]", "IDT=0.0", "", "[Norms]", "1 5", "2 4;", "3", "", "[Interpretations]",
                     "3 Tri", "1 ", "", "[Questions]", "Q020 1 a{;}&A a;&B b;&C c;&D d;{;}1;0;0;0;{;}", ""}});
  shapes.push_back({"sections_twice_and_bare_bars",
                    {"[Info]", "[Info]", "|", "", "[Instructions]", "|", "|", "", "[Instructions]", "x", ""}});
  shapes.push_back({"long_line", {"[Info]", "Name=" + samples::Prose(4000), "VerifyKey=", "", "[Instructions]",
                                  samples::Prose(4000), ""}});
  shapes.push_back({"only_empty_line", {""}});
  return shapes;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
    return 2;
  }
  try {
    Corpus corpus{fs::path(argv[1])};

    // Each shape feeds three targets: as plain text, as a complete enciphered file, and as stored
    // lines. Even the malformed shapes must be accepted as files, since the key vouches for the
    // content and not for its form.
    for (const Shape& shape : PlainShapes()) {
      corpus.Add("plain_layout", shape.name + ".txt", Join(shape.plain));
      core::TestDocument doc = Reenciphered(shape.plain);
      const std::string bytes = core::StoredFileBytes(doc);
      AddTestFile(corpus, shape.name + ".test", bytes, true);
      // The stored_lines target appends a matching key itself, so the key line at the end is left
      // out here.
      core::LineList without_key(doc.storedLines.begin(), doc.storedLines.end() - 1);
      corpus.Add("stored_lines", shape.name + ".txt", Join(without_key));
    }

    // The small test in every encoding and line end the readers accept.
    const core::TestDocument small = samples::Stored(samples::SmallTest());
    const std::string utf8 = core::StoredFileBytes(small);
    AddTestFile(corpus, "encoding_utf8_bom.test", "\xEF\xBB\xBF" + utf8, true);
    AddTestFile(corpus, "encoding_utf16le.test", Utf16(utf8, true), true);
    AddTestFile(corpus, "encoding_utf16be.test", Utf16(utf8, false), true);
    AddTestFile(corpus, "encoding_windows1250.test", Windows1250(utf8), true);
    // Accepted with either line end, because the key is computed over the lines and not over the
    // breaks between them.
    AddTestFile(corpus, "lines_lf.test", Join(small.storedLines, "\n"), true);
    AddTestFile(corpus, "lines_cr.test", Join(small.storedLines, "\r"), true);
    AddTestFile(corpus, "empty_lines_at_end.test", utf8 + "\r\n\r\n\n", true);
    // Empty lines after the key line are tolerated, as the seed above shows, but other trailing
    // content must lead to refusal, however it decodes.
    AddTestFile(corpus, "utf16le_odd_byte.test", Utf16(utf8, true) + "x", false);
    // The explicit length keeps the zero byte, at which a plain literal would end. D801 is a high
    // surrogate, and the 0041 after it is not the low one it needs.
    AddTestFile(corpus, "utf16be_lone_surrogate.test", Utf16(utf8, false) + std::string("\xD8\x01\x00\x41", 4), false);
    AddTestFile(corpus, "utf8_bom_then_stray_byte.test", "\xEF\xBB\xBF" + utf8 + "\x81\xFF", false);
    AddTestFile(corpus, "windows1250_undefined_bytes.test", Windows1250(utf8) + "\x81\x83\x88\x90\x98", false);

    // Tampered copies: the key no longer fits, or fits edited content.
    core::LineList changed_info = small.storedLines;
    // The indexes follow the stored form of the small test: the information block up to 10, an
    // empty line at 11, the test marker at 12 and enciphered lines from 13 on. A change to that
    // layout would make these edits hit other lines.
    changed_info[6] += "x";
    AddTestFile(corpus, "tampered_info.test", Join(changed_info), false);
    core::LineList changed_body = small.storedLines;
    changed_body[14] = "x" + changed_body[14];
    AddTestFile(corpus, "tampered_body.test", Join(changed_body), false);
    // With a fitting key the damaged line gets past the check and reaches the deciphering.
    AddTestFile(corpus, "tampered_body_rekeyed.test", core::JoinLinesCrLf(Rekeyed(changed_body)), true);
    core::LineList no_key(small.storedLines.begin(), small.storedLines.end() - 1);
    AddTestFile(corpus, "key_line_missing.test", Join(no_key), false);
    AddTestFile(corpus, "cut_in_half.test", utf8.substr(0, utf8.size() / 2), false);
    core::LineList swapped = small.storedLines;
    std::swap(swapped[13], swapped[14]);
    AddTestFile(corpus, "lines_swapped.test", Join(swapped), false);
    core::LineList no_marker = small.storedLines;
    no_marker.erase(no_marker.begin() + 12);
    // Still accepted: the key decides, not the presence of the marker.
    AddTestFile(corpus, "test_marker_missing_rekeyed.test", Join(Rekeyed(no_marker)), true);

    // Files of almost nothing.
    AddTestFile(corpus, "empty.test", "", false);
    AddTestFile(corpus, "only_line_breaks.test", "\r\n\r\n\n\r", false);
    // With no lines before the key line, the key that fits is the hash of the empty text.
    AddTestFile(corpus, "only_key_line.test", "VerifyKey=" + core::HashKey("") + "\r\n", true);
    AddTestFile(corpus, "only_bom.test", "\xEF\xBB\xBF", false);

    // Lookups: "<answers> <score> <header row> <column> <column name>", then
    // question records, "--", norms, "--", interpretations.
    const core::LineList plain = core::BuildPlainLayout(samples::MaximalTest());
    core::TestDocument maximal;
    maximal.plainLines = plain;
    core::ReadAllSections(maximal);
    // Twenty answers, one for each question of the maximal test, then score 14, header row 1,
    // column 0 and column name S.
    std::string lookup = "12341234123412341234 14 1 0 S\r\n" + Join(maximal.memQuestions) + "--\r\n" +
                         Join(maximal.memNorms) + "--\r\n" + Join(maximal.memInterpretations);
    corpus.Add("grade_lookup", "maximal.txt", lookup);
    // Header row 1 skips the title line. The rows below it try a bound with a semicolon, one that
    // is no number, and doubled spaces; grade A has no interpretation text, and B has two spaces
    // before its own.
    corpus.Add("grade_lookup", "bounds_with_semicolons.txt",
               "1 3 1 3 S\r\nQ020 1 a{;}&A a;&B b;&C c;&D d;{;}1;0;0;0;{;}\r\n--\r\n;N00 Basic Norm\r\n"
               "N00 X S T\r\nA 1 1;\r\nB 2 x\r\nC  3  9\r\n--\r\n;N00 Basic Norm\r\nN00 S\r\nA\r\nB  Dobre\r\n");
    // Negative score, header row and column, with no question records. A negative header row must
    // not yield a grade.
    corpus.Add("grade_lookup", "negative_rows.txt", "0 -5 -1 -3 \r\n--\r\nN00\r\n-1 -1\r\n--\r\n");
    // Header row 7 lies beyond the two norm lines, and the single separator leaves the
    // interpretations empty.
    corpus.Add("grade_lookup", "no_header.txt", "4 2 7 2 S\r\nQ020 1 {;} ; ; ; ;{;}0;0;0;0;{;}\r\n--\r\n1 1\r\n2 2\r\n");

    // Question banks: the tests' fixture files, shaped like Moodle's
    // documented examples and exports, in the encodings the readers take;
    // then a few edge shapes of each format.
    const std::pair<const char*, const char*> banks[] = {
        {"aiken", "aiken_docs.txt"}, {"gift", "gift_docs.gift"}, {"moodle_xml", "moodle_docs.xml"}};
    for (const auto& [target, fixture] : banks) {
      // The fixture folder is a macro that the build must define; a missing fixture ends the run.
      // Windows1250 throws on characters outside its code page, so the fixtures have to stay
      // within it.
      const std::string bytes = ReadFile(fs::path(ZENTAVO_BANK_FIXTURES) / fixture);
      corpus.Add(target, "docs_utf8", bytes);
      corpus.Add(target, "docs_utf8_bom", "\xEF\xBB\xBF" + bytes);
      corpus.Add(target, "docs_windows1250", Windows1250(bytes));
      corpus.Add(target, "docs_utf16le", Utf16(bytes, true));
    }
    // Lone carriage returns as line ends, both answer mark styles, a lowercase answer line, and
    // answers holding a semicolon and a bar.
    corpus.Add("aiken", "edge_cr_lowercase", "Ot\xC3\xA1zka?\rA. a\rB) b\rC. c;d\rD) x|y\ranswer : d");
    // An answer before any question, two question lines in a row, an answer letter that matches
    // nothing, an empty answer line and a control byte.
    corpus.Add("aiken", "edge_broken", "A) a\nQ\nQ2\nB) b\nANSWER: Z\nANSWER:\n\x01\n");
    corpus.Add("gift", "edge_escapes", "::a\\:b::[plain]x \\{ \\} \\n \\\\ {\n=%100%[html]a -> b\n~%-5%[markdown]c #f\n~d\n~e\n####g}\n");
    // Text after the closing brace puts the gap inside the sentence; true/false, numeric range and
    // empty answer blocks follow.
    corpus.Add("gift", "edge_missing_word", "$CATEGORY: x\n// c\nA {~b =c ~d ~e} f.\n\n::t::{T}\n\nx{#1..2}\n\n{}\n");
    // The title comes from an entity declared in the document, &e; for é. The fractions are valid,
    // not a number, or absent, and "&amp;nbsp;" is still an HTML entity after XML decoding.
    corpus.Add("moodle_xml", "edge_entities",
               "<?xml version=\"1.0\"?><!DOCTYPE quiz [<!ENTITY e \"&#233;\">]><quiz><question type=\"multichoice\">"
               "<name><text>&e;</text></name><questiontext format=\"moodle_auto_format\"><text>a\n&lt;b&gt;x&lt;/b&gt;&amp;nbsp;</text>"
               "</questiontext><single>0</single><answer fraction=\"100\"><text>1</text></answer>"
               "<answer fraction=\"x\"><text>2</text><feedback><text>f</text></feedback></answer>"
               "<answer><text>3</text></answer><answer format=\"plain_text\"><text><![CDATA[<4>]]></text></answer>"
               "</question><question type=\"category\"/><other/></quiz>");

    std::printf("Wrote %d seed files into %s\n", corpus.count(), argv[1]);
    return 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "make_seed_corpus: %s\n", error.what());
    return 1;
  }
}
