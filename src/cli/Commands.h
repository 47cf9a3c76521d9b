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
// The archive of generation runs, newest first, with filters by bimester and annex.
int historico(const QStringList& args);
// What changed in one annex between two archived runs, or the latest run and a folder.
int comparar(const QStringList& args);
// The year at a glance from the archive: the dashboard's charts as a picture, its
// figures as a CSV file.
int painel(const QStringList& args);
// The files of a folder checked against one another, bimester by bimester.
int conferir(const QStringList& args);
// stop: set when the person asks the run to stop (Ctrl-C, SIGTERM).
int gerar(const QStringList& args, const std::atomic<bool>& stop);

} // namespace tcezq::cli
