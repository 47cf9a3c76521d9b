#pragma once
// The application object of a program that draws charts without showing a window
// (`tcezq-cli painel`): a QApplication on the offscreen platform unless
// QT_QPA_PLATFORM names another, so it needs no display.
#include <QCoreApplication>

#include <memory>

namespace tcezq::charts {

std::unique_ptr<QCoreApplication> offscreenApplication(int& argc, char** argv);

} // namespace tcezq::charts
