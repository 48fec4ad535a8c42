#pragma once
// The session: the configuration a user works on (image, snapshot, file name), the program
// settings, the undo history, the controller link and the programming session, and every command
// on them. It shows nothing itself: the window listens to its signals and asks it what is allowed
// now. Every question goes through the Prompter, and none opens inside a handler of the link, of
// a socket or of a timer: those are posted and asked once the handler has returned.
#include <QColor>
#include <QObject>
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
#include "link/qt/SerialLink.h"
#include "model/Configuration.h"
#include "model/Settings.h"
#include "report/Wexprint.h"
#include "report/qt/ReportPainter.h"
#include "widgets/Prompter.h"

class QTimer;

namespace wex {

class BusyCursor;
class UndoHistory;

// The default printer as the print system told it.
struct PrinterLookup {
    enum class Answer { Printer, NoPrinter, NoAnswer };
    Answer answer = Answer::NoAnswer;
    QString name{};
    bool accepting = true;  // its queue takes jobs
    bool stopped = false;   // it holds them until it is started
};

// What the queue did with a job handed to it.
struct PrintOutcome {
    bool taken = false;
    QString reason{};  // why it was not, as the print system said; may be empty
};

// What the session needs that is a widget or a device: the settings dialog and the printer. The
// window gives it one.
class SessionDialogs {
public:
    virtual ~SessionDialogs() = default;
    // The settings dialog; true when the user confirmed it, which changed `settings`.
    virtual bool EditSettings(ProgramSettings& settings) = 0;
    // The default printer, waited for about a second at most, the window running meanwhile.
    virtual PrinterLookup FindPrinter() = 0;
    // Hands the report, titled `report.title`, to the queue `printer` off the window's thread:
    // `progress` for each page, then `done`, follow on the window's thread.
    virtual void Print(const report::Report& report, const QString& printer, report::PageProgress progress,
                       std::function<void(const PrintOutcome&)> done) = 0;
    // The pages as they will print, until the user closes the preview (printing from it if asked).
    virtual void Preview(const report::Report& report) = 0;
};

// The one answer to "what may the user do now", for the commands and the controls alike.
struct Allowed {
    bool exchange = false;  // Read, Program, Verify, Set clock: the controller answers and nothing runs
    bool replace = false;   // New, Open, recent files, CSV import, the settings: nothing fills or sends the image
    bool edit = false;      // every control that writes the image, undo and redo
    bool files = false;     // the File menu: no report is being printed
    bool close = false;     // the program may end
    bool operator==(const Allowed&) const = default;
};

class Session : public QObject, public LinkView {
    Q_OBJECT
public:
    // The link is made on the session's configuration and settings, with the session as its view.
    using LinkMaker = std::function<std::unique_ptr<SerialLink>(Configuration&, ProgramSettings&, LinkView&)>;
    // The rules by which an image is adjusted to what the pages can show on a controller type.
    using DisplayRules = std::function<void(TIOBuffer& image, int typeZL)>;

    Session(ProgramSettings settings, Prompter& prompter, SessionDialogs& dialogs, DisplayRules rules,
            const LinkMaker& makeLink);
    ~Session() override;

    Configuration& Config() { return config_; }
    ProgramSettings& Settings() { return settings_; }
    ConfigFiles& Files() { return files_; }
    SerialLink& Link() { return *link_; }
    LinkEngine& Engine();
    UndoHistory& History() { return *history_; }
    int Lang() const { return settings_.Lang; }
    // The programming with its backup and check, while it runs: which exchange of how many.
    int Step() const { return programming_->Step(); }
    int Steps() const { return programming_->Steps(); }

    Allowed Allows() const;
    bool Printing() const { return printing_; }
    void SetPrinting(bool printing);
    // A read, a verification, a clock setting, or a programming from its backup to its check.
    bool ExchangeRunning() const;

