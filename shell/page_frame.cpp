/*
 * Lays out a page as a vertical stack: an optional title strip, the content area and a link bar.
 * The constructor builds the content and the bar, AddTitleStrip inserts the strip above them, and
 * the link methods fill the two ends of the bar. The content area starts without a layout;
 * FillContent gives it one.
 */
#include "shell/page_frame.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "shell/link_label.h"
#include "shell/look.h"

namespace shell {

PageFrame::PageFrame(int number, const QString& name, const PageLook& look, QWidget* parent)
    : QWidget(parent), number_(number), name_(name), look_(look) {
  setObjectName(QStringLiteral("pnl") + name);
  setProperty("tag", number);
  FillBackground(this, kWhite);

  content_ = new QWidget(this);
  linkBar_ = MakePanel(this, QStringLiteral("pnl") + name + QStringLiteral("BttnBar"),
                       look.titleColour);
  linkBar_->setFixedHeight(kLinkBarHeight);
  auto* bar = new QHBoxLayout(linkBar_);
  bar->setContentsMargins(8, 0, 8, 0);
  bar->setSpacing(0);
  leftLinks_ = new QHBoxLayout();
  leftLinks_->setSpacing(24);  // several links at the left stay apart
  rightLinks_ = new QHBoxLayout();
  bar->addLayout(leftLinks_);
  // The stretch takes up the spare width and pushes the two link groups to opposite ends.
  bar->addStretch(1);
  bar->addLayout(rightLinks_);

  layout_ = new QVBoxLayout(this);
  layout_->setContentsMargins(0, 0, 0, 0);
  layout_->setSpacing(0);
  // With stretch 1 the content takes all the height left over by the fixed bars: a page 400 px
  // high with a title strip gives it 400 - 28 - 21 = 351.
  layout_->addWidget(content_, 1);
  layout_->addWidget(linkBar_);
}

// Meant to be called once per page, since the members remember only the latest strip. The label's
// width is fixed from kPageWidth, leaving 8 px at the right: a title at x = 10 is 600 - 10 - 8 =
// 582 px wide.
QLabel* PageFrame::AddTitleStrip(const QString& title) {
  titleStrip_ = MakePanel(this, QStringLiteral("pnl") + name_ + QStringLiteral("Title"),
                          look_.titleColour);
  titleStrip_->setFixedHeight(kTitleHeight);
  titleLabel_ = MakeLabel(titleStrip_, QStringLiteral("lbl") + name_ + QStringLiteral("Title"),
                          title, MakeFont(kArial, 16, Weight::Bold), look_.titlePos);
  // Wide enough for captions set later (the trainer shows a test's description).
  titleLabel_->resize(kPageWidth - look_.titlePos.x() - 8, titleLabel_->height());
  layout_->insertWidget(0, titleStrip_);
  return titleLabel_;
}

LinkLabel* PageFrame::AddLeftLink(const QString& name, const QString& text) {
  auto* link = new LinkLabel(name, text, linkBar_);
  leftLinks_->addWidget(link, 0, Qt::AlignVCenter);
  return link;
}

LinkLabel* PageFrame::AddRightLink(const QString& name, const QString& text) {
  auto* link = new LinkLabel(name, text, linkBar_);
  rightLinks_->addWidget(link, 0, Qt::AlignVCenter);
  return link;
}

// A strip inserted later at index 0 pushes the title down, so this is called after such
// insertions. It does nothing on a page without a title or with the title already first.
void PageFrame::PutTitleStripOnTop() {
  if (titleStrip_ == nullptr || layout_->indexOf(titleStrip_) == 0) return;
  // Removing the strip from the layout keeps the widget and its parent, so the same strip goes
  // back in.
  layout_->removeWidget(titleStrip_);
  layout_->insertWidget(0, titleStrip_);
}

// Call once per frame, because FillWith creates a new layout on the content area.
void FillContent(PageFrame* frame, QWidget* page) { FillWith(frame->Content(), page, QMargins()); }

}  // namespace shell
