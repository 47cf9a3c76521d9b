#pragma once
// Whether the content of one field is of its kind: the text of what is wrong, or an
// empty text when the content is right. The content may be of any width (a line of
// the wrong length is searched for the field that took or lost characters); a field
// of the right width is what the layout asks for.
#include "layout/FileLayout.h"

#include <QByteArray>
#include <QString>

namespace tcezq::layout {

// What the file name says of the file: the bimester ("01") and the last two digits of
// the year ("14"), empty when the name carries none.
struct NamePeriod {
    QString bim;
    QString aa;
};

QString fieldProblem(const LayoutField& field, const QByteArray& content, const NamePeriod& period);

// The content as the report quotes it (Windows-1252, control characters as "?").
QString quoted(const QByteArray& content);

} // namespace tcezq::layout
