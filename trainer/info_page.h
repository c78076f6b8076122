#pragma once

#include <QString>
#include <QWidget>

#include "core/test_document.h"

class QFontMetrics;
class QLabel;

namespace trainer {

// The test information page: a title and a value label for each of the ten
// information values of the loaded test. Name, description, file, version,
// author and comment are shown; identifier, type, stamp and content key are
// held in hidden labels for the checks.
class TestInfoPage final : public QWidget {
  Q_OBJECT

 public:
  explicit TestInfoPage(QWidget* parent = nullptr);

  // Puts the ten values into their labels ("|" already turned into line
  // breaks by the reader).
  void Show(const core::TestInfo& info);

 private:
  // In the order they are made (the order of the page's children).
  QLabel* const lblTestName1;
  QLabel* const lblTestDescription1;
  QLabel* const lblTestFile1;
  QLabel* const lblTestVersion1;
  QLabel* const lblTestAuthors1;
  QLabel* const lblTestComment1;
  QLabel* const lblTestID1;
  QLabel* const lblTestType1;
  QLabel* const lblTestVerified1;
  QLabel* const lblTestVerifyKey1;
};

// A test's name as the title strip shows it: whole when it fits `room`
// pixels; otherwise shortened to the longest start that fits, then by four
// more characters, and followed by " ...". Characters are never cut in half.
QString FitToWidth(const QString& text, const QFontMetrics& metrics, int room);

}  // namespace trainer
