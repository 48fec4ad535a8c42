#include "dialogs/EntryFields.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

#include "lang/Wexlang.h"
#include "widgets/Named.h"

namespace wex {
namespace {

constexpr int kFramePadding = 12;  // a line edit's frame and inner margins

void SetFont(QWidget* widget, const char* family, int pixels) {
    QFont font(family);
    font.setPixelSize(pixels);
    widget->setFont(font);
}

QPushButton* GlyphButton(const char* name, QStyle::StandardPixmap glyph, const QString& text, QWidget* parent) {
    auto* button = Named<QPushButton>(name, parent->style()->standardIcon(glyph), text, parent);
    SetFont(button, "MS Sans Serif", 13);
    return button;
}

}  // namespace

QLabel* FieldLabel(const char* name, const QString& text, QWidget* parent) {
    auto* label = Named<QLabel>(name, text, parent);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

QLineEdit* FieldEdit(const char* name, QWidget* parent) {
    auto* edit = Named<QLineEdit>(name, parent);
    UseFieldFont(edit);
    return edit;
}

void UseFieldFont(QWidget* field) { SetFont(field, "Arial", 15); }

QPushButton* OkButton(const char* name, QWidget* parent) {
    return GlyphButton(name, QStyle::SP_DialogOkButton, "&OK", parent);
}

QPushButton* AbandonButton(int lang, QWidget* parent) {
    return GlyphButton("AbanButton", QStyle::SP_DialogCancelButton, QString::fromUtf8(lang::Settings(lang).AbanButton),
                       parent);
}

void FitCodeText(QWidget* field) {
    field->setFixedWidth(field->fontMetrics().horizontalAdvance("H1234L5678") + kFramePadding);
}

void FitNumber(QWidget* field) {
    field->setFixedWidth(field->fontMetrics().horizontalAdvance("WWWW") + 2 * kFramePadding);
}

}  // namespace wex
