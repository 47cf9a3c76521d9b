#pragma once
// A small option reader: "--name value" and "--name=value", plus flags.
#include <QHash>
#include <QSet>
#include <QStringList>

namespace tcezq::cli {

class Options {
public:
    // valued: options that take a value; flags: options that don't. Anything else is
    // an error (error() tells which).
    Options(const QStringList& args, const QStringList& valued, const QStringList& flags);

    bool ok() const { return error_.isEmpty(); }
    QString error() const { return error_; }
    bool has(const QString& name) const { return values_.contains(name) || flags_.contains(name); }
    QString value(const QString& name, const QString& def = QString()) const { return values_.value(name, def); }

private:
    QHash<QString, QString> values_;
    QSet<QString> flags_;
    QString error_;
};

} // namespace tcezq::cli
