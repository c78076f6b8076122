// The editor's session without any window: a new test, opening, saving,
// importing, exporting, the test to print, the locked test and the flag of
// unsaved changes.

#include "editor/editor_session.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <fstream>
#include <iterator>

#include "core/evaluation.h"
#include "core/grade_scale.h"
#include "core/question_record.h"
#include "core/text_utils.h"
#include "shell/clock.h"
#include "shell/file_saver.h"
#include "test_helpers.h"

namespace editor {
namespace {

using core::testing::TempDir;
using Outcome = EditorSession::OpenResult::Outcome;
using Saved = EditorSession::SaveResult::Outcome;

// A clock that stands still at 7 May 2031, 9:41. Saved versions therefore end in "(07.05.2031)"
// whenever the tests run, and two saves of one test can be compared byte for byte.
class FixedClock final : public shell::Clock {
 public:
  QDate Today() const override { return {2031, 5, 7}; }
  QDateTime Now() const override { return {Today(), QTime(9, 41)}; }
  QString DateSeparator() const override { return QStringLiteral("."); }
};

// Builds a record with the number in its first answer, so that questions can be told apart.
// correct counts from 0: Record(1, "Otázka 1") gives "Q020 1 Otázka 1{;}&A a1;&B b;&C c;&D
// d;{;}1;0;0;0;{;}".
std::string Record(int n, const std::string& text, int correct = 0) {
  const std::array<core::Answer, 4> answers{core::Answer{"&A", "a" + std::to_string(n)},
                                           core::Answer{"&B", "b"}, core::Answer{"&C", "c"},
                                           core::Answer{"&D", "d"}};
  return core::BuildQuestionRecord(n, text, answers, correct);
}

// A test of `count` questions as a file of the editor's own writer.
core::PlainTest MakeTest(int count, const std::string& stamp = "Zentavo 1.0") {
  core::PlainTest test;
  // The values follow the order of the fields in the information block, from the file name to the
  // key, which is left empty for the cipher. stamp decides whether the editor opens the test
  // locked.
  test.info = {"zemepis", "2.1 (01.01.2030)", "0.0", "00110000", "Autor", "Zemepis", "Opis", "", stamp, ""};
  for (int n = 1; n <= count; ++n) test.questions.push_back(Record(n, "Otázka " + std::to_string(n)));
  test.grades = core::PresetScale(0, count);
  test.instructions = {"Prvý riadok", "", "Tretí"};
  return test;
}

// Binary mode keeps CR LF as it is in the file. A file that cannot be opened gives an empty
// string.
std::string Bytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A path as Qt takes it (the session links no widgets, nor the shell's
// bridge).
QString PathText(const std::filesystem::path& path) {
  // Going through UTF-16 keeps accented letters whatever the system's narrow encoding is.
  return QString::fromStdU16String(path.u16string());
}

QString Folder(const TempDir& dir) { return PathText(dir.path()); }

// For calls that must not ask. ADD_FAILURE records the failure and goes on, which a lambda
// returning bool needs, as the fatal macros return nothing. The answer false then refuses, so the
// file or test in question is left alone.
const auto kNeverAsked = [] {
  ADD_FAILURE() << "the change question was asked";
  return false;
};

// Google Test builds this anew for each test, so each starts with an empty folder and a closed
// session. The order of the members matters: session is made from dir, clock and files, so it
// comes after them and is destroyed before them. A hook set later on files still takes part in the
// session's saves.
struct SessionTest : ::testing::Test {
  TempDir dir;
  FixedClock clock;
  shell::FileSaver files;
  EditorSession session{Folder(dir), clock, files};

  // The record as the author leaves question `number` on its page.
  void Put(int number, const std::string& record) { session.EditQuestion(number, QuestionOf(record)); }

  // A new test that can be saved: named, with a file name.
  void NewNamed(const std::string& name = "Zemepis", const std::string& file = "zemepis") {
    session.New();
    // EditInfo takes the whole block, so the current one is copied and two fields are changed; the
    // others keep what New gave them. The edit also marks the test as changed.
    core::TestInfo info = session.Test().info;
    info.name = name;
    info.fileName = file;
    session.EditInfo(info);
  }
};

TEST_F(SessionTest, NewTestHasTwentyEmptyQuestionsAndNoChanges) {
  EXPECT_FALSE(session.IsOpen());
  session.New();
  EXPECT_TRUE(session.IsOpen());
  EXPECT_FALSE(session.IsLocked());
  EXPECT_FALSE(session.IsModified());
  const EditorTest& test = session.Test();
  EXPECT_EQ(test.questionsCount, 20);
  // Empty questions whose answers are labelled A to D.
  ASSERT_EQ(test.records.size(), 20u);
  EXPECT_EQ(test.records.front(), "Q020 1 {;}&A ;&B ;&C ;&D ;{;}0;0;0;0;{;}");
  EXPECT_EQ(test.records.back(), "Q020 20 {;}&A ;&B ;&C ;&D ;{;}0;0;0;0;{;}");
  EXPECT_EQ(test.info.fileName, "NewTest");
  EXPECT_EQ(test.info.verified, "Zentavo 1.0");
  EXPECT_EQ(test.info.idt, "0.0");
  EXPECT_EQ(test.info.type, "00110000");
  EXPECT_EQ(test.info.name, "");
  EXPECT_EQ(test.instructions, core::SplitLines(core::kDefaultInstructions));
  EXPECT_EQ(test.grades.size(), core::PresetScale(0, 20).size());
  // The name in the block has no extension; FileName adds it.
  EXPECT_EQ(session.FileName(), QStringLiteral("NewTest.test"));
}

// Unsaved changes need an edit and a test that can be saved: a name and a
// file name of two bytes of UTF-8 at least (one accented letter is two).
TEST_F(SessionTest, ChangesCountOnlyInATestThatCanBeSaved) {
  struct Case {
    std::string name, file;
    bool modified;
  };
  // The fourth case is one accented letter in each field, two bytes long, and counts as long
  // enough. In the last the default file name is fine, but the name is empty.
  for (const Case& c : {Case{"Te", "te", true}, Case{"T", "te", false}, Case{"Te", "t", false},
                        Case{"\xC3\xA9", "\xC3\xA1", true}, Case{"", "NewTest", false}}) {
    // NewNamed starts with New, so no case inherits the changes of the one before.
    NewNamed(c.name, c.file);
    EXPECT_EQ(session.IsModified(), c.modified) << c.name << " / " << c.file;
  }
}

TEST_F(SessionTest, EveryEditMarksTheTest) {
  NewNamed();
  // Each edit runs right after a save, so the flag it finds is down and can only have been raised
  // by that edit. The last one hands back the same information unchanged and still counts as an
  // edit.
  const std::vector<std::function<void()>> edits = {
      [&] { Put(1, Record(1, "Nová")); },
      [&] { session.EditQuestionsCount(20); },  // the same count: still the author's edit
      [&] { session.ApplyAnswerStyle(2); },
      [&] { session.EditGrades(core::PresetScale(2, 20)); },
      [&] { session.ApplyGradePreset(1); },
      [&] { session.EditInstructions({"Pokyn"}); },
      [&] { session.EditInfo(session.Test().info); },
  };
  for (std::size_t i = 0; i < edits.size(); ++i) {
    // From the second round on the file exists, so the overwrite question has to be answered with
    // yes.
    ASSERT_TRUE(session.Save([] { return true; }).outcome == Saved::Saved);
    ASSERT_FALSE(session.IsModified());
    edits[i]();
    EXPECT_TRUE(session.IsModified()) << "edit " << i;
  }
  // The question keeps what the author typed.
  EXPECT_EQ(session.Test().records.at(0).rfind("Q020 1 Nová{;}", 0), 0u);
  // A number of grade rows alone is no change the author is asked about.
  ASSERT_TRUE(session.Save([] { return true; }).outcome == Saved::Saved);
  session.SetGradesCount(12);
  EXPECT_FALSE(session.IsModified());
  EXPECT_EQ(session.Test().grades.size(), 12u);
}

// Each value is kept within its rule, whatever the page sent.
TEST_F(SessionTest, EditsKeepTheRulesOfTheValues) {
  NewNamed();
  core::TestInfo info = session.Test().info;
  info.name = std::string(50, 'n');
  // The space, the slash and the dot each become an underscore, while the accented letter stays.
  info.fileName = "môj test/1.verzia";
  info.description = std::string(70, 'd');
  // The 4095 letters fit. The break would bring the length to 4097, so it alone is cut off and the
  // letters before it are kept.
  info.comment = std::string(4095, 'c') + "\n";
  session.EditInfo(info);
  EXPECT_EQ(session.Test().info.name, std::string(40, 'n'));
  EXPECT_EQ(session.Test().info.fileName, "môj_test_1_verzia");
  EXPECT_EQ(session.Test().info.description, std::string(60, 'd'));
  // A line break counts twice, as the CR LF it is written as: it does not fit.
  EXPECT_EQ(session.Test().info.comment, std::string(4095, 'c'));

  // A question's separators would split its record when read back.
  QuestionValues question = session.Question(1);
  question.text = QStringLiteral("a {;} b");
  question.answers[1] = QStringLiteral("x; y");
  // Counts from 0, so 1 sets the second flag: 0;1;0;0.
  question.correct = 1;
  session.EditQuestion(1, question);
  EXPECT_EQ(session.Test().records.at(0), "Q020 1 a {,} b{;}&A ;&B x, y;&C ;&D ;{;}0;1;0;0;{;}");
  EXPECT_EQ(session.Question(1).answers[1], QStringLiteral("x, y"));
  EXPECT_EQ(session.Question(1).correct, std::optional<int>(1));

  // The grade rows stay between 4 and 100.
  session.EditGrades({{"1", "2", ""}});
  // One row was sent; the missing three are added.
  EXPECT_EQ(session.Test().grades.size(), 4u);
  session.SetGradesCount(120);
  EXPECT_EQ(session.Test().grades.size(), 100u);
}

TEST_F(SessionTest, QuestionsCountStaysWithinOneAndTwentyAndKeepsRecords) {
  NewNamed();
  session.EditQuestionsCount(3);
  EXPECT_EQ(session.Test().questionsCount, 3);
  EXPECT_EQ(session.Test().records.size(), 20u);  // kept, not written
  session.EditQuestionsCount(0);
  EXPECT_EQ(session.Test().questionsCount, 1);
  session.EditQuestionsCount(25);
  EXPECT_EQ(session.Test().questionsCount, 20);
  // A number past the records appends one.
  Put(21, Record(21, "Navyše"));
  // The records are stored by number and may outgrow the highest count of 20.
  EXPECT_EQ(session.Test().records.size(), 21u);
}

// The answer style rewrites the labels of the counted questions only, keeps
// texts, line breaks and the first correct answer, numbers each record by its
// place, and is an edit.
TEST_F(SessionTest, AnAnswerStyleKeepsEverythingButTheLabels) {
  struct Case {
    const char* what;
    std::string before;
    std::string after;
  };
  const std::vector<Case> cases = {
      {"labels of another style", "Q020 1 Koľko?{;}&A a;&B b;&C c;&D d;{;}0;0;1;0;{;}",
       "Q020 1 Koľko?{;}&1 a;&2 b;&3 c;&4 d;{;}0;0;1;0;{;}"},
      {"no labels at all", "Q020 1 Bez{;} a; b; c; d;{;}1;0;0;0;{;}", "Q020 1 Bez{;}&1 a;&2 b;&3 c;&4 d;{;}1;0;0;0;{;}"},
      {"line breaks stay", "Q020 1 Prvý|druhý{;}&A x|y;&B b;&C c;&D d;{;}0;1;0;0;{;}",
       "Q020 1 Prvý|druhý{;}&1 x|y;&2 b;&3 c;&4 d;{;}0;1;0;0;{;}"},
      {"only the first of two correct", "Q020 1 Dve{;}&A a;&B b;&C c;&D d;{;}0;1;0;1;{;}",
       "Q020 1 Dve{;}&1 a;&2 b;&3 c;&4 d;{;}0;1;0;0;{;}"},
      {"no correct answer", "Q020 1 Nič{;}&A a;&B b;&C c;&D d;{;}0;0;0;0;{;}",
       "Q020 1 Nič{;}&1 a;&2 b;&3 c;&4 d;{;}0;0;0;0;{;}"},
      {"a number of another place", "Q020 7 Inde{;}&A a;&B b;&C c;&D d;{;}1;0;0;0;{;}",
       "Q020 1 Inde{;}&1 a;&2 b;&3 c;&4 d;{;}1;0;0;0;{;}"},
  };
  for (const Case& c : cases) {
    // The record as a file holds it.
    core::PlainTest test = MakeTest(1);
    test.questions = {c.before};
    // ApplyAnswerStyle in the round before left unsaved changes, so the change question is
    // answered with yes. Opening a file is also the way to get in records that EditQuestion would
    // not build, such as one with two right answers.
    ASSERT_EQ(session.Open(dir.WriteTest("r.test", test), [] { return true; }).outcome, Outcome::Opened);
    session.ApplyAnswerStyle(2);
    EXPECT_EQ(session.Test().records.at(0), c.after) << c.what;
    EXPECT_TRUE(session.IsModified()) << c.what;
  }

  // Records beyond the number of questions are kept as they are.
  core::PlainTest test = MakeTest(2);
  const std::string third = "Q020 3 Mimo{;}&A a;&B b;&C c;&D d;{;}1;0;0;0;{;}";
  test.questions.push_back(third);
  ASSERT_EQ(session.Open(dir.WriteTest("r.test", test), [] { return true; }).outcome, Outcome::Opened);
  // Three records were opened, so the count is lowered to leave the third outside it.
  session.EditQuestionsCount(2);
  session.ApplyAnswerStyle(0);
  // Style 0 has no labels: each answer keeps the space that stood after its label, and " a1" is
  // left of "&A a1".
  EXPECT_EQ(session.Test().records.at(0), "Q020 1 Otázka 1{;} a1; b; c; d;{;}1;0;0;0;{;}");
  EXPECT_EQ(session.Test().records.at(2), third);
}

// --- Saving -------------------------------------------------------------------

TEST_F(SessionTest, SaveWritesTheCountedQuestionsWithTodaysVersion) {
  NewNamed();
  core::TestInfo info = session.Test().info;
  // The word after the date is dropped in the file along with the old date, but stays in the
  // session's own copy.
  info.version = "2.1 (01.01.2030) stará";
  info.comment = "prvý\r\ndruhý";
  session.EditInfo(info);
  // n % 4 puts the right answer in a different place for each of the first four: 1, 2, 3 and then
  // 0. Questions 4 and 5 lie beyond the count set below and must not reach the file.
  for (int n = 1; n <= 5; ++n) Put(n, Record(n, "Otázka " + std::to_string(n), n % 4));
  session.EditQuestionsCount(3);
  session.EditInstructions({"Pokyn", "", "   "});

  ASSERT_EQ(session.Save(kNeverAsked).outcome, Saved::Saved);
  EXPECT_FALSE(session.IsModified());
  const std::filesystem::path file = dir.path() / "zemepis.test";
  EXPECT_EQ(session.FilePath(), QDir::toNativeSeparators(Folder(dir) + QStringLiteral("/zemepis.test")));
  // The file holds exactly the stored lines the save built.
  EXPECT_EQ(Bytes(file), core::StoredFileBytes(session.Lines()));
  core::TestDocument read;
  ASSERT_EQ(core::ReadTestFile(file, read), core::DecryptResult::Ok);

  core::PlainTest expected;
  // Starts from what the author typed, not from the session after the save, and changes the
  // version alone.
  expected.info = info;
  expected.info.version = "2.1 (07.05.2031)";
  for (int n = 1; n <= 3; ++n) expected.questions.push_back(Record(n, "Otázka " + std::to_string(n), n % 4));
  expected.grades = session.Test().grades;
  expected.instructions = {"Pokyn", "", "   "};
  core::LineList layout = core::BuildPlainLayout(expected);
  // The content key is the cipher's. (Read back, the lines would have lost
  // their trailing spaces.)
  core::LineList built = session.Lines().plainLines;
  ASSERT_EQ(built.size(), layout.size());
  // rfind with position 0 looks at the very start, so a result of 0 means that the line begins
  // with "VerifyKey=". The key's 20 characters are checked by length; their value is the cipher's.
  EXPECT_EQ(built[10].rfind("VerifyKey=", 0), 0u);
  EXPECT_EQ(built[10].size(), std::string("VerifyKey=").size() + 20);
  built[10] = "VerifyKey=";
  EXPECT_EQ(built, layout);
  // The version shown keeps what the author typed.
  EXPECT_EQ(session.Test().info.version, "2.1 (01.01.2030) stará");

  // The same test saved again gives the same bytes.
  const std::string first = Bytes(file);
  // The clock has not moved, so neither the date nor the key has a reason to change.
  ASSERT_EQ(session.Save([] { return true; }).outcome, Saved::Saved);
  EXPECT_EQ(Bytes(file), first);
}

TEST_F(SessionTest, AnEmptyFileNameSavesAsNewTest) {
  NewNamed("Zemepis", "ab");
  core::TestInfo info = session.Test().info;
  // The test was named first and its file name emptied afterwards. This makes IsModified false
  // below in spite of the edits, while Save still writes, under the fallback name.
  info.fileName.clear();
  session.EditInfo(info);
  EXPECT_EQ(session.FileName(), QStringLiteral("NewTest.test"));
  EXPECT_FALSE(session.IsModified());  // nothing that can be saved by the command
  ASSERT_EQ(session.Save(kNeverAsked).outcome, Saved::Saved);
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "NewTest.test"));
}

TEST_F(SessionTest, NothingIsSavedBeforeATestIsOpen) {
  EXPECT_EQ(session.Save(kNeverAsked).outcome, Saved::NotOpen);
  EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

TEST_F(SessionTest, ARefusedOverwriteKeepsTheFileAndTheChanges) {
  NewNamed();
  // Put there without the session, under the name it will save to: the question depends on the
  // file in the folder, not on an earlier save.
  const std::filesystem::path file = dir.Write("zemepis.test", "pôvodný obsah");
  int asked = 0;
  EXPECT_EQ(session.Save([&] { ++asked; return false; }).outcome, Saved::Refused);
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(Bytes(file), "pôvodný obsah");
  EXPECT_TRUE(session.IsModified());
  // The lines were built all the same.
  EXPECT_FALSE(session.Lines().plainLines.empty());
  EXPECT_EQ(session.Save([&] { ++asked; return true; }).outcome, Saved::Saved);
  EXPECT_EQ(asked, 2);
  EXPECT_NE(Bytes(file), "pôvodný obsah");
}

TEST_F(SessionTest, AFailedWriteLeavesTheOldFileAndSaysWhy) {
  NewNamed();
  const std::filesystem::path file = dir.Write("zemepis.test", "pôvodný obsah");
  // Cancelling before the commit makes QSaveFile drop its temporary file and fail, so the target
  // is not replaced.
  files.beforeCommit = [](QSaveFile& saving) { saving.cancelWriting(); };
  const EditorSession::SaveResult result = session.Save([] { return true; });
  EXPECT_EQ(result.outcome, Saved::Failed);
  EXPECT_FALSE(result.error.isEmpty());
  EXPECT_EQ(Bytes(file), "pôvodný obsah");
  EXPECT_TRUE(session.IsModified());
}

TEST_F(SessionTest, SaveMakesAMissingTestsFolder) {
  // A session of its own, because its folder has to be one that does not exist yet; clock and
  // files are shared with the fixture.
  EditorSession nested(Folder(dir) + QStringLiteral("/Tests"), clock, files);
  nested.New();
  EXPECT_EQ(nested.Save(kNeverAsked).outcome, Saved::Saved);
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "Tests" / "NewTest.test"));
}

