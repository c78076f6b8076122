/*
 * Runs the program without a window: converts a bank from one format to another or checks .test
 * files. RunCommandLine has Parse turn the arguments into a Command or an error message, then acts
 * on the mode. Convert settles both formats before a Converter reads the input and writes one or
 * more outputs. Conversion and checking send their complaints through a Reporter, and one
 * complaint is enough for the problem exit code, even when output was written.
 */
#include "interchange/command_line.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <optional>
#include <variant>

#include "core/evaluation.h"
#include "core/question_record.h"
#include "core/stored_file.h"
#include "core/test_document.h"
#include "core/text_file.h"
#include "core/text_utils.h"
#include "interchange/aiken.h"
#include "interchange/bank_file.h"
#include "interchange/gift.h"
#include "interchange/moodle_xml.h"
#include "interchange/test_file.h"

namespace interchange {

namespace {

// Held as UTF-8 and decoded when printed. The format names and options are written out by hand, so
// a change to FormatName or ValueOptions needs the same change here.
const char kHelp[] =
    "Použitie:\n"
    "  Zentavo                     otvorí okno editora\n"
    "  Zentavo --convert VSTUP VÝSTUP [--from FORMÁT] [--to FORMÁT] [--name TEXT] [--author TEXT]\n"
    "  Zentavo --check SÚBOR...\n"
    "  Zentavo --pdf TEST.test VÝSTUP.pdf [--key]\n"
    "  Zentavo --help | --version\n"
    "\n"
    "--convert  prevedie banku otázok z jedného formátu do iného.\n"
    "           Formáty: aiken (.txt), gift (.gift), moodlexml (.xml), test (.test);\n"
    "           bez --from a --to sa určia z prípony (súbor .txt v tvare GIFT sa\n"
    "           číta ako GIFT). Prevezmú sa len otázky so štyrmi odpoveďami, z ktorých\n"
    "           je správna práve jedna; všetko vynechané alebo zmenené sa vypíše ako\n"
    "           „súbor:riadok: dôvod“.\n"
    "           Zápis do .test: názov z --name (inak meno vstupného súboru), autor\n"
    "           z --author, dnešný dátum, základná stupnica a pokyny. Banka s viac ako\n"
    "           20 otázkami sa zapíše do súborov NÁZOV_1.test, NÁZOV_2.test, ... po\n"
    "           najviac 20 otázok, NÁZOV je VÝSTUP bez „.test“.\n"
    "--check    povie o každom súbore, či je platný test: kľúč, typ,\n"
    "           identifikátor, počet otázok a správne odpovede.\n"
    "--pdf      zapíše test na vytlačenie pre žiakov (s --key kľúč správnych\n"
    "           odpovedí a stupnicu) do súboru PDF na papier A4.\n"
    "\n"
    "Návratový kód: 0 všetko v poriadku, 1 niečo bolo vynechané, zmenené,\n"
    "neplatné alebo sa nedalo prečítať či zapísať, 2 chybne zadaný príkaz.\n";

// Shared by Parse and IsCommandLine, so an option added here is recognised by both.
const QStringList& Modes() {
  static const QStringList modes = {QStringLiteral("--convert"), QStringLiteral("--check"),
                                    QStringLiteral("--help"), QStringLiteral("-h"),
                                    QStringLiteral("--version")};
  return modes;
}

// Each name here needs its own branch where Parse picks the slot, since the last branch there
// takes whatever is left as the author.
const QStringList& ValueOptions() {
  static const QStringList options = {QStringLiteral("--from"), QStringLiteral("--to"),
                                      QStringLiteral("--name"), QStringLiteral("--author")};
  return options;
}

// The option part of "--name=value".
QString OptionName(const QString& argument) {
  // Cuts at the first "=", so "--name=A=B" gives "--name" and leaves "A=B" as the value. An
  // argument with a single dash is returned whole: "-h=1" is therefore an unknown option.
  return argument.startsWith(QLatin1String("--")) ? argument.section(QLatin1Char('='), 0, 0) : argument;
}

// The optional fields tell an option that was not given from one given with an empty value.
struct Command {
  QString mode;
  QStringList files;
  std::optional<QString> from, to, name, author;
};

// Returns the command or, at the first mistake, the message for the user. It checks the form of
// the arguments only; how many files a mode needs and which options go with it is checked by the
// caller.
std::variant<Command, QString> Parse(const QStringList& arguments) {
  Command command;
  bool onlyFiles = false;
  for (qsizetype i = 0; i < arguments.size(); ++i) {
    const QString& argument = arguments.at(i);
    // A lone "-" counts as a file name, and so does everything after "--", which lets a file name
    // begin with a dash.
    if (onlyFiles || !argument.startsWith(QLatin1Char('-')) || argument == QLatin1String("-")) {
      command.files << argument;
      continue;
    }
    if (argument == QLatin1String("--")) {
      onlyFiles = true;
      continue;
    }
    const QString option = OptionName(argument);
    // The option is shorter than the argument only when an "=" was cut off, so "--name=" has a
    // value too, an empty one.
    const bool inlineValue = option.size() < argument.size();
    if (Modes().contains(option)) {
      if (inlineValue) return QStringLiteral("voľba %1 nemá hodnotu").arg(option);
      const QString mode = option == QLatin1String("-h") ? QStringLiteral("--help") : option;
      // Repeating one mode is accepted, "-h --help" included, because "-h" has been folded into
      // "--help" before the comparison.
      if (!command.mode.isEmpty() && command.mode != mode)
        return QStringLiteral("naraz sa dá zadať len jedno z --convert, --check, --help a --version");
      command.mode = mode;
      continue;
    }
    if (!ValueOptions().contains(option)) return QStringLiteral("neznáma voľba %1").arg(option);
    QString value;
    if (inlineValue) {
      value = argument.mid(option.size() + 1);
    } else if (i + 1 < arguments.size()) {
      // The next argument is the value whatever it looks like, so a name may start with a dash.
      // The increment keeps the loop from reading it again as an option or a file.
      value = arguments.at(++i);
    } else {
      return QStringLiteral("za %1 chýba hodnota").arg(option);
    }
    // A reference to the command's own field, so the assignment below fills the command.
    std::optional<QString>& slot = option == QLatin1String("--from")   ? command.from
                                   : option == QLatin1String("--to")   ? command.to
                                   : option == QLatin1String("--name") ? command.name
                                                                       : command.author;
    // Asks whether a value is present, not whether it is non-empty: "--name= --name X" is refused
    // too.
    if (slot) return QStringLiteral("voľba %1 je zadaná dvakrát").arg(option);
    slot = value;
  }
  if (command.mode.isEmpty()) return QStringLiteral("chýba --convert, --check, --help alebo --version");
  return command;
}

// Reports of one run: every line goes to standard error, and any of them
// makes the exit code 1.
class Reporter {
 public:
  // Keeps a reference to the stream, which has to outlive the reporter.
  explicit Reporter(QTextStream& err) : err_(err) {}
  void Report(const QString& file, int line, const QString& reason) {
    err_ << file << ':' << line << ": " << reason << '\n';
    // Set for changes as well as failures: a shortened title alone makes the exit code 1.
    failed_ = true;
  }
  void Report(const QString& file, const std::vector<Problem>& problems) {
    for (const Problem& problem : problems) Report(file, problem.line, problem.reason);
  }
  bool Failed() const { return failed_; }

