/*
 * Renders a document into an A4 PDF through a QSaveFile, which is committed only after Render
 * reports at least one page drawn.
 */
#include "print/pdf_file.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>

namespace print {

QString WritePdf(const Document& document, const QString& path, int* pages) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return QStringLiteral("súbor sa nedá zapísať: %1").arg(file.errorString());
  int drawn = 0;
  {
    // Lives in a scope of its own, so that the writer is finished with the file before the commit
    // below.
    QPdfWriter writer(&file);
    writer.setTitle(document.title);
    writer.setCreator(QStringLiteral("Zentavo"));
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(20, 18, 20, 15),
                                     QPageLayout::Millimeter));
    // Render takes its measures from this resolution.
    writer.setResolution(600);
    drawn = Render(document, writer);
  }
  if (drawn == 0) {
    file.cancelWriting();
    return QStringLiteral("PDF sa nepodarilo vytvoriť");
  }
  if (!file.commit()) return QStringLiteral("súbor sa nedá zapísať: %1").arg(file.errorString());
  if (pages) *pages = drawn;
  return QString();
}

}  // namespace print
