// Printing from the editor: the sheet for pupils and the answer key of the
// test as the session holds it (saved or not), through the print preview, from
// which they go to any printer or into a PDF file.

#include <QAction>

#include "editor/form_main.h"
#include "print/document.h"
#include "print/printed_test.h"

namespace editor {

void TFormMain::mmPrintTestClick() {
  PrintPages(false);
}

void TFormMain::mmPrintKeyClick() {
  PrintPages(true);
}

void TFormMain::PrintPages(bool key) {
  Complete();
  if (!Commands().print) return;
  CommitPendingEdit();
  const print::PrintedTest test = session_.Printed();
  if (test.questions.empty()) {
    WindowSeams().dialogs.ShowMessage(shell::MessageKind::Information,
                                      QStringLiteral("Test nemá žiadne otázky, nie je čo tlačiť."));
    return;
  }
  const print::Document document = key ? print::KeyDocument(test) : print::SheetDocument(test);
  WindowSeams().dialogs.PrintWithPreview(
      key ? QStringLiteral("Tlačiť kľúč") : QStringLiteral("Tlačiť test"),
      [&document](QPagedPaintDevice& device) { return print::Render(document, device); });
}

}  // namespace editor
