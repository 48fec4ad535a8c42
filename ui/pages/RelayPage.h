#pragma once
// The relay units page: the state of each slave unit, for display only.
#include <QWidget>

#include "model/Configuration.h"
#include "model/Settings.h"

class QPushButton;

namespace wex {

class TableGrid;

class RelayPage : public QWidget {
    Q_OBJECT
public:
    RelayPage(const Configuration& config, const ProgramSettings& settings, QWidget* parent = nullptr);

    void Display();

    TableGrid* SlaveGrid;
    QPushButton* SlaveUpButton;
    QPushButton* SlaveDownButton;

public slots:
    void SlaveUpButtonClick();
    void SlaveDownButtonClick();

private:
    int Rows() const;
    void EnableButtons();
    void FitNumberColumn();

    const ProgramSettings& settings_;
};

}  // namespace wex
