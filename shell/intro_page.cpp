/*
 * Fills an introduction page with a fixed-height block of logo, program name, version, web link
 * and licence summary, and below it a read-only short guide. Inside the block everything is placed
 * by coordinates; a layout only stacks the block and the guide, so resizing the page changes the
 * guide's height and not the block's. The texts and resources that differ between programs come
 * from `look`, and the link and the guide box are returned for the caller to use.
 */
#include "shell/intro_page.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "app_assets.h"
#include "shell/accessibility.h"
#include "shell/home_page.h"
#include "shell/link_label.h"
#include "shell/svg_picture.h"
#include "shell/text_box.h"
#include "shell/look.h"

namespace shell {

IntroWidgets BuildIntroContent(QWidget* content, const IntroLook& look) {
  IntroWidgets widgets;
  auto* about = new QWidget(content);
  about->setFixedHeight(kAboutBlockHeight);

  auto* logo = new SvgPicture(QStringLiteral("imgApplLogo"), look.logoResource, about);
  logo->setGeometry(16, 16, 228, 128);
  logo->setAccessibleName(look.programName);

  // Common left edge of the lines under the name: a name at x 260 puts them at 262.
  const int textLeft = look.namePos.x() + 2;
  MakeLabel(about, QStringLiteral("lblApplName"), look.programName,
            MakeFont(kArial, 48, Weight::Bold), look.namePos);
  MakeLabel(about, QStringLiteral("lblApplDescription"), look.description,
            MakeFont(kArial, look.descriptionPixels, Weight::Bold), QPoint(textLeft, 72));
  QLabel* version = MakeLabel(about, QStringLiteral("lblApplVersion"), QStringLiteral("Verzia"),
                              MakeFont(kArial, 13, Weight::Bold), QPoint(textLeft, 100));
  // The number follows the measured width of "Verzia": with a caption 45 wide and a left edge of
  // 262 it starts at 313.
  MakeLabel(about, QStringLiteral("lblApplVersion1"), kVersionText, MakeFont(kArial, 13),
            QPoint(textLeft + version->width() + 6, 100));

  widgets.toWeb = new LinkLabel(QStringLiteral("lblToWeb"), HomePageAddress(), about);
  QFont webFont = MakeFont(kCourierNew, 13);
  webFont.setUnderline(true);
  widgets.toWeb->SetLook(webFont, kBlue);
  widgets.toWeb->setToolTip(QStringLiteral("Webové stránky"));
  widgets.toWeb->move(textLeft, 122);

  // Trimming drops the line break that may end the text file, which would add an empty line to the
  // label.
  QLabel* summary =
      MakeLabel(about, QStringLiteral("lblLicense"),
                app_assets::readText(QStringLiteral(":/texts/license_summary.txt")).trimmed(),
                MakeFont(kArial, 13), QPoint(16, 156));
  summary->setWordWrap(false);

  QLabel* quickGuide = MakeLabel(about, look.quickGuideLabelName, QStringLiteral("Stručný návod:"),
                                 MakeFont(kArial, 16, Weight::Bold), QPoint(8, 188));

  widgets.shortGuide = MakeReadOnlyBox(content, QStringLiteral("memShortGuide"),
                                       MakeFont(kCourierNew, 13), Wrap::None);
  LoadResourceText(widgets.shortGuide, look.shortGuideResource);
  LabelBox(widgets.shortGuide, quickGuide);

  // Created with `content` as its parent, the layout installs itself there, so `content` must not
  // have a layout yet.
  auto* layout = new QVBoxLayout(content);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(about);
  // The guide has its own row so that the left margin of 8 indents it alone and the block above
  // still starts at the edge.
  auto* guideRow = new QHBoxLayout();
  guideRow->setContentsMargins(8, 0, 0, 0);
  guideRow->addWidget(widgets.shortGuide);
  // Stretch 1 gives the guide all the height that the fixed block leaves.
  layout->addLayout(guideRow, 1);
  return widgets;
}

}  // namespace shell
