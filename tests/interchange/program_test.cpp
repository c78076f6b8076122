// The program itself in its command-line mode, started without any display
// (no DISPLAY, WAYLAND_DISPLAY or QT_QPA_PLATFORM): exit codes, standard
// output and the "file:line: reason" lines on standard error.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "interchange_test_helpers.h"

namespace {

using interchange::testing::CoreTestBytes;
using interchange::testing::FixturePath;
using interchange::testing::SimpleTest;
using interchange::testing::WriteAll;

using interchange::testing::Result;

// The tests start the built program as a separate process and look at what a shell would see: a
// numeric exit code and the two output streams. Zentavo passes the arguments to RunProcess with
// the display variables removed and waits for the end. A crash or a run over 60 seconds leaves the
// code at -1 and both texts empty, so the expected code does not match.
Result Zentavo(const QStringList& arguments) {
  return interchange::testing::RunProcess(QStringLiteral(ZENTAVO_PROGRAM), arguments, true);
}

TEST(Program, HelpAndVersionWithoutADisplay) {
  const Result help = Zentavo({QStringLiteral("--help")});
  EXPECT_EQ(help.code, 0);
  EXPECT_TRUE(help.out.startsWith(QStringLiteral("Použitie:\n")));
  EXPECT_TRUE(help.err.isEmpty()) << help.err.toStdString();
  const Result version = Zentavo({QStringLiteral("--version")});
  EXPECT_EQ(version.code, 0);
  EXPECT_EQ(version.out, QStringLiteral("Zentavo 1.0\n"));
}

TEST(Program, ConvertsAndChecks) {
  QTemporaryDir dir;
  const QString input = FixturePath("gift_docs.gift");
  const QString output = dir.filePath(QStringLiteral("gift.test"));
  const Result convert = Zentavo({QStringLiteral("--convert"), input, output});
  // Code 1 together with six written questions: what could not be taken is reported, and the rest
  // is still converted.
  EXPECT_EQ(convert.code, 1);
  EXPECT_EQ(convert.out, output + QStringLiteral(": 6 otázok\n"));
  const QStringList lines = convert.err.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  ASSERT_EQ(lines.size(), 11) << convert.err.toStdString();
  EXPECT_EQ(lines.first(), input + QStringLiteral(":5: otázka vynechaná: iný typ otázky (pravda/nepravda)"));
  // The path is escaped because its dots would otherwise match any character. \S requires a reason
  // to follow the line number.
  const QRegularExpression shape(QStringLiteral("^") + QRegularExpression::escape(input) + QStringLiteral(":[0-9]+: \\S.*$"));
  for (const QString& line : lines) EXPECT_TRUE(shape.match(line).hasMatch()) << line.toStdString();

  const Result check = Zentavo({QStringLiteral("--check"), output});
  EXPECT_EQ(check.code, 0);
  EXPECT_EQ(check.out, output + QStringLiteral(": platný test, 6 otázok\n"));

  QByteArray tampered = CoreTestBytes(SimpleTest(2));
  // One digit changes after the key was computed, so the file is refused for its key before its
  // type matters.
  tampered.replace("Type=00110000", "Type=00110001");
  const QString changed = dir.filePath(QStringLiteral("zmeneny.test"));
  WriteAll(changed, tampered);
  // The good file comes first, so the refusal of the second must still decide the exit code.
  const Result refused = Zentavo({QStringLiteral("--check"), output, changed});
  EXPECT_EQ(refused.code, 1);
  EXPECT_TRUE(refused.err.startsWith(changed + QStringLiteral(":"))) << refused.err.toStdString();
  EXPECT_TRUE(refused.err.endsWith(QStringLiteral(": súbor bol zmenený alebo nie je test (kľúč súboru nesedí)\n")));
}

TEST(Program, UsageErrorIsTwo) {
  // One path where two are needed.
  const Result usage = Zentavo({QStringLiteral("--convert"), QStringLiteral("jeden.txt")});
  EXPECT_EQ(usage.code, 2);
  EXPECT_TRUE(usage.out.isEmpty());
  EXPECT_EQ(usage.err, QStringLiteral("Zentavo: --convert potrebuje VSTUP a VÝSTUP\nPoužitie: Zentavo --help\n"));
}

}  // namespace

int main(int argc, char** argv) {
  // A core application needs no display, so the tests themselves also run on a machine without a
  // desktop.
  QCoreApplication application(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
