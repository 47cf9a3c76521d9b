#pragma once
// The commands of tcezq-cli. Each returns the process exit status.
#include <QStringList>

#include <atomic>

namespace tcezq::cli {

int usage(const QString& problem = QString());
int verificar(const QStringList& args);
int exemplo(const QStringList& args);
// Files or folders to check against the court's layout.
int validar(const QStringList& args);
// stop: set when the person asks the run to stop (Ctrl-C, SIGTERM).
int gerar(const QStringList& args, const std::atomic<bool>& stop);

} // namespace tcezq::cli
