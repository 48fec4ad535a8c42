#pragma once
// Dialogs wide enough for their caption: a window frame cuts the caption to the window's width less
// its icon and buttons, and a dialog laid out for its controls alone can be narrower than its
// caption in one of the languages.
#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QStyle>
#include <QWidget>
#include <algorithm>

namespace wex {

// The width a window needs to show its whole caption. Frames draw it bold in the desktop's title
// font, which Qt knows as the system's title font or the title bar's: the wider of the two is
// taken. Beside it sit the window icon and the buttons to minimise, maximise and close (some frames
// show all three on a fixed-size window), each about as wide as the title bar is high, with gaps and
// margins worth one more.
inline int CaptionMinimumWidth(const QWidget* window) {
    int text = 0, barHeight = window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window);
    for (QFont font : {QApplication::font("QMdiSubWindowTitleBar"), QFontDatabase::systemFont(QFontDatabase::TitleFont)}) {
        font.setBold(true);
        const QFontMetrics metrics(font);
        text = std::max(text, metrics.horizontalAdvance(window->windowTitle()));
        barHeight = std::max(barHeight, metrics.height());
    }
    constexpr int kFrameItems = 4;
    return text + (kFrameItems + 1) * barHeight;
}

// Fixes the window at the size its layout asks for, widened to its caption's needs. Call it once
// the caption and every control's text are set.
inline void FixSizeForCaption(QWidget* window) {
    const QSize hint = window->sizeHint();
    window->setFixedSize(std::max(hint.width(), CaptionMinimumWidth(window)), hint.height());
}

}  // namespace wex