// --- Opening ------------------------------------------------------------------

TEST_F(SessionTest, OpenReadsTheWholeTest) {
  const std::filesystem::path file = dir.WriteTest("t.test", MakeTest(7));
  const EditorSession::OpenResult opened = session.Open(file, kNeverAsked);
  ASSERT_EQ(opened.outcome, Outcome::Opened);
  EXPECT_FALSE(opened.idtAdjusted);
  EXPECT_FALSE(opened.typeAdjusted);
  EXPECT_TRUE(session.IsOpen());
  EXPECT_FALSE(session.IsLocked());
  EXPECT_FALSE(session.IsModified());
  const EditorTest& test = session.Test();
  EXPECT_EQ(test.info.name, "Zemepis");
  EXPECT_EQ(test.info.version, "2.1 (01.01.2030)");
  EXPECT_EQ(test.questionsCount, 7);
  // MakeTest gives the same result for the same arguments, so it is simply called again for the
  // expected values.
  EXPECT_EQ(test.records, MakeTest(7).questions);
  EXPECT_EQ(test.instructions, (core::LineList{"Prvý riadok", "", "Tretí"}));
  ASSERT_EQ(test.grades.size(), MakeTest(7).grades.size());
  for (std::size_t i = 0; i < test.grades.size(); ++i) {
    EXPECT_EQ(test.grades[i].grade, MakeTest(7).grades[i].grade);
    EXPECT_EQ(test.grades[i].bound, MakeTest(7).grades[i].bound);
  }
  // Opened and saved unchanged, the test keeps every line but the version's
  // date and the content key.
  ASSERT_EQ(session.Save([] { return true; }).outcome, Saved::Saved);
  core::PlainTest expected = MakeTest(7);
  // The date is the single change expected. The test was read from t.test, but its file name is
  // still "zemepis", and that is the line the layout must hold.
  expected.info.version = "2.1 (07.05.2031)";
  core::LineList built = session.Lines().plainLines;
  built[10] = "VerifyKey=";
  EXPECT_EQ(built, core::BuildPlainLayout(expected));
}

