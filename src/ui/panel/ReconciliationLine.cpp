#include "ui/panel/ReconciliationLine.h"

#include <QMouseEvent>

namespace tcezq {

ReconciliationLine::ReconciliationLine(QWidget* parent) : QLabel(parent)
{
    setObjectName(QStringLiteral("LblConferencia"));
    setToolTip(QStringLiteral("Clique duas vezes para ver a conferência entre arquivos regra a regra."));
    setTextFormat(Qt::PlainText);
    // Its room stays when it is hidden: the list above keeps its height when a run
    // ends and the line appears.
    QSizePolicy policy = sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    setSizePolicy(policy);
    hide();
}

void ReconciliationLine::showRun(const QString& line, const QString& report, bool fails)
{
    report_ = report;
    setText(line);
    setStyleSheet(fails ? QStringLiteral("QLabel { color: #b00000; font-weight: bold; }") : QString());
    setVisible(!line.isEmpty());
}

void ReconciliationLine::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && !report_.isEmpty())
        emit doubleClicked();
    QLabel::mouseDoubleClickEvent(event);
}

} // namespace tcezq
