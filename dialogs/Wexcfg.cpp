#include "dialogs/Wexcfg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <array>

#include "lang/Wexlang.h"
#include "lang/WexlangBackup.h"
#include "lang/WexlangNames.h"
#include "model/IOBuffer.h"
#include "widgets/ButtonRow.h"
#include "widgets/Named.h"

namespace wex {
namespace {

constexpr int kHeaderLineLength = static_cast<int>(kHeaderLineChars);
constexpr int kType4Item = 1;  // ZLTypeComboBox: item 0 a Zorvalink 3, item 1 a Zorvalink 4
constexpr int k500Item = 1;    // NbrTxCombo: item 0 "300", item 1 "500"

QLineEdit* HeaderLineEdit(QWidget* parent, const char* name, const std::string& text) {
    auto* edit = Named<QLineEdit>(name, QString::fromStdString(text), parent);
    edit->setMaxLength(kHeaderLineLength);
    edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QString(kHeaderLineLength, '0')));
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Base, Qt::white);
    edit->setPalette(palette);
    return edit;
}

QComboBox* List(QWidget* parent, const char* name, const QStringList& items) {
    auto* list = Named<QComboBox>(name, parent);
    list->addItems(items);
    return list;
}

}  // namespace

TCfgForm::TCfgForm(QWidget* parent, ProgramSettings& settings)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      GroupUtilisa(Named<QGroupBox>("GroupUtilisa", this)),
      Utilisat1(HeaderLineEdit(GroupUtilisa, "Utilisat1", settings.Str[0])),
      Utilisat2(HeaderLineEdit(GroupUtilisa, "Utilisat2", settings.Str[1])),
      Utilisat3(HeaderLineEdit(GroupUtilisa, "Utilisat3", settings.Str[2])),
      GroupLang(Named<QGroupBox>("GroupLang", this)),
      FRLang(LangButton("FRLang", "Français", lang::French)),
      DELang(LangButton("DELang", "Deutsch", lang::German)),
      ENLang(LangButton("ENLang", "English", lang::English)),
      GroupAutre(Named<QGroupBox>("GroupAutre", this)),
      DateUSCheck(Named<QCheckBox>("DateUSCheck", GroupAutre)),
      TypeN(Named<QLabel>("TypeN", GroupAutre)),
      ZLTypeComboBox(List(GroupAutre, "ZLTypeComboBox", {" Zorvalink 3", " Zorvalink 4"})),
      NbrOfTxLabel(Named<QLabel>("NbrOfTxLabel", GroupAutre)),
      NbrTxCombo(List(GroupAutre, "NbrTxCombo", {"300", "500"})),
      GroupProgramming(Named<QGroupBox>("GroupProgramming", this)),
      BackupCheck(Named<QCheckBox>("BackupCheck", GroupProgramming)),
      VerifyCheck(Named<QCheckBox>("VerifyCheck", GroupProgramming)),
      CfgOK(Named<QPushButton>("CfgOK", "&OK", this)),
      AbanButton(Named<QPushButton>("AbanButton", this)),
      settings_(settings),
      datUS_(settings.DatUS),
      lang_(settings.Lang) {
    const lang::SettingsTexts& t = lang::Settings(settings.Lang);
    setWindowTitle(QString::fromUtf8(t.Caption));
    GroupUtilisa->setTitle(QString::fromUtf8(t.GroupUtilisa));
    GroupLang->setTitle(QString::fromUtf8(t.GroupLang));
    GroupAutre->setTitle(QString::fromUtf8(t.GroupAutre));
    DateUSCheck->setText(QString::fromUtf8(t.DateUSCheck));
    AbanButton->setText(QString::fromUtf8(t.AbanButton));
    TypeN->setText(QString::fromUtf8(t.TypeN));
    NbrOfTxLabel->setText(QString::fromUtf8(t.NbrOfTxLabel));
    const lang::BackupTexts& backup = lang::Backup(settings.Lang);
    GroupProgramming->setTitle(QString::fromUtf8(backup.GroupProgramming));
    BackupCheck->setText(QString::fromUtf8(backup.BackupCheck));
    VerifyCheck->setText(QString::fromUtf8(backup.VerifyCheck));

    DateUSCheck->setChecked(datUS_);
    FRLang->setChecked(lang_ == lang::French);
    DELang->setChecked(lang_ == lang::German);
    ENLang->setChecked(lang_ == lang::English);
    // A type other than 3 and 4 selects no item; confirming then stores 3.
    ZLTypeComboBox->setCurrentIndex(settings.TypeZL - 3);
    NbrTxCombo->setEnabled(ZLTypeComboBox->currentIndex() != kType4Item);
    NbrTxCombo->setCurrentIndex(settings.TXs == 500 ? k500Item : 0);
    BackupCheck->setChecked(settings.BackupBeforeProgramming);
    VerifyCheck->setChecked(settings.CheckAfterProgramming);

    connect(DateUSCheck, &QCheckBox::toggled, this, [this](bool ticked) { datUS_ = ticked; });
    connect(ZLTypeComboBox, &QComboBox::currentIndexChanged, this, &TCfgForm::ZLTypeComboBoxChange);
    CfgOK->setDefault(true);
    connect(CfgOK, &QPushButton::clicked, this, &TCfgForm::CfgOKClick);
    connect(AbanButton, &QPushButton::clicked, this, &QDialog::reject);

    auto* lines = new QVBoxLayout(GroupUtilisa);
    const lang::AccessibleTexts& names = lang::Accessible(settings.Lang);
    for (int number = 1; QLineEdit* edit : {Utilisat1, Utilisat2, Utilisat3}) {
        lines->addWidget(edit);
        // The group's title is all the three fields show: each is named by its line.
        edit->setAccessibleName(QString::fromUtf8(names.HeaderLine).arg(number++));
        edit->setAccessibleDescription(QString::fromUtf8(names.HeaderLineHelp));
    }
    // The items keep the blank they start with; the name is the label's.
    ZLTypeComboBox->setAccessibleName(QString::fromUtf8(t.TypeN).remove(':').trimmed());
    NbrTxCombo->setAccessibleName(QString::fromUtf8(t.NbrOfTxLabel).remove('&').remove(':').trimmed());
    auto* languages = new QVBoxLayout(GroupLang);
    for (QRadioButton* button : {FRLang, DELang, ENLang}) languages->addWidget(button);
    auto* others = new QGridLayout(GroupAutre);
    others->addWidget(DateUSCheck, 0, 0, 1, 2);
    others->addWidget(TypeN, 1, 0);
    others->addWidget(ZLTypeComboBox, 1, 1);
    others->addWidget(NbrOfTxLabel, 2, 0);
    others->addWidget(NbrTxCombo, 2, 1);
    TypeN->setBuddy(ZLTypeComboBox);
    NbrOfTxLabel->setBuddy(NbrTxCombo);
    auto* steps = new QVBoxLayout(GroupProgramming);
    for (QCheckBox* check : {BackupCheck, VerifyCheck}) steps->addWidget(check);
    auto* middle = new QHBoxLayout;
    middle->addWidget(GroupLang);
    middle->addWidget(GroupAutre, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(GroupUtilisa);
    layout->addLayout(middle);
    layout->addWidget(GroupProgramming);
    layout->addLayout(ButtonRow(CfgOK, AbanButton));
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

QRadioButton* TCfgForm::LangButton(const char* name, const char* caption, int lang) {
    auto* button = Named<QRadioButton>(name, QString::fromUtf8(caption), GroupLang);
    connect(button, &QRadioButton::clicked, this, [this, lang] { lang_ = lang; });
    // Tab enters the group at the chosen language, the arrow keys move the choice within it.
    button->setFocusPolicy(Qt::ClickFocus);
    connect(button, &QRadioButton::toggled, button,
            [button](bool checked) { button->setFocusPolicy(checked ? Qt::StrongFocus : Qt::ClickFocus); });
    return button;
}

void TCfgForm::ZLTypeComboBoxChange(int index) {
    const bool type4 = index == kType4Item;
    NbrTxCombo->setEnabled(!type4);
    if (type4) NbrTxCombo->setCurrentIndex(k500Item);
}

void TCfgForm::CfgOKClick() {
    const std::array<QLineEdit*, 3> edits{Utilisat1, Utilisat2, Utilisat3};
    for (std::size_t i = 0; i < edits.size(); ++i) settings_.Str[i] = edits[i]->text().left(kHeaderLineLength).toStdString();
    settings_.DatUS = datUS_;
    settings_.Lang = lang_;
    settings_.TypeZL = ZLTypeComboBox->currentIndex() == kType4Item ? 4 : 3;
    settings_.Slaves = kSlaveCount;
    settings_.TXs = NbrTxCombo->currentIndex() == k500Item ? 500 : 300;
    settings_.BackupBeforeProgramming = BackupCheck->isChecked();
    settings_.CheckAfterProgramming = VerifyCheck->isChecked();
    accept();
}

bool EditSettings(QWidget* parent, ProgramSettings& settings) {
    TCfgForm form(parent, settings);
    return form.exec() == QDialog::Accepted;
}

}  // namespace wex