 private:
  QTextStream& err_;
  bool failed_ = false;
};

QString FromCore(const std::string& text) { return QString::fromStdString(text); }

QString Cut(const QString& text, int limit, const QString& what, const QString& output, Reporter& reporter) {
  const QString cut = LeftCharacters(text, limit);
  if (cut.size() < text.size())
    reporter.Report(output, 0, QStringLiteral("%1 skrátený na %2 znakov").arg(what).arg(limit));
  return cut;
}

// OUTPUT without a final ".test".
QString NameStem(const QString& output) {
  // The 5 is the length of ".test", in either letter case: "Skuska.TEST" gives "Skuska".
  return output.endsWith(QLatin1String(".test"), Qt::CaseInsensitive) ? output.chopped(5) : output;
}

// One conversion from reading to writing. It keeps references to the command, the date and the
// output stream, so it must not outlive the call that supplied them.
class Converter {
 public:
  Converter(const Command& command, const Today& today, QTextStream& out, QTextStream& err)
      : command_(command), today_(today), out_(out), reporter_(err) {}

  int Run(Format to, std::optional<Format> from) {
    // Relies on Convert having made sure that there are exactly two files.
    const QString& input = command_.files.at(0);
    const BankFile file = ReadBankFile(input, from);
    reporter_.Report(input, file.bank.problems);
    // The reason is already out with the problems reported above.
    if (file.bank.unreadable) return kExitProblems;
    if (file.bank.questions.empty()) {
      reporter_.Report(input, 0, QStringLiteral("žiadna otázka sa nedá prevziať, nič sa nezapísalo"));
      return kExitProblems;
    }
    if (to == Format::Test)
      WriteTests(file.bank);
    else
      WriteBank(to, file.bank.questions);
    // Output may have been written even when this returns the problem code: it then lacks or
    // changes something that was reported.
    return reporter_.Failed() ? kExitProblems : kExitOk;
  }

