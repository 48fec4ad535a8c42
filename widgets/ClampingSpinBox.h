#pragma once
// A spin box that takes every key: what is typed is brought within the bounds when the box is left
// (above the maximum the maximum, below the minimum the minimum, and text that is no number reads
// as 0), so no digit typed is dropped on the way.
#include <QSpinBox>
#include <algorithm>

namespace wex {

class ClampingSpinBox : public QSpinBox {
public:
    using QSpinBox::QSpinBox;

    QValidator::State validate(QString& input, int&) const override {
        bool number = false;
        const int value = input.trimmed().toInt(&number);
        return number && value >= minimum() && value <= maximum() ? QValidator::Acceptable : QValidator::Intermediate;
    }

    void fixup(QString& input) const override { input = textFromValue(valueFromText(input)); }

    int valueFromText(const QString& text) const override {
        bool number = false;
        const QString digits = text.trimmed();
        long long value = digits.toLongLong(&number);
        // A run of digits too long for a number is still above every maximum.
        if (!number) value = !digits.isEmpty() && std::all_of(digits.begin(), digits.end(), [](QChar c) { return c.isDigit(); })
                                 ? maximum()
                                 : 0;
        return static_cast<int>(std::clamp<long long>(value, minimum(), maximum()));
    }
};

}  // namespace wex
