#include "ui/pages/FilterPage.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

#include "dialogs/Wexnight.h"
#include "lang/Wexlang.h"
#include "widgets/Named.h"
#include "widgets/PanelButton.h"

namespace wex {
namespace {

constexpr int kPagingGroups = 24;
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
      IdZLEdit(Spin("IdZLEdit")),
      IdPSLabel(Label("IdPSLabel")),
      IDPsEdit(Spin("IDPsEdit")),
      RSFilterNbDCriterionLabel(Label("RSFilterNbDCriterionLabel")),
      RSFilterNbDCriterionSpinEdit(Spin("RSFilterNbDCriterionSpinEdit")),
      RSFilterNbSACriterionLabel(Label("RSFilterNbSACriterionLabel")),
      RSFilterNbSACriterionSpinEdit(Spin("RSFilterNbSACriterionSpinEdit")),
      RSFilterNbDFloorLabel(Label("RSFilterNbDFloorLabel")),
      RSFilterNbDFloorSpinEdit(Spin("RSFilterNbDFloorSpinEdit")),
      RSFilterNbSAFloorLabel(Label("RSFilterNbSAFloorLabel")),
      RSFilterNbSAFloorSpinEdit(Spin("RSFilterNbSAFloorSpinEdit")),
      RSFilterNbDRoomLabel(Label("RSFilterNbDRoomLabel")),
      RSFilterNbDRoomSpinEdit(Spin("RSFilterNbDRoomSpinEdit")),
      RSFilterNbSARoomLabel(Label("RSFilterNbSARoomLabel")),
      RSFilterNbSARoomSpinEdit(Spin("RSFilterNbSARoomSpinEdit")),
      RSFilterNbDBedLabel(Label("RSFilterNbDBedLabel")),
      RSFilterNbDBedSpinEdit(Spin("RSFilterNbDBedSpinEdit")),
      RSFilterNbSABedNumberLabel(Label("RSFilterNbSABedNumberLabel")),
      RSFilterNbSABedNumberSpinEdit(Spin("RSFilterNbSABedNumberSpinEdit")),
      RSFilterPOSDisplayedLabel(Label("RSFilterPOSDisplayedLabel")),
      RSFilterPOSDisplayedCombo(Combo("RSFilterPOSDisplayedCombo")),
      ESPANbDigitsForPagingGrInfoLabel(Label("ESPANbDigitsForPagingGrInfoLabel")),
      ESPANbDigitsForPagingGrInfoSpinEdit(Spin("ESPANbDigitsForPagingGrInfoSpinEdit")),
      ESPAWithMIXModeLabel(Label("ESPAWithMIXModeLabel")),
      ESPAWithMIXModeCombo(Combo("ESPAWithMIXModeCombo")),
      ESPABeepCodeForHelpLabel(Label("ESPABeepCodeForHelpLabel")),
      ESPABeepCodeForHelpCombo(Combo("ESPABeepCodeForHelpCombo")),
      ESPABeepCodeForAssistandFireLabel(Label("ESPABeepCodeForAssistandFireLabel")),
      ESPABeepCodeForAssistandFireCombo(Combo("ESPABeepCodeForAssistandFireCombo")),
      ESPABeepCodeForAcknowledgmentLabel(Label("ESPABeepCodeForAcknowledgmentLabel")),
      ESPABeepCodeForAcknowledgmentCombo(Combo("ESPABeepCodeForAcknowledgmentCombo")),
      DeTeWeFirstDigitSentLabel(Label("DeTeWeFirstDigitSentLabel")),
      DeTeWeFirstDigitSentSpinEdit(Spin("DeTeWeFirstDigitSentSpinEdit")),
      POCSAGAddressDigitProgrammableLabel(Label("POCSAGAddressDigitProgrammableLabel")),
      POCSAGAddressDigitProgrammableSpinEdit(Spin("POCSAGAddressDigitProgrammableSpinEdit")),
      ESPATechnicalEventsOnGrpPagerNbrLabel(Label("ESPATechnicalEventsOnGrpPagerNbrLabel")),
      ESPATechnicalEventsOnGrpPagerNbrCombobox(Combo("ESPATechnicalEventsOnGrpPagerNbrCombobox")),
      FilterPreviewLabel(Named<QGroupBox>("FilterPreviewLabel", Group())),
      FilterPreviewValueLabel(Named<QLabel>("FilterPreviewValueLabel", FilterPreviewLabel)) {
    // Pager type and night deviation head the page; the ESPA options and the filter share the rest.
    AddRow(0, 0, PagerType2, PagerTypeValue, Reach::Row);
    AddRow(0, 1, ByNightLabel, {ByNightCombo, NightTimePanel}, Reach::Row);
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


    using T = lang::MainTexts;
    namespace on = rules::enabling;
    const auto spin = [](QSpinBox* box, QLabel* label, const char* T::*text, int minimum, int maximum,
                         ByteField field, rules::Enabling enabled) {
        return ControlRow{box, label, text, {}, {minimum, maximum}, FieldBinding(field), enabled};
    };
    // Localisation with DECT narrows three of the filter fields.
    const auto narrowed = [](QSpinBox* box, QLabel* label, const char* T::*text, ByteField field,
                             int rules::FilterMaxima::*bound) {
        return ControlRow{box, label, text, {}, {0, rules::FilterMaxima{}.*bound}, FieldBinding(field), on::RoomFilter,
                          [bound](const TIOBuffer& image) { return rules::FilterBoundaries(image).*bound; }};
    };
    const auto noYes = [](QComboBox* combo, QLabel* label, const char* T::*text, ByteField field,
                          rules::Enabling enabled) {
        return ControlRow{combo, label, text, NoYesItems, {}, FieldBinding(field), enabled};
    };
    const auto beepCode = [](QComboBox* combo, QLabel* label, const char* T::*text, ByteField field, int last) {
        return ControlRow{combo, label, text,
                          [last](const T& t, int) {
                              return NumberItems(0, last) << QString::fromUtf8(t.BeepCodeDisabled);
                          },
                          {},
                          {[field, last](const TIOBuffer& image) { return rules::BeepCodeIndex(image.*field, last); },
                           [field, last](TIOBuffer& image, int index) {
                               image.*field = static_cast<std::uint8_t>(rules::BeepCodeValue(index, last));
                           }},
                          on::Espa};
    };
    // The two identifiers never agree.
    const auto identifier = [](ByteField own, ByteField other) {
        return Binding{[own](const TIOBuffer& image) { return int{image.*own}; },
                       [own, other](TIOBuffer& image, int value) {
                           image.*own = static_cast<std::uint8_t>(rules::SeparateIdentifier(value, image.*own, image.*other));
                       }};
    };
    AddControls({
        {PagerTypeValue, PagerType2, &T::PagerTypeLabel, {}, {}, {}, nullptr},
        noYes(ByNightCombo, ByNightLabel, &T::ByNightLabel, &TIOBuffer::NightMode, on::NightSwitch),
        {IdZLEdit, IdZlLabel, &T::IdZlLabel, {}, {0, 9}, identifier(&TIOBuffer::IdZL, &TIOBuffer::IdPS),
         on::Identifiers},
        {IDPsEdit, IdPSLabel, &T::IdPSLabel, {}, {0, 9}, identifier(&TIOBuffer::IdPS, &TIOBuffer::IdZL),
         on::Identifiers},
        spin(RSFilterNbDCriterionSpinEdit, RSFilterNbDCriterionLabel, &T::RSFilterNbDCriterionLabel, 0, 11,
             &TIOBuffer::RSFilterNbDCriterion, on::Filter),
        spin(RSFilterNbSACriterionSpinEdit, RSFilterNbSACriterionLabel, &T::RSFilterNbSACriterionLabel, 0, 9,
             &TIOBuffer::RSFilterNbSACriterion, on::Filter),
        spin(RSFilterNbDFloorSpinEdit, RSFilterNbDFloorLabel, &T::RSFilterNbDFloorLabel, 0, 3,
             &TIOBuffer::RSFilterNbDFloor, on::RoomFilter),
        narrowed(RSFilterNbSAFloorSpinEdit, RSFilterNbSAFloorLabel, &T::RSFilterNbSAFloorLabel,
                 &TIOBuffer::RSFilterNbSAFloor, &rules::FilterMaxima::SAFloor),
        spin(RSFilterNbDRoomSpinEdit, RSFilterNbDRoomLabel, &T::RSFilterNbDRoomLabel, 0, 3,
             &TIOBuffer::RSFilterNbDRoom, on::RoomFilter),
        narrowed(RSFilterNbSARoomSpinEdit, RSFilterNbSARoomLabel, &T::RSFilterNbSARoomLabel,
                 &TIOBuffer::RSFilterNbSARoom, &rules::FilterMaxima::SARoom),
        narrowed(RSFilterNbDBedSpinEdit, RSFilterNbDBedLabel, &T::RSFilterNbDBedLabel, &TIOBuffer::RSFilterNbDBed,
                 &rules::FilterMaxima::DBed),
        spin(RSFilterNbSABedNumberSpinEdit, RSFilterNbSABedNumberLabel, &T::RSFilterNbSABedNumberLabel, 0, 9,
             &TIOBuffer::RSFilterNbSABedNumber, on::Filter),
        noYes(RSFilterPOSDisplayedCombo, RSFilterPOSDisplayedLabel, &T::RSFilterPOSDisplayedLabel,
              &TIOBuffer::RSFilterPOSDisplayed, on::PositionText),
        spin(ESPANbDigitsForPagingGrInfoSpinEdit, ESPANbDigitsForPagingGrInfoLabel,
             &T::ESPANbDigitsForPagingGrInfoLabel, 2, 4, &TIOBuffer::ESPANbDigitsForPagingGrInfo, on::Espa),
        noYes(ESPAWithMIXModeCombo, ESPAWithMIXModeLabel, &T::ESPAWithMIXModeLabel, &TIOBuffer::ESPAWithMIXMode,
              on::Espa),
        beepCode(ESPABeepCodeForHelpCombo, ESPABeepCodeForHelpLabel, &T::ESPABeepCodeForHelpLabel,
                 &TIOBuffer::ESPABeepCodeForHelp, rules::kHelpBeepsLast),
        beepCode(ESPABeepCodeForAssistandFireCombo, ESPABeepCodeForAssistandFireLabel,
                 &T::ESPABeepCodeForAssistandFireLabel, &TIOBuffer::ESPABeepCodeForAssistandFire,
                 rules::kHelpBeepsLast),
        beepCode(ESPABeepCodeForAcknowledgmentCombo, ESPABeepCodeForAcknowledgmentLabel,
                 &T::ESPABeepCodeForAcknowledgmentLabel, &TIOBuffer::ESPABeepCodeForAcknowledgment,
                 rules::kAckBeepsLast),
        spin(DeTeWeFirstDigitSentSpinEdit, DeTeWeFirstDigitSentLabel, &T::DeTeWeFirstDigitSentLabel, 1, 9,
             &TIOBuffer::DeTeWeFirstDigitSent, on::DeTeWe),
        spin(POCSAGAddressDigitProgrammableSpinEdit, POCSAGAddressDigitProgrammableLabel,
             &T::POCSAGAddressDigitProgrammableLabel, 4, 9, &TIOBuffer::POCSAGAddressDigitProgrammable, on::Pocsag),
        {ESPATechnicalEventsOnGrpPagerNbrCombobox, ESPATechnicalEventsOnGrpPagerNbrLabel,
         &T::ESPATechnicalEventsOnGrpPagerNbrLabel,
         [](const T& t, int) { return QStringList{t.TechnicalEventsOff} + NumberItems(1, kPagingGroups); }, {},
         FieldBinding(&TIOBuffer::ESPATechnicalEventsOnGrpPagerNbr), on::Espa},
    });
}

void FilterPage::ApplyLanguage() {
    ParameterPage::ApplyLanguage();
    FilterPreviewLabel->setTitle(lang::Main(Lang()).FilterPreviewLabel);
    NightTimePanel->setToolTip(QString::fromUtf8(lang::Night(Lang()).PanelHint));
}

void FilterPage::Display(const TIOBuffer& image) {
    ParameterPage::Display(image);
    const lang::MainTexts& t = lang::Main(Lang());
    PagerTypeValue->setText(rules::enabling::PagerType(image, TypeZL())
                                ? PagerItems(t, TypeZL()).value(rules::PagerIndex(image.RS232Function))
                                : QString::fromUtf8(t.RS232None));
    ShowNightTimes();
    FilterPreviewValueLabel->setText(QString::fromStdString(rules::FilterPreview(image)));
}

void FilterPage::EnableControls(const TIOBuffer& image) {
    ParameterPage::EnableControls(image);
    FilterPreviewLabel->setVisible(rules::enabling::Filter(image, TypeZL()));
}

void FilterPage::ShowNightTimes() {
    NightTimePanel->setText(NightPanelText(Image(), ByNightCombo->currentIndex(), Lang()));
    // The times alone do not say what they are.
    NightTimePanel->setAccessibleName(QString::fromUtf8(lang::Night(Lang()).Caption) + ": " + NightTimePanel->text());
}

void FilterPage::NightTimePanelClick() {
    if (ByNightCombo->currentIndex() != 1) return;
    AskTime(this, context_.config, Lang(), context_.prompter);
    emit Changed();
}

}  // namespace wex
