#pragma once

// GIFT, Moodle's text format for many question types, of which only
// multiple choice with one right answer is taken:
//
//   // a comment
//   ::Hlavné mesto::[plain]Ktoré mesto je hlavným mestom Slovenska? {
//     =Bratislava
//     ~Košice#Nie, to je metropola východu.
//     ~Žilina
//     ~%-25%Nitra
//   }
//
// Questions are separated by blank lines; "\~ \= \# \{ \} \: \\" stand for
// the characters themselves and "\n" for a line break. "[html]" text is
// reduced to its words, and so is "[moodle]" text (the default: html whose
// line breaks count); "[plain]" and "[markdown]" text is kept as written. Feedback ("#...", "####...") and weights ("%n%") are not kept and
// are reported once per file. "$CATEGORY:" lines are read and not kept.

#include <QString>
#include <vector>

#include "interchange/bank.h"

namespace interchange {

Bank ReadGift(const QString& text);

// Writes "[plain]" questions with "=" for the right answer and "~" for the
// others, escaping what GIFT reserves. An answer with "->" (which would make
// Moodle read a matching question) is written as html.
Written WriteGift(const std::vector<Question>& questions);

}  // namespace interchange
