// The editor's import and export of questions over the test's question
// records: where imported questions go, the 20-question limit, labels,
// reports, and exports that import again.

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "core/question_record.h"
#include "core/test_document.h"
#include "editor/question_bank.h"
#include "interchange_test_helpers.h"

namespace editor {
namespace {

using interchange::testing::FixturePath;
using interchange::testing::SimpleTest;
using interchange::testing::WriteAll;

// A list of blank records also serves as the value to compare with when an import must leave the
// test alone. The count must not be negative: cast to size_t, it would become a huge size.
core::LineList Blank(int count) { return core::LineList(static_cast<std::size_t>(count), std::string(core::kEmptyQuestionRecord)); }

std::string TextOf(const std::string& record) { return core::ParseQuestionRecord(record).text; }

// Googletest builds a new fixture object for every test, so each test starts with an empty folder
// of its own, which QTemporaryDir removes with its contents when the object goes.
class QuestionBank : public ::testing::Test {
 protected:
  QString Path(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }
  QTemporaryDir dir_;
};

// A new test's 20 blank questions give their places to the imported ones.
TEST_F(QuestionBank, ImportIntoANewTest) {
  // 20 blanks go in and 3 records come out, not 23: the blanks are dropped, and the list is not
  // filled up to 20 again.
  core::LineList records = Blank(20);
  const QuestionImport result = ImportQuestions(records, FixturePath("aiken_docs.txt"));
  EXPECT_TRUE(result.read);
  EXPECT_EQ(result.added, 3);
  EXPECT_EQ(result.report, QStringList{QStringLiteral("aiken_docs.txt:8: otázka vynechaná: má 6 odpovedí, treba práve 4")});
  ASSERT_EQ(records.size(), 3u);
  const core::QuestionRecord second = core::ParseQuestionRecord(records[1]);
  EXPECT_EQ(second.text, "Koľko nôh má pavúk?");
  EXPECT_EQ(second.answers[2].label, "&C");
  EXPECT_EQ(second.answers[2].text, "osem");
  // Right answers are counted from 0: „osem“ is the third answer, so its index is 2.
  EXPECT_EQ(second.FirstCorrect(), 2);
  EXPECT_EQ(records[1].substr(0, 7), "Q020 2 ");
}

// Questions go after the test's own up to 20; the rest is reported by line;
// the new records take the labels of the test's last question.
TEST_F(QuestionBank, ImportUpToTwenty) {
  core::LineList records = SimpleTest(18).questions;
  // The labels become &1 to &4 so that labels copied from the last question can be told from the
  // &A style that a blank test leads to. Every record is also built with number 1, so the later
  // comparison with the list before the import shows that the test's own questions are not
  // numbered again.
  for (std::string& record : records) {
    core::QuestionRecord parsed = core::ParseQuestionRecord(record);
    for (std::size_t i = 0; i < 4; ++i) parsed.answers[i].label = "&" + std::to_string(i + 1);
    record = core::BuildQuestionRecord(1, parsed.text, parsed.answers, parsed.FirstCorrect());
  }
  const core::LineList before = records;
  const QuestionImport result = ImportQuestions(records, FixturePath("aiken_docs.txt"));
  EXPECT_EQ(result.added, 2);
  EXPECT_EQ(result.report,
            (QStringList{QStringLiteral("aiken_docs.txt:8: otázka vynechaná: má 6 odpovedí, treba práve 4"),
                         QStringLiteral("aiken_docs.txt:23: otázka sa už nezmestí, test má najviac 20 otázok")}));
  ASSERT_EQ(records.size(), 20u);
  // std::equal walks 18 places in records without checking its length; the ASSERT on 20 before it
  // keeps this within the list.
  EXPECT_TRUE(std::equal(before.begin(), before.end(), records.begin()));
  EXPECT_EQ(TextOf(records[18]), "Which planet is called the red planet?");
  EXPECT_EQ(core::ParseQuestionRecord(records[19]).answers[3].label, "&4");

  // The test is full now, so the six questions of the GIFT file that would otherwise fit are each
  // reported. The filter counts those reports alone, since the file also has questions refused for
  // other reasons.
  const QuestionImport full = ImportQuestions(records, FixturePath("gift_docs.gift"));
  EXPECT_EQ(full.added, 0);
  EXPECT_EQ(records.size(), 20u);
  EXPECT_EQ(full.report.filter(QStringLiteral("nezmestí")).size(), 6);
}

// What a test cannot hold is changed and reported; a file that cannot be
// read leaves the test as it was.
TEST_F(QuestionBank, ImportReportsChangesAndFailures) {
  // The doubled backslash of the C++ literal puts a single one into the file, which is GIFT's
  // escape for a brace that belongs to the text. The question thus holds {;} until the import
  // changes it to {,}.
  WriteAll(Path("znaky.gift"), QByteArray("Ktorý znak delí \\{;\\} záznam? {=bodkočiarka ; ~čiarka ~bodka ~a|b}\n"));
  core::LineList records;
  QuestionImport result = ImportQuestions(records, Path("znaky.gift"));
  EXPECT_EQ(result.added, 1);
  // The reports follow the kind of change, not the place in the question: „|“ stands in the last
  // answer and is still reported before the question text.
  EXPECT_EQ(result.report, (QStringList{QStringLiteral("znaky.gift:1: znak „|“ zapísaný ako zalomenie riadku (test ho tak číta)"),
                                        QStringLiteral("znaky.gift:1: „{;}“ v texte otázky zapísané ako „{,}“"),
                                        QStringLiteral("znaky.gift:1: „;“ v odpovedi zapísaná ako „,“")}));
  const core::QuestionRecord record = core::ParseQuestionRecord(records.at(0));
  EXPECT_EQ(record.text, "Ktorý znak delí {,} záznam?");
  EXPECT_EQ(record.answers[0].text, "bodkočiarka ,");
  EXPECT_EQ(record.answers[3].text, "a\r\nb");

  core::LineList untouched = Blank(20);
  result = ImportQuestions(untouched, Path("niet.txt"));
  EXPECT_FALSE(result.read);
  EXPECT_EQ(result.added, 0);
  EXPECT_EQ(untouched, Blank(20));
  ASSERT_EQ(result.report.size(), 1);
  EXPECT_TRUE(result.report[0].startsWith(QStringLiteral("niet.txt:0: súbor sa nedá otvoriť: ")));

  QByteArray changed = interchange::testing::CoreTestBytes(SimpleTest(2));
  // One letter gives way to another, so the length and the layout stay the same and the refusal
  // rests on the changed content.
  changed.replace("Autorka", "Autorko");
  WriteAll(Path("zmeneny.test"), changed);
  result = ImportQuestions(untouched, Path("zmeneny.test"));
  EXPECT_FALSE(result.read);
  EXPECT_EQ(untouched, Blank(20));
}

// Each export imports again into a new test as the same questions; blank
// and unfinished questions are not written, the unfinished ones reported.
TEST_F(QuestionBank, ExportsImportAgain) {
  core::LineList records = SimpleTest(3).questions;
  records.push_back(core::BuildQuestionRecord(4, "Nedokončená", {core::Answer{"&A", "a"}, {"&B", "b"}, {"&C", "c"}, {"&D", "d"}},
                                              std::nullopt));
  records.push_back(core::BuildQuestionRecord(5, "Dva\r\nriadky", {core::Answer{"&A", "a"}, {"&B", "b"}, {"&C", "c"}, {"&D", "d"}}, 3));
  records.push_back(std::string(core::kEmptyQuestionRecord));
  for (const char* name : {"banka.txt", "banka.gift", "banka.xml"}) {
    SCOPED_TRACE(name);
    const QuestionExport exported = ExportQuestions(records, Path(name));
    EXPECT_TRUE(exported.ok);
    // Five questions have a text and one of them has no right answer, which leaves four. The blank
    // record adds nothing to the count or to the report.
    EXPECT_EQ(exported.written, 4);
    QStringList expected{QStringLiteral("otázka 4: otázka vynechaná: nemá správnu odpoveď")};
    if (QString::fromLatin1(name).endsWith(QLatin1String(".txt")))
      expected << QStringLiteral("otázka 5: zalomenia riadkov v texte zapísané ako medzery (Aiken má text na jednom riadku)");
    EXPECT_EQ(exported.report, expected);

    core::LineList imported = Blank(20);
    const QuestionImport result = ImportQuestions(imported, Path(name));
    EXPECT_EQ(result.added, 4);
    EXPECT_TRUE(result.report.isEmpty()) << result.report.join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(imported.size(), 4u);
    // The three simple questions must match as whole records. The last one was built as number 5
    // and comes back in fourth place, so its text and right answer are compared in place of the
    // record.
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(imported[i], records[i]);
    EXPECT_EQ(TextOf(imported[3]), QString::fromLatin1(name).endsWith(QLatin1String(".txt")) ? "Dva riadky" : "Dva\r\nriadky");
    EXPECT_EQ(core::ParseQuestionRecord(imported[3]).FirstCorrect(), 3);
  }
}

TEST_F(QuestionBank, ExportRefusals) {
  QuestionExport result = ExportQuestions(SimpleTest(2).questions, Path("banka.docx"));
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.report, QStringList{QStringLiteral(
                               "Formát sa nedá určiť z prípony súboru; použite .txt (Aiken), .gift alebo .xml (Moodle XML).")});
  result = ExportQuestions(Blank(20), Path("prazdna.gift"));
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.report, QStringList{QStringLiteral("Žiadna otázka sa nedá zapísať, súbor sa nezapísal.")});
  // This covers both refusals above, as they share the folder: a refused export leaves no file
  // behind, not even an empty one.
  EXPECT_TRUE(QDir(dir_.path()).entryList(QDir::Files).isEmpty());
}

}  // namespace
}  // namespace editor
