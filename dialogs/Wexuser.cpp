#include "dialogs/Wexuser.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "widgets/ButtonRow.h"
#include "widgets/Named.h"
#include "model/Cp1252.h"
#include "lang/Wexlang.h"

namespace wex {
namespace {

constexpr int kNoteLength = static_cast<int>(ShortString<40>::kMax);
constexpr int kEditPadding = 12;  // a line edit's frame and inner margins, with room to spare

QString NoteText(const ShortString<40>& field) { return QString::fromStdString(Cp1252ToUtf8(field.Bytes())); }

QLineEdit* MakeEdit(QWidget* parent, const char* name, const ShortString<40>& field) {
    auto* edit = Named<QLineEdit>(name, NoteText(field), parent);
    edit->setMaxLength(kNoteLength);
    // A full note shows whole: forty digits, as wide as the widest ordinary characters.
    edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QString(kNoteLength, '0')) + kEditPadding);
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Base, Qt::white);
    edit->setPalette(palette);
    return edit;
}

}  // namespace

TUserForm::TUserForm(QWidget* parent, Configuration& config, int lang, std::function<void(const QString&)> setMessPanel)
    : QDialog(parent),
      UserGroup(Named<QGroupBox>("UserGroup", this)),
      UserLabel1(Named<QLabel>("UserLabel1", QString::fromUtf8(lang::Notes(lang).UserLabel1), UserGroup)),
      UserLabel2(Named<QLabel>("UserLabel2", QString::fromUtf8(lang::Notes(lang).UserLabel2), UserGroup)),
      UserLabel3(Named<QLabel>("UserLabel3", QString::fromUtf8(lang::Notes(lang).UserLabel3), UserGroup)),
      UserEdit1(MakeEdit(UserGroup, "UserEdit1", config.image.UserField1)),
      UserEdit2(MakeEdit(UserGroup, "UserEdit2", config.image.UserField2)),
      UserEdit3(MakeEdit(UserGroup, "UserEdit3", config.image.UserField3)),
      UserOK(Named<QPushButton>("UserOK", "OK", this)),
      AbanButton(Named<QPushButton>("AbanButton", QString::fromUtf8(lang::Notes(lang).AbanButton), this)),
      config_(config),
      hint_(QString::fromUtf8(lang::Notes(lang).MaxPrefix) + QString::number(kNoteLength) +
            QString::fromUtf8(lang::Notes(lang).Characters)),
      setMessPanel_(std::move(setMessPanel)) {
    setWindowTitle(QString::fromUtf8(lang::Notes(lang).Caption));
    UserOK->setDefault(true);
    connect(UserOK, &QPushButton::clicked, this, &TUserForm::UserOKClick);
    connect(AbanButton, &QPushButton::clicked, this, &QDialog::reject);

    auto* fields = new QGridLayout(UserGroup);
    const std::array<QLabel*, 3> labels{UserLabel1, UserLabel2, UserLabel3};
    for (int row = 0; row < 3; ++row) {
        fields->addWidget(labels[row], row, 0);
        fields->addWidget(Edits()[row], row, 1);
        labels[row]->setBuddy(Edits()[row]);
        Edits()[row]->installEventFilter(this);
    }
    QHBoxLayout* buttons = ButtonRow(UserOK, AbanButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(UserGroup);
    layout->addLayout(buttons);
}

void TUserForm::UserOKClick() {
    config_.Change(windowTitle().toStdString(), [this](TIOBuffer& image) {
        const std::array<ShortString<40>*, 3> fields{&image.UserField1, &image.UserField2, &image.UserField3};
        // A field left as it was shown keeps its stored bytes, which its text may not give back.
        for (std::size_t i = 0; i < 3; ++i)
            if (const QString text = Edits()[i]->text(); text != NoteText(*fields[i]))
                fields[i]->Assign(Utf8ToCp1252(text.toStdString()));
    });
    accept();
}

bool TUserForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn && setMessPanel_) setMessPanel_(hint_);
    return QDialog::eventFilter(watched, event);
}

bool EditNotes(QWidget* parent, Configuration& config, int lang, std::function<void(const QString&)> setMessPanel) {
    TUserForm form(parent, config, lang, std::move(setMessPanel));
    return form.exec() == QDialog::Accepted;
}

}  // namespace wex
