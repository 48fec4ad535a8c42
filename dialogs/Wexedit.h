#pragma once
// Wexedit: the dialog that creates, changes or clears one entry of the transmitter table.
#include <QDialog>
#include <QString>

#include "dialogs/CodeFields.h"
#include "model/Configuration.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace wex {

class TEditForm : public QDialog {
    Q_OBJECT
public:
    // Edits Transmitters[number] (1..500) of `config`; hints go to `hint`, refusals to `prompter`.
    TEditForm(QWidget* parent, Configuration& config, int number, int lang, Prompter& prompter, HintSink hint);

    QGroupBox* EditGroup;
    QLabel* TypLabel;
    QComboBox* TypeTXCombo;
    QLabel* CodeLabel;
    QLineEdit* CodeEdit;
    QLabel* NCodeLabel;
    QLineEdit* NCodeEdit;
    QLabel* FloorLabel;
    QSpinBox* FloorEdit;
    QLineEdit* EditNumZ;
    QLabel* RoomLabel;
    QSpinBox* RoomEdit;
    QLabel* BedLabel;
    QSpinBox* BedEdit;
    QLabel* PagLabel;
    QSpinBox* PagerEdit;
    QPushButton* EditOK;
    QPushButton* AbanButton;

public slots:
    void TypeTXComboChange(int index);
    // Stores the entry, clears it when no code is given, or refuses a code in use and stays open.
    void EditOKClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildLayout();
    void ShowNumbering(const TIOBuffer& image);
    void ShowEntry(const TransmitterRecord& entry);
    std::optional<int> SelectedType() const;
    void StoreEntry(int code);

    Configuration& config_;
    int number_;
    int lang_;
    Prompter& prompter_;
    HintSink hint_;
    CodeFields* code_;
    // What the dialog shows: confirmed as it opened, it stores nothing, so that the entry keeps
    // what the boxes cannot show (a field not set, a value beyond a box's range).
    struct Shown {
        std::optional<int> type, code;
        int floor = 0, room = 0, bed = 0, pager = 0;
        QString extNumber;
        bool operator==(const Shown&) const = default;
    } shown_;
    Shown Showing() const;
    bool selectAllOnClick_ = true;  // the first click into EditNumZ selects its text
};

// Shows the dialog for Transmitters[number] until it is closed; true when OK changed the image.
bool EditTransmitter(QWidget* parent, Configuration& config, int number, int lang, Prompter& prompter, HintSink hint);

}  // namespace wex
