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

    void Post(std::function<void()> call) {
        const std::lock_guard lock(mutex);
        if (receiver) QMetaObject::invokeMethod(receiver, std::move(call), Qt::QueuedConnection);
    }
};

// A look-up's answer and whoever waits for it, on the window's thread only: a look-up answering
// after the wait has ended finds no one waiting.
struct PrintWorker::Pending {
    QEventLoop* waiting = nullptr;
    std::optional<PrinterLookup> found;
};

PrintWorker::PrintWorker(QObject* parent) : QObject(parent), mailbox_(std::make_shared<Mailbox>()) {
    mailbox_->receiver = this;
    LookUp();
}

PrintWorker::~PrintWorker() {
    const std::lock_guard lock(mailbox_->mutex);
    mailbox_->receiver = nullptr;
}

std::shared_ptr<PrintWorker::Pending> PrintWorker::LookUp() {
    if (pending_) return pending_;
    pending_ = std::make_shared<Pending>();
    std::thread([this, mailbox = mailbox_, pending = pending_] {
        const PrinterLookup lookup = LookUpDefaultPrinter();
        // Runs on the window's thread, and only while the worker exists.
        mailbox->Post([this, pending, lookup] {
            pending->found = known_ = lookup;
            if (pending_ == pending) pending_.reset();
            if (pending->waiting) pending->waiting->quit();
        });
    }).detach();
    return pending_;
}

PrinterLookup PrintWorker::FindPrinter(std::chrono::milliseconds bound) {
    const std::shared_ptr<Pending> pending = LookUp();
    QEventLoop loop;
    pending->waiting = &loop;
    QTimer::singleShot(bound, &loop, &QEventLoop::quit);
    if (!pending->found) loop.exec(QEventLoop::ExcludeUserInputEvents);
    pending->waiting = nullptr;
    return pending->found.value_or(PrinterLookup{.answer = PrinterLookup::Answer::NoAnswer});
}

PrinterLookup PrintWorker::Known() {
    LookUp();
    return known_;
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
