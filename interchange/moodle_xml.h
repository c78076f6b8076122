#pragma once

// Moodle XML: a <quiz> of <question> elements. Only
// <question type="multichoice"> with <single>true</single> (the default) and
// four <answer fraction="..."> of which one is at 100 is taken; its name,
// question text and answer texts are kept. Html text (in CDATA or with
// entities) is reduced to its words. <question type="category"> only names a
// category and is not kept; every other type is reported and skipped.
// Feedback and weights other than 100 and 0 are not kept and are reported
// once per file.

#include <QString>
#include <vector>

#include "interchange/bank.h"

namespace interchange {

Bank ReadMoodleXml(const QString& text);

// Writes XML that Moodle imports: per question its name (the title, or the
// start of the text), the question text and the four answers as plain text,
// the right one at 100 and the others at 0, one right answer, the answers
// not shuffled and numbered A to D.
Written WriteMoodleXml(const std::vector<Question>& questions);

}  // namespace interchange
