#include "shell/program_window.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTreeWidget>

#include <QLineEdit>

#include "shell/key_field.h"
#include "shell/look.h"
#include "shell/link_label.h"
#include "shell/page_area.h"
#include "shell/text_keys.h"

namespace shell {

ProgramWindow::ProgramWindow(const WindowLook& look, const PageLook& pageLook, const Seams& seams,
                             QWidget* parent)
    : FramelessWindow(look, parent), seams_(seams), pageLook_(pageLook) {}

void ProgramWindow::memEnter() { Keys().TakeFocus(); }

void ProgramWindow::mmToWebClick() { seams_.browser.Open(lblToWeb->text()); }

void ProgramWindow::ShowPanel(PageFrame* page) { pnlContent->ShowPanel(page); }

void ProgramWindow::PlacePageArea(QWidget* parent, const QRect& geometry) {
  pnlContent = new PageArea(parent);
  pnlContent->setGeometry(geometry);
}

void ProgramWindow::SetTestList(QTreeWidget* list) {
  tvTest = list;
  Keys().BindKeyUp(tvTest);
}

PageFrame* ProgramWindow::AddPage(const PageSpec& spec) {
  auto* page = new PageFrame(spec.number, spec.name, pageLook_, pnlContent);
  if (!spec.title.isEmpty()) page->AddTitleStrip(spec.title);
  const auto addLinks = [&](const QList<PageLink>& links, bool left) {
    for (const PageLink& link : links) {
      LinkLabel* label = left ? page->AddLeftLink(link.name, link.text) : page->AddRightLink(link.name, link.text);
      if (link.command) connect(label, &LinkLabel::clicked, this, [command = link.command] { command(); });
      if (link.keep != nullptr) *link.keep = label;
    }
  };
  addLinks(spec.left, true);
  addLinks(spec.right, false);
  pages_[static_cast<std::size_t>(spec.number)] = page;
  showCommands_[static_cast<std::size_t>(spec.number)] = spec.show;
  nextCommands_[static_cast<std::size_t>(spec.number)] = spec.next;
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
  memLicense = MakeReadOnlyBox(license->Content(), QStringLiteral("memLicense"), look.licenseFont,
                               look.licenseWrap);
  FillWith(license->Content(), memLicense, QMargins(8, 4, 0, 0));
  LoadResourceText(memLicense, QStringLiteral(":/texts/license.txt"));
  license->TitleLabel()->setBuddy(memLicense);

  PageFrame* guide = Page(kGuidePage);
  memGuide = new GuideView(guide->Content(), look.guideFont);
  FillWith(guide->Content(), memGuide, QMargins(8, 4, 0, 0));
  LoadResourceText(memGuide, look.guideResource);
  guideLayout_ = look.guideLayout;
  connect(memGuide, &GuideView::doubleClicked, this, &ProgramWindow::memGuideDblClick);
  guide->TitleLabel()->setBuddy(memGuide);

  for (QWidget* box : {static_cast<QWidget*>(memLicense), static_cast<QWidget*>(memGuide)}) {
    Keys().BindFocusHandOff(box);
  }
}

void ProgramWindow::memGuideDblClick() {
  GuideDoubleClick(memGuide, guideLayout_, lblToWeb->text(), seams_.browser);
}

bool ProgramWindow::ShowPage(int number, QAction* item, bool onlyWhenEnabled) {
  if (Page(number) == nullptr) Complete();
  if (onlyWhenEnabled && item != nullptr && !item->isEnabled()) return false;
  CurrentPage = number;
  EnablePM(item);
  ShowPanel(Page(number));
  return true;
}

int ProgramWindow::ShownPage() const {
  const PageFrame* shown = pnlContent->VisiblePage();
  return shown != nullptr ? shown->Number() : -1;
}

bool ProgramWindow::PageShown(int number) const {
  return Page(number) != nullptr && pnlContent->VisiblePage() == Page(number);
}

void ProgramWindow::edtKeyUpKeyUp(int key, Qt::KeyboardModifiers shift) {
  if (key == Qt::Key_Escape) {
    memEnter();
    return;
  }
  QWidget* focus = QApplication::focusWidget();
  if (focus == tvTest) {
    ListKey(key);
  } else if (focus == Keys().Field()) {
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Left || key == Qt::Key_Right) {
      ListKey(key);
    } else if (PageShown(kLicensePage)) {
      ApplyTextKey(memLicense, key);
    } else if (PageShown(kGuidePage)) {
      ApplyTextKey(memGuide, key);
    } else {
      ProgramKey(key, shift, true);
    }
  } else {
    ProgramKey(key, shift, false);
  }
}

void ProgramWindow::ListKey(int key) {
  switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter: {
      const QList<QTreeWidgetItem*> selected = tvTest->selectedItems();
      // Enter opens the selected test unless it is the one in the program.
      if (!selected.isEmpty() && selected.first()->text(0) != OpenTestName()) mmFileOpenClick();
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
  if (shown > 0) showCommands_[static_cast<std::size_t>(shown - 1)]();
}

void ProgramWindow::NextPage() {
  const int shown = ShownPage();
  if (shown < 0) return;
  if (const Command& next = nextCommands_[static_cast<std::size_t>(shown)]) {
    next();
  } else if (shown + 1 < kPageCount) {
    showCommands_[static_cast<std::size_t>(shown + 1)]();
  }
}

}  // namespace shell
