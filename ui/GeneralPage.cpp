#include "ui/GeneralPage.h"

#include <QComboBox>
#include <QLabel>

#include "lang/Wexlang.h"
#include "ui/ParameterRules.h"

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

    BindIndex(LangCombo, LangLabel, &TIOBuffer::Language);
    BindIndex(ModeCombo, ModeLabel, &TIOBuffer::NumberingMode);
    BindIndex(ExtNumberingCombo, ExtNumberingLabel, &TIOBuffer::ExtNumbering);
    BindIndex(LocalizationModeCombo, LocalizationModeLabel, &TIOBuffer::LocalizationMode);
    BindIndex(NumberofEventBufferCombo, NumberofEventBufferLabel, &TIOBuffer::NumberofEventBuffer);
    BindIndex(AlarmManageSoftIDCodeCombo, AlarmManageSoftIDCodeLabel, &TIOBuffer::AlarmManageSoftIDCode);
    BindIndex(AcknowledgeFLROCombo, AcknowledgeFLROLabel, &TIOBuffer::AcknowledgeFLRO);
    OnChoice(RS232FunctionCombo, RS232FunctionLabel, [](TIOBuffer& image, int index) {
        image.RS232Function = static_cast<std::uint8_t>(rules::FunctionCode(index));
    });
    OnChoice(PagerCombo, PagerTypeLabel, [](TIOBuffer& image, int index) {
        image.RS232Function = static_cast<std::uint8_t>(rules::PagerCode(index));
    });
}

void GeneralPage::ApplyLanguage() {
    const lang::MainTexts& t = lang::Main(Lang());
    LangLabel->setText(t.LangLabel);
    ModeLabel->setText(t.ModeLabel);
    ExtNumberingLabel->setText(t.ExtNumberingLabel);
    LocalizationModeLabel->setText(t.LocalizationModeLabel);
    NumberofEventBufferLabel->setText(t.NumberofEventBufferLabel);
    RS232FunctionLabel->setText(t.RS232FunctionLabel);
    PagerTypeLabel->setText(t.PagerTypeLabel);
    AlarmManageSoftIDCodeLabel->setText(t.AlarmManageSoftIDCodeLabel);
    AcknowledgeFLROLabel->setText(t.AcknowledgeFLROLabel);
    FillCombo(ModeCombo, {t.ModeByNumber, t.ModeByFloorRoomBed});
    FillCombo(RS232FunctionCombo, {t.RS232None, t.RS232Printer, t.RS232AlarmManagement, t.RS232Dect, t.RS232Pager});
    QStringList pagers{t.FunctionEspaOther, t.FunctionEspaVtx318, t.FunctionVoxilane500, t.FunctionDeTeWe,
                       t.FunctionPocsag};
    FillCombo(PagerCombo, pagers.mid(0, rules::PagerCount(TypeZL())));
    for (QComboBox* combo : {ExtNumberingCombo, LocalizationModeCombo, AlarmManageSoftIDCodeCombo, AcknowledgeFLROCombo})
        FillNoYesCombo(combo, Lang());
}

void GeneralPage::Display(const TIOBuffer& image) {
    QStringList languages;
    for (const char* name : rules::ControllerLanguages(TypeZL())) languages << QString::fromUtf8(name);
    FillCombo(LangCombo, languages);
    ShowBoundFields(image);
    const int function = rules::FunctionIndex(image.RS232Function);
    ShowIndex(RS232FunctionCombo, function);
    // Outside "Pager" the pager list shows no type.
    ShowIndex(PagerCombo, function == rules::kPagerFunction ? rules::PagerIndex(image.RS232Function) : -1);
}

void GeneralPage::EnableControls(const TIOBuffer& image) {
    const bool type4 = TypeZL() == 4;
    ExtNumberingCombo->setEnabled(type4 && image.NumberingMode == 0);
    AcknowledgeFLROCombo->setEnabled(type4 && image.NumberingMode == 1);
    LocalizationModeCombo->setEnabled(type4);
    NumberofEventBufferCombo->setEnabled(type4);
    AlarmManageSoftIDCodeCombo->setEnabled(type4);  // narrowed by the RS-232 function
    PagerCombo->setEnabled(RS232FunctionCombo->currentIndex() == rules::kPagerFunction);
}

}  // namespace wex
