/*
 * Maps the stream to descriptor 0, 1 or 2 and asks isatty whether it is a terminal.
 */
#include "platform/Terminal.h"

#include <unistd.h>

namespace tcezq {

bool isTerminal(StandardStream stream)
{
    const int fd = stream == StandardStream::Input ? STDIN_FILENO
        : stream == StandardStream::Output         ? STDOUT_FILENO
                                                   : STDERR_FILENO;
    return ::isatty(fd) == 1;
}

} // namespace tcezq
