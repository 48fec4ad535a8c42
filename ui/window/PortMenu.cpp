#include "ui/window/PortMenu.h"

#include <QAction>
#include <QMenu>
#include <QProgressDialog>

#include "lang/Wexlang.h"
#include "widgets/Prompter.h"

namespace wex {
namespace {

QString Text(const char* utf8) { return QString::fromUtf8(utf8); }

// The caption before the tab, what the system says of the port after it (a menu aligns those).
QString Caption(const QString& head, const PortEntry& entry) {
    return head + '\t' + QString(PortDetails(entry)).replace('&', "&&");
}

}  // namespace

PortMenu::PortMenu(QMenu* menu, const std::array<QAction*, 4>& coms, QAction* none, ProgramSettings& settings,
                   Prompter& prompter, Link link, QWidget* window)
    : QObject(menu), menu_(menu), coms_(coms), none_(none), settings_(settings), prompter_(prompter),
      link_(std::move(link)), window_(window) {
    menu_->addSeparator();
    FindZL = menu_->addAction(QString());
    FindZL->setObjectName("FindZL");
    connect(FindZL, &QAction::triggered, this, &PortMenu::FindZLClick);
    connect(menu_, &QMenu::aboutToShow, this, &PortMenu::Refill);
    connect(&finder_, &PortFinder::Finished, this, &PortMenu::SearchFinished);
}

void PortMenu::ApplyLanguage(int lang) {
    lang_ = lang;
    FindZL->setText(Text(lang::Menu(lang).FindZL));
}

// COM1..COM4 keep their items and tell the device behind them; the machine's other ports follow,
// numbered on from 5, before None.
void PortMenu::Refill() {
    ports_ = ListPorts(settings_);
    for (QAction* item : machinePorts_) delete item;
    machinePorts_.clear();
    for (int n = 1; n <= 4; ++n) coms_[static_cast<std::size_t>(n - 1)]->setText(Caption(QString("Com &%1").arg(n), ports_[static_cast<std::size_t>(n - 1)]));
    for (std::size_t i = 4; i < ports_.size(); ++i) {
        const int number = static_cast<int>(i) + 1;
        const QString head = number <= 9 ? QString("&%1").arg(number) : QString::number(number);
        auto* item = new QAction(Caption(head, ports_[i]), menu_);
        item->setObjectName(QString("MachinePort%1").arg(number));
        connect(item, &QAction::triggered, this, [this, entry = ports_[i]] { Choose(entry); });
        menu_->insertAction(none_, item);
        machinePorts_.push_back(item);
    }
}

void PortMenu::Choose(const PortEntry& entry) { link_.select(ChoosePort(settings_, entry, ports_)); }

// The link lets go of its port first, so the search also hears a controller already on it. While
// it listens the window takes no input; cancelling gives the link its port back.
void PortMenu::FindZLClick() {
    ports_ = ListPorts(settings_);
    link_.release();
    finder_.Start(ports_, listenMs_);
    if (!finder_.Running()) return;  // nothing could be opened: Finished comes at once
    const lang::MenuTexts& t = lang::Menu(lang_);
    progress_ = new QProgressDialog(Text(t.FindingZL).arg(finder_.Listened()), QString(), 0, listenMs_, window_);
    progress_->setAttribute(Qt::WA_DeleteOnClose);
    progress_->setWindowTitle(QString(Text(t.FindZL)).remove('&'));
    progress_->setWindowModality(Qt::WindowModal);
    progress_->setMinimumDuration(0);
    progress_->setCancelButtonText(Text(lang::Settings(lang_).AbanButton));
    connect(&finder_, &PortFinder::Progress, progress_, [this](int elapsed) { if (progress_) progress_->setValue(elapsed); });
    connect(progress_, &QProgressDialog::canceled, this, [this] {
        finder_.Cancel();
        link_.select(settings_.CablePort);
    });
    progress_->show();
}

void PortMenu::SearchFinished() {
    if (progress_) {
        progress_->disconnect(this);  // closing it is no cancel
        progress_->close();
    }
    const lang::MenuTexts& t = lang::Menu(lang_);
    const std::optional<PortEntry>& found = finder_.Found();
    if (!found) {
        link_.select(settings_.CablePort);  // the port chosen before
        prompter_.Information(kProgramTitle, finder_.Listened() == 0 ? Text(t.NoFreePort) : Text(t.NoZLFound).arg(finder_.Listened()));
        return;
    }
    const int com = ChoosePort(settings_, *found, ports_);
    link_.select(com);
    prompter_.Information(kProgramTitle, Text(t.FoundZL).arg(QString("Com %1 (%2)").arg(com).arg(found->device)));
}

}  // namespace wex
