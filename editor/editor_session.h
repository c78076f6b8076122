#pragma once

#include <QSaveFile>
#include <QString>
#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/line_list.h"
#include "core/stored_file.h"
#include "core/test_document.h"
#include "editor/question_bank.h"
#include "print/printed_test.h"

namespace shell {
class Clock;
}

namespace editor {

// The test the author edits, as the editor keeps it.
struct EditorTest {
  core::TestInfo info;                     // as the information page shows it
  core::LineList records;                  // question records, one a line
  int questionsCount = 0;                  // 1 to 20; records beyond it are kept, not written
  std::vector<core::GradeScaleRow> grades;  // the grade scale, row by row
  core::LineList instructions;             // logical lines; empty ones allowed
};

// The editor's test without any widget: its contents, whether a test is
// open, locked against editing (stamped by another program) or changed
// since it was started, opened or saved, and what is done with it as a
// whole: new, open, save, import, export, and the test to print.
//
// The pages show what the session holds and report the author's edits to
// it; each edit marks the test modified. Storing the question on screen
// into its record is no edit: the typing that changed it was one.
class EditorSession {
 public:
  // `testsFolder` receives saved tests; `clock` dates their version.
  EditorSession(QString testsFolder, const shell::Clock& clock);

  bool IsOpen() const { return open_; }
  bool IsLocked() const { return locked_; }
  // Unsaved changes: an edit since the test was started, opened or saved,
  // in a test that can be saved (its name and file name have at least two
  // bytes of UTF-8 each). The change question is asked only then.
  bool IsModified() const;
  const EditorTest& Test() const { return test_; }
  // The test's lines as last read from a file or built for a save (the
  // plain layout in plainLines, the stored lines in storedLines).
  const core::TestDocument& Lines() const { return lines_; }

  // --- The test as a whole --------------------------------------------------

  // A fresh test: open, unlocked and unmodified, the information of a new
  // test, 20 empty questions, the grade preset `gradePreset` computed for
  // them and the default instructions.
  void New(int gradePreset);

  // Whether the test in the editor may give way to another one: at once
  // without unsaved changes, else as `keepOrSave` decides (the change
  // question; it may save the test first). True lets the caller go on.
  bool MayReplace(const std::function<bool()>& keepOrSave) const;

  struct OpenResult {
    enum class Outcome { Refused, Unreadable, Opened };
    Outcome outcome = Outcome::Refused;
    core::DecryptResult read = core::DecryptResult::Ok;
    bool idtAdjusted = false;   // another identifier, replaced by the accepted one
    bool typeAdjusted = false;  // another type code, likewise
  };
  // Opens the test file at `path` once MayReplace(keepOrSave) allows it. A
  // file that cannot be read leaves the test in the editor as it was. An
  // opened test is unmodified, and locked unless the editor stamped it.
  OpenResult Open(const std::filesystem::path& path, const std::function<bool()>& keepOrSave);

  // The file a save writes: the file name (or "NewTest") with ".test", and
  // its path in the tests folder.
  QString FileName() const;
  QString FilePath() const;

  struct SaveResult {
    enum class Outcome { NotOpen, Refused, Failed, Saved };
    Outcome outcome = Outcome::NotOpen;
    QString error;  // why the write failed, for the author
  };
  // Builds the test's lines and writes the file, replacing an existing one
  // only when `mayOverwrite` agrees; the write replaces the file whole or
  // leaves it as it was. A saved test is unmodified.
  SaveResult Save(const std::function<bool()>& mayOverwrite);

  // Adds the questions of the bank at `path` after the test's questions
  // (see ImportQuestions); a locked or closed test takes none. Added
  // questions are an edit.
  QuestionImport Import(const QString& path);
  // Writes the test's questions (as many as it counts) as a bank at `path`.
  QuestionExport Export(const QString& path) const;

  // What a print of the test shows.
  print::PrintedTest Printed() const;

  // The test as the plain layout a save writes (the version with today's
  // date, the content key still empty).
  core::LineList PlainLayout() const;

  // --- Edits by the author ----------------------------------------------------

  void EditInfo(const core::TestInfo& info);
  // An edit of the question on screen, which reaches its record when it is
  // stored.
  void EditQuestion();
  // A new number of questions (brought within 1 to 20); missing records are
  // added empty.
  void EditQuestionsCount(int count);
  void EditGrades(std::vector<core::GradeScaleRow> grades);
  void EditInstructions(core::LineList lines);

  // --- Storing what the pages show (no edit) ----------------------------------

  // Writes the record of question `number` (1 based); a number past the
  // records appends it.
  void StoreQuestion(int number, std::string record);
  // Gives the answers of every counted question the labels `labels` (the
  // captions of the four choice buttons, "&A" … or empty). A record is
  // written back as the question page would store it: numbered by its place,
  // with its first correct answer. The choice of a style that asks for this
  // is the edit; this alone is none.
  void RelabelAnswers(const std::array<std::string, 4>& labels);
  // The grade rows as the grid holds them after it changed (no edit by
  // itself).
  void StoreGrades(std::vector<core::GradeScaleRow> grades);
  // The information, grade rows and instructions as the pages show them
  // after they were filled (the fields' rules may have cut or changed a
  // value); no edit.
  void StoreShown(const core::TestInfo& info, std::vector<core::GradeScaleRow> grades,
                  core::LineList instructions);

  // Runs between writing a file's bytes and putting the file in place;
  // tests use it to make a write fail. Empty in the program.
  std::function<void(QSaveFile&)> beforeCommit;

 private:
  core::PlainTest Plain() const;
  void AddMissingRecords();
  bool Write(const QString& path, const std::string& bytes, QString& error);

  QString testsFolder_;
  const shell::Clock& clock_;
  EditorTest test_;
  core::TestDocument lines_;
  bool open_ = false;
  bool locked_ = false;
  bool modified_ = false;

  friend struct TFormMainTestAccess;
};

// The first and the most questions of a test, as the editor counts them.
int ClampQuestionsCount(int count);

}  // namespace editor
