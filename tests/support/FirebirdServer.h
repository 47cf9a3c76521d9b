#pragma once
// A private Firebird 3 SuperServer on loopback, for the tests that reach an
// accounting database the way a real installation does ("host/port:path").
//
// start() builds a throw-away server root in a temporary folder:
//   <root>/firebird.conf     the system file, with a free port, RemoteBindAddress 127.0.0.1
//                            and the private security database
//   <root>/databases.conf    security.db -> <root>/security3.fdb
//   <root>/plugins.conf, plugins/, firebird.msg  (plugins and msg are links)
//   <root>/intl/             the character sets module (a copy) and its fbintl.conf
//   <root>/security3.fdb     a copy of the system security database, with the product's
//                            user TVLQUBA8 / kuzo added (Srp)
//   <root>/lock/             the server's own lock folder
//   <root>/data/             a folder for the test's database files
// then runs /usr/sbin/firebird with FIREBIRD and FIREBIRD_LOCK pointing there, and
// waits (bounded) until the port accepts connections. Nothing outside the temporary
// folder is changed, except the lines the engine appends to its system log. The
// destructor stops the server; the server also dies with the test process.
#include <QString>
#include <QTemporaryDir>
#include <memory>

class QProcess;

namespace tcezq::test {

class FirebirdServer {
public:
    FirebirdServer();
    ~FirebirdServer();
    FirebirdServer(const FirebirdServer&) = delete;
    FirebirdServer& operator=(const FirebirdServer&) = delete;

    // Prepares the root and starts the server. On failure returns false with the
    // reason in *error (when given) and leaves no process running.
    bool start(QString* error);
    // Stops the server (SIGTERM, then SIGKILL after half a second). Harmless twice.
    void stop();

    bool isRunning() const;
    int port() const;
    // "127.0.0.1/<port>:<databasePath>"
    QString remoteName(const QString& databasePath) const;
    // A folder inside the private root for database files the server should open;
    // empty before start().
    QString dataFolder() const;

private:
    bool prepareRoot(QString* error);
    bool writeFirebirdConf(QString* error);
    bool createProductUser(QString* error);
    bool launch(QString* error);
    QString root() const;

    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<QProcess> process_;
    int port_ = 0;
};

} // namespace tcezq::test