TEST_F(SessionTest, OpenBringsTheQuestionsCountWithinOneAndTwenty) {
  struct Case {
    int records, count;
    std::size_t kept;
  };
  // Bringing the count within its range does not drop records: 25 give a count of 20 and keep all
  // 25. With none, one empty question is added.
  for (const Case& c : {Case{0, 1, 1}, Case{1, 1, 1}, Case{20, 20, 20}, Case{25, 20, 25}}) {
    const std::filesystem::path file = dir.WriteTest("n.test", MakeTest(c.records));
    // kNeverAsked also proves that correcting the count is no edit: if it were, the next round
    // would ask about unsaved changes.
    ASSERT_EQ(session.Open(file, kNeverAsked).outcome, Outcome::Opened);
    EXPECT_EQ(session.Test().questionsCount, c.count) << c.records;
    EXPECT_EQ(session.Test().records.size(), c.kept) << c.records;
  }
  // A test without questions gets one empty question.
  const std::filesystem::path empty = dir.WriteTest("e.test", MakeTest(0));
  ASSERT_EQ(session.Open(empty, kNeverAsked).outcome, Outcome::Opened);
  EXPECT_EQ(session.Test().records, core::LineList{std::string(core::kEmptyQuestionRecord)});
}

TEST_F(SessionTest, ATestOfAnotherProgramIsLocked) {
  // The stamp has to match exactly: an empty one locks the test, and so does a space too many at
  // the end.
  for (const auto& [stamp, locked] : {std::pair{"Zentavo 1.0", false}, std::pair{"Iný program", true},
                                       std::pair{"", true}, std::pair{"Zentavo 1.0 ", true}}) {
    const std::filesystem::path file = dir.WriteTest("s.test", MakeTest(3, stamp));
    // The questions imported last time are given up.
    ASSERT_EQ(session.Open(file, [] { return true; }).outcome, Outcome::Opened);
    EXPECT_EQ(session.IsLocked(), locked) << stamp;
    // A locked test takes no imported questions, and may still be exported.
    const std::filesystem::path bank = dir.Write("b.txt", "Otázka?\nA. jedna\nB. dva\nC. tri\nD. štyri\nANSWER: A\n");
    const QuestionImport imported = session.Import(PathText(bank));
    // The one question of the bank is added just where the test is not locked.
    EXPECT_EQ(imported.added > 0, !locked) << stamp;
  }
  // A new test is never locked.
  session.New();
  EXPECT_FALSE(session.IsLocked());
}

