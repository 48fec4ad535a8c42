// File > Print against a print system of the test's own: a cupsd with its own folders and socket,
// and queues that take jobs, refuse them, are stopped, or are full; and the daemon frozen. The
// window never waits on it for more than about a second, tells which printer took the job, and
// tells a job that was not taken.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <cups/cups.h>
#include <csignal>
#include <functional>

#include "lang/Wexlang.h"
#include "tests/qt/MainFormFixture.h"

namespace wex::testing {
namespace {

// A cupsd run by the test as whoever runs it, listening on a socket in its own folder only.
class PrintDaemon {
public:
    explicit PrintDaemon(const QString& cupsdConf) {
        const QString root = folder_.path();
        for (const char* sub : {"spool", "cache", "state", "log"}) QDir(root).mkpath(sub);
        socket_ = root + "/cups.sock";
        Write("cups-files.conf", QString("ServerRoot %1\nRequestRoot %1/spool\nTempDir %1/spool\nCacheDir %1/cache\n"
                                         "StateDir %1/state\nErrorLog %1/log/error_log\nAccessLog %1/log/access_log\n"
                                         "PageLog %1/log/page_log\nPrintcap %1/printcap\nFileDevice Yes\n")
                                     .arg(root));
        Write("cupsd.conf", QString("Listen %1\nBrowsing Off\nWebInterface No\nDefaultAuthType None\n%2\n"
                                    "<Location />\nOrder allow,deny\nAllow all\n</Location>\n"
                                    "<Policy default>\n<Limit All>\nOrder deny,allow\n</Limit>\n</Policy>\n")
                                .arg(socket_, cupsdConf));
        const QString cupsd = QStandardPaths::findExecutable("cupsd", {"/usr/sbin", "/usr/local/sbin"});
        if (cupsd.isEmpty()) return;
        daemon_.setProcessChannelMode(QProcess::MergedChannels);
        daemon_.start(cupsd, {"-f", "-c", root + "/cupsd.conf", "-s", root + "/cups-files.conf"});
        running_ = daemon_.waitForStarted() && QTest::qWaitFor([&] { return Run("lpstat", {"-r"}) == 0; }, 10'000);
    }
    ~PrintDaemon() {
        if (daemon_.state() == QProcess::NotRunning) return;
        ::kill(static_cast<pid_t>(daemon_.processId()), SIGCONT);
        daemon_.terminate();
        daemon_.waitForFinished(5000);
    }

    bool Running() const { return running_; }
    QString Why() { return QString::fromLocal8Bit(daemon_.readAll()); }
    const QString& Socket() const { return socket_; }

    // One of the daemon's commands (lpadmin, cupsreject, ...), told where the daemon listens.
    int Run(const char* command, const QStringList& arguments) {
        QProcess tool;
        tool.setProcessChannelMode(QProcess::ForwardedChannels);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("CUPS_SERVER", socket_);
        tool.setProcessEnvironment(environment);
        tool.start(QStandardPaths::findExecutable(command, {"/usr/sbin", "/usr/bin"}), arguments);
        if (!tool.waitForFinished(10'000)) return -1;
        return tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1;
    }
    void AddQueue(const QString& name) { ASSERT_EQ(Run("lpadmin", {"-p", name, "-v", "file:///dev/null", "-E"}), 0); }
    void Freeze() { ::kill(static_cast<pid_t>(daemon_.processId()), SIGSTOP); }
    // A job already waiting on `queue`.
    void Submit(const QString& queue) {
        Write("waiting.txt", "waiting\n");
        ASSERT_EQ(Run("lp", {"-d", queue, "-t", "waiting", folder_.filePath("waiting.txt")}), 0);
    }

    // The titles of the jobs of `queue`, in whatever state.
    QStringList Titles(const QString& queue) {
        cupsSetServer(socket_.toLocal8Bit().constData());
        cups_job_t* jobs = nullptr;
        const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, queue.toLocal8Bit().constData(), 0, CUPS_WHICHJOBS_ALL);
        QStringList titles;
        for (int i = 0; i < count; ++i) titles << QString::fromLocal8Bit(jobs[i].title);
        cupsFreeJobs(count, jobs);
        cupsSetServer(nullptr);
        return titles;
    }

private:
    void Write(const char* name, const QString& text) {
        QFile file(folder_.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.toLocal8Bit());
    }

    QTemporaryDir folder_;
    QString socket_;
    QProcess daemon_;
    bool running_ = false;
};

struct QueueCase {
    const char* name;
    const char* cupsdConf;  // lines added to the daemon's configuration
    std::function<void(PrintDaemon&)> prepare;
    QStringList kinds;   // the boxes and dialogs of the command, in order
    const char* text;    // the box's text, or the status bar's
    int jobs;            // of site1.wex on the default queue
};
void PrintTo(const QueueCase& c, std::ostream* os) { *os << c.name; }

class PrintQueueTest : public MainFormTest, public ::testing::WithParamInterface<QueueCase> {
protected:
    void TearDown() override {
        form.reset();  // before the daemon, which a look-up may still be waiting on
        qunsetenv("CUPS_SERVER");
        MainFormTest::TearDown();
    }
};

TEST_P(PrintQueueTest, TellsWhatBecameOfTheJob) {
    const QueueCase& c = GetParam();
    PrintDaemon daemon(c.cupsdConf);
    if (!daemon.Running()) GTEST_SKIP() << "cupsd cannot start here: " << daemon.Why().toStdString();
    qputenv("CUPS_SERVER", daemon.Socket().toLocal8Bit());
    c.prepare(daemon);
    Start();
    TIOBuffer image;
    image.ResetImage(lang::English);
    image.FileVersion.Assign("V5.1");
    WriteFile(FilePath("Site1.wex"), Record(image));
    prompter.fileNames = {FilePath("Site1.wex"), ""};  // then the PDF dialog, if any, is cancelled
    form->OpenFile->trigger();
    prompter.asked.clear();

    form->PrintFile->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !form->Printing(); }, 60'000)) << "the job never ended";
    QTest::qWait(50);  // the box follows once the job's answer has been handled

    EXPECT_EQ(prompter.Kinds(), c.kinds);
    const QString shown = c.kinds.contains("information") ? prompter.asked.front().message : form->MessPanel->text();
    EXPECT_EQ(shown, QString::fromUtf8(c.text));
    if (c.jobs >= 0) {
        EXPECT_EQ(daemon.Titles("Ward").count("site1.wex"), c.jobs);
    }
    EXPECT_TRUE(form->Fichier->menuAction()->isEnabled());
}

void DefaultQueue(PrintDaemon& daemon) {
    daemon.AddQueue("Ward");
    ASSERT_EQ(daemon.Run("lpadmin", {"-d", "Ward"}), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Queues, PrintQueueTest,
    ::testing::Values(
        QueueCase{"Taken", "", DefaultQueue, {}, " Sent to printer Ward", 1},
        QueueCase{"Refusing",
                  "",
                  [](PrintDaemon& daemon) {
                      DefaultQueue(daemon);
                      ASSERT_EQ(daemon.Run("cupsreject", {"Ward"}), 0);
                  },
                  {"information"},
                  "The report could not be printed.\nThe printer Ward does not accept jobs.",
                  0},
        QueueCase{"Stopped",
                  "",
                  [](PrintDaemon& daemon) {
                      DefaultQueue(daemon);
                      ASSERT_EQ(daemon.Run("cupsdisable", {"Ward"}), 0);
                  },
                  {},
                  " Sent to printer Ward, which is stopped: it prints once the printer is started",
                  1},
        QueueCase{"FullAfterTheHandOver",
                  "MaxJobsPerPrinter 1",
                  [](PrintDaemon& daemon) {
                      DefaultQueue(daemon);
                      ASSERT_EQ(daemon.Run("cupsdisable", {"Ward"}), 0);
                      daemon.Submit("Ward");
                  },
                  {"information"},
                  "The report could not be printed.\nThe printer Ward did not take the job: Quota limit reached.",
                  0},
        QueueCase{"NoPrinter",
                  "",
                  [](PrintDaemon&) {},
                  {"information", "report"},
                  "No printer was found: the report goes into a PDF file.",
                  -1},
        QueueCase{"Frozen",
                  "",
                  [](PrintDaemon& daemon) {
                      DefaultQueue(daemon);
                      daemon.Freeze();
                  },
                  {"information", "report"},
                  "The print system does not answer: the report goes into a PDF file.",
                  -1}),
    [](const ::testing::TestParamInfo<QueueCase>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace wex::testing
