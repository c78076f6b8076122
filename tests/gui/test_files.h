#pragma once

// Test files as the programs' tests write and read them: stored files made
// by the core's own writer, and the plain layout of a file read back.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QtTest>
#include <array>
#include <functional>
#include <string>

#include "core/grade_scale.h"
#include "core/question_record.h"
#include "core/stored_file.h"
#include "core/test_document.h"
#include "shell/core_bridge.h"

namespace gui_test {

// A test as the GUI tests make them: `count` questions "Otázka n", question
// n's right answer correct[(n - 1) % size] (1..4), answers labelled "&A" to
// "&D" with the texts `answer(n, i)` (i = 1..4), the basic grade scale with
// the five interpretations of `meanings`, and three lines of instructions.
inline core::PlainTest MakePlainTest(int count, const std::string& name, const std::string& stamp,
                                     const std::string& correct,
                                     const std::function<std::string(int n, int i)>& answer,
                                     const std::array<const char*, 5>& meanings) {
  core::PlainTest test;
  test.info = {"zemepis", "1.0 (15/12/2026)", "0.0", "00110000", "Ján Novák", name,
               "Pohoria a rieky", "Pre 5.|ročník", stamp, ""};
  for (int n = 1; n <= count; ++n) {
    std::array<core::Answer, 4> answers;
    for (int i = 1; i <= 4; ++i) answers[static_cast<std::size_t>(i - 1)] = {"&" + std::string(1, char('A' + i - 1)), answer(n, i)};
    const int right = correct[static_cast<std::size_t>(n - 1) % correct.size()] - '1';
    test.questions.push_back(core::BuildQuestionRecord(n, "Otázka " + std::to_string(n), answers, right));
  }
  test.grades = core::PresetScale(0, count);
  for (std::size_t i = 0; i < test.grades.size() && i < meanings.size(); ++i) test.grades[i].interpretation = meanings[i];
  test.instructions = {"Odpovedajte pozorne.", "", "Veľa šťastia!"};
  return test;
}

// The stored file of a plain layout, as the core writes it.
inline QByteArray StoredBytes(const core::LineList& plain) {
  core::TestDocument doc;
  doc.plainLines = plain;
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
  for (const std::string& line : doc.plainLines) lines.append(QString::fromStdString(line));
  return lines;
}

}  // namespace gui_test