TEST_F(SessionTest, AnotherIdentifierOrTypeIsReplaced) {
  core::PlainTest test = MakeTest(2);
  test.info.idt = "9.9";
  test.info.type = "1";
  // Both values differ from the editor's own, and each replacement is reported by its own flag.
  const EditorSession::OpenResult opened = session.Open(dir.WriteTest("i.test", test), kNeverAsked);
  ASSERT_EQ(opened.outcome, Outcome::Opened);
  EXPECT_TRUE(opened.idtAdjusted);
  EXPECT_TRUE(opened.typeAdjusted);
  EXPECT_EQ(session.Test().info.idt, "0.0");
  EXPECT_EQ(session.Test().info.type, "00110000");
}

TEST_F(SessionTest, TheChangeQuestionDecidesWhetherAnotherTestComes) {
  const std::filesystem::path file = dir.WriteTest("t.test", MakeTest(4));
  NewNamed("Rozrobený", "rozrobeny");
  int asked = 0;
  EXPECT_EQ(session.Open(file, [&] { ++asked; return false; }).outcome, Outcome::Refused);
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(session.Test().info.name, "Rozrobený");
  EXPECT_TRUE(session.IsModified());
  EXPECT_FALSE(session.MayReplace([] { return false; }));
  // MayReplace passes the answer on and changes nothing: the Open below asks once more, which
  // brings asked to 2.
  EXPECT_TRUE(session.MayReplace([] { return true; }));

  EXPECT_EQ(session.Open(file, [&] { ++asked; return true; }).outcome, Outcome::Opened);
  EXPECT_EQ(asked, 2);
  EXPECT_EQ(session.Test().info.name, "Zemepis");
  // Without changes nothing is asked.
  EXPECT_TRUE(session.MayReplace(kNeverAsked));
}

