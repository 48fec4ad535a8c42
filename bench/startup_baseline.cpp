// The yardstick of the start-up timer: a bare Qt main window holding the same widgets as the
// program's main window (the census the timer took of it), and nothing else: no settings, no
// image, no serial port, no texts to look up. Same font and same fixed size as the program's.
//
//   startup_baseline CENSUS     (lines "QComboBox 42", one class a line; "QTableView 1 500 7" a grid)
//   startup_baseline --bare     a menu bar, a notebook of seven empty pages and a status bar
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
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

constexpr int kPages = 7;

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
    };
    return makers;
}

// The menu bar: `menus` menus sharing `actions` items.
void AddMenus(QMenuBar* bar, int menus, int actions) {
    for (int m = 0; m < menus; ++m) {
        QMenu* menu = bar->addMenu("Menu");
        for (int i = m; i < actions; i += menus) menu->addAction("Item");
    }
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 2) return 2;
    const bool bare = QString::fromLocal8Bit(argv[1]) == "--bare";
    QFile census(QString::fromLocal8Bit(argv[1]));
    if (!bare && !census.open(QIODevice::ReadOnly | QIODevice::Text)) return 2;
    QApplication::setFont(QFont("Arial", 9));

    // The program's frame: a fixed client area holding the notebook, and a status bar.
    QMainWindow window;
    auto* client = new QWidget;
    client->setFixedSize(679, 484);
    auto* tabs = new QTabWidget(client);
    tabs->setGeometry(1, 32, 676, 449);
    QList<QGridLayout*> pages;
    for (int i = 0; i < kPages; ++i) {
        auto* page = new QWidget;
        pages << new QGridLayout(page);
        tabs->addTab(page, "Page");
    }
    QTextStream lines(&census);
    if (bare) AddMenus(window.menuBar(), 5, 30);
    int placed = 0, menus = 0, actions = 0;
    const auto place = [&](QWidget* widget) {
        pages[placed % kPages]->addWidget(widget, placed / (2 * kPages) % 40, placed / kPages % 2);
        ++placed;
    };
    for (QString line; !bare && lines.readLineInto(&line);) {
        const QStringList parts = line.split(' ');  // class, count[, rows, columns of a grid]
        const QString cls = parts.value(0);
        const int count = parts.value(1).toInt();
        if (cls == "QMenu") menus = count;
        if (cls == "QAction") actions = count;
        if (cls == "QTableView") place(new QTableWidget(parts.value(2).toInt(), parts.value(3).toInt()));
        const auto maker = Makers().find(cls);
        if (maker == Makers().end()) continue;
        for (int n = count; n > 0; --n) place(maker->second());
    }
    if (!bare) AddMenus(window.menuBar(), menus, actions);
    window.setCentralWidget(client);
    window.statusBar()->setFixedHeight(21);
    window.layout()->setSizeConstraint(QLayout::SetFixedSize);
    window.show();
    return app.exec();
}