    // The commands. Each does nothing while an exchange or a printing runs; the controller
    // commands stop at the type check while no controller answers.
    void New();
    void Open();
    void OpenBackup();  // the open dialog in the folder of the controller backups
    void Save();        // to the current file, or through Save As when there is none
    void SaveAs();
    void OpenRecent(int tag);  // 1 or 2
    void Compare();
    void ExportCsv();
    void ImportCsv();
    void Print();
    void PrintPreview();
    void ExportPdf();  // into a PDF file the user chooses, printer or not
    void Read();
    void Program();
    void Verify();
    void SetClock();
    void SelectPort(int port);  // 1..4, 0 = none
    void EditSettings();
    // A file from the desktop: opened as Open does, once no question, dialog, printing or
    // exchange is in the way. Of several files, the last one handed over opens.
    void OpenFromDesktop(const QString& path);
    // The save-changes question, the settings written, the port closed, the program ended.
    void Close();

    // Runs `question` once the handler in which it was raised has returned.
    void Post(std::function<void()> question);

    // LinkView: what the link tells, passed on to the window as signals.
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

signals:
    void imageReplaced();     // redraw everything from the image
    void fileNameChanged();   // the current file's name, or none
    void stampsChanged();     // the modification and programming stamps of the image
    void datesCleared();      // a fresh image has no stamps to show
    void allowedChanged();
    void languageChanged();
    void message(const QString& text);  // the message panel
    void cableStatusChanged(const QString& text, const QColor& colour);
    void progressMarked();  // one more mark behind the cable status
    void progressChanged(int done, int total, const QString& format);
    void traceLine(const QString& line);

private:
    // The checks before programming.
    bool CheckZLType();
    void CheckNumberOfAckTXAgainstZL();
    void CheckZLVersionForNewParams();
    void Renew();       // a fresh image and a fresh history
    void FreshImage();  // a fresh image, unnamed
    // A read into the configuration has ended: its step, from the image it replaced.
    void RecordRead();
    void AskSaveChanges();
    bool Load(const std::string& path);
    bool LoadFromDesktop(const QString& path);
    void AfterOpen(bool loaded);  // a failed or cancelled load leaves a fresh configuration
    void SaveOrSaveAs();
    void SaveAsOnly();
    void AfterSave();
    bool Succeeded(const FileResult& result);  // shows the failure
    void CheckTransmittersAgainstTXs(int usedTransmitters);
    void TellAllowed();
    std::optional<std::string> ChooseOtherFile(Prompter::OtherFile kind);
    void ShowVerification();
    void ShowDifferences(const char* heading, const std::vector<FieldDifference>& differences);
    void StartProgrammingSession(int usedTransmitters);
    std::string SaveControllerBackup(const TIOBuffer& copy);
    void ShowProgrammingOutcome(const SessionOutcome& outcome);
    std::optional<QString> AskReportFile();
    report::Report BuildCurrentReport();
    void WriteReportPdf(const report::Report& report, const QString& pdf);
    void PrintOn(const report::Report& report, const PrinterLookup& printer);
    void ShowPrintOutcome(const PrinterLookup& printer, const PrintOutcome& outcome);
    void ShowPageProgress(int page);
    void OpenDesktopFile();

    Configuration config_;
    ProgramSettings settings_;
    ConfigFiles files_;
    Prompter& prompter_;
    SessionDialogs& dialogs_;
    UndoHistory* history_;
    std::unique_ptr<SerialLink> link_;
    std::unique_ptr<ProgrammingSession> programming_;
    bool printing_ = false;
    std::unique_ptr<BusyCursor> printCursor_;  // while a job is painted and handed to its queue
    bool busy_ = false;
    bool linkUp_ = false;  // the controller answers on the open port
    CableStatus cableStatus_ = CableStatus::NoPort;  // the port panel's state, told again in another language
    std::string zlClock_;
    Allowed told_;         // what the window was last told
    QString desktopFile_;  // waiting for what is in the way to end
    QTimer* desktopRetry_;
    std::optional<TIOBuffer> readFrom_;  // the configuration a read is replacing, while it runs
    TIOBuffer controllerRead_;        // what the controller holds, read by Verify
    ProgrammingTarget verifyTarget_;  // the controller and settings that read ran with
};

}  // namespace wex
