#include "dialogs/WexAbout.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>

#include "widgets/CaptionWidth.h"
#include "widgets/Named.h"
#include "lang/Wexlang.h"

namespace wex {
namespace {

constexpr int kVersionParts = 4;
constexpr const char* kMakerAddress = "Zorvalink Systems SA\nRue des Tilleuls 14\nCH-2000 Neuchâtel";
constexpr const char* kWebSite = "https://www.zorvalink.example";

QLabel* MakeWebSiteLabel(QWidget* parent) {
    auto* label = Named<QLabel>("WebSiteLabel", QString("<a href=\"%1\">%1</a>").arg(kWebSite), parent);
    label->setOpenExternalLinks(true);  // through QDesktopServices, in the default browser
    return label;
}

QFrame* MakeAddressPanel(QWidget* parent, QLabel* webSite) {
    auto* panel = Named<QFrame>("AddressPanel", parent);
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Sunken);
    auto* layout = new QVBoxLayout(panel);
    layout->addWidget(new QLabel(QString::fromUtf8(kMakerAddress), panel));
    layout->addWidget(webSite);
    return panel;
}

}  // namespace

QString FourPartVersion(const QString& version) {
    const QStringList given = version.split('.');
    QStringList parts;
    for (int i = 0; i < kVersionParts; ++i) {
        const uint number = i < given.size() ? given[i].toUInt() : 0;  // 0 when not a number
        parts << QString::number(number);
    }
    return parts.join('.');
}

TAboutForm::TAboutForm(QWidget* parent, int lang)
    : QDialog(parent),
      SoftwareVersionLabel(
          Named<QLabel>("SoftwareVersionLabel", QString::fromUtf8(lang::About(lang).SoftwareVersionLabel), this)),
      SoftwareVersion(Named<QLabel>("SoftwareVersion", FourPartVersion(QCoreApplication::applicationVersion()), this)),
      WebSiteLabel(MakeWebSiteLabel(this)),
      AddressPanel(MakeAddressPanel(this, WebSiteLabel)),
      OkButton(Named<QPushButton>("OkButton", "OK", this)) {
    setWindowTitle(QString::fromUtf8(lang::About(lang).Caption));
    OkButton->setDefault(true);
    connect(OkButton, &QPushButton::clicked, this, &QDialog::accept);

    auto* version = new QHBoxLayout;
    version->addWidget(SoftwareVersionLabel);
    version->addWidget(SoftwareVersion);
    version->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(version);
    layout->addWidget(AddressPanel);
    layout->addWidget(OkButton, 0, Qt::AlignHCenter);
    FixSizeForCaption(this);
}

void ShowAbout(QWidget* parent, int lang) {
    TAboutForm form(parent, lang);
    form.exec();
}

}  // namespace wex
