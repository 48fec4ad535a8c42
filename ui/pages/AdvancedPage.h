#pragma once
// The Advanced page: local acknowledgement and its access code, relay behaviour, the localisation
// group, and the Zorvalink 4 options.
#include "ui/pages/ParameterPage.h"

class QToolButton;

namespace wex {

class AdvancedPage : public ParameterPage {
    Q_OBJECT
public:
    AdvancedPage(PageContext context, QWidget* parent = nullptr);

    void ApplyLanguage() override;
    // CodeCombo stays unlocked while local acknowledgement is on.
    void EnableControls(const TIOBuffer& image) override;

    QLabel* AssistAckDurationLabel;
    QComboBox* AssistAckDurationCombo;
    QLabel* QuiLabel;
    QComboBox* QuitCombo;
    QToolButton* QuitBut;
    QLabel* CodeLabel;  // names the list for a screen reader, which finds no other name for it
    QComboBox* CodeCombo;
    QLabel* RelLabel;
    QComboBox* RelCombo;
    QLabel* RelayApplicationLabel;
    QComboBox* RelModeCombo;
    QLabel* TrackingFuncLabel;
    QComboBox* TrackingFuncCombo;
    QLabel* DementiaManagementLabel;
    QComboBox* DementiaManagementCombo;
    QLabel* DementiaGateExtLabel;
    QComboBox* DementiaGateExtCombo;
    QLabel* AccompanyFunctionLabel;
    QComboBox* AccompanyFunctionCombo;
    QLabel* AccLowLimitLabel;
    QComboBox* comboAccLowLimit;
    QLabel* RadioNoiseCheckLabel;
    QComboBox* RadioNoiseCheckCombo;
    QLabel* RadioNoiseRelayActivatedLabel;
    QComboBox* RadioNoiseRelayActivatedCombo;
    QLabel* RepeatedAlarmTimeRedLabel;
    QComboBox* RepeatedAlarmTimeRedCombo;
    QLabel* DailyCodeCheckLabel;
    QComboBox* DailyCodeCheckCombo;
    QLabel* AssistanceFireAndPriorityLabel;
    QComboBox* AssistanceFireAndPriorityCombo;
    QLabel* UniversalZorvalinkModeLabel;
    QComboBox* UniversalZorvalinkModeCombo;
    QLabel* UniversalZLinkConvIDCodeLabel;
    QComboBox* UniversalZLinkConvIDCodeCombo;
    QLabel* UniversalZLinkLast300IDBlkLabel;
    QComboBox* UniversalZLinkLast300IDBlkCombo;
    QLabel* SpecialTextInGermanLabel;
    QComboBox* SpecialTextInGermanCombo;

public slots:
    // The access code unlocks CodeCombo for one change.
    void QuitButClick();
    void LockCode();
};

}  // namespace wex