 private:
  void WriteBank(Format to, const std::vector<Question>& questions) {
    const QString& input = command_.files.at(0);
    const QString& output = command_.files.at(1);
    const Written written = to == Format::Aiken ? WriteAiken(questions)
                            : to == Format::Gift ? WriteGift(questions)
                                                 : WriteMoodleXml(questions);
    // Reported against the input, since the problems carry the line where the question stands in
    // its source.
    reporter_.Report(input, written.problems);
    if (written.questions.empty()) {
      reporter_.Report(input, 0, QStringLiteral("žiadna otázka sa nedá zapísať, nič sa nezapísalo"));
      return;
    }
    // Counts the questions the writer kept, not those it was given.
    Write(output, TextFileBytes(written.text), static_cast<int>(written.questions.size()));
  }

  void WriteTests(const Bank& bank) {
    const QString& input = command_.files.at(0);
    const QString& output = command_.files.at(1);
    // What a test can hold, once for all; then the parts of at most 20.
    const Records fitted = RecordsFor(bank.questions, 1);
    // The loss is reported once, here, for the whole bank. The parts below are built from
    // questions that already went through this step, and their problems are not reported again.
    reporter_.Report(input, fitted.problems);
    const std::vector<Question>& questions = fitted.questions;
    if (questions.empty()) {
      reporter_.Report(input, 0, QStringLiteral("žiadna otázka sa nedá zapísať, nič sa nezapísalo"));
      return;
    }

    const std::optional<core::TestInfo>& source = bank.testInfo;
    TestFileInfo info;
    // The name comes from --name, else from a .test source, else from the input file's name up to
    // its last dot ("a.b.gift" gives "a.b"). An empty --name= counts as given and is kept.
    const QString name = command_.name.value_or(source ? FromCore(source->name) : QFileInfo(input).completeBaseName());
    info.name = Cut(name, kNameLimit, QStringLiteral("názov testu"), output, reporter_);
    info.author = Cut(command_.author.value_or(source ? FromCore(source->author) : QString()), kAuthorLimit,
                      QStringLiteral("autor"), output, reporter_);
    // Only a .test source has these fields; for other formats they keep their defaults.
    if (source) {
      info.description = Cut(FromCore(source->description), kDescriptionLimit, QStringLiteral("popis"), output, reporter_);
      info.comment = Cut(FromCore(source->comment), kCommentLimit, QStringLiteral("komentár"), output, reporter_);
      info.version = FromCore(source->version);
    }
    // The date is that of the conversion, even when the source is a test with its own.
    info.date = today_.date;
    info.dateSeparator = today_.separator;

    const std::size_t perTest = core::kMaxQuestions;
    // Division rounded up. With a limit of 20, 45 questions give (45 + 19) / 20 = 3 parts, and 40
    // give 59 / 20 = 2, with no empty third part.
    const std::size_t parts = (questions.size() + perTest - 1) / perTest;
    for (std::size_t part = 0; part < parts; ++part) {
      // A single part goes to the path exactly as given, whatever its extension; only several
      // parts get numbered names, starting from 1.
      const QString path = parts == 1 ? output : NameStem(output) + QStringLiteral("_%1.test").arg(part + 1);
      const auto first = questions.begin() + static_cast<std::ptrdiff_t>(part * perTest);
      // Stops the last part at the end of the list: for 45 questions, part index 2 covers 40 to
      // min(45, 60) = 45.
      const auto last = questions.begin() + static_cast<std::ptrdiff_t>(std::min(questions.size(), (part + 1) * perTest));
      const Records records = RecordsFor(std::vector<Question>(first, last), 1);
      const QString stem = NameStem(QFileInfo(path).fileName());
      // The info block is shared by the parts and only the file name differs, so it has to be set
      // before TestFileBytes uses it.
      info.fileName = FileNameRule(stem);
      if (info.fileName != stem) {
        reporter_.Report(path, 0,
                         QStringLiteral("meno súboru v teste je „%1“ (editor test uloží pod týmto menom)").arg(info.fileName));
      }
      // A part that cannot be written is reported, and the loop goes on with the next one.
      Write(path, TestFileBytes(records.records, info), static_cast<int>(records.records.size()));
    }
  }