TEST_F(SessionTest, AnUnreadableFileLeavesTheTestAsItWas) {
  NewNamed("Rozrobený", "rozrobeny");
  Put(1, Record(1, "Moja otázka"));
  const std::filesystem::path file = dir.Write("zly.test", "toto nie je test\r\n");
  // The author agrees to lose the changes, but the file turns out to be no test. The old test may
  // therefore be given up only after the new one has been read, or it would be lost here.
  const EditorSession::OpenResult opened = session.Open(file, [] { return true; });
  EXPECT_EQ(opened.outcome, Outcome::Unreadable);
  EXPECT_NE(opened.read, core::DecryptResult::Ok);
  EXPECT_EQ(session.Test().info.name, "Rozrobený");
  EXPECT_EQ(session.Test().records.at(0), Record(1, "Moja otázka"));
  EXPECT_TRUE(session.IsModified());
  // A file that does not exist has the same outcome.
  EXPECT_EQ(session.Open(dir.path() / "chyba.test", [] { return true; }).outcome, Outcome::Unreadable);
}

// --- Question banks -------------------------------------------------------------

TEST_F(SessionTest, ImportFillsTheEmptyQuestionsOfANewTest) {
  NewNamed();
  // Saved first, so that the changes found at the end come from the import.
  ASSERT_EQ(session.Save([] { return true; }).outcome, Saved::Saved);
  const std::filesystem::path bank =
      dir.Write("b.txt", "Hlavné mesto?\nA. Bratislava\nB. Košice\nC. Žilina\nD. Nitra\nANSWER: A\n\n"
               "Druhá?\nA. x\nB. y\nC. z\nD. w\nANSWER: B\n");
  const QuestionImport imported = session.Import(PathText(bank));
  EXPECT_TRUE(imported.read);
  EXPECT_EQ(imported.added, 2);
  // The two imported questions take the place of the 20 empty ones and are not added after them.
  EXPECT_EQ(session.Test().questionsCount, 2);
  EXPECT_NE(session.Test().records.at(0).find("Hlavné mesto?"), std::string::npos);
  EXPECT_TRUE(session.IsModified());
}

