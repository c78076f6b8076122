// The three readers on files shaped like Moodle's documented examples and
// exports, on the encodings the programs read, and on malformed input: what
// is taken, and the line and reason of everything that is not.

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QHash>
#include <string>

#include "core/platform.h"

#include "interchange/aiken.h"
#include "interchange/bank_file.h"
#include "interchange/gift.h"
#include "interchange/html_text.h"
#include "interchange/moodle_xml.h"
#include "interchange_test_helpers.h"

namespace interchange {
namespace {

using testing::FixtureBytes;
using testing::P;
using testing::Q;

// The documented examples of each format: the questions that fit, with
// their lines, and every other question reported at its line.
TEST(Readers, AikenExamples) {
  // The readers take text that is already decoded. The arguments of Q are the line, the title, the
  // text, the answers and the index of the right answer from 0, so the 1 after the planets means
  // Mars. Aiken has no titles, which leaves that argument empty.
  const Bank bank = ReadAiken(QString::fromUtf8(FixtureBytes("aiken_docs.txt")));
  EXPECT_EQ(bank.questions, (std::vector<Question>{
                                Q(1, "", "Which planet is called the red planet?", {"Venus", "Mars", "Jupiter", "Mercury"}, 1),
                                Q(17, "", "Koľko nôh má pavúk?", {"šesť", "štyri", "osem", "desať"}, 2),
                                Q(23, "", "Ktorá rieka preteká Bratislavou?", {"Dunaj", "Váh", "Hron", "Morava"}, 0),
                            }));
  EXPECT_EQ(bank.problems, (std::vector<Problem>{P(8, "otázka vynechaná: má 6 odpovedí, treba práve 4")}));
}

TEST(Readers, GiftExamples) {
  const Bank bank = ReadGift(QString::fromUtf8(FixtureBytes("gift_docs.gift")));
  EXPECT_EQ(bank.questions,
            (std::vector<Question>{
                Q(8, "Q2", "Which colour lies between red and yellow in the rainbow?", {"orange", "green", "blue", "violet"}, 0),
                Q(25, "", "Mozart was born in _____, a city in Austria.", {"Vienna", "Salzburg", "Prague", "Linz"}, 1),
                Q(28, "", "Ktoré mesto je hlavným mestom Slovenska?", {"Košice", "Bratislava", "Žilina", "Nitra"}, 1),
                Q(36, "Escapes: all of them", "Which sign is = in GIFT?\nPick { one }.\nOnly one.",
                  {"the equals sign =", "a tilde ~", "a hash #", "a colon : or a backslash \\"}, 0),
                Q(45, "Html", "Which word is bold\u00A0here & now?", {"bold", "here", "now…", "none"}, 0),
                Q(53, "Weights", "Which number is prime?", {"4", "7", "9", "1"}, 1),
            }));
  EXPECT_EQ(bank.problems,
            (std::vector<Problem>{
                P(5, "otázka vynechaná: iný typ otázky (pravda/nepravda)"),
                P(8, "spätná väzba sa neprenáša (hlásené raz za súbor)"),
                P(16, "otázka vynechaná: iný typ otázky (krátka odpoveď)"),
                P(19, "otázka vynechaná: iný typ otázky (priraďovanie)"),
                P(22, "otázka vynechaná: iný typ otázky (číselná odpoveď)"),
                P(53, "váhy odpovedí %n% sa neprenášajú (hlásené raz za súbor)"),
                P(62, "otázka vynechaná: má 2 čiastočne správne odpovede a žiadnu úplne správnu, treba práve jednu správnu"),
                P(70, "otázka vynechaná: má 5 odpovedí, treba práve 4"),
                P(73, "otázka vynechaná: iný typ otázky (esej)"),
                P(76, "otázka vynechaná: iný typ otázky (popis bez odpovedí)"),
                P(79, "otázka vynechaná: obsahuje obrázok, ktorý sa nedá preniesť"),
            }));
}

// Aiken read item by item: an item ends at its ANSWER line, or at a blank
// line that a line of text follows. A line that belongs to no question is
// reported at its own line and does not take the next question with it.
struct AikenCase {
  // Shown with a failure through SCOPED_TRACE, as all rows run in one loop.
  const char* name;
  const char* input;
  std::vector<Question> questions;
  std::vector<Problem> problems;
};

TEST(Readers, AikenItems) {
  // The report for an item that is one line of text with no options after it; an item with two
  // lines of text gets another reason.
  const char* const kNoOptions = "otázka vynechaná: chýbajú možnosti A) až D) a riadok „ANSWER:“";
  const AikenCase cases[] = {
      {"a stray line after an ANSWER line",
       "Q1?\nA) a\nB) b\nC) c\nD) d\nANSWER: A\nFeedback: nice\n\nQ2?\nA) e\nB) f\nC) g\nD) h\nANSWER: B\n",
       {Q(1, "", "Q1?", {"a", "b", "c", "d"}, 0), Q(9, "", "Q2?", {"e", "f", "g", "h"}, 1)},
       {P(7, kNoOptions)}},
      {"three unrelated items in a row",
       "Poznámka jedna\n\nPoznámka dva\nešte dva\n\n::T:: Iný typ {T}\n\nQ?\nA) a\nB) b\nC) c\nD) d\nANSWER: D",
       {Q(8, "", "Q?", {"a", "b", "c", "d"}, 3)},
       {P(1, kNoOptions),
        P(3, "otázka vynechaná: text otázky je na viacerých riadkoch (v Aiken musí byť na jednom)"),
        P(6, kNoOptions)}},
      {"an item of another kind between two questions",
       "Q1?\nA) a\nB) b\nC) c\nD) d\nANSWER: C\n\nJe Zem guľatá?\nA) áno\nB) nie\nANSWER: A\n\n"
       "Q2?\nA) e\nB) f\nC) g\nD) h\nANSWER: D",
       {Q(1, "", "Q1?", {"a", "b", "c", "d"}, 2), Q(13, "", "Q2?", {"e", "f", "g", "h"}, 3)},
       {P(8, "otázka vynechaná: má 2 odpovede, treba práve 4")}},
      {"options without a question, then a question",
       "A) a\nB) b\n\nQ?\nA) a\nB) b\nC) c\nD) d\nANSWER: A",
       {Q(4, "", "Q?", {"a", "b", "c", "d"}, 0)},
       {P(1, "otázka vynechaná: možnosti bez textu otázky")}},
      {"a stray line at the end", "Q?\nA) a\nB) b\nC) c\nD) d\nANSWER: A\n\nkoniec\n",
       {Q(1, "", "Q?", {"a", "b", "c", "d"}, 0)},
       {P(8, kNoOptions)}},
      {"blank lines inside a question are no end",
       "Q?\n\nA) a\nB) b\n\nC) c\nD) d\n\nANSWER: C\nR?\nA) e\nB) f\nC) g\nD) h\nANSWER: A",
       {Q(1, "", "Q?", {"a", "b", "c", "d"}, 2), Q(10, "", "R?", {"e", "f", "g", "h"}, 0)},
       {}},
      {"an option mark without a space", "Q?\nA)a\nB)b\nC.c\nD. d\nANSWER: B",
       {Q(1, "", "Q?", {"a", "b", "c", "d"}, 1)},
       {}},
      {"a question that starts like an option", "A.I. je skratka čoho?\nA) umelej inteligencie\nB) b\nC) c\nD) d\nANSWER: A",
       {Q(1, "", "A.I. je skratka čoho?", {"umelej inteligencie", "b", "c", "d"}, 0)},
       {}},
  };
  // Questions and problems are compared whole, so a line number that is off by one fails the row
  // even when the right questions were found.
  for (const AikenCase& c : cases) {
    SCOPED_TRACE(c.name);
    const Bank bank = ReadAiken(QString::fromUtf8(c.input));
    EXPECT_EQ(bank.questions, c.questions);
    EXPECT_EQ(bank.problems, c.problems);
  }
}

TEST(Readers, MoodleXmlExport) {
  const Bank bank = ReadMoodleXml(QString::fromUtf8(FixtureBytes("moodle_docs.xml")));
  // The texts hold plain characters with no entity left in them, and the line break in the second
  // question is kept, because here a text may run over several lines.
  EXPECT_EQ(bank.questions,
            (std::vector<Question>{
                Q(14, "Red planet", "Which planet is called the red planet?", {"Venus", "Mars", "Jupiter", "Mercury"}, 1),
                Q(69, "Rieka", "Ktorá rieka preteká\nBratislavou?", {"Dunaj", "Váh", "Hron & Ipeľ", "Morava < Dunaj"}, 0),
                Q(157, "Auto format", "First line\nsecond line", {"a", "b", "c", "d"}, 3),
            }));
  EXPECT_EQ(bank.problems,
            (std::vector<Problem>{
                P(14, "spätná väzba sa neprenáša (hlásené raz za súbor)"),
                P(14, "váhy odpovedí iné ako 100 a 0 sa neprenášajú (hlásené raz za súbor)"),
                P(92, "otázka vynechaná: dovoľuje vybrať viac odpovedí (<single>false</single>)"),
                P(107, "otázka vynechaná: iný typ otázky („truefalse“)"),
                P(119, "otázka vynechaná: má 3 odpovede, treba práve 4"),
                P(132, "otázka vynechaná: iný typ otázky („shortanswer“)"),
                P(143, "otázka vynechaná: má 2 správne odpovede, treba práve jednu"),
                P(172, "otázka vynechaná: obsahuje obrázok alebo súbor, ktorý sa nedá preniesť"),
                P(186, "otázka vynechaná: iný typ otázky („essay“)"),
            }));
}

// UTF-8 text as UTF-16 little-endian bytes.
QByteArray EncodeUtf16Le(const QByteArray& utf8) {
  QByteArray out;
  // QString holds UTF-16 units, so a character beyond U+FFFF goes out as its two surrogates with
  // no extra work. The low byte of a unit goes first: č, U+010D, gives 0D 01. No byte-order mark
  // is written here; the caller puts it in front.
  for (const QChar c : QString::fromUtf8(utf8)) {
    out.append(static_cast<char>(c.unicode() & 0xFF));
    out.append(static_cast<char>(c.unicode() >> 8));
  }
  return out;
}

// UTF-8 text in the 8-bit code page the programs read a file without a mark
// in (Windows-1250 on Linux; on Windows the system's ANSI code page, which
// is Windows-1250 for the tests under Wine): each character is given the
// byte that the core reads as it. The core's own tests check that reading
// against Windows-1250 itself.
QByteArray EncodeAnsi(const QByteArray& utf8) {
  // The table is built backwards, from each high byte to the character it is read as, so no list
  // of the code page is needed here. In Windows-1250, for example, byte 0x9A is read as š and is
  // stored under U+0161.
  QHash<char16_t, char> bytes;
  for (int byte = 0x80; byte <= 0xFF; ++byte) {
    const QString read = QString::fromStdString(core::platform::AnsiToUtf8(std::string(1, static_cast<char>(byte))));
    // A byte that is read as the replacement character, or as anything but one UTF-16 unit, has no
    // character to stand for and stays out of the table.
    if (read.size() == 1 && read[0] != QChar::ReplacementCharacter) bytes.insert(read[0].unicode(), static_cast<char>(byte));
  }
  QByteArray out;
  for (const QChar c : QString::fromUtf8(utf8)) {
    // ASCII is not in the table, which starts at 0x80. Without this branch a plain letter would
    // fail the check below.
    if (c.unicode() < 0x80) {
      out.append(static_cast<char>(c.unicode()));
      continue;
    }
    // An ASSERT cannot stand in a function that returns a value, so a missing character is
    // recorded as a failure here and „?“ takes its place in the output.
    EXPECT_TRUE(bytes.contains(c.unicode())) << "no byte for U+" << std::hex << static_cast<unsigned>(c.unicode());
    out.append(bytes.value(c.unicode(), '?'));
  }
  return out;
}

// A file reads the same in every encoding the programs read text files in.
TEST(Readers, EncodingsGiveTheSameQuestions) {
  for (const char* name : {"aiken_docs.txt", "gift_docs.gift", "moodle_docs.xml"}) {
    const QByteArray utf8 = FixtureBytes(name);
    // UTF-8 without a mark is the measure for the variants. No format is given, so the name and
    // the content have to lead to the same one in every encoding.
    const BankFile plain = ReadBankBytes(QString::fromLatin1(name), utf8, std::nullopt);
    // Had nothing been read, the comparisons below could pass on two empty lists.
    ASSERT_FALSE(plain.bank.questions.empty()) << name;
    // The Windows-1250 bytes carry no mark, so they can be told from UTF-8 by their content alone.
    // The CR LF variant is made from a copy, since replace changes the array it is called on.
    const std::pair<const char*, QByteArray> variants[] = {
        {"UTF-8 with a byte-order mark", QByteArray("\xEF\xBB\xBF") + utf8},
        {"Windows-1250", EncodeAnsi(utf8)},
        {"UTF-16LE with a byte-order mark", QByteArray("\xFF\xFE") + EncodeUtf16Le(utf8)},
        {"CR LF line ends", QByteArray(utf8).replace("\n", "\r\n")},
    };
    for (const auto& [encoding, bytes] : variants) {
      const BankFile read = ReadBankBytes(QString::fromLatin1(name), bytes, std::nullopt);
      EXPECT_EQ(read.format, plain.format) << name << ", " << encoding;
      // The questions carry their lines, so this also shows that CR LF counts as one line end and
      // that a mark shifts no line.
      EXPECT_EQ(read.bank.questions, plain.bank.questions) << name << ", " << encoding;
      EXPECT_EQ(read.bank.problems, plain.bank.problems) << name << ", " << encoding;
    }
  }
}

// Malformed input: the line and reason of each report, and how many
// questions were still taken.
struct MalformedCase {
  Format format;
  const char* input;
  // A row can have a taken question and a problem at once, as when a control character is dropped
  // from a text that is kept.
  int taken;
  std::vector<Problem> problems;  // each reason as the start of the reported one
};

// Format::Test has no reader in this switch and gives an empty bank. There is no default branch,
// so a compiler can warn when a new Format value is not handled.
Bank ReadAs(Format format, const QString& text) {
  switch (format) {
    case Format::Aiken: return ReadAiken(text);
    case Format::Gift: return ReadGift(text);
    case Format::MoodleXml: return ReadMoodleXml(text);
    case Format::Test: break;
  }
  return {};
}

TEST(Readers, MalformedInput) {
  const MalformedCase cases[] = {
      // Aiken
      {Format::Aiken, "Q?\nA) a\nB) b\nC) c\nANSWER: A", 0, {P(1, "otázka vynechaná: má 3 odpovede, treba práve 4")}},
      {Format::Aiken, "Q?\nA) a\nB) b\nC) c\nD) d\nE) e\nANSWER: A", 0, {P(1, "otázka vynechaná: má 5 odpovedí, treba práve 4")}},
      {Format::Aiken, "Q?\nA) a\nB) b\nC) c\nD) d\n", 0, {P(1, "otázka vynechaná: chýba riadok „ANSWER:“")}},
      {Format::Aiken, "Q?\nA) a\nB) b\nC) c\nD) d\nANSWER: E", 0,
       {P(6, "otázka vynechaná: „ANSWER: E“ neukazuje na žiadnu možnosť")}},
      {Format::Aiken, "Q?\nA) a\nB) b\nC) c\nD) d\nANSWER:", 0, {P(6, "otázka vynechaná: v riadku „ANSWER:“ chýba písmeno")}},
      {Format::Aiken, "First line\nsecond line\nA) a\nB) b\nC) c\nD) d\nANSWER: A", 0,
       {P(1, "otázka vynechaná: text otázky je na viacerých riadkoch (v Aiken musí byť na jednom)")}},
      {Format::Aiken, "A) a\nB) b\nC) c\nD) d\nANSWER: A", 0, {P(1, "otázka vynechaná: možnosti bez textu otázky")}},
      {Format::Aiken, "\n\nANSWER: A", 0, {P(3, "riadok „ANSWER:“ bez otázky")}},
      {Format::Aiken, "Q?\nA) a\nC) b\nB) c\nD) d\nANSWER: A", 0,
       {P(1, "otázka vynechaná: možnosti nie sú označené po poradí A, B, C, D")}},
      {Format::Aiken, "Q?\nA) a\nB)\nC) c\nD) d\nANSWER: A", 0, {P(1, "otázka vynechaná: odpoveď B nemá text")}},
      {Format::Aiken, "Q1?\nA) a\nB) b\nC) c\nD) d\nQ2?\nA) a\nB) b\nC) c\nD) d\nANSWER: B", 1,
       {P(1, "otázka vynechaná: chýba riadok „ANSWER:“")}},
      {Format::Aiken, "Q?\nA) a\x01z\nB) b\nC) c\nD) d\nanswer : b", 1, {P(1, "z textu otázky boli vynechané riadiace znaky")}},
      // A byte-order mark inside the file is no part of a text: written at
      // the start of a file it would be taken for the file's own mark.
      {Format::Aiken, "\n\xEF\xBB\xBFQ?\nA) a\nB) b\nC) c\nD) d\nANSWER: A", 1, {P(2, "z textu otázky boli vynechané riadiace znaky")}},
      // GIFT
      {Format::Gift, "::T:: Q? {=a ~b ~c ~d", 0, {P(1, "otázka vynechaná: chýba „}“ na konci odpovedí")}},
      {Format::Gift, "Q one\nQ two {\n=a\n~b\n~c", 0, {P(2, "otázka vynechaná: chýba „}“ na konci odpovedí")}},
      {Format::Gift, "::T Q? {=a ~b ~c ~d}", 0, {P(1, "otázka vynechaná: názov otázky nie je uzavretý „::“")}},
      {Format::Gift, "Q? {=a ~b ~c ~d} and {=x ~y}", 0, {P(1, "otázka vynechaná: viac ako jeden blok odpovedí „{…}“")}},
      {Format::Gift, "Q? {=a ~b\n{c ~d}", 0, {P(2, "otázka vynechaná: „{“ medzi odpoveďami (v texte sa píše „\\{“)")}},
      {Format::Gift, "Q? } {=a ~b ~c ~d}", 0, {P(1, "otázka vynechaná: „}“ pred „{“")}},
      {Format::Gift, "Q? {=a =b ~c ~d}", 0, {P(1, "otázka vynechaná: má 2 správne odpovede, treba práve jednu")}},
      {Format::Gift, "Q? {~a ~b ~c ~d}", 0, {P(1, "otázka vynechaná: nemá správnu odpoveď")}},
      {Format::Gift, "{=a ~b ~c ~d}", 0, {P(1, "otázka vynechaná: nemá text")}},
      // Weights: "~%100%" is right, "=%50%" only partly; several partly
      // right answers make a question of several choices.
      {Format::Gift, "Q? {~%50%a ~%50%b ~%-100%c ~d}", 0,
       {P(1, "otázka vynechaná: má 2 čiastočne správne odpovede a žiadnu úplne správnu, treba práve jednu správnu")}},
      {Format::Gift, "Q? {=%50%a ~b ~c ~d}", 0,
       {P(1, "otázka vynechaná: má 1 čiastočne správnu odpoveď a žiadnu úplne správnu, treba práve jednu správnu")}},
      {Format::Gift, "Q? {~a ~%100%b ~%0%c ~d}", 1, {}},
      {Format::Gift, "Q? {~%33.3%a ~%33.3%b ~%33.4%c =d}", 1,
       {P(1, "váhy odpovedí %n% sa neprenášajú (hlásené raz za súbor)")}},
      {Format::Gift, "Q? {=a ~ ~c ~d}", 0, {P(1, "otázka vynechaná: odpoveď B nemá text")}},
      {Format::Gift, "Q? {text =a ~b ~c ~d}", 0,
       {P(1, "otázka vynechaná: text pred prvou odpoveďou (každá odpoveď začína „=“ alebo „~“)")}},
      {Format::Gift, "Q? {~a #x ~b ~c =d}\n\n// comment\n\nR? {~a ~b =c ~d #y}", 2,
       {P(1, "spätná väzba sa neprenáša (hlásené raz za súbor)")}},
      {Format::Gift, "Q? \\{=a ~b ~c ~d\\}", 0, {P(1, "otázka vynechaná: iný typ otázky (popis bez odpovedí)")}},
      // Moodle XML
      {Format::MoodleXml, "", 0, {P(1, "chybné XML, ďalej sa nečíta: ")}},
      {Format::MoodleXml, "<root/>", 0, {P(1, "súbor nie je Moodle XML (prvý prvok je <root>, nie <quiz>)")}},
      {Format::MoodleXml,
       "<quiz>\n<question type=\"multichoice\"><questiontext><text>Q?</text></questiontext>\n"
       "<answer fraction=\"100\"><text>a</text></answer><answer><text>b</text></answer>\n"
       "<answer><text>c</text></answer><answer><text>d</text></answer></question>\n"
       "<question type=\"multichoice\"><questiontext><text>R?",
       1, {P(5, "chybné XML, ďalej sa nečíta: ")}},
      {Format::MoodleXml, "<quiz><question><name><text>x</text></name></question></quiz>", 0,
       {P(1, "otázka vynechaná: otázka bez typu")}},
      {Format::MoodleXml,
       "<quiz><question type=\"multichoice\"><answer fraction=\"100\"><text>a</text></answer>"
       "<answer><text>b</text></answer><answer><text>c</text></answer><answer><text>d</text></answer></question></quiz>",
       0, {P(1, "otázka vynechaná: nemá text")}},
      {Format::MoodleXml,
       "<quiz><question type=\"multichoice\"><questiontext><text>Q?</text></questiontext>"
       "<answer fraction=\"all\"><text>a</text></answer><answer><text>b</text></answer>"
       "<answer><text>c</text></answer><answer><text>d</text></answer></question></quiz>",
       0, {P(1, "otázka vynechaná: nemá správnu odpoveď")}},
      {Format::MoodleXml,
       "<quiz><question type=\"multichoice\"><questiontext><text>Q?</text></questiontext>"
       "<answer fraction=\"50\"><text>a</text></answer><answer fraction=\"50\"><text>b</text></answer>"
       "<answer fraction=\"50\"><text>c</text></answer><answer><text>d</text></answer></question></quiz>",
       0, {P(1, "otázka vynechaná: má 3 čiastočne správne odpovede a žiadnu úplne správnu, treba práve jednu správnu")}},
      {Format::MoodleXml,
       "<!DOCTYPE quiz [<!ENTITY a \"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\">"
       "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\"><!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">"
       "<!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\">]>\n<quiz><question type=\"multichoice\">"
       "<questiontext><text>&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;</text></questiontext></question></quiz>",
       0, {P(2, "chybné XML, ďalej sa nečíta: ")}},
  };
  for (const MalformedCase& c : cases) {
    SCOPED_TRACE(c.input);
    const Bank bank = ReadAs(c.format, QString::fromUtf8(c.input));
    EXPECT_EQ(static_cast<int>(bank.questions.size()), c.taken);
    // The loop below uses the same index for both lists, so a difference in length has to stop the
    // test here.
    ASSERT_EQ(bank.problems.size(), c.problems.size());
    for (std::size_t i = 0; i < c.problems.size(); ++i) {
      EXPECT_EQ(bank.problems[i].line, c.problems[i].line);
      // The rows for broken XML end at the colon and leave the detail after it open, so the start
      // of the reason is compared, not the whole.
      EXPECT_TRUE(bank.problems[i].reason.startsWith(c.problems[i].reason))
          << bank.problems[i].reason.toStdString();
    }
  }
}

// A deeply nested question element is read without running out of stack.
TEST(Readers, DeepXmlEndsQuickly) {
  // 20,000 elements are open inside one another before the first one closes. A reader that called
  // itself once for each level would need as many stack frames.
  const QString deep = QStringLiteral("<quiz><question type=\"multichoice\">") + QStringLiteral("<a>").repeated(20000) +
                       QStringLiteral("</a>").repeated(20000) + QStringLiteral("</question></quiz>");
  QElapsedTimer timer;
  timer.start();
  const Bank bank = ReadMoodleXml(deep);
  // The limit is in milliseconds and is checked after the read has returned, so it does not cut
  // off a read that hangs.
  EXPECT_LT(timer.elapsed(), 5000);
  EXPECT_TRUE(bank.questions.empty());
  // The elements it does not know are passed over, and the question ends with no questiontext. It
  // is therefore refused for its missing text, not as broken XML.
  EXPECT_EQ(bank.problems, (std::vector<Problem>{P(1, "otázka vynechaná: nemá text")}));
}

TEST(HtmlText, ReducesToText) {
  // Ends of blocks and br give line breaks, but none is left at the end of the text. Runs of
  // spaces, tabs and line breaks shrink to one space, even where a comment was taken out from
  // between them, while no-break spaces stay. What is no real markup is kept as written: < before
  // a space, a tag with no closing >, an entity with an unknown name or without a number.
  const std::pair<const char*, const char*> cases[] = {
      {"<p>a</p><p>b</p>", "a\nb"},
      {"a<br>b<br/><br />c", "a\nb\n\nc"},
      {"x &lt;y&gt; &amp; &quot;z&quot; &#233;&#xE9; &scaron;&Scaron;", "x <y> & \"z\" éé šŠ"},
      {"a   b\n\tc", "a b c"},
      {"<script>bad()</script>ok<style>p{}</style>", "ok"},
      {"a <!-- c --> b", "a b"},
      {"2 < 3 and 5 > 4", "2 < 3 and 5 > 4"},
      {"&unknown; & x &#;", "&unknown; & x &#;"},
      {"<ul><li>one</li><li>two</li></ul>", "one\ntwo"},
      {"a&nbsp;&nbsp;b", "a\u00A0\u00A0b"},
      {"<b>unclosed", "unclosed"},
      {"<b unclosed", "<b unclosed"},
      {"<P CLASS=x>Big</P>tail", "Big\ntail"},
  };
  for (const auto& [html, text] : cases) EXPECT_EQ(HtmlToText(QString::fromUtf8(html)).text, QString::fromUtf8(text)) << html;
  // With true as the second argument, a line break in the source is kept. Without it, it counts as
  // a space, as in the „a b c“ row above.
  EXPECT_EQ(HtmlToText(QStringLiteral("one\ntwo"), true).text, QStringLiteral("one\ntwo"));
  // The image is found by its tag, in capitals too; the word „imagine“ in the text below is no
  // image.
  EXPECT_TRUE(HtmlToText(QStringLiteral("<p>see <IMG src=\"x.png\"></p>")).hasImage);
  EXPECT_FALSE(HtmlToText(QStringLiteral("<p>imagine</p>")).hasImage);
}

// The format of a file: given, by its extension, and by its content where
// the extension says nothing or ".txt" holds GIFT.
TEST(Formats, FromExtensionAndContent) {
  const QString aiken = QStringLiteral("Q?\nA) a\nB) b\nC) c\nD) d\nANSWER: A\n");
  // The file opens with a comment, so what marks it as GIFT comes on its second line.
  const QString gift = QStringLiteral("// x\n::T::Q? {=a ~b ~c ~d}\n");
  // The line break before the declaration must not hide it: in the row without an extension the
  // content alone decides.
  const QString xml = QStringLiteral("\n<?xml version=\"1.0\"?><quiz/>");
  const QString test = QStringLiteral("[Info]\nFileName=x\n");
  // A given format wins over name and content (last row). Next comes a known extension, even
  // against content of another format: bank.gift with Aiken text is GIFT. Under .txt, also in
  // capitals, text counts as Aiken unless it is GIFT. With no extension, or one like .dat that
  // names no format, the content decides.
  const struct {
    const char* path;
    QString text;
    std::optional<Format> given;
    Format expected;
  } cases[] = {
      {"bank.txt", aiken, std::nullopt, Format::Aiken},
      {"bank.txt", gift, std::nullopt, Format::Gift},
      {"bank.TXT", QStringLiteral("nothing clear"), std::nullopt, Format::Aiken},
      {"bank.gift", aiken, std::nullopt, Format::Gift},
      {"bank.xml", gift, std::nullopt, Format::MoodleXml},
      {"bank.test", gift, std::nullopt, Format::Test},
      {"bank", xml, std::nullopt, Format::MoodleXml},
      {"bank.dat", test, std::nullopt, Format::Test},
      {"bank.dat", gift, std::nullopt, Format::Gift},
      {"bank.dat", aiken, std::nullopt, Format::Aiken},
      {"bank.txt", aiken, Format::Gift, Format::Gift},
  };
  for (const auto& c : cases) EXPECT_EQ(InputFormat(QString::fromLatin1(c.path), c.text, c.given), c.expected) << c.path;
  // The list is written out by hand, so a new Format value is covered here once it is added.
  for (Format format : {Format::Aiken, Format::Gift, Format::MoodleXml, Format::Test})
    EXPECT_EQ(FormatFromName(FormatName(format)), format);
  // A name that belongs to no format gives an empty optional, not some default format.
  EXPECT_EQ(FormatFromName(QStringLiteral("docx")), std::nullopt);
}

}  // namespace
}  // namespace interchange
