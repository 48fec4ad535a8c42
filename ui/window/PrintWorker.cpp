#include "ui/window/PrintWorker.h"

#include <QEventLoop>
#include <QTimer>
#include <mutex>
#include <optional>
#include <thread>

#include "ui/window/PrintSystem.h"

namespace wex {

// Where the threads post what they found: to the worker on the window's thread while it exists.
struct PrintWorker::Mailbox {
    std::mutex mutex;
    QObject* receiver = nullptr;
    bool lookingUp = false;  // read and written on the window's thread only

    void Post(std::function<void()> call) {
        const std::lock_guard lock(mutex);
        if (receiver) QMetaObject::invokeMethod(receiver, std::move(call), Qt::QueuedConnection);
    }
};

PrintWorker::PrintWorker(QObject* parent) : QObject(parent), mailbox_(std::make_shared<Mailbox>()) {
    mailbox_->receiver = this;
}

PrintWorker::~PrintWorker() {
    const std::lock_guard lock(mailbox_->mutex);
    mailbox_->receiver = nullptr;
}

// The look-up's answer and the wait for it both live on the window's thread; a thread answering
// after the wait has ended finds no one waiting.
PrinterLookup PrintWorker::FindPrinter(std::chrono::milliseconds bound) {
    if (mailbox_->lookingUp) return {.answer = PrinterLookup::Answer::NoAnswer};
    mailbox_->lookingUp = true;
    struct Waiting {
        QEventLoop* loop = nullptr;
        std::optional<PrinterLookup> found;
    };
    const auto waiting = std::make_shared<Waiting>();
    std::thread([mailbox = mailbox_, waiting] {
        PrinterLookup lookup = LookUpDefaultPrinter();
        mailbox->Post([mailbox, waiting, lookup] {
            mailbox->lookingUp = false;
            waiting->found = lookup;
            if (waiting->loop) waiting->loop->quit();
        });
    }).detach();
    QEventLoop loop;
    waiting->loop = &loop;
    QTimer::singleShot(bound, &loop, &QEventLoop::quit);
    if (!waiting->found) loop.exec(QEventLoop::ExcludeUserInputEvents);
    waiting->loop = nullptr;
    return waiting->found.value_or(PrinterLookup{.answer = PrinterLookup::Answer::NoAnswer});
}

void PrintWorker::Print(const report::Report& report, const QString& printer, report::PageProgress progress,
                        std::function<void(const PrintOutcome&)> done) {
    std::thread([mailbox = mailbox_, report, printer, progress = std::move(progress), done = std::move(done)] {
        const PrintOutcome outcome = PrintOnQueue(report, printer, [&](int page) {
            mailbox->Post([progress, page] { progress(page); });
        });
        mailbox->Post([done, outcome] { done(outcome); });
    }).detach();
}

}  // namespace wex
