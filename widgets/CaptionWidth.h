#pragma once
// Fixed-size dialogs wide enough for their caption: a window frame cuts the caption to the window's
// width less its icon and buttons, and a dialog laid out for its controls alone can be narrower
// than its caption in one of the languages.
#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QStyle>
#include <QWidget>
#include <algorithm>

namespace wex {

// The frame's share of the caption bar: window icon, the buttons to minimise, maximise and close
// (some frames show all three on a fixed-size window) and their margins.
inline constexpr int kCaptionFrameRoom = 120;

// Frames draw the caption in the system's font, often larger than the program's and bold: the
// program's font, bold and a quarter larger, stands in for it.
inline int CaptionBarWidth(const QString& caption) {
    QFont font = QApplication::font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 1.25);
    return QFontMetrics(font).horizontalAdvance(caption) + kCaptionFrameRoom;
}

// The width a resizable window needs to show its whole caption: the caption in the title bar's
// font, bold as frames mostly draw it, and beside it the window icon and the buttons to minimise,
// maximise and close, each about as wide as the title bar is high in the window's style.
inline int CaptionMinimumWidth(const QWidget* window) {
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    const int barHeight = std::max(window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window),
                                   QFontMetrics(font).height());
    return QFontMetrics(font).horizontalAdvance(window->windowTitle()) + 4 * barHeight;
}

// Fixes the window at the size its layout asks for, widened to its caption's needs. Call it once
// the caption and every control's text are set.
inline void FixSizeForCaption(QWidget* window) {
    const QSize hint = window->sizeHint();
    window->setFixedSize(std::max(hint.width(), CaptionBarWidth(window->windowTitle())), hint.height());
}

}  // namespace wex
