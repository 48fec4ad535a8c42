#include "ui/AdvancedPage.h"

#include <QComboBox>
#include <QGroupBox>
#include <algorithm>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QToolButton>

#include "lang/Wexlang.h"
#include "ui/ParameterRules.h"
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
    auto* quit = new QWidget(Group());  // inside the frame from the start, so it joins the page's tab chain
    auto* quitRow = new QHBoxLayout(quit);
    quitRow->setContentsMargins(0, 0, 0, 0);
    quitRow->addWidget(QuitCombo);
    quitRow->addWidget(QuitBut);
    QuitBut->setIcon(PadlockIcon());

    const std::pair<QLabel*, QWidget*> left[] = {
        {QuiLabel, quit},
        {nullptr, CodeCombo},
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
    for (int row = 0; const auto& [label, control] : left) AddRow(0, row++, label, control, control == CodeCombo ? Reach::Gap : Reach::Cell);
    for (int row = 0; const auto& [label, control] : right) AddRow(1, row++, label, control);
    OrderTabs();
    // Kept in the image and sent to the controller, but not offered.
    UniversalZLinkLast300IDBlkLabel->setVisible(false);
    UniversalZLinkLast300IDBlkCombo->setVisible(false);

    AssistAckDurationCombo->addItems(NumberItems(0, 30, rules::kAssistAckStep));
    comboAccLowLimit->addItems(NumberItems(kFirstAccLowLimit, kLastAccLowLimit));
    RelCombo->addItems({"On", "On/Off"});
    RepeatedAlarmTimeRedCombo->addItems({"3min.", "1min."});

    OnChoice(AssistAckDurationCombo, AssistAckDurationLabel, [](TIOBuffer& image, int index) {
        image.AssistAckDuration = static_cast<std::uint8_t>(index * rules::kAssistAckStep);
    });
    OnChoice(comboAccLowLimit, AccLowLimitLabel, [this](TIOBuffer& image, int index) {
        image.AccLowLimit = static_cast<std::uint8_t>(comboAccLowLimit->itemText(index).toInt());
    });
    BindIndex(QuitCombo, QuiLabel, &TIOBuffer::QuitEnabled);
    OnChoice(CodeCombo, QuiLabel, [](TIOBuffer& image, int index) {
        image.QuitCodeMode = static_cast<std::uint8_t>(index);
    });
    // One change per access code.
    connect(CodeCombo, &QComboBox::activated, this, &AdvancedPage::LockCode);
    connect(QuitBut, &QToolButton::clicked, this, &AdvancedPage::QuitButClick);
    BindIndex(RelCombo, RelLabel, &TIOBuffer::RelayContact);
    BindIndex(RelModeCombo, RelayApplicationLabel, &TIOBuffer::RelayMode);
    BindIndex(TrackingFuncCombo, TrackingFuncLabel, &TIOBuffer::TrackingFunc);
    BindIndex(DementiaManagementCombo, DementiaManagementLabel, &TIOBuffer::DementiaManagement);
    BindIndex(DementiaGateExtCombo, DementiaGateExtLabel, &TIOBuffer::DementiaGateExt);
    BindIndex(AccompanyFunctionCombo, AccompanyFunctionLabel, &TIOBuffer::AccompanyFunction);
    BindIndex(RadioNoiseCheckCombo, RadioNoiseCheckLabel, &TIOBuffer::RadioNoiseCheck);
    BindIndex(RadioNoiseRelayActivatedCombo, RadioNoiseRelayActivatedLabel, &TIOBuffer::RadioNoiseRelayActivated);
    BindIndex(RepeatedAlarmTimeRedCombo, RepeatedAlarmTimeRedLabel, &TIOBuffer::RepeatedAlarmTimeRed);
    BindIndex(DailyCodeCheckCombo, DailyCodeCheckLabel, &TIOBuffer::DailyCodeCheck);
    BindIndex(AssistanceFireAndPriorityCombo, AssistanceFireAndPriorityLabel, &TIOBuffer::AssistanceFireAndPriority);
    BindIndex(UniversalZorvalinkModeCombo, UniversalZorvalinkModeLabel, &TIOBuffer::UniversalZorvalinkMode);
    BindIndex(UniversalZLinkConvIDCodeCombo, UniversalZLinkConvIDCodeLabel, &TIOBuffer::UniversalZLinkConvIDCode);
    BindIndex(UniversalZLinkLast300IDBlkCombo, UniversalZLinkLast300IDBlkLabel,
              &TIOBuffer::UniversalZLinkLast300IDBlk);
    BindIndex(SpecialTextInGermanCombo, SpecialTextInGermanLabel, &TIOBuffer::SpecialTextInGerman);
}

