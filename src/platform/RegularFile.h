#pragma once
// Reading a FIFO blocks until someone writes to it, and a device may never end: a
// reader checks that what stands at a path is an ordinary file before opening it.
#include <QString>

namespace tcezq {

// True when something other than an ordinary file (a folder, a FIFO, a socket, a
// device) stands at path, links followed. False for a regular file and for a path
// where nothing is.
bool isSpecialFile(const QString& path);

// What stands at path in words, for a message: "uma pasta", "um FIFO (pipe nomeado)"...
QString specialFileKind(const QString& path);

} // namespace tcezq
