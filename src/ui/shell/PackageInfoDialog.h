#pragma once
// "Package Information": shown before the main window when the program is started
// with the argument "design". A tree of what the installation is made of: the program
// (name, version, build date, file), Qt (version, platform, translations), the database
// drivers found, the configuration in use and the detail log (opened in the program's
// viewer by "Registro de detalhes"). It sits in the middle of the screen and
// closes on Esc.
#include <QDialog>
#include <QStringList>

#include <memory>

namespace tcezq {

class QtDialogs;

class PackageInfoDialog : public QDialog {
    Q_OBJECT
public:
    // programFolder: the folder whose QUBA.INI the program will use.
    explicit PackageInfoDialog(const QString& programFolder = QString(), QWidget* parent = nullptr);
    ~PackageInfoDialog() override;

    // True when the second command-line argument (the first after the program's
    // name) is exactly "design".
    static bool requested(const QStringList& arguments);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void openDetailLog();

    std::unique_ptr<QtDialogs> dialogs_;
};

} // namespace tcezq
