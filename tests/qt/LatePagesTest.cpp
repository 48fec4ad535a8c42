// A page built only when its tab is first shown shows what it would have shown had it been built
// with the window: the same values, texts, items, enabling and column widths, whatever happened
// before it was shown. Two windows live side by side, each on its own controller simulator: one
// builds every page at start, the other only as its tabs are shown. zlsim needs POSIX
// pseudo-terminals.
#ifndef _WIN32
#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>

#include "lang/Wexlang.h"
#include "link/LinkTexts.h"
#include "model/DayTime.h"
#include "tests/link_e2e/harness/LinkLoop.h"
#include "tests/link_e2e/harness/ZlsimProcess.h"
#include "tests/qt/MainFormFixture.h"

namespace wex::testing {
namespace {

constexpr int kQuietMs = 5000;

// Headers with their widths, every cell and the current cell.
QString GridShown(const QTableView& grid) {
    const QAbstractItemModel& model = *grid.model();
    QStringList cells;
    for (int column = 0; column < model.columnCount(); ++column)
        cells << model.headerData(column, Qt::Horizontal).toString() + "/" + QString::number(grid.columnWidth(column));
    for (int row = 0; row < model.rowCount(); ++row) {
        cells << model.headerData(row, Qt::Vertical).toString();
        for (int column = 0; column < model.columnCount(); ++column) cells << model.index(row, column).data().toString();
    }
    cells << QString("current %1,%2").arg(grid.currentIndex().row()).arg(grid.currentIndex().column());
    return cells.join('|');
}

// What one control shows beyond its enabling and visibility.
QString Content(const QWidget& widget) {
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget))
        return button->text() + (button->isChecked() ? " checked" : "") + (button->icon().isNull() ? "" : " icon");
    if (const auto* combo = qobject_cast<const QComboBox*>(&widget)) {
        QStringList items;
        for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
        return items.join('|') + QString(" [%1]").arg(combo->currentIndex());
    }
    if (const auto* spin = qobject_cast<const QSpinBox*>(&widget))
        return QString("%1 in %2..%3").arg(spin->value()).arg(spin->minimum()).arg(spin->maximum());
    if (const auto* edit = qobject_cast<const QLineEdit*>(&widget)) return edit->text();
    if (const auto* group = qobject_cast<const QGroupBox*>(&widget)) return group->title();
    if (const auto* grid = qobject_cast<const QTableView*>(&widget)) return GridShown(*grid);
    return {};
}

// What a page shows, a line for each control it made (a named one: the parts Qt's compound
// widgets build for themselves are left to Qt).
QStringList Shown(QWidget& page) {
    QStringList lines{QString("page enabled %1").arg(page.isEnabled())};
    for (const QWidget* widget : page.findChildren<QWidget*>()) {
        if (widget->objectName().isEmpty() || widget->objectName().startsWith("qt_")) continue;
        lines << QString("%1 %2 enabled %3 visible %4 tip %5: %6")
                     .arg(widget->metaObject()->className(), widget->objectName())
                     .arg(widget->isEnabled())
                     .arg(widget->isVisibleTo(&page))
                     .arg(widget->toolTip(), Content(*widget));
    }
    return lines;
}

// One main window on its own controller: a type 4 holding 500 transmitters.
struct Window {
    Window()
        : controller(QStringList{"--type", "4", "--fill", "500", "--interval", "100"}),
          form(Settings(controller.Path()), prompter, trace) {}

    static ProgramSettings Settings(const QString& port) {
        ProgramSettings settings = LoadSettings(SettingsPath());
        settings.CablePort = 1;
        settings.ComDevice[0] = port.toStdString();
        return settings;
    }
    bool RunUntil(const std::function<bool()>& done) { return RunLinkUntil(form.Link(), done, kQuietMs); }
    bool MessPanelShows(const char* text) {
        return RunUntil([&] { return form.MessPanel->text() == QString::fromUtf8(text); });
    }

    e2e::ZlsimProcess controller;
    ScriptedPrompter prompter;
    TTrace trace;
    TMainForm form;
};

class LatePagesTest;

