#include "ui/pages/AdvancedPage.h"

#include <QComboBox>
#include <QGroupBox>
#include <algorithm>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QToolButton>

#include "lang/Wexlang.h"
#include "lang/WexlangNames.h"
#include "widgets/Named.h"
#include "widgets/Prompter.h"

namespace wex {
namespace {

constexpr int kFirstAccLowLimit = 231, kLastAccLowLimit = 250;
const QColor kLockedColour(192, 192, 192);  // silver

// A padlock: the access code guards the choice beside it.
QIcon PadlockIcon() {
    constexpr int kSize = 16;
    QPixmap pixmap(kSize, kSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(90, 90, 90), 2));
    painter.drawArc(QRectF(4, 1, 8, 10), 0, 180 * 16);
    painter.drawLine(QPointF(4, 6), QPointF(4, 8));
    painter.drawLine(QPointF(12, 6), QPointF(12, 8));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(200, 150, 30));
    painter.drawRoundedRect(QRectF(2, 7, 12, 8), 2, 2);
    return QIcon(pixmap);
}

}  // namespace

AdvancedPage::AdvancedPage(PageContext context, QWidget* parent)
    : ParameterPage("AdvancedPage", "GroupBox2", context, parent),
      AssistAckDurationLabel(Label("AssistAckDurationLabel")),
      AssistAckDurationCombo(Combo("AssistAckDurationCombo")),
      QuiLabel(Label("QuiLabel")),
      QuitCombo(Combo("QuitCombo")),
      QuitBut(Named<QToolButton>("QuitBut")),
      CodeLabel(Label("CodeLabel")),
      CodeCombo(Combo("CodeCombo")),
      RelLabel(Label("RelLabel")),
      RelCombo(Combo("RelCombo")),
      RelayApplicationLabel(Label("RelayApplicationLabel")),
      RelModeCombo(Combo("RelModeCombo")),
      TrackingFuncLabel(Label("TrackingFuncLabel")),
      TrackingFuncCombo(Combo("TrackingFuncCombo")),
      DementiaManagementLabel(Label("DementiaManagementLabel")),
      DementiaManagementCombo(Combo("DementiaManagementCombo")),
      DementiaGateExtLabel(Label("DementiaGateExtLabel")),
      DementiaGateExtCombo(Combo("DementiaGateExtCombo")),
      AccompanyFunctionLabel(Label("AccompanyFunctionLabel")),
      AccompanyFunctionCombo(Combo("AccompanyFunctionCombo")),
      AccLowLimitLabel(Label("AccLowLimitLabel")),
      comboAccLowLimit(Combo("comboAccLowLimit")),
      RadioNoiseCheckLabel(Label("RadioNoiseCheckLabel")),
      RadioNoiseCheckCombo(Combo("RadioNoiseCheckCombo")),
      RadioNoiseRelayActivatedLabel(Label("RadioNoiseRelayActivatedLabel")),
      RadioNoiseRelayActivatedCombo(Combo("RadioNoiseRelayActivatedCombo")),
      RepeatedAlarmTimeRedLabel(Label("RepeatedAlarmTimeRedLabel")),
      RepeatedAlarmTimeRedCombo(Combo("RepeatedAlarmTimeRedCombo")),
      DailyCodeCheckLabel(Label("DailyCodeCheckLabel")),
      DailyCodeCheckCombo(Combo("DailyCodeCheckCombo")),
      AssistanceFireAndPriorityLabel(Label("AssistanceFireAndPriorityLabel")),
      AssistanceFireAndPriorityCombo(Combo("AssistanceFireAndPriorityCombo")),
      UniversalZorvalinkModeLabel(Label("UniversalZorvalinkModeLabel")),
      UniversalZorvalinkModeCombo(Combo("UniversalZorvalinkModeCombo")),
      UniversalZLinkConvIDCodeLabel(Label("UniversalZLinkConvIDCodeLabel")),
      UniversalZLinkConvIDCodeCombo(Combo("UniversalZLinkConvIDCodeCombo")),
      UniversalZLinkLast300IDBlkLabel(Label("UniversalZLinkLast300IDBlkLabel")),
      UniversalZLinkLast300IDBlkCombo(Combo("UniversalZLinkLast300IDBlkCombo")),
      SpecialTextInGermanLabel(Label("SpecialTextInGermanLabel")),
      SpecialTextInGermanCombo(Combo("SpecialTextInGermanCombo")) {
    QuitBut->setParent(Group());
    QuitBut->setIcon(PadlockIcon());
    AddRow(0, 0, QuiLabel, {QuitCombo, QuitBut});

    const std::pair<QLabel*, QWidget*> left[] = {
        {CodeLabel, CodeCombo},
        {RelLabel, RelCombo},
        {RelayApplicationLabel, RelModeCombo},
        {AssistAckDurationLabel, AssistAckDurationCombo},
        {RadioNoiseCheckLabel, RadioNoiseCheckCombo},
        {RadioNoiseRelayActivatedLabel, RadioNoiseRelayActivatedCombo},
        {RepeatedAlarmTimeRedLabel, RepeatedAlarmTimeRedCombo},
        {DailyCodeCheckLabel, DailyCodeCheckCombo},
        {AssistanceFireAndPriorityLabel, AssistanceFireAndPriorityCombo},
    };
    const std::pair<QLabel*, QWidget*> right[] = {
        {TrackingFuncLabel, TrackingFuncCombo},
        {DementiaManagementLabel, DementiaManagementCombo},
        {DementiaGateExtLabel, DementiaGateExtCombo},
        {AccompanyFunctionLabel, AccompanyFunctionCombo},
        {AccLowLimitLabel, comboAccLowLimit},
        {UniversalZorvalinkModeLabel, UniversalZorvalinkModeCombo},
        {UniversalZLinkConvIDCodeLabel, UniversalZLinkConvIDCodeCombo},
        {SpecialTextInGermanLabel, SpecialTextInGermanCombo},
        {UniversalZLinkLast300IDBlkLabel, UniversalZLinkLast300IDBlkCombo},
    };
    for (int row = 1; const auto& [label, control] : left) AddRow(0, row++, label, control, control == CodeCombo ? Reach::Gap : Reach::Cell);
    for (int row = 0; const auto& [label, control] : right) AddRow(1, row++, label, control);
    OrderTabs();
    // Kept in the image and sent to the controller, but not offered.
    UniversalZLinkLast300IDBlkLabel->setVisible(false);
    UniversalZLinkLast300IDBlkCombo->setVisible(false);

    AssistAckDurationCombo->addItems(NumberItems(0, 30, rules::kAssistAckStep));
    comboAccLowLimit->addItems(NumberItems(kFirstAccLowLimit, kLastAccLowLimit));
    RelCombo->addItems({"On", "On/Off"});
    RepeatedAlarmTimeRedCombo->addItems({"3min.", "1min."});

    using T = lang::MainTexts;
    namespace on = rules::enabling;
    const Binding assistAck{[](const TIOBuffer& image) { return image.AssistAckDuration / rules::kAssistAckStep; },
                            [](TIOBuffer& image, int index) {
                                image.AssistAckDuration = static_cast<std::uint8_t>(index * rules::kAssistAckStep);
                            }};
    // A limit the list does not hold shows its first item.
    const Binding accLowLimit{[this](const TIOBuffer& image) {
                                  return std::max(comboAccLowLimit->findText(QString::number(image.AccLowLimit)), 0);
                              },
                              [this](TIOBuffer& image, int index) {
                                  image.AccLowLimit = static_cast<std::uint8_t>(comboAccLowLimit->itemText(index).toInt());
                              }};
    const auto noYes = [](QComboBox* combo, QLabel* label, const char* T::*text, ByteField field,
                          rules::Enabling enabled) {
        return ControlRow{combo, label, text, NoYesItems, {}, FieldBinding(field), enabled};
    };
    AddControls({
        {AssistAckDurationCombo, AssistAckDurationLabel, &T::AssistAckDurationLabel, {}, {}, assistAck, on::Type4},
        noYes(QuitCombo, QuiLabel, &T::QuiLabel, &TIOBuffer::QuitEnabled, on::Always),
        {QuitBut, nullptr, nullptr, {}, {}, {}, on::LocalAck},
        // Unlocked by the access code, for one change.
        {CodeCombo, QuiLabel, nullptr, [](const T& t, int) { return QStringList{t.WithoutAccessCode, t.WithAccessCode}; },
         {}, FieldBinding(&TIOBuffer::QuitCodeMode), nullptr},
        {RelCombo, RelLabel, &T::RelLabel, {}, {}, FieldBinding(&TIOBuffer::RelayContact)},
        {RelModeCombo, RelayApplicationLabel, &T::RelayApplicationLabel,
         [](const T& t, int) { return QStringList{t.RelayModeGeneral, t.RelayModeFire, t.RelayModeAssistance}; }, {},
         FieldBinding(&TIOBuffer::RelayMode)},
        noYes(TrackingFuncCombo, TrackingFuncLabel, &T::TrackingFuncLabel, &TIOBuffer::TrackingFunc, on::Localization),
        noYes(DementiaManagementCombo, DementiaManagementLabel, &T::DementiaManagementLabel,
              &TIOBuffer::DementiaManagement, on::Localization),
        noYes(DementiaGateExtCombo, DementiaGateExtLabel, &T::DementiaGateExtLabel, &TIOBuffer::DementiaGateExt,
              on::Localization),
        noYes(AccompanyFunctionCombo, AccompanyFunctionLabel, &T::AccompanyFunctionLabel,
              &TIOBuffer::AccompanyFunction, on::Localization),
        {comboAccLowLimit, AccLowLimitLabel, &T::AccLowLimitLabel, {}, {}, accLowLimit, on::Localization},
        noYes(RadioNoiseCheckCombo, RadioNoiseCheckLabel, &T::RadioNoiseCheckLabel, &TIOBuffer::RadioNoiseCheck,
              on::Type4),
        noYes(RadioNoiseRelayActivatedCombo, RadioNoiseRelayActivatedLabel, &T::RadioNoiseRelayActivatedLabel,
              &TIOBuffer::RadioNoiseRelayActivated, on::Type4),
        {RepeatedAlarmTimeRedCombo, RepeatedAlarmTimeRedLabel, &T::RepeatedAlarmTimeRedLabel, {}, {},
         FieldBinding(&TIOBuffer::RepeatedAlarmTimeRed), on::Type4},
        noYes(DailyCodeCheckCombo, DailyCodeCheckLabel, &T::DailyCodeCheckLabel, &TIOBuffer::DailyCodeCheck, on::Type4),
        noYes(AssistanceFireAndPriorityCombo, AssistanceFireAndPriorityLabel, &T::AssistanceFireAndPriorityLabel,
              &TIOBuffer::AssistanceFireAndPriority, on::Type4),
        noYes(UniversalZorvalinkModeCombo, UniversalZorvalinkModeLabel, &T::UniversalZorvalinkModeLabel,
              &TIOBuffer::UniversalZorvalinkMode, on::Type4),
        noYes(UniversalZLinkConvIDCodeCombo, UniversalZLinkConvIDCodeLabel, &T::UniversalZLinkConvIDCodeLabel,
              &TIOBuffer::UniversalZLinkConvIDCode, on::Type4),
        noYes(UniversalZLinkLast300IDBlkCombo, UniversalZLinkLast300IDBlkLabel, &T::UniversalZLinkLast300IDBlkLabel,
              &TIOBuffer::UniversalZLinkLast300IDBlk, on::Type4),
        noYes(SpecialTextInGermanCombo, SpecialTextInGermanLabel, &T::SpecialTextInGermanLabel,
              &TIOBuffer::SpecialTextInGerman, on::Type4),
    });
    // One change per access code.
    connect(CodeCombo, &QComboBox::activated, this, &AdvancedPage::LockCode);
    connect(QuitBut, &QToolButton::clicked, this, &AdvancedPage::QuitButClick);
}

