#pragma once
// The chapter of the user guide that explains each window, by the window's object name
// (the names are stable; the classes may be renamed). A window not in the table (a
// message box, a lookup, the folder dialog) takes the chapter of the window it was
// opened from.
#include <QList>
#include <QString>

namespace tcezq {

struct HelpChapter {
    QString page;   // file of the guide, e.g. "geracao.html"
    QString anchor; // id of a heading on that page, or empty for the top
};

struct HelpChapterRow {
    const char* window; // object name of the window
    const char* page;
    const char* anchor;
};

// Every window with a chapter of its own.
const QList<HelpChapterRow>& helpChapterTable();

// The chapter of the window named windowName; nothing (empty page) when it has none.
HelpChapter helpChapterFor(const QString& windowName);

// The guide's contents page.
inline HelpChapter helpContents() { return {QStringLiteral("index.html"), QString()}; }

} // namespace tcezq
