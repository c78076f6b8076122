#pragma once

#include <QColor>
#include <algorithm>
#include <cmath>

namespace gui_test {

// The contrast ratio of two colours as WCAG defines it, from 1 (the same
// luminance) to 21 (black on white); text needs 4.5 or more.
inline double RelativeLuminance(const QColor& colour) {
  const auto channel = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
  return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
}

inline double ContrastRatio(const QColor& a, const QColor& b) {
  const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace gui_test
