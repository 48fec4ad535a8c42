#pragma once
// Wexmain: the one main window. It owns the configuration image, the program settings and the
// file side of the configuration, shows the image on the notebook pages, and runs the file and
// controller commands. Every command ends by redrawing from the image (DisplayConfiguration).
#include <QMainWindow>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "files/Compare.h"
#include "files/Wexfile.h"
#include "link/LinkEngine.h"
#include "link/ProgrammedImage.h"
#include "link/ProgrammingSession.h"
#include "model/Configuration.h"
#include "model/Settings.h"
#include "ui/QtTranslations.h"
#include "widgets/LeftElidedLabel.h"
#include "widgets/Prompter.h"

class QAction;
class QCloseEvent;
class QLabel;
class QMenuBar;
class QMenu;
class QProgressBar;
class QStatusBar;
class QTabWidget;
class QTimer;

namespace wex {

class AckPage;
class AdvancedPage;
class FilterPage;
class GeneralPage;
class RelayPage;
class SerialLink;
class StatisticsPage;
class TTrace;
class TransmittersPage;
class UndoHistory;

class TMainForm : public QMainWindow, public LinkView {
    Q_OBJECT
public:
    // The start-up sequence on the settings read from the settings file: image, language, first
    // page, redraw.
    TMainForm(ProgramSettings settings, Prompter& prompter);

    // The standing windows created after this one. Until then the controller commands do nothing.
    void Attach(SerialLink& link, TTrace& trace);

    Configuration& Model() { return config_; }
    ProgramSettings& Settings() { return settings_; }
    ConfigFiles& Files() { return files_; }

    // Redraws every page from the image, after the display rules have adjusted it.
    void DisplayConfiguration();
    // The parameter pages: the RS-232 dependent controls, the localisation group, the bounds of
    // the filter fields and the filter preview.
    void RS232CombosChanged();
    void UpdateLocalizationMode();
    void RefreshFilterBoundaries();
    void UpdateFilterPreview();
    void NewConfiguration();
    void ApplyLanguage();
    bool CheckZLType();
    void CheckNumberOfAckTXAgainstZL();
    void CheckZLVersionForNewParams();

    // Set by the report while the printer is busy with it; closing is refused meanwhile.
    bool Printing() const { return printing_; }
    void SetPrinting(bool printing) { printing_ = printing; }

    QMenuBar* MainMenu1;
    QMenu* Fichier;
    QAction* NewFile;
    QAction* OpenFile;
    QAction* OpenBackup;
    QAction* SaveFile;
    QAction* SaveFileAs;
    QAction* CompareFile;
    QAction* ExportCsv;
    QAction* ImportCsv;
    QAction* PrintFile;
    QAction* LastFile1;
    QAction* LastFile2;
    QAction* Exit;
    QMenu* Edition;
    QAction* Undo;
    QAction* Redo;
    QMenu* Commun;
    QAction* ReadZL;
    QAction* WriteZL;
    QAction* VerifyZL;
    QAction* TimeZL;
    QMenu* Config;
    QMenu* CablePortCfg;
    QAction* CableCom1;
    QAction* CableCom2;
    QAction* CableCom3;
    QAction* CableCom4;
    QAction* CableComNone;
    QAction* General;
    QMenu* Help;
    QAction* About;

