#pragma once

#include <QObject>
#include <QString>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/line_list.h"
#include "core/stored_file.h"
#include "core/test_document.h"
#include "editor/question_bank.h"
#include "editor/test_rules.h"
#include "print/printed_test.h"

namespace shell {
class Clock;
class FileSaver;
}  // namespace shell

namespace editor {

// The test the author edits, as the editor keeps it.
struct EditorTest {
  core::TestInfo info;                      // every value within its rule
  core::LineList records;                   // question records, one a line
  int questionsCount = 0;                   // 1 to 20; records beyond it are kept, not written
  std::vector<core::GradeScaleRow> grades;  // the grade scale, 4 to 100 rows
  core::LineList instructions;              // logical lines; empty ones allowed
};

// The test in the editor, without any widget: its contents at every moment,
// whether a test is open, locked against editing (stamped by another
// program) or changed since it was started, opened or saved, and what is
// done with it as a whole: new, open, save, import, export, the test to
// print.
//
// The pages show what the session holds and report each edit to it as a
// value, when it happens; the session applies the rules of the values
// (test_rules.h), marks the test modified and says what changed by its
// signals, and the window shows it again. A save, a print or an export
// reads the session alone.
class EditorSession : public QObject {
  Q_OBJECT

 public:
  // `testsFolder` receives saved tests; `clock` dates their version; `files`
  // writes them.
  EditorSession(QString testsFolder, const shell::Clock& clock, const shell::FileSaver& files,
                QObject* parent = nullptr);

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
  // Question `number` (1 based) as the author edits it; an empty question
  // past the records.
  QuestionValues Question(int number) const;
  // The same, for the question page to show: a record the author has had on
  // screen is kept in the form the editor writes (numbered by its place,
  // its separators escaped, its first correct answer), as the editor has
  // always saved the questions an author looked at. No edit.
  QuestionValues QuestionOnScreen(int number);
  // The grade preset last chosen (a new test is started with it).
  int GradePreset() const { return gradePreset_; }

  // --- The test as a whole --------------------------------------------------

  // A fresh test: open, unlocked and unmodified, the information of a new
  // test, 20 empty questions, the chosen grade preset computed for them and
  // the default instructions.
  void New();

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
  // opened test holds its values as the rules allow them, is unmodified,
  // and locked unless the editor stamped it.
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
  //
  // Each marks the test modified. A closed or locked test takes none.

  // The information values, each brought within its rule (infoChanged
  // tells the window to show what was kept).
  void EditInfo(const core::TestInfo& info);
  // Question `number` (1 based) as the author left it.
  void EditQuestion(int number, const QuestionValues& question);
  // A new number of questions (brought within 1 to 20); missing records are
  // added empty.
  void EditQuestionsCount(int count);
  // Gives the answers of every counted question the labels of answer style
  // `style` (AnswerLabels); each record is written again numbered by its
  // place, with its first correct answer.
  void ApplyAnswerStyle(int style);
  // The grade rows after the author ended the edit of a cell.
  void EditGrades(std::vector<core::GradeScaleRow> grades);
  // The grade scale of preset `preset`, computed for the number of
  // questions; the preset is kept for the next new test.
  void ApplyGradePreset(int preset);
  // The number of grade rows (4 to 100): rows added empty at the bottom or
  // dropped from it. A new number alone is no change the author is asked
  // about: the rows' texts are.
  void SetGradesCount(int count);
  void EditInstructions(core::LineList lines);

 signals:
  // Whether a test is open, locked or modified may have changed.
  void stateChanged();
  // The information changed (an edit, brought within the rules).
  void infoChanged();
  // The questions changed as a whole: their number, or every record (an
  // import, an answer style).
  void questionsChanged();
  // The grade rows were computed anew (a preset).
  void gradesChanged();

 private:
  core::PlainTest Plain() const;
  void AddMissingRecords();
  // Whether the author may edit now; an edit then marks the test modified.
  bool Editable() const { return open_ && !locked_; }
  void MarkModified();
  void SetState(bool open, bool locked, bool modified);

  QString testsFolder_;
  const shell::Clock& clock_;
  const shell::FileSaver& files_;
  EditorTest test_;
  core::TestDocument lines_;
  int gradePreset_ = static_cast<int>(core::GradePreset::Basic);
  bool open_ = false;
  bool locked_ = false;
  bool modified_ = false;
};

}  // namespace editor
