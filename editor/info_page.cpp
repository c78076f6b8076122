/*
 * Lays out a form of ten labelled values and moves them between the fields and a core::TestInfo.
 * Show and Values both walk core::kInfoValues, a table of member pointers, beside the list from
 * ValueFields, so the two must agree index by index; a null entry stands for the multi-line
 * comment box. A change in any field runs Changed, which sends out all the values at once, unless
 * `showing_` says that Show is writing them. Colours and the enabled state are fixed when Row adds
 * a field, while SetLocked only switches the editable ones to read-only.
 */
#include "editor/info_page.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "editor/fields.h"
#include "editor/test_rules.h"

namespace editor {

namespace {

constexpr QColor kMandatory{255, 247, 247};
constexpr QColor kFixed{247, 247, 247};
// The fixed fields cannot be edited but carry real values: their text stays
// readable (5.9:1 on their grey).
constexpr QColor kFixedText{96, 96, 96};

QPlainTextEdit* CommentBox(QWidget* parent) {
  auto* box = new QPlainTextEdit(parent);
  box->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  // Tab moves on to the next control, as in the single-line fields, instead of typing a tab into
  // the comment.
  box->setTabChangesFocus(true);
  return box;
}

}  // namespace

// Runs inside the constructor's initialiser list, so it may use only `grid_` and `rows_`, which
// the header declares before the fields. As members are initialised in declaration order, that
// order also decides which row each field gets.
template <typename Field>
Field* InfoPage::Row(Field* field, const QString& name, const QString& caption, Kind kind) {
  field->setObjectName(name);
  field->setAccessibleName(caption);
  if (kind != Kind::Normal) {
    QPalette palette = field->palette();
    const QColor colour = kind == Kind::Mandatory ? kMandatory : kFixed;
    palette.setColor(QPalette::Active, QPalette::Base, colour);
    palette.setColor(QPalette::Inactive, QPalette::Base, colour);
    // A fixed field is disabled, so it is drawn from the Disabled group; without this entry the
    // style's own disabled colour would show instead of the tint.
    palette.setColor(QPalette::Disabled, QPalette::Base, colour);
    if (kind == Kind::Fixed) palette.setColor(QPalette::Disabled, QPalette::Text, kFixedText);
    field->setPalette(palette);
  }
  if (kind == Kind::Fixed) field->setEnabled(false);
  auto* label = new QLabel(caption, this);
  // Swaps the three-letter prefix of the field's name: edtTestName gives lblTestName,
  // memTestComment gives lblTestComment. A field name with a prefix of another length would be cut
  // wrongly.
  label->setObjectName(QStringLiteral("lbl") + name.mid(3));
  label->setBuddy(field);
  grid_->addWidget(label, rows_, 0, Qt::AlignLeft | Qt::AlignTop);
  grid_->addWidget(field, rows_, 1);
  ++rows_;
  return field;
}

InfoPage::InfoPage(QWidget* parent)
    : QWidget(parent),
      grid_(new QGridLayout(this)),
      edtTestName(Row(new QLineEdit(this), QStringLiteral("edtTestName"), QStringLiteral("Názov"),
                      Kind::Mandatory)),
      edtTestDescription(Row(new QLineEdit(this), QStringLiteral("edtTestDescription"),
                             QStringLiteral("Popis"), Kind::Normal)),
      edtTestID(Row(new QLineEdit(this), QStringLiteral("edtTestID"), QStringLiteral("ID testu"),
                    Kind::Fixed)),
      edtTestType(Row(new QLineEdit(this), QStringLiteral("edtTestType"),
                      QStringLiteral("Typ testu"), Kind::Fixed)),
      edtTestFile(Row(new QLineEdit(this), QStringLiteral("edtTestFile"), QStringLiteral("Súbor"),
                      Kind::Mandatory)),
      edtTestVersion(Row(new QLineEdit(this), QStringLiteral("edtTestVersion"),
                         QStringLiteral("Verzia"), Kind::Normal)),
      edtTestAuthors(Row(new QLineEdit(this), QStringLiteral("edtTestAuthors"),
                         QStringLiteral("Autor"), Kind::Normal)),
      edtTestVerified(Row(new QLineEdit(this), QStringLiteral("edtTestVerified"),
                          QStringLiteral("Overil"), Kind::Fixed)),
      edtTestVerifyKey(Row(new QLineEdit(this), QStringLiteral("edtTestVerifyKey"),
                           QStringLiteral("VerifyKey"), Kind::Fixed)),
      memTestComment(Row(CommentBox(this), QStringLiteral("memTestComment"),
                         QStringLiteral("Komentár"), Kind::Normal)) {
  grid_->setContentsMargins(8, 10, 16, 8);
  grid_->setHorizontalSpacing(10);
  grid_->setVerticalSpacing(6);
  grid_->setColumnStretch(1, 1);
  // After ten calls of Row `rows_` is 10, so row 9, the comment box, takes the spare height.
  grid_->setRowStretch(rows_ - 1, 1);

  for (QLineEdit* field : ValueFields()) {
    if (field != nullptr) connect(field, &QLineEdit::textChanged, this, &InfoPage::Changed);
  }
  connect(memTestComment, &QPlainTextEdit::textChanged, this, &InfoPage::Changed);
}

QList<QWidget*> InfoPage::EditableFields() const {
  return {edtTestName,    edtTestDescription, edtTestFile,
          edtTestVersion, edtTestAuthors,     memTestComment};
}

void InfoPage::FocusFirst() {
  edtTestName->setFocus(Qt::OtherFocusReason);
}

void InfoPage::Changed() {
  if (!showing_) emit edited(Values());
}

void InfoPage::SetLocked(bool locked) {
  // Read-only rather than disabled, so a locked test's text can still be selected and copied. The
  // four fixed fields are left out because Row has disabled them for good.
  for (QLineEdit* field :
       {edtTestName, edtTestDescription, edtTestFile, edtTestVersion, edtTestAuthors}) {
    field->setReadOnly(locked);
  }
  memTestComment->setReadOnly(locked);
}

// Entry i belongs to core::kInfoValues[i]: entry 0 is the file, entry 5 the name, and entry 7 is
// null for the comment. This is not the order on the page, and moving an entry would put values
// into the wrong fields.
QList<QLineEdit*> InfoPage::ValueFields() const {
  // In the order of the information block; the comment has a box of its own.
  return {edtTestFile, edtTestVersion,     edtTestID, edtTestType,     edtTestAuthors,
          edtTestName, edtTestDescription, nullptr,   edtTestVerified, edtTestVerifyKey};
}

void InfoPage::Show(const core::TestInfo& info) {
  // Setting a text emits textChanged at once; without the flag each field written would report
  // `edited` with a mix of new and old values.
  showing_ = true;
  const QList<QLineEdit*> fields = ValueFields();
  for (std::size_t i = 0; i < core::kInfoValues.size(); ++i) {
    const QString value = QString::fromStdString(info.*core::kInfoValues[i]);
    // The field the author types in keeps the caret; the others show their
    // value as new.
    if (QLineEdit* field = fields.at(static_cast<qsizetype>(i))) {
      if (field->hasFocus()) {
        ShowFieldText(field, value);
      } else if (field->text() != value) {
        field->setText(value);
      }
    } else if (memTestComment->hasFocus()) {
      ShowBoxText(memTestComment, value);
    } else if (BoxText(memTestComment) != value) {
      memTestComment->setPlainText(value);
    }
  }
  showing_ = false;
}

core::TestInfo InfoPage::Values() const {
  core::TestInfo info;
  const QList<QLineEdit*> fields = ValueFields();
  for (std::size_t i = 0; i < core::kInfoValues.size(); ++i) {
    const QLineEdit* field = fields.at(static_cast<qsizetype>(i));
    info.*core::kInfoValues[i] =
        (field != nullptr ? field->text() : BoxText(memTestComment)).toStdString();
  }
  return info;
}

}  // namespace editor