TEST_F(SessionTest, ANothingImportedIsNoChange) {
  NewNamed();
  ASSERT_EQ(session.Save([] { return true; }).outcome, Saved::Saved);
  const QuestionImport missing = session.Import(PathText(dir.path() / "nie.txt"));
  EXPECT_FALSE(missing.read);
  EXPECT_FALSE(session.IsModified());
  EXPECT_EQ(session.Test().records.size(), 20u);
  // A closed test takes nothing either.
  EditorSession closed(Folder(dir), clock, files);
  const std::filesystem::path bank = dir.Write("b.txt", "Otázka?\nA. jedna\nB. dva\nC. tri\nD. štyri\nANSWER: A\n");
  // An open session would take this bank; here nothing is added and no change is marked.
  EXPECT_EQ(closed.Import(PathText(bank)).added, 0);
  EXPECT_FALSE(closed.IsModified());
}

TEST_F(SessionTest, ExportWritesOnlyTheCountedQuestions) {
  ASSERT_EQ(session.Open(dir.WriteTest("t.test", MakeTest(5)), kNeverAsked).outcome, Outcome::Opened);
  // The session still holds five records. "Otázka 3" is one of them, so its absence from the file
  // shows that the count decides.
  session.EditQuestionsCount(2);
  const QString bank = Folder(dir) + QStringLiteral("/out.gift");
  const QuestionExport exported = session.Export(bank);
  EXPECT_TRUE(exported.ok);
  EXPECT_EQ(exported.written, 2);
  QFile file(bank);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QString text = QString::fromUtf8(file.readAll());
  EXPECT_TRUE(text.contains(QStringLiteral("Otázka 2")));
  EXPECT_FALSE(text.contains(QStringLiteral("Otázka 3")));
}

