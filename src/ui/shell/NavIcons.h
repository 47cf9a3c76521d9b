#pragma once
// The navigation bar's pictures: a coloured tile with a short mark, drawn at any size
// so that every button carries a picture of the same weight.
#include <QColor>
#include <QIcon>
#include <QString>

namespace tcezq {

QIcon tileIcon(const QString& mark, const QColor& colour);

} // namespace tcezq
