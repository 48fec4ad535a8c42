#include "ui/StatisticsPage.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "widgets/Named.h"
#include "model/DayTime.h"
#include "lang/Wexlang.h"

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

}  // namespace

StatisticsPage::StatisticsPage(QWidget* parent)
    : QWidget(parent),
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
    // The left part of the page is kept for the table counters.
    DateGroup->setGeometry(350, 8, 310, 90);
    auto* dates = new QGridLayout(DateGroup);
    dates->addWidget(ModLabel, 0, 0);
    dates->addWidget(ModLabelData, 0, 1);
    dates->addWidget(ProgLabel, 1, 0);
    dates->addWidget(ProgLabelData, 1, 1);
    dates->setColumnStretch(1, 1);

    ZLVersionGroup->setGeometry(350, 108, 310, 56);
    (new QVBoxLayout(ZLVersionGroup))->addWidget(ZLVersionLabel);

    NoteButton->setGeometry(350, 178, 120, 28);
    Image1->setGeometry(350 + 310 - kPictureSize, 178, kPictureSize, kPictureSize);
    Image1->setPixmap(Mark());
    Image1->installEventFilter(this);
}

void StatisticsPage::ApplyLanguage(int lang) {
    const lang::MainTexts& texts = lang::Main(lang);
    DateGroup->setTitle(texts.DateGroup);
    ModLabel->setText(texts.ModLabel);
    ProgLabel->setText(texts.ProgLabel);
}

void StatisticsPage::DisplayNoteButton(int lang) { NoteButton->setText(lang::Main(lang).NoteButton); }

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
