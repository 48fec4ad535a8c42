#include "ui/pages/StatisticsPage.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "widgets/Named.h"
#include "model/DayTime.h"
#include "lang/Wexlang.h"
#include "lang/WexlangTransmitters.h"
#include "model/RadioCode.h"
#include "model/TableCounts.h"

namespace wex {
namespace {

constexpr int kPictureSize = 56;

// The program's mark: the controller's initials on a blue tile.
QPixmap Mark() {
    QPixmap pixmap(kPictureSize, kPictureSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 84, 147));
    painter.drawRoundedRect(pixmap.rect().adjusted(1, 1, -1, -1), 8, 8);
    QFont font("Arial", 20, QFont::Bold);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(pixmap.rect(), Qt::AlignCenter, "ZL");
    return pixmap;
}

QString StampText(double date, double time, bool usDates) {
    return QString::fromStdString(FormatDate(date, usDates) + " " + FormatTimeHM(time));
}

QString Text(const char* utf8) { return QString::fromUtf8(utf8); }

QLabel* Counter(const char* name, QWidget* parent) {
    auto* label = Named<QLabel>(name, parent);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

QLabel* Heading(const char* name, QWidget* parent) {
    auto* label = Named<QLabel>(name, parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

}  // namespace

StatisticsPage::StatisticsPage(QWidget* parent)
    : QWidget(parent),
      StatsGroup(Named<QGroupBox>("StatsGroup", this)),
      TXLabel(Heading("TXLabel", StatsGroup)),
      K53Label(Named<QLabel>("K53Label", "K52/K54", StatsGroup)),
      K53Stats(Counter("K53Stats", StatsGroup)),
      FeuLabel(Named<QLabel>("FeuLabel", StatsGroup)),
      FeuStats(Counter("FeuStats", StatsGroup)),
      R26Label(Named<QLabel>("R26Label", "R27", StatsGroup)),
      R26Stats(Counter("R26Stats", StatsGroup)),
      TotalLabel(Named<QLabel>("TotalLabel", StatsGroup)),
      TotalStats(Counter("TotalStats", StatsGroup)),
      SlLabel(Heading("SlLabel", StatsGroup)),
      ActLabel(Named<QLabel>("ActLabel", StatsGroup)),
      ActStats(Counter("ActStats", StatsGroup)),
      InaLabel(Named<QLabel>("InaLabel", StatsGroup)),
      InaStats(Counter("InaStats", StatsGroup)),
      QuitLabel(Heading("QuitLabel", StatsGroup)),
      PreLabel(Named<QLabel>("PreLabel", StatsGroup)),
      QuitStats(Counter("QuitStats", StatsGroup)),
      DateGroup(Named<QGroupBox>("DateGroup", this)),
      ModLabel(Named<QLabel>("ModLabel", DateGroup)),
      ModLabelData(Named<QLabel>("ModLabelData", DateGroup)),
      ProgLabel(Named<QLabel>("ProgLabel", DateGroup)),
      ProgLabelData(Named<QLabel>("ProgLabelData", DateGroup)),
      ZLVersionGroup(Named<QGroupBox>("ZLVersionGroup", this)),
      ZLVersionLabel(Named<QLabel>("ZLVersionLabel", ZLVersionGroup)),
      NoteButton(Named<QPushButton>("NoteButton", this)),
      Image1(Named<QLabel>("Image1", this)) {
    setObjectName("StatisticsPage");
    BuildStatsGroup();
    DateGroup->setMinimumSize(310, 90);
    auto* dates = new QGridLayout(DateGroup);
    dates->addWidget(ModLabel, 0, 0);
    dates->addWidget(ModLabelData, 0, 1);
    dates->addWidget(ProgLabel, 1, 0);
    dates->addWidget(ProgLabelData, 1, 1);
    ModLabel->setBuddy(ModLabelData);
    ProgLabel->setBuddy(ProgLabelData);
    dates->setColumnStretch(1, 1);

    ZLVersionGroup->setMinimumSize(310, 56);
    (new QVBoxLayout(ZLVersionGroup))->addWidget(ZLVersionLabel);

    NoteButton->setMinimumSize(120, 28);
    Image1->setFixedSize(kPictureSize, kPictureSize);
    Image1->setPixmap(Mark());
    Image1->installEventFilter(this);

    // The counts on the left, the dates, the version and the notes on the right; each box keeps
    // its size unless a larger font needs more.
    auto* notes = new QHBoxLayout;
    notes->addWidget(NoteButton, 0, Qt::AlignTop);
    notes->addStretch(1);
    notes->addWidget(Image1);
    auto* page = new QGridLayout(this);
    page->setContentsMargins(8, 8, 8, 8);
    page->setHorizontalSpacing(22);
    page->setVerticalSpacing(10);
    page->addWidget(StatsGroup, 0, 0, 4, 1, Qt::AlignTop);
    page->addWidget(DateGroup, 0, 1);
    page->addWidget(ZLVersionGroup, 1, 1);
    page->addLayout(notes, 2, 1);
    page->setRowStretch(3, 1);
    page->setColumnStretch(2, 1);
}

// Each heading stands above its counters, which are indented under it.
void StatisticsPage::BuildStatsGroup() {
    StatsGroup->setMinimumSize(320, 240);
    auto* grid = new QGridLayout(StatsGroup);
    int row = 0;
    const auto heading = [&](QLabel* label) { grid->addWidget(label, row++, 0, 1, 3); };
    const auto counter = [&](QLabel* label, QLabel* value) {
        grid->addWidget(label, row, 1);
        grid->addWidget(value, row++, 2);
        label->setBuddy(value);  // a screen reader names each count by its label
    };
    heading(TXLabel);
    counter(K53Label, K53Stats);
    counter(FeuLabel, FeuStats);
    counter(R26Label, R26Stats);
    counter(TotalLabel, TotalStats);
    heading(SlLabel);
    counter(ActLabel, ActStats);
    counter(InaLabel, InaStats);
    heading(QuitLabel);
    counter(PreLabel, QuitStats);
    grid->setColumnMinimumWidth(0, 16);
    grid->setColumnStretch(1, 1);
    grid->setColumnMinimumWidth(2, 48);
    grid->setRowStretch(row, 1);
}

void StatisticsPage::DisplayCounters(int lang, const TIOBuffer& image) {
    const lang::MainTexts& texts = lang::Main(lang);
    StatsGroup->setTitle(Text(texts.StatsGroup));
    TXLabel->setText(Text(texts.TXLabel));
    FeuLabel->setText(Text(lang::TransmitterTypeName(lang, kTypeFire)));
    TotalLabel->setText(Text(texts.TotalLabel));
    SlLabel->setText(Text(texts.SlLabel));
    ActLabel->setText(Text(texts.SlaveActive) + ":");
    InaLabel->setText(Text(texts.SlaveInactive) + ":");
    QuitLabel->setText(Text(texts.QuitLabel));
    PreLabel->setText(Text(texts.PreLabel));

    const TableCounts counts = CountTables(image);
    K53Stats->setNum(counts.types[kTypeK52]);
    FeuStats->setNum(counts.types[kTypeFire]);
    R26Stats->setNum(counts.types[kTypeR27]);
    TotalStats->setNum(counts.Transmitters());
    ActStats->setNum(counts.active);
    InaStats->setNum(counts.inactive);
    QuitStats->setNum(counts.quit);
}

void StatisticsPage::ApplyLanguage(int lang) {
    const lang::MainTexts& texts = lang::Main(lang);
    DateGroup->setTitle(texts.DateGroup);
    ModLabel->setText(texts.ModLabel);
    ProgLabel->setText(texts.ProgLabel);
}

// The caption's blanks widen the button; a screen reader says the word alone.
void StatisticsPage::DisplayNoteButton(int lang) {
    NoteButton->setText(lang::Main(lang).NoteButton);
    NoteButton->setAccessibleName(NoteButton->text().remove('&').trimmed());
}

void StatisticsPage::DisplayDates(const TIOBuffer& image) {
    if (image.ModificationDate == 0) ModLabelData->clear();
    if (image.ProgrammingDate == 0) ProgLabelData->clear();
}

void StatisticsPage::DisplayVersion(int lang, const std::string& zlVersion) {
    const lang::AboutTexts& texts = lang::About(lang);
    ZLVersionGroup->setTitle(texts.ZorvalinkVersion);
    ZLVersionLabel->setText(zlVersion.empty() ? QString(texts.Unknown) : QString::fromStdString(zlVersion));
}

void StatisticsPage::ShowModified(const TIOBuffer& image, bool usDates) {
    if (image.ModificationDate != 0)
        ModLabelData->setText(StampText(image.ModificationDate, image.ModificationTime, usDates));
}

void StatisticsPage::ShowProgrammed(const TIOBuffer& image, bool usDates) {
    if (image.ProgrammingDate != 0)
        ProgLabelData->setText(StampText(image.ProgrammingDate, image.ProgrammingTime, usDates));
}

void StatisticsPage::ClearDates() {
    ModLabelData->clear();
    ProgLabelData->clear();
}

bool StatisticsPage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Image1 && event->type() == QEvent::MouseButtonDblClick) emit Image1DblClick();
    return QWidget::eventFilter(watched, event);
}

}  // namespace wex
