#pragma once
// A list as narrow as its items allow: whichever item is chosen shows whole, in every language and
// font size. Qt's own fit to the contents adds a margin beyond the room the style gives the text,
// which a narrow column of buttons cannot spare.
#include <QComboBox>
#include <QRect>
#include <QSize>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <algorithm>

namespace wex {

class WholeItemsCombo : public QComboBox {
public:
    // Fitting to the contents has Qt ask for the size again whenever the items change.
    explicit WholeItemsCombo(QWidget* parent = nullptr) : QComboBox(parent) { setSizeAdjustPolicy(AdjustToContents); }

    QSize sizeHint() const override { return {WidthForItems(), QComboBox::sizeHint().height()}; }
    QSize minimumSizeHint() const override { return {WidthForItems(), QComboBox::minimumSizeHint().height()}; }

private:
    // The widest item's text and the frame and arrow the style puts around the text; the style
    // draws the text in the edit field less a pixel at each end.
    int WidthForItems() const {
        QStyleOptionComboBox option;
        initStyleOption(&option);
        constexpr int kProbeWidth = 1000;  // any width the frame and arrow fit in
        option.rect = QRect(0, 0, kProbeWidth, height());
        const int text = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this).width();
        int widest = 0;
        for (int i = 0; i < count(); ++i) widest = std::max(widest, fontMetrics().horizontalAdvance(itemText(i)));
        return widest + 2 + kProbeWidth - text;
    }
};

}  // namespace wex
