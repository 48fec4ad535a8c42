#pragma once
// The radio code of an entry in the two fields it may be typed into, kept in step: CodeEdit in
// decimal, NCodeEdit in switch notation. Leaving a field rewrites both from the code it gave.
// Shared by the transmitter and the acknowledgement transmitter dialogs.
#include <QObject>
#include <QPalette>
#include <QString>
#include <functional>
#include <optional>

class QLineEdit;

namespace wex {

class Prompter;

// Where a dialog writes the hint of the field that gained the focus (the main window's MessPanel).
using HintSink = std::function<void(const QString&)>;

class CodeFields : public QObject {
    Q_OBJECT
public:
    CodeFields(QLineEdit* codeEdit, QLineEdit* nCodeEdit, int lang, HintSink hint, QObject* parent);

    // The type whose code range and notation apply; none disables both fields.
    void SetType(std::optional<int> type);
    // Both fields from `code`, which becomes the current code; none empties them.
    void Show(std::optional<int> code);
    std::optional<int> Code() const { return code_; }
    std::optional<int> Type() const { return type_; }
    // A field typed into but not left yet (OK pressed with Enter) counts as left.
    void Commit();
    // The focus to the decimal code with its text selected, so a code is corrected by typing over it.
    void SelectCode();

public slots:
    void CodeEditExit();
    void NCodeEditExit();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void LeaveIfEdited(QLineEdit* field);

    QLineEdit* codeEdit_;
    QLineEdit* nCodeEdit_;
    int lang_;
    HintSink hint_;
    std::optional<int> type_;
    std::optional<int> code_;
    QPalette normalPalette_;
};

// The box that refuses a code already held by entry `duplicate` (a FindDuplicateCode result).
void RefuseDuplicate(Prompter& prompter, int lang, int duplicate);

}  // namespace wex
