#pragma once
// Input as the windowing system hands it to Qt: queued in the platform's event queue,
// to be delivered only when the program processes user input. QTest::mouseClick and
// QTest::keyClick deliver at once, whatever the program does with its events; these
// do not, so a window that keeps user input waiting never sees them.
#include <QPoint>
#include <QString>
#include <QWidget>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

namespace tcezq::test {

inline void queuePlatformClick(QWidget* target, QPoint pos = {})
{
    QWidget* top = target->window();
    QWindow* window = top->windowHandle();
    if (pos.isNull()) pos = target->rect().center();
    const QPointF local = target->mapTo(top, pos);
    const QPointF global = target->mapToGlobal(pos);
    using Delivery = QWindowSystemInterface::AsynchronousDelivery;
    QWindowSystemInterface::handleMouseEvent<Delivery>(window, local, global, Qt::LeftButton, Qt::LeftButton,
                                                       QEvent::MouseButtonPress);
    QWindowSystemInterface::handleMouseEvent<Delivery>(window, local, global, Qt::NoButton, Qt::LeftButton,
                                                       QEvent::MouseButtonRelease);
}

inline void queuePlatformKey(QWidget* target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                             const QString& text = {})
{
    QWindow* window = target->window()->windowHandle();
    using Delivery = QWindowSystemInterface::AsynchronousDelivery;
    QWindowSystemInterface::handleKeyEvent<Delivery>(window, QEvent::KeyPress, key, modifiers, text);
    QWindowSystemInterface::handleKeyEvent<Delivery>(window, QEvent::KeyRelease, key, modifiers, text);
}

} // namespace tcezq::test
