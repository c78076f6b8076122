#pragma once

#include <QList>
#include <QWidget>

namespace shell {

class PageFrame;

// The page area `pnlContent`: white, holding the seven pages, exactly one of
// which is visible and fills it once a page has been shown.
class PageArea : public QWidget {
  Q_OBJECT

 public:
  explicit PageArea(QWidget* parent);

  void AddPage(PageFrame* page);

  // Hides every page, makes `page` fill the area, shows it and brings it to
  // the front. Nothing else changes.
  void ShowPanel(PageFrame* page);

  // The visible page, or null before the first ShowPanel.
  PageFrame* VisiblePage() const;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  QList<PageFrame*> pages_;
};

}  // namespace shell
