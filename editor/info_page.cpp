#include "editor/info_page.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace editor {

namespace {

constexpr QColor kMandatory{255, 247, 247};
constexpr QColor kFixed{247, 247, 247};

enum class Kind { Normal, Mandatory, Fixed };

void Tint(QWidget* field, Kind kind) {
  if (kind == Kind::Normal) return;
  QPalette palette = field->palette();
  const QColor colour = kind == Kind::Mandatory ? kMandatory : kFixed;
  palette.setColor(QPalette::Active, QPalette::Base, colour);
  palette.setColor(QPalette::Inactive, QPalette::Base, colour);
  palette.setColor(QPalette::Disabled, QPalette::Base, colour);
  field->setPalette(palette);
}

}  // namespace

InfoPage::InfoPage(QWidget* content) {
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
}

QList<QWidget*> InfoPage::EditableFields() const {
  return {edtTestName, edtTestDescription, edtTestFile, edtTestVersion, edtTestAuthors,
          memTestComment};
}

}  // namespace editor
