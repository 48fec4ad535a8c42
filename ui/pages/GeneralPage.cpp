#include "ui/pages/GeneralPage.h"

#include <QComboBox>
#include <QLabel>

namespace wex {

GeneralPage::GeneralPage(PageContext context, QWidget* parent)
    : ParameterPage("GeneralPage", "GeneralGroup", context, parent),
      LangLabel(Label("LangLabel")),
      LangCombo(Combo("LangCombo")),
      ModeLabel(Label("ModeLabel")),
      ModeCombo(Combo("ModeCombo")),
      ExtNumberingLabel(Label("ExtNumberingLabel")),
      ExtNumberingCombo(Combo("ExtNumberingCombo")),
      LocalizationModeLabel(Label("LocalizationModeLabel")),
      LocalizationModeCombo(Combo("LocalizationModeCombo")),
      NumberofEventBufferLabel(Label("NumberofEventBufferLabel")),
      NumberofEventBufferCombo(Combo("NumberofEventBufferCombo")),
      RS232FunctionLabel(Label("RS232FunctionLabel")),
      RS232FunctionCombo(Combo("RS232FunctionCombo")),
      PagerTypeLabel(Label("PagerTypeLabel")),
      PagerCombo(Combo("PagerCombo")),
      AlarmManageSoftIDCodeLabel(Label("AlarmManageSoftIDCodeLabel")),
      AlarmManageSoftIDCodeCombo(Combo("AlarmManageSoftIDCodeCombo")),
      AcknowledgeFLROLabel(Label("AcknowledgeFLROLabel")),
      AcknowledgeFLROCombo(Combo("AcknowledgeFLROCombo")) {
    const std::pair<QLabel*, QComboBox*> rows[] = {
        {LangLabel, LangCombo},
        {ModeLabel, ModeCombo},
        {ExtNumberingLabel, ExtNumberingCombo},
        {AcknowledgeFLROLabel, AcknowledgeFLROCombo},
        {LocalizationModeLabel, LocalizationModeCombo},
        {NumberofEventBufferLabel, NumberofEventBufferCombo},
        {RS232FunctionLabel, RS232FunctionCombo},
        {PagerTypeLabel, PagerCombo},
        {AlarmManageSoftIDCodeLabel, AlarmManageSoftIDCodeCombo},
    };
    for (int row = 0; const auto& [label, combo] : rows) AddRow(0, row++, label, combo);
    OrderTabs();
    NumberofEventBufferCombo->addItems({"18", "100"});

    using T = lang::MainTexts;
    namespace on = rules::enabling;
    const Binding function{[](const TIOBuffer& image) { return rules::FunctionIndex(image.RS232Function); },
                           [](TIOBuffer& image, int index) {
                               image.RS232Function = static_cast<std::uint8_t>(rules::FunctionCode(index));
                           }};
    // Outside "Pager" the pager list shows no type.
    const Binding pager{[](const TIOBuffer& image) {
                            return on::PagerType(image, 0) ? rules::PagerIndex(image.RS232Function) : -1;
                        },
                        [](TIOBuffer& image, int index) {
                            image.RS232Function = static_cast<std::uint8_t>(rules::PagerCode(index));
                        }};
    AddControls({
        {LangCombo, LangLabel, &T::LangLabel, {}, {}, FieldBinding(&TIOBuffer::Language)},
        {ModeCombo, ModeLabel, &T::ModeLabel,
         [](const T& t, int) { return QStringList{t.ModeByNumber, t.ModeByFloorRoomBed}; }, {},
         FieldBinding(&TIOBuffer::NumberingMode)},
        {ExtNumberingCombo, ExtNumberingLabel, &T::ExtNumberingLabel, NoYesItems, {},
         FieldBinding(&TIOBuffer::ExtNumbering), on::FourDigitRooms},
        {LocalizationModeCombo, LocalizationModeLabel, &T::LocalizationModeLabel, NoYesItems, {},
         FieldBinding(&TIOBuffer::LocalizationMode), on::Type4},
        {NumberofEventBufferCombo, NumberofEventBufferLabel, &T::NumberofEventBufferLabel, {}, {},
         FieldBinding(&TIOBuffer::NumberofEventBuffer), on::Type4},
        {RS232FunctionCombo, RS232FunctionLabel, &T::RS232FunctionLabel,
         [](const T& t, int) {
             return QStringList{t.RS232None, t.RS232Printer, t.RS232AlarmManagement, t.RS232Dect, t.RS232Pager};
         },
         {}, function},
        {PagerCombo, PagerTypeLabel, &T::PagerTypeLabel, PagerItems, {}, pager, on::PagerType},
        {AlarmManageSoftIDCodeCombo, AlarmManageSoftIDCodeLabel, &T::AlarmManageSoftIDCodeLabel, NoYesItems, {},
         FieldBinding(&TIOBuffer::AlarmManageSoftIDCode), on::AlarmManagementId},
        {AcknowledgeFLROCombo, AcknowledgeFLROLabel, &T::AcknowledgeFLROLabel, NoYesItems, {},
         FieldBinding(&TIOBuffer::AcknowledgeFLRO), on::FloorRoomAck},
    });
}

void GeneralPage::Display(const TIOBuffer& image) {
    QStringList languages;
    for (const char* name : rules::ControllerLanguages(TypeZL())) languages << QString::fromUtf8(name);
    FillCombo(LangCombo, languages);
    ParameterPage::Display(image);
}

}  // namespace wex
