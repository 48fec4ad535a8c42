// The main window's start-up and the parts of the window outside the menus.
#include <QFont>
#include <QLabel>
#include <QLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>

#include "widgets/Named.h"
#include "ui/AckPage.h"
#include "ui/AdvancedPage.h"
#include "ui/CompactTabStyle.h"
#include "ui/FilterPage.h"
#include "ui/GeneralPage.h"
#include "ui/RelayPage.h"
#include "ui/StatisticsPage.h"
#include "ui/TransmittersPage.h"
#include "ui/Wexmain.h"

namespace wex {
namespace {

constexpr int kClientWidth = 679;
constexpr int kClientHeight = 505;
constexpr int kStatusHeight = 21;

QLabel* BoldLabel(const char* name, QWidget* parent, Qt::Alignment alignment) {
    auto* label = Named<QLabel>(name, parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    label->setAlignment(alignment | Qt::AlignVCenter);
    return label;
}

QLabel* StatusPanel(const char* name, int width) {
    auto* panel = Named<QLabel>(name);
    panel->setFixedWidth(width);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setAutoFillBackground(true);  // the link state shows in the panel's colour
    return panel;
}

}  // namespace

TMainForm::TMainForm(Prompter& prompter)
    : settings_(LoadSettings(SettingsPath())), files_(config_, settings_), prompter_(prompter) {
    setWindowTitle(kProgramTitle);
    BuildWindow();
    config_.SetRules([this](TIOBuffer& image) { ApplyDisplayRules(image); });
    config_.Renew(Lang());
    ApplyLanguage();
    MainTabs->setCurrentIndex(0);
    DisplayConfiguration();
    files_.ClearFileName();
    CentreOnScreen();
}

void TMainForm::Attach(SerialLink& link, TTrace& trace) {
    link_ = &link;
    trace_ = &trace;
}

void TMainForm::BuildWindow() {
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    BuildMenus();
    auto* client = new QWidget(this);
    client->setFixedSize(kClientWidth, kClientHeight - kStatusHeight);
    setCentralWidget(client);
    FileValueLabel = BoldLabel("FileValueLabel", client, Qt::AlignLeft);
    FileValueLabel->setGeometry(8, 6, 360, 20);
    ZorvalinkTypeLabel = BoldLabel("ZorvalinkTypeLabel", client, Qt::AlignRight);
    ZorvalinkTypeLabel->setGeometry(370, 6, 200, 20);
    ZorvalinkTypeValueLabel = BoldLabel("ZorvalinkTypeValueLabel", client, Qt::AlignLeft);
    ZorvalinkTypeValueLabel->setGeometry(576, 6, 100, 20);
    BuildNotebook();
    BuildStatusBar();
    // Not resizable: the window keeps the size of its menu bar, client area and status bar.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

// Only once the menus carry their captions does the menu bar have its height.
void TMainForm::CentreOnScreen() {
    adjustSize();
    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), screen()->availableGeometry()));
}

void TMainForm::BuildNotebook() {
    MainTabs = Named<QTabWidget>("MainTabs", centralWidget());
    MainTabs->setGeometry(1, 32, 676, 449);
    auto* tabStyle = new CompactTabStyle;
    tabStyle->setParent(MainTabs);
    MainTabs->tabBar()->setStyle(tabStyle);
    GeneralSheet = new GeneralPage;
    AdvancedSheet = new AdvancedPage;
    FilterSheet = new FilterPage;
    TransmittersSheet = new TransmittersPage;
    AckSheet = new AckPage;
    RelaySheet = new RelayPage;
    StatisticsSheet = new StatisticsPage;
    for (QWidget* page : std::initializer_list<QWidget*>{GeneralSheet, AdvancedSheet, FilterSheet, TransmittersSheet,
                                                         AckSheet, RelaySheet, StatisticsSheet})
        MainTabs->addTab(page, QString());  // captions come with the language
    connect(StatisticsSheet->NoteButton, &QPushButton::clicked, this, &TMainForm::NoteButtonClick);
    connect(StatisticsSheet, &StatisticsPage::Image1DblClick, this, &TMainForm::Image1DblClick);
}

void TMainForm::BuildStatusBar() {
    MPanelBot = Named<QStatusBar>("MPanelBot");
    MPanelBot->setSizeGripEnabled(false);
    MPanelBot->setFixedHeight(kStatusHeight);
    MessPanel = StatusPanel("MessPanel", 208);
    CableComPanel = StatusPanel("CableComPanel", 263);
    ExchangeProgress = Named<QProgressBar>("ExchangeProgress");
    ExchangeProgress->setVisible(false);
    MPanelBot->addWidget(MessPanel);
    MPanelBot->addWidget(CableComPanel);
    MPanelBot->addWidget(ExchangeProgress, 1);
    MPanelBot->setContentsMargins(0, 0, 3, 0);  // the bar ends short of the window's edge
    setStatusBar(MPanelBot);
}

}  // namespace wex
