// The pager settings page at the keyboard and under the pointer: the night-time panel works like a
// button, and the filter preview grows without moving a control.
#include <QApplication>
#include <QComboBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QSpinBox>
#include <QTest>
#include <map>

#include "dialogs/Wexnight.h"
#include "tests/qt/MainFormFixture.h"
#include "ui/pages/FilterPage.h"

namespace wex::testing {
namespace {

class PagerPageTest : public MainFormTest {
protected:
    // The pager page shown with an ESPA function, so the filter and the night deviation are on.
    FilterPage& ShowPage(const QByteArray& settings = "[Config]\nLang=3\n") {
        WriteSettings(settings);
        Start();
        Image().RS232Function = 7;
        Image().NightMode = 1;
        form->MainTabs->setCurrentIndex(TabOf(form->FilterSheet()));
        qttest::ShowActive(form.get());
        form->DisplayConfiguration();
        return *form->FilterSheet();
    }
};

struct PanelKey {
    const char* name;
    Qt::Key key;
    int nightMode;
    bool opens;
};
void PrintTo(const PanelKey& c, std::ostream* os) { *os << c.name; }

class NightPanelKeys : public PagerPageTest, public ::testing::WithParamInterface<PanelKey> {};

TEST_P(NightPanelKeys, OpenTheDialogLikeAButton) {
    const PanelKey& c = GetParam();
    FilterPage& page = ShowPage();
    Image().NightMode = static_cast<std::uint8_t>(c.nightMode);
    form->DisplayConfiguration();
    page.ByNightCombo->setFocus();
    QTest::keyClick(page.ByNightCombo, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), page.NightTimePanel);  // next after its list

    bool opened = false;
    if (c.opens) qttest::WhenModal<TNightForm>([&](TNightForm& d) { opened = true, d.reject(); });
    QTest::keyClick(page.NightTimePanel, c.key);
    QCoreApplication::processEvents();
    EXPECT_EQ(opened, c.opens);
}

INSTANTIATE_TEST_SUITE_P(PagerPage, NightPanelKeys,
                         ::testing::Values(PanelKey{"Return", Qt::Key_Return, 1, true},
                                           PanelKey{"KeypadEnter", Qt::Key_Enter, 1, true},
                                           PanelKey{"Space", Qt::Key_Space, 1, true},
                                           PanelKey{"OtherKey", Qt::Key_A, 1, false},
                                           PanelKey{"ReturnWhileOff", Qt::Key_Return, 0, false}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(PagerPageTest, NightPanelOpensOnAClickAndShowsThePointerAndATooltip) {
    for (const char* settings : {"[Config]\nLang=0\n", "[Config]\nLang=1\n", "[Config]\nLang=3\n"}) {
        SCOPED_TRACE(settings);
        FilterPage& page = ShowPage(settings);
        EXPECT_EQ(page.NightTimePanel->cursor().shape(), Qt::PointingHandCursor);
        EXPECT_FALSE(page.NightTimePanel->toolTip().isEmpty());
        bool opened = false;
        qttest::WhenModal<TNightForm>([&](TNightForm& d) { opened = true, d.reject(); });
        QTest::mouseClick(page.NightTimePanel, Qt::LeftButton);
        EXPECT_TRUE(opened);
        link = nullptr;
        form.reset();
    }
}

TEST_F(PagerPageTest, FilterPreviewGrowsInAFixedPitchWithoutMovingAControl) {
    FilterPage& page = ShowPage();
    Image().NumberingMode = 1;
    Image().LocalizationMode = 1;
    form->DisplayConfiguration();
    EXPECT_TRUE(QFontInfo(page.FilterPreviewValueLabel->font()).fixedPitch());
    std::map<QWidget*, QRect> before;
    for (QWidget* control : page.findChildren<QWidget*>())
        if (qobject_cast<QSpinBox*>(control) || qobject_cast<QComboBox*>(control) || qobject_cast<QLabel*>(control))
            if (control != page.FilterPreviewValueLabel) before[control] = QRect(control->mapTo(&page, QPoint()), control->size());
    const QString shortPreview = page.FilterPreviewValueLabel->text();

    // Every filter box up to its maximum, as the user would click it.
    for (QSpinBox* spin : {page.RSFilterNbDCriterionSpinEdit, page.RSFilterNbSACriterionSpinEdit,
                           page.RSFilterNbDFloorSpinEdit, page.RSFilterNbSAFloorSpinEdit, page.RSFilterNbDRoomSpinEdit,
                           page.RSFilterNbSARoomSpinEdit, page.RSFilterNbDBedSpinEdit, page.RSFilterNbSABedNumberSpinEdit})
        spin->setValue(spin->maximum());
    QCoreApplication::processEvents();

    ASSERT_GT(page.FilterPreviewValueLabel->text().size(), shortPreview.size());
    for (const auto& [control, place] : before)
        EXPECT_EQ(QRect(control->mapTo(&page, QPoint()), control->size()), place) << control->objectName().toStdString();
    // The whole preview shows.
    EXPECT_LE(page.FilterPreviewValueLabel->sizeHint().width(), page.FilterPreviewValueLabel->width());
}

}  // namespace
}  // namespace wex::testing
