#pragma once
// Directory texts of the configuration use "\" between folders, the way the product
// writes them for its Windows installations. toLocalPath turns such a text into a
// path this computer can open: every "\" becomes "/". A text of the form
// "host:path" whose host part has more than one character names a folder on a
// database server and is left alone ("srv01:d:\QUBA_8\BASE\ARQ2014\").
#include <QString>

namespace tcezq {

QString toLocalPath(const QString& text);

// True when text starts with a server name (two or more characters without a
// separator) followed by ":".
bool isServerPath(const QString& text);

} // namespace tcezq
