/*
 * Reads multiple-choice questions from Moodle XML and writes them back. XmlReader streams through
 * the file but loads one question at a time into a tree of Nodes, which ReadQuestion checks and
 * turns into a Candidate for the bank. Whatever is refused becomes a problem with its line. A
 * syntax error ends the reading, but the questions taken before it stay in the bank.
 * WriteMoodleXml marks its texts as plain text, the format that FormatText passes through
 * unchanged on the way back.
 */
#include "interchange/moodle_xml.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <cmath>

#include "interchange/html_text.h"

namespace interchange {

namespace {

// A question element read whole: element names, attributes and the text
// directly inside each element.
struct Node {
  QString name;
  QXmlStreamAttributes attributes;
  // Pieces before and after child elements are joined: for "a", a child holding "c", then "d",
  // this is "ad" and the child has "c".
  QString text;
  std::vector<Node> children;
  // Where the reader stood once the start tag was read; problems are reported with it.
  int line = 0;

  // The first direct child of that name, or null. The pointer leads into `children` and lasts only
  // while that vector is unchanged.
  const Node* Child(QStringView child) const {
    for (const Node& node : children)
      if (node.name == child) return &node;
    return nullptr;
  }
  // The text of <child><text>...</text></child>.
  QString ChildText(QStringView child) const {
    // A missing child and a missing text both give an empty string, so callers cannot tell them
    // from an empty element.
    const Node* node = Child(child);
    const Node* text = node ? node->Child(u"text") : nullptr;
    return text ? text->text : QString();
  }
  QString Attribute(QLatin1StringView attribute, const QString& fallback = {}) const {
    // The fallback stands in for an absent attribute only; one that is present but empty gives an
    // empty string.
    return attributes.hasAttribute(attribute) ? attributes.value(attribute).toString() : fallback;
  }
};

// Deeper elements than this are skipped: a question needs three levels.
constexpr int kMaxDepth = 16;

// Reads the element whose start the reader has just read, up to its end.
Node ReadNode(QXmlStreamReader& xml, int depth) {
  Node node;
  // Name, attributes and line must be taken before the first readNext(), which moves the reader on
  // to another token.
  node.name = xml.name().toString();
  node.attributes = xml.attributes();
  node.line = static_cast<int>(xml.lineNumber());
  while (!xml.atEnd()) {
    switch (xml.readNext()) {
      case QXmlStreamReader::StartElement:
        // The limit bounds the recursion, however deeply a file nests. Both branches consume the
        // child's end tag as well, so an EndElement seen in this loop belongs to this node.
        if (depth < kMaxDepth)
          node.children.push_back(ReadNode(xml, depth + 1));
        else
          xml.skipCurrentElement();
        break;
      case QXmlStreamReader::Characters:
        // The reader may deliver one text in several pieces, for example around a CDATA section,
        // so they are appended.
        node.text += xml.text();
        break;
      case QXmlStreamReader::EndElement:
        return node;
      default:
        break;
    }
  }
  // Reached when the input ends or breaks off before the end tag. The node is then incomplete, and
  // Read drops it after checking hasError().
  return node;
}

// The text of a part of a question in its format: html (the default) and
// Moodle's auto-format are reduced to their words, plain text and markdown
// are kept as written. Files and pictures cannot come along.
QString FormatText(const QString& text, const QString& format, bool* image) {
  // These formats return before the search for pictures. `image` is only ever set, never cleared,
  // so one flag can collect over the question and its answers.
  if (format == QLatin1String("plain_text") || format == QLatin1String("markdown")) return text;
  // Html refers to the question's files through this mark.
  if (text.contains(QLatin1String("@@PLUGINFILE@@"))) *image = true;
  HtmlText html = HtmlToText(text, format == QLatin1String("moodle_auto_format"));
  if (html.hasImage) *image = true;
  return html.text;
}

// The text inside a node's <text>.
QString TextOf(const Node& node) {
  const Node* text = node.Child(u"text");
  return text ? text->text : QString();
}

// Whether a feedback text says anything once its html is gone.
bool Says(const QString& feedback) { return !HtmlToText(feedback).text.isEmpty(); }

bool HasFeedback(const Node& question) {
  // Goes through the children directly because Child would find only the first "hint", and a later
  // one may hold the text. Feedback of single answers is looked at in ReadQuestion.
  for (const Node& child : question.children) {
    for (const char16_t* name : {u"generalfeedback", u"correctfeedback", u"partiallycorrectfeedback",
                                 u"incorrectfeedback", u"hint"}) {
      if (child.name == QStringView(name) && Says(TextOf(child))) return true;
    }
  }
  return false;
}

// Whether a text of "single" means more than one answer may be chosen.
bool AllowsSeveral(const QString& single) {
  // Anything but these two values, an empty text included, counts as a single right answer.
  const QString value = single.trimmed().toLower();
  return value == QLatin1String("false") || value == QLatin1String("0");
}

// Meant for one Read: the bank is moved out at its end and the object is not reset.
class XmlReader {
 public:
  Bank Read(const QString& text) {
    QXmlStreamReader xml(text);
    // Without a root element there is either a syntax error, which has its own message and line,
    // or nothing to read.
    if (!xml.readNextStartElement()) {
      if (xml.hasError()) return Failed(xml);
      bank_.problems.push_back({1, QStringLiteral("súbor nie je Moodle XML (chýba prvok <quiz>)")});
      return std::move(bank_);
    }
    if (xml.name() != QLatin1String("quiz")) {
      bank_.problems.push_back({static_cast<int>(xml.lineNumber()),
                                QStringLiteral("súbor nie je Moodle XML (prvý prvok je <") +
                                    xml.name().toString() + QStringLiteral(">, nie <quiz>)")});
      return std::move(bank_);
    }
    // Stops at the end of the root element and also on an error, so hasError() has to be asked
    // after the loop.
    while (xml.readNextStartElement()) {
      if (xml.name() != QLatin1String("question")) {
        // Without the skip the next readNextStartElement() would go into this element instead of
        // on to its neighbour.
        xml.skipCurrentElement();
        continue;
      }
      const Node question = ReadNode(xml, 0);
      // A question cut short by an error in the file is not taken.
      if (xml.hasError()) break;
      ReadQuestion(question);
    }
    if (xml.hasError()) return Failed(xml);
    return std::move(bank_);
  }

