#include "ui/window/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>

#include "lang/Wexlang.h"

namespace wex {
namespace {

const char* QtTranslationName(int language) {
    switch (language) {
    case lang::French: return "qtbase_fr";
    case lang::German: return "qtbase_de";
    default: return nullptr;
    }
}

}  // namespace

QtTranslations::~QtTranslations() {
    if (installed_) QCoreApplication::removeTranslator(&translator_);
}

void QtTranslations::Use(int language) {
    if (installed_) QCoreApplication::removeTranslator(&translator_);
    const char* name = QtTranslationName(language);
    installed_ = name && translator_.load(name, QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
                 QCoreApplication::installTranslator(&translator_);
}

}  // namespace wex