    QLabel* FileValueLabel;
    QLabel* ZorvalinkTypeLabel;
    QLabel* ZorvalinkTypeValueLabel;
    QTabWidget* MainTabs;
    GeneralPage* GeneralSheet;
    AdvancedPage* AdvancedSheet;
    FilterPage* FilterSheet;
    TransmittersPage* TransmittersSheet;
    AckPage* AckSheet;
    RelayPage* RelaySheet;
    StatisticsPage* StatisticsSheet;
    QStatusBar* MPanelBot;
    LeftElidedLabel* MessPanel;  // a long path shows its end, the whole path is its tooltip
    QLabel* CableComPanel;
    QProgressBar* ExchangeProgress;  // while a read or a programming runs

public slots:
    void FichierClick();  // the File menu opens
    void NewFileClick();
    void OpenFileClick();
    void OpenBackupClick();  // the open dialog in the folder of the controller backups
    void SaveFileClick();
    void SaveFileAsClick();
    void LastFileClick(int tag);
    void CompareFileClick();
    void ExportCsvClick();
    void ImportCsvClick();
    void PrintFileClick();
    void ExitClick();
    void ReadZLClick();
    void WriteZLClick();
    void VerifyZLClick();
    void TimeZLClick();
    void CableComClick(int port);  // 1..4, 0 = none
    void GeneralClick();  // the settings dialog
    void AboutClick();
    void NoteButtonClick();
    void Image1DblClick();
    // A file from the desktop (the command line, or handed over by a second start): the window
    // comes to the front and opens it as Open does. An empty path only brings the window forward.
    void DesktopActivated(const QString& path);
    void OpenFromDesktop(const QString& path);
    void ParametersChanged();  // a control of a parameter page changed the image

public:
    // LinkView: what the controller link shows on this window.
    void ShowCableStatus(CableStatus status, const std::string& zlClock) override;
    void AddProgressMark() override;
    void ShowLinkMessage(LinkMessage message) override;
    void SetBusyCursor(bool busy) override;
    void Beep() override;
    void ShowLinkError(LinkErrorCode code) override;
    void ShowTypeMismatch() override;
    void ShowPortError(const std::string& description) override;
    void EnableLinkCommands(bool enabled) override;
    void ShowClocks(const std::string& pcTime, const std::string& zlClock) override;
    void ConfigurationChanged() override;
    void ProgrammingFinished() override;
    void Trace(const std::string& line) override;
    void ShowProgress(int done, int total) override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildWindow();
    void CentreOnScreen();
    void BuildMenus();
    QMenu* BuildFileMenu();
    QMenu* BuildEditMenu();
    QMenu* BuildProgrammingMenu();
    QMenu* BuildConfigMenu();
    QMenu* BuildHelpMenu();
    void BuildNotebook();
    void BuildStatusBar();
    void ApplyMenuLanguage();
    void ApplyCompareMenuLanguage();
    void ApplyBackupMenuLanguage();

    int Lang() const { return settings_.Lang; }
    void ApplyDisplayRules(TIOBuffer& image) const;
    void ShowParameterValues();
    void EnableParameterControls();
    LinkEngine& Engine();  // only once the link is attached
    void AfterLinkHandler(std::function<void()> show);
    void AskSaveChanges();
    bool Load(const std::string& path);
    // A failed or cancelled load leaves a fresh configuration.
    void AfterOpen(bool loaded);
    void Save();  // to the current file, or through Save As when there is none
    void SaveAs();
    void AfterSave();
    bool Succeeded(const FileResult& result);  // shows the failure
    void ShowFileName();                       // MessPanel and FileValueLabel
    void ShowMessFileName();
    void CheckTransmittersAgainstTXs(int usedTransmitters);
    // A read, a verification, a clock setting, or a programming from its backup to its check.
    bool ExchangeRunning();
    void EnableCommands();  // the link commands and those that replace the image, by ExchangeRunning
    void CloseProgram();
    std::optional<std::string> ChooseOtherFile(Prompter::OtherFile kind);
    void ShowVerification();
    void ShowDifferences(const char* heading, const std::vector<FieldDifference>& differences);
    // Programming with the backup before it and the check after it, as the settings choose.
    void StartProgrammingSession(int usedTransmitters);
    std::string SaveControllerBackup(const TIOBuffer& copy);  // empty when saved, else why not
    void ShowProgrammingOutcome(const SessionOutcome& outcome);
    // The report on the default printer, or into a PDF file chosen by the user where there is none.
    void PrintReport();
    std::optional<QString> AskReportFile();  // also asks before replacing a file
    void OpenDesktopFile();

    Configuration config_;
    ProgramSettings settings_;
    ConfigFiles files_;
    Prompter& prompter_;
    UndoHistory* history_ = nullptr;
    QtTranslations qtTranslations_;
    SerialLink* link_ = nullptr;
    TTrace* trace_ = nullptr;
    bool printing_ = false;
    bool busy_ = false;
    bool linkUp_ = false;  // the controller answers on the open port
    bool closing_ = false;
    QString desktopFile_;  // waiting for the modal window in the way to close
    QTimer* desktopRetry_ = nullptr;
    TIOBuffer controllerRead_;        // what the controller holds, read by Verify Zorvalink
    ProgrammingTarget verifyTarget_;  // the controller and settings that read ran with
    std::unique_ptr<ProgrammingSession> session_;  // once the link is attached
};

}  // namespace wex
