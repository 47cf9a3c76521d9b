// libFuzzer target: the client-dataset document reader on arbitrary bytes.
#include "FuzzReaders.h"

#include "platform/AppError.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    try {
        tcezq::fuzz::readDataPacket(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    } catch (const tcezq::AppError&) {
        // A refused document is a correct answer.
    }
    return 0;
}
