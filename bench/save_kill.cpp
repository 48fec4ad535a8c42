// Kills a save with SIGKILL at a random moment, many times for each kind of save, and counts the
// files left neither the previous nor the new content. Run as root, so that the save in place
// runs as an ordinary user in a folder that refuses new files:
//     bench/save_kill [ROUNDS]
// It prints, per kind: the rounds, how many saves the kill cut short, the files found mixed right
// after the kill, those still mixed after the next load (which puts back a write in place cut
// short), and the temporaries left after the kill and after the next save.
// Then a series: the rounds of each kind (and of a backup) killed one after the other with
// nothing loaded or saved between them, then one start of the program; it prints what the start
// left in the settings folder and its backups, the files that are neither previous nor new, and
// the temporaries beside the other files before and after their next load.
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "files/Backups.h"
#include "files/TransmitterCsv.h"
#include "files/Wexfile.h"
#include "model/SafeRead.h"
#include "model/SafeWriteAside.h"
#include "model/Settings.h"
#include "model/Utf8Path.h"
#include "tests/support/OrdinaryUser.h"

namespace {

namespace fs = std::filesystem;
using wex::test::TheOrdinaryUser;

// Two images that differ from the first byte on, so that a mixed file shows; the first makes the
// longer CSV, so that a new head on the old tail would show too.
wex::TIOBuffer Image(int seed) {
    wex::TIOBuffer image;
    image.FileVersion.Assign(seed ? "V5.1" : "V5.0");
    for (int k = 1; k <= wex::kTransmitterCount; ++k) {
        image.Transmitter(k).IDCode = static_cast<std::int16_t>(k * 7 + seed);
        image.Transmitter(k).Floor = (k + seed) % 250;
        image.Transmitter(k).Room = seed ? k * 3 + seed : k * 1000;
    }
    return image;
}

wex::ProgramSettings Settings(int seed) {
    wex::ProgramSettings settings;
    settings.DatUS = seed != 0;
    settings.Str = {std::string(40, char('a' + seed)), std::string(40, char('k' + seed)), std::string(40, 'x')};
    settings.Last1 = "/sites/" + std::string(200, char('m' + seed)) + ".wex";
    return settings;
}

std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Write(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

int Temporaries(const fs::path& folder) {
    int count = 0;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) count += entry.path().extension() == ".tmp";
    return count;
}

struct Kind {
    const char* name;
    std::function<std::string(const std::string&)> save;  // writes the new content, gives the error
    std::string previous, next;                            // the file's bytes before and after
    bool inPlace;
};

struct Figures {
    int rounds = 0, cut = 0, mixed = 0, mixedAfterLoad = 0, temporariesLeft = 0, temporariesAfterSave = 0;
};

// One save in a child, killed at `delay`; the child tells through the pipe that it starts saving.
bool KilledSave(const Kind& kind, const std::string& path, std::chrono::microseconds delay) {
    int started[2];
    if (::pipe(started) != 0) return false;
    const pid_t child = ::fork();
    if (child == 0) {
        const wex::test::OrdinaryUser user = TheOrdinaryUser();
        if (kind.inPlace && (::setgid(user.gid) != 0 || ::setuid(user.uid) != 0)) ::_exit(2);
        const char go = 1;
        if (::write(started[1], &go, 1) != 1) ::_exit(2);
        ::_exit(kind.save(path).empty() ? 0 : 1);
    }
    char go = 0;
    ::close(started[1]);
    const bool told = ::read(started[0], &go, 1) == 1;
    ::close(started[0]);
    std::this_thread::sleep_for(delay);
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    return told && WIFSIGNALED(status);
}

// The mean time of one save as the kind's user, which the kills are spread over.
std::chrono::microseconds SaveTime(const Kind& kind, const std::string& path) {
    constexpr int kTimed = 20;
    int channel[2];
    if (::pipe(channel) != 0) return {};
    const pid_t child = ::fork();
    if (child == 0) {
        const wex::test::OrdinaryUser user = TheOrdinaryUser();
        if (kind.inPlace && (::setgid(user.gid) != 0 || ::setuid(user.uid) != 0)) ::_exit(2);
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kTimed; ++i) kind.save(path);
        const long micros = static_cast<long>(
            std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start).count());
        ::_exit(::write(channel[1], &micros, sizeof micros) == sizeof micros ? 0 : 1);
    }
    ::close(channel[1]);
    long micros = 0;
    const bool read = ::read(channel[0], &micros, sizeof micros) == sizeof micros;
    ::close(channel[0]);
    ::waitpid(child, nullptr, 0);
    return std::chrono::microseconds(read ? micros / kTimed : 0);
}

