#pragma once
// A throw-away installation with a court database, for the import tests:
//   - the accounting database of 2014 with the client record (CNPJ, exercise 2014),
//     two entities and a fund;
//   - <root>/Kelu.mdb made from db/court.sql, named by QUBA.INI's KELU section;
//   - report documents stored in XMLFORFILES (store) or left in the data directory
//     (dropFile);
//   - run() drives the real generation run with only imports ticked, a recording
//     Dialogs and a recording wait notice; courtRows() reads the court database back
//     as "a|b|c" texts.
#include "FixtureInstallation.h"
#include "RecordingDialogs.h"
#include "app/WaitNotice.h"
#include "generation/GenerationRun.h"
#include "platform/MemTable.h"

#include <QStringList>

#include <atomic>

namespace tcezq::test {

inline const QString kImportCnpj = QStringLiteral("12.345.678/0001-95");

class RecordingWaitNotice : public WaitNotice {
public:
    QStringList captions;   // one per notice shown
    int open = 0;           // notices shown and not yet ended
    // The request to stop arrives as the stopAtOccurrence-th notice with this caption
    // is shown (the moment a person sees "Importando Anx.06" and presses Ctrl-C).
    QString stopAtCaption;
    int stopAtOccurrence = 1;
    std::atomic<bool>* stop = nullptr;
    void begin(const QString& caption) override
    {
        captions << caption;
        ++open;
        if (stop && caption == stopAtCaption && captions.count(caption) == stopAtOccurrence)
            *stop = true;
    }
    void end() override { --open; }
};

struct ImportOutcome {
    RunResult result;
    QList<RecordedBox> boxes;
    QStringList waits;
    int waitsOpen = 0;
    QStringList outputFiles;
};

struct ImportRun {
    QStringList imports;
    QStringList annexes;    // writers ticked besides
    int bimester = 6;
    QList<bool> answers;    // the confirmation first, then the replace questions
    QList<int> choices;     // the Annex 03 choice
    QString entityItem = QStringLiteral("0000 - CONSOLIDADO");
    bool fund = false;
    QString fundCode;
    QString stopAtWait;     // a request to stop as this wait notice is shown
    int stopAtWaitOccurrence = 1;
};

class ImportFixture {
public:
    explicit ImportFixture(const QString& accountingSql = QString());

    FixtureInstallation& fixture() { return fx_; }
    QString courtPath() const { return courtPath_; }
    QString dataDir() const;   // the data directory, ends with "/"

    // Sets the court database path QUBA.INI holds for the client and exercise.
    void setCourtPath(const QString& path);

    // A report document kept in XMLFORFILES.
    void store(const QString& name, const MemTable& doc);
    // A report document left as a file in the data directory.
    void dropFile(const QString& name, const MemTable& doc);
    // Names of the documents in XMLFORFILES.
    QStringList storedNames();

    ImportOutcome run(const ImportRun& r);

    // Rows of a select on the court database, each as its values joined with "|"
    // (NULL as "NULL").
    QStringList courtRows(const QString& sql);
    void courtSql(const QString& sql);

private:
    FixtureInstallation fx_;
    QString courtPath_;
};

// A document table: fields given as "NAME:type" ("LINHAZQ:i4", "exer_ant:r8",
// "nome:string", "valor:fixed"), rows of values in field order.
MemTable document(const QStringList& fields, const QList<QVariantList>& rows);

// RREO_ANEXO07.XML with one body (the city hall) and one amount.
MemTable oneBodyAnnex07();

// The current net revenue report (RREO_ANEXO03_PRINT/_DADOS): lines 1..45 stored out of
// order, VALORnn = SEQ * 100 + nn, PREV_ATUAL = SEQ * 1000 + 0.5.
MemTable netRevenueReport();

} // namespace tcezq::test
