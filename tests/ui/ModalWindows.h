#pragma once
// Window tests that meet a modal box: check runs on the box once it is up (the box
// is still open when check runs; check answers it with a click or a key).
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <QtTest>

#include <functional>

namespace tcezq::test {

inline void whenModalShows(std::function<void(QWidget*)> check)
{
    QTimer::singleShot(0, [check] {
        QWidget* modal = nullptr;
        if (!QTest::qWaitFor([&] { return (modal = QApplication::activeModalWidget()) != nullptr; }, 3000))
            qWarning("no modal window appeared");
        check(modal);
    });
}

} // namespace tcezq::test
