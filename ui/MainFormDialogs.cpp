// The dialogs the main window opens without a question: about box, project notes, trace window.
#include <QLabel>

#include "dialogs/WexAbout.h"
#include "dialogs/Wexuser.h"
#include "link/qt/WexTrace.h"
#include "ui/Wexmain.h"

namespace wex {

void TMainForm::AboutClick() { ShowAbout(this, Lang()); }

// The dialog writes its hints into MessPanel; the file name comes back afterwards.
void TMainForm::NoteButtonClick() {
    EditNotes(this, config_, Lang(), [this](const QString& text) { MessPanel->setText(text); });
    ShowMessFileName();
}

void TMainForm::Image1DblClick() {
    if (trace_) trace_->show();
}

}  // namespace wex
