#pragma once

// Test files as the programs' tests write and read them: stored files made
// by the core's own writer, and the plain layout of a file read back.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QtTest>

#include "core/stored_file.h"
#include "core/test_document.h"
#include "shell/core_bridge.h"

namespace gui_test {

// The stored file of a plain layout, as the core writes it.
inline QByteArray StoredBytes(const core::LineList& plain) {
  core::TestDocument doc;
  doc.memTestText = plain;
  core::TestCrypt(doc);
  return QByteArray::fromStdString(core::StoredFileBytes(doc));
}

inline void WriteBytes(const QString& path, const QByteArray& bytes) {
  QFile out(path);
  QVERIFY2(out.open(QIODevice::WriteOnly), qPrintable(path));
  QCOMPARE(out.write(bytes), bytes.size());
}

// The file `file` in `folder`, holding this plain layout or this test.
inline void WriteLayout(const QString& folder, const QString& file, const core::LineList& plain) {
  WriteBytes(folder + QLatin1Char('/') + file, StoredBytes(plain));
}
inline void WriteTest(const QString& folder, const QString& file, const core::PlainTest& test) {
  WriteLayout(folder, file, core::BuildPlainLayout(test));
}

inline QByteArray FileBytes(const QString& path) {
  QFile in(path);
  return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

// The plain layout of a stored file, read back by the core; empty when it
// is refused.
inline QStringList PlainLines(const QString& path) {
  core::TestDocument doc;
  if (core::ReadTestFile(shell::ToPath(path), doc) != core::DecryptResult::Ok) return {};
  QStringList lines;
  for (const std::string& line : doc.memTestText) lines.append(QString::fromStdString(line));
  return lines;
}

}  // namespace gui_test
