#pragma once
// The commands of tcezq-cli. Each returns the process exit status.
#include <QStringList>

namespace tcezq::cli {

int usage(const QString& problem = QString());
int verificar(const QStringList& args);
int exemplo(const QStringList& args);
int gerar(const QStringList& args);

} // namespace tcezq::cli