// The previous content in place, and the folder as the kind needs it.
void Reset(const Kind& kind, const fs::path& file) {
    const fs::path folder = file.parent_path();
    fs::permissions(folder, fs::perms::owner_all | fs::perms::group_all | fs::perms::others_all);
    Write(file, kind.previous);
    wex::test::GiveToOrdinaryUser(file);
    fs::permissions(folder, kind.inPlace ? fs::perms(0555) : fs::perms(0777));
}

std::chrono::microseconds RandomDelay(std::chrono::microseconds span) {
    static std::mt19937 random(std::random_device{}());
    return std::chrono::microseconds(std::uniform_int_distribution<long>(0, span.count())(random));
}

Figures Measure(const Kind& kind, const fs::path& folder, int rounds) {
    const fs::path file = folder / (std::string(kind.name) + ".dat");
    const auto reset = [&] { Reset(kind, file); };
    reset();
    const std::chrono::microseconds span = SaveTime(kind, file.string()) * 3 / 2;
    std::printf("(%s: one save takes %ld us)\n", kind.name, static_cast<long>(span.count() * 2 / 3));
    Figures figures;
    for (int round = 0; round < rounds; ++round) {
        reset();
        figures.cut += KilledSave(kind, file.string(), RandomDelay(span));
        ++figures.rounds;
        const std::string after = Read(file);
        figures.mixed += after != kind.previous && after != kind.next;
        figures.temporariesLeft += Temporaries(folder);
        std::string loaded;
        wex::ReadWholeFile(file.string(), std::string::npos, loaded);
        figures.mixedAfterLoad += loaded != kind.previous && loaded != kind.next;
        if (!kind.inPlace) {  // the next save takes the leftovers away
            kind.save(file.string());
            figures.temporariesAfterSave += Temporaries(folder);
        }
    }
    fs::permissions(folder, fs::perms::owner_all);
    return figures;
}

// The kinds' rounds and as many killed backups one after the other, then one start. Gives the
// number of files lost or mixed, and of temporaries the start left in the program's own folders.
int Series(std::span<const Kind> kinds, const fs::path& root, const fs::path& settingsFolder, int rounds) {
    const wex::TIOBuffer copy = Image(1);
    const wex::CivilDateTime when{2026, 12, 24, 17, 5, 0};
    const std::string backups = wex::BackupsFolder();
    const Kind backup{"backup",
                      [&](const std::string&) { return wex::SaveBackup(backups, copy, when, "111.240B").error; },
                      "", "", false};
    std::vector<std::pair<const Kind*, fs::path>> files;
    for (const Kind& kind : kinds) {
        // The settings are saved where the program keeps them, so that its start knows them.
        const bool settings = kind.name == std::string("settings");
        const fs::path file = settings ? settingsFolder / "WEX5.INI" : root / ("series-" + std::string(kind.name)) / "file.dat";
        fs::create_directories(file.parent_path());
        files.emplace_back(&kind, file);
    }
    files.emplace_back(&backup, fs::path(wex::PathOf(backups)) / "unused");
    int cut = 0;
    for (const auto& [kind, file] : files) {
        const bool isBackup = kind == &backup;
        if (!isBackup) Reset(*kind, file);
        const std::chrono::microseconds span = SaveTime(*kind, file.string()) * 3 / 2;
        for (int round = 0; round < rounds; ++round) {
            if (!isBackup) Reset(*kind, file);
            cut += KilledSave(*kind, file.string(), RandomDelay(span));
        }
    }
    int besideBefore = 0;
    for (const auto& [kind, file] : files)
        if (!file.string().starts_with(settingsFolder.string())) besideBefore += Temporaries(file.parent_path());

    const int ownBefore = Temporaries(settingsFolder);
    wex::RestoreInterruptedWrites();  // the next start
    const int leftInOwnFolders = Temporaries(settingsFolder);
    int lost = 0;
    std::string backupBytes;
    for (const auto& [kind, file] : files) {
        if (kind == &backup) continue;
        std::string loaded;
        wex::ReadWholeFile(file.string(), std::string::npos, loaded);
        lost += loaded != kind->previous && loaded != kind->next;
    }
    int whole = 0, backupFiles = 0;
    for (const std::string& path : wex::BackupFiles(backups)) {
        const std::string bytes = Read(wex::PathOf(path));
        if (backupBytes.empty()) backupBytes = bytes;
        ++backupFiles;
        whole += bytes.size() == wex::kImageSize && bytes == backupBytes;
    }
    lost += backupFiles - whole;
    int besideAfterLoad = 0;
    for (const auto& [kind, file] : files)
        if (!file.string().starts_with(settingsFolder.string())) besideAfterLoad += Temporaries(file.parent_path());
    std::printf("series: %d kinds x %d rounds, %d cut short; temporaries in the settings folder and its backups: "
                "%d, after one start %d; %d backups, %d whole; %d files neither previous nor new; %d temporaries "
                "beside the other files, %d after their next load\n",
                static_cast<int>(files.size()), rounds, cut, ownBefore, leftInOwnFolders, backupFiles, whole, lost,
                besideBefore, besideAfterLoad);
    return lost + leftInOwnFolders;
}

}  // namespace

