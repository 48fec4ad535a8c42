#pragma once
// The program's Prompter: the real dialogs and message boxes, shown over the main window.
#include <QPointer>

#include "widgets/Prompter.h"

class QWidget;

namespace wex {

class TFileIOForm;
class TTimeForm;

class QtPrompter : public Prompter {
public:
    // Attached to the main window and the file dialogs once both exist, before the serial link
    // opens its port; until then only the sound is available.
    void Attach(QWidget& parent, TFileIOForm& fileForms);

    bool Confirm(const QString& caption, const QString& message, const QString& okCaption, bool beep,
                 const QString& cancelCaption) override;
    bool ConfirmOkCancel(const QString& title, const QString& message) override;
    void Information(const QString& title, const QString& message) override;
    void Error(const QString& title, const QString& message) override;
    void Warning(const QString& title, const QString& message) override;
    bool AccessCode(int lang, const QString& accessCode) override;
    std::optional<QString> OpenFileName(int lang, const QString& folder) override;
    std::optional<QString> SaveFileName(int lang, const QString& folder) override;
    std::optional<QString> OtherFileName(OtherFile kind, int lang, const QString& folder) override;
    std::optional<QString> ReportFileName(int lang, const QString& folder, const QString& suggestedName) override;
    bool Overwrite(int lang, const QString& path) override;
    bool SetDateAndTime(int lang) override;
    void ShowClocks(const QString& pcTime, const QString& zlClock) override;
    void ShowDifferences(int lang, const QString& heading, const QStringList& lines) override;
    void Beep() override;

private:
    QWidget* parent_ = nullptr;
    TFileIOForm* fileForms_ = nullptr;
    QPointer<TTimeForm> clockDialog_;  // set while the clock dialog is open
};

}  // namespace wex
