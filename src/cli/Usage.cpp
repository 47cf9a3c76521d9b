/*
 * Prints the command-line help. Whether a problem is given decides both the stream and the exit
 * code. The text lists every command with its options and exit codes. The list of import codes is
 * taken from importCodes() when the text is built, not written into it. The text ends with where
 * the user guide was found, or where it was looked for.
 */
#include "cli/Commands.h"
#include "cli/TerminalDialogs.h"
#include "courtdb/ImportTable.h"

#include "app/ManualFolder.h"

namespace tcezq::cli {

// Called with an empty problem for a plain help request, which prints to stdout and returns 0.
// Called with a problem for bad input: for example, "comando desconhecido: x" prints "tcezq-cli:
// comando desconhecido: x" on stderr, then the whole help on stderr, and returns 2.
int usage(const QString& problem)
{
    // The problem line comes first and carries the program name, so it stays readable above the
    // long help text that follows on the same stream.
    if (!problem.isEmpty())
        print(stderr, QStringLiteral("tcezq-cli: ") + problem + QLatin1Char('\n'));
    // The help is three concatenated pieces: the text up to the "--importar" description, the
    // import codes joined by commas with no spaces, and the rest. Adding or removing an import
    // table changes the help without touching this text. It goes to the same stream as the manual
    // line below, so piping plain help to a pager keeps both.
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
              "  gerar [--programa DIR] [--bimestre 1..6] [--entidade N | --fundo N] [--regeracao]\n"
              "        --saida DIR [--anexos LISTA|todos] [--importar LISTA|todos] [--sim | --nao]\n"
              "        [--rcl impresso|anterior]\n"
              "      Gera os arquivos de envio ao Tribunal e lista os arquivos gerados; com --importar\n"
              "      (")
              + importCodes().join(QLatin1Char(','))
              + QStringLiteral(
                  " ou todos) preenche também o banco do Kelu para o bimestre.\n"
              "      --sim/--nao respondem a todas as perguntas (a confirmação da importação inclusive);\n"
              "      --rcl escolhe a RCL do Anexo 03: relatório impresso ou exercício anterior digitado.\n"
              "      --anexos todos: todos os anexos, os anuais (29 a 37) inclusive; sem --anexos, os\n"
              "      bimestrais. Ctrl-C interrompe a geração antes da linha seguinte; o arquivo em\n"
              "      andamento não é gravado e o da geração anterior fica como estava.\n"
              "      Saída: 0 sucesso, 1 arquivos gerados com erro, 2 geração parada ou com falha,\n"
              "      130 interrompida.\n"
              "  gerar --todas [--programa DIR] [--bimestre 1..6] [--regeracao] --saida DIR\n"
              "        [--anexos LISTA|todos]\n"
              "      Gera os anexos do consolidado, de cada entidade e de cada fundo, cada um na\n"
              "      subpasta de --saida com o seu código do Orgão TCE/ZQ, e termina com a tabela dos\n"
              "      escopos: arquivos, linhas, linhas de log de erro, problemas de leiaute. Escopos sem\n"
              "      código, com o código de um escopo anterior (a entidade principal tem o do\n"
              "      consolidado) ou com um código que não serve de nome de pasta não são gerados (este\n"
              "      último conta como geração parada). A falha de um escopo não impede os outros; a\n"
              "      saída é a do pior escopo; Ctrl-C para todos. Não combina com --entidade, --fundo\n"
              "      nem --importar.\n"
              "  validar ARQUIVO|PASTA...\n"
              "      Confere os arquivos de envio (de uma pasta, todos os que ela tem) com o leiaute do\n"
              "      Tribunal e aponta cada problema como \"arquivo:linha: registro R, campo F (colunas\n"
              "      a-b): problema\"; os das linhas que o log de erros do arquivo já aponta vêm à parte.\n"
              "      Saída: 0 leiaute em ordem, 1 arquivos fora do leiaute, 2 arquivo ou pasta ilegível.\n"
              "  conferir PASTA\n"
              "      Confere os arquivos de envio da pasta uns com os outros, bimestre a bimestre, como\n"
              "      o Tribunal faz depois do envio: DES = DPF, o liquidado dentro do empenhado, os\n"
              "      pagamentos dentro do empenho, os suprimentos no EMP, os convênios do A21 e as\n"
              "      demais regras; mostra cada regra \"em ordem\" ou os registros que a quebram, com os\n"
              "      valores e a diferença em reais. Uma regra cujos arquivos não estão na pasta não se\n"
              "      aplica. Saída: 0 todas em ordem, 1 alguma regra falha, 2 pasta ou arquivo ilegível.\n"
              "  historico [--programa DIR] [--bimestre 1..6] [--anexo A] [--verificar]\n"
              "      Lista as gerações guardadas no histórico, da mais nova à mais antiga: a\n"
              "      identificação, a hora, o bimestre, o tipo (O/R), o órgão, o escopo e os anexos, e\n"
              "      \"(interrompida)\" ou \"(com falha)\" para a que não chegou ao fim; uma pasta de\n"
              "      manifesto ilegível vem como tal. Toda geração que põe arquivos na pasta guarda uma\n"
              "      cópia deles, dos logs de erro e um manifesto na pasta HISTORICO_TCE ao lado do\n"
              "      diretório de dados ([QUBA] Pasta_Historico no QUBA.INI indica outra).\n"
              "      --verificar confere o SHA-256, as linhas e o tamanho de cada arquivo guardado com\n"
              "      o manifesto e aponta cada divergência. Saída: 0 tudo confere, 1 divergências.\n"
              "  comparar --anexo A [--programa DIR] [--de ID [--para ID] | --pasta DIR]\n"
              "      Mostra o que mudou no anexo entre as duas últimas gerações dele do mesmo órgão e\n"
              "      bimestre, entre as gerações --de e --para (--de sozinho: com a última), ou entre a\n"
              "      última geração e o arquivo de mesmo nome em --pasta: registros incluídos,\n"
              "      excluídos e alterados, com os campos que mudaram e a diferença dos valores, e o\n"
              "      resumo por tipo de registro. Recusa uma geração que não confere com o seu\n"
              "      manifesto. Saída: 0 iguais, 1 diferentes, 2 sem o que comparar.\n"
              "  painel [--programa DIR] [--exercicio AAAA] [--orgao CODIGO] [--png ARQUIVO]\n"
              "         [--csv ARQUIVO]\n"
              "      O exercício num relance, das gerações guardadas no histórico (de cada bimestre e\n"
              "      anexo, o arquivo da geração mais recente, original ou regeração): receita prevista,\n"
              "      atualizada e realizada (REC), dotação, empenhado, liquidado e restos a pagar (DES),\n"
              "      quantidade e valor dos empenhos e pagamentos (EMP), linhas dos logs de erro e regras\n"
              "      da conferência que falham, bimestre a bimestre. --png grava os gráficos numa figura,\n"
              "      --csv os números numa planilha (UTF-8, \";\", vírgula decimal, uma linha por\n"
              "      bimestre). Sem --exercicio, o mais recente; sem --orgao, o código do consolidado\n"
              "      (ou o da geração mais recente): um órgão por vez, para não somar o mesmo dinheiro\n"
              "      duas vezes. Uma cópia que não confere com o manifesto ou não se lê fica fora.\n"
              "      Saída: 0 gravado, 1 gravado sem algum arquivo, 2 nada a mostrar ou erro.\n"
              "\n"
              "  --versao\n"
              "      Mostra a versão do programa.\n"
              "  --detalhes (com qualquer comando)\n"
              "      Mostra também na saída de erros o que há por trás de cada erro de banco de dados: o\n"
              "      comando, o código e o texto do banco e a conexão. Com ou sem ela, isso fica no\n"
              "      registro de detalhes (~/.local/share/tcezq/detalhes.log).\n"
              "\n"
              "A pasta do programa (onde fica o QUBA.INI) é a indicada por --programa ou por\n"
              "TCEZQ_PROGRAMA; sem elas, a primeira destas que tiver um QUBA.INI: a pasta do executável,\n"
              "~/.config/tcezq/ (ou $XDG_CONFIG_HOME/tcezq/) e /etc/tcezq/. \"verificar\" diz qual usou.\n"));
    // Where the user guide is: F1 opens it in the desktop program.
    const QString manual = manualFolder();
    // An empty result from manualFolder means no guide was found. The candidate places are then
    // listed, comma separated, so the user can see where to put it. Otherwise the folder's
    // index.html is named. The stream follows the same rule as the help above.
    print(problem.isEmpty() ? stdout : stderr,
          manual.isEmpty()
              ? QStringLiteral("\nManual do usuário: não encontrado (procurado em %1).\n")
                    .arg(manualCandidates().join(QStringLiteral(", ")))
              : QStringLiteral("\nManual do usuário: %1/index.html (F1 no programa abre o capítulo da janela).\n")
                    .arg(manual));
    // Returns 2 for any reported problem, the same code the commands use for a stopped run or
    // unreadable input, so scripts see a usage error as a failure.
    return problem.isEmpty() ? 0 : 2;
}

} // namespace tcezq::cli
