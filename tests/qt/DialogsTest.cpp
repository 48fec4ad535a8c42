#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QListWidget>
#include <QTest>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QTimeEdit>
#include <QUrl>
#include <memory>

#include "dialogs/WexAbout.h"
#include "dialogs/Wexdiff.h"
#include "dialogs/Wexmess.h"
#include "dialogs/Wexnight.h"
#include "dialogs/Wexpwd.h"
#include "dialogs/Wextime.h"
#include "dialogs/Wexuser.h"
#include "link/qt/WexTrace.h"
#include "model/DayTime.h"
#include "tests/qt/DialogTestSupport.h"
#include "tests/qt/MainFormFixture.h"
#include "widgets/CaptionWidth.h"
#include "lang/Wexlang.h"

namespace wex {
namespace {

using qttest::DialogTest;
using qttest::TypeText;
using qttest::WhenModal;

// ---- message dialog

using MessDialog = DialogTest;

TEST_F(MessDialog, CutsCaptionAndMessageTo49AndButtonsTo10) {
    const TMessForm cut(nullptr, QString(48, 'c') + "XY", QString(48, 'm') + "XY", "&Abandonner", "0123456789Z");
    EXPECT_EQ(cut.windowTitle(), QString(48, 'c') + "X");
    EXPECT_EQ(cut.MessLabel->text(), QString(48, 'm') + "X");
    EXPECT_EQ(cut.MessOK->text(), "&Abandonne");
    EXPECT_EQ(cut.MessAban->text(), "0123456789");

    const TMessForm kept(nullptr, "Emetteur No  12", "Supprimer cette entrée ?", "&Oui", "&Non");
    EXPECT_EQ(kept.windowTitle(), "Emetteur No  12");
    EXPECT_EQ(kept.MessLabel->text(), "Supprimer cette entrée ?");
    EXPECT_EQ(kept.MessOK->text(), "&Oui");
    EXPECT_EQ(kept.MessAban->text(), "&Non");
}

TEST_F(MessDialog, AskConfirmIsTrueOnlyWhenMessOKCloses) {
    const struct {
        const char* button;
        bool expected;
    } cases[] = {{"MessOK", true}, {"MessAban", false}, {nullptr, false}};
    for (const auto& c : cases) {
        WhenModal<TMessForm>([&c](TMessForm& form) {
            if (c.button)
                form.findChild<QPushButton*>(c.button)->click();
            else
                form.close();
        });
        EXPECT_EQ(AskConfirm(nullptr, "Sender  3", "Eingabe löschen ?", "&Ja", true, "&Nein"), c.expected)
            << (c.button ? c.button : "closed");
    }
}

// ---- access code

using AccessCode = DialogTest;

TEST_F(AccessCode, AcceptsOnlyTheWholeCodeConfirmedWithOK) {
    const struct {
        const char* typed;
        bool confirmed;
        bool expected;
    } cases[] = {
        {"", true, false},   {"47 ", true, false}, {" 47", true, false},
        {"74", true, false}, {"47", false, false}, {"47", true, true},
    };
    for (const auto& c : cases) {
        TPwdForm form(nullptr, lang::English);
        TypeText(form.PwdEdit, c.typed);
        if (c.confirmed)
            form.PwdOK->click();
        else
            form.reject();
        EXPECT_EQ(form.CodeAccepted("47"), c.expected) << '"' << c.typed << "\" confirmed " << c.confirmed;
    }
}

TEST_F(AccessCode, AskAccessCodeOpensEmptyAndMasked) {
    WhenModal<TPwdForm>([](TPwdForm& form) {
        EXPECT_EQ(form.PwdGroup->title(), "Zugriffscode ?");
        EXPECT_TRUE(form.PwdEdit->text().isEmpty());
        EXPECT_EQ(form.PwdEdit->echoMode(), QLineEdit::Password);
        TypeText(form.PwdEdit, "12345678901");
        EXPECT_EQ(form.PwdEdit->text(), "1234567890");
        EXPECT_EQ(form.PwdEdit->displayText(), QString(10, '*'));
        form.PwdOK->click();
    });
    EXPECT_TRUE(AskAccessCode(nullptr, lang::German, "1234567890"));
}

// ---- night window

class NightDialog : public DialogTest {
protected:
    NightDialog() {
        form.showMessage = [this](const QString& text) { messages << text; };
    }

