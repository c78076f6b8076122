/*
 * Builds fonts, panels and labels and recolours widgets. Each recolouring copies the widget's
 * palette, changes a few roles and sets it back, so the other colours survive. New widgets belong
 * to the parent passed in.
 */
#include "shell/look.h"

#include <QLabel>
#include <QPalette>
#include <QWidget>

namespace shell {

QFont MakeFont(const QString& family, int pixelSize, Weight weight) {
  QFont font(family);
  font.setPixelSize(pixelSize);
  font.setBold(weight == Weight::Bold);
  return font;
}

void UseSelectionColours(QWidget* widget) {
  QPalette palette = widget->palette();
  // The inactive group is set as well, so the selection keeps its colours when the window is not
  // the active one.
  for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
    palette.setColor(group, QPalette::Highlight, kSelection);
    palette.setColor(group, QPalette::HighlightedText, kWhite);
  }
  widget->setPalette(palette);
}

void FillBackground(QWidget* widget, const QColor& colour) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Window, colour);
  widget->setPalette(palette);
  // A plain child widget does not paint its Window colour by itself; without this the parent would
  // show through.
  widget->setAutoFillBackground(true);
}

QWidget* MakePanel(QWidget* parent, const QString& name) {
  auto* panel = new QWidget(parent);
  panel->setObjectName(name);
  return panel;
}

QWidget* MakePanel(QWidget* parent, const QString& name, const QColor& colour) {
  QWidget* panel = MakePanel(parent, name);
  FillBackground(panel, colour);
  return panel;
}

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, const QFont& font,
                  const QPoint& pos, const QColor& colour) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setFont(font);
  // The default QColor() is invalid and leaves the label with the text colour it already has.
  if (colour.isValid()) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
  }
  label->move(pos);
  label->adjustSize();
  return label;
}

}  // namespace shell

#include <QVBoxLayout>

namespace shell {

void FillWith(QWidget* container, QWidget* child, const QMargins& margins) {
  // A widget holds one layout, so the container must not have one yet. The layout makes the child
  // a child of the container.
  auto* layout = new QVBoxLayout(container);
  layout->setContentsMargins(margins);
  layout->setSpacing(0);
  layout->addWidget(child);
}

}  // namespace shell