void AdvancedPage::ApplyLanguage() {
    ParameterPage::ApplyLanguage();
    QuitBut->setToolTip(lang::Main(Lang()).PwdGroup);
    const lang::AccessibleTexts& names = lang::Accessible(Lang());
    QuitBut->setAccessibleName(QString::fromUtf8(names.QuitBut));
    QuitBut->setAccessibleDescription(QString::fromUtf8(names.QuitButHelp));
    CodeLabel->setText(QString::fromUtf8(names.CodeLabel));
    CodeCombo->setAccessibleName(StepCaption(CodeLabel));
    CodeCombo->setAccessibleDescription(QString::fromUtf8(names.CodeComboHelp));
}

void AdvancedPage::EnableControls(const TIOBuffer& image) {
    ParameterPage::EnableControls(image);
    const bool quit = rules::enabling::LocalAck(image, TypeZL());
    if (!quit) LockCode();
    QPalette palette;  // the window's own colours
    if (!quit)
        for (const QPalette::ColorRole role : {QPalette::Button, QPalette::Base, QPalette::Window})
            palette.setColor(role, kLockedColour);
    CodeCombo->setPalette(palette);
}

void AdvancedPage::LockCode() { CodeCombo->setEnabled(false); }

void AdvancedPage::QuitButClick() {
    CodeCombo->setEnabled(context_.prompter.AccessCode(Lang(), QString::fromStdString(context_.settings.AccessCode)));
}

}  // namespace wex
