#pragma once

#include <QString>

#include "core/test_document.h"

class QFontMetrics;
class QLabel;
class QWidget;

namespace trainer {

// The test information page: a title and a value label for each of the ten
// information values of the loaded test. Name, description, file, version,
// author and comment are shown; identifier, type, stamp and content key are
// held in hidden labels for the checks.
class TestInfoPage {
 public:
  explicit TestInfoPage(QWidget* content);

  // Puts the ten values into their labels ("|" already turned into line
  // breaks by the reader).
  void Show(const core::TestInfo& info);

  QString Name() const;         // the caption of lblTestName1
  QString Description() const;  // the caption of lblTestDescription1

 private:
  QLabel* lblTestFile1;
  QLabel* lblTestVersion1;
  QLabel* lblTestID1;
  QLabel* lblTestType1;
  QLabel* lblTestAuthors1;
  QLabel* lblTestName1;
  QLabel* lblTestDescription1;
  QLabel* lblTestComment1;
  QLabel* lblTestVerified1;
  QLabel* lblTestVerifyKey1;
};

// A test's name as the title strip shows it: whole when it fits `room`
// pixels; otherwise shortened to the longest start that fits, then by four
// more characters, and followed by " ...". Characters are never cut in half.
QString FitToWidth(const QString& text, const QFontMetrics& metrics, int room);


}  // namespace trainer
