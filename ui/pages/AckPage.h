#pragma once
// The remote-acknowledgement transmitters page: TeleQCombo, which switches them on, and their grid.
#include "ui/pages/TablePage.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace wex {

class FindBar;
class TableGrid;

class AckPage : public TablePage {
    Q_OBJECT
public:
    AckPage(Configuration& config, ProgramSettings& settings, Prompter& prompter, QWidget* parent = nullptr);

    void ApplyLanguage();  // AckByAckTxLabel and the No/Yes items of TeleQCombo
    void Display();

    QLabel* AckByAckTxLabel;
    QComboBox* TeleQCombo;
    TableGrid* QuittanceGrid;
    QPushButton* QuiEditButton;
    QPushButton* QuiDelButton;
    FindBar* Find;  // QuiFindLabel, QuiFindEdit: entries by code

public slots:
    void TeleQComboChange(int index);
    void QuiEditButtonClick();
    void QuiDelButtonClick();
    void QuittanceGridClick();

private:
    bool SelectedUsed() const;
    void NewEntry();  // the Insert key: the dialog for the first empty entry
};

}  // namespace wex
