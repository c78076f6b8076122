#include "editor/info_page.h"

#include "shell/core_bridge.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <algorithm>
#include <string_view>

#include "core/test_document.h"
#include "editor/field_rules.h"
#include "editor/page_host.h"

namespace editor {

namespace {

constexpr QColor kMandatory{255, 247, 247};
constexpr QColor kFixed{247, 247, 247};
// The fixed fields cannot be edited but carry real values: their text stays
// readable (5.9:1 on their grey).
constexpr QColor kFixedText{96, 96, 96};

const QString kReadOnlyNote = QStringLiteral(" (nemožno editovať)");

enum class Kind { Normal, Mandatory, Fixed };

void Tint(QWidget* field, Kind kind) {
  if (kind == Kind::Normal) return;
  QPalette palette = field->palette();
  const QColor colour = kind == Kind::Mandatory ? kMandatory : kFixed;
  palette.setColor(QPalette::Active, QPalette::Base, colour);
  palette.setColor(QPalette::Inactive, QPalette::Base, colour);
  palette.setColor(QPalette::Disabled, QPalette::Base, colour);
  if (kind == Kind::Fixed) palette.setColor(QPalette::Disabled, QPalette::Text, kFixedText);
  field->setPalette(palette);
}

// Only a real change reaches the field's change handler.
void SetFieldText(QLineEdit* field, const QString& text) {
  if (field->text() != text) field->setText(text);
}

}  // namespace

InfoPage::InfoPage(QWidget* content, PageHost& host, QLabel* testNameTitle)
    : host_(host), testNameTitle_(testNameTitle) {
  auto* grid = new QGridLayout(content);
  grid->setContentsMargins(8, 10, 16, 8);
  grid->setHorizontalSpacing(10);
  grid->setVerticalSpacing(6);
  grid->setColumnStretch(1, 1);

  int row = 0;
  auto addRow = [&](QWidget* field, const QString& name, const QString& caption, Kind kind) {
    field->setObjectName(name);
    field->setAccessibleName(caption);
    Tint(field, kind);
    if (kind == Kind::Fixed) field->setEnabled(false);
    auto* label = new QLabel(caption, content);
    label->setObjectName(QStringLiteral("lbl") + name.mid(3));
    label->setBuddy(field);
    grid->addWidget(label, row, 0, Qt::AlignLeft | Qt::AlignTop);
    grid->addWidget(field, row, 1);
    ++row;
  };
  auto line = [content]() { return new QLineEdit(content); };

  addRow(edtTestName = line(), QStringLiteral("edtTestName"), QStringLiteral("Názov"), Kind::Mandatory);
  addRow(edtTestDescription = line(), QStringLiteral("edtTestDescription"), QStringLiteral("Popis"),
         Kind::Normal);
  addRow(edtTestID = line(), QStringLiteral("edtTestID"), QStringLiteral("ID testu"), Kind::Fixed);
  addRow(edtTestType = line(), QStringLiteral("edtTestType"), QStringLiteral("Typ testu"), Kind::Fixed);
  addRow(edtTestFile = line(), QStringLiteral("edtTestFile"), QStringLiteral("Súbor"), Kind::Mandatory);
  addRow(edtTestVersion = line(), QStringLiteral("edtTestVersion"), QStringLiteral("Verzia"),
         Kind::Normal);
  addRow(edtTestAuthors = line(), QStringLiteral("edtTestAuthors"), QStringLiteral("Autor"),
         Kind::Normal);
  addRow(edtTestVerified = line(), QStringLiteral("edtTestVerified"), QStringLiteral("Overil"),
         Kind::Fixed);
  addRow(edtTestVerifyKey = line(), QStringLiteral("edtTestVerifyKey"), QStringLiteral("VerifyKey"),
         Kind::Fixed);
  memTestComment = new QPlainTextEdit(content);
  memTestComment->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  memTestComment->setTabChangesFocus(true);
  addRow(memTestComment, QStringLiteral("memTestComment"), QStringLiteral("Komentár"), Kind::Normal);
  grid->setRowStretch(row - 1, 1);

  QObject::connect(edtTestName, &QLineEdit::textChanged, content, [this] { edtTestNameChange(); });
  QObject::connect(edtTestDescription, &QLineEdit::textChanged, content,
                   [this] { edtTestDescriptionChange(); });
  QObject::connect(edtTestFile, &QLineEdit::textChanged, content, [this] { edtTestFileChange(); });
  QObject::connect(edtTestVersion, &QLineEdit::textChanged, content,
                   [this] { edtTestVersionChange(); });
  QObject::connect(edtTestAuthors, &QLineEdit::textChanged, content,
                   [this] { edtTestAuthorsChange(); });
  QObject::connect(memTestComment, &QPlainTextEdit::textChanged, content,
                   [this] { memTestCommentChange(); });
}

QList<QWidget*> InfoPage::EditableFields() const {
  return {edtTestName, edtTestDescription, edtTestFile, edtTestVersion, edtTestAuthors,
          memTestComment};
}

void InfoPage::edtTestNameChange() {
  LimitLength(edtTestName, kNameLimit);
  ShowTitle();
  testNameTitle_->setVisible(true);
  host_.Edited(TestPart::Info);
}

void InfoPage::ShowTitle() {
  QString caption = edtTestName->text();
  if (host_.IsReadOnly()) caption += kReadOnlyNote;
  testNameTitle_->setText(caption);
  testNameTitle_->adjustSize();
  // A long name stops short of the close button at the strip's right end.
  constexpr int kCloseButtonRoom = 28;
  const int room = testNameTitle_->parentWidget()->width() - testNameTitle_->x() - kCloseButtonRoom;
  testNameTitle_->resize(std::min(testNameTitle_->width(), room), testNameTitle_->height());
}

void InfoPage::edtTestFileChange() {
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
  LimitLength(edtTestFile, kFileLimit);
  host_.Edited(TestPart::Info);
}

void InfoPage::edtTestDescriptionChange() {
  LimitLength(edtTestDescription, kDescriptionLimit);
  host_.Edited(TestPart::Info);
}

void InfoPage::edtTestVersionChange() {
  LimitLength(edtTestVersion, kVersionLimit);
  host_.Edited(TestPart::Info);
}

void InfoPage::edtTestAuthorsChange() {
  LimitLength(edtTestAuthors, kAuthorsLimit);
  host_.Edited(TestPart::Info);
}

void InfoPage::memTestCommentChange() {
  LimitLength(memTestComment, kCommentLimit);
  host_.Edited(TestPart::Info);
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
  for (QLineEdit* field : {edtTestName, edtTestDescription, edtTestFile, edtTestVersion,
                           edtTestAuthors}) {
    field->setReadOnly(locked);
  }
  memTestComment->setReadOnly(locked);
}

namespace {

// Only a real change reaches the field's change handler, which applies the
// field's rule to the value.
void PutValue(QLineEdit* field, const std::string& value) {
  const QString text = shell::DisplayText(value);
  if (field->text() != text) field->setText(text);
}

}  // namespace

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
      PutValue(field, value);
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
