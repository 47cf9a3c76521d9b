/*
 * Creates a QApplication the caller owns, choosing the offscreen platform only when
 * QT_QPA_PLATFORM is unset or empty.
 */
#include "charts/ChartApplication.h"

#include <QApplication>

namespace tcezq::charts {

std::unique_ptr<QCoreApplication> offscreenApplication(int& argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return std::make_unique<QApplication>(argc, argv);
}

} // namespace tcezq::charts
