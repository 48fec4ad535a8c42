#include "ui/pages/TableGridScale.h"

#include <QApplication>
#include <QFont>
#include <cmath>

namespace wex {
namespace {

constexpr double kProgramPointSize = 9;

}  // namespace

double GridFontScale() {
    const double points = QApplication::font().pointSizeF();
    return points > 0 ? points / kProgramPointSize : 1;
}

int ShownGridSize(int stored, double scale) { return static_cast<int>(std::lround(stored * scale)); }

int UnscaledGridSize(int shown, double scale) { return static_cast<int>(std::lround(shown / scale)); }

// Dividing alone may land one off below 9 pt, where several stored sizes show alike.
int StoredGridSize(int shown, int stored, double scale) {
    return shown == ShownGridSize(stored, scale) ? stored : UnscaledGridSize(shown, scale);
}

}  // namespace wex
