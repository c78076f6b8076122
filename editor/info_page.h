#pragma once

#include <QList>
#include <QWidget>
#include <functional>

#include "core/test_document.h"

class QGridLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace shell {
class KeyField;
class PopupShortcuts;
}  // namespace shell

namespace editor {

// The page "Informácie o teste": one row per value, a label (the field's
// buddy) left of its field. The name and the file name are mandatory and
// tinted; the identifier, type, stamp and verify key are shown but never
// typed into. Every change of a field keeps it within its length and is
// reported as `edited`; the file name also loses the characters a file name
// cannot hold, and the name is shown in the window's title strip.
class InfoPage : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kNameLimit = 40;
  static constexpr int kDescriptionLimit = 60;
  static constexpr int kFileLimit = 40;
  static constexpr int kVersionLimit = 40;
  static constexpr int kAuthorsLimit = 60;
  static constexpr int kCommentLimit = 4096;

  // `testNameTitle` is the label of the window's title strip that shows the
  // name; `isLocked` tells whether the test in the editor is locked, for the
  // title's read-only note.
  InfoPage(QLabel* testNameTitle, std::function<bool()> isLocked, QWidget* parent);

  // The fields the author types into carry the pop-up menu's keys and give
  // their released keys to the window's key field.
  void BindKeys(shell::KeyField& keys, shell::PopupShortcuts& popup) const;
  // The name field takes the focus.
  void FocusFirst();

  // The values of a new test, set field by field in the order of the page,
  // so that each field's change handler runs on a real change.
  void SetNewTestValues();
  // Shows the information values of an opened test, each through its
  // field's rule (only a real change reaches a field's change handler).
  void Show(const core::TestInfo& info);
  // The values as the fields hold them; the comment's line breaks become
  // "|" on the way into the file, not here.
  [[nodiscard]] core::TestInfo Values() const;
  // The file name as its field holds it.
  [[nodiscard]] QString FileName() const;

  // Runs the name field's change handler: its length rule, the name in the
  // title strip (shown from now on) and an edit of the information. An edit
  // of a question runs it too, and so marks the test as the name does.
  void NameChanged();
  // The title strip shows the name, with the read-only note while the test
  // is locked; it does not change whether the strip shows it.
  void ShowTitle();

  // Locks the editable fields against typing, or releases them.
  // The title's note follows the test's own lock state.
  void SetLocked(bool locked);

 signals:
  // The author (or a fill) changed a value.
  void edited();

 private:
  // The value fields in the order of the information block, null for the
  // comment.
  QList<QLineEdit*> ValueFields() const;
  QList<QWidget*> EditableFields() const;

  void FileNameChanged();
  void Limited(QLineEdit* field, int limit);
  void CommentChanged();

  // Adds a row to the grid: the field, then its label.
  enum class Kind { Normal, Mandatory, Fixed };
  template <typename Field>
  Field* Row(Field* field, const QString& name, const QString& caption, Kind kind);

  QLabel* const testNameTitle_;
  QGridLayout* const grid_;
  int rows_ = 0;
  QLineEdit* const edtTestName;
  QLineEdit* const edtTestDescription;
  QLineEdit* const edtTestID;
  QLineEdit* const edtTestType;
  QLineEdit* const edtTestFile;
  QLineEdit* const edtTestVersion;
  QLineEdit* const edtTestAuthors;
  QLineEdit* const edtTestVerified;
  QLineEdit* const edtTestVerifyKey;
  QPlainTextEdit* const memTestComment;
  std::function<bool()> isLocked_;
};

}  // namespace editor
