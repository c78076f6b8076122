#include "shell/program_window.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>

#include <QLineEdit>

#include "shell/accessibility.h"
#include "shell/key_field.h"
#include "shell/look.h"
#include "shell/link_label.h"
#include "shell/page_area.h"
#include "shell/test_list_column.h"
#include "shell/text_keys.h"

namespace shell {

ProgramWindow::ProgramWindow(const WindowLook& look, const PageLook& pageLook, const Seams& seams,
                             QWidget* parent)
    : FramelessWindow(look, parent), seams_(seams), pageLook_(pageLook) {
  // Before any control is made: a screen reader that is already running asks
  // for each control's interface as soon as it is shown.
  InstallAccessibility();
  // A selected item keeps white text on a blue dark enough to read it.
  UseSelectionColours(this);
}

void ProgramWindow::memEnter() { Keys().TakeFocus(); }

void ProgramWindow::mmToWebClick() { seams_.browser.Open(lblToWeb->text()); }

void ProgramWindow::ShowPanel(PageFrame* page) {
  // The key field and the test list, where ← and → leaf through the pages,
  // tell a screen reader which page their keys act on now. They say it
  // before the page changes: hiding the page that holds the focus moves it,
  // often to the key field, and the reader speaks the description it finds
  // then.
  const int number = page->Number();
  // A program's own page after the seven is told by its title.
  const bool ofTheSeven = number >= 0 && number < kPageCount;
  const QString caption = ofTheSeven ? pageCommands_[static_cast<std::size_t>(number)].mainCaption
                          : page->TitleLabel() != nullptr ? page->TitleLabel()->text()
                                                          : QString();
  // The page is named too: a page that takes the focus for a moment (the
  // question page between two questions) is not told as a nameless panel.
  if (page->accessibleName() != caption) page->setAccessibleName(caption);
  QString speech = QStringLiteral("Stránka: ") + caption;
  const QString detail = PageSpeech(number);
  if (!detail.isEmpty()) speech += QStringLiteral(". ") + detail;
  Keys().Describe(speech);
  if (testList_ != nullptr && testList_->accessibleDescription() != speech) testList_->setAccessibleDescription(speech);
  // Said at once as well: a screen reader gets no text with a changed
  // description, and the focus often stays where it is.
  Announce(speech);
  pnlContent->ShowPanel(page);
}

void ProgramWindow::Announce(const QString& text) {
  if (announcer_ == nullptr) announcer_ = new Announcer(this);
  announcer_->Say(text);
}

void ProgramWindow::UpdateCommands() { RefreshCommands(ShownPage()); }

void ProgramWindow::RefreshCommands(int pageOnScreen) {
  // A page command's item is disabled while its page is on screen.
  for (int page = 0; page < kPageCount; ++page) {
    PageItem(page)->setEnabled(page != pageOnScreen && (page <= kGuidePage || PageAllowed(page)));
  }
  EnableCommands(pageOnScreen);
}

void ProgramWindow::SetPageCommands(const std::array<PageCommand, kPageCount>& commands) {
  pageCommands_ = commands;
}

QList<MenuItem> ProgramWindow::PageItems(std::initializer_list<int> pages, MenuKind kind) {
  static const Qt::Key kKeys[kPageCount] = {Qt::Key_F8, Qt::Key_F1, Qt::Key_F2, Qt::Key_F3,
                                            Qt::Key_F4, Qt::Key_F5, Qt::Key_F6};
  // The pop-up items have the same names in both programs.
  static const char* const kPopupNames[kPageCount] = {"pmViewLicense",   "pmViewIntro",     "pmViewGuide",
                                                      "pmViewTestInfo",  "pmViewInstructions",
                                                      "pmViewQuestions", "pmViewResults"};
  QList<MenuItem> items;
  for (const int page : pages) {
    const PageCommand& command = pageCommands_[static_cast<std::size_t>(page)];
    const bool popup = kind == MenuKind::Popup;
    items.append({popup ? QString::fromLatin1(kPopupNames[page]) : command.mainItem,
                  popup ? command.popupCaption : command.mainCaption, kKeys[page], command.show,
                  popup ? &pageItems_[static_cast<std::size_t>(page)] : nullptr});
  }
  return items;
}

void ProgramWindow::PlacePageArea(QWidget* parent, const QRect& geometry) {
  pnlContent = new PageArea(parent);
  pnlContent->setGeometry(geometry);
}

void ProgramWindow::SetTestList(TestListView* list, TestListController::AutoSelect select) {
  testList_ = list;
  Keys().BindKeyUp(testList_);
  listController_ = new TestListController(list, seams_.testsFolder, select);
  connect(list, &QAbstractItemView::doubleClicked, this, &ProgramWindow::mmFileOpenClick);
}

void ProgramWindow::mmFileOpenClick() {
  const std::filesystem::path path = listController_->SelectedPath();
  if (!path.empty()) LoadTestFromFile(path);
}

PageFrame* ProgramWindow::AddPage(const PageSpec& row) {
  auto* page = new PageFrame(row.number, row.name, pageLook_, pnlContent);
  if (!row.title.isEmpty()) page->AddTitleStrip(row.title);
  const auto addLinks = [&](const QList<PageLink>& links, bool left) {
    for (const PageLink& link : links) {
      LinkLabel* label = left ? page->AddLeftLink(link.name, link.text) : page->AddRightLink(link.name, link.text);
      if (link.command) connect(label, &LinkLabel::clicked, this, [command = link.command] { command(); });
      if (link.keep != nullptr) *link.keep = label;
    }
  };
  addLinks(row.left, true);
  addLinks(row.right, false);
  const auto number = static_cast<std::size_t>(row.number);
  if (number >= pages_.size()) {
    pages_.resize(number + 1, nullptr);
    nextCommands_.resize(number + 1);
    previousCommands_.resize(number + 1);
  }
  pages_[number] = page;
  nextCommands_[number] = row.next;
  previousCommands_[number] = row.previous;
  pnlContent->AddPage(page);
  return page;
}

void ProgramWindow::BuildIntroContent(const IntroLook& look) {
  const IntroWidgets intro = shell::BuildIntroContent(Page(kIntroPage)->Content(), look);
  lblToWeb = intro.toWeb;
  connect(lblToWeb, &LinkLabel::clicked, this, &ProgramWindow::mmToWebClick);
  memShortGuide = intro.shortGuide;
  Keys().BindFocusHandOff(memShortGuide);
}

void ProgramWindow::BuildTextPages(const TextPagesLook& look) {
  PageFrame* license = Page(kLicensePage);
  license_ = MakeReadOnlyBox(license->Content(), QStringLiteral("memLicense"), look.licenseFont,
                               look.licenseWrap);
  FillWith(license->Content(), license_, QMargins(8, 4, 0, 0));
  LoadResourceText(license_, QStringLiteral(":/texts/license.txt"));
  LabelBox(license_, license->TitleLabel());

  PageFrame* guide = Page(kGuidePage);
  guide_ = new GuideView(guide->Content(), look.guideFont);
  FillWith(guide->Content(), guide_, QMargins(8, 4, 0, 0));
  LoadResourceText(guide_, look.guideResource);
  guideLayout_ = look.guideLayout;
  connect(guide_, &GuideView::doubleClicked, this, &ProgramWindow::memGuideDblClick);
  LabelBox(guide_, guide->TitleLabel());

  for (QWidget* box : {static_cast<QWidget*>(license_), static_cast<QWidget*>(guide_)}) {
    Keys().BindFocusHandOff(box);
  }
}

void ProgramWindow::memGuideDblClick() {
  GuideDoubleClick(guide_, guideLayout_, lblToWeb->text(), seams_.browser);
}

bool ProgramWindow::ShowPage(int number, bool onlyWhenAllowed) {
  if (Page(number) == nullptr) Complete();
  if (onlyWhenAllowed && (number == ShownPage() || !PageAllowed(number))) return false;
  chosenPage_ = number;
  RefreshCommands(number);
  ShowPanel(Page(number));
  return true;
}

void ProgramWindow::RevealPage(int number) {
  PageFrame* page = Page(number);
  if (page == nullptr) return;
  RefreshCommands(number);
  ShowPanel(page);
}

int ProgramWindow::ShownPage() const {
  const PageFrame* shown = pnlContent->VisiblePage();
  return shown != nullptr ? shown->Number() : -1;
}

void ProgramWindow::edtKeyUpKeyUp(int key, Qt::KeyboardModifiers modifiers) {
  if (key == Qt::Key_Escape) {
    memEnter();
    return;
  }
  QWidget* focus = QApplication::focusWidget();
  if (focus == testList_) {
    ListKey(key);
  } else if (focus == Keys().Field()) {
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Left || key == Qt::Key_Right) {
      ListKey(key);
    } else if (PageShown(kLicensePage)) {
      ApplyTextKey(license_, key);
    } else if (PageShown(kGuidePage)) {
      ApplyTextKey(guide_, key);
    } else {
      ProgramKey(key, modifiers, true);
    }
  } else {
    ProgramKey(key, modifiers, false);
  }
}

void ProgramWindow::ListKey(int key) {
  switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter: {
      // Enter opens the selected test unless it is the one in the program.
      const int selected = testList_->SelectedRow();
      if (selected >= 0 && testList_->RowText(selected) != OpenTestName()) mmFileOpenClick();
      break;
    }
    case Qt::Key_Left:
      PreviousPage();
      break;
    case Qt::Key_Right:
      NextPage();
      break;
    default:
      break;
  }
}

void ProgramWindow::PreviousPage() {
  const int shown = ShownPage();
  if (shown < 0) return;
  if (const Command& previous = previousCommands_[static_cast<std::size_t>(shown)]) {
    previous();
  } else if (shown > 0 && shown < kPageCount) {
    pageCommands_[static_cast<std::size_t>(shown - 1)].show();
  }
}

void ProgramWindow::NextPage() {
  const int shown = ShownPage();
  if (shown < 0) return;
  if (const Command& next = nextCommands_[static_cast<std::size_t>(shown)]) {
    next();
  } else if (shown + 1 < kPageCount) {
    pageCommands_[static_cast<std::size_t>(shown + 1)].show();
  }
}

}  // namespace shell
