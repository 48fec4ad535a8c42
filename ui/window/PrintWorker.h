#pragma once
// Runs the print system's calls (PrintSystem.h) on threads of their own, so that the window keeps
// answering the controller and repainting while the print system thinks, or hangs.
#include <QObject>
#include <chrono>
#include <functional>
#include <memory>

#include "session/Session.h"

namespace wex {

class PrintWorker : public QObject {
public:
    // Starts looking the default printer up.
    explicit PrintWorker(QObject* parent);
    ~PrintWorker() override;

    // The default printer, waited for at most `bound` with the window repainting and its timers and
    // link running but no input taken: NoAnswer after that. While a look-up stays unanswered, it
    // is waited for again instead of a second one.
    PrinterLookup FindPrinter(std::chrono::milliseconds bound);
    // What the last look-up that answered found, without waiting; a new look-up starts.
    PrinterLookup Known();
    // Paints and hands over the report; `progress` and then `done` are called on the window's thread.
    void Print(const report::Report& report, const QString& printer, report::PageProgress progress,
               std::function<void(const PrintOutcome&)> done);

private:
    struct Mailbox;
    struct Pending;
    std::shared_ptr<Pending> LookUp();

    std::shared_ptr<Mailbox> mailbox_;  // shared with the threads, which may outlive the window
    std::shared_ptr<Pending> pending_;  // the look-up that has not answered yet
    PrinterLookup known_{};
};

}  // namespace wex
