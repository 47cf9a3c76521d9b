#pragma once
// What a folder given to the layout check holds: the submission files to check, and
// every other entry with the reason it is not checked (a FIFO, a device or a subfolder
// is never opened). The error log of a file checked is part of that file's check.
#include <QList>
#include <QString>
#include <QStringList>

namespace tcezq::layout {

struct UncheckedEntry {
    QString path;
    QString why;            // "é um FIFO (pipe nomeado)", "não é um arquivo de envio" ...
    bool leavesGap = false; // something that might hold a submission was left unread
};

struct SubmissionFolder {
    QStringList files; // the submission files, by name, with their paths
    QList<UncheckedEntry> unchecked;
};

SubmissionFolder readSubmissionFolder(const QString& folder);

} // namespace tcezq::layout
