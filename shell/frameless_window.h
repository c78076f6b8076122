#pragma once

#include <QColor>
#include <QPoint>
#include <QRegion>
#include <QSize>
#include <QWidget>
#include <optional>

#include "shell/window_drag.h"

class QLabel;
class QMenu;

namespace shell {

class KeyField;
class PictureButton;
class SvgPicture;

// Names, sizes and colours that differ between the two programs' windows.
struct WindowLook {
  QString caption;                  // window caption and the title strip's text
  QSize clientSize;                 // fixed client area
  QColor windowColour;              // under the background picture
  QString backgroundName;           // object name of the background picture
  std::optional<QColor> bodyColour; // pnlBody; without one the background shows through
  QString titleBackgroundName;      // object name of the title strip's picture
  QString iconResource;             // program icon
  QPoint iconPos;                   // icon within the title strip
  QPoint titlePos;                  // lblApplTitle within the title strip
  QString titleHint;                // tooltip of lblApplTitle, if any
  QPoint testNamePos;               // lblTestNameTitle within the title strip
  QString testNameCaption;          // its caption at start
  bool testNameVisible = true;      // whether it shows at start
  DragButtons dragButtons = DragButtons::LeftOnly;
  QPoint popupOffset;               // where pmMain opens, from the window's top left
};

// The window outline: a rectangle of `size` whose corners are rounded by an
// ellipse of 14 x 14 pixels.
QRegion RoundedOutline(const QSize& size);

// The borderless main window both programs build on: a fixed client area
// centred on the screen, a stretched background picture, the body panel
// `pnlBody` with a margin of 8, and on it the title strip `pnlApplTitle`
// (28 pixels: picture, program icon, title, test name, close button and the
// hidden key field). The title strip's picture and labels drag the window;
// the pointer entering the icon, or F7, opens the pop-up menu `pmMain` below
// the icon. The rest of the body is laid out by the program.
class FramelessWindow : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kBodyMargin = 8;
  static constexpr int kTitleHeight = 28;

  explicit FramelessWindow(const WindowLook& look, QWidget* parent = nullptr);

  QWidget* Body() const { return body_; }
  QWidget* TitleStrip() const { return titleStrip_; }
  QLabel* TestNameTitle() const { return testNameTitle_; }
  QWidget* CloseButton() const;
  QMenu* PopupMenu() const { return popup_; }
  KeyField& Keys() const { return *keys_; }
  WindowDragger& Dragger() const { return *dragger_; }

  // Opens the pop-up menu with its top left corner at the window's left and
  // top plus the program's offset, just below the icon, wherever the pointer
  // is (F7 and the pointer entering the icon).
  void mmViewMenuClick();
  QPoint PopupMenuPoint() const;

  // The pointer entering the program icon opens the pop-up menu.
  void imgApplIconMouseEnter() { mmViewMenuClick(); }

  // Builds the part of the window that its first frame does not show (the
  // program's hidden pages), unless that has been done. It runs by itself
  // just after the first frame has been painted, so that the window appears
  // without waiting for it; the program calls it first wherever it is about
  // to use that part sooner.
  void Complete();
  bool Completed() const { return completed_; }

 protected:
  // Sets the rounded outline as the window's shape, then repaints.
  void MakeOutline();

  // Run each time the window is shown by the program.
  virtual void FormShow() {}
  // The program's part of Complete(), run once.
  virtual void BuildDeferred() {}
  // Asked on every attempt to close the window; false keeps it open.
  virtual bool CloseAllowed() { return true; }
  // The key map, run on every key release in a control bound to the key field.
  virtual void edtKeyUpKeyUp(int key, Qt::KeyboardModifiers modifiers) = 0;

  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  // Tab and Shift+Tab: past the controls that hand the focus on (KeyField::Tab).
  bool focusNextPrevChild(bool next) override;

 private:
  WindowLook look_;
  SvgPicture* background_;
  QWidget* body_;
  QWidget* titleStrip_;
  SvgPicture* titleBackground_;
  SvgPicture* icon_;
  QLabel* title_;
  QLabel* testNameTitle_;
  PictureButton* close_;
  KeyField* keys_;
  WindowDragger* dragger_;
  QMenu* popup_;
  bool pointerRestsOnIcon_ = false;
  bool completed_ = false;
  bool completionQueued_ = false;
};

}  // namespace shell
