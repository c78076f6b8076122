#pragma once

#include <vector>

#include "core/question_record.h"

namespace trainer {

// One question of a finished run as the review shows it.
struct ReviewedQuestion {
  int number = 0;  // 1-based, its number in the test
  core::QuestionRecord question;
  int given = 0;  // the pupil's answer 1..4, 0 when none
  int right = 0;  // the right answer 1..4, 0 when the test flags none
};

using ReviewedQuestions = std::vector<ReviewedQuestion>;

}  // namespace trainer
