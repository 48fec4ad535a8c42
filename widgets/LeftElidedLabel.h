#pragma once
// A label that, when its text is too wide, shows the end of it behind an ellipsis: a path keeps
// its file name in view. text() stays the whole text.
#include <QFontMetricsF>
#include <QLabel>
#include <QPainter>
#include <QRect>
#include <QString>
#include <cmath>

namespace wex {

class LeftElidedLabel : public QLabel {
public:
    using QLabel::QLabel;

    QString ShownText() const { return fontMetrics().elidedText(text(), Qt::ElideLeft, TextArea().width()); }
    // The width at which `text` shows whole: its advance has fractions of a pixel.
    int WidthFor(const QString& text) const {
        return static_cast<int>(std::ceil(QFontMetricsF(font()).horizontalAdvance(text))) + width() - TextArea().width();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        drawFrame(&painter);
        painter.drawText(TextArea(), static_cast<int>(alignment()), ShownText());
    }

private:
    // As QLabel places its text: inside the frame and margin, indented by half an "x" in a frame.
    QRect TextArea() const {
        const int indentation = indent() >= 0 ? indent() : frameWidth() > 0 ? fontMetrics().horizontalAdvance('x') / 2 : 0;
        const int inset = margin() + indentation;
        return contentsRect().adjusted(inset, margin(), -inset, -margin());
    }
};

}  // namespace wex