    static Configuration WithImage(const TIOBuffer& image) {
        Configuration config;
        config.image = image;
        return config;
    }

    static TIOBuffer Night1800To0630() {
        TIOBuffer night;
        night.NightStart = EncodeTime(18, 0, 0);
        night.NightEnd = EncodeTime(6, 30, 15);
        return night;
    }

    void Enter(QTime from, QTime to) {
        form.FromDateTimePicker->setTime(from);
        form.ToDateTimePicker->setTime(to);
    }

    Configuration config = WithImage(Night1800To0630());
    TIOBuffer& image = config.image;
    TNightForm form{nullptr, config, lang::English};
    QStringList messages;
};

TEST_F(NightDialog, PickersStartAtTheImageTimes) {
    EXPECT_EQ(form.FromDateTimePicker->time(), QTime(18, 0, 0));
    EXPECT_EQ(form.ToDateTimePicker->time(), QTime(6, 30, 15));
    EXPECT_EQ(form.FromDateTimePicker->displayFormat(), "HH:mm:ss");
}

TEST_F(NightDialog, EqualTimesAreRefusedWithTheMessageAndTheDialogStaysOpen) {
    const TIOBuffer before = image;
    form.show();
    Enter(QTime(22, 0, 0), QTime(22, 0, 0));
    form.NightOK->click();
    EXPECT_EQ(messages, QStringList{"Une des heures saisies n'est pas correcte. (format hh:mm:ss)"});
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(image, before);
}

TEST_F(NightDialog, AWindowAcrossMidnightIsStored) {
    form.show();
    Enter(QTime(22, 0, 0), QTime(6, 0, 0));
    form.NightOK->click();
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_FALSE(form.isVisible());
    EXPECT_DOUBLE_EQ(image.NightStart, EncodeTime(22, 0, 0));
    EXPECT_DOUBLE_EQ(image.NightEnd, EncodeTime(6, 0, 0));
}

TEST_F(NightDialog, CancelStoresNothing) {
    const TIOBuffer before = image;
    Enter(QTime(23, 0, 0), QTime(5, 0, 0));
    form.NightCancel->click();
    EXPECT_EQ(form.result(), QDialog::Rejected);
    EXPECT_EQ(image, before);
}

TEST_F(NightDialog, PanelTextFollowsTheComboAndTheLanguage) {
    ASSERT_TRUE(GetNightTimes(image, EncodeTime(22, 0, 0), EncodeTime(6, 0, 0)));
    const struct {
        int index;
        int lang;
        const char* expected;
    } cases[] = {
        {0, lang::English, "not available"},
        {0, lang::German, "nicht gültig"},
        {1, lang::English, "from 22:00:00 to 06:00:00"},
        {1, lang::French, "de 22:00:00 à 06:00:00"},
        {2, lang::German, "von 22:00:00 bis 06:00:00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NightPanelText(image, c.index, c.lang), QString::fromUtf8(c.expected)) << c.index << ' ' << c.lang;
}

TEST_F(NightDialog, AskTimeIsTrueOnlyWhenTimesWereStored) {
    WhenModal<TNightForm>([](TNightForm& modal) {
        modal.ToDateTimePicker->setTime(QTime(7, 0, 0));
        modal.NightOKClick();
    });
    wex::testing::ScriptedPrompter prompter;
    EXPECT_TRUE(AskTime(nullptr, config, lang::English, prompter));
    EXPECT_DOUBLE_EQ(image.NightEnd, EncodeTime(7, 0, 0));

    WhenModal<TNightForm>([](TNightForm& modal) { modal.NightCancel->click(); });
    EXPECT_FALSE(AskTime(nullptr, config, lang::English, prompter));
}

// ---- project notes

class NotesDialog : public DialogTest {
protected:
    NotesDialog() {
        image.UserField1.Assign("\xC9tage 3");  // Windows-1252 "Étage 3"
        image.UserField2.Assign("Aile B");
    }

    Configuration config;
    TIOBuffer& image = config.image;
};

TEST_F(NotesDialog, EditsShowTheFieldsAndOKStoresThemBack) {
    TUserForm form(nullptr, config, lang::French, {});
    EXPECT_EQ(form.UserEdit1->text(), QString::fromUtf8("Étage 3"));
    EXPECT_EQ(form.UserEdit2->text(), "Aile B");
    EXPECT_EQ(form.UserEdit3->text(), "");

    TypeText(form.UserEdit3, QString(41, 'x'));
    EXPECT_EQ(form.UserEdit3->text(), QString(40, 'x'));
    form.UserEdit2->setText(QString::fromUtf8("Cœur"));
    form.UserOK->click();

    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_EQ(image.UserField1.Bytes(), "\xC9tage 3");
    EXPECT_EQ(image.UserField2.Bytes(), "C\x9C" "ur");
    EXPECT_EQ(image.UserField3.Bytes(), std::string(40, 'x'));
}

TEST_F(NotesDialog, CancelLeavesAllThreeFields) {
    const TIOBuffer before = image;
    TUserForm form(nullptr, config, lang::French, {});
    form.UserEdit1->setText("un");
    form.UserEdit2->clear();
    form.UserEdit3->setText("trois");
    form.AbanButton->click();
    EXPECT_EQ(form.result(), QDialog::Rejected);
    EXPECT_EQ(image, before);
}

TEST_F(NotesDialog, EachFieldShowsAFullNoteWhole) {
    const QString note = QString::fromUtf8("Résidence des Tilleuls, aile B, étage 3.");
    ASSERT_EQ(note.size(), 40);
    TUserForm form(nullptr, config, lang::French, {});
    form.show();
    for (const QLineEdit* edit : {form.UserEdit1, form.UserEdit2, form.UserEdit3}) {
        // The text's room: the frame and Qt's two-pixel inner margins off both sides.
        const int room = edit->width() - 2 * (edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 2);
        EXPECT_GE(room, edit->fontMetrics().horizontalAdvance(note)) << edit->objectName().toStdString();
    }
}

TEST_F(NotesDialog, EnteringAFieldShowsItsLengthHint) {
    QStringList hints;
    TUserForm form(nullptr, config, lang::French, [&hints](const QString& text) { hints << text; });
    QFocusEvent focusIn(QEvent::FocusIn);
    QCoreApplication::sendEvent(form.UserEdit2, &focusIn);
    EXPECT_EQ(hints, QStringList{QString::fromUtf8(" Max 40 caractères")});
}

TEST_F(NotesDialog, EditNotesIsTrueOnOK) {
    WhenModal<TUserForm>([](TUserForm& form) {
        form.UserEdit3->setText("Chambre 12");
        form.UserOK->click();
    });
    EXPECT_TRUE(EditNotes(nullptr, config, lang::English, {}));
    EXPECT_EQ(image.UserField3.Bytes(), "Chambre 12");
}

// ---- about box, clock dialog, texts

using SmallDialogs = DialogTest;

TEST_F(SmallDialogs, VersionIsFourNumbers) {
    const struct {
        const char* given;
        const char* expected;
    } cases[] = {
        {"5.1.0.0", "5.1.0.0"}, {"5.1", "5.1.0.0"},     {"", "0.0.0.0"},
        {"5.x.2", "5.0.2.0"},   {"1.2.3.4.5", "1.2.3.4"},
    };
    for (const auto& c : cases) EXPECT_EQ(FourPartVersion(c.given), c.expected) << c.given;
}

TEST_F(SmallDialogs, AboutBoxShowsTheApplicationVersion) {
    const QString previous = QCoreApplication::applicationVersion();
    QCoreApplication::setApplicationVersion("5.1");
    const TAboutForm form(nullptr, lang::English);
    QCoreApplication::setApplicationVersion(previous);
    EXPECT_EQ(form.SoftwareVersion->text(), "5.1.0.0");
    // One link, shown as the address it opens, to a real web address.
    const QRegularExpressionMatch link =
        QRegularExpression("^<a href=\"([^\"]+)\">([^<]+)</a>$").match(form.WebSiteLabel->text());
    ASSERT_TRUE(link.hasMatch()) << form.WebSiteLabel->text().toStdString();
    EXPECT_EQ(link.captured(2), link.captured(1));
    const QUrl address(link.captured(1), QUrl::StrictMode);
    EXPECT_TRUE(address.isValid());
    EXPECT_EQ(address.scheme(), "https");
    EXPECT_TRUE(address.host().contains('.'));
    EXPECT_TRUE(form.WebSiteLabel->openExternalLinks());
}

TEST_F(SmallDialogs, ClockDialogStartsEmptyAndShowsBothClocks) {
    TTimeForm form(nullptr, lang::English);
    EXPECT_EQ(form.PCTime->text(), "");
    EXPECT_EQ(form.ZLinkTime->text(), "");
    form.ShowClocks("03/05/2024 10:11:12", "03/05/2024 10:11:09");
    EXPECT_EQ(form.PCTime->text(), "03/05/2024 10:11:12");
    EXPECT_EQ(form.ZLinkTime->text(), "03/05/2024 10:11:09");
}

// Ctrl+C in the list of differences copies the selected lines in the list's order, not only the
// line that has the focus.
TEST_F(SmallDialogs, TheDifferencesCopyEverySelectedLine) {
    TDiffForm form(nullptr, lang::English, "Differences:", {"IdZL: 1 / 2", "IdPS: 2 / 3", "NightMode: 0 / 1"});
    form.DiffList->item(2)->setSelected(true);
    form.DiffList->item(0)->setSelected(true);
    form.DiffList->setCurrentRow(0, QItemSelectionModel::NoUpdate);
    QTest::keySequence(form.DiffList, QKeySequence::Copy);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "IdZL: 1 / 2\nNightMode: 0 / 1");
}

TEST_F(SmallDialogs, TextsComeFromTheChosenLanguage) {
    Configuration config;
    const TNightForm night(nullptr, config, lang::German);
    EXPECT_EQ(night.windowTitle(), "Umleitung bei Nacht");
    EXPECT_EQ(night.FromTimeLabel->text(), "&Anfang der Nacht :");
    EXPECT_EQ(night.ToTimeLabel->text(), "Ende der &Nacht :");
    EXPECT_EQ(night.NightOK->text(), "&OK");
    EXPECT_EQ(night.NightCancel->text(), "&Ende");

    const TUserForm notes(nullptr, config, lang::German, {});
    EXPECT_EQ(notes.windowTitle(), "Projekt");
    EXPECT_EQ(notes.UserLabel3->text(), "Feld &3");
    EXPECT_EQ(notes.AbanButton->text(), "&Ende");

    const TTimeForm clock(nullptr, lang::French);
    EXPECT_EQ(clock.windowTitle(), QString::fromUtf8("Mettre à l'heure le Zorvalink ?"));
    EXPECT_EQ(clock.AbanButton->text(), "&Abandonner");

    const TAboutForm about(nullptr, lang::French);
    EXPECT_EQ(about.windowTitle(), " A propos de Wex");
    EXPECT_EQ(about.SoftwareVersionLabel->text(), "Version Wex");
}

// The frame cuts a caption to the window's width less its icon and buttons: each of these dialogs
// is fixed at a size that holds its caption, drawn in the title bar's font, in every language, and
// its controls.
TEST_F(SmallDialogs, FixedSizeHoldsTheCaptionInEveryLanguage) {
    Configuration config;
    for (const int language : {lang::French, lang::German, lang::English}) {
        const lang::EditorTexts& editor = lang::Editors(language);
        std::unique_ptr<QDialog> dialogs[] = {
            std::make_unique<TTimeForm>(nullptr, language),
            std::make_unique<TNightForm>(nullptr, config, language),
            std::make_unique<TAboutForm>(nullptr, language),
            std::make_unique<TMessForm>(nullptr, QString::fromUtf8(editor.DataModified), "?", "&Oui", "&Non"),
            std::make_unique<TMessForm>(nullptr, QString(49, 'W'), "?", "&Oui", "&Non"),
        };
        for (const auto& dialog : dialogs) {
            SCOPED_TRACE(dialog->metaObject()->className() + (" " + dialog->windowTitle().toStdString()));
            EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize());
            EXPECT_GE(dialog->width(), CaptionMinimumWidth(dialog.get()));
            EXPECT_GE(dialog->width(), dialog->layout()->minimumSize().width());
            EXPECT_GE(dialog->height(), dialog->layout()->minimumSize().height());
        }
    }
    // A long caption decides the width, and a larger title font widens the dialog with it.
    const QString caption(49, 'W');
    const int width = TMessForm(nullptr, caption, "?", "&Oui", "&Non").width();
    const QFont titleFont = QApplication::font("QMdiSubWindowTitleBar");
    QFont larger = titleFont;
    larger.setPointSizeF(titleFont.pointSizeF() * 1.5);
    QApplication::setFont(larger, "QMdiSubWindowTitleBar");
    const TMessForm wider(nullptr, caption, "?", "&Oui", "&Non");
    QApplication::setFont(titleFont, "QMdiSubWindowTitleBar");
    EXPECT_GT(width, TMessForm(nullptr, "?", "?", "&Oui", "&Non").width());
    EXPECT_GT(wider.width(), width);
    EXPECT_GE(wider.width(), QFontMetrics(larger).horizontalAdvance(caption));
    // The room kept for the clocks, which come once the size is fixed, holds them.
    TTimeForm clock(nullptr, lang::German);
    clock.ShowClocks("28/12/2028 20:08:08", "28/12/2028 20:08:08");
    EXPECT_GE(clock.PCTime->minimumWidth(), clock.PCTime->sizeHint().width());
}

TEST_F(SmallDialogs, ControlsCarryTheirNames) {
    Configuration config;
    const TNightForm night(nullptr, config, lang::English);
    const TUserForm notes(nullptr, config, lang::English, {});
    const TPwdForm pwd(nullptr, lang::English);
    const TMessForm mess(nullptr, "", "", "", "");
    const TAboutForm about(nullptr, lang::English);
    const TTimeForm clock(nullptr, lang::English);
    const struct {
        const QObject* form;
        QStringList names;
    } cases[] = {
        {&night, {"FromTimeLabel", "FromDateTimePicker", "ToTimeLabel", "ToDateTimePicker", "NightOK", "NightCancel"}},
        {&notes, {"UserGroup", "UserLabel1", "UserLabel2", "UserLabel3", "UserEdit1", "UserEdit2", "UserEdit3", "UserOK",
                  "AbanButton"}},
        {&pwd, {"PwdGroup", "PwdEdit", "PwdOK"}},
        {&mess, {"MessLabel", "Bevel1", "MessOK", "MessAban"}},
        {&about, {"SoftwareVersionLabel", "SoftwareVersion", "OkButton", "WebSiteLabel"}},
        {&clock, {"TimeBox", "PCLabel", "PCTime", "ZLinkLabel", "ZLinkTime", "TimeOK", "AbanButton"}},
    };
    for (const auto& c : cases)
        for (const QString& name : c.names)
            EXPECT_NE(c.form->findChild<QWidget*>(name), nullptr) << c.form->metaObject()->className() << ' '
                                                                  << name.toStdString();
}

// ---- trace window

using TraceWindow = DialogTest;

TEST_F(TraceWindow, RecordsLinesOnlyWhileVisible) {
    TTrace trace;
    EXPECT_EQ(trace.windowTitle(), "Trace");
    trace.AddLine("Envoi 21");
    trace.show();
    EXPECT_TRUE(trace.TraceText->toPlainText().isEmpty());

    trace.AddLine("5");
    trace.AddLine("Fin envoi 22");
    EXPECT_EQ(trace.TraceText->toPlainText(), "5\nFin envoi 22");
    trace.hide();
    trace.AddLine("Envoi 23");
    EXPECT_EQ(trace.TraceText->toPlainText(), "5\nFin envoi 22");

    trace.ClearTraceButton->click();
    EXPECT_TRUE(trace.TraceText->toPlainText().isEmpty());
    EXPECT_TRUE(trace.TraceText->isReadOnly());
}

}  // namespace
}  // namespace wex
