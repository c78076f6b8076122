// Writers and round trips: a .test file written by the core goes out in each
// format and back into a .test file with every question, answer and right
// answer; each writer's output reads back as exactly the questions it says
// it wrote; and what a .test cannot hold is changed the editor's way and
// reported.

#include <gtest/gtest.h>

#include <QDir>

#include "core/grade_scale.h"
#include "core/question_record.h"
#include "core/stored_file.h"
#include "core/test_document.h"
#include "core/text_utils.h"
#include "interchange/aiken.h"
#include "interchange/bank_file.h"
#include "interchange/gift.h"
#include "interchange/moodle_xml.h"
#include "interchange/test_file.h"
#include "interchange_test_helpers.h"

namespace interchange {
namespace {

using testing::Contents;
using testing::P;
using testing::Q;

struct SourceQuestion {
  const char* text;
  std::array<const char*, 4> answers;
  // The index of the right answer from 0; the blank question in RefusedAndEmpty has -1.
  int correct;
};

// A .test file as the editor writes it, made by the core alone; the answer
// labels in the "1 2 3 4" style.
QByteArray CoreTestFile(const std::vector<SourceQuestion>& questions, const char* stamp = "Zentavo 1.0") {
  core::PlainTest test;
  // The values go in by position. As they are all strings, two that change places would land in
  // each other's fields with no error from the compiler.
  test.info = {"zdroj", "1.0 (01/02/2024)", "0.0", "00110000", "Autorka", "Zdroj", "Popis", "", stamp, ""};
  int number = 1;
  for (const SourceQuestion& q : questions) {
    std::array<core::Answer, 4> answers;
    // Readers and writers deal in answer texts, so labels other than the default &A style show
    // that these do not leak into a question.
    for (std::size_t i = 0; i < 4; ++i) answers[i] = {"&" + std::to_string(i + 1), q.answers[i]};
    test.questions.push_back(core::BuildQuestionRecord(number++, q.text, answers, q.correct));
  }
  // The scale is made for a number of questions, so it has to follow the size of this list.
  test.grades = core::PresetScale(0, static_cast<int>(questions.size()));
  test.instructions = {"", "Pokyny."};
  core::TestDocument doc;
  // The order matters: the plain lines go into doc first, TestCrypt works on them, and
  // StoredFileBytes then gives the bytes of the finished file.
  doc.plainLines = core::BuildPlainLayout(test);
  core::TestCrypt(doc);
  return QByteArray::fromStdString(core::StoredFileBytes(doc));
}

// Format::Test gives an empty result, because a .test is not written from questions in one step:
// RecordsFor makes the records and TestFileBytes makes the file from them.
Written WriteAs(Format format, const std::vector<Question>& questions) {
  switch (format) {
    case Format::Aiken: return WriteAiken(questions);
    case Format::Gift: return WriteGift(questions);
    case Format::MoodleXml: return WriteMoodleXml(questions);
    case Format::Test: break;
  }
  return {};
}

// Returns a whole file name. The tests read files back without giving a format, so the extension
// has to lead to the right reader; for bank.txt the content counts as well, and Aiken output must
// not pass for GIFT.
const char* Extension(Format format) {
  switch (format) {
    case Format::Aiken: return "bank.txt";
    case Format::Gift: return "bank.gift";
    case Format::MoodleXml: return "bank.xml";
    case Format::Test: return "bank.test";
  }
  return "";
}

// The values are fixed, the date included, so the tests can compare the information in a written
// file with exact strings.
TestFileInfo Info() {
  TestFileInfo info;
  info.fileName = QStringLiteral("spat");
  info.name = QStringLiteral("Späť");
  info.date = QDate(2025, 3, 9);
  info.dateSeparator = QStringLiteral(".");
  return info;
}

// Questions whose texts use everything the formats reserve.
const std::vector<SourceQuestion> kHardQuestions = {
    {"Koľko je 2 + 2?", {"tri", "štyri", "päť", "šesť"}, 1},
    {"Prvý riadok\r\nDruhý riadok", {"a\r\nb", "x", "y", "z"}, 3},
    {"Znaky ~ = # { } : \\ < > & \" ' % // [html] \\n $CATEGORY: _____",
     {"%50% odpoveď", "[html]<b>nie</b>", "A) nie je", "ANSWER: B"}, 0},
    {"A) vyzerá ako možnosť", {"1", "2", "3", "4"}, 2},
    {"Reakcia vodíka s kyslíkom", {"2H2 + O2 -> 2H2O", "H2 + O2 -> H2O2", "::x::", "####"}, 0},
    {"Medzery  dvojité\ta tab, pevná\u00A0medzera", {"  vpredu", "vzadu  ", "{", "}"}, 3},
    {"<p>Nie je html</p> &amp; <img src=\"@@PLUGINFILE@@/a.png\">", {"<br>", "&amp", "T", "FALSE"}, 1},
};

TEST(RoundTrip, TestThroughEveryFormatAndBack) {
  const BankFile source = ReadBankBytes(QStringLiteral("zdroj.test"), CoreTestFile(kHardQuestions), std::nullopt);
  ASSERT_EQ(source.format, Format::Test);
  EXPECT_TRUE(source.bank.problems.empty());
  ASSERT_EQ(source.bank.questions.size(), kHardQuestions.size());
  // Contents sets aside the line numbers, which differ from file to file, so that questions from
  // different files can be compared.
  const std::vector<Question> original = Contents(source.bank.questions);

  for (Format format : {Format::Aiken, Format::Gift, Format::MoodleXml}) {
    SCOPED_TRACE(FormatName(format).toStdString());
    const Written written = WriteAs(format, source.bank.questions);
    const BankFile back = ReadBankBytes(QString::fromLatin1(Extension(format)), TextFileBytes(written.text), std::nullopt);
    EXPECT_EQ(back.format, format);
    // The file reads back as exactly what the writer says it wrote.
    EXPECT_EQ(back.bank.questions, written.questions) << written.text.toStdString();
    // The losses belong to the writer's report. Reading its output must add none, or the writer
    // would have written something it did not announce.
    EXPECT_TRUE(back.bank.problems.empty());

    const Records records = RecordsFor(back.bank.questions, 1);
    EXPECT_TRUE(records.problems.empty());
    const BankFile test = ReadBankBytes(QStringLiteral("spat.test"), TestFileBytes(records.records, Info()), std::nullopt);
    ASSERT_EQ(test.format, Format::Test);
    EXPECT_TRUE(test.bank.problems.empty());

    // What the .test at the end of the path should hold. GIFT and Moodle XML bring back all seven
    // questions; Aiken brings back six, as the one at index 3 is taken out.
    std::vector<Question> expected = original;
    if (format == Format::Aiken) {
      // Aiken keeps a text on one line, and cannot hold a question that
      // looks like an option.
      expected[1].text = QStringLiteral("Prvý riadok Druhý riadok");
      expected[1].answers[0] = QStringLiteral("a b");
      expected.erase(expected.begin() + 3);
      EXPECT_EQ(written.problems,
                (std::vector<Problem>{
                    P(16, "zalomenia riadkov v texte zapísané ako medzery (Aiken má text na jednom riadku)"),
                    P(18, "otázka vynechaná: text otázky by sa v Aiken čítal ako možnosť alebo riadok „ANSWER:“"),
                }));
    } else {
      EXPECT_TRUE(written.problems.empty());
    }
    EXPECT_EQ(Contents(test.bank.questions), expected);
  }
}

// Lines: question i of the source stands on line 15 + i of the .test file.
TEST(RoundTrip, TestQuestionsKeepTheirFileLines) {
  const BankFile source = ReadBankBytes(QStringLiteral("zdroj.test"), CoreTestFile(kHardQuestions), std::nullopt);
  for (std::size_t i = 0; i < source.bank.questions.size(); ++i)
    EXPECT_EQ(source.bank.questions[i].line, 15 + static_cast<int>(i));
}

TEST(Writers, WriteTheDocumentedShapes) {
  const std::vector<Question> questions = {
      Q(3, "Sčítanie", "Koľko je 2 + 2?\nNapíšte.", {"tri", "štyri", "päť", "šesť"}, 1),
  };
  // Aiken has no place for the title, so it is missing here, and the break in the text becomes a
  // space. Index 1 becomes the letter B.
  EXPECT_EQ(WriteAiken(questions).text,
            QStringLiteral("Koľko je 2 + 2? Napíšte.\nA) tri\nB) štyri\nC) päť\nD) šesť\nANSWER: B\n\n"));
  // The doubled backslash before „Napíšte“ is one backslash and an n in the file, GIFT's sign for
  // a line break; the breaks between the answers are real ones.
  EXPECT_EQ(WriteGift(questions).text,
            QStringLiteral("::Sčítanie::[plain]Koľko je 2 + 2?\\nNapíšte. {\n\t~tri\n\t=štyri\n\t~päť\n\t~šesť\n}\n\n"));
  const QString xml = WriteMoodleXml(questions).text;
  // Parts are looked for, not the whole file, so elements between them may change without failing
  // the test. The right answer, index 1, is the one with fraction 100.
  for (const char* part : {
           "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quiz>\n  <question type=\"multichoice\">\n",
           "<name>\n      <text>Sčítanie</text>\n    </name>",
           "<questiontext format=\"plain_text\">\n      <text>Koľko je 2 + 2?\nNapíšte.</text>",
           "<single>true</single>", "<shuffleanswers>false</shuffleanswers>",
           "<answer fraction=\"0\" format=\"plain_text\">\n      <text>tri</text>",
           "<answer fraction=\"100\" format=\"plain_text\">\n      <text>štyri</text>",
       }) {
    EXPECT_TRUE(xml.contains(QString::fromUtf8(part))) << part << "\n" << xml.toStdString();
  }
  // The parts above would also be found if an answer were written twice, so the answers are
  // counted. The space after the name keeps other spellings of the tag, such as the closing one,
  // out of the count.
  EXPECT_EQ(xml.count(QStringLiteral("<answer ")), 4);
  // Without a title, Moodle still needs a name: the start of the text.
  Question untitled = questions[0];
  untitled.title.clear();
  // 70 characters are more than a name made from the text may have: it is cut after 60 and ends in
  // „…“.
  untitled.text = QString(70, QLatin1Char('x'));
  EXPECT_TRUE(WriteMoodleXml({untitled}).text.contains(QString(60, QLatin1Char('x')) + QStringLiteral("…</text>")));
}

// Every GIFT question gets a title of one line, so that no name Moodle
// makes from a text over several lines breaks its own export in two; the
// file reads back with that title.
TEST(Writers, GiftTitlesAreOneLine) {
  // The title comes from the question's own title, with a break turned into a space (row 3), or
  // else from the first line of its text (row 1), cut to 60 characters and „…“ when longer (row
  // 4). In the file its special characters are escaped like those of the text, and the title read
  // back has them plain (row 2).
  const struct {
    Question question;
    const char* head;  // the start of the question's first line in the file
    const char* title;
  } cases[] = {
      {Q(1, "", "Koľko je 2 + 2?\nNapíšte.", {"a", "b", "c", "d"}, 0),
       "::Koľko je 2 + 2?::[plain]Koľko je 2 + 2?\\nNapíšte. {", "Koľko je 2 + 2?"},
      {Q(2, "", "Čas: 10 {min} = ~hodina?", {"a", "b", "c", "d"}, 1),
       "::Čas\\: 10 \\{min\\} \\= \\~hodina?::[plain]Čas\\: 10 \\{min\\} \\= \\~hodina? {", "Čas: 10 {min} = ~hodina?"},
      {Q(3, "Dva\nriadky", "Text", {"a", "b", "c", "d"}, 2), "::Dva riadky::[plain]Text {", "Dva riadky"},
      {Q(4, "", "0123456789012345678901234567890123456789012345678901234567890123456789\nďalej", {"a", "b", "c", "d"}, 3),
       "::012345678901234567890123456789012345678901234567890123456789…::[plain]",
       "012345678901234567890123456789012345678901234567890123456789…"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.question.text.toStdString());
    const Written written = WriteGift({c.question});
    // A break written into the title would end this line early, and the comparison with head would
    // fail.
    const QString firstLine = written.text.section(QLatin1Char('\n'), 0, 0);
    EXPECT_TRUE(firstLine.startsWith(QString::fromUtf8(c.head))) << firstLine.toStdString();
    ASSERT_EQ(written.questions.size(), 1u);
    EXPECT_EQ(written.questions[0].title, QString::fromUtf8(c.title));
    const Bank back = ReadGift(written.text);
    EXPECT_TRUE(back.problems.empty());
    EXPECT_EQ(back.questions, written.questions);
  }
}

// What a record cannot hold, changed and reported; the file reads back
// with every question whole, one record a line.
TEST(RoundTrip, SeparatorsAreChangedTheEditorsWay) {
  // In the third row {|} first becomes a brace, a break and a brace, and then gets a space before
  // the break. Its first answer needs the same space, but the reason is reported once for the
  // question. In the last row the break made from „|“ stands at the end of the answer and falls
  // away, and the change is still reported.
  const struct {
    Question question;
    // Its line is 0 because the comparisons go through Contents, which leaves lines out.
    Question readBack;
    std::vector<const char*> reasons;
  } cases[] = {
      {Q(4, "", "a|b", {"1", "2", "3", "4"}, 0), Q(0, "", "a\nb", {"1", "2", "3", "4"}, 0),
       {"znak „|“ zapísaný ako zalomenie riadku (test ho tak číta)"}},
      {Q(5, "", "x {;} y", {"p;q", "2", "3", "4"}, 1), Q(0, "", "x {,} y", {"p,q", "2", "3", "4"}, 1),
       {"„{;}“ v texte otázky zapísané ako „{,}“", "„;“ v odpovedi zapísaná ako „,“"}},
      {Q(6, "", "{|}", {"{\n}", "2", "3", "4"}, 2), Q(0, "", "{ \n}", {"{ \n}", "2", "3", "4"}, 2),
       {"znak „|“ zapísaný ako zalomenie riadku (test ho tak číta)", "za „{“ pred zalomením riadku a „}“ pridaná medzera"}},
      {Q(7, "", "ok", {"a|", "2", "3", "4"}, 3), Q(0, "", "ok", {"a", "2", "3", "4"}, 3),
       {"znak „|“ zapísaný ako zalomenie riadku (test ho tak číta)"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.question.text.toStdString());
    const Records records = RecordsFor({c.question}, 1);
    ASSERT_EQ(records.records.size(), 1u);
    std::vector<Problem> expected;
    for (const char* reason : c.reasons) expected.push_back(P(c.question.line, reason));
    EXPECT_EQ(records.problems, expected);
    EXPECT_EQ(Contents(records.questions), Contents({c.readBack}));

    const QByteArray bytes = TestFileBytes(records.records, Info());
    // The core reads the file here without the interchange reader in between. Decryption has to
    // come before ReadAllSections, and one question in the result shows that no break inside the
    // record split it in two.
    core::TestDocument doc;
    doc.storedLines = core::SplitLines(bytes.toStdString());
    ASSERT_EQ(core::TestDecrypt(doc), core::DecryptResult::Ok);
    core::ReadAllSections(doc);
    EXPECT_EQ(doc.memQuestions.size(), 1u);
    const BankFile back = ReadBankBytes(QStringLiteral("t.test"), bytes, std::nullopt);
    EXPECT_EQ(Contents(back.bank.questions), Contents({c.readBack}));
  }
  // „|“ alone would turn into a break with no text around it, so the question is refused and no
  // record is made.
  const Records empty = RecordsFor({Q(9, "", "|", {"1", "2", "3", "4"}, 0)}, 1);
  EXPECT_TRUE(empty.records.empty());
  EXPECT_EQ(empty.problems, (std::vector<Problem>{P(9, "otázka vynechaná: text by bol v teste prázdny (obsahuje len znaky „|“)")}));
}

// A written .test is complete: the information, the default grade scale for
// its questions and the default instructions, a key that matches.
TEST(TestFiles, AreCompleteAndValid) {
  const Records records = RecordsFor({Q(1, "", "Q?", {"a", "b", "c", "d"}, 2), Q(2, "", "R?", {"e", "f", "g", "h"}, 0)}, 1);
  // The given version already ends in a date in brackets. The file must carry the date of info in
  // its place, written with the separator of info, not a second pair of brackets.
  TestFileInfo info = Info();
  info.author = QStringLiteral("Ján Autor");
  info.version = QStringLiteral("2.1 (01/01/2020)");
  core::TestDocument doc;
  doc.storedLines = core::SplitLines(TestFileBytes(records.records, info).toStdString());
  // The decryption must succeed before anything else is compared: ReadInfo works on the plain
  // lines, and ReadAllSections fills the lists of questions, grades and instructions.
  ASSERT_EQ(core::TestDecrypt(doc), core::DecryptResult::Ok);
  const core::TestInfo values = core::ReadInfo(doc.plainLines, 0);
  EXPECT_EQ(values.fileName, "spat");
  EXPECT_EQ(values.name, "Späť");
  EXPECT_EQ(values.author, "Ján Autor");
  EXPECT_EQ(values.version, "2.1 (09.03.2025)");
  EXPECT_EQ(values.idt, "0.0");
  EXPECT_EQ(values.type, "00110000");
  EXPECT_EQ(values.verified, "Zentavo 1.0");
  EXPECT_EQ(values.verifyKey.size(), 20u);
  core::ReadAllSections(doc);
  EXPECT_EQ(doc.memQuestions, records.records);
  const std::vector<core::GradeScaleRow> scale = core::ReadGradeScale(doc.memNorms, doc.memInterpretations);
  // 2 is the number of questions written above; a scale made for another number would not have to
  // match.
  const std::vector<core::GradeScaleRow> preset = core::PresetScale(0, 2);
  ASSERT_EQ(scale.size(), preset.size());
  for (std::size_t i = 0; i < scale.size(); ++i) {
    EXPECT_EQ(scale[i].grade, preset[i].grade);
    EXPECT_EQ(scale[i].bound, preset[i].bound);
    EXPECT_EQ(scale[i].interpretation, preset[i].interpretation);
  }
  EXPECT_EQ(doc.memInstructions, core::SplitLines(core::kDefaultInstructions));
  // The record counts right answers from 1: index 2 in the question gives the digit 3.
  EXPECT_EQ(core::CorrectAnswerDigits(doc.memQuestions[0]), "3");
  EXPECT_EQ(core::ParseQuestionRecord(doc.memQuestions[1]).answers[0].label, "&A");
}

TEST(TestFiles, InformationRules) {
  // A part in brackets at the end of the version gives way to the date („3 (x)“ keeps its 3), and
  // an empty version leaves the space before the bracket. Day and month have two digits, and the
  // separator is taken as given, with its own space in the second example.
  EXPECT_EQ(VersionValue(QString(), QDate(2024, 1, 2), QStringLiteral("/")), QStringLiteral(" (02/01/2024)"));
  EXPECT_EQ(VersionValue(QStringLiteral("3 (x)"), QDate(2024, 11, 20), QStringLiteral(". ")), QStringLiteral("3 (20. 11. 2024)"));
  // A space, a dot and a slash each become an underscore, and a name of 45 letters is cut to 40.
  EXPECT_EQ(FileNameRule(QStringLiteral("moja banka.v2/a")), QStringLiteral("moja_banka_v2_a"));
  EXPECT_EQ(FileNameRule(QString(45, QChar(0x0161))), QString(40, QChar(0x0161)));
  // Characters are counted, not UTF-16 units: the emoji takes two units, so the two characters
  // kept are three units long and no surrogate pair is split.
  EXPECT_EQ(LeftCharacters(QStringLiteral("a\U0001F600b"), 2), QStringLiteral("a\U0001F600"));
}

// A changed file, an empty one and one with only blank questions.
TEST(TestFiles, RefusedAndEmpty) {
  QByteArray changed = CoreTestFile(kHardQuestions);
  // The byte becomes a, or b if it was a already, so it differs from the old one whatever the file
  // holds at that place.
  changed[changed.indexOf("[Test]") + 12] = changed[changed.indexOf("[Test]") + 12] == 'a' ? 'b' : 'a';
  const BankFile tampered = ReadBankBytes(QStringLiteral("t.test"), changed, std::nullopt);
  EXPECT_TRUE(tampered.bank.unreadable);
  // A wrong key belongs to no single question. The reported line is the number of line ends in the
  // file.
  EXPECT_EQ(tampered.bank.problems,
            (std::vector<Problem>{P(static_cast<int>(changed.count('\n')), "súbor bol zmenený alebo nie je test (kľúč súboru nesedí)")}));
  const BankFile empty = ReadBankBytes(QStringLiteral("t.test"), "\r\n\r\n", std::nullopt);
  EXPECT_TRUE(empty.bank.unreadable);
  EXPECT_EQ(empty.bank.problems, (std::vector<Problem>{P(0, "súbor je prázdny")}));

  const BankFile blanks = ReadBankBytes(
      QStringLiteral("t.test"), CoreTestFile({{"", {"", "", "", ""}, -1}, {"Q?", {"a", "b", "", "d"}, 0}}), std::nullopt);
  EXPECT_FALSE(blanks.bank.unreadable);
  EXPECT_TRUE(blanks.bank.questions.empty());
  EXPECT_EQ(blanks.bank.problems, (std::vector<Problem>{P(16, "otázka vynechaná: odpoveď C nemá text")}));
}

}  // namespace
}  // namespace interchange
