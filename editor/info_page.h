#pragma once

#include <QList>
#include <QWidget>

#include "core/test_document.h"

class QGridLayout;
class QLineEdit;
class QPlainTextEdit;

namespace editor {

// The page "Informácie o teste", a view: one row per value, a label (the
// field's buddy) left of its field. The name and the file name are
// mandatory and tinted; the identifier, type, stamp and verify key are shown
// but never typed into. It shows the values it is given and reports every
// change the author types as `edited`, with all ten values; the rules of
// the values are the session's, which answers with what it kept.
class InfoPage : public QWidget {
  Q_OBJECT

 public:
  explicit InfoPage(QWidget* parent = nullptr);

  // Shows the values; showing is no edit. The field the author types in
  // keeps its caret where it was (or at the end if that place is gone), so
  // that a value the session cut or corrected goes on as typed.
  void Show(const core::TestInfo& info);
  // The values as the fields hold them.
  [[nodiscard]] core::TestInfo Values() const;

  // The fields the author types into, in the order of the page (the
  // window gives them its key bindings and the pop-up menu's keys).
  [[nodiscard]] QList<QWidget*> EditableFields() const;
  // The name field takes the focus.
  void FocusFirst();
  // Locks the editable fields against typing, or releases them.
  void SetLocked(bool locked);

 signals:
  // The author changed a value.
  void edited(const core::TestInfo& info);

 private:
  // The value fields in the order of the information block, null for the
  // comment.
  QList<QLineEdit*> ValueFields() const;
  void Changed();

  // Adds a row to the grid: the field, then its label.
  enum class Kind { Normal, Mandatory, Fixed };
  template <typename Field>
  Field* Row(Field* field, const QString& name, const QString& caption, Kind kind);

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
  bool showing_ = false;  // the fields are being filled: no edit
};

}  // namespace editor
