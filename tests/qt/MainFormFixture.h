#pragma once
// The main window under test: offscreen, with a throw-away settings folder, the real serial link
// (no port unless the settings choose one) and a Prompter that answers from a script.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "link/qt/SerialLink.h"
#include "link/qt/WexTrace.h"
#include "tests/qt/DialogTestSupport.h"
#include "widgets/Prompter.h"
#include "ui/window/Wexmain.h"

namespace wex::testing {

// Configuration files as the tests write and read them, byte for byte.
inline QByteArray Record(const TIOBuffer& image) {
    const ImageBytes bytes = EncodeImage(image);
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}

inline void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

inline TIOBuffer ReadRecord(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_EQ(bytes.size(), static_cast<qsizetype>(kImageSize));
    ImageBytes record{};
    std::copy_n(bytes.begin(), std::min<qsizetype>(bytes.size(), kImageSize), record.begin());
    return DecodeImage(record);
}

// One question as the window raised it.
struct Asked {
    QString kind;  // "confirm", "okcancel", "information", "error", "warning", "open", "save", "report", "overwrite",
                   // "clock", "compare", "csvopen", "csvsave", "differences"
    QString title;
    QString message;
};

// Answers are taken in order; a question nobody scripted fails the test and is answered "no".
class ScriptedPrompter : public Prompter {
public:
    std::deque<bool> answers;  // Confirm, ConfirmOkCancel, Overwrite, SetDateAndTime
    QStringList fileNames;     // open, save and report dialogs; "" = cancelled
    QStringList suggestedNames;  // of the report dialogs
    std::vector<Asked> asked;
    std::vector<QString> buttons;  // ok and cancel captions of each Confirm
    int beeps = 0;

    bool Confirm(const QString& caption, const QString& message, const QString& okCaption, bool beep,
                 const QString& cancelCaption) override {
        if (beep) ++beeps;
        buttons.push_back(okCaption + "/" + cancelCaption);
        if (whileConfirmOpen) whileConfirmOpen();
        return Answer("confirm", caption, message);
    }
    std::function<void()> whileConfirmOpen;  // what happens before the user answers
    bool ConfirmOkCancel(const QString& title, const QString& message) override {
        return Answer("okcancel", title, message);
    }
    void Information(const QString& title, const QString& message) override {
        asked.push_back({"information", title, message});
    }
    std::function<void()> whileErrorOpen;  // what happens before the user closes the box
    void Error(const QString& title, const QString& message) override {
        asked.push_back({"error", title, message});
        if (whileErrorOpen) whileErrorOpen();
    }
    void Warning(const QString& title, const QString& message) override {
        asked.push_back({"warning", title, message});
    }
    bool AccessCode(int, const QString&) override { return Answer("accesscode", {}, {}); }
    std::optional<QString> OpenFileName(int, const QString& folder) override { return FileName("open", folder); }
    std::optional<QString> SaveFileName(int, const QString& folder) override { return FileName("save", folder); }
    std::optional<QString> OtherFileName(OtherFile kind, int, const QString& folder) override {
        switch (kind) {
        case OtherFile::Compare: return FileName("compare", folder);
        case OtherFile::CsvImport: return FileName("csvopen", folder);
        case OtherFile::CsvExport: return FileName("csvsave", folder);
        case OtherFile::Backup: return FileName("backup", folder);
        }
        return std::nullopt;
    }
    std::function<void()> whileReportAsked;  // what happens before the user chooses the PDF file
    std::optional<QString> ReportFileName(int, const QString& folder, const QString& suggested) override {
        suggestedNames << suggested;
        if (whileReportAsked) whileReportAsked();
        return FileName("report", folder);
    }
    bool Overwrite(int, const QString& path) override { return Answer("overwrite", path, {}); }
    bool SetDateAndTime(int) override { return Answer("clock", {}, {}); }
    void ShowClocks(const QString&, const QString&) override {}
    void ShowDifferences(int, const QString& heading, const QStringList& lines) override {
        asked.push_back({"differences", heading, lines.join('\n')});
    }
    void Beep() override { ++beeps; }

