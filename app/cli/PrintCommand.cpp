// wexcli print: the report of a configuration file as a PDF, the pages the program prints.
// The settings file is not read: the report has no header lines, the default controller type
// and relay units, day-first dates and the language chosen by --lang.
#include <QGuiApplication>
#include <iostream>
#include <optional>

#include "app/cli/Commands.h"
#include "files/Wexfile.h"
#include "lang/Wexlang.h"
#include "report/Wexprint.h"
#include "report/qt/ReportPainter.h"

namespace wex::cli {
namespace {

struct PrintArgs {
    std::string file;
    std::string pdf;
    int lang = lang::English;
};

std::optional<int> LanguageOf(const std::string& code) {
    if (code == "fr") return lang::French;
    if (code == "de") return lang::German;
    if (code == "en") return lang::English;
    return std::nullopt;
}

std::optional<PrintArgs> ParsePrintArgs(const Args& args) {
    PrintArgs out;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const bool hasValue = i + 1 < args.size();
        if (args[i] == "--pdf" && hasValue) {
            out.pdf = args[++i];
        } else if (args[i] == "--lang" && hasValue) {
            const std::optional<int> lang = LanguageOf(args[++i]);
            if (!lang) return std::nullopt;
            out.lang = *lang;
        } else if (out.file.empty() && !args[i].starts_with("--")) {
            out.file = args[i];
        } else {
            return std::nullopt;
        }
    }
    if (out.file.empty() || out.pdf.empty()) return std::nullopt;
    return out;
}

// Fonts need a GUI application, not a screen: without a platform chosen, draw offscreen. Qt's
// notes about the desktop session (no runtime folder, ...) are no concern of a command; its
// errors still show.
void PrepareGuiApplication() {
#ifndef _WIN32
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type == QtCriticalMsg || type == QtFatalMsg) std::cerr << message.toStdString() << '\n';
    });
}

}  // namespace

int PrintCommand(const Args& args) {
    const std::optional<PrintArgs> parsed = ParsePrintArgs(args);
    if (!parsed) return kExitUsage;
    ProgramSettings settings;
    settings.Lang = parsed->lang;
    Configuration config;
    ConfigFiles files(config, settings);
    config.Renew(settings.Lang);
    if (const FileResult loaded = files.LoadConfigFile(parsed->file); !loaded.Ok())
        return FileError(parsed->file, loaded);

    PrepareGuiApplication();
    static int argc = 1;
    static char name[] = "wexcli";
    static char* argv[] = {name, nullptr};
    const QGuiApplication app(argc, argv);
    const std::vector<report::Page> pages =
        report::BuildReport(config.image, settings, FileNameOf(files.CurrentFileName()), Now());
    if (!report::WriteReportPdf(QString::fromStdString(parsed->pdf), pages))
        return FileError(parsed->pdf, kDiskErrorText);
    return kExitOk;
}

}  // namespace wex::cli