QList<QComboBox*> AdvancedPage::LocalizationCombos() const {
    return {TrackingFuncCombo, DementiaManagementCombo, DementiaGateExtCombo, AccompanyFunctionCombo,
            comboAccLowLimit};
}

QList<QComboBox*> AdvancedPage::Type4NoYesCombos() const {
    return {RadioNoiseCheckCombo,        RadioNoiseRelayActivatedCombo, DailyCodeCheckCombo,
            AssistanceFireAndPriorityCombo, UniversalZorvalinkModeCombo,   UniversalZLinkConvIDCodeCombo,
            UniversalZLinkLast300IDBlkCombo, SpecialTextInGermanCombo};
}

void AdvancedPage::ApplyLanguage() {
    const lang::MainTexts& t = lang::Main(Lang());
    const std::pair<QLabel*, const char*> labels[] = {
        {AssistAckDurationLabel, t.AssistAckDurationLabel},
        {QuiLabel, t.QuiLabel},
        {RelLabel, t.RelLabel},
        {RelayApplicationLabel, t.RelayApplicationLabel},
        {TrackingFuncLabel, t.TrackingFuncLabel},
        {DementiaManagementLabel, t.DementiaManagementLabel},
        {DementiaGateExtLabel, t.DementiaGateExtLabel},
        {AccompanyFunctionLabel, t.AccompanyFunctionLabel},
        {AccLowLimitLabel, t.AccLowLimitLabel},
        {RadioNoiseCheckLabel, t.RadioNoiseCheckLabel},
        {RadioNoiseRelayActivatedLabel, t.RadioNoiseRelayActivatedLabel},
        {RepeatedAlarmTimeRedLabel, t.RepeatedAlarmTimeRedLabel},
        {DailyCodeCheckLabel, t.DailyCodeCheckLabel},
        {AssistanceFireAndPriorityLabel, t.AssistanceFireAndPriorityLabel},
        {UniversalZorvalinkModeLabel, t.UniversalZorvalinkModeLabel},
        {UniversalZLinkConvIDCodeLabel, t.UniversalZLinkConvIDCodeLabel},
        {UniversalZLinkLast300IDBlkLabel, t.UniversalZLinkLast300IDBlkLabel},
        {SpecialTextInGermanLabel, t.SpecialTextInGermanLabel},
    };
    for (const auto& [label, text] : labels) label->setText(text);
    QuitBut->setToolTip(t.PwdGroup);
    FillNoYesCombo(QuitCombo, Lang());
    FillCombo(CodeCombo, {t.WithoutAccessCode, t.WithAccessCode});
    FillCombo(RelModeCombo, {t.RelayModeGeneral, t.RelayModeFire, t.RelayModeAssistance});
    for (QComboBox* combo : QList<QComboBox*>{TrackingFuncCombo, DementiaManagementCombo, DementiaGateExtCombo,
                                              AccompanyFunctionCombo} +
                                Type4NoYesCombos())
        FillNoYesCombo(combo, Lang());
}

void AdvancedPage::Display(const TIOBuffer& image) {
    ShowBoundFields(image);
    ShowIndex(AssistAckDurationCombo, image.AssistAckDuration / rules::kAssistAckStep);
    // A limit the list does not hold shows its first item.
    ShowIndex(comboAccLowLimit, std::max(comboAccLowLimit->findText(QString::number(image.AccLowLimit)), 0));
    ShowIndex(CodeCombo, image.QuitCodeMode);
}

void AdvancedPage::EnableControls(const TIOBuffer& image) {
    const bool type4 = TypeZL() == 4;
    for (QComboBox* combo : Type4NoYesCombos() + QList<QComboBox*>{AssistAckDurationCombo, RepeatedAlarmTimeRedCombo})
        combo->setEnabled(type4);
    const bool quit = image.QuitEnabled == 1;
    QuitBut->setEnabled(quit);
    if (!quit) LockCode();
    QPalette palette;  // the window's own colours
    if (!quit)
        for (const QPalette::ColorRole role : {QPalette::Button, QPalette::Base, QPalette::Window})
            palette.setColor(role, kLockedColour);
    CodeCombo->setPalette(palette);
}

void AdvancedPage::EnableLocalization(bool enabled) {
    for (QComboBox* combo : LocalizationCombos()) combo->setEnabled(enabled);
}

void AdvancedPage::LockCode() { CodeCombo->setEnabled(false); }

void AdvancedPage::QuitButClick() {
    CodeCombo->setEnabled(context_.prompter.AccessCode(Lang(), QString::fromStdString(context_.settings.AccessCode)));
}

}  // namespace wex
