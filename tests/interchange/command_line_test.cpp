// The command-line mode in process, with a fixed date: usage errors, help
// and version, converting (with its reports, splitting into parts of 20 and
// writing nothing when nothing fits) and checking tests.

#include "interchange/command_line.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include "core/stored_file.h"
#include "core/test_document.h"
#include "core/text_utils.h"
#include "interchange_test_helpers.h"

namespace interchange {
namespace {

using testing::CoreTestBytes;
using testing::FixturePath;
using testing::ReadAll;
using testing::SimpleTest;
using testing::WriteAll;

// The tests call RunCommandLine inside the test process and compare its exit code, output text and
// error text, which RunWith gathers into one Outcome. Inputs are written into the fixture's
// temporary folder, and the same Path() strings serve as arguments and as the start of the
// expected messages. What was written is then read back from disk through ReadTest, ReadAll or a
// folder listing, so reports and files are compared separately. The code starts at -1 so that a
// value which was never set differs from a real result.
struct Outcome {
  int code = -1;
  QString out;
  QString err;
};

// The two streams keep pointers into run, so run has to be declared before them: locals are
// destroyed in reverse order, and the strings must outlive the streams. The date is fixed because
// it ends up in written tests, where 9 March 2025 appears as "(09.03.2025)".
Outcome RunWith(const QStringList& arguments) {
  Outcome run;
  QTextStream out(&run.out);
  QTextStream err(&run.err);
  run.code = RunCommandLine(arguments, Today{QDate(2025, 3, 9), QStringLiteral(".")}, out, err);
  return run;
}

// The information of a written test, or nothing when it does not decipher.
std::optional<core::TestDocument> ReadTest(const QString& path) {
  core::TestDocument doc;
  // Sections are read only after a successful decipher, so a caller that gets a value can look at
  // plainLines, memQuestions and memNorms, and one that gets nullopt knows the file was refused.
  if (core::ReadTestFile(path.toStdString(), doc) != core::DecryptResult::Ok) return std::nullopt;
  core::ReadAllSections(doc);
  return doc;
}

// GoogleTest builds a new fixture object for every test, so each one starts with its own empty
// folder and no test can see files left by another.
class CommandLine : public ::testing::Test {
 protected:
  QString Path(const QString& name) const { return dir_.filePath(name); }
  // Lists plain files of the top folder only, sorted by name. Subfolders do not appear, which
  // matters where a test puts a folder in the way of an output.
  QStringList Files() const { return QDir(dir_.path()).entryList(QDir::Files, QDir::Name); }
  QString Aiken(int questions) const {
    QString text;
    for (int i = 1; i <= questions; ++i)
      text += QStringLiteral("Otázka %1?\nA) a\nB) b\nC) c\nD) d\nANSWER: C\n\n").arg(i);
    return text;
  }
  // The folder and everything in it is removed when the fixture is destroyed.
  QTemporaryDir dir_;
};

TEST_F(CommandLine, UsageErrors) {
  // Several rows also fix which error wins. The --bogus row names an output without an extension,
  // yet the unknown option is what gets reported. Both spellings of an option count as one, so
  // --to=gift followed by --to aiken is a repetition.
  const struct {
    QStringList arguments;
    const char* message;
  } cases[] = {
      {{}, "chýba --convert, --check, --help alebo --version"},
      {{"--name", "x"}, "chýba --convert, --check, --help alebo --version"},
      {{"--convert"}, "--convert potrebuje VSTUP a VÝSTUP"},
      {{"--convert", "a.txt", "b.test", "c.test"}, "--convert potrebuje VSTUP a VÝSTUP"},
      {{"--convert", "a.txt", "b.docx"}, "formát výstupu „b.docx“ sa nedá určiť z prípony; zadajte --to"},
      {{"--convert", "a.txt", "b.txt", "--from", "word"}, "neznámy formát „word“ (aiken, gift, moodlexml, test)"},
      {{"--convert", "a.txt", "b", "--to=pdf"}, "neznámy formát „pdf“ (aiken, gift, moodlexml, test)"},
      {{"--convert", "a.txt", "b.gift", "--name", "x"}, "--name a --author platia len pri zápise do .test"},
      {{"--convert", "--check", "a"}, "naraz sa dá zadať len jedno z --convert, --check, --help a --version"},
      {{"--bogus", "--convert", "a", "b"}, "neznáma voľba --bogus"},
      {{"--convert", "a", "b.test", "--author"}, "za --author chýba hodnota"},
      {{"--to=gift", "--to", "aiken", "--convert", "a", "b"}, "voľba --to je zadaná dvakrát"},
      {{"--version=2"}, "voľba --version nemá hodnotu"},
      {{"--check"}, "--check potrebuje aspoň jeden súbor"},
      {{"--check", "a.test", "--to", "gift"}, "--check neberie --from, --to, --name ani --author"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
    const Outcome run = RunWith(c.arguments);
    EXPECT_EQ(run.code, kExitUsage);
    // The whole text is compared, so a usage error is exactly one message and the pointer to
    // --help, with no second complaint after it. The table holds UTF-8 bytes, hence fromUtf8.
    EXPECT_EQ(run.err, QStringLiteral("Zentavo: ") + QString::fromUtf8(c.message) + QStringLiteral("\nPoužitie: Zentavo --help\n"));
    EXPECT_TRUE(run.out.isEmpty());
  }
  EXPECT_TRUE(Files().isEmpty());
}

TEST_F(CommandLine, HelpAndVersion) {
  for (const char* help : {"--help", "-h"}) {
    const Outcome run = RunWith({QString::fromLatin1(help)});
    EXPECT_EQ(run.code, kExitOk);
    // The help text is checked by its opening and a few key parts, which leaves the wording
    // between them free to change, while the version line below must match exactly.
    EXPECT_TRUE(run.out.startsWith(QStringLiteral("Použitie:\n")));
    for (const char* part : {"--convert VSTUP VÝSTUP", "--check SÚBOR", "aiken (.txt), gift (.gift), moodlexml (.xml), test (.test)",
                             "NÁZOV_1.test", "Návratový kód"})
      EXPECT_TRUE(run.out.contains(QString::fromUtf8(part))) << part;
    EXPECT_TRUE(run.err.isEmpty());
  }
  const Outcome version = RunWith({QStringLiteral("--version")});
  EXPECT_EQ(version.code, kExitOk);
  EXPECT_EQ(version.out, QStringLiteral("Zentavo 1.0\n"));
}

// Qt's own options such as -platform and --style must leave the program in window mode. One of the
// program's options is enough to switch, even after another argument, with its value attached, or
// without a mode: "x --to=gift" counts, so that the mistake can be reported as a usage error.
TEST_F(CommandLine, WhatAsksForIt) {
  EXPECT_FALSE(IsCommandLine({}));
  EXPECT_FALSE(IsCommandLine({QStringLiteral("-platform"), QStringLiteral("offscreen")}));
  EXPECT_FALSE(IsCommandLine({QStringLiteral("--style"), QStringLiteral("fusion")}));
  EXPECT_TRUE(IsCommandLine({QStringLiteral("--check"), QStringLiteral("a.test")}));
  EXPECT_TRUE(IsCommandLine({QStringLiteral("x"), QStringLiteral("--to=gift")}));
  EXPECT_TRUE(IsCommandLine({QStringLiteral("-h")}));
}

// The documented Aiken example into a test: the skipped question is
// reported by line, the rest makes a complete test.
TEST_F(CommandLine, ConvertsIntoATest) {
  const QString input = FixturePath("aiken_docs.txt");
  const Outcome run = RunWith({QStringLiteral("--convert"), input, Path(QStringLiteral("planety.test")), QStringLiteral("--author"),
                           QStringLiteral("Ján Učiteľ")});
  // A skipped question gives the problem code although the test is written: the code tells that
  // something was lost, not that nothing was made.
  EXPECT_EQ(run.code, kExitProblems);
  EXPECT_EQ(run.err, input + QStringLiteral(":8: otázka vynechaná: má 6 odpovedí, treba práve 4\n"));
  EXPECT_EQ(run.out, Path(QStringLiteral("planety.test")) + QStringLiteral(": 3 otázky\n"));

  const std::optional<core::TestDocument> doc = ReadTest(Path(QStringLiteral("planety.test")));
  ASSERT_TRUE(doc);
  const core::TestInfo info = core::ReadInfo(doc->plainLines, 0);
  // fileName comes from the output path, while name falls back to the input's base name because no
  // --name was given.
  EXPECT_EQ(info.fileName, "planety");
  EXPECT_EQ(info.name, "aiken_docs");
  EXPECT_EQ(info.author, "Ján Učiteľ");
  // The Aiken source supplies no version number, so nothing stands before the space and the date.
  // Compare "1.0 (09.03.2025)" where the source is a test.
  EXPECT_EQ(info.version, " (09.03.2025)");
  EXPECT_EQ(info.verified, "Zentavo 1.0");
  ASSERT_EQ(doc->memQuestions.size(), 3u);
  EXPECT_EQ(core::ParseQuestionRecord(doc->memQuestions[1]).text, "Koľko nôh má pavúk?");
  EXPECT_EQ(core::CorrectAnswerDigits(doc->memQuestions[1]), "3");
  // The norms hold two entries besides the grade rows, and the rows are those of the preset scale
  // for the three questions kept, not for the number in the source.
  EXPECT_EQ(doc->memNorms.size(), 2 + core::PresetScale(0, 3).size());

  // The written file must pass the program's own check with the clean exit code, since the skipped
  // question leaves no trace in it.
  const Outcome check = RunWith({QStringLiteral("--check"), Path(QStringLiteral("planety.test"))});
  EXPECT_EQ(check.code, kExitOk);
  EXPECT_EQ(check.out, Path(QStringLiteral("planety.test")) + QStringLiteral(": platný test, 3 otázky\n"));
}

// A clean bank converts with exit code 0 into every format; the name and
// the author are cut to the editor's limits and that is reported.
TEST_F(CommandLine, ConvertsCleanlyAndCutsLongInformation) {
  WriteAll(Path(QStringLiteral("banka.txt")), Aiken(2).toUtf8());
  // No --from or --to is given, so the formats follow from the extensions alone. b.test stays in
  // the folder as the reference for the way back.
  for (const char* output : {"b.gift", "b.xml", "b.txt", "b.test"}) {
    const Outcome run = RunWith({QStringLiteral("--convert"), Path(QStringLiteral("banka.txt")), Path(QString::fromLatin1(output))});
    EXPECT_EQ(run.code, kExitOk) << output << run.err.toStdString();
    EXPECT_TRUE(run.err.isEmpty());
    EXPECT_EQ(run.out, Path(QString::fromLatin1(output)) + QStringLiteral(": 2 otázky\n"));
  }
  // Each written bank converts back to the same test.
  for (const char* bank : {"b.gift", "b.xml", "b.txt"}) {
    const Outcome run = RunWith({QStringLiteral("--convert"), Path(QString::fromLatin1(bank)), Path(QStringLiteral("back.test")),
                             QStringLiteral("--name=banka")});
    EXPECT_EQ(run.code, kExitOk) << bank;
    // Raw records are compared, so the question text, the answers, their order and the right
    // answer must all survive the trip through each format. back.test is overwritten in every
    // round.
    EXPECT_EQ(ReadTest(Path(QStringLiteral("back.test")))->memQuestions, ReadTest(Path(QStringLiteral("b.test")))->memQuestions)
        << bank;
  }

  // This letter is one QChar but two bytes in UTF-8, so 45 of them make 90 bytes. A cut counted in
  // bytes would leave 20 letters instead of the expected 40.
  const QString name = QString(45, QChar(0x017E));
  const Outcome run = RunWith({QStringLiteral("--convert"), Path(QStringLiteral("banka.txt")), Path(QStringLiteral("dlhy.test")),
                           QStringLiteral("--name"), name});
  EXPECT_EQ(run.code, kExitProblems);
  EXPECT_EQ(run.err, Path(QStringLiteral("dlhy.test")) + QStringLiteral(":0: názov testu skrátený na 40 znakov\n"));
  EXPECT_EQ(QString::fromStdString(core::ReadInfo(ReadTest(Path(QStringLiteral("dlhy.test")))->plainLines, 0).name),
            name.left(40));
}

// More than 20 questions: NAME_1.test, NAME_2.test... of at most 20, in the
// bank's order; OUTPUT itself is not written.
TEST_F(CommandLine, SplitsBanksOfMoreThanTwenty) {
  WriteAll(Path(QStringLiteral("velka.txt")), Aiken(45).toUtf8());
  const Outcome run = RunWith({QStringLiteral("--convert"), Path(QStringLiteral("velka.txt")), Path(QStringLiteral("banka.test"))});
  EXPECT_EQ(run.code, kExitOk) << run.err.toStdString();
  EXPECT_EQ(Files(), (QStringList{QStringLiteral("banka_1.test"), QStringLiteral("banka_2.test"), QStringLiteral("banka_3.test"),
                                  QStringLiteral("velka.txt")}));
  // 45 questions fill two parts of 20 and leave 5 for the third, and each part gets its own report
  // line, in order.
  EXPECT_EQ(run.out, Path(QStringLiteral("banka_1.test")) + QStringLiteral(": 20 otázok\n") + Path(QStringLiteral("banka_2.test")) +
                         QStringLiteral(": 20 otázok\n") + Path(QStringLiteral("banka_3.test")) + QStringLiteral(": 5 otázok\n"));
  // Carried across the parts rather than restarted: part 1 must hold questions 1 to 20, part 2 21
  // to 40 and part 3 41 to 45. A lost, repeated or reordered question breaks the texts, and the
  // final 46 proves the count.
  int next = 1;
  for (int part = 1; part <= 3; ++part) {
    const std::optional<core::TestDocument> doc = ReadTest(Path(QStringLiteral("banka_%1.test").arg(part)));
    ASSERT_TRUE(doc);
    const core::TestInfo info = core::ReadInfo(doc->plainLines, 0);
    EXPECT_EQ(info.fileName, "banka_" + std::to_string(part));
    EXPECT_EQ(info.name, "velka");
    for (const std::string& record : doc->memQuestions)
      EXPECT_EQ(core::ParseQuestionRecord(record).text, "Otázka " + std::to_string(next++) + "?");
    // The last grade row ends at the part's own number of questions, 20, 20 and then 5. A scale
    // made once for all 45 would fail here.
    EXPECT_EQ(doc->memNorms.back(), core::GradeRow("1", std::to_string(doc->memQuestions.size())));
  }
  EXPECT_EQ(next, 46);
}

// A bank in which nothing fits writes nothing; unreadable input and an
// unwritable output are reported by file.
TEST_F(CommandLine, WritesNothingWhenNothingFitsOrFails) {
  WriteAll(Path(QStringLiteral("zla.txt")), QByteArray("Q?\nA) a\nB) b\nANSWER: A\n"));
  Outcome run = RunWith({QStringLiteral("--convert"), Path(QStringLiteral("zla.txt")), Path(QStringLiteral("zla.test"))});
  EXPECT_EQ(run.code, kExitProblems);
  EXPECT_EQ(run.err, Path(QStringLiteral("zla.txt")) + QStringLiteral(":1: otázka vynechaná: má 2 odpovede, treba práve 4\n") +
                         Path(QStringLiteral("zla.txt")) + QStringLiteral(":0: žiadna otázka sa nedá prevziať, nič sa nezapísalo\n"));
  EXPECT_EQ(Files(), QStringList{QStringLiteral("zla.txt")});

  // chyba.txt was never created. Only the start of the message is compared, which leaves the
  // reason after the colon open.
  run = RunWith({QStringLiteral("--convert"), Path(QStringLiteral("chyba.txt")), Path(QStringLiteral("x.test"))});
  EXPECT_EQ(run.code, kExitProblems);
  EXPECT_TRUE(run.err.startsWith(Path(QStringLiteral("chyba.txt")) + QStringLiteral(":0: súbor sa nedá otvoriť: "))) << run.err.toStdString();

  WriteAll(Path(QStringLiteral("dobra.txt")), Aiken(1).toUtf8());
  // A folder in the way of the output: the output cannot be written.
  ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("x.gift")));
  const QString unwritable = Path(QStringLiteral("x.gift"));
  run = RunWith({QStringLiteral("--convert"), Path(QStringLiteral("dobra.txt")), unwritable});
  EXPECT_EQ(run.code, kExitProblems);
  EXPECT_TRUE(run.err.startsWith(unwritable + QStringLiteral(":0: súbor sa nedá zapísať: "))) << run.err.toStdString();
  EXPECT_TRUE(run.out.isEmpty());
  // A file in the way of the output's folder: the folder cannot be made.
  const QString underAFile = Path(QStringLiteral("dobra.txt/Tests/x.test"));
  run = RunWith({QStringLiteral("--convert"), Path(QStringLiteral("dobra.txt")), underAFile});
  EXPECT_EQ(run.code, kExitProblems);
  // The message shows the output as it was given but the folder with native separators, so the two
  // can differ on Windows.
  EXPECT_EQ(run.err, underAFile + QStringLiteral(":0: priečinok ") +
                         QDir::toNativeSeparators(Path(QStringLiteral("dobra.txt/Tests"))) +
                         QStringLiteral(" neexistuje a nedá sa vytvoriť\n"));
  EXPECT_TRUE(run.out.isEmpty());
  // x.gift is missing from the list because it is a folder. No partial output may remain after the
  // failed runs.
  EXPECT_EQ(Files(), (QStringList{QStringLiteral("dobra.txt"), QStringLiteral("zla.txt")}));
  // The source also served as a would-be folder, so its bytes are compared to show that the failed
  // run left it alone.
  EXPECT_EQ(ReadAll(Path(QStringLiteral("dobra.txt"))), Aiken(1).toUtf8());
}

// An output into folders that do not exist yet (an installed program's
// user folder before either program has started once) makes them, as a
// save from the editor's window makes the tests folder; in every format,
// and for every part of a bank split into several tests.
TEST_F(CommandLine, MakesTheOutputsFolder) {
  // 21 is the smallest count that splits: the .test output becomes parts of 20 and 1, while GIFT
  // and XML have no such limit and stay in one file.
  WriteAll(Path(QStringLiteral("banka.txt")), Aiken(21).toUtf8());
  const struct {
    const char* output;
    QStringList written;
  } cases[] = {
      {"data/zentavo-brovana/Tests/x.test", {"x_1.test", "x_2.test"}},
      {"vyvoz/banka.gift", {"banka.gift"}},
      {"vyvoz/xml/banka.xml", {"banka.xml"}},
  };
  // The rows share one temporary folder, so the third finds vyvoz already made by the second and
  // needs only xml below it.
  for (const auto& c : cases) {
    const QString output = Path(QString::fromUtf8(c.output));
    const Outcome run =
        RunWith({QStringLiteral("--convert"), Path(QStringLiteral("banka.txt")), output});
    EXPECT_EQ(run.code, kExitOk) << c.output << ": " << run.err.toStdString();
    // Taken from the requested path, which works even when x.test itself is never written and only
    // its numbered parts exist.
    const QDir folder = QFileInfo(output).dir();
    EXPECT_EQ(folder.entryList(QDir::Files, QDir::Name), c.written) << c.output;
    for (const QString& name : c.written) {
      if (name.endsWith(QLatin1String(".test")))
        EXPECT_TRUE(ReadTest(folder.filePath(name)).has_value()) << name.toStdString();
    }
  }
}

// An existing output is replaced whole.
TEST_F(CommandLine, ReplacesAnExistingOutput) {
  WriteAll(Path(QStringLiteral("a.txt")), Aiken(1).toUtf8());
  // Far longer than the new content, so any old bytes left behind it would show in the exact
  // comparison below.
  WriteAll(Path(QStringLiteral("b.gift")), QByteArray(100000, 'x'));
  EXPECT_EQ(RunWith({QStringLiteral("--convert"), Path(QStringLiteral("a.txt")), Path(QStringLiteral("b.gift"))}).code, kExitOk);
  // Aiken has no titles, so the question's text serves as the title too. "=" marks c as right, "~"
  // marks the others, and lines end in CR LF.
  EXPECT_EQ(ReadAll(Path(QStringLiteral("b.gift"))),
            QByteArray("::Otázka 1?::[plain]Otázka 1? {\r\n\t~a\r\n\t~b\r\n\t=c\r\n\t~d\r\n}\r\n\r\n"));
}

// A .test source keeps its own information unless --name or --author say
// otherwise; a .test cut from a foreign program converts like any other.
TEST_F(CommandLine, ConvertsFromATest) {
  WriteAll(Path(QStringLiteral("cudzi.dat")), CoreTestBytes(SimpleTest(2, "Iný 2.0")));
  // The extension .dat names no format, so --from is needed here.
  const Outcome run = RunWith({QStringLiteral("--convert"), Path(QStringLiteral("cudzi.dat")), Path(QStringLiteral("novy.test")),
                           QStringLiteral("--from"), QStringLiteral("test")});
  EXPECT_EQ(run.code, kExitOk) << run.err.toStdString();
  const core::TestInfo info = core::ReadInfo(ReadTest(Path(QStringLiteral("novy.test")))->plainLines, 0);
  EXPECT_EQ(info.name, "Jednoduchý");
  EXPECT_EQ(info.author, "Autorka");
  // The source says "1.0 (01/02/2024)": its number is kept and only the date is replaced. The
  // foreign stamp likewise gives way to this program's own.
  EXPECT_EQ(info.version, "1.0 (09.03.2025)");
  EXPECT_EQ(info.verified, "Zentavo 1.0");
}

TEST_F(CommandLine, ChecksTests) {
  WriteAll(Path(QStringLiteral("dobry.test")), CoreTestBytes(SimpleTest(3)));
  WriteAll(Path(QStringLiteral("cudzi.test")), CoreTestBytes(SimpleTest(2, "Iný 2.0")));
  WriteAll(Path(QStringLiteral("typ.test")), CoreTestBytes(SimpleTest(2, "Iný 2.0", "00220000", "1.0")));
  // Built by the core directly, because a conversion would have split 21 questions into two files.
  WriteAll(Path(QStringLiteral("vela.test")), CoreTestBytes(SimpleTest(21)));
  core::PlainTest noRight = SimpleTest(2);
  // nullopt in place of the right answer's index makes question 2 the faulty one.
  noRight.questions[1] = core::BuildQuestionRecord(2, "Q", {core::Answer{"&A", "a"}, {"&B", "b"}, {"&C", "c"}, {"&D", "d"}}, std::nullopt);
  WriteAll(Path(QStringLiteral("bez.test")), CoreTestBytes(noRight));
  QByteArray tampered = CoreTestBytes(SimpleTest(3));
  // The change is made in the finished bytes, after the key was computed, so the key no longer
  // fits the content.
  tampered.replace("Name=Jednoduchý", "Name=Jednoduchy");
  WriteAll(Path(QStringLiteral("zmeneny.test")), tampered);
  WriteAll(Path(QStringLiteral("banka.txt")), Aiken(1).toUtf8());

  const struct {
    const char* file;
    int code;
    const char* out;
    std::vector<const char*> err;
  } cases[] = {
      {"dobry.test", kExitOk, ": platný test, 3 otázky\n", {}},
      {"cudzi.test", kExitOk, ": platný test, 2 otázky, zapísal ho „Iný 2.0“ (editor ho otvorí len na čítanie)\n", {}},
      {"typ.test", kExitProblems, "",
       {":5: nevhodný typ testu „00220000“ (má byť 00110000)", ":4: nevhodný identifikátor testu „1.0“ (má byť 0.0)"}},
      {"vela.test", kExitProblems, "", {":14: test má 21 otázok, najviac môže mať 20"}},
      {"bez.test", kExitProblems, "", {":16: otázka 2 nemá správnu odpoveď"}},
      {"banka.txt", kExitProblems, "", {":6: súbor bol zmenený alebo nie je test (kľúč súboru nesedí)"}},
      {"niet.test", kExitProblems, "", {":0: súbor sa nedá otvoriť: "}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const QString path = Path(QString::fromLatin1(c.file));
    const Outcome run = RunWith({QStringLiteral("--check"), path});
    EXPECT_EQ(run.code, c.code);
    // An empty out means that nothing at all may be printed, not even the path.
    EXPECT_EQ(run.out, *c.out ? path + QString::fromUtf8(c.out) : QString());
    const QStringList lines = run.err.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // An ASSERT, because the loop below indexes lines by the size of c.err and would run past the
    // end if fewer came.
    ASSERT_EQ(static_cast<std::size_t>(lines.size()), c.err.size()) << run.err.toStdString();
    for (std::size_t i = 0; i < c.err.size(); ++i)
      EXPECT_TRUE(lines[static_cast<qsizetype>(i)].startsWith(path + QString::fromUtf8(c.err[i]))) << lines[static_cast<qsizetype>(i)].toStdString();
  }
  // A changed file is refused at its key line, the last one.
  const Outcome changed = RunWith({QStringLiteral("--check"), Path(QStringLiteral("zmeneny.test"))});
  EXPECT_EQ(changed.code, kExitProblems);
  // The expected line is counted from the bytes themselves, so it stays right if SimpleTest gains
  // or loses lines.
  EXPECT_EQ(changed.err, Path(QStringLiteral("zmeneny.test")) + QStringLiteral(":%1: súbor bol zmenený alebo nie je test (kľúč súboru nesedí)\n")
                             .arg(tampered.count('\n')));

  // Several files at once: each is said, and one bad one fails the run.
  const Outcome both = RunWith({QStringLiteral("--check"), Path(QStringLiteral("dobry.test")), Path(QStringLiteral("zmeneny.test"))});
  EXPECT_EQ(both.code, kExitProblems);
  // The good file is still reported on standard output although the run as a whole fails.
  EXPECT_TRUE(both.out.startsWith(Path(QStringLiteral("dobry.test"))));
  EXPECT_TRUE(both.err.startsWith(Path(QStringLiteral("zmeneny.test"))));
}

}  // namespace
}  // namespace interchange