  void Write(const QString& path, const QByteArray& bytes, int questions) {
    // A folder that does not exist yet is made, as the editor's save makes
    // the tests folder (an installed program's user folder, say, before
    // either program has started once).
    const QString folder = QFileInfo(path).absolutePath();
    // Also succeeds when the folder is already there.
    if (!QDir().mkpath(folder)) {
      reporter_.Report(path, 0,
                       QStringLiteral("priečinok %1 neexistuje a nedá sa vytvoriť")
                           .arg(QDir::toNativeSeparators(folder)));
      return;
    }
    QString error;
    if (!WriteFileAtomically(path, bytes, &error)) {
      reporter_.Report(path, 0, QStringLiteral("súbor sa nedá zapísať: ") + error);
      return;
    }
    // Reached only after the file has replaced its target, so a path on this output stands for a
    // finished file.
    out_ << path << ": " << CountOf(questions, "otázka", "otázky", "otázok") << '\n';
  }

  const Command& command_;
  const Today& today_;
  QTextStream& out_;
  Reporter reporter_;
};

// Checks one .test file as the trainer would take it.
bool CheckTest(const QString& path, QTextStream& out, Reporter& reporter) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    reporter.Report(path, 0, QStringLiteral("súbor sa nedá otvoriť: ") + file.errorString());
    return false;
  }
  // Tested before the contents are loaded, with the same limit as for reading a bank.
  if (file.size() > kMaxBankFileSize) {
    reporter.Report(path, 0, QStringLiteral("súbor je príliš veľký na test"));
    return false;
  }
  const QByteArray bytes = file.readAll();
  core::TestDocument doc;
  // The stored lines have to be in place before TestDecrypt, and the plain lines used below are
  // read only after it returned Ok.
  doc.storedLines = core::SplitLines(core::DecodeText(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()))).text);
  switch (core::TestDecrypt(doc)) {
    case core::DecryptResult::Empty:
      reporter.Report(path, 0, QStringLiteral("súbor je prázdny"));
      return false;
    case core::DecryptResult::Changed:
      // The size of the list is also the 1-based number of its last line.
      reporter.Report(path, static_cast<int>(doc.storedLines.size()),
                      QStringLiteral("súbor bol zmenený alebo nie je test (kľúč súboru nesedí)"));
      return false;
    // Reading gives these two; the lines here were read above, so they stand
    // only so that no result passes as a good one.
    case core::DecryptResult::Unreadable:
      reporter.Report(path, 0, QStringLiteral("súbor sa nedá prečítať"));
      return false;
    case core::DecryptResult::TooLarge:
      reporter.Report(path, 0, QStringLiteral("súbor je príliš veľký na test"));
      return false;
    case core::DecryptResult::Ok:
      break;
  }
  const int info = core::FindSection(doc.plainLines, core::kSectionInfo);
  // Without this block there is nothing to read the type and identifier from, so the check stops
  // here.
  if (info < 0) {
    reporter.Report(path, 1, QStringLiteral("chýba blok [Info]"));
    return false;
  }
  // From here on problems are collected rather than returned at once, so one run shows everything
  // that is wrong with the file.
  bool valid = true;
  const core::TestInfo values = core::ReadInfo(doc.plainLines, info);
  // Lines of the information block stand in the file as in the plain text;
  // the lines after it one lower, below "[Test]".
  if (values.type != core::kAcceptedType) {
    reporter.Report(path, info + 5,
                    QStringLiteral("nevhodný typ testu „%1“ (má byť %2)").arg(FromCore(values.type), FromCore(std::string(core::kAcceptedType))));
    valid = false;
  }
  if (values.idt != core::kAcceptedIdt) {
    reporter.Report(path, info + 4,
                    QStringLiteral("nevhodný identifikátor testu „%1“ (má byť %2)").arg(FromCore(values.idt), FromCore(std::string(core::kAcceptedIdt))));
    valid = false;
  }
  // Fills the question list that is counted below, so it has to come first.
  core::ReadAllSections(doc);
  const int section = core::FindSection(doc.plainLines, core::kSectionQuestions);
  const int count = static_cast<int>(doc.memQuestions.size());
  if (count == 0) {
    reporter.Report(path, section < 0 ? 0 : section + 2, QStringLiteral("test nemá otázky"));
    valid = false;
  } else if (count > static_cast<int>(core::kMaxQuestions)) {
    reporter.Report(path, section + 2,
                    QStringLiteral("test má %1, najviac môže mať %2").arg(CountOf(count, "otázku", "otázky", "otázok")).arg(core::kMaxQuestions));
    valid = false;
  }
  for (int i = 0; i < count; ++i) {
    // The number of digits is the number of right answers, and a valid question has exactly one.
    const std::size_t rights = core::CorrectAnswerDigits(doc.memQuestions[static_cast<std::size_t>(i)]).size();
    if (rights == 1) continue;
    reporter.Report(path, section + 3 + i,
                    QStringLiteral("otázka %1 %2").arg(i + 1).arg(
                        rights == 0 ? QStringLiteral("nemá správnu odpoveď")
                                    : QStringLiteral("má %1, treba práve jednu").arg(CountOf(static_cast<int>(rights), "správnu odpoveď", "správne odpovede", "správnych odpovedí"))));
    valid = false;
  }
  if (!valid) return false;
  out << path << ": platný test, " << CountOf(count, "otázka", "otázky", "otázok");
  // A foreign stamp does not make the test invalid: the note goes to normal output, not to the
  // reporter, and leaves the exit code alone.
  if (values.verified != core::kEditorStamp)
    out << ", zapísal ho „" << FromCore(values.verified) << "“ (editor ho otvorí len na čítanie)";
  out << '\n';
  return true;
}

