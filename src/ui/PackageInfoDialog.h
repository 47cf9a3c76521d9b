#pragma once
// "Package Information": shown before the main window when the program is started
// with the argument "design". It holds an empty tree view, sits in the middle of the
// screen and closes on Esc.
#include <QDialog>
#include <QStringList>

namespace tcezq {

class PackageInfoDialog : public QDialog {
    Q_OBJECT
public:
    explicit PackageInfoDialog(QWidget* parent = nullptr);

    // True when the second command-line argument (the first after the program's
    // name) is exactly "design".
    static bool requested(const QStringList& arguments);

protected:
    void showEvent(QShowEvent* event) override;
};

} // namespace tcezq
