#pragma once
// Qt's own texts (the file dialogs, the standard buttons) in the interface language, from the
// translations Qt ships for French and German; English is Qt's own.
#include <QTranslator>

namespace wex {

class QtTranslations {
public:
    QtTranslations() = default;
    ~QtTranslations();
    QtTranslations(const QtTranslations&) = delete;
    QtTranslations& operator=(const QtTranslations&) = delete;

    // Takes effect at once, also in windows already open. Where the translation is missing, Qt's
    // texts stay English.
    void Use(int language);

private:
    QTranslator translator_;
    bool installed_ = false;
};

}  // namespace wex
