#pragma once
// Fonts need a GUI application, not a screen: one offscreen application for the whole test
// program, kept to its end (Qt's own globals go before a static one would be destroyed).
#include <QGuiApplication>

namespace wex::test {

inline void EnsureGuiApplication() {
    if (QGuiApplication::instance()) return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "tests";
    static char* argv[] = {name, nullptr};
    new QGuiApplication(argc, argv);
}

}  // namespace wex::test
