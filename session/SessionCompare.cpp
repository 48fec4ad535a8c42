// The commands that compare and exchange the configuration without replacing it: comparing with a
// file, the transmitter table as CSV, and verifying the controller.
#include <QFileInfo>
#include <QStringList>

#include "files/CompareLabels.h"
#include "files/TransmitterCsv.h"
#include "lang/WexlangCompare.h"
#include "lang/WexlangCsv.h"
#include "session/BusyCursor.h"
#include "session/Session.h"

namespace wex {

std::optional<std::string> Session::ChooseOtherFile(Prompter::OtherFile kind) {
    const auto path = prompter_.OtherFileName(kind, Lang(), QString::fromStdString(settings_.LastOpenSavePath));
    if (!path) return std::nullopt;
    settings_.LastOpenSavePath = FolderOf(path->toStdString());
    return path->toStdString();
}

// The file is loaded beside the configuration, which stays as it is, recent files included.
void Session::Compare() {
    const auto path = ChooseOtherFile(Prompter::OtherFile::Compare);
    if (!path) return;
    ProgramSettings scratchSettings = settings_;
    Configuration other;
    other.Renew(Lang());
    ConfigFiles otherFiles(other, scratchSettings);
    if (!Succeeded(WhileBusy([&] { return otherFiles.LoadConfigFile(*path); }))) return;
    const lang::CompareTexts& texts = lang::Compare(Lang());
    const auto differences = CompareImages(config_.image, other.image);
    if (differences.empty())
        prompter_.Information(kProgramTitle, QString::fromUtf8(texts.NoDifferences));
    else
        ShowDifferences(texts.FileDiffers, differences);
}

void Session::ExportCsv() {
    const auto path = ChooseOtherFile(Prompter::OtherFile::CsvExport);
    if (!path) return;
    const QString chosen = QString::fromStdString(*path);
    if (QFileInfo::exists(chosen) && !prompter_.Overwrite(Lang(), chosen)) return;
    const std::string failed = WhileBusy([&] { return WriteTransmitterCsv(*path, config_.image); });
    if (!failed.empty()) prompter_.Information(kProgramTitle, QString::fromStdString(failed));
}

// One step of the undo history; a file with any problem changes nothing.
void Session::ImportCsv() {
    if (!Allows().replace) return;
    const auto path = ChooseOtherFile(Prompter::OtherFile::CsvImport);
    if (!path) return;
    std::string text;
    if (!ReadCsvFile(*path, Lang(), text)) {
        prompter_.Information(kProgramTitle, QString::fromStdString(text));
        return;
    }
    const CsvImport imported = WhileBusy([&] { return TransmittersFromCsv(text, config_.image, settings_.TXs); });
    if (!imported.Ok()) {
        prompter_.Information(kProgramTitle, QString::fromStdString(CsvProblemsText(imported, Lang())));
        return;
    }
    config_.Change(lang::Csv(Lang()).ImportStep, [&](TIOBuffer& image) { image.Transmitters = imported.table; });
    emit imageReplaced();
}

// The controller is read into an image of its own; the configuration and its snapshot stay. The
// result is shown once the read's last handler has returned.
void Session::Verify() {
    if (!Allows().replace) return;
    if (!CheckZLType()) return;
    verifyTarget_ = {Engine().Caps(), settings_.TXs, settings_.Slaves};
    controllerRead_.ResetImage(Lang());
    Engine().StartReadingInto(controllerRead_, [this](bool completed) {
        if (completed) Post([this] { ShowVerification(); });
    });
    TellAllowed();
}

void Session::ShowVerification() {
    const lang::CompareTexts& texts = lang::Compare(Lang());
    const auto expected = ProgrammedImage(config_.image, controllerRead_, verifyTarget_);
    const auto differences = CompareImages(expected, controllerRead_);
    if (differences.empty())
        prompter_.Information(kProgramTitle, QString::fromUtf8(texts.Matches));
    else
        ShowDifferences(texts.ControllerDiffers, differences);
}

void Session::ShowDifferences(const char* heading, const std::vector<FieldDifference>& differences) {
    QStringList lines;
    for (const std::string& line : LabelledDifferences(differences, Lang())) lines << QString::fromStdString(line);
    prompter_.ShowDifferences(Lang(), QString::fromUtf8(heading), lines);
}

}  // namespace wex
