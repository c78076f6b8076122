#pragma once

#include <QString>
#include <functional>
#include <memory>

class QMessageBox;
class QPagedPaintDevice;
class QWidget;

namespace shell {

// Lays a document out on the pages of a printer (or any paged device) and
// draws it; returns the number of pages drawn, 0 when nothing could be.
using PagePainter = std::function<int(QPagedPaintDevice&)>;

// The answer that closed a question box.
enum class Answer { Yes, No, Cancel };

// Kinds of a one-button message.
enum class MessageKind { Information, Warning };

// Every message and question box of a window goes through this interface, so
// that a test can script the answers and see what was asked while nothing
// modal ever blocks it. All boxes are modal; the buttons read in Slovak
// whatever language the system uses.
class Dialogs {
 public:
  virtual ~Dialogs() = default;

  // A message with one button, such as "Nevhodný typ testu".
  virtual void ShowMessage(MessageKind kind, const QString& text) = 0;

  // A question with the buttons "Áno", "Nie" and "Zrušiť" and a question-mark
  // icon. Closing the box without a button counts as "Zrušiť".
  virtual Answer AskYesNoCancel(const QString& title, const QString& text) = 0;

  // A question with the buttons "Áno" and "Nie". Closing the box without a
  // button counts as "Nie".
  virtual Answer AskYesNo(const QString& title, const QString& text) = 0;

  // An error box showing a failure's own message.
  virtual void ShowError(const QString& text) = 0;

  // A file dialog that chooses a file to read or a file to write; `filters`
  // as QFileDialog takes them. Nothing chosen gives an empty text.
  virtual QString AskFileToOpen(const QString& title, const QString& filters) = 0;
  virtual QString AskFileToSave(const QString& title, const QString& filters) = 0;

  // The print preview of a document titled `title`: from it the document is
  // printed on any printer, on the printer's paper, or saved as PDF (A4).
  // Returns whether it was printed; closing the preview prints nothing.
  virtual bool PrintWithPreview(const QString& title, const PagePainter& paint) = 0;
};

// The real boxes: QMessageBox over the active window, titled with the
// application's name where no title is given.
class MessageBoxDialogs final : public Dialogs {
 public:
  void ShowMessage(MessageKind kind, const QString& text) override;
  Answer AskYesNoCancel(const QString& title, const QString& text) override;
  Answer AskYesNo(const QString& title, const QString& text) override;
  void ShowError(const QString& text) override;
  QString AskFileToOpen(const QString& title, const QString& filters) override;
  QString AskFileToSave(const QString& title, const QString& filters) override;
  bool PrintWithPreview(const QString& title, const PagePainter& paint) override;
};

// The question box MessageBoxDialogs shows, built but not yet shown, and the
// answer read from it once a button closed it (or it was closed otherwise).
std::unique_ptr<QMessageBox> MakeQuestionBox(const QString& title, const QString& text,
                                             bool withCancel, QWidget* parent = nullptr);
Answer AnswerOf(const QMessageBox& box);

// Button captions of the question boxes.
inline const QString kYesCaption = QStringLiteral("Áno");
inline const QString kNoCaption = QStringLiteral("Nie");
inline const QString kCancelCaption = QStringLiteral("Zrušiť");

}  // namespace shell