// --- Printing -------------------------------------------------------------------

TEST_F(SessionTest, ThePrintedTestIsTheTestAsEdited) {
  ASSERT_EQ(session.Open(dir.WriteTest("t.test", MakeTest(4)), kNeverAsked).outcome, Outcome::Opened);
  // The right answer counts from 0, so 3 is the fourth; the printed test uses the same counting.
  Put(2, Record(2, "Upravená", 3));
  session.EditQuestionsCount(3);
  core::TestInfo info = session.Test().info;
  info.name = "Nový názov";
  session.EditInfo(info);
  const print::PrintedTest printed = session.Printed();
  EXPECT_EQ(printed.name, QStringLiteral("Nový názov"));
  EXPECT_EQ(printed.description, QStringLiteral("Opis"));
  EXPECT_EQ(printed.instructions, (QStringList{QStringLiteral("Prvý riadok"), QString(), QStringLiteral("Tretí")}));
  // Three of the four questions are printed. The size is asserted before questions[1], the second
  // question, is read.
  ASSERT_EQ(printed.questions.size(), 3u);
  EXPECT_EQ(printed.questions[1].text, QStringLiteral("Upravená"));
  EXPECT_EQ(printed.questions[1].right, std::optional<int>(3));
  EXPECT_EQ(printed.grades.size(), session.Test().grades.size());
  // Printing changes nothing.
  EXPECT_TRUE(session.IsModified());
  EXPECT_EQ(session.Test().questionsCount, 3);
}

}  // namespace
}  // namespace editor
