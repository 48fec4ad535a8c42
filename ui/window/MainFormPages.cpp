// The notebook's pages. Only the first is built with the window: each other page is built when its
// tab is first shown (or asked for), which keeps the start-up short. Whatever the window shows on
// its pages goes through UpdatePages, to the pages built so far; a page built later receives every
// update as it is built, and so shows what it would have shown had it been built at start.
#include <QLayout>
#include <QPushButton>
#include <QTabWidget>
#include <type_traits>

#include "session/Session.h"
#include "ui/pages/AckPage.h"
#include "ui/pages/AdvancedPage.h"
#include "ui/pages/FilterPage.h"
#include "ui/pages/GeneralPage.h"
#include "ui/pages/RelayPage.h"
#include "ui/pages/StatisticsPage.h"
#include "ui/pages/TransmittersPage.h"
#include "ui/window/Wexmain.h"

namespace wex {
namespace {

enum Tab { kGeneral, kAdvanced, kFilter, kTransmitters, kAck, kRelay, kStatistics };
static_assert(kStatistics + 1 == TMainForm::kPageCount);

// Where the notebook puts the focus on a page first shown: its first control in the tab order
// that takes it.
void FocusFirstControl(QWidget& holder) {
    for (QWidget* widget = holder.nextInFocusChain(); widget != &holder; widget = widget->nextInFocusChain()) {
        if ((widget->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && !widget->focusProxy() &&
            widget->isVisibleTo(&holder) && widget->isEnabled() && holder.isAncestorOf(widget)) {
            widget->setFocus();
            return;
        }
    }
}

}  // namespace

QWidget* TMainForm::Page(int index) {
    BuiltPage& built = pages_.at(index);
    if (built.page) return built.page;
    built = MakePage(index);
    // The image and its stamps in the interface language, enabled by what the session allows now.
    using enum PageUpdate;
    for (const PageUpdate update : {Language, Image, Stamps, Allowed}) built.update(update);
    QWidget* holder = MainTabs->widget(index);
    auto* layout = new QVBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(built.page);
    built.page->show();  // at once, when its tab is the one being shown
    return built.page;
}

// The notebook moves the focus from the page left to the page shown, which was still empty if it
// is shown for the first time: the focus goes on to its first control. Every change of page
// redraws the window: the transmitter grid's headers follow the numbering mode.
void TMainForm::PageShown(int index) {
    QWidget* holder = MainTabs->widget(index);
    const bool focusOnEmptyPage = !pages_.at(index).page && holder->hasFocus();
    Page(index);
    if (focusOnEmptyPage) FocusFirstControl(*holder);
    DisplayConfiguration();
}

GeneralPage* TMainForm::GeneralSheet() { return static_cast<GeneralPage*>(Page(kGeneral)); }
AdvancedPage* TMainForm::AdvancedSheet() { return static_cast<AdvancedPage*>(Page(kAdvanced)); }
FilterPage* TMainForm::FilterSheet() { return static_cast<FilterPage*>(Page(kFilter)); }
TransmittersPage* TMainForm::TransmittersSheet() { return static_cast<TransmittersPage*>(Page(kTransmitters)); }
AckPage* TMainForm::AckSheet() { return static_cast<AckPage*>(Page(kAck)); }
RelayPage* TMainForm::RelaySheet() { return static_cast<RelayPage*>(Page(kRelay)); }
StatisticsPage* TMainForm::StatisticsSheet() { return static_cast<StatisticsPage*>(Page(kStatistics)); }

void TMainForm::UpdatePages(PageUpdate update) {
    for (const BuiltPage& built : pages_)
        if (built.update) built.update(update);
}

TMainForm::BuiltPage TMainForm::MakePage(int index) {
    const PageContext context{config_, settings_, prompter_};
    switch (index) {
    case kGeneral: return Bind(new GeneralPage(context));
    case kAdvanced: return Bind(new AdvancedPage(context));
    case kFilter: return Bind(new FilterPage(context));
    case kTransmitters: return Bind(new TransmittersPage(config_, settings_, prompter_));
    case kAck: return Bind(new AckPage(config_, settings_, prompter_));
    case kRelay: return Bind(new RelayPage(config_, settings_));
    default: return Bind(new StatisticsPage);
    }
}

// The page's signals to the window, and its updates.
template <class Sheet>
TMainForm::BuiltPage TMainForm::Bind(Sheet* page) {
    if constexpr (std::is_base_of_v<ParameterPage, Sheet>)
        connect(page, &ParameterPage::Changed, this, &TMainForm::ParametersChanged);
    if constexpr (std::is_base_of_v<TablePage, Sheet>) {
        connect(page, &TablePage::Redisplay, this, &TMainForm::DisplayConfiguration);
        connect(page, &TablePage::EditorClosed, this, [this] {
            DisplayConfiguration();
            ShowMessFileName();
        });
        connect(page, &TablePage::Hint, this, [this](const QString& text) { MessPanel->setText(text); });
    }
    if constexpr (std::is_same_v<StatisticsPage, Sheet>) {
        connect(page->NoteButton, &QPushButton::clicked, this, &TMainForm::NoteButtonClick);
        connect(page, &StatisticsPage::Image1DblClick, this, &TMainForm::Image1DblClick);
    }
    return {page, [this, page](PageUpdate update) { Update(*page, update); }};
}

// Values first, then what is enabled, each control by its own rule; the same after every change a
// user makes on a parameter page.
void TMainForm::Update(ParameterPage& page, PageUpdate update) {
    switch (update) {
    case PageUpdate::Language: page.ApplyLanguage(); break;
    case PageUpdate::Image:
    case PageUpdate::Parameters:
        page.Display(config_.image);
        page.EnableControls(config_.image);
        break;
    case PageUpdate::Allowed: page.setEnabled(session_->Allows().edit); break;
    default: break;
    }
}

// A new image, or the same one after a command: the access code is asked again.
void TMainForm::Update(AdvancedPage& page, PageUpdate update) {
    if (update == PageUpdate::Image) page.LockCode();
    Update(static_cast<ParameterPage&>(page), update);
}

void TMainForm::Update(TransmittersPage& page, PageUpdate update) {
    switch (update) {
    case PageUpdate::Image: page.Display(); break;
    case PageUpdate::Allowed: page.setEnabled(session_->Allows().edit); break;
    case PageUpdate::Closing: page.StoreColumnWidths(); break;
    default: break;
    }
}

void TMainForm::Update(AckPage& page, PageUpdate update) {
    switch (update) {
    case PageUpdate::Language: page.ApplyLanguage(); break;
    case PageUpdate::Image: page.Display(); break;
    case PageUpdate::Allowed: page.setEnabled(session_->Allows().edit); break;
    default: break;
    }
}

void TMainForm::Update(RelayPage& page, PageUpdate update) {
    switch (update) {
    case PageUpdate::Image: page.Display(); break;
    case PageUpdate::Allowed: page.setEnabled(session_->Allows().edit); break;
    default: break;
    }
}

// The page only shows, except for its notes button; the trace window opens from it at any time.
void TMainForm::Update(StatisticsPage& page, PageUpdate update) {
    const TIOBuffer& image = config_.image;
    switch (update) {
    case PageUpdate::Language: page.ApplyLanguage(Lang()); break;
    case PageUpdate::Image:
        page.DisplayNoteButton(Lang());
        page.DisplayDates(image);
        page.DisplayVersion(Lang(), session_->Engine().ZLVersion());
        page.DisplayCounters(Lang(), image);
        break;
    case PageUpdate::Stamps:
        page.ShowModified(image, settings_.DatUS);
        page.ShowProgrammed(image, settings_.DatUS);
        break;
    case PageUpdate::DatesCleared: page.ClearDates(); break;
    case PageUpdate::Allowed: page.NoteButton->setEnabled(session_->Allows().edit); break;
    default: break;
    }
}

void TMainForm::ParametersChanged() { UpdatePages(PageUpdate::Parameters); }

}  // namespace wex
