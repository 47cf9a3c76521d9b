#pragma once
// Runs tcezq-cli as a person or a script does and keeps what it says.
#include <QProcess>
#include <QString>
#include <QStringList>

namespace tcezq::test {

struct CliResult {
    int exitCode = -1;
    QString out;
    QString err;
};

// The program with args, its input closed; killed after timeoutMs.
inline CliResult runCli(const QStringList& args, int timeoutMs = 300000)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::SeparateChannels);
    p.start(QStringLiteral(TCEZQ_CLI_PATH), args);
    p.closeWriteChannel();
    if (!p.waitForFinished(timeoutMs))
        p.kill();
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

} // namespace tcezq::test
