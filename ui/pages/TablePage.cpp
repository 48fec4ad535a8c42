#include "ui/pages/TablePage.h"

#include "lang/Wexlang.h"
#include "widgets/Prompter.h"

namespace wex {

TablePage::TablePage(const char* name, Configuration& config, ProgramSettings& settings, Prompter& prompter,
                     QWidget* parent)
    : QWidget(parent), config_(config), settings_(settings), prompter_(prompter) {
    setObjectName(name);
}

bool TablePage::ConfirmDelete(const char* title, int row) {
    const lang::SettingsTexts& buttons = lang::Settings(Lang());
    return prompter_.Confirm(QString::fromUtf8(title) + QString::number(row),
                             QString::fromUtf8(lang::Editors(Lang()).DeleteQuestion), QString::fromUtf8(buttons.Yes),
                             true, QString::fromUtf8(buttons.No));
}

QString TablePage::DeleteStep(const char* title, int row) const {
    const QString verb = QString::fromUtf8(lang::Main(Lang()).ButtonDelete).remove('&');  // the button's letter stays on it
    return verb + " " + QString::fromUtf8(title) + QString::number(row);
}

void TablePage::ChangeAndRedisplay(const QString& caption, const std::function<void(TIOBuffer&)>& edit) {
    config_.Change(caption.toStdString(), edit);
    emit Redisplay();
}

HintSink TablePage::Hints() {
    return [this](const QString& text) { emit Hint(text); };
}

}  // namespace wex
