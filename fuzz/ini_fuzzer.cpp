// libFuzzer target: QUBA.INI read (and one key written) through IniFile, the file
// holding arbitrary bytes.
#include "FuzzReaders.h"

#include "platform/AppError.h"

#include <QDir>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

namespace {
QTemporaryDir* folder = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    folder = new QTemporaryDir(QDir::tempPath() + QStringLiteral("/tcezq-ini-fuzz-XXXXXX"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    try {
        tcezq::fuzz::readIni(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)), folder->path());
    } catch (const tcezq::AppError&) {
    }
    return 0;
}
