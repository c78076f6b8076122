#pragma once

#include <QString>
#include <QWidget>
#include <string>

#include "core/evaluation.h"

class QLabel;

namespace trainer {

// The results page: score, grade, its interpretation and the line that names
// the wrongly answered questions.
class ResultsPage final : public QWidget {
  Q_OBJECT

 public:
  explicit ResultsPage(QWidget* parent = nullptr);

  // The results of a full run; the line below the interpretation says
  // whether there is anything to practise.
  void Show(const core::Evaluation& evaluation);

  // The results of a practice run of `count` questions: "k z n" right, no
  // grade (the scale is written for the whole test), and the practised
  // questions still wrong (`wrongList`, by their numbers in the test).
  void ShowPractice(int score, int count, const std::string& wrongList);
  // The shown results as one text for a screen reader.
  [[nodiscard]] QString SpokenText() const;

 private:
  void ShowErrors(const std::string& wrongList);
  void ShowGradeRows(bool shown);

  // In the order they are made; a row's title label just before its value.
  QLabel* const lblScore;
  QLabel* const lblGrade;
  QLabel* const lblGradeTitle;
  QLabel* const lblInterpretation;
  QLabel* const lblInterpretationTitle;
  QLabel* const lblErrors;
  QLabel* const lblPractice;
};

}  // namespace trainer
