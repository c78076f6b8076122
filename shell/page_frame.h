#pragma once

#include <QColor>
#include <QPoint>
#include <QWidget>

class QHBoxLayout;
class QLabel;
class QVBoxLayout;

namespace shell {

class LinkLabel;

// How a program draws its page title strips.
struct PageLook {
  QColor titleColour;
  QPoint titlePos;
};

// One page of the page area: a panel `pnl<Name>` with its number (0 licence
// ... 6 evaluation or results), an optional title strip `pnl<Name>Title`
// holding `lbl<Name>Title`, a content area and a link bar `pnl<Name>BttnBar`
// at the bottom with the links to the previous page (left) and the next page
// (right).
class PageFrame : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kTitleHeight = 28;
  static constexpr int kLinkBarHeight = 21;
  static constexpr int kPageWidth = 600;

  PageFrame(int number, const QString& name, const PageLook& look, QWidget* parent);

  int Number() const { return number_; }

  // Adds the title strip with its caption.
  QLabel* AddTitleStrip(const QString& title);
  QWidget* TitleStrip() const { return titleStrip_; }
  QLabel* TitleLabel() const { return titleLabel_; }

  // The area between the title strip (if any) and the link bar.
  QWidget* Content() const { return content_; }
  QWidget* LinkBar() const { return linkBar_; }

  // Links at the left (previous page) and at the right (next page). Several
  // right links share the place; the program shows one at a time.
  LinkLabel* AddLeftLink(const QString& name, const QString& text);
  LinkLabel* AddRightLink(const QString& name, const QString& text);

  // Puts the title strip back at the very top of the page, above any other
  // strips a page has added.
  void PutTitleStripOnTop();

 private:
  int number_;
  QString name_;
  PageLook look_;
  QVBoxLayout* layout_;
  QWidget* titleStrip_ = nullptr;
  QLabel* titleLabel_ = nullptr;
  QWidget* content_;
  QWidget* linkBar_;
  QHBoxLayout* leftLinks_;
  QHBoxLayout* rightLinks_;
};

// Lays `page`, built as a child of frame->Content(), over the whole content
// area; returns it.
void FillContent(PageFrame* frame, QWidget* page);
template <typename Page>
Page* PlaceContent(PageFrame* frame, Page* page) {
  FillContent(frame, page);
  return page;
}

}  // namespace shell
