#include "generation/SubmissionFile.h"

#include "app/AppError.h"
#include "app/Progress.h"
#include "generation/ErrorLogLine.h"
#include "generation/FieldRoutines.h"
#include "generation/GeneratedFiles.h"
#include "platform/Win1252.h"

#include <QDir>
#include <QFileInfo>

namespace tcezq {

namespace {

const QByteArray kLineEnd("\r\n");

AppError fileError(const char* what, const QString& path)
{
    return AppError(QStringLiteral("Não foi possível %1 o arquivo %2.")
                        .arg(QString::fromUtf8(what), QDir::toNativeSeparators(path)));
}

} // namespace

SubmissionFile::SubmissionFile(GeneratedFiles& list, QString outputFolder, Clock clock)
    : list_(&list), folder_(std::move(outputFolder))
{
    setClock(std::move(clock));
}

SubmissionFile::~SubmissionFile()
{
    file_.close();
}

void SubmissionFile::setClock(Clock clock)
{
    clock_ = clock ? std::move(clock) : Clock([] { return QDateTime::currentDateTime(); });
}

QString SubmissionFile::inFolder(const QString& name) const
{
    return QDir(folder_).filePath(name);
}

QString SubmissionFile::filePath() const
{
    return inFolder(arq_);
}

QString SubmissionFile::logPath() const
{
    return inFolder(QStringLiteral("log_erro_") + desc_erro_ + QStringLiteral(".dat"));
}

void SubmissionFile::CRIAR_ARQ(const QString& key)
{
    // A writer that stopped on an error may have left its file open.
    file_.close();

    error_ = 0;
    arq_ = key + QStringLiteral(".TXT");
    desc_erro_ = key;

    // The log must go: left in place it would mix the errors of an earlier run with
    // this run's.
    const QString log = logPath();
    if (QFileInfo::exists(log) && !QFile::remove(log))
        throw fileError("apagar", log);
    const QString path = filePath();
    if (QFileInfo::exists(path))
        QFile::remove(path); // a file that stays is truncated below, or fails there

    ilst_ = list_->addRow(arq_);
    if (progress_)
        progress_->pump();

    file_.setFileName(path);
    if (!file_.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw fileError("criar", path);
}

void SubmissionFile::writeLine(const QString& text)
{
    if (!file_.isOpen())
        throw fileError("gravar", filePath());
    QByteArray bytes = toWin1252(text);
    bytes.append(kLineEnd);
    if (file_.write(bytes) != bytes.size() || !file_.flush())
        throw fileError("gravar", filePath());
    ++seq_;
}

void SubmissionFile::FECHA_ARQ()
{
    file_.close();
    if (arq_.isEmpty())
        return;
    const QString path = filePath();
    const qint64 lines = QuantasLin(path) + 1;
    const QFileInfo info(path);
    const QString size = info.exists() ? sizeInKb(info.size()) : QStringLiteral("1 Kb");
    const GeneratedFileState state =
        error_ > 0 ? GeneratedFileState::WithErrors : GeneratedFileState::Success;
    list_->completeRow(ilst_, lines, clock_().date(), size, state);
}

void SubmissionFile::Log_erro(const QString& /*arquiv*/, const QString& reg, qint64 seq,
                              const QString& tabela, const QString& campo, int erro)
{
    const QString log = logPath();
    QFile file(log);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        throw fileError("gravar", log);
    QByteArray bytes = toWin1252(errorLogLine(reg, seq, tabela, campo, erro));
    bytes.append(kLineEnd);
    if (file.write(bytes) != bytes.size() || !file.flush())
        throw fileError("gravar", log);
    file.close();
    ++error_;
    error2_ = 1;
}

void SubmissionFile::Log_erro(const QString& arquiv, int reg, qint64 seq, const QString& tabela,
                              const QString& campo, int erro)
{
    Log_erro(arquiv, QString::number(reg), seq, tabela, campo, erro);
}

QString SubmissionFile::seqField() const
{
    const QString digits = QString::number(seq_);
    return zero(10 - int(digits.size()), digits);
}

QString SubmissionFile::headerLine(const QString& typeName, const QString& ano,
                                   const QString& bim, const QString& tipo, const QTime& time,
                                   const QDate& date, const QString& codorgao,
                                   const QString& nomeorgao, int blanks) const
{
    return QStringLiteral("0") + TamString(typeName, 10) + ano + bim + tipo
           + time.toString(QStringLiteral("HH:mm:ss")) + date.toString(QStringLiteral("dd/MM/yyyy"))
           + codorgao + TamString(nomeorgao.left(100), 100) + Vazio(blanks) + seqField();
}

QString SubmissionFile::headerLine(const QString& typeName, const QString& ano,
                                   const QString& bim, const QString& tipo,
                                   const QString& codorgao, const QString& nomeorgao,
                                   int blanks) const
{
    const QDateTime when = clock_();
    return headerLine(typeName, ano, bim, tipo, when.time(), when.date(), codorgao, nomeorgao,
                      blanks);
}

QString SubmissionFile::trailerLine(int blanks) const
{
    return QStringLiteral("9") + Vazio(blanks) + seqField();
}

} // namespace tcezq
