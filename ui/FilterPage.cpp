#include "ui/FilterPage.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include "dialogs/Wexnight.h"
#include "lang/Wexlang.h"
#include "widgets/Named.h"
#include "widgets/PanelButton.h"

namespace wex {
namespace {

constexpr int kHelpBeepsLast = 9, kAckBeepsLast = 10, kPagingGroups = 24;
constexpr int kNightPanelWidth = 170;

QLabel* Panel(const char* name, QWidget* parent) {
    auto* panel = Named<QLabel>(name, parent);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setMinimumWidth(kNightPanelWidth);  // room for the night window, so the row keeps its look
    return panel;
}

}  // namespace

FilterPage::FilterPage(PageContext context, QWidget* parent)
    : ParameterPage("FilterPage", "GroupBox1", context, parent),
      PagerType2(Label("PagerType2")),
      PagerTypeValue(Label("PagerTypeValue")),
      ByNightLabel(Label("ByNightLabel")),
      ByNightCombo(Combo("ByNightCombo")),
      NightTimePanel(Panel("NightTimePanel", Group())),
      IdZlLabel(Label("IdZlLabel")),
      IdZLEdit(Spin("IdZLEdit", 0, 9)),
      IdPSLabel(Label("IdPSLabel")),
      IDPsEdit(Spin("IDPsEdit", 0, 9)),
      RSFilterNbDCriterionLabel(Label("RSFilterNbDCriterionLabel")),
      RSFilterNbDCriterionSpinEdit(Spin("RSFilterNbDCriterionSpinEdit", 0, 11)),
      RSFilterNbSACriterionLabel(Label("RSFilterNbSACriterionLabel")),
      RSFilterNbSACriterionSpinEdit(Spin("RSFilterNbSACriterionSpinEdit", 0, 9)),
      RSFilterNbDFloorLabel(Label("RSFilterNbDFloorLabel")),
      RSFilterNbDFloorSpinEdit(Spin("RSFilterNbDFloorSpinEdit", 0, 3)),
      RSFilterNbSAFloorLabel(Label("RSFilterNbSAFloorLabel")),
      RSFilterNbSAFloorSpinEdit(Spin("RSFilterNbSAFloorSpinEdit", 0, 3)),
      RSFilterNbDRoomLabel(Label("RSFilterNbDRoomLabel")),
      RSFilterNbDRoomSpinEdit(Spin("RSFilterNbDRoomSpinEdit", 0, 3)),
      RSFilterNbSARoomLabel(Label("RSFilterNbSARoomLabel")),
      RSFilterNbSARoomSpinEdit(Spin("RSFilterNbSARoomSpinEdit", 0, 1)),
      RSFilterNbDBedLabel(Label("RSFilterNbDBedLabel")),
      RSFilterNbDBedSpinEdit(Spin("RSFilterNbDBedSpinEdit", 0, 3)),
      RSFilterNbSABedNumberLabel(Label("RSFilterNbSABedNumberLabel")),
      RSFilterNbSABedNumberSpinEdit(Spin("RSFilterNbSABedNumberSpinEdit", 0, 9)),
      RSFilterPOSDisplayedLabel(Label("RSFilterPOSDisplayedLabel")),
      RSFilterPOSDisplayedCombo(Combo("RSFilterPOSDisplayedCombo")),
      ESPANbDigitsForPagingGrInfoLabel(Label("ESPANbDigitsForPagingGrInfoLabel")),
      ESPANbDigitsForPagingGrInfoSpinEdit(Spin("ESPANbDigitsForPagingGrInfoSpinEdit", 2, 4)),
      ESPAWithMIXModeLabel(Label("ESPAWithMIXModeLabel")),
      ESPAWithMIXModeCombo(Combo("ESPAWithMIXModeCombo")),
      ESPABeepCodeForHelpLabel(Label("ESPABeepCodeForHelpLabel")),
      ESPABeepCodeForHelpCombo(Combo("ESPABeepCodeForHelpCombo")),
      ESPABeepCodeForAssistandFireLabel(Label("ESPABeepCodeForAssistandFireLabel")),
      ESPABeepCodeForAssistandFireCombo(Combo("ESPABeepCodeForAssistandFireCombo")),
      ESPABeepCodeForAcknowledgmentLabel(Label("ESPABeepCodeForAcknowledgmentLabel")),
      ESPABeepCodeForAcknowledgmentCombo(Combo("ESPABeepCodeForAcknowledgmentCombo")),
      DeTeWeFirstDigitSentLabel(Label("DeTeWeFirstDigitSentLabel")),
      DeTeWeFirstDigitSentSpinEdit(Spin("DeTeWeFirstDigitSentSpinEdit", 1, 9)),
      POCSAGAddressDigitProgrammableLabel(Label("POCSAGAddressDigitProgrammableLabel")),
      POCSAGAddressDigitProgrammableSpinEdit(Spin("POCSAGAddressDigitProgrammableSpinEdit", 4, 9)),
      ESPATechnicalEventsOnGrpPagerNbrLabel(Label("ESPATechnicalEventsOnGrpPagerNbrLabel")),
      ESPATechnicalEventsOnGrpPagerNbrCombobox(Combo("ESPATechnicalEventsOnGrpPagerNbrCombobox")),
      FilterPreviewLabel(Named<QGroupBox>("FilterPreviewLabel", Group())),
      FilterPreviewValueLabel(Named<QLabel>("FilterPreviewValueLabel", FilterPreviewLabel)) {
    // Pager type and night deviation head the page; the ESPA options and the filter share the rest.
    auto* night = new QWidget(Group());  // inside the frame from the start, so it joins the page's tab chain
    auto* nightRow = new QHBoxLayout(night);
    nightRow->setContentsMargins(0, 0, 0, 0);
    nightRow->addWidget(ByNightCombo);
    nightRow->addWidget(NightTimePanel);
    AddRow(0, 0, PagerType2, PagerTypeValue, Reach::Row);
    AddRow(0, 1, ByNightLabel, night, Reach::Row);
    constexpr int kFirstRow = 2;
    const std::pair<QLabel*, QWidget*> left[] = {
        {IdZlLabel, IdZLEdit},
        {IdPSLabel, IDPsEdit},
        {ESPANbDigitsForPagingGrInfoLabel, ESPANbDigitsForPagingGrInfoSpinEdit},
        {ESPAWithMIXModeLabel, ESPAWithMIXModeCombo},
        {ESPABeepCodeForHelpLabel, ESPABeepCodeForHelpCombo},
        {ESPABeepCodeForAssistandFireLabel, ESPABeepCodeForAssistandFireCombo},
        {ESPABeepCodeForAcknowledgmentLabel, ESPABeepCodeForAcknowledgmentCombo},
        {ESPATechnicalEventsOnGrpPagerNbrLabel, ESPATechnicalEventsOnGrpPagerNbrCombobox},
        {DeTeWeFirstDigitSentLabel, DeTeWeFirstDigitSentSpinEdit},
        {POCSAGAddressDigitProgrammableLabel, POCSAGAddressDigitProgrammableSpinEdit},
    };
    const std::pair<QLabel*, QWidget*> right[] = {
        {RSFilterNbDCriterionLabel, RSFilterNbDCriterionSpinEdit},
        {RSFilterNbSACriterionLabel, RSFilterNbSACriterionSpinEdit},
        {RSFilterNbDFloorLabel, RSFilterNbDFloorSpinEdit},
        {RSFilterNbSAFloorLabel, RSFilterNbSAFloorSpinEdit},
        {RSFilterNbDRoomLabel, RSFilterNbDRoomSpinEdit},
        {RSFilterNbSARoomLabel, RSFilterNbSARoomSpinEdit},
        {RSFilterNbDBedLabel, RSFilterNbDBedSpinEdit},
        {RSFilterNbSABedNumberLabel, RSFilterNbSABedNumberSpinEdit},
        {RSFilterPOSDisplayedLabel, RSFilterPOSDisplayedCombo},
    };
    for (int row = kFirstRow; const auto& [label, control] : left) AddRow(0, row++, label, control);
    for (int row = kFirstRow; const auto& [label, control] : right) AddRow(1, row++, label, control);
    // Below both columns, so a growing preview moves no control; blanks counted in a fixed pitch.
    AddWideBox(kFirstRow + static_cast<int>(std::size(left)), FilterPreviewLabel);
    OrderTabs();
    (new QVBoxLayout(FilterPreviewLabel))->addWidget(FilterPreviewValueLabel);
    FilterPreviewValueLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    FilterPreviewValueLabel->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    new PanelButton(NightTimePanel, [this] { NightTimePanelClick(); });

    for (const BeepCode& beeps : BeepCodes()) {
        OnChoice(beeps.combo, beeps.label, [beeps](TIOBuffer& image, int index) {
            image.*beeps.field = static_cast<std::uint8_t>(rules::BeepCodeValue(index, beeps.last));
        });
    }
    BindIndex(ByNightCombo, ByNightLabel, &TIOBuffer::NightMode);
    OnValue(IdZLEdit, IdZlLabel, [](TIOBuffer& image, int value) {
        image.IdZL = static_cast<std::uint8_t>(rules::SeparateIdentifier(value, image.IdZL, image.IdPS));
    });
    OnValue(IDPsEdit, IdPSLabel, [](TIOBuffer& image, int value) {
        image.IdPS = static_cast<std::uint8_t>(rules::SeparateIdentifier(value, image.IdPS, image.IdZL));
    });
    BindValue(RSFilterNbDCriterionSpinEdit, RSFilterNbDCriterionLabel, &TIOBuffer::RSFilterNbDCriterion);
    BindValue(RSFilterNbSACriterionSpinEdit, RSFilterNbSACriterionLabel, &TIOBuffer::RSFilterNbSACriterion);
    BindValue(RSFilterNbDFloorSpinEdit, RSFilterNbDFloorLabel, &TIOBuffer::RSFilterNbDFloor);
    BindValue(RSFilterNbSAFloorSpinEdit, RSFilterNbSAFloorLabel, &TIOBuffer::RSFilterNbSAFloor);
    BindValue(RSFilterNbDRoomSpinEdit, RSFilterNbDRoomLabel, &TIOBuffer::RSFilterNbDRoom);
    BindValue(RSFilterNbSARoomSpinEdit, RSFilterNbSARoomLabel, &TIOBuffer::RSFilterNbSARoom);
    BindValue(RSFilterNbDBedSpinEdit, RSFilterNbDBedLabel, &TIOBuffer::RSFilterNbDBed);
    BindValue(RSFilterNbSABedNumberSpinEdit, RSFilterNbSABedNumberLabel, &TIOBuffer::RSFilterNbSABedNumber);
    BindIndex(RSFilterPOSDisplayedCombo, RSFilterPOSDisplayedLabel, &TIOBuffer::RSFilterPOSDisplayed);
    BindValue(ESPANbDigitsForPagingGrInfoSpinEdit, ESPANbDigitsForPagingGrInfoLabel,
              &TIOBuffer::ESPANbDigitsForPagingGrInfo);
    BindIndex(ESPAWithMIXModeCombo, ESPAWithMIXModeLabel, &TIOBuffer::ESPAWithMIXMode);
    BindValue(DeTeWeFirstDigitSentSpinEdit, DeTeWeFirstDigitSentLabel, &TIOBuffer::DeTeWeFirstDigitSent);
    BindValue(POCSAGAddressDigitProgrammableSpinEdit, POCSAGAddressDigitProgrammableLabel,
              &TIOBuffer::POCSAGAddressDigitProgrammable);
    BindIndex(ESPATechnicalEventsOnGrpPagerNbrCombobox, ESPATechnicalEventsOnGrpPagerNbrLabel,
              &TIOBuffer::ESPATechnicalEventsOnGrpPagerNbr);
}

std::vector<FilterPage::BeepCode> FilterPage::BeepCodes() const {
    return {{ESPABeepCodeForHelpCombo, ESPABeepCodeForHelpLabel, &TIOBuffer::ESPABeepCodeForHelp, kHelpBeepsLast},
            {ESPABeepCodeForAssistandFireCombo, ESPABeepCodeForAssistandFireLabel,
             &TIOBuffer::ESPABeepCodeForAssistandFire, kHelpBeepsLast},
            {ESPABeepCodeForAcknowledgmentCombo, ESPABeepCodeForAcknowledgmentLabel,
             &TIOBuffer::ESPABeepCodeForAcknowledgment, kAckBeepsLast}};
}

QList<QSpinBox*> FilterPage::FilterSpins() const {
    return {RSFilterNbDCriterionSpinEdit, RSFilterNbSACriterionSpinEdit, RSFilterNbSABedNumberSpinEdit};
}

QList<QSpinBox*> FilterPage::RoomFilterSpins() const {
    return {RSFilterNbDFloorSpinEdit, RSFilterNbSAFloorSpinEdit, RSFilterNbDRoomSpinEdit, RSFilterNbSARoomSpinEdit,
            RSFilterNbDBedSpinEdit};
}

void FilterPage::ApplyLanguage() {
    const lang::MainTexts& t = lang::Main(Lang());
    const std::pair<QLabel*, const char*> labels[] = {
        {PagerType2, t.PagerTypeLabel},
        {ByNightLabel, t.ByNightLabel},
        {IdZlLabel, t.IdZlLabel},
        {IdPSLabel, t.IdPSLabel},
        {RSFilterNbDCriterionLabel, t.RSFilterNbDCriterionLabel},
        {RSFilterNbSACriterionLabel, t.RSFilterNbSACriterionLabel},
        {RSFilterNbDFloorLabel, t.RSFilterNbDFloorLabel},
        {RSFilterNbSAFloorLabel, t.RSFilterNbSAFloorLabel},
        {RSFilterNbDRoomLabel, t.RSFilterNbDRoomLabel},
        {RSFilterNbSARoomLabel, t.RSFilterNbSARoomLabel},
        {RSFilterNbDBedLabel, t.RSFilterNbDBedLabel},
        {RSFilterNbSABedNumberLabel, t.RSFilterNbSABedNumberLabel},
        {RSFilterPOSDisplayedLabel, t.RSFilterPOSDisplayedLabel},
        {ESPANbDigitsForPagingGrInfoLabel, t.ESPANbDigitsForPagingGrInfoLabel},
        {ESPAWithMIXModeLabel, t.ESPAWithMIXModeLabel},
        {ESPABeepCodeForHelpLabel, t.ESPABeepCodeForHelpLabel},
        {ESPABeepCodeForAssistandFireLabel, t.ESPABeepCodeForAssistandFireLabel},
        {ESPABeepCodeForAcknowledgmentLabel, t.ESPABeepCodeForAcknowledgmentLabel},
        {DeTeWeFirstDigitSentLabel, t.DeTeWeFirstDigitSentLabel},
        {POCSAGAddressDigitProgrammableLabel, t.POCSAGAddressDigitProgrammableLabel},
        {ESPATechnicalEventsOnGrpPagerNbrLabel, t.ESPATechnicalEventsOnGrpPagerNbrLabel},
    };
    for (const auto& [label, text] : labels) label->setText(text);
    FilterPreviewLabel->setTitle(t.FilterPreviewLabel);
    NightTimePanel->setToolTip(QString::fromUtf8(lang::Night(Lang()).PanelHint));
    for (QComboBox* combo : {ByNightCombo, RSFilterPOSDisplayedCombo, ESPAWithMIXModeCombo})
        FillNoYesCombo(combo, Lang());
    FillCombo(ESPATechnicalEventsOnGrpPagerNbrCombobox, QStringList{t.TechnicalEventsOff} + NumberItems(1, kPagingGroups));
    for (const BeepCode& beeps : BeepCodes())
        FillCombo(beeps.combo, NumberItems(0, beeps.last) << QString::fromUtf8(t.BeepCodeDisabled));
}

void FilterPage::Display(const TIOBuffer& image) {
    ShowBoundFields(image);
    ShowValue(IdZLEdit, image.IdZL);
    ShowValue(IDPsEdit, image.IdPS);
    for (const BeepCode& beeps : BeepCodes()) ShowIndex(beeps.combo, rules::BeepCodeIndex(image.*beeps.field, beeps.last));
}

void FilterPage::EnableControls(const TIOBuffer& image) {
    const int code = image.RS232Function;
    const bool filter = rules::IsFilter(TypeZL(), code), espa = rules::IsEspa(TypeZL(), code);
    for (QSpinBox* spin : FilterSpins()) spin->setEnabled(filter);
    for (QSpinBox* spin : RoomFilterSpins()) spin->setEnabled(filter && image.NumberingMode == 1);
    for (QWidget* control : std::initializer_list<QWidget*>{
             ESPANbDigitsForPagingGrInfoSpinEdit, ESPAWithMIXModeCombo, ESPABeepCodeForHelpCombo,
             ESPABeepCodeForAssistandFireCombo, ESPABeepCodeForAcknowledgmentCombo,
             ESPATechnicalEventsOnGrpPagerNbrCombobox})
        control->setEnabled(espa);
    DeTeWeFirstDigitSentSpinEdit->setEnabled(TypeZL() == 4 && code == 11);
    POCSAGAddressDigitProgrammableSpinEdit->setEnabled(TypeZL() == 4 && code == 14);
    FilterPreviewLabel->setVisible(filter);
}

void FilterPage::SetFilterMaxima(const rules::FilterMaxima& maxima) {
    const std::pair<QSpinBox*, int> bounds[] = {{RSFilterNbSAFloorSpinEdit, maxima.SAFloor},
                                                {RSFilterNbSARoomSpinEdit, maxima.SARoom},
                                                {RSFilterNbDBedSpinEdit, maxima.DBed}};
    for (const auto& [spin, maximum] : bounds) {
        const QSignalBlocker quiet(spin);
        spin->setMaximum(maximum);
    }
}

void FilterPage::ShowNightTimes() {
    NightTimePanel->setText(NightPanelText(Image(), ByNightCombo->currentIndex(), Lang()));
}

void FilterPage::NightTimePanelClick() {
    if (ByNightCombo->currentIndex() != 1) return;
    AskTime(this, context_.config, Lang(), context_.prompter);
    emit Changed();
}

}  // namespace wex
