// The transmitter page's commands on the selected rows: find, delete, change, copy and paste.
// Each change is one step of the undo history and goes through the session's commands.
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QStringList>
#include <algorithm>

#include "files/TransmitterCsv.h"
#include "lang/Wexlang.h"
#include "lang/WexlangTable.h"
#include "session/TransmitterCommands.h"
#include "ui/pages/ChangeSelectedForm.h"
#include "ui/pages/FindBar.h"
#include "ui/pages/TableGrid.h"
#include "ui/pages/TransmittersPage.h"

namespace wex {
namespace {

// The clipboard's form for programs that take CSV.
const QString kCsvMime = "text/csv";

QString Caption(const char* utf8) { return QString::fromUtf8(utf8).remove(':').trimmed(); }

}  // namespace

bool TransmittersPage::AnySelectedUsed() const {
    const auto rows = TXGrid->SelectedRows();
    return std::any_of(rows.begin(), rows.end(), [this](int row) { return config_.image.Transmitter(row).Used(); });
}

// The columns to look in are named as the grid heads them in this numbering mode.
void TransmittersPage::ApplyFindLanguage() {
    const lang::MainTexts& texts = lang::Main(Lang());
    const bool byFloor = config_.image.NumberingMode != 0;
    Find->ApplyLanguage(Lang(), {Caption(texts.HeaderRadioId), Caption(byFloor ? texts.HeaderFloor : texts.HeaderNumber),
                                 Caption(texts.HeaderRoom), Caption(texts.HeaderBed), Caption(texts.HeaderPagingGroup),
                                 QString::fromUtf8(lang::Table(Lang()).FindExtNumber)});
}

void TransmittersPage::DeleteSelected() {
    if (DeleteTransmitters(config_, TXGrid->SelectedRows(), Lang(), prompter_)) emit Redisplay();
}

// Tab-separated rows for spreadsheets and text editors, the CSV for programs that read it.
void TransmittersPage::CopyClick() {
    const std::vector<int> rows = TXGrid->SelectedRows();
    if (!AnySelectedUsed()) return;
    auto* rowsData = new QMimeData;
    rowsData->setText(QString::fromStdString(TransmittersToText(config_.image, rows, '\t')));
    rowsData->setData(kCsvMime, QByteArray::fromStdString(TransmittersToText(config_.image, rows, ',')));
    QGuiApplication::clipboard()->setMimeData(rowsData);
}

void TransmittersPage::PasteClick() {
    const QMimeData* held = QGuiApplication::clipboard()->mimeData();
    if (!held) return;
    PasteText(held->hasText() ? held->text() : QString::fromUtf8(held->data(kCsvMime)));
}

// The entries pasted are selected afterwards.
void TransmittersPage::PasteText(const QString& text) {
    const std::string rows = text.toStdString();
    const TIOBuffer before = config_.image;
    if (!PasteTransmitters(config_, rows, Rows(), std::max(TXGrid->Row(), 1), Lang(), prompter_)) return;
    std::vector<int> pasted;
    for (int k = 1; k <= Rows(); ++k)
        if (!(before.Transmitter(k) == config_.image.Transmitter(k))) pasted.push_back(k);
    emit Redisplay();
    TXGrid->SelectRows(pasted);
}

void TransmittersPage::ChangeSelectedClick() {
    if (!AnySelectedUsed()) return;
    const auto used = UsedEntries(config_.image, TXGrid->SelectedRows());
    ChangeSelectedForm form(Lang(), static_cast<int>(used.size()), config_.image, this);
    if (form.exec() == QDialog::Accepted) ChangeSelected(form.Change());
}

void TransmittersPage::ChangeSelected(const BulkChange& change) {
    if (ChangeTransmitters(config_, TXGrid->SelectedRows(), change, Lang(), prompter_)) emit Redisplay();
}

}  // namespace wex
