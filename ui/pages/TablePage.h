#pragma once
// What the transmitter and acknowledgement pages share: the image they edit, the settings that size
// them, the delete question, and the signals by which they ask the main window to redraw.
#include <QString>
#include <QWidget>
#include <functional>

#include "dialogs/CodeFields.h"
#include "model/Configuration.h"
#include "model/Settings.h"

namespace wex {

class Prompter;

class TablePage : public QWidget {
    Q_OBJECT
public:
    TablePage(const char* name, Configuration& config, ProgramSettings& settings, Prompter& prompter,
              QWidget* parent);

signals:
    void Redisplay();                 // the image changed: redraw the window
    void EditorClosed();              // an entry dialog closed: redraw and show the file name again
    void Hint(const QString& text);   // a dialog's hint for MessPanel

protected:
    int Lang() const { return settings_.Lang; }
    // The yes/no question "Supprimer cette entrée ?" titled `title` and the row number.
    bool ConfirmDelete(const char* title, int row);
    // The step of that deletion as the undo history names it: "Delete Transmitter No  12".
    QString DeleteStep(const char* title, int row) const;
    // One step of the undo history named `caption`, then the redraw.
    void ChangeAndRedisplay(const QString& caption, const std::function<void(TIOBuffer&)>& edit);
    HintSink Hints();

    Configuration& config_;
    ProgramSettings& settings_;
    Prompter& prompter_;
};

}  // namespace wex
