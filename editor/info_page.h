#pragma once

#include <QList>

class QLineEdit;
class QPlainTextEdit;
class QWidget;

namespace editor {

// The fields of the page "Informácie o teste": one row per value, a label
// (the field's buddy) left of its field. The name and the file name are
// mandatory and tinted; the identifier, type, stamp and verify key are shown
// but never typed into. The rules of the fields (limits, the file-name rule,
// the modified state) are added by the information page's own work.
class InfoPage {
 public:
  explicit InfoPage(QWidget* content);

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
};

}  // namespace editor
