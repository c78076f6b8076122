#pragma once

#include "core/question_record.h"
#include "core/stored_file.h"
#include "core/test_document.h"

namespace core::testing {

// A small, complete test as the editor would hand it over for saving.
inline PlainTest SampleTest() {
  PlainTest test;
  test.info = {"zemepis", "1.0 (15/12/2026)", "0.0", "00110000", "Ján Novák",
               "Slovenské hory", "Pohoria a vrchy", "Pre 5. ročník\r\nbez pomôcok",
               "Zentavo 1.0", ""};
  test.questions = {
      BuildQuestionRecord(1, "Najvyšší vrch Slovenska?",
                          {Answer{"&A", "Gerlachovský štít"}, Answer{"&B", "Kriváň"},
                           Answer{"&C", "Chopok"}, Answer{"&D", "Ďumbier"}},
                          0),
      BuildQuestionRecord(2, "Kde leží Kriváň?\r\nVyber pohorie.",
                          {Answer{"&A", "Malá Fatra"}, Answer{"&B", "Vysoké Tatry"},
                           Answer{"&C", "Nízke Tatry"}, Answer{"&D", "Pieniny"}},
                          1),
      std::string(kEmptyQuestionRecord),
  };
  test.grades = {{"1", "3", "Výborne"}, {"3", "2", "Dobre"}, {"5", "1", "Nedostatočne, opakuj"}};
  test.instructions = {"", "Pre každú otázku vyberte jednu odpoveď.", "", "Veľa šťastia!"};
  return test;
}

// The sample test enciphered: doc.storedLines holds the stored lines.
inline TestDocument SampleStoredDocument() {
  TestDocument doc;
  doc.plainLines = BuildPlainLayout(SampleTest());
  TestCrypt(doc);
  return doc;
}

}  // namespace core::testing