    QStringList Kinds() const {
        QStringList kinds;
        for (const Asked& a : asked) kinds << a.kind;
        return kinds;
    }

private:
    bool Answer(const QString& kind, const QString& title, const QString& message) {
        asked.push_back({kind, title, message});
        if (answers.empty()) {
            ADD_FAILURE() << "unscripted " << kind.toStdString() << ": " << title.toStdString() << " "
                          << message.toStdString();
            return false;
        }
        const bool answer = answers.front();
        answers.pop_front();
        return answer;
    }
    std::optional<QString> FileName(const QString& kind, const QString& folder) {
        asked.push_back({kind, folder, {}});
        if (fileNames.empty()) {
            ADD_FAILURE() << "unscripted " << kind.toStdString() << " dialog";
            return std::nullopt;
        }
        const QString name = fileNames.takeFirst();
        if (name.isEmpty()) return std::nullopt;
        return name;
    }
};

// The program's own font for the life of a test: the sizes the window keeps are those it has in
// that font; a larger font makes it grow.
class ProgramFont {
public:
    ProgramFont() { QApplication::setFont(QFont("Arial", 9)); }
    ~ProgramFont() { QApplication::setFont(previous_); }
    ProgramFont(const ProgramFont&) = delete;
    ProgramFont& operator=(const ProgramFont&) = delete;

private:
    QFont previous_ = QApplication::font();
};

class MainFormTest : public ::testing::Test {
protected:
    MainFormTest() {
        qttest::EnsureApplication();
        previousAppData_ = qgetenv("APPDATA");
        qputenv("APPDATA", appData_.path().toUtf8());
    }
    ~MainFormTest() override {
        link = nullptr;
        form.reset();
        trace.reset();
        qputenv("APPDATA", previousAppData_);
    }

    // The settings file the program finds at start.
    void WriteSettings(const QByteArray& ini) {
        QDir(appData_.path()).mkpath("Wex");
        QFile file(SettingsFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(ini);
    }
    QString SettingsFile() const { return appData_.filePath("Wex/WEX5.INI"); }
    QString FilePath(const QString& name) const { return files_.filePath(name); }

    void Start() {
        trace = std::make_unique<TTrace>();
        form = std::make_unique<TMainForm>(LoadSettings(SettingsPath()), prompter, *trace);
        link = &form->Link();
    }

    TIOBuffer& Image() { return form->Model().image; }
    // A control of the window, found by its name; the pages not shown yet are built in turn
    // until one holds it.
    template <class Widget>
    Widget* Control(const char* name) {
        auto* widget = form->findChild<Widget*>(name);
        for (int page = 0; !widget && page < TMainForm::kPageCount; ++page) {
            form->Page(page);
            widget = form->findChild<Widget*>(name);
        }
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    // The tab of a page.
    int TabOf(const QWidget* page) {
        for (int index = 0; index < TMainForm::kPageCount; ++index)
            if (form->Page(index) == page) return index;
        ADD_FAILURE() << "not a page of the notebook";
        return -1;
    }

    ScriptedPrompter prompter;
    std::unique_ptr<TTrace> trace;
    std::unique_ptr<TMainForm> form;
    SerialLink* link = nullptr;

private:
    QTemporaryDir appData_;
    QTemporaryDir files_;
    QByteArray previousAppData_;
};

// The window started in each interface language, for tests over the three.
struct LanguageCase {
    const char* name;
    const char* settings;
};
inline void PrintTo(const LanguageCase& c, std::ostream* os) { *os << c.name; }
inline auto WindowLanguages() {
    return ::testing::Values(LanguageCase{"French", "[Config]\nLang=0\n"}, LanguageCase{"German", "[Config]\nLang=1\n"},
                             LanguageCase{"English", "[Config]\nLang=3\n"});
}
inline std::string LanguageCaseName(const ::testing::TestParamInfo<LanguageCase>& info) { return info.param.name; }

}  // namespace wex::testing
