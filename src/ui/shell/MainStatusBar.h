#pragma once
// The main window's status bar, left to right: the scrolling court name
// (RzMarqueeStatus1), the version (vr), the fiscal year (Exerc), the clock
// (RzClockStatus1) and the layout version (StLayout).
#include <QStatusBar>

class QLabel;

namespace tcezq {

class MainStatusBar : public QStatusBar {
    Q_OBJECT
public:
    explicit MainStatusBar(QWidget* parent = nullptr);

public slots:
    void setVersion(const QString& text);
    void setExercise(const QString& text);

private:
    QLabel* version_ = nullptr;
    QLabel* exercise_ = nullptr;
};

} // namespace tcezq
