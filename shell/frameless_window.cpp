/*
 * Builds the fixed frame of a borderless window and routes its events to hooks that a derived
 * class fills in. The constructor stacks background, body panel and title strip, then wires up
 * dragging, the pop-up menu and the key field. The first paint of the title queues Complete(),
 * which runs BuildDeferred() once, after the frame is on screen. The event filter also watches the
 * icon, where a flag shared with the menu's closing decides whether an entering pointer opens the
 * menu. The rounded shape is applied when MakeOutline() is called, not by the constructor.
 */
#include "shell/frameless_window.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QCursor>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QTimer>

#include "shell/key_field.h"
#include "shell/picture_button.h"
#include "shell/svg_picture.h"
#include "shell/look.h"

namespace shell {

namespace {

constexpr int kCornerEllipse = 14;
constexpr QSize kCloseButtonSize{23, 22};
constexpr QSize kIconSize{24, 24};
constexpr int kFocusMarkHeight = 2;

}  // namespace

QRegion RoundedOutline(const QSize& size) {
  const int w = size.width();
  const int h = size.height();
  const int d = kCornerEllipse;
  // Two overlapping bars form a cross that leaves the four corners open, and an ellipse fills each
  // of them. For 100 x 50 the bars are 100 x 36 starting at y 7 and 86 x 50 starting at x 7; the
  // right ellipses start at x 86, the lower ones at y 36.
  QRegion outline(0, d / 2, w, h - d);
  outline += QRegion(d / 2, 0, w - d, h);
  outline += QRegion(0, 0, d, d, QRegion::Ellipse);
  outline += QRegion(w - d, 0, d, d, QRegion::Ellipse);
  outline += QRegion(0, h - d, d, d, QRegion::Ellipse);
  outline += QRegion(w - d, h - d, d, d, QRegion::Ellipse);
  return outline;
}

FramelessWindow::FramelessWindow(const WindowLook& look, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), look_(look) {
  setObjectName(QStringLiteral("FormMain"));
  setWindowTitle(look.caption);
  setFixedSize(look.clientSize);
  setFont(MakeFont(kArial, 13));
  FillBackground(this, look.windowColour);
  if (QScreen* screen = this->screen()) {
    // rect() already has the final size, because setFixedSize() ran above. On a free area of 1920
    // x 1040 at the origin, a window of 800 x 600 goes to (959, 519) - (399, 299) = (560, 220).
    move(screen->availableGeometry().center() - rect().center());
  }

  background_ = new SvgPicture(look.backgroundName, QStringLiteral(":/art/background.svg"), this);
  background_->setGeometry(rect());

  body_ = look.bodyColour ? MakePanel(this, QStringLiteral("pnlBody"), *look.bodyColour)
                          : MakePanel(this, QStringLiteral("pnlBody"));
  body_->setGeometry(rect().adjusted(kBodyMargin, kBodyMargin, -kBodyMargin, -kBodyMargin));

  titleStrip_ = MakePanel(body_, QStringLiteral("pnlApplTitle"));
  titleStrip_->setGeometry(0, 0, body_->width(), kTitleHeight);
  titleBackground_ = new SvgPicture(look.titleBackgroundName, QStringLiteral(":/art/title_strip.svg"),
                                    titleStrip_);
  titleBackground_->setGeometry(titleStrip_->rect());

  // The key field sits first in the strip, under everything drawn on it;
  // its focus mark underlines the program icon.
  keys_ = new KeyField(titleStrip_, QPoint(kIconSize.width() + 2, 4), 20,
                       QRect(look.iconPos.x(), kTitleHeight - kFocusMarkHeight, kIconSize.width(),
                             kFocusMarkHeight));

  icon_ = new SvgPicture(QStringLiteral("imgApplIcon"), look.iconResource, titleStrip_);
  icon_->setGeometry(QRect(look.iconPos, kIconSize));
  icon_->setAccessibleName(QStringLiteral("Ponuka"));
  icon_->setToolTip(QString());
  icon_->installEventFilter(this);

  title_ = MakeLabel(titleStrip_, QStringLiteral("lblApplTitle"), look.caption,
                     MakeFont(kArial, 19, Weight::Bold), look.titlePos, kWhite);
  if (!look.titleHint.isEmpty()) title_->setToolTip(look.titleHint);
  // The caption is drawn in every frame; its first paint starts Complete().
  title_->installEventFilter(this);

  testNameTitle_ = MakeLabel(titleStrip_, QStringLiteral("lblTestNameTitle"), look.testNameCaption,
                             MakeFont(kArial, 16, Weight::Bold), look.testNamePos, kWhite);
  testNameTitle_->setVisible(look.testNameVisible);

  close_ = new PictureButton(QStringLiteral("sbApplClose"), QStringLiteral("Zavrieť"),
                             QStringLiteral(":/art/close.svg"), kCloseButtonSize, titleStrip_,
                             QStringLiteral(":/art/close_hot.svg"));
  // Flush with the strip's right end and centred in its height: (28 - 22) / 2 puts it 3 pixels
  // from the top.
  close_->move(titleStrip_->width() - kCloseButtonSize.width(),
               (kTitleHeight - kCloseButtonSize.height()) / 2);
  connect(close_, &QToolButton::clicked, this, &QWidget::close);

  dragger_ = new WindowDragger(this, look.dragButtons);
  dragger_->AddHandle(titleBackground_);
  dragger_->AddHandle(title_);
  dragger_->AddHandle(testNameTitle_);

  popup_ = new QMenu(this);
  popup_->setObjectName(QStringLiteral("pmMain"));
  connect(dragger_, &WindowDragger::contextMenuRequested, popup_,
          [this](const QPoint& at) { popup_->popup(at); });
  // When the pop-up closes while the pointer rests on the icon, the toolkit
  // reports the pointer entering the icon again; that must not reopen it.
  connect(popup_, &QMenu::aboutToHide, this, [this] {
    // The cursor position is in screen coordinates, so the icon's rectangle is mapped to the
    // screen before the two are compared.
    const QRect iconOnScreen(icon_->mapToGlobal(QPoint(0, 0)), icon_->size());
    pointerRestsOnIcon_ = iconOnScreen.contains(QCursor::pos());
  });

  // The method is virtual, so a key release reaches the derived class's key map.
  connect(keys_, &KeyField::keyReleased, this, &FramelessWindow::edtKeyUpKeyUp);
}

void FramelessWindow::MakeOutline() {
  // The mask is computed from the present size and does not follow a later resize; it would have
  // to be made again.
  setMask(RoundedOutline(size()));
  update();
}

QPoint FramelessWindow::PopupMenuPoint() const {
  return mapToGlobal(QPoint(0, 0)) + look_.popupOffset;
}

void FramelessWindow::mmViewMenuClick() {
  popup_->popup(PopupMenuPoint());
  // Its first enabled item is selected, so that a screen reader says it and
  // the arrows start from it.
  for (QAction* item : popup_->actions()) {
    if (!item->isSeparator() && item->isEnabled() && item->isVisible()) {
      popup_->setActiveAction(item);
      break;
    }
  }
}

void FramelessWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Spontaneous show events come from the window system, for example when a minimised window is
  // restored; they must not run FormShow() again.
  if (!event->spontaneous()) FormShow();
}

