// Windows sets no limit on the size of the files a process writes. Built only on Windows.
#include "platform/FileSizeLimit.h"

namespace tcezq {

qint64 fileSizeLimit()
{
    return -1;
}

} // namespace tcezq
