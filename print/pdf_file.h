#pragma once

#include <QString>

#include "print/document.h"

namespace print {

// Writes the document as a PDF on A4 paper: into a temporary file in the
// target's folder that replaces the target only once the whole PDF is
// written, so a failure leaves no PDF behind (and an older file untouched).
// Returns an empty text on success, else the reason in Slovak.
// Needs a QGuiApplication (the offscreen platform will do).
QString WritePdf(const Document& document, const QString& path, int* pages = nullptr);

}  // namespace print
