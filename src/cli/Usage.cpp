#include "cli/Commands.h"
#include "cli/TerminalDialogs.h"

namespace tcezq::cli {

int usage(const QString& problem)
{
    if (!problem.isEmpty())
        print(stderr, QStringLiteral("tcezq-cli: ") + problem + QLatin1Char('\n'));
    print(problem.isEmpty() ? stdout : stderr,
          QStringLiteral(
              "Uso: tcezq-cli COMANDO [opções]\n"
              "\n"
              "Comandos:\n"
              "  verificar [--programa DIR]\n"
              "      Lê o QUBA.INI, conecta às bases do exercício e do exercício anterior e mostra o\n"
              "      exercício, os caminhos das bases, o diretório de tabelas e a lista de entidades.\n"
              "  exemplo --destino DIR [--escala N]\n"
              "      Cria em DIR uma instalação de exemplo completa (QUBA.INI, bases 2014 e 2013, TABDEF).\n"
              "\n"
              "A pasta do programa (onde fica o QUBA.INI) é a do executável; TCEZQ_PROGRAMA ou --programa\n"
              "indicam outra.\n"));
    return problem.isEmpty() ? 0 : 2;
}

} // namespace tcezq::cli
