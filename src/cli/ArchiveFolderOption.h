#pragma once
// The archive folder of the program folder a command's options name (--programa).
#include <QString>

namespace tcezq::cli {

class Options;

// Empty, with the reason printed on stderr, when the configuration does not let it
// be found.
QString archiveFolderFor(const Options& opts);

} // namespace tcezq::cli
