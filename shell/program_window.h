#pragma once

#include <QList>
#include <QString>
#include <array>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <vector>

#include "shell/frameless_window.h"
#include "shell/guide_navigation.h"
#include "shell/intro_page.h"
#include "shell/menus.h"
#include "shell/page_frame.h"
#include "shell/page_numbers.h"
#include "shell/seams.h"
#include "shell/test_list_controller.h"
#include "shell/text_box.h"

class QAction;
class QPlainTextEdit;

namespace shell {

class Announcer;
class GuideView;
class LinkLabel;
class PageArea;
class TestListView;


using Command = std::function<void()>;

// A link of a page's link bar. `keep`, when given, receives the link.
struct PageLink {
  QString name;
  QString text;
  Command command;
  LinkLabel** keep = nullptr;
};

// One row of a program's page table.
struct PageSpec {
  int number;
  QString name;   // "License" makes the panel pnlLicense
  QString title;  // the title strip's caption; a page without one has no strip
  QList<PageLink> left;
  QList<PageLink> right;
  // What → does on this page from the key field or the list, when it is not
  // showing the next page.
  Command next = {};
  // What ← does on this page, when it is not showing the previous page.
  Command previous = {};
};

// The command that shows a page, and its menu items: `mainItem` in the
// hidden View menu and pmView<Page> in the pop-up menu, with the page's
// F-key (F8 for the licence, F1 to F6 for the others).
struct PageCommand {
  QString mainItem;  // "mmViewIntro"
  QString mainCaption;
  QString popupCaption;
  Command show;
};

enum class MenuKind { Main, Popup };

// What differs between the two programs' licence and guide pages.
struct TextPagesLook {
  QFont licenseFont;
  Wrap licenseWrap;
  QFont guideFont;
  QString guideResource;
  GuideLayout guideLayout;
};

// The window both programs are: the frameless window with the test list at
// the left and the page area at the right, its pages built from a table,
// the page commands' common steps, the page keys and the licence, intro
// and guide pages. A program gives its tables and what differs (its pages'
// contents, its enabling rules, its extra keys).
class ProgramWindow : public FramelessWindow {
  Q_OBJECT

 public:
  ProgramWindow(const WindowLook& look, const PageLook& pageLook, const Seams& seams,
                QWidget* parent = nullptr);

  // The hidden key field takes the focus.
  void memEnter();
  // Opens the test selected in the list; with nothing selected, nothing
  // happens (a double click, Enter, the editor's Open command).
  void mmFileOpenClick();
  // Opens the test file at `path` as the program does (the editor asks
  // about unsaved changes first).
  virtual void LoadTestFromFile(const std::filesystem::path& path) = 0;
  // The page last shown by a page command (the licence before any).
  int ChosenPage() const { return chosenPage_; }
  // Opens the home page shown on the intro page.
  void mmToWebClick();

 protected:
  // Whether the program's state lets page `number` be shown (the test's
  // pages and a program's own; the licence, intro and guide always may).
  // The program answers from its commands' rules, never from a QAction.
  virtual bool PageAllowed(int number) const = 0;
  // Sets the program's commands, links and buttons from its state, with
  // page `pageOnScreen` on screen (its own pop-up item is disabled). The
  // page commands' items are set by the skeleton before.
  virtual void EnableCommands(int pageOnScreen) = 0;

  // The list item of the test in the program, which Enter does not reopen.
  virtual QString OpenTestName() const = 0;
  // Keys of the program's own, after the common ones: `inKeyField` tells a
  // key released in the hidden key field from one in an editing control.
  virtual void ProgramKey(int /*key*/, Qt::KeyboardModifiers /*modifiers*/, bool /*inKeyField*/) {}
  // What a screen reader hears about page `number` besides its name when it
  // is shown (the loaded test, the results), or nothing.
  virtual QString PageSpeech(int /*number*/) const { return {}; }
  // Has a screen reader say `text` at once, wherever the focus is.
  void Announce(const QString& text);

  // Brings every command, link and button in line with the program's state
  // and the page on screen; called after anything that changes the state.
  void UpdateCommands();

  // What the window was given from outside: the tests folder, the dialogs,
  // the browser, the clock.
  const Seams& WindowSeams() const { return seams_; }