struct Before {
    const char* name;
    void (*steps)(LatePagesTest& test, Window& window);  // the same on both windows
};
void PrintTo(const Before& before, std::ostream* os) { *os << before.name; }

class LatePagesTest : public MainFormTest, public ::testing::WithParamInterface<Before> {
protected:
    // Each tab shown in turn on both windows; the pages must show the same.
    void ExpectSamePages() {
        for (int index = 0; index < TMainForm::kPageCount; ++index) {
            early->form.MainTabs->setCurrentIndex(index);
            late->form.MainTabs->setCurrentIndex(index);
            const QStringList expected = Shown(*early->form.Page(index));
            const QStringList shown = Shown(*late->form.Page(index));
            ASSERT_EQ(shown.size(), expected.size()) << "page " << index;
            for (qsizetype line = 0; line < shown.size(); ++line)
                EXPECT_EQ(shown[line].toStdString(), expected[line].toStdString()) << "page " << index;
        }
    }

public:
    QString SiteFile() {
        TIOBuffer image = early->form.Model().image;
        image.FileVersion.Assign("V5.1");
        image.RS232Function = 5;
        image.NumberingMode = 1;
        image.NightMode = 1;
        image.TeleQuitEnabled = 1;
        image.RelayMode = 1;
        image.Slaves[3] = 1;
        image.Transmitters[0].IDCode = 1234;
        image.Transmitters[0].Floor = 2;
        image.Transmitters[0].Room = 15;
        image.ModificationDate = EncodeDate(2025, 12, 24);
        image.ModificationTime = EncodeTime(17, 5, 0);
        image.ProgrammingDate = EncodeDate(2026, 1, 2);
        image.ProgrammingTime = EncodeTime(8, 30, 0);
        const QString path = FilePath("site.wex");
        WriteFile(path, Record(image));
        return path;
    }

    std::unique_ptr<Window> early, late;
};

TEST_P(LatePagesTest, ShowWhatPagesBuiltAtStartShow) {
    // Column widths of the transmitter grid that are not the defaults.
    WriteSettings("[Config]\nGridWid1=40\nGridWid4=120\nDatUS=1\n");
    early = std::make_unique<Window>();
    late = std::make_unique<Window>();
    for (int index = 0; index < TMainForm::kPageCount; ++index) early->form.Page(index);
    for (Window* window : {early.get(), late.get()})
        ASSERT_TRUE(window->RunUntil([window] { return window->form.ReadZL->isEnabled(); }));

    for (Window* window : {early.get(), late.get()}) GetParam().steps(*this, *window);
    ExpectSamePages();
    // And again once an exchange has ended, when every page of both has been built.
    for (Window* window : {early.get(), late.get()})
        ASSERT_TRUE(window->RunUntil([window] { return !window->form.Session().ExchangeRunning(); }));
    ExpectSamePages();
}

const lang::SerialTexts& kSerial = lang::Serial(lang::English);

INSTANTIATE_TEST_SUITE_P(
    Steps, LatePagesTest,
    ::testing::Values(Before{"AfterAnOpen",
                             [](LatePagesTest& test, Window& window) {
                                 window.prompter.fileNames = {test.SiteFile()};
                                 window.form.OpenFile->trigger();
                                 ASSERT_EQ(window.form.FileValueLabel->text(), "site.wex");
                             }},
                      Before{"AfterARead",
                             [](LatePagesTest&, Window& window) {
                                 window.prompter.answers = {true};
                                 window.form.ReadZL->trigger();
                                 ASSERT_TRUE(window.MessPanelShows(kSerial.ReadingDone));
                             }},
                      Before{"AfterALanguageSwitch",
                             [](LatePagesTest&, Window& window) {
                                 window.form.Settings().Lang = lang::German;
                                 window.form.ApplyLanguage();
                                 window.form.DisplayConfiguration();
                             }},
                      Before{"DuringAVerification",
                             [](LatePagesTest&, Window& window) {
                                 window.form.VerifyZL->trigger();
                                 ASSERT_TRUE(window.form.Session().ExchangeRunning());
                             }}),
    [](const ::testing::TestParamInfo<Before>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace wex::testing
#endif
