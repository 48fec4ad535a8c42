#pragma once
// Every modal question, message box and file dialog the session and the window raise goes through
// this one interface. The program shows the real dialogs (QtPrompter); tests answer from a script, so no
// test ever waits on a modal window.
#include <QString>
#include <QStringList>
#include <optional>

namespace wex {

// The program's title: the main window's caption and the title of its message boxes.
inline constexpr const char* kProgramTitle = "Wex Zorvalink Programming Software";

class Prompter {
public:
    virtual ~Prompter() = default;

    // The yes/no message dialog (TMessForm): true when its OK button closed it.
    virtual bool Confirm(const QString& caption, const QString& message, const QString& okCaption, bool beep,
                         const QString& cancelCaption) = 0;
    // A confirmation box with OK and Cancel: true on OK.
    virtual bool ConfirmOkCancel(const QString& title, const QString& message) = 0;
    // Plain message box.
    virtual void Information(const QString& title, const QString& message) = 0;
    // Error box with an OK button.
    virtual void Error(const QString& title, const QString& message) = 0;
    // Message box with the exclamation icon and an OK button: an entry refused.
    virtual void Warning(const QString& title, const QString& message) = 0;
    // The access-code prompt: true when exactly `accessCode` was typed and confirmed.
    virtual bool AccessCode(int lang, const QString& accessCode) = 0;

    // The open and save dialogs, starting in `folder`: the chosen path, or nothing when cancelled.
    virtual std::optional<QString> OpenFileName(int lang, const QString& folder) = 0;
    virtual std::optional<QString> SaveFileName(int lang, const QString& folder) = 0;
    // The other file dialogs: the file to compare with, the CSV to import, the CSV to export to,
    // the controller backup to open (newest first).
    enum class OtherFile { Compare, CsvImport, CsvExport, Backup };
    virtual std::optional<QString> OtherFileName(OtherFile kind, int lang, const QString& folder) = 0;
    // The PDF file for the report where the system has no printer, starting in `folder` with
    // `suggestedName` filled in: the chosen path, or nothing when cancelled.
    virtual std::optional<QString> ReportFileName(int lang, const QString& folder, const QString& suggestedName) = 0;
    // Asked when the chosen save target exists: true to overwrite it.
    virtual bool Overwrite(int lang, const QString& path) = 0;

    // The clock dialog: true when the user chose to set the controller clock.
    virtual bool SetDateAndTime(int lang) = 0;
    // Refreshes the two clocks of the clock dialog while it is open.
    virtual void ShowClocks(const QString& pcTime, const QString& zlClock) = 0;

    // The differences a comparison found, below `heading`.
    virtual void ShowDifferences(int lang, const QString& heading, const QStringList& lines) = 0;

    // The information sound.
    virtual void Beep() = 0;
};

}  // namespace wex
