#pragma once
// The one error channel of the core: an operation that cannot go on throws AppError
// with the text a person should see. Database and file errors travel this way up to
// the window or the command line, which show them.
#include <QString>
#include <exception>

namespace tcezq {

class AppError : public std::exception {
public:
    explicit AppError(QString message) : message_(std::move(message)), utf8_(message_.toUtf8()) {}
    const QString& message() const noexcept { return message_; }
    const char* what() const noexcept override { return utf8_.constData(); }

private:
    QString message_;
    QByteArray utf8_;
};

// A run stopped on the person's request (Ctrl-C, a signal to end, "Cancelar").
class RunInterrupted : public AppError {
public:
    RunInterrupted() : AppError(QStringLiteral("Geração interrompida.")) {}
};

} // namespace tcezq