 private:
  Bank Failed(const QXmlStreamReader& xml) {
    bank_.problems.push_back({static_cast<int>(xml.lineNumber()),
                              QStringLiteral("chybné XML, ďalej sa nečíta: ") + xml.errorString()});
    return std::move(bank_);
  }

  void ReadQuestion(const Node& question) {
    const int line = question.line;
    const QString type = question.Attribute(QLatin1StringView("type"));
    // A category is no question, so it passes without a problem; the other types below are
    // reported.
    if (type == QLatin1String("category")) return;
    if (type != QLatin1String("multichoice")) {
      return Skip(bank_.problems, line,
                  type.isEmpty() ? QStringLiteral("otázka bez typu")
                                 : QStringLiteral("iný typ otázky („") + type + QStringLiteral("“)"));
    }
    if (const Node* single = question.Child(u"single"); single && AllowsSeveral(single->text))
      return Skip(bank_.problems, line, QStringLiteral("dovoľuje vybrať viac odpovedí (<single>false</single>)"));

    bool image = false;
    bool feedback = HasFeedback(question);
    bool weights = false;
    Candidate candidate;
    candidate.line = line;
    candidate.title = question.ChildText(u"name");
    const Node* questionText = question.Child(u"questiontext");
    // The format found here also serves as the default for answers that name none.
    const QString format = questionText ? questionText->Attribute(QLatin1StringView("format"), QStringLiteral("html"))
                                        : QStringLiteral("html");
    candidate.text = FormatText(question.ChildText(u"questiontext"), format, &image);
    for (const Node& answer : question.children) {
      if (answer.name != QLatin1String("answer")) continue;
      bool ok = false;
      const double fraction = answer.Attribute(QLatin1StringView("fraction"), QStringLiteral("0")).trimmed().toDouble(&ok);
      // The tolerance accepts 100 written with decimals or slightly rounded.
      const bool right = ok && std::fabs(fraction - 100.0) < 1e-6;
      // "100" is right and "0" wrong, both without a note. "50" sets `weights` and counts as
      // partly right; "-25" and a text that is no number set `weights` only.
      if (!ok || (!right && fraction != 0.0)) weights = true;
      if (ok && fraction > 0.0 && !right && fraction < 100.0) ++candidate.partlyRight;
      if (Says(answer.ChildText(u"feedback"))) feedback = true;
      const QString answerText = TextOf(answer);
      candidate.answers.push_back(FormatText(answerText, answer.Attribute(QLatin1StringView("format"), format), &image));
      // `answers` and `right` grow together, so the same index means the same answer.
      candidate.right.push_back(right);
    }
    // Can be decided only after the loop, since a picture in any answer refuses the whole question
    // too.
    if (image) return Skip(bank_.problems, line, QStringLiteral("obsahuje obrázok alebo súbor, ktorý sa nedá preniesť"));

    AcceptReportingDropped(bank_, std::move(candidate), feedback, weights,
                           QStringLiteral("váhy odpovedí iné ako 100 a 0 sa neprenášajú"), dropped_);
  }

