#include "interchange/aiken.h"

#include <QRegularExpression>
#include <optional>

namespace interchange {

namespace {

// "A) text", "B. text", or a bare "C)" (an option without text).
bool IsOptionLine(const QString& line) {
  if (line.size() < 2) return false;
  const QChar letter = line.at(0);
  const QChar mark = line.at(1);
  return letter >= QLatin1Char('A') && letter <= QLatin1Char('Z') &&
         (mark == QLatin1Char(')') || mark == QLatin1Char('.')) &&
         (line.size() == 2 || line.at(2).isSpace());
}

// "ANSWER: B", letter case of the word ignored, spaces before ":" allowed.
bool IsAnswerLine(const QString& line) {
  return line.startsWith(QLatin1String("ANSWER"), Qt::CaseInsensitive) &&
         line.mid(6).trimmed().startsWith(QLatin1Char(':'));
}

// A question being read: its text line, its options, and why it cannot be
// taken once something went wrong before its ANSWER line.
struct Pending {
  int line = 0;
  QString text;
  std::vector<QString> options;
  QString broken;
};

class AikenReader {
 public:
  Bank Read(const QString& text) {
    const QStringList lines = SplitLines(text);
    for (qsizetype i = 0; i < lines.size(); ++i) ReadLine(static_cast<int>(i) + 1, lines.at(i).trimmed());
    if (pending_) Skip(bank_.problems, pending_->line, QStringLiteral("chýba riadok „ANSWER:“"));
    return std::move(bank_);
  }

 private:
  void ReadLine(int number, const QString& line) {
    if (line.isEmpty()) return;
    if (IsAnswerLine(line)) return ReadAnswer(number, line);
    if (IsOptionLine(line)) return ReadOption(number, line);
    ReadText(number, line);
  }

  void ReadText(int number, const QString& line) {
    if (pending_ && pending_->options.empty()) {
      // The question goes on over a second line.
      if (pending_->broken.isEmpty())
        pending_->broken = QStringLiteral("text otázky je na viacerých riadkoch (v Aiken musí byť na jednom)");
      return;
    }
    if (pending_) {
      // Options, and then a new question without an ANSWER line between.
      Skip(bank_.problems, pending_->line, QStringLiteral("chýba riadok „ANSWER:“"));
    }
    pending_ = Pending{number, line, {}, {}};
  }

  void ReadOption(int number, const QString& line) {
    if (!pending_) pending_ = Pending{number, {}, {}, QStringLiteral("možnosti bez textu otázky")};
    const QChar expected(u'A' + static_cast<char16_t>(pending_->options.size()));
    if (line.at(0) != expected && pending_->broken.isEmpty())
      pending_->broken = QStringLiteral("možnosti nie sú označené po poradí A, B, C, D");
    pending_->options.push_back(line.mid(2));
  }

  void ReadAnswer(int number, const QString& line) {
    if (!pending_) {
      bank_.problems.push_back({number, QStringLiteral("riadok „ANSWER:“ bez otázky")});
      return;
    }
    Pending question = std::move(*pending_);
    pending_.reset();
    if (!question.broken.isEmpty()) return Skip(bank_.problems, question.line, question.broken);

    const QString letter = line.mid(line.indexOf(QLatin1Char(':')) + 1).trimmed().left(1).toUpper();
    const int right = letter.isEmpty() ? -1 : letter.at(0).unicode() - u'A';
    // A wrong number of options is the first thing to fix; Accept says so.
    if (question.options.size() == 4) {
      if (letter.isEmpty())
        return Skip(bank_.problems, number, QStringLiteral("v riadku „ANSWER:“ chýba písmeno"));
      if (right < 0 || right >= 4) {
        return Skip(bank_.problems, number,
                    QStringLiteral("„ANSWER: ") + letter + QStringLiteral("“ neukazuje na žiadnu možnosť"));
      }
    }
    Candidate candidate;
    candidate.line = question.line;
    candidate.text = question.text;
    candidate.answers = question.options;
    for (int i = 0; i < static_cast<int>(question.options.size()); ++i) candidate.right.push_back(i == right);
    Accept(bank_, std::move(candidate));
  }

  Bank bank_;
  std::optional<Pending> pending_;
};

// A text on one line: each line break, with the white space around it, one
// space.
QString OneLine(const QString& text, bool* joined) {
  if (!text.contains(QLatin1Char('\n'))) return text;
  *joined = true;
  static const QRegularExpression breaks(QStringLiteral("\\s*\\n\\s*"));
  return QString(text).replace(breaks, QStringLiteral(" "));
}

}  // namespace

Bank ReadAiken(const QString& text) { return AikenReader().Read(text); }

Written WriteAiken(const std::vector<Question>& questions) {
  Written written;
  int line = 1;
  for (const Question& source : questions) {
    bool joined = false;
    Question question = source;
    question.title.clear();
    question.text = OneLine(source.text, &joined);
    for (QString& answer : question.answers) answer = OneLine(answer, &joined);
    if (IsOptionLine(question.text) || IsAnswerLine(question.text)) {
      Skip(written.problems, source.line,
           QStringLiteral("text otázky by sa v Aiken čítal ako možnosť alebo riadok „ANSWER:“"));
      continue;
    }
    if (joined) {
      written.problems.push_back(
          {source.line, QStringLiteral("zalomenia riadkov v texte zapísané ako medzery (Aiken má text na jednom riadku)")});
    }
    question.line = line;
    written.text += question.text + QLatin1Char('\n');
    for (int i = 0; i < 4; ++i)
      written.text += AnswerLetter(i) + QStringLiteral(") ") + question.answers[static_cast<std::size_t>(i)] + QLatin1Char('\n');
    written.text += QStringLiteral("ANSWER: ") + AnswerLetter(question.correct) + QStringLiteral("\n\n");
    line += 7;
    written.questions.push_back(std::move(question));
  }
  return written;
}

}  // namespace interchange
