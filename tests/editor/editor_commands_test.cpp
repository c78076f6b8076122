// Which commands the editor offers for each state of its test and each page
// on screen: the rule the window applies to its items, links and buttons.

#include "editor/commands.h"

#include <gtest/gtest.h>

#include "shell/page_numbers.h"

namespace editor {
namespace {

TEST(EditorCommandsFor, FollowTheStateOfTheTest) {
  const struct {
    const char* name;
    EditorState state;
    bool save, testPages, import, exportAndPrint;
  } rows[] = {
      {"nothing open", {false, false, false, shell::kIntroPage}, false, false, false, false},
      {"open, unchanged", {true, false, false, shell::kIntroPage}, false, true, true, true},
      {"open, changed", {true, false, true, shell::kIntroPage}, true, true, true, true},
      // A test of another program is read, printed and exported, not changed.
      {"locked", {true, true, false, shell::kIntroPage}, false, true, false, true},
      // A state the session never reaches: changes without an open test.
      {"changed, nothing open", {false, false, true, shell::kIntroPage}, false, false, false, false},
  };
  for (const auto& row : rows) {
    const EditorCommands commands = CommandsFor(row.state);
    EXPECT_TRUE(commands.newTest) << row.name;
    EXPECT_EQ(commands.save, row.save) << row.name;
    EXPECT_EQ(commands.testPages, row.testPages) << row.name;
    EXPECT_EQ(commands.importQuestions, row.import) << row.name;
    EXPECT_EQ(commands.exportQuestions, row.exportAndPrint) << row.name;
    EXPECT_EQ(commands.print, row.exportAndPrint) << row.name;
  }
}

TEST(EditorCommandsFor, PagesNeedAnOpenTestBeyondTheGuide) {
  for (const bool open : {false, true}) {
    const EditorCommands commands = CommandsFor({open, false, false, shell::kIntroPage});
    for (int page = 0; page < shell::kPageCount; ++page) {
      EXPECT_EQ(PageAllowed(commands, page), page <= shell::kGuidePage || open)
          << "page " << page << (open ? " open" : " closed");
    }
  }
}

// The guide page's link to the information is the information's command:
// not while nothing is open, and not while the information is on screen.
TEST(EditorCommandsFor, TheLinkToTheInformationFollowsThePageOnScreen) {
  for (int page = 0; page < shell::kPageCount; ++page) {
    EXPECT_FALSE(CommandsFor({false, false, false, page}).toTestInfo) << page;
    EXPECT_EQ(CommandsFor({true, false, false, page}).toTestInfo, page != shell::kTestInfoPage)
        << page;
  }
}

}  // namespace
}  // namespace editor
