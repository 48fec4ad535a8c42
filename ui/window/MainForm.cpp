// The main window's start-up and the parts of the window outside the menus.
#include <QBoxLayout>
#include <QFont>
#include <QLabel>
#include <QLayout>
#include <QProgressBar>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <algorithm>
#include <utility>

#include "widgets/LeftElidedLabel.h"
#include "widgets/Named.h"
#include "widgets/NotebookKeys.h"
#include "ui/window/CompactTabStyle.h"
#include "link/qt/SerialLink.h"
#include "link/qt/WexTrace.h"
#include "model/ParameterRules.h"
#include "ui/window/PrintWorker.h"
#include "ui/window/UndoKeys.h"
#include "ui/window/Wexmain.h"
#include "widgets/WheelGuard.h"

namespace wex {
namespace {

constexpr int kClientWidth = 679;
constexpr int kClientHeight = 505;
constexpr int kStatusHeight = 21;
constexpr int kStatusBarMargins = 5;  // the bar's line above its panels and its margins
constexpr int kNotebookWidth = 676, kNotebookHeight = 449;
constexpr int kHeadingTop = 6;     // above the file name, and between it and the notebook
constexpr int kHeadingHeight = 20;
constexpr int kHeadingInset = 7;   // the file name from the notebook's edge
constexpr int kTypeValueWidth = 100;

QLabel* BoldLabel(const char* name, QWidget* parent, Qt::Alignment alignment) {
    auto* label = Named<QLabel>(name, parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    label->setAlignment(alignment | Qt::AlignVCenter);
    label->setMinimumHeight(kHeadingHeight);
    return label;
}

QLabel* StatusPanel(QLabel* panel, int width) {
    panel->setFixedWidth(width);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // The bar takes its height from the panels before they hold a text: a line of the font's.
    panel->setMinimumHeight(panel->fontMetrics().lineSpacing() + 2 * panel->frameWidth());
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
    new WheelGuard(this);  // before any list or spin box of the window or its dialogs is shown
    printWorker_ = new PrintWorker(this);
    setWindowTitle(kProgramTitle);
    BuildWindow();
    ShowSession();
    ApplyLanguage();
    DisplayConfiguration();
    Page(MainTabs->currentIndex());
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
    client->setMinimumSize(kClientWidth, kClientHeight - kStatusHeight);
    setCentralWidget(client);
    FileValueLabel = BoldLabel("FileValueLabel", client, Qt::AlignLeft);
    ZorvalinkTypeLabel = BoldLabel("ZorvalinkTypeLabel", client, Qt::AlignRight);
    ZorvalinkTypeValueLabel = BoldLabel("ZorvalinkTypeValueLabel", client, Qt::AlignLeft);
    ZorvalinkTypeValueLabel->setMinimumWidth(kTypeValueWidth);
    BuildNotebook();
    auto* heading = new QHBoxLayout;
    heading->setContentsMargins(kHeadingInset, 0, 0, 0);
    heading->addWidget(FileValueLabel, 1);
    heading->addWidget(ZorvalinkTypeLabel);
    heading->addWidget(ZorvalinkTypeValueLabel);
    auto* rows = new QVBoxLayout(client);
    rows->setContentsMargins(1, kHeadingTop, 2, 3);
    rows->setSpacing(kHeadingTop);
    rows->addLayout(heading);
    rows->addWidget(MainTabs, 1);
    BuildStatusBar();
    // Not resizable: the window takes the size of its menu bar, client area and status bar, which
    // grow with the font when the texts need more than the window's own size.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

// Only once the menus carry their captions does the menu bar have its height.
void TMainForm::CentreOnScreen() {
    adjustSize();
    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), screen()->availableGeometry()));
}

void TMainForm::BuildNotebook() {
    MainTabs = Named<QTabWidget>("MainTabs", centralWidget());
    MainTabs->setMinimumSize(kNotebookWidth, kNotebookHeight);
    MainTabs->setUsesScrollButtons(false);  // every tab shows: the window grows to the tab bar
    auto* tabStyle = new CompactTabStyle;
    tabStyle->setParent(MainTabs);
    MainTabs->tabBar()->setStyle(tabStyle);
    for (int i = 0; i < kPageCount; ++i) MainTabs->addTab(new QWidget, QString());  // captions come with the language
    new NotebookKeys(MainTabs);
    connect(MainTabs, &QTabWidget::currentChanged, this, &TMainForm::PageShown);
}

void TMainForm::BuildStatusBar() {
    MPanelBot = Named<QStatusBar>("MPanelBot");
    MPanelBot->setSizeGripEnabled(false);
    MessPanel = Named<LeftElidedLabel>("MessPanel");
    StatusPanel(MessPanel, 208);
    CableComPanel = StatusPanel(Named<QLabel>("CableComPanel"), 263);
    ExchangeProgress = Named<QProgressBar>("ExchangeProgress");
    ExchangeProgress->setVisible(false);
    // Its own height, or more when the font's line and the bar's own margins need it.
    MPanelBot->setFixedHeight(std::max(kStatusHeight, CableComPanel->minimumHeight() + kStatusBarMargins));
    MPanelBot->addWidget(MessPanel);
    MPanelBot->addWidget(CableComPanel);
    MPanelBot->addWidget(ExchangeProgress, 1);
    MPanelBot->setContentsMargins(0, 0, 3, 0);  // the bar ends short of the window's edge
    setStatusBar(MPanelBot);
}

}  // namespace wex
