#pragma once

// What the question-bank tests share: the fixture files, a temporary folder,
// readable printing of questions and problems, and short ways to write
// expected questions.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QString>
#include <QTemporaryDir>
#include <ostream>
#include <vector>

#include "core/grade_scale.h"
#include "core/question_record.h"
#include "core/stored_file.h"
#include "core/test_document.h"
#include "interchange/bank.h"

namespace interchange {

inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

inline void PrintTo(const Question& q, std::ostream* os) {
  *os << "{line " << q.line << ", title \"" << q.title.toStdString() << "\", \"" << q.text.toStdString()
      << "\", [";
  for (const QString& a : q.answers) *os << '"' << a.toStdString() << "\" ";
  *os << "], right " << q.correct << '}';
}

inline void PrintTo(const Problem& p, std::ostream* os) {
  *os << "{" << p.line << ": " << p.reason.toStdString() << '}';
}

}  // namespace interchange

namespace interchange::testing {

inline QByteArray FixtureBytes(const char* name) {
  QFile file(QStringLiteral(ZENTAVO_INTERCHANGE_FIXTURES "/") + QString::fromLatin1(name));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
  return file.readAll();
}

inline QString FixturePath(const char* name) {
  return QStringLiteral(ZENTAVO_INTERCHANGE_FIXTURES "/") + QString::fromLatin1(name);
}

inline Question Q(int line, const char* title, const char* text, std::array<const char*, 4> answers, int correct) {
  Question q;
  q.line = line;
  q.title = QString::fromUtf8(title);
  q.text = QString::fromUtf8(text);
  for (std::size_t i = 0; i < 4; ++i) q.answers[i] = QString::fromUtf8(answers[i]);
  q.correct = correct;
  return q;
}

inline Problem P(int line, const char* reason) { return Problem{line, QString::fromUtf8(reason)}; }

// The questions without what a format cannot keep: titles and lines.
inline std::vector<Question> Contents(std::vector<Question> questions) {
  for (Question& q : questions) {
    q.title.clear();
    q.line = 0;
  }
  return questions;
}

// The bytes of a .test file of the plain test, made by the core alone, as
// the editor writes it.
inline QByteArray CoreTestBytes(const core::PlainTest& test) {
  core::TestDocument doc;
  doc.plainLines = core::BuildPlainLayout(test);
  core::TestCrypt(doc);
  return QByteArray::fromStdString(core::StoredFileBytes(doc));
}

// A plain test of `count` finished questions "Otázka 1", "Otázka 2"...,
// answer B right, with the given stamp, type and identifier.
inline core::PlainTest SimpleTest(int count, const char* stamp = "Zentavo 1.0", const char* type = "00110000",
                                  const char* idt = "0.0") {
  core::PlainTest test;
  test.info = {"simple", "1.0 (01/02/2024)", idt, type, "Autorka", "Jednoduchý", "", "", stamp, ""};
  for (int i = 1; i <= count; ++i) {
    const std::string n = std::to_string(i);
    test.questions.push_back(core::BuildQuestionRecord(
        i, "Otázka " + n, {core::Answer{"&A", "a" + n}, {"&B", "b" + n}, {"&C", "c" + n}, {"&D", "d" + n}}, 1));
  }
  test.grades = core::PresetScale(0, count);
  test.instructions = {"", "Pokyny."};
  return test;
}

inline QByteArray ReadAll(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

inline void WriteAll(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
  file.write(bytes);
}

// What a program run gave: its exit code (-1 when it did not end normally)
// and what it wrote.
struct Result {
  int code = -1;
  QString out;
  QString err;
};

// Runs `program` and waits for it; `withoutDisplay` removes DISPLAY,
// WAYLAND_DISPLAY and QT_QPA_PLATFORM, as on a machine without a desktop.
inline Result RunProcess(const QString& program, const QStringList& arguments, bool withoutDisplay = false) {
  QProcess process;
  if (withoutDisplay) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
      environment.remove(QString::fromLatin1(name));
    process.setProcessEnvironment(environment);
  }
  process.start(program, arguments);
  Result result;
  if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit) return result;
  result.code = process.exitCode();
  result.out = QString::fromUtf8(process.readAllStandardOutput());
  result.err = QString::fromUtf8(process.readAllStandardError());
  return result;
}

}  // namespace interchange::testing
