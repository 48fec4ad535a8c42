#pragma once
// The transmitter table page: TXGrid, its pop-up menu EditPopup, the New, Edit and Delete buttons
// and the arrows to the ends of the list.
#include "ui/pages/TablePage.h"

class QAction;
class QMenu;
class QPushButton;

namespace wex {

class FindBar;
class TableGrid;
struct BulkChange;

class TransmittersPage : public TablePage {
    Q_OBJECT
public:
    TransmittersPage(Configuration& config, ProgramSettings& settings, Prompter& prompter, QWidget* parent = nullptr);

    // Headers, cells, captions and button enabling from the image, in the interface language.
    void Display();
    // The widths of grid columns 1 to 6 into the settings.
    void StoreColumnWidths();

    TableGrid* TXGrid;
    QPushButton* NewTxButton;
    QPushButton* EditButton;
    QPushButton* DelButton;
    QPushButton* UpButton;
    QPushButton* DownButton;
    QMenu* EditPopup;
    QAction* NewPopup;
    QAction* EditTXPopup;
    QAction* InsertPopup;
    QAction* DelTXpopup;
    QAction* CompactPopup;
    QAction* SortNoPopup;
    QAction* SortIDPopup;
    QAction* SortGrpPopup;
    QAction* ColSizePopup;
    FindBar* Find;  // FindLabel, FindEdit, FindColumnCombo

public slots:
    void NewTxButtonClick();
    void EditButtonClick();
    void DelButtonClick();
    void InsertPopupClick();
    void CompactPopupClick();
    void SortNoPopupClick();
    void SortIDPopupClick();
    void SortGrpPopupClick();
    void ColSizePopupClick();
    void UpButtonClick();
    void DownButtonClick();
    void EditPopupPopup();                     // captions and enabling as the menu opens
    void TXGridRowMoved(int from, int to);     // rows 1-based, as dragged in the number column
    // The commands on the selected rows (TransmittersPageMany.cpp). Delete asks once for all of
    // them; Copy puts them on the clipboard as the CSV export writes them; Paste takes rows from
    // it into the table; Change selected sets one field of them all.
    void CopyClick();
    void PasteClick();
    void PasteText(const QString& text);
    void ChangeSelectedClick();
    void ChangeSelected(const BulkChange& change);
    bool AnySelectedUsed() const;

private:
    void Layout();
    void BuildPopup();
    int Rows() const;  // transmitters shown: the configured number
    bool SelectedUsed() const;
    void EnableButtons();
    void DeleteSelected();
    void ApplyFindLanguage();
    void OpenEditor(int row);
    void RunTableOperation(const char* caption, const std::function<void(TIOBuffer&)>& operation);
    const char* SortNoCaption() const;
    void ApplyColumnWidths();
    void SectionMoved(int logical, int oldVisual, int newVisual);

    bool revertingMove_ = false;
    const double columnScale_;  // the font's, for the widths shown and stored
};

}  // namespace wex
