/*
 * Stacks the pages in one rectangle and shows one at a time. Pages join hidden through AddPage,
 * and ShowPanel hides the others before showing the chosen one.
 */
#include "shell/page_area.h"

#include "shell/page_frame.h"
#include "shell/look.h"

namespace shell {

PageArea::PageArea(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("pnlContent"));
  FillBackground(this, kWhite);
}

void PageArea::AddPage(PageFrame* page) {
  page->setParent(this);
  page->setGeometry(rect());
  page->hide();
  pages_.append(page);
}

void PageArea::ShowPanel(PageFrame* page) {
  for (PageFrame* each : pages_) {
    // Only pages registered with AddPage are hidden here.
    if (each != page) each->hide();
  }
  page->setGeometry(rect());
  page->show();
  page->raise();
}

PageFrame* PageArea::VisiblePage() const {
  for (PageFrame* page : pages_) {
    // Asks about visibility relative to this area, so the answer holds even while the window
    // itself is hidden.
    if (page->isVisibleTo(this)) return page;
  }
  return nullptr;
}

void PageArea::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // Hidden pages are resized too, since no layout manages them.
  for (PageFrame* page : pages_) page->setGeometry(rect());
}

}  // namespace shell
