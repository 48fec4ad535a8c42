#pragma once
// Wexmain: the one main window. It shows the session (the configuration, its file and the
// controller link) on the notebook pages, its menus and its status bar, and sends the user's
// commands and changes to it. Every control that writes the image follows the session's answer
// to what is allowed now.
#include <QMainWindow>
#include <QString>
#include <array>
#include <functional>
#include <memory>

#include "session/Session.h"
#include "ui/window/QtTranslations.h"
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

namespace wex {

class AckPage;
class AdvancedPage;
class FilterPage;
class GeneralPage;
class ParameterPage;
class PortMenu;
class PrintWorker;
class RelayPage;
class StatisticsPage;
class TTrace;
class TransmittersPage;
class UndoKeys;

// The session's link on the serial port the settings choose.
std::unique_ptr<SerialLink> OpenSerialLink(Configuration& config, ProgramSettings& settings, LinkView& view);

class TMainForm : public QMainWindow, public SessionDialogs {
    Q_OBJECT
public:
    // The start-up sequence on the settings read from the settings file: the session with its
    // image and link, the language, the first page, the redraw.
    TMainForm(ProgramSettings settings, Prompter& prompter, TTrace& trace,
              const Session::LinkMaker& makeLink = OpenSerialLink);
    ~TMainForm() override;

    wex::Session& Session() { return *session_; }
    Configuration& Model() { return config_; }
    ProgramSettings& Settings() { return settings_; }
    ConfigFiles& Files() { return session_->Files(); }
    SerialLink& Link() { return session_->Link(); }

    // Redraws every page from the image, after the display rules have adjusted it.
    void DisplayConfiguration();
    void ApplyLanguage();

    bool Printing() const { return session_->Printing(); }
    void SetPrinting(bool printing) { session_->SetPrinting(printing); }

    // SessionDialogs
    bool EditSettings(ProgramSettings& settings) override;
    PrinterLookup FindPrinter() override;
    void Print(const report::Report& report, const QString& printer, report::PageProgress progress,
               std::function<void(const PrintOutcome&)> done) override;
    void Preview(const report::Report& report) override;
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
    QAction* PrintPreview;
    QAction* ExportPdf;
    QAction* LastFile1;
    QAction* LastFile2;
    QAction* Exit;
    QMenu* Edition;
    QAction* Undo;
    QAction* Redo;
    QAction* FindItem;            // Ctrl+F: the find field of the transmitter or acknowledgement page
    QAction* FindNextItem;        // F3
    QAction* CopyItem;            // Ctrl+C: the transmitter page's selected rows
    QAction* PasteItem;           // Ctrl+V
    QAction* ChangeSelectedItem;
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
    PortMenu* Ports;  // the machine's ports and Find Zorvalink in the same menu
    QAction* FindZL;
    QAction* General;
    QMenu* Help;
    QAction* About;

    QLabel* FileValueLabel;
    QLabel* ZorvalinkTypeLabel;
    QLabel* ZorvalinkTypeValueLabel;
    QTabWidget* MainTabs;
    // The notebook's pages. The first is built with the window, each other one when its tab is
    // first shown or when it is asked for here; until then its tab holds an empty page.
    static constexpr int kPageCount = 7;
    QWidget* Page(int index);  // the page of tab `index`, built if it was not yet
    GeneralPage* GeneralSheet();
    AdvancedPage* AdvancedSheet();
    FilterPage* FilterSheet();
    TransmittersPage* TransmittersSheet();
    AckPage* AckSheet();
    RelayPage* RelaySheet();
    StatisticsPage* StatisticsSheet();
    QStatusBar* MPanelBot;
    LeftElidedLabel* MessPanel;  // a long path shows its end, the whole path is its tooltip
    QLabel* CableComPanel;
    QProgressBar* ExchangeProgress;  // while a read or a programming runs

public slots:
    void FichierClick();  // the File menu opens
    void WriteZLClick();
    void TimeZLClick();
    void ReadZLClick();
    void CableComClick(int port);  // 1..4, 0 = none
    void AboutClick();
    void NoteButtonClick();
    void Image1DblClick();
    // A file from the desktop (the command line, or handed over by a second start): the window
    // comes to the front and the session opens it as Open does. An empty path only brings the
    // window forward.
    void DesktopActivated(const QString& path);
    void OpenFromDesktop(const QString& path);
    void ParametersChanged();  // a control of a parameter page changed the image

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildWindow();
    void CentreOnScreen();
    void BuildMenus();
    QMenu* BuildFileMenu();
    QMenu* BuildEditMenu();
    void AddTableItems();
    void ApplyEditMenuLanguage();
    void EnableTableItems();                      // by the page shown and what the session allows
    TransmittersPage* ShownTransmittersPage();    // the transmitter page when it is the one shown
    void FindClick(bool next);                    // on the acknowledgement page when shown, else on the transmitters'
    QMenu* BuildProgrammingMenu();
    QMenu* BuildConfigMenu();
    QMenu* BuildHelpMenu();
    void BuildNotebook();
    // What the window shows on its pages: the texts of the interface language; the image, after
    // a command or a change of page; the image after a change made on a parameter page; the
    // stamps; the stamps cleared; the enabling by what the session allows; the column widths
    // into the settings at closing.
    enum class PageUpdate { Language, Image, Parameters, Stamps, DatesCleared, Allowed, Closing };
    struct BuiltPage {
        QWidget* page = nullptr;
        std::function<void(PageUpdate)> update;
    };
    // Reaches every page built so far; a page built later is brought up to date as it is built.
    void UpdatePages(PageUpdate update);
    void PageShown(int index);
    BuiltPage MakePage(int index);
    template <class Sheet>
    BuiltPage Bind(Sheet* page);
    void Update(ParameterPage& page, PageUpdate update);
    void Update(AdvancedPage& page, PageUpdate update);
    void Update(TransmittersPage& page, PageUpdate update);
    void Update(AckPage& page, PageUpdate update);
    void Update(RelayPage& page, PageUpdate update);
    void Update(StatisticsPage& page, PageUpdate update);
    void BuildStatusBar();
    void ShowSession();  // connects the window to what the session tells
    void ApplyMenuLanguage();

    int Lang() const { return settings_.Lang; }
    void ShowFileName();  // MessPanel and FileValueLabel
    void ShowMessFileName();
    void ShowCableStatus(const QString& text, const QColor& colour);
    void ShowProgress(int done, int total, const QString& format);
    // The commands and every control that writes the image, by what the session allows now.
    void EnableCommands();

    Prompter& prompter_;
    TTrace& trace_;
    std::unique_ptr<wex::Session> session_;
    Configuration& config_;
    ProgramSettings& settings_;
    UndoKeys* undoKeys_ = nullptr;
    PrintWorker* printWorker_ = nullptr;
    bool closing_ = false;
    std::array<BuiltPage, kPageCount> pages_{};
    QtTranslations qtTranslations_;
};

}  // namespace wex
