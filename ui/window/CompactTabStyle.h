#pragma once
// The application's style with narrow tab margins: the notebook's captions carry their own blanks,
// and all seven tabs must fit the fixed width of the window.
#include <QProxyStyle>

namespace wex {

class CompactTabStyle : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        if (metric == PM_TabBarTabHSpace) return kTabMargin;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }

private:
    static constexpr int kTabMargin = 6;
};

}  // namespace wex
