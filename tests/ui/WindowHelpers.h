#pragma once
// Small helpers shared by the window tests.
#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QObject>
#include <QString>
#include <QTest>

namespace tcezq::test {

// The caption a person sees on a named control.
inline QString captionOf(const QObject* object)
{
    if (auto* b = qobject_cast<const QAbstractButton*>(object)) return b->text();
    if (auto* g = qobject_cast<const QGroupBox*>(object)) return g->title();
    if (auto* l = qobject_cast<const QLabel*>(object)) return l->text();
    if (auto* e = qobject_cast<const QLineEdit*>(object)) return e->text();
    return QStringLiteral("<no caption: %1>").arg(QString::fromLatin1(object->metaObject()->className()));
}

template <typename T>
T* child(const QObject* root, const char* name)
{
    T* found = root->findChild<T*>(QString::fromLatin1(name));
    if (!found) qWarning("no %s named %s", T::staticMetaObject.className(), name);
    return found;
}

} // namespace tcezq::test
