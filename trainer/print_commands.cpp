// Printing a run's results from the trainer: the session puts together what
// is printed (the test's name, the date and time of the run, score, grade,
// interpretation and the wrongly answered questions, each with the pupil's
// and the right answer); the window lays it out through the print preview,
// from which it goes to any printer or into a PDF file.

#include "print/document.h"
#include "trainer/form_main.h"

namespace trainer {

void TFormMain::mmPrintResultsClick() {
  Complete();
  if (!CommandsFor(State(ShownPage())).print) return;
  const print::Document document = print::ResultsDocument(session_.PrintedResults());
  WindowSeams().dialogs.PrintWithPreview(
      QStringLiteral("Tlačiť výsledky"),
      [&document](QPagedPaintDevice& device) { return print::Render(document, device); });
}

}  // namespace trainer
