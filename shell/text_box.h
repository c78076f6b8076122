#pragma once

#include <QPlainTextEdit>

namespace shell {

enum class Wrap { None, Words };

// A read-only text box of a page (licence, short guide, guide): no border,
// a vertical scroll bar when needed. The caret still exists, so the text keys
// and the guide's navigation can move it.
QPlainTextEdit* MakeReadOnlyBox(QWidget* parent, const QString& name, const QFont& font, Wrap wrap);

// The guide box `memGuide`: a read-only box that reports double-clicks after
// the box has put its caret on the clicked word.
class GuideView : public QPlainTextEdit {
  Q_OBJECT

 public:
  GuideView(QWidget* parent, const QFont& font);

 signals:
  void doubleClicked();

 protected:
  void mouseDoubleClickEvent(QMouseEvent* event) override;
};

// Fills `box` with the text of a resource, when the resource exists.
// Returns whether it did.
bool LoadResourceText(QPlainTextEdit* box, const QString& resource);

}  // namespace shell
