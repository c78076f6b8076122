/*
 * Runs the command that turns a test file into a PDF without a window. It sorts the arguments,
 * reads the test, has PrintedTestOf pick out what is printed, and hands the sheet or the key to
 * WritePdf. The checks stand in this order so that no folder or file is made before the test has
 * been read and found to hold questions. Messages of failure go to err, the help and the closing
 * line to out.
 */
#include "print/pdf_command.h"

#include <QDir>
#include <QFileInfo>

#include "core/stored_file.h"
#include "print/pdf_file.h"
#include "print/printed_test.h"

namespace print {

namespace {

constexpr int kExitOk = 0;
constexpr int kExitProblems = 1;
constexpr int kExitUsage = 2;

const char kUsage[] = "Použitie: Zentavo --pdf TEST.test VÝSTUP.pdf [--key]\n";

const char kHelp[] =
    "Použitie: Zentavo --pdf TEST.test VÝSTUP.pdf [--key]\n"
    "\n"
    "Zapíše test na vytlačenie pre žiakov (s --key kľúč správnych odpovedí\n"
    "a stupnicu hodnotenia) do súboru PDF na papier A4, bez okna.\n"
    "Návratový kód: 0 PDF zapísané, 1 test sa nedá prečítať alebo PDF zapísať\n"
    "(nezostane po ňom žiadny súbor), 2 chybne zadaný príkaz.\n";

// Ok yields an empty text; the caller asks for a reason only after another result.
QString ReadFailure(core::DecryptResult result) {
  switch (result) {
    case core::DecryptResult::Changed:
      return QStringLiteral("súbor bol zmenený alebo nie je test (kľúč súboru nesedí)");
    case core::DecryptResult::Empty:
      return QStringLiteral("súbor je prázdny");
    case core::DecryptResult::TooLarge:
      return QStringLiteral("súbor je príliš veľký na test");
    case core::DecryptResult::Unreadable:
      return QStringLiteral("súbor sa nedá prečítať");
    case core::DecryptResult::Ok:
      break;
  }
  return QString();
}

}  // namespace

// The option may stand anywhere among the arguments, before or after the files.
bool IsPdfCommand(const QStringList& arguments) { return arguments.contains(QStringLiteral("--pdf")); }

int RunPdfCommand(const QStringList& arguments, QTextStream& out, QTextStream& err) {
  QStringList files;
  bool key = false;
  bool onlyFiles = false;
  for (const QString& argument : arguments) {
    // A lone "-" counts as a file, and so does whatever follows "--": with "--pdf -- -a.test
    // b.pdf" the files are -a.test and b.pdf.
    if (onlyFiles || !argument.startsWith(QLatin1Char('-')) || argument == QLatin1String("-")) {
      files << argument;
    } else if (argument == QLatin1String("--")) {
      onlyFiles = true;
    } else if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
      // Help ends the run at once, whatever follows it; an unknown option standing before it has
      // already ended the run with 2.
      out << kHelp;
      return kExitOk;
    } else if (argument == QLatin1String("--key")) {
      key = true;
    } else if (argument != QLatin1String("--pdf")) {
      err << "Zentavo: neznáma voľba " << argument << " pri --pdf\n" << kUsage;
      return kExitUsage;
    }
  }
  if (files.size() != 2) {
    err << "Zentavo: --pdf potrebuje práve dva súbory: test a výstupný PDF\n" << kUsage;
    return kExitUsage;
  }
  const QString& input = files.at(0);
  const QString& output = files.at(1);
  // Relative names are made absolute first, so a.test and /dir/a.test count as one file when the
  // command runs in /dir.
  if (QFileInfo(input).absoluteFilePath() == QFileInfo(output).absoluteFilePath()) {
    err << output << ":0: výstup nesmie prepísať test\n";
    return kExitUsage;
  }

  core::TestDocument doc;
  const core::DecryptResult result = core::ReadTestFile(QFileInfo(input).filesystemAbsoluteFilePath(), doc);
  if (result != core::DecryptResult::Ok) {
    err << input << ":0: " << ReadFailure(result) << '\n';
    return kExitProblems;
  }
  core::ReadAllSections(doc);
  const PrintedTest test = PrintedTestOf(doc);
  // PrintedTestOf leaves out blank records, so a test made up of those ends here too.
  if (test.questions.empty()) {
    err << input << ":0: test nemá žiadne otázky\n";
    return kExitProblems;
  }
  // A folder that does not exist yet is made, as a save of a test makes it.
  const QString folder = QFileInfo(output).absolutePath();
  // mkpath also succeeds when the folder is already there.
  if (!QDir().mkpath(folder)) {
    err << output << ":0: priečinok " << QDir::toNativeSeparators(folder)
        << " neexistuje a nedá sa vytvoriť\n";
    return kExitProblems;
  }
  // WritePdf fills this in on success, and it is read only then.
  int pages = 0;
  const QString failure = WritePdf(key ? KeyDocument(test) : SheetDocument(test), output, &pages);
  if (!failure.isEmpty()) {
    err << output << ":0: " << failure << '\n';
    return kExitProblems;
  }
  out << output << ": " << (key ? "kľúč" : "test") << ", strán: " << pages << '\n';
  return kExitOk;
}

}  // namespace print
