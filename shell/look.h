#pragma once

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QString>

class QLabel;
class QWidget;

// Fonts, colours and small widget helpers shared by both windows. Fonts are
// named by their usual faces (Arial, Arial Narrow, Courier New); fontconfig
// resolves them to the metric-compatible faces installed on the machine.
namespace shell {

inline const QString kArial = QStringLiteral("Arial");
inline const QString kArialNarrow = QStringLiteral("Arial Narrow");
inline const QString kCourierNew = QStringLiteral("Courier New");

inline constexpr QColor kWhite{255, 255, 255};
// Dark enough for text on the white and light link bars (4.8:1 and more).
inline constexpr QColor kTeal{0, 100, 100};
// The selected item of a list, white text on blue (6.5:1).
inline constexpr QColor kSelection{0, 95, 170};
inline constexpr QColor kBlue{0, 0, 255};
inline constexpr QColor kDisabledLink{150, 160, 160};

enum class Weight { Normal, Bold };

// A font of the given face and pixel height.
QFont MakeFont(const QString& family, int pixelSize, Weight weight = Weight::Normal);

// Gives `widget` the selection colours above: white on kSelection. Menus
// are windows of their own and take no colours from the window they belong
// to, so each gets them too.
void UseSelectionColours(QWidget* widget);

// Gives `widget` an opaque background of `colour`.
void FillBackground(QWidget* widget, const QColor& colour);

// A plain child panel with an object name; opaque when a colour is given.
QWidget* MakePanel(QWidget* parent, const QString& name);
QWidget* MakePanel(QWidget* parent, const QString& name, const QColor& colour);

// A label sized to its text, placed at `pos` of its parent.
QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, const QFont& font,
                  const QPoint& pos, const QColor& colour = QColor());

}  // namespace shell

class QMargins;

namespace shell {

// Lets `child` fill `container`, inside `margins`.
void FillWith(QWidget* container, QWidget* child, const QMargins& margins);

}  // namespace shell
