#pragma once
// What the process must be allowed before the database engine starts: looked at by
// both programs at start-up, before any database is opened.
#include <QString>

namespace tcezq {

// The smallest file-size limit the programs run under (see StartupLimits.cpp).
constexpr qint64 kMinimumFileSizeLimit = qint64(512) * 1024 * 1024;

// Empty when the file-size limit is fine; otherwise the message that says so and what
// to do.
QString fileSizeLimitProblem();

} // namespace tcezq