  // The seven page commands, by page number, before the menus are built.
  void SetPageCommands(const std::array<PageCommand, kPageCount>& commands);
  // The menu items of these pages' commands, in this order.
  [[nodiscard]] QList<MenuItem> PageItems(std::initializer_list<int> pages, MenuKind kind);

  // Builds the page area and the test list's place in `parent`.
  void PlacePageArea(QWidget* parent, const QRect& geometry);
  // The test list, filled from the tests folder and kept up to date by its
  // controller, which selects rows by itself as `select` says; a double
  // click opens the test.
  void SetTestList(TestListView* list, TestListController::AutoSelect select);
  TestListController* ListController() const { return listController_; }

  // Builds a page of the table, with its title strip and links, and adds it
  // to the page area.
  PageFrame* AddPage(const PageSpec& row);
  // The intro page's content; its home page link opens the home page.
  void BuildIntroContent(const IntroLook& look);
  // The licence and guide pages' read-only boxes and their texts.
  void BuildTextPages(const TextPagesLook& look);

  // --- The page on screen ----------------------------------------------------
  //
  // The window keeps one page state: the page on screen and the page the
  // author last chose with a page command. Opening a test, a new test or a
  // save show a page without choosing it, so that the next test opened
  // returns to the kind of page the author was working on.

  // The steps every page command takes: builds the pages if they are not
  // yet, then, unless the page must be allowed (`onlyWhenAllowed`) and is
  // not, or is on screen already, makes the page the chosen one, refreshes
  // the commands for it and shows it. False when the page is not shown.
  bool ShowPage(int number, bool onlyWhenAllowed);
  // Shows page `number` without choosing it; the commands follow.
  void RevealPage(int number);
  // The page on screen, or -1 before any.
  int ShownPage() const;
  bool PageShown(int number) const { return number >= 0 && ShownPage() == number; }

  // A page of the table, or null before it is built.
  PageFrame* Page(int number) const {
    return number >= 0 && static_cast<std::size_t>(number) < pages_.size() ? pages_[static_cast<std::size_t>(number)]
                                                                         : nullptr;
  }
  // The pop-up item of the seven page commands, by page number.
  QAction* PageItem(int number) const { return pageItems_.at(static_cast<std::size_t>(number)); }
  TestListView* TestList() const { return testList_; }
  // The read-only boxes of the licence and the guide.
  QPlainTextEdit* LicenseBox() const { return license_; }
  GuideView* GuideBox() const { return guide_; }

  // The key map: Esc to the key field, the page keys, the text keys of the
  // licence and the guide, then the program's ProgramKey.
  void edtKeyUpKeyUp(int key, Qt::KeyboardModifiers modifiers) override;

 private:
  // The page keys: ← and → through the pages, Enter opens the chosen test.
  void ListKey(int key);
  void PreviousPage();
  void NextPage();
  void memGuideDblClick();
  // Shows `page`, telling a screen reader which page it is.
  void ShowPanel(PageFrame* page);
  // The commands as they are with page `pageOnScreen` on screen.
  void RefreshCommands(int pageOnScreen);

  Seams seams_;
  int chosenPage_ = 0;
  TestListView* testList_ = nullptr;
  TestListController* listController_ = nullptr;
  PageArea* pnlContent = nullptr;
  LinkLabel* lblToWeb = nullptr;
  // The pop-up items of the page commands (pmViewLicense … pmViewResults).
  std::array<QAction*, kPageCount> pageItems_{};
  QPlainTextEdit* memShortGuide = nullptr;
  QPlainTextEdit* license_ = nullptr;  // memLicense
  GuideView* guide_ = nullptr;         // memGuide

  PageLook pageLook_;
  GuideLayout guideLayout_;
  Announcer* announcer_ = nullptr;
  std::vector<PageFrame*> pages_ = std::vector<PageFrame*>(kPageCount, nullptr);
  std::array<PageCommand, kPageCount> pageCommands_{};
  std::vector<Command> nextCommands_ = std::vector<Command>(kPageCount);
  std::vector<Command> previousCommands_ = std::vector<Command>(kPageCount);
};

}  // namespace shell
