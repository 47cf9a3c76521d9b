/*
 * Reads the arguments left to right into values_ and flags_ and stops at the first error, which is
 * kept in error_. Whatever was read before the error stays.
 */
#include "cli/Options.h"

namespace tcezq::cli {

Options::Options(const QStringList& args, const QStringList& valued, const QStringList& flags)
{
    for (int i = 0; i < args.size(); ++i) {
        QString arg = args[i];
        // Any argument not starting with "--" is an error, a value placed after a flag included.
        if (!arg.startsWith(QLatin1String("--"))) {
            error_ = QStringLiteral("argumento inesperado: ") + arg;
            return;
        }
        QString name = arg.mid(2);
        QString value;
        bool inlineValue = false;
        // "--saida=" gives an empty inline value, which is stored as given.
        if (const int eq = name.indexOf(QLatin1Char('=')); eq >= 0) {
            value = name.mid(eq + 1);
            name = name.left(eq);
            inlineValue = true;
        }
        if (valued.contains(name)) {
            if (!inlineValue) {
                if (i + 1 >= args.size()) {
                    error_ = QStringLiteral("a opção --%1 precisa de um valor").arg(name);
                    return;
                }
                // The next argument is taken as the value as it is, even when it starts with "--".
                // Repeating an option keeps its last value.
                value = args[++i];
            }
            values_.insert(name, value);
        } else if (flags.contains(name) && !inlineValue) {
            flags_.insert(name);
        } else {
            error_ = QStringLiteral("opção desconhecida: --") + name;
            return;
        }
    }
}

} // namespace tcezq::cli
