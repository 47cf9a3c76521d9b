// Windows: the C runtime's _isatty on the stream's descriptor. Built only on Windows.
#include "platform/Terminal.h"

#include <io.h>

namespace tcezq {

bool isTerminal(StandardStream stream)
{
    const int fd = stream == StandardStream::Input ? 0 : stream == StandardStream::Output ? 1 : 2;
    return _isatty(fd) != 0;
}

} // namespace tcezq
