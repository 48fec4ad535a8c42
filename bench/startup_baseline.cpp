// The yardstick of the start-up timer: a bare Qt main window holding the same widgets as the
// program's main window (the census the timer took of it), and nothing else: no settings, no
// image, no serial port, no texts to look up.
//
//   startup_baseline CENSUS     (lines "QComboBox 42", one class a line)
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextStream>
#include <QToolButton>
#include <functional>
#include <map>

namespace {

const std::map<QString, std::function<QWidget*()>>& Makers() {
    static const std::map<QString, std::function<QWidget*()>> makers{
        {"QLabel", [] { return new QLabel("Label :"); }},
        {"QComboBox", [] {
             auto* combo = new QComboBox;
             combo->addItems({"Oui", "Non"});
             return combo;
         }},
        {"QSpinBox", [] { return new QSpinBox; }},
        {"QLineEdit", [] { return new QLineEdit; }},
        {"QCheckBox", [] { return new QCheckBox("Option"); }},
        {"QPushButton", [] { return new QPushButton("Button"); }},
        {"QToolButton", [] { return new QToolButton; }},
        {"QGroupBox", [] { return new QGroupBox("Group"); }},
        {"QTableWidget", [] { return new QTableWidget(500, 6); }},
    };
    return makers;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 2) return 2;
    QFile census(QString::fromLocal8Bit(argv[1]));
    if (!census.open(QIODevice::ReadOnly | QIODevice::Text)) return 2;
    QApplication::setFont(QFont("Arial", 9));

    QMainWindow window;
    auto* menus = window.menuBar();
    for (const char* title : {"File", "Edit", "Programming", "Configuration", "Help"})
        for (int i = 0; i < 6; ++i) menus->addMenu(title)->addAction("Item");
    auto* tabs = new QTabWidget;
    QList<QGridLayout*> pages;
    for (int i = 0; i < 7; ++i) {
        auto* page = new QWidget;
        pages << new QGridLayout(page);
        tabs->addTab(page, "Page");
    }
    QTextStream lines(&census);
    int placed = 0;
    for (QString cls; lines.readLineInto(&cls);) {
        const QStringList parts = cls.split(' ');
        const auto maker = Makers().find(parts.value(0));
        if (maker == Makers().end()) continue;
        for (int n = parts.value(1).toInt(); n > 0; --n, ++placed)
            pages[placed % 7]->addWidget(maker->second(), placed / 14 % 40, placed / 7 % 2);
    }
    window.setCentralWidget(tabs);
    window.statusBar()->addWidget(new QLabel("Status"));
    window.setFixedSize(679, 505);
    window.show();
    return app.exec();
}
