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
#include <utility>

#include "widgets/LeftElidedLabel.h"
#include "widgets/Named.h"
#include "ui/pages/AckPage.h"
#include "ui/pages/AdvancedPage.h"
#include "ui/window/CompactTabStyle.h"
#include "ui/pages/FilterPage.h"
#include "ui/pages/GeneralPage.h"
#include "ui/pages/RelayPage.h"
#include "ui/pages/StatisticsPage.h"
#include "ui/pages/TransmittersPage.h"
#include "link/qt/SerialLink.h"
#include "link/qt/WexTrace.h"
#include "model/ParameterRules.h"
#include "ui/window/UndoKeys.h"
#include "ui/window/Wexmain.h"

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

QLabel* StatusPanel(QLabel* panel, int width) {
    panel->setFixedWidth(width);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setAutoFillBackground(true);  // the link state shows in the panel's colour
    return panel;
}

}  // namespace

std::unique_ptr<SerialLink> OpenSerialLink(Configuration& config, ProgramSettings& settings, LinkView& view) {
    return std::make_unique<SerialLink>(config, settings, view);
}

TMainForm::TMainForm(ProgramSettings settings, Prompter& prompter, TTrace& trace, const Session::LinkMaker& makeLink)
    : prompter_(prompter),
      trace_(trace),
      session_(std::make_unique<wex::Session>(std::move(settings), prompter, *this, rules::ApplyParameterRules,
                                              makeLink)),
      config_(session_->Config()),
      settings_(session_->Settings()) {
    setWindowTitle(kProgramTitle);
    BuildWindow();
    ShowSession();
    ApplyLanguage();
    MainTabs->setCurrentIndex(0);
    DisplayConfiguration();
    CentreOnScreen();
}

// The pages read the session's image and settings until they are gone (a grid's header may still
// ask for its captions), and QWidget would delete them only after the session: they go first.
TMainForm::~TMainForm() { delete takeCentralWidget(); }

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
    const PageContext context{config_, settings_, prompter_};
    GeneralSheet = new GeneralPage(context);
    AdvancedSheet = new AdvancedPage(context);
    FilterSheet = new FilterPage(context);
    TransmittersSheet = new TransmittersPage(config_, settings_, prompter_);
    AckSheet = new AckPage(config_, settings_, prompter_);
    RelaySheet = new RelayPage(config_, settings_);
    StatisticsSheet = new StatisticsPage;
    for (QWidget* page : std::initializer_list<QWidget*>{GeneralSheet, AdvancedSheet, FilterSheet, TransmittersSheet,
                                                         AckSheet, RelaySheet, StatisticsSheet})
        MainTabs->addTab(page, QString());  // captions come with the language
    for (ParameterPage* page : std::initializer_list<ParameterPage*>{GeneralSheet, AdvancedSheet, FilterSheet})
        connect(page, &ParameterPage::Changed, this, &TMainForm::ParametersChanged);
    // Every change of page redraws the window: the transmitter grid's headers follow the numbering mode.
    connect(MainTabs, &QTabWidget::currentChanged, this, &TMainForm::DisplayConfiguration);
    for (TablePage* page : std::initializer_list<TablePage*>{TransmittersSheet, AckSheet}) {
        connect(page, &TablePage::Redisplay, this, &TMainForm::DisplayConfiguration);
        connect(page, &TablePage::EditorClosed, this, [this] {
            DisplayConfiguration();
            ShowMessFileName();
        });
        connect(page, &TablePage::Hint, this, [this](const QString& text) { MessPanel->setText(text); });
    }
    connect(StatisticsSheet->NoteButton, &QPushButton::clicked, this, &TMainForm::NoteButtonClick);
    connect(StatisticsSheet, &StatisticsPage::Image1DblClick, this, &TMainForm::Image1DblClick);
}

void TMainForm::BuildStatusBar() {
    MPanelBot = Named<QStatusBar>("MPanelBot");
    MPanelBot->setSizeGripEnabled(false);
    MPanelBot->setFixedHeight(kStatusHeight);
    MessPanel = Named<LeftElidedLabel>("MessPanel");
    StatusPanel(MessPanel, 208);
    CableComPanel = StatusPanel(Named<QLabel>("CableComPanel"), 263);
    ExchangeProgress = Named<QProgressBar>("ExchangeProgress");
    ExchangeProgress->setVisible(false);
    MPanelBot->addWidget(MessPanel);
    MPanelBot->addWidget(CableComPanel);
    MPanelBot->addWidget(ExchangeProgress, 1);
    MPanelBot->setContentsMargins(0, 0, 3, 0);  // the bar ends short of the window's edge
    setStatusBar(MPanelBot);
}

}  // namespace wex
