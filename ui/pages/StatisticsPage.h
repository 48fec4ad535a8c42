#pragma once
// The Statistics page: what the tables hold, the date box, the controller version box, the project
// notes button and the picture whose double click reveals the trace window.
#include <QWidget>
#include <string>

#include "model/IOBuffer.h"

class QGroupBox;
class QLabel;
class QPushButton;

namespace wex {

class StatisticsPage : public QWidget {
    Q_OBJECT
public:
    explicit StatisticsPage(QWidget* parent = nullptr);

    void ApplyLanguage(int lang);
    void DisplayNoteButton(int lang);
    // The counters of the transmitter, slave and acknowledgement tables, with their captions.
    void DisplayCounters(int lang, const TIOBuffer& image);
    // Empties the date labels whose date is 0 (the others are written by the file and link commands).
    void DisplayDates(const TIOBuffer& image);
    // `zlVersion` is empty while no controller is known.
    void DisplayVersion(int lang, const std::string& zlVersion);

    // Date and time of the stamp, when it is set.
    void ShowModified(const TIOBuffer& image, bool usDates);
    void ShowProgrammed(const TIOBuffer& image, bool usDates);
    void ClearDates();

    QGroupBox* StatsGroup;
    QLabel* TXLabel;
    QLabel* K53Label;
    QLabel* K53Stats;
    QLabel* FeuLabel;
    QLabel* FeuStats;
    QLabel* R26Label;
    QLabel* R26Stats;
    QLabel* TotalLabel;
    QLabel* TotalStats;
    QLabel* SlLabel;
    QLabel* ActLabel;
    QLabel* ActStats;
    QLabel* InaLabel;
    QLabel* InaStats;
    QLabel* QuitLabel;
    QLabel* PreLabel;
    QLabel* QuitStats;
    QGroupBox* DateGroup;
    QLabel* ModLabel;
    QLabel* ModLabelData;
    QLabel* ProgLabel;
    QLabel* ProgLabelData;
    QGroupBox* ZLVersionGroup;
    QLabel* ZLVersionLabel;
    QPushButton* NoteButton;
    QLabel* Image1;

signals:
    void Image1DblClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildStatsGroup();
};

}  // namespace wex
