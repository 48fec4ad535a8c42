#pragma once
// Diagnostic window listing the programming datagrams as they are sent.
#include <QString>
#include <QWidget>

class QPlainTextEdit;
class QPushButton;

namespace wex {

class TTrace : public QWidget {
    Q_OBJECT
public:
    explicit TTrace(QWidget* parent = nullptr);  // a window of its own, created hidden

    // Lines sent while the window is hidden are not recorded.
    void AddLine(const QString& text);
    // Most sessions never open the window: its list and button are made as it first shows.
    void setVisible(bool visible) override;

    QPlainTextEdit* TraceText = nullptr;
    QPushButton* ClearTraceButton = nullptr;

public slots:
    void ClearTraceButtonClick();

private:
    void Build();
};

}  // namespace wex
