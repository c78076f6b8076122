#pragma once

#include <QList>

#include "core/test_document.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QWidget;

namespace editor {

class PageHost;

// The page "Informácie o teste": one row per value, a label (the field's
// buddy) left of its field. The name and the file name are mandatory and
// tinted; the identifier, type, stamp and verify key are shown but never
// typed into. Every change of a field keeps it within its length and is
// reported to the window as an edit of the information; the file name also
// loses the characters a file name cannot hold, and the name is shown in
// the window's title strip.
class InfoPage {
 public:
  static constexpr int kNameLimit = 40;
  static constexpr int kDescriptionLimit = 60;
  static constexpr int kFileLimit = 40;
  static constexpr int kVersionLimit = 40;
  static constexpr int kAuthorsLimit = 60;
  static constexpr int kCommentLimit = 4096;

  // `testNameTitle` is the label of the title strip that shows the name.
  InfoPage(QWidget* content, PageHost& host, QLabel* testNameTitle);

  QLineEdit* edtTestName;
  QLineEdit* edtTestDescription;
  QLineEdit* edtTestID;
  QLineEdit* edtTestType;
  QLineEdit* edtTestFile;
  QLineEdit* edtTestVersion;
  QLineEdit* edtTestAuthors;
  QLineEdit* edtTestVerified;
  QLineEdit* edtTestVerifyKey;
  QPlainTextEdit* memTestComment;

  // The fields the author types into: they carry the pop-up menu and are
  // bound to the window's key handler.
  QList<QWidget*> EditableFields() const;

  // Change handlers of the fields.
  void edtTestNameChange();
  void edtTestDescriptionChange();
  void edtTestFileChange();
  void edtTestVersionChange();
  void edtTestAuthorsChange();
  void memTestCommentChange();

  // The values of a new test, set field by field in the order of the page,
  // so that each field's change handler runs on a real change.
  void SetNewTestValues();

  // Shows the information values of an opened test, each through its
  // field's rule (only a real change reaches a field's change handler).
  void Show(const core::TestInfo& info);
  // The values as the fields hold them; the comment's line breaks become
  // "|" on the way into the file, not here.
  [[nodiscard]] core::TestInfo Values() const;

  // The title strip shows the name, with the read-only note while the test
  // is locked; it does not change whether the strip shows it.
  void ShowTitle();

  // Locks the editable fields against typing, or releases them.
  void SetLocked(bool locked);

 private:
  // The value fields in the order of the information block, null for the
  // comment.
  QList<QLineEdit*> ValueFields() const;

  PageHost& host_;
  QLabel* testNameTitle_;
};

// The characters a file name may not hold; each becomes "_".
inline constexpr char kForbiddenFileChars[] = " /\\?%*:|\"<>.";

// The file name on a new test.
inline constexpr char kNewTestFileName[] = "NewTest";

}  // namespace editor
