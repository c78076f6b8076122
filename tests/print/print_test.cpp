// Printed documents read back from their PDFs with poppler's pdftotext and
// pdfinfo: the sheet and the key written by `Zentavo --pdf` without any
// display, their text in Slovak, Greek and Cyrillic, the page breaks of long
// questions, the paper size, and the failures that must leave no PDF.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "interchange_test_helpers.h"
#include "print/document.h"
#include "print/pdf_file.h"

namespace {

using interchange::testing::CoreTestBytes;
using interchange::testing::WriteAll;

using interchange::testing::Result;
using interchange::testing::RunProcess;

// Runs the built program as a process of its own, so a test sees just what a user would: the exit
// code, standard output and standard error.
Result Zentavo(const QStringList& arguments) { return RunProcess(QStringLiteral(ZENTAVO_PROGRAM), arguments, true); }

// A missing tool is recorded with EXPECT, not ASSERT, because ASSERT needs a function that returns
// nothing. The caller then gets an empty path and goes on.
QString Poppler(const char* tool) {
  const QString path = QStandardPaths::findExecutable(QString::fromLatin1(tool));
  EXPECT_FALSE(path.isEmpty()) << tool << " is missing (poppler-utils, installed by scripts/setup.sh)";
  return path;
}

// The text of the whole PDF, or of one page (1-based), with the lines of
// the page as pdftotext reads them.
QString PdfText(const QString& pdf, int page = 0) {
  // Page 0, the default, sets no range and reads the whole document. For one page the first (-f)
  // and the last (-l) page are the same number.
  QStringList arguments;
  if (page > 0) arguments << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l") << QString::number(page);
  // The closing "-" sends the text to standard output, where result.out picks it up, so no text
  // file appears beside the PDF.
  arguments << QStringLiteral("-enc") << QStringLiteral("UTF-8") << pdf << QStringLiteral("-");
  const Result result = RunProcess(Poppler("pdftotext"), arguments);
  EXPECT_EQ(result.code, 0) << result.err.toStdString();
  return result.out;
}

// Finds one "Field:   value" line in pdfinfo's report and returns the value trimmed. A field that
// is not there gives an empty string.
QString PdfInfo(const QString& pdf, const QString& field) {
  const Result result = RunProcess(Poppler("pdfinfo"), {pdf});
  EXPECT_EQ(result.code, 0) << result.err.toStdString();
  // MultilineOption lets ^ and $ match at every line, not just at the ends of the whole report.
  // The field goes into the pattern unescaped, so it must hold no regular expression signs. The
  // colon right after it keeps a name from matching a longer one.
  const QRegularExpression line(QStringLiteral("^") + field + QStringLiteral(":\\s*(.*)$"),
                                QRegularExpression::MultilineOption);
  return line.match(result.out).captured(1).trimmed();
}

// Text that is no number becomes 0, so a failed pdfinfo shows up as a wrong page count in the
// caller's check.
int PdfPages(const QString& pdf) { return PdfInfo(pdf, QStringLiteral("Pages")).toInt(); }

// Words as pdftotext gives them back, whatever the line breaks.
QString Words(const QString& text) { return text.simplified(); }

// A small test that mixes the three scripts in its name, description, questions and answers, so
// one printed page shows whether each of them survives.
core::PlainTest ScriptsTest() {
  core::PlainTest test;
  test.info = {"pisma", "1.0 (01/02/2024)", "0.0", "00110000", "Učiteľka", "Ďateľ a ťava: písmená",
               "Slovenčina, Ελληνικά, Русский", "", "Zentavo 1.0", ""};
  const std::array<std::array<const char*, 5>, 3> questions = {{
      {"Ktoré slovo má mäkčeň aj dĺžeň?", "ďaleký", "kôň", "ťažký", "mäsový"},
      {"Ktoré písmeno je grécke?", "λ", "ж", "ä", "ŕ"},
      {"Kde je Москва?", "в России", "στην Ελλάδα", "na Slovensku", "v Ľubľane"},
  }};
  int number = 0;
  for (const auto& q : questions) {
    ++number;  // question n has answer n (B, C, D) right
    // The last argument is the right answer counted from 0: question 1 gives 1 (B), question 2
    // gives 2 (C), question 3 gives 3 (D). A is never right, which lets the key's test look for
    // "A) ďaleký" as a wrong answer.
    test.questions.push_back(core::BuildQuestionRecord(
        number, q[0], {core::Answer{"&A", q[1]}, {"&B", q[2]}, {"&C", q[3]}, {"&D", q[4]}}, number % 4));
  }
  test.grades = core::PresetScale(1, 3);
  // Two rows get sentences of their own, so the tests can tell that the key prints the
  // interpretations and the sheet does not.
  test.grades[0].interpretation = "Treba sa ešte učiť (ľahšie úlohy).";
  test.grades[3].interpretation = "Výborná práca!";
  test.instructions = {"", "Pri každej otázke zaškrtnite jednu odpoveď.", "Čas: 10 minút."};
  return test;
}

// A long question text: `words` numbered words, "slovo1q3 slovo2q3 ...".
std::string LongText(int question, int words) {
  // Each word carries its own number and its question's, so a lost, doubled or misplaced word can
  // be named exactly.
  std::string text = "Dlhá otázka " + std::to_string(question) + ":";
  for (int w = 1; w <= words; ++w) text += " slovo" + std::to_string(w) + "q" + std::to_string(question);
  return text;
}

// Each test gets a new fixture and with it an empty folder, which is removed with everything in it
// when the fixture goes.
class PdfTest : public ::testing::Test {
 protected:
  // Saves the test in the program's own file format and returns the full path to hand to the
  // program.
  QString Write(const char* name, const core::PlainTest& test) {
    const QString path = dir_.filePath(QString::fromLatin1(name));
    WriteAll(path, CoreTestBytes(test));
    return path;
  }
  // Only builds the path and creates nothing, so a test can still check that no file appeared
  // there.
  QString Out(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }
  QTemporaryDir dir_;
};

// The sheet is what the pupil gets: every question and answer with its letter, but no
// interpretation of grades.
TEST_F(PdfTest, SheetHoldsEveryQuestionAnswerAndLetterWithoutADisplay) {
  const QString input = Write("pisma.test", ScriptsTest());
  const QString pdf = Out("pisma.pdf");
  const Result run = Zentavo({QStringLiteral("--pdf"), input, pdf});
  ASSERT_EQ(run.code, 0) << run.err.toStdString();
  // Even a warning on standard error fails the test, although the exit code is 0.
  EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
  EXPECT_EQ(run.out, pdf + QStringLiteral(": test, strán: 1\n"));

  // A phrase may wrap anywhere on the page, so line breaks are folded into single spaces before
  // the phrases are looked for.
  const QString text = Words(PdfText(pdf));
  for (const char* expected :
       {"Ďateľ a ťava: písmená", "Slovenčina, Ελληνικά, Русский", "Pri každej otázke zaškrtnite jednu odpoveď.",
        "Čas: 10 minút.", "Meno a priezvisko:", "Dátum:", "1. Ktoré slovo má mäkčeň aj dĺžeň?", "A) ďaleký",
        "B) kôň", "C) ťažký", "D) mäsový", "2. Ktoré písmeno je grécke?", "A) λ", "B) ж", "C) ä", "D) ŕ",
        "3. Kde je Москва?", "A) в России", "B) στην Ελλάδα", "C) na Slovensku", "D) v Ľubľane"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
  // The sheet gives nothing away.
  EXPECT_FALSE(text.contains(QStringLiteral("Výborná práca"))) << text.toStdString();
  EXPECT_EQ(PdfPages(pdf), 1);
  EXPECT_TRUE(PdfInfo(pdf, QStringLiteral("Page size")).contains(QStringLiteral("(A4)")));

  // Every font is embedded.
  const Result fonts = RunProcess(Poppler("pdffonts"), {pdf});
  ASSERT_EQ(fonts.code, 0);
  // pdffonts begins with a heading and a row of dashes; mid(2) drops both. An empty rest would let
  // the loop below pass without checking anything, hence the assertion after it.
  const QStringList rows = fonts.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(2);
  ASSERT_FALSE(rows.isEmpty()) << fonts.out.toStdString();
  for (const QString& row : rows) {
    // Columns are counted from the end because a font's type may itself contain spaces. A row ends
    // with emb, sub, uni and the two numbers of the object ID, as in "yes yes yes 12 0", so the
    // fifth from the end tells whether the font is embedded.
    const QStringList columns = row.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    ASSERT_GE(columns.size(), 5) << row.toStdString();
    EXPECT_EQ(columns.at(columns.size() - 5), QStringLiteral("yes")) << "not embedded: " << row.toStdString();
  }
}

// Here the same test is printed with --key: just the right answers, then the grade scale with its
// interpretations.
TEST_F(PdfTest, KeyHoldsRightAnswersAndTheGradeScale) {
  const core::PlainTest test = ScriptsTest();
  const QString input = Write("pisma.test", test);
  const QString pdf = Out("kluc.pdf");
  const Result run = Zentavo({QStringLiteral("--pdf"), input, pdf, QStringLiteral("--key")});
  ASSERT_EQ(run.code, 0) << run.err.toStdString();
  EXPECT_EQ(run.out, pdf + QStringLiteral(": kľúč, strán: 1\n"));
  const QString text = Words(PdfText(pdf));
  for (const char* expected : {"Ďateľ a ťava: písmená", "Kľúč správnych odpovedí", "1. B) kôň", "2. C) ä",
                               "3. D) v Ľubľane", "Stupnica hodnotenia", "Treba sa ešte učiť (ľahšie úlohy).",
                               "Výborná práca!"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
  // The rows are taken from the test itself, so the check follows the preset scale if its bounds
  // change.
  for (const core::GradeScaleRow& row : test.grades)
    EXPECT_TRUE(text.contains(QStringLiteral("%1 — najviac %2 b.")
                                  .arg(QString::fromStdString(row.grade), QString::fromStdString(row.bound))))
        << row.grade << "\n" << text.toStdString();
  EXPECT_FALSE(text.contains(QStringLiteral("A) ďaleký"))) << "a wrong answer in the key";
}

// Twenty long questions fill several pages; no question is separated from
// its answers, and every word comes out exactly once.
TEST_F(PdfTest, LongQuestionsBreakBetweenQuestions) {
  // SimpleTest supplies the rest of the document; its short questions are replaced by long ones
  // with the same numbers.
  core::PlainTest test = interchange::testing::SimpleTest(20);
  test.questions.clear();
  for (int i = 1; i <= 20; ++i)
    test.questions.push_back(core::BuildQuestionRecord(
        i, LongText(i, 60),
        {core::Answer{"&A", "prvá " + std::to_string(i)}, {"&B", "druhá " + std::to_string(i)},
         {"&C", "tretia " + std::to_string(i)}, {"&D", "štvrtá " + std::to_string(i) + "."}},
        0));
  const QString pdf = Out("dlhy.pdf");
  const Result run = Zentavo({QStringLiteral("--pdf"), Write("dlhy.test", test), pdf});
  ASSERT_EQ(run.code, 0) << run.err.toStdString();
  const int pages = PdfPages(pdf);
  // With fewer pages there would be too few breaks for the checks below to mean much.
  ASSERT_GE(pages, 3);
  EXPECT_EQ(run.out, pdf + QStringLiteral(": test, strán: %1\n").arg(pages));

  // Indexed by question number, so entry 0 stays unused; 0 as a value means the question has not
  // been met yet.
  std::vector<int> pageOf(21, 0);
  for (int page = 1; page <= pages; ++page) {
    const QString text = Words(PdfText(pdf, page));
    EXPECT_TRUE(text.contains(QStringLiteral("strana %1 z %2").arg(page).arg(pages))) << text.toStdString();
    for (int i = 1; i <= 20; ++i) {
      // The closing colon and full stop make both marks exact: "1. Dlhá otázka 1:" is not found in
      // "11. Dlhá otázka 11:", nor "štvrtá 1." in "štvrtá 11.".
      const bool start = text.contains(QStringLiteral("%1. Dlhá otázka %1:").arg(i));
      const bool end = text.contains(QStringLiteral("D) štvrtá %1.").arg(i));
      // The first words and the last answer must both be on this page or both be missing from it;
      // just one of them means a split question.
      EXPECT_EQ(start, end) << "question " << i << " split across page " << page;
      if (start) {
        EXPECT_EQ(pageOf[static_cast<std::size_t>(i)], 0) << "question " << i << " twice";
        pageOf[static_cast<std::size_t>(i)] = page;
        // The spaces around each word keep it from matching inside another. The last word has one
        // too, since answer A follows it in the folded text.
        for (int w = 1; w <= 60; ++w)
          EXPECT_TRUE(text.contains(QStringLiteral(" slovo%1q%2 ").arg(w).arg(i))) << "q" << i << " word " << w;
      }
    }
  }
  for (int i = 1; i <= 20; ++i) EXPECT_GT(pageOf[static_cast<std::size_t>(i)], 0) << "question " << i;
  // The pages were searched for presence only; this counts one sample word over the whole
  // document, where a repeated line would give 2.
  const QString all = Words(PdfText(pdf));
  EXPECT_EQ(all.count(QStringLiteral(" slovo37q12 ")), 1);
}

// A question longer than a page is broken between its lines, and not one of
// its words is lost.
TEST_F(PdfTest, QuestionLongerThanAPageBreaksBetweenLines) {
  core::PlainTest test = interchange::testing::SimpleTest(2);
  // Twelve hundred words cannot fit on one page, so keeping the question whole is impossible and
  // the break has to fall inside it.
  test.questions[0] = core::BuildQuestionRecord(1, LongText(1, 1200), {core::Answer{"&A", "a"}, {"&B", "b"}, {"&C", "c"}, {"&D", "d"}}, 2);
  const QString pdf = Out("obrovsky.pdf");
  const Result run = Zentavo({QStringLiteral("--pdf"), Write("obrovsky.test", test), pdf});
  ASSERT_EQ(run.code, 0) << run.err.toStdString();
  ASSERT_GE(PdfPages(pdf), 2);
  const QString all = Words(PdfText(pdf));
  // ASSERT stops at the first wrong word, because each failure prints the whole text and there
  // could be 1200 of them.
  for (int w = 1; w <= 1200; ++w)
    ASSERT_EQ(all.count(QStringLiteral(" slovo%1q1 ").arg(w)), 1) << "word " << w << "\n" << all.toStdString();
  // The question after the broken one must still be printed.
  EXPECT_TRUE(all.contains(QStringLiteral("2. Otázka 2")));
}

TEST_F(PdfTest, FailuresLeaveNoPdf) {
  // One value is changed after the file's key was made, so the key no longer agrees with the
  // content and the file is refused as changed.
  QByteArray tampered = CoreTestBytes(interchange::testing::SimpleTest(2));
  tampered.replace("Type=00110000", "Type=00110001");
  const QString changed = Out("zmeneny.test");
  WriteAll(changed, tampered);
  const QString valid = Write("platny.test", interchange::testing::SimpleTest(2));
  // The file is valid and can be read, but its only question is the empty record, which counts as
  // no question.
  const QString blank = Write("prazdny.test", [] {
    core::PlainTest test = interchange::testing::SimpleTest(1);
    test.questions = {std::string(core::kEmptyQuestionRecord)};
    return test;
  }());

  struct Case {
    QStringList arguments;
    int code;
    QString err;  // the whole of standard error, or its start for usage errors
    QString pdf;  // must not exist afterwards
  };
  // Nothing is ever written under this name.
  const QString missing = Out("chyba.test");
  // A file stands where the output's folder should be made.
  const QString noFolder = Out("platny.test/tu.pdf");
  // Exit code 1 stands for an input or output that cannot be used, 2 for wrong arguments. Each
  // case that names a new output has its own, so a PDF left by one cannot be blamed on another.
  // Where the output would be the test itself, the path must go on existing and pdf stays empty.
  const std::vector<Case> cases = {
      {{"--pdf", missing, Out("a.pdf")},
       1,
       missing + QStringLiteral(":0: súbor sa nedá prečítať\n"),
       Out("a.pdf")},
      {{"--pdf", changed, Out("b.pdf")},
       1,
       changed + QStringLiteral(":0: súbor bol zmenený alebo nie je test (kľúč súboru nesedí)\n"),
       Out("b.pdf")},
      {{"--pdf", blank, Out("c.pdf")},
       1,
       blank + QStringLiteral(":0: test nemá žiadne otázky\n"),
       Out("c.pdf")},
      {{"--pdf", valid, noFolder},
       1,
       noFolder + QStringLiteral(":0: priečinok %1 neexistuje a nedá sa vytvoriť\n")
                      .arg(QDir::toNativeSeparators(Out("platny.test"))),
       noFolder},
      {{"--pdf", valid}, 2, QStringLiteral("Zentavo: --pdf potrebuje práve dva súbory"), QString()},
      {{"--pdf", valid, Out("d.pdf"), QStringLiteral("--kluc")},
       2,
       QStringLiteral("Zentavo: neznáma voľba --kluc"),
       Out("d.pdf")},
      {{"--pdf", valid, valid},
       2,
       valid + QStringLiteral(":0: výstup nesmie prepísať test\n"),
       QString()},
  };
  for (const Case& c : cases) {
    const Result run = Zentavo(c.arguments);
    EXPECT_EQ(run.code, c.code) << c.arguments.join(' ').toStdString();
    EXPECT_TRUE(run.err.startsWith(c.err)) << run.err.toStdString();
    EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
    if (!c.pdf.isEmpty()) {
      EXPECT_FALSE(QFileInfo::exists(c.pdf)) << c.pdf.toStdString();
    }
  }
  // The test itself is untouched, and nothing else was left in the folder.
  EXPECT_EQ(interchange::testing::ReadAll(valid), CoreTestBytes(interchange::testing::SimpleTest(2)));
  // The three are zmeneny.test, platny.test and prazdny.test, so a leftover temporary file would
  // be counted as a fourth. This has to come before stary.pdf is written below.
  EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files).size(), 3);

  // A failed write keeps an older PDF as it was.
  const QString older = Out("stary.pdf");
  WriteAll(older, "starý obsah");
  // The input is refused, and the file already standing at the output path must keep its bytes.
  EXPECT_EQ(Zentavo({QStringLiteral("--pdf"), changed, older}).code, 1);
  EXPECT_EQ(interchange::testing::ReadAll(older), QByteArray("starý obsah"));
}

// A PDF into folders that do not exist yet makes them, as a save does.
TEST_F(PdfTest, MakesTheOutputsFolder) {
  const QString input = Write("platny.test", interchange::testing::SimpleTest(2));
  // Two levels are missing here, tlac and 5.A inside it, so making just the last folder would not
  // do.
  const QString pdf = Out("tlac/5.A/test.pdf");
  const Result run = Zentavo({QStringLiteral("--pdf"), input, pdf, QStringLiteral("--key")});
  ASSERT_EQ(run.code, 0) << run.err.toStdString();
  EXPECT_EQ(run.out, pdf + QStringLiteral(": kľúč, strán: 1\n"));
  EXPECT_EQ(PdfPages(pdf), 1);
}

// Help is a success: it goes to standard output with exit code 0. The command's own help opens
// with its usage line, while the general help only has to contain it.
TEST_F(PdfTest, HelpNamesTheCommand) {
  const Result help = Zentavo({QStringLiteral("--pdf"), QStringLiteral("--help")});
  EXPECT_EQ(help.code, 0);
  EXPECT_TRUE(help.out.startsWith(QStringLiteral("Použitie: Zentavo --pdf TEST.test VÝSTUP.pdf [--key]\n")));
  EXPECT_TRUE(help.err.isEmpty()) << help.err.toStdString();
  const Result all = Zentavo({QStringLiteral("--help")});
  EXPECT_EQ(all.code, 0);
  EXPECT_TRUE(all.out.contains(QStringLiteral("Zentavo --pdf TEST.test VÝSTUP.pdf [--key]"))) << all.out.toStdString();
}

// A printer's paper is kept: the same document on Letter paper comes out on
// Letter pages.
TEST_F(PdfTest, PrinterPaperIsKept) {
  // This test calls the renderer directly, without starting the program, because the command line
  // offers no choice of paper here.
  print::Document document;
  document.title = QStringLiteral("Papier");
  document.blocks.push_back({{{QStringLiteral("Obsah na papieri Letter"), print::Style::Body}}});
  const QString path = Out("letter.pdf");
  {
    // The block ends the writer's life before the Poppler tools open the path, so they read a
    // finished PDF.
    QPdfWriter writer(path);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10)));
    // Render returns the number of pages it made.
    ASSERT_EQ(print::Render(document, writer), 1);
  }
  EXPECT_TRUE(PdfInfo(path, QStringLiteral("Page size")).contains(QStringLiteral("letter")));
  EXPECT_TRUE(Words(PdfText(path)).contains(QStringLiteral("Obsah na papieri Letter")));
}

}  // namespace

int main(int argc, char** argv) {
  // Qt chooses its platform plugin while the application object is built, so this has to be set
  // before it. A value already in the environment wins.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // PrinterPaperIsKept lays out text inside this process, and Qt's fonts need a QGuiApplication
  // for that.
  QGuiApplication application(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
