/*
 * Shows modal boxes, file dialogs and a print preview over the application's active window and
 * turns the way each was closed into a plain result. Both kinds of question go through Ask, which
 * builds a box with MakeQuestionBox, runs it and hands it to AnswerOf. Building and reading are
 * kept apart from running, so a box can be built and its answer read without Ask. The calls block
 * until the user is done, and no state is kept between them.
 */
#include "shell/dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPageSize>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>

namespace shell {

namespace {

QString ApplicationTitle() { return QApplication::applicationDisplayName(); }

Answer Ask(const QString& title, const QString& text, bool withCancel) {
  std::unique_ptr<QMessageBox> box =
      MakeQuestionBox(title, text, withCancel, QApplication::activeWindow());
  // The box must have run before AnswerOf looks at it, since the clicked button is known only once
  // exec() returns.
  box->exec();
  return AnswerOf(*box);
}

}  // namespace

std::unique_ptr<QMessageBox> MakeQuestionBox(const QString& title, const QString& text,
                                             bool withCancel, QWidget* parent) {
  // NoButton keeps the standard buttons out, so the box carries just the captions added below,
  // whatever language Qt is set to.
  auto box = std::make_unique<QMessageBox>(QMessageBox::Question, title, text,
                                           QMessageBox::NoButton, parent);
  QPushButton* yes = box->addButton(kYesCaption, QMessageBox::YesRole);
  QPushButton* no = box->addButton(kNoCaption, QMessageBox::NoRole);
  QPushButton* cancel =
      withCancel ? box->addButton(kCancelCaption, QMessageBox::RejectRole) : nullptr;
  box->setDefaultButton(yes);
  // Esc and the window's close button press the escape button: "Zrušiť"
  // where there is one, so that closing the box never drops anything.
  box->setEscapeButton(withCancel ? cancel : no);
  return box;
}

Answer AnswerOf(const QMessageBox& box) {
  QAbstractButton* button = box.clickedButton();
  // A box closed without a button counts as its escape button.
  if (button == nullptr) button = box.escapeButton();
  if (button == nullptr) return Answer::No;
  // The role decides, not the caption. In a two-button box closed with Esc the escape button is
  // "Nie", whose NoRole falls to the default and gives No; with three buttons it is "Zrušiť",
  // whose RejectRole gives Cancel.
  switch (box.buttonRole(button)) {
    case QMessageBox::YesRole:
      return Answer::Yes;
    case QMessageBox::RejectRole:
      return Answer::Cancel;
    default:
      return Answer::No;
  }
}

void MessageBoxDialogs::ShowMessage(MessageKind kind, const QString& text) {
  QMessageBox box(kind == MessageKind::Warning ? QMessageBox::Warning : QMessageBox::Information,
                  ApplicationTitle(), text, QMessageBox::Ok, QApplication::activeWindow());
  box.exec();
}

Answer MessageBoxDialogs::AskYesNoCancel(const QString& title, const QString& text) {
  return Ask(title, text, true);
}

Answer MessageBoxDialogs::AskYesNo(const QString& title, const QString& text) {
  return Ask(title, text, false);
}

void MessageBoxDialogs::ShowError(const QString& text) {
  QMessageBox box(QMessageBox::Critical, ApplicationTitle(), text, QMessageBox::Ok,
                  QApplication::activeWindow());
  box.exec();
}

QString MessageBoxDialogs::AskFileToOpen(const QString& title, const QString& filters) {
  return QFileDialog::getOpenFileName(QApplication::activeWindow(), title, QString(), filters);
}

QString MessageBoxDialogs::AskFileToSave(const QString& title, const QString& filters) {
  return QFileDialog::getSaveFileName(QApplication::activeWindow(), title, QString(), filters);
}

bool MessageBoxDialogs::PrintWithPreview(const QString& title, const PagePainter& paint) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(title);
  // A real printer keeps its own paper; printing to a file uses A4.
  if (printer.outputFormat() == QPrinter::PdfFormat) printer.setPageSize(QPageSize(QPageSize::A4));
  QPrintPreviewDialog preview(&printer, QApplication::activeWindow());
  preview.setWindowTitle(title);
  preview.setAccessibleName(title);
  // The preview emits this signal whenever it needs the pages, for the view as well as for
  // printing, so `paint` can run several times and has to draw the whole document on each call.
  // Capturing it by reference works because exec() below keeps this function alive for as long as
  // the preview can ask. The page count it returns is not used here.
  QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                   [&paint](QPrinter* target) { paint(*target); });
  return preview.exec() == QDialog::Accepted;
}

}  // namespace shell