  Bank bank_;
  // Kept for the whole file and passed along with each question, so that a loss can be reported
  // once and not per question.
  DroppedReported dropped_;
};

// A name for a question without a title: the start of its first line.
void WriteText(QXmlStreamWriter& xml, const char* element, const QString& text, bool formatted = true) {
  xml.writeStartElement(QLatin1String(element));
  // The question's name is written without a format; the other texts state theirs.
  if (formatted) xml.writeAttribute(QStringLiteral("format"), QStringLiteral("plain_text"));
  xml.writeTextElement(QStringLiteral("text"), text);
  xml.writeEndElement();
}

}  // namespace

Bank ReadMoodleXml(const QString& text) { return XmlReader().Read(text); }

Written WriteMoodleXml(const std::vector<Question>& questions) {
  Written written;
  QByteArray bytes;
  QXmlStreamWriter xml(&bytes);
  // Puts elements on lines of their own, which the line numbers below depend on.
  xml.setAutoFormatting(true);
  xml.setAutoFormattingIndent(2);
  xml.writeStartDocument();
  xml.writeStartElement(QStringLiteral("quiz"));
  for (const Question& source : questions) {
    Question question = source;
    question.title = QuestionName(source);
    xml.writeStartElement(QStringLiteral("question"));
    xml.writeAttribute(QStringLiteral("type"), QStringLiteral("multichoice"));
    question.line = static_cast<int>(bytes.count('\n')) + 1;
    WriteText(xml, "name", question.title, false);
    WriteText(xml, "questiontext", question.text);
    WriteText(xml, "generalfeedback", QString());
    xml.writeTextElement(QStringLiteral("defaultgrade"), QStringLiteral("1.0000000"));
    xml.writeTextElement(QStringLiteral("penalty"), QStringLiteral("0.3333333"));
    xml.writeTextElement(QStringLiteral("hidden"), QStringLiteral("0"));
    xml.writeTextElement(QStringLiteral("single"), QStringLiteral("true"));
    xml.writeTextElement(QStringLiteral("shuffleanswers"), QStringLiteral("false"));
    xml.writeTextElement(QStringLiteral("answernumbering"), QStringLiteral("ABCD"));
    for (int i = 0; i < 4; ++i) {
      xml.writeStartElement(QStringLiteral("answer"));
      // `correct` is an index from 0 to 3; outside that range no answer would get 100.
      xml.writeAttribute(QStringLiteral("fraction"), i == question.correct ? QStringLiteral("100") : QStringLiteral("0"));
      xml.writeAttribute(QStringLiteral("format"), QStringLiteral("plain_text"));
      xml.writeTextElement(QStringLiteral("text"), question.answers[static_cast<std::size_t>(i)]);
      WriteText(xml, "feedback", QString());
      xml.writeEndElement();
    }
    xml.writeEndElement();
    // The copy carries the title and line as written, in the order of the file. It is moved last,
    // after its final use.
    written.questions.push_back(std::move(question));
  }
  xml.writeEndElement();
  xml.writeEndDocument();
  written.text = QString::fromUtf8(bytes);
  return written;
}

}  // namespace interchange