void FramelessWindow::closeEvent(QCloseEvent* event) {
  // The close button ends up here too, as it is connected to close(), so CloseAllowed() can veto
  // that as well.
  if (CloseAllowed()) {
    event->accept();
  } else {
    event->ignore();
  }
}

void FramelessWindow::contextMenuEvent(QContextMenuEvent* event) {
  popup_->popup(event->globalPos());
}

QWidget* FramelessWindow::CloseButton() const { return close_; }

void FramelessWindow::Complete() {
  if (completed_) return;
  // Set before the build, so that a call to Complete() from inside BuildDeferred() returns at
  // once. A program that calls early also turns the queued call into a no-op.
  completed_ = true;
  BuildDeferred();
}

bool FramelessWindow::eventFilter(QObject* watched, QEvent* event) {
  // The title can be painted again before the timer fires; completionQueued_ keeps those paints
  // from starting further timers.
  if (watched == title_ && event->type() == QEvent::Paint && !completed_ && !completionQueued_) {
    // Queued, so that the whole frame is painted and shown first.
    completionQueued_ = true;
    QTimer::singleShot(0, this, &FramelessWindow::Complete);
  }
  if (watched == icon_) {
    if (event->type() == QEvent::Enter) {
      // The flag swallows one entry, the one reported after the menu closed over the icon, and the
      // next entry opens the menu again.
      if (pointerRestsOnIcon_) {
        pointerRestsOnIcon_ = false;
      } else {
        imgApplIconMouseEnter();
      }
    } else if (event->type() == QEvent::Leave && !popup_->isVisible()) {
      pointerRestsOnIcon_ = false;
    }
  }
  // The events are only observed: the base filter returns false, so the title and icon still
  // handle them.
  return QWidget::eventFilter(watched, event);
}

bool FramelessWindow::focusNextPrevChild(bool next) {
  // The key field gets the first say; Qt's own focus order applies only when it declines.
  if (keys_->Tab(this, next)) return true;
  return QWidget::focusNextPrevChild(next);
}

}  // namespace shell
