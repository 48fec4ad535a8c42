// wexcli print: the report of a configuration file as a PDF, the pages the program prints for
// the same settings. --settings names a settings file for the header lines, their fonts, the
// date format, the language and the controller; --lang, --type, --txs and --slaves override it.
// Without it the settings are the program's defaults and the language English.
#include <filesystem>
#include <iostream>
#include <optional>
#include <system_error>

#include "app/cli/CommandLine.h"
#include "app/cli/Commands.h"
#include "files/Wexfile.h"
#include "lang/Wexlang.h"
#include "model/ParameterRules.h"
#include "model/SafeWrite.h"
#include "model/Utf8Path.h"
#include "report/Wexprint.h"
#include "report/pdf/ReportPdf.h"

namespace wex::cli {
namespace {

struct PrintArgs {
    std::string file;
    std::string pdf;
    std::string settings;
    std::optional<int> lang, type, txs, slaves;
};

std::optional<int> LanguageOf(const std::string& code) {
    if (code == "fr") return lang::French;
    if (code == "de") return lang::German;
    if (code == "en") return lang::English;
    return std::nullopt;
}

// `text` when it is one of the two choices.
std::optional<int> ChoiceOf(const std::string& text, int first, int second) {
    if (text == std::to_string(first)) return first;
    if (text == std::to_string(second)) return second;
    return std::nullopt;
}

std::optional<PrintArgs> ParsePrintArgs(const Args& all) {
    const auto [args, operands] = SplitAtEndOfOptions(all);
    PrintArgs out;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& name = args[i];
        const bool hasValue = i + 1 < args.size();
        const auto choice = [&](std::optional<int>& field, std::optional<int> value) {
            field = value;
            return value.has_value();
        };
        bool ok = hasValue;
        if (name == "--pdf" && hasValue)
            out.pdf = args[++i];
        else if (name == "--settings" && hasValue)
            out.settings = args[++i];
        else if (name == "--lang" && hasValue)
            ok = choice(out.lang, LanguageOf(args[++i]));
        else if (name == "--type" && hasValue)
            ok = choice(out.type, ChoiceOf(args[++i], 3, 4));
        else if (name == "--txs" && hasValue)
            ok = choice(out.txs, ChoiceOf(args[++i], 300, 500));
        else if (name == "--slaves" && hasValue)
            ok = choice(out.slaves, ChoiceOf(args[++i], 16, 32));
        else if (out.file.empty() && !name.starts_with("--"))
            out.file = name;
        else
            ok = false;
        if (!ok) return std::nullopt;
    }
    for (const std::string& operand : operands) {
        if (!out.file.empty()) return std::nullopt;
        out.file = operand;
    }
    if (out.file.empty() || out.pdf.empty()) return std::nullopt;
    return out;
}

// The settings the window would print with: those of the file named, then the options given.
ProgramSettings SettingsOf(const PrintArgs& args) {
    ProgramSettings settings;
    settings.Lang = lang::English;
    if (!args.settings.empty()) settings = LoadSettings(args.settings);
    settings.Lang = args.lang.value_or(settings.Lang);
    settings.TypeZL = args.type.value_or(settings.TypeZL);
    settings.TXs = args.txs.value_or(settings.TXs);
    settings.Slaves = args.slaves.value_or(settings.Slaves);
    return settings;
}

// The header lines may name a font the standard ones stand in for: the PDF differs from the
// window's there, which the user should know.
void NoteSubstitutedFonts(const report::Report& report) {
    for (const report::pdf::Substitution& s : report::pdf::SubstitutedFonts(report))
        std::cerr << "wexcli: note: the font \"" << s.font << "\" prints as " << s.standard << '\n';
}

}  // namespace

int PrintCommand(const Args& args) {
    const std::optional<PrintArgs> parsed = ParsePrintArgs(args);
    if (!parsed) return kExitUsage;
    // A settings file that is not there would silently print the defaults.
    std::error_code error;
    if (!parsed->settings.empty() && !std::filesystem::is_regular_file(PathOf(parsed->settings), error))
        return FileError(parsed->settings, error ? error.message() : std::string("not a settings file"));
    // A slip of the command line must not turn the configuration into its own report.
    if (std::filesystem::equivalent(PathOf(parsed->pdf), PathOf(parsed->file), error)) {
        std::cerr << "wexcli: " << parsed->pdf << ": is the file to be printed; the PDF needs a name of its own\n";
        return kExitUsage;
    }
    const ProgramSettings settings = SettingsOf(*parsed);
    Configuration config;
    ProgramSettings fileSettings = settings;
    ConfigFiles files(config, fileSettings);
    config.Renew(settings.Lang);
    if (const FileResult loaded = files.LoadConfigFile(parsed->file); !loaded.Ok())
        return FileError(parsed->file, loaded);
    // The window shows, and so prints, the image with the rules of its pages applied.
    rules::ApplyParameterRules(config.image, settings.TypeZL);

    report::ReportContext context;
    context.fileName = FileNameOf(files.CurrentFileName());
    context.now = Now();
    context.wexVersion = WEX_VERSION;
    const report::Report report = report::BuildReport(config.image, settings, context);
    NoteSubstitutedFonts(report);
    if (const std::string failed = WriteFileReplacing(parsed->pdf, report::pdf::ReportPdf(report)); !failed.empty())
        return FileError(parsed->pdf, std::string(kDiskErrorText) + ": " + failed);
    return kExitOk;
}

}  // namespace wex::cli