// Returns the usage exit code, so a caller can report and leave in one statement.
int Usage(QTextStream& err, const QString& message) {
  err << "Zentavo: " << message << '\n' << "Použitie: Zentavo --help\n";
  return kExitUsage;
}

// Checks the whole command before the Converter touches a file, so a mistyped command leaves
// nothing behind.
int Convert(const Command& command, const Today& today, QTextStream& out, QTextStream& err) {
  if (command.files.size() != 2) return Usage(err, QStringLiteral("--convert potrebuje VSTUP a VÝSTUP"));
  std::optional<Format> from;
  if (command.from) {
    from = FormatFromName(*command.from);
    if (!from) return Usage(err, QStringLiteral("neznámy formát „%1“ (aiken, gift, moodlexml, test)").arg(*command.from));
  }
  // An unknown --to leaves this empty just as an unknown extension does; the two tests below tell
  // them apart to give the right message. The extension is not tried once --to was given.
  std::optional<Format> to = command.to ? FormatFromName(*command.to) : FormatFromExtension(command.files.at(1));
  if (command.to && !to)
    return Usage(err, QStringLiteral("neznámy formát „%1“ (aiken, gift, moodlexml, test)").arg(*command.to));
  if (!to) {
    return Usage(err, QStringLiteral("formát výstupu „%1“ sa nedá určiť z prípony; zadajte --to").arg(command.files.at(1)));
  }
  // The output format is known by now, so --name and --author are refused wherever they would have
  // no effect.
  if ((command.name || command.author) && to != Format::Test)
    return Usage(err, QStringLiteral("--name a --author platia len pri zápise do .test"));
  return Converter(command, today, out, err).Run(*to, from);
}

}  // namespace

// One known option anywhere is enough, even one without a mode: "--name=x" alone counts, and Parse
// then complains of the missing mode. File names alone do not count.
bool IsCommandLine(const QStringList& arguments) {
  for (const QString& argument : arguments) {
    const QString option = OptionName(argument);
    if (Modes().contains(option) || ValueOptions().contains(option)) return true;
  }
  return false;
}

int RunCommandLine(const QStringList& arguments, const Today& today, QTextStream& out, QTextStream& err) {
  const std::variant<Command, QString> parsed = Parse(arguments);
  int code = kExitOk;
  if (const QString* message = std::get_if<QString>(&parsed)) {
    code = Usage(err, *message);
  } else {
    const Command& command = std::get<Command>(parsed);
    if (command.mode == QLatin1String("--help")) {
      out << QString::fromUtf8(kHelp);
    } else if (command.mode == QLatin1String("--version")) {
      out << FromCore(std::string(core::kEditorStamp)) << '\n';
    } else if (command.mode == QLatin1String("--check")) {
      if (command.files.isEmpty()) {
        code = Usage(err, QStringLiteral("--check potrebuje aspoň jeden súbor"));
      } else if (command.from || command.to || command.name || command.author) {
        code = Usage(err, QStringLiteral("--check neberie --from, --to, --name ani --author"));
      } else {
        Reporter reporter(err);
        // The result of each check is left unused because the reporter remembers a failure, and a
        // bad file does not keep the later ones from being checked.
        for (const QString& file : command.files) CheckTest(file, out, reporter);
        code = reporter.Failed() ? kExitProblems : kExitOk;
      }
    } else {
      // Only --convert is left here: Parse refuses an empty mode and options it does not know.
      code = Convert(command, today, out, err);
    }
  }
  // Text streams hold back what was written to them; flushing both makes the output complete
  // before the caller gets the exit code.
  out.flush();
  err.flush();
  return code;
}

}  // namespace interchange
