/*
 * The soft RLIMIT_FSIZE in bytes, or -1 when unlimited or when getrlimit fails.
 */
#include "platform/FileSizeLimit.h"

#include <sys/resource.h>

namespace tcezq {

qint64 fileSizeLimit()
{
    struct rlimit limit {};
    if (::getrlimit(RLIMIT_FSIZE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return -1;
    return qint64(limit.rlim_cur);
}

} // namespace tcezq