int main(int argc, char** argv) {
    if (::geteuid() != 0) {
        std::fprintf(stderr, "save_kill: run as root (the save in place runs as an ordinary user)\n");
        return 2;
    }
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 200;
    const fs::path root = fs::temp_directory_path() / ("wex-save-kill-" + std::to_string(::getpid()));
    const fs::path settingsFolder = root / "config";
    fs::create_directories(settingsFolder / "Wex");
    wex::test::GiveToOrdinaryUser(settingsFolder);
    wex::test::GiveToOrdinaryUser(settingsFolder / "Wex");
    ::setenv("XDG_CONFIG_HOME", settingsFolder.c_str(), 1);
    ::unsetenv("APPDATA");

    const wex::TIOBuffer before = Image(0), after = Image(1);
    const auto imageBytes = [](const wex::TIOBuffer& image) {
        const wex::ImageBytes bytes = wex::EncodeImage(image);
        return std::string(bytes.begin(), bytes.end());
    };
    const auto saveImage = [&](const std::string& path) { return wex::WriteConfigImage(path, after); };
    const auto settingsBytes = [&](const wex::ProgramSettings& settings) {
        const std::string path = (root / "settings-bytes.ini").string();
        fs::remove(path);
        wex::SaveSettings(path, settings);
        return Read(path);
    };
    const Kind kinds[] = {
        {"wex", saveImage, imageBytes(before), imageBytes(after), false},
        {"csv", [&](const std::string& path) { return wex::WriteTransmitterCsv(path, after); },
         wex::TransmittersToCsv(before), wex::TransmittersToCsv(after), false},
        {"settings", [&](const std::string& path) { return wex::SaveSettings(path, Settings(1)); },
         settingsBytes(Settings(0)), settingsBytes(Settings(1)), false},
        {"in-place", saveImage, imageBytes(before), imageBytes(after), true},
        {"csv-in-place", [&](const std::string& path) { return wex::WriteTransmitterCsv(path, after); },
         wex::TransmittersToCsv(before), wex::TransmittersToCsv(after), true},
    };
    std::printf("%-12s %6s %6s %6s %12s %12s %14s\n", "kind", "rounds", "cut", "mixed", "mixed-loaded",
                "temps-left", "temps-at-save");
    int mixedInTheEnd = 0;
    for (const Kind& kind : kinds) {
        const fs::path folder = root / kind.name;
        fs::create_directories(folder);
        const Figures f = Measure(kind, folder, rounds);
        std::printf("%-12s %6d %6d %6d %12d %12d %14d\n", kind.name, f.rounds, f.cut, f.mixed, f.mixedAfterLoad,
                    f.temporariesLeft, f.temporariesAfterSave);
        mixedInTheEnd += f.mixedAfterLoad;
    }
    const int lostInTheSeries = Series(kinds, root, settingsFolder / "Wex", rounds);
    fs::remove_all(root);
    return mixedInTheEnd || lostInTheSeries ? 1 : 0;
}
