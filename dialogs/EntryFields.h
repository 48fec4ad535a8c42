#pragma once
// The controls the two table-entry dialogs build alike: right-aligned labels, fields in Arial at
// 15 pixels, and the OK and Abandonner buttons with their glyphs in MS Sans Serif at 13 pixels.
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace wex {

QLabel* FieldLabel(const char* name, const QString& text, QWidget* parent);
QLineEdit* FieldEdit(const char* name, QWidget* parent);
void UseFieldFont(QWidget* field);
QPushButton* OkButton(const char* name, QWidget* parent);
QPushButton* AbandonButton(int lang, QWidget* parent);  // "AbanButton"

// Code fields as wide as the longest code text, "H1234L5678", in the field font.
void FitCodeText(QWidget* field);
// Number fields as wide as four wide characters and the spin buttons.
void FitNumber(QWidget* field);

}  // namespace wex
