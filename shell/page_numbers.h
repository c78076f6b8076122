#pragma once

// The page numbers of both programs, without any Qt: the programs' models
// and their command rules name pages by them.

namespace shell {

// The numbers of the seven pages both programs have.
enum PageNumber : int {
  kLicensePage = 0,
  kIntroPage = 1,
  kGuidePage = 2,
  kTestInfoPage = 3,
  kInstructionsPage = 4,
  kQuestionsPage = 5,
  kEvaluationPage = 6,
};
inline constexpr int kPageCount = 7;
// A program may add pages of its own after the seven, numbered from
// kPageCount on; ← and → leaf only through the seven, unless such a page
// says what they do on it.

}  // namespace shell
