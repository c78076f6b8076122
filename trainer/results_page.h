#pragma once

#include <QString>

#include "core/evaluation.h"

class QLabel;
class QWidget;

namespace trainer {

// The results page: score, grade, its interpretation and the line that names
// the wrongly answered questions.
class ResultsPage {
 public:
  explicit ResultsPage(QWidget* content);

  void Show(const core::Evaluation& evaluation);

  // The shown results as one text for a screen reader.
  [[nodiscard]] QString SpokenText() const;

 private:
  QLabel* lblScore;
  QLabel* lblGrade;
  QLabel* lblInterpretation;
  QLabel* lblErrors;
};

}  // namespace trainer
