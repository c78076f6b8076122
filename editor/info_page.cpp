#include "editor/info_page.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <algorithm>
#include <string_view>
#include <utility>

#include "core/test_document.h"
#include "editor/field_rules.h"
#include "shell/core_bridge.h"
#include "shell/key_field.h"
#include "shell/popup_shortcuts.h"

namespace editor {

namespace {

constexpr QColor kMandatory{255, 247, 247};
constexpr QColor kFixed{247, 247, 247};
// The fixed fields cannot be edited but carry real values: their text stays
// readable (5.9:1 on their grey).
constexpr QColor kFixedText{96, 96, 96};

const QString kReadOnlyNote = QStringLiteral(" (nemožno editovať)");

// Only a real change reaches the field's change handler.
void SetFieldText(QLineEdit* field, const QString& text) {
  if (field->text() != text) field->setText(text);
}

QPlainTextEdit* CommentBox(QWidget* parent) {
  auto* box = new QPlainTextEdit(parent);
  box->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  box->setTabChangesFocus(true);
  return box;
}

}  // namespace

template <typename Field>
Field* InfoPage::Row(Field* field, const QString& name, const QString& caption, Kind kind) {
  field->setObjectName(name);
  field->setAccessibleName(caption);
  if (kind != Kind::Normal) {
    QPalette palette = field->palette();
    const QColor colour = kind == Kind::Mandatory ? kMandatory : kFixed;
    palette.setColor(QPalette::Active, QPalette::Base, colour);
    palette.setColor(QPalette::Inactive, QPalette::Base, colour);
    palette.setColor(QPalette::Disabled, QPalette::Base, colour);
    if (kind == Kind::Fixed) palette.setColor(QPalette::Disabled, QPalette::Text, kFixedText);
    field->setPalette(palette);
  }
  if (kind == Kind::Fixed) field->setEnabled(false);
  auto* label = new QLabel(caption, this);
  label->setObjectName(QStringLiteral("lbl") + name.mid(3));
  label->setBuddy(field);
  grid_->addWidget(label, rows_, 0, Qt::AlignLeft | Qt::AlignTop);
  grid_->addWidget(field, rows_, 1);
  ++rows_;
  return field;
}

InfoPage::InfoPage(QLabel* testNameTitle, std::function<bool()> isLocked, QWidget* parent)
    : QWidget(parent),
      testNameTitle_(testNameTitle),
      grid_(new QGridLayout(this)),
      edtTestName(Row(new QLineEdit(this), QStringLiteral("edtTestName"), QStringLiteral("Názov"), Kind::Mandatory)),
      edtTestDescription(
          Row(new QLineEdit(this), QStringLiteral("edtTestDescription"), QStringLiteral("Popis"), Kind::Normal)),
      edtTestID(Row(new QLineEdit(this), QStringLiteral("edtTestID"), QStringLiteral("ID testu"), Kind::Fixed)),
      edtTestType(Row(new QLineEdit(this), QStringLiteral("edtTestType"), QStringLiteral("Typ testu"), Kind::Fixed)),
      edtTestFile(Row(new QLineEdit(this), QStringLiteral("edtTestFile"), QStringLiteral("Súbor"), Kind::Mandatory)),
      edtTestVersion(
          Row(new QLineEdit(this), QStringLiteral("edtTestVersion"), QStringLiteral("Verzia"), Kind::Normal)),
      edtTestAuthors(Row(new QLineEdit(this), QStringLiteral("edtTestAuthors"), QStringLiteral("Autor"), Kind::Normal)),
      edtTestVerified(Row(new QLineEdit(this), QStringLiteral("edtTestVerified"), QStringLiteral("Overil"), Kind::Fixed)),
      edtTestVerifyKey(
          Row(new QLineEdit(this), QStringLiteral("edtTestVerifyKey"), QStringLiteral("VerifyKey"), Kind::Fixed)),
      memTestComment(Row(CommentBox(this), QStringLiteral("memTestComment"), QStringLiteral("Komentár"), Kind::Normal)),
      isLocked_(std::move(isLocked)) {
  grid_->setContentsMargins(8, 10, 16, 8);
  grid_->setHorizontalSpacing(10);
  grid_->setVerticalSpacing(6);
  grid_->setColumnStretch(1, 1);
  grid_->setRowStretch(rows_ - 1, 1);

  connect(edtTestName, &QLineEdit::textChanged, this, &InfoPage::NameChanged);
  connect(edtTestDescription, &QLineEdit::textChanged, this,
          [this] { Limited(edtTestDescription, kDescriptionLimit); });
  connect(edtTestFile, &QLineEdit::textChanged, this, &InfoPage::FileNameChanged);
  connect(edtTestVersion, &QLineEdit::textChanged, this, [this] { Limited(edtTestVersion, kVersionLimit); });
  connect(edtTestAuthors, &QLineEdit::textChanged, this, [this] { Limited(edtTestAuthors, kAuthorsLimit); });
  connect(memTestComment, &QPlainTextEdit::textChanged, this, &InfoPage::CommentChanged);
}

QList<QWidget*> InfoPage::EditableFields() const {
  return {edtTestName, edtTestDescription, edtTestFile, edtTestVersion, edtTestAuthors, memTestComment};
}

void InfoPage::BindKeys(shell::KeyField& keys, shell::PopupShortcuts& popup) const {
  for (QWidget* field : EditableFields()) {
    keys.BindKeyUp(field);
    popup.AddCarrier(field);
  }
}

void InfoPage::FocusFirst() { edtTestName->setFocus(Qt::OtherFocusReason); }

QString InfoPage::FileName() const { return edtTestFile->text(); }

void InfoPage::NameChanged() {
  LimitLength(edtTestName, kNameLimit);
  ShowTitle();
  testNameTitle_->setVisible(true);
  emit edited();
}

void InfoPage::ShowTitle() {
  QString caption = edtTestName->text();
  if (isLocked_()) caption += kReadOnlyNote;
  testNameTitle_->setText(caption);
  testNameTitle_->adjustSize();
  // A long name stops short of the close button at the strip's right end.
  constexpr int kCloseButtonRoom = 28;
  const int room = testNameTitle_->parentWidget()->width() - testNameTitle_->x() - kCloseButtonRoom;
  testNameTitle_->resize(std::min(testNameTitle_->width(), room), testNameTitle_->height());
}

void InfoPage::FileNameChanged() {
  const QString text = edtTestFile->text();
  QString allowed = text;
  for (const char forbidden : std::string_view(kForbiddenFileChars)) {
    allowed.replace(QLatin1Char(forbidden), QLatin1Char('_'));
  }
  if (allowed != text) {
    // Runs this handler once more, which finds nothing left to replace.
    const int caret = edtTestFile->cursorPosition();
    edtTestFile->setText(allowed);
    edtTestFile->setCursorPosition(caret);
  }
  Limited(edtTestFile, kFileLimit);
}

void InfoPage::Limited(QLineEdit* field, int limit) {
  LimitLength(field, limit);
  emit edited();
}

void InfoPage::CommentChanged() {
  LimitLength(memTestComment, kCommentLimit);
  emit edited();
}

void InfoPage::SetNewTestValues() {
  SetFieldText(edtTestName, QString());
  SetFieldText(edtTestDescription, QString());
  SetFieldText(edtTestFile, QString::fromLatin1(kNewTestFileName));
  SetFieldText(edtTestVersion, QString());
  SetFieldText(edtTestAuthors, QString());
  memTestComment->clear();
  SetFieldText(edtTestID, QString::fromUtf8(core::kAcceptedIdt));
  SetFieldText(edtTestType, QString::fromUtf8(core::kAcceptedType));
  SetFieldText(edtTestVerified, QString::fromUtf8(core::kEditorStamp));
  SetFieldText(edtTestVerifyKey, QString());
}

void InfoPage::SetLocked(bool locked) {
  for (QLineEdit* field : {edtTestName, edtTestDescription, edtTestFile, edtTestVersion, edtTestAuthors}) {
    field->setReadOnly(locked);
  }
  memTestComment->setReadOnly(locked);
}

QList<QLineEdit*> InfoPage::ValueFields() const {
  // In the order of the information block; the comment has a box of its own.
  return {edtTestFile, edtTestVersion, edtTestID,   edtTestType,     edtTestAuthors,
          edtTestName, edtTestDescription, nullptr, edtTestVerified, edtTestVerifyKey};
}

void InfoPage::Show(const core::TestInfo& info) {
  const QList<QLineEdit*> fields = ValueFields();
  for (std::size_t i = 0; i < core::kInfoValues.size(); ++i) {
    const std::string& value = info.*core::kInfoValues[i];
    if (QLineEdit* field = fields.at(static_cast<qsizetype>(i))) {
      // Only a real change reaches the field's change handler, which applies
      // the field's rule to the value.
      SetFieldText(field, shell::DisplayText(value));
    } else {
      SetBoxText(memTestComment, shell::DisplayText(value));
    }
  }
}

core::TestInfo InfoPage::Values() const {
  core::TestInfo info;
  const QList<QLineEdit*> fields = ValueFields();
  for (std::size_t i = 0; i < core::kInfoValues.size(); ++i) {
    const QLineEdit* field = fields.at(static_cast<qsizetype>(i));
    info.*core::kInfoValues[i] = (field != nullptr ? field->text() : BoxText(memTestComment)).toStdString();
  }
  return info;
}

}  // namespace editor
