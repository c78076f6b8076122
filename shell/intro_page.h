#pragma once

#include <QPoint>
#include <QString>

class QLabel;
class QPlainTextEdit;
class QWidget;

namespace shell {

class LinkLabel;

// What differs between the two programs' intro pages.
struct IntroLook {
  QString logoResource;
  QString programName;
  QPoint namePos;
  QString description;
  int descriptionPixels = 16;
  QString quickGuideLabelName;  // the label "Stručný návod:"
  QString shortGuideResource;
};

// The widgets of the intro page that the window works with.
struct IntroWidgets {
  LinkLabel* toWeb = nullptr;        // lblToWeb, the home page address
  QPlainTextEdit* shortGuide = nullptr;  // memShortGuide
};

inline constexpr int kAboutBlockHeight = 208;
inline const QString kVersionText = QStringLiteral("1.0 (1. vydanie, 2. zostavenie) 3.4.2013");

// Fills the content area of the intro page: the about block (logo, program
// name, description, version, the home page link, the one-line terms summary
// and "Stručný návod:") and below it the short guide, read-only, Courier New
// 13 px, without word wrap.
IntroWidgets BuildIntroContent(QWidget* content, const IntroLook& look);

}  // namespace shell
