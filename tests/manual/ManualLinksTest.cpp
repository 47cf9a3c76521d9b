// The user guide holds together: every link between its pages and every picture it
// shows resolves, in the Markdown sources (docs/manual/*.md) and in the HTML pages the
// build makes of them (build/manual), anchors included; and every picture is one that
// scripts/screenshots.sh takes (ShotNames.h), never a picture made by hand.
#include "../screenshots/ShotNames.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>

namespace {

// Markdown sources sit in the source tree and the built HTML wherever the build puts it; both
// paths come from compile definitions.
const QString kSources = QStringLiteral(TCEZQ_SOURCE_DIR "/docs/manual");
const QString kHtml = QStringLiteral(TCEZQ_MANUAL_DIR);

// A missing or unreadable file reads as empty text, so it yields no links or ids rather than an
// error.
QString readText(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

// Plain files only, sorted by name, from this folder alone and not its subfolders.
QStringList filesIn(const QString& folder, const QString& pattern)
{
    return QDir(folder).entryList({pattern}, QDir::Files, QDir::Name);
}

// Only these three schemes are skipped; any other target, other schemes included, is checked as a
// local file.
bool external(const QString& target)
{
    return target.startsWith(QLatin1String("http:")) || target.startsWith(QLatin1String("https:"))
        || target.startsWith(QLatin1String("mailto:"));
}

struct Link {
    QString page;   // the file it is written in
    QString target; // as written
    // True when written as ![..](..).
    bool image = false;
};

// Markdown links and images: [text](target) and ![text](target), outside code.
QList<Link> markdownLinks(const QString& page)
{
    QString text = readText(QDir(kSources).filePath(page));
    // Fences go first: removing spans first would take two of a fence's three backticks as an
    // empty span and break it. The lazy .*? pairs each fence with the next closing one, not the
    // last one in the page.
    static const QRegularExpression fences(QStringLiteral("```.*?```"), QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression spans(QStringLiteral("`[^`\n]*`"));
    text.remove(fences);
    text.remove(spans);
    // Group 1 is "!" for an image; group 2, the target, stops at ')' or whitespace, so a link with
    // a space or a title inside its parentheses is not matched at all.
    static const QRegularExpression link(QStringLiteral("(!?)\\[[^\\]]*\\]\\(([^)\\s]+)\\)"));
    QList<Link> out;
    for (auto m = link.globalMatch(text); m.hasNext();) {
        const auto match = m.next();
        out.append({page, match.captured(2), !match.captured(1).isEmpty()});
    }
    return out;
}

// The ids of an HTML page's elements.
QSet<QString> idsOf(const QString& htmlPath)
{
    // Only double-quoted id attributes are seen.
    static const QRegularExpression id(QStringLiteral("\\bid=\"([^\"]+)\""));
    QSet<QString> out;
    for (auto m = id.globalMatch(readText(htmlPath)); m.hasNext();)
        out.insert(m.next().captured(1));
    return out;
}

// Each shot name with .png appended, which is the file name a picture must have.
QSet<QString> shotNames()
{
    QSet<QString> out;
    for (const char* name : tcezq::shots::kShotNames)
        out.insert(QString::fromLatin1(name) + QStringLiteral(".png"));
    return out;
}

TEST(ManualLinks, EveryPageAndPictureOfTheSourcesExists)
{
    const QStringList pages = filesIn(kSources, QStringLiteral("*.md"));
    ASSERT_TRUE(pages.contains(QStringLiteral("index.md")));
    const QSet<QString> shots = shotNames();
    // The pictures, once scripts/screenshots.sh --manual has taken them (the folder
    // is not kept in the repository).
    const QStringList taken = filesIn(kSources + QStringLiteral("/imagens"), QStringLiteral("*.png"));
    // Counts local links and images, so pages in which the pattern finds nothing fail instead of
    // passing empty.
    int links = 0;
    for (const QString& page : pages) {
        for (const Link& l : markdownLinks(page)) {
            if (external(l.target))
                continue;
            ++links;
            // Text before the first '#': "guia.md#inicio" gives "guia.md", while "#inicio" gives
            // empty, a link within the page that this test leaves unchecked.
            const QString file = l.target.section(QLatin1Char('#'), 0, 0);
            const std::string where = (l.page + QStringLiteral(": ") + l.target).toStdString();
            if (l.image) {
                EXPECT_TRUE(file.startsWith(QLatin1String("imagens/"))) << where;
                // Only the final file name is compared with the shot names.
                EXPECT_TRUE(shots.contains(QFileInfo(file).fileName()))
                    << where << " is not a shot of scripts/screenshots.sh";
                // With no pictures taken yet, only the names are checked.
                if (!taken.isEmpty()) {
                    EXPECT_TRUE(taken.contains(QFileInfo(file).fileName())) << where << " not taken";
                }
                continue;
            }
            if (!file.isEmpty()) {
                // pages holds bare names, so a target in another folder never matches.
                EXPECT_TRUE(file.endsWith(QLatin1String(".md")) && pages.contains(file)) << where << ": no such page";
            }
        }
    }
    EXPECT_GT(links, 0);
}

TEST(ManualLinks, EveryLinkAndAnchorOfTheHtmlResolves)
{
    const QStringList sources = filesIn(kSources, QStringLiteral("*.md"));
    const QStringList pages = filesIn(kHtml, QStringLiteral("*.html"));
    // One HTML page per Markdown source; any other count means the guide is not built or is stale.
    ASSERT_EQ(pages.size(), sources.size()) << "build the guide (target tcezq_manual)";
    // Every src is taken for a picture and every href for a page link; only double-quoted values
    // are matched.
    static const QRegularExpression reference(QStringLiteral("\\b(href|src)=\"([^\"]*)\""));
    for (const QString& page : pages) {
        const QString html = readText(QDir(kHtml).filePath(page));
        for (auto m = reference.globalMatch(html); m.hasNext();) {
            const auto match = m.next();
            const QString target = match.captured(2);
            if (external(target))
                continue;
            const std::string where = (page + QStringLiteral(": ") + target).toStdString();
            const QString file = target.section(QLatin1Char('#'), 0, 0);
            // Everything after the first '#', empty when there is none.
            const QString anchor = target.section(QLatin1Char('#'), 1);
            // An empty file part means the page refers to itself.
            const QString path = QDir(kHtml).filePath(file.isEmpty() ? page : file);
            if (match.captured(1) == QLatin1String("src")) {
                // A picture: one of the shots, copied beside the pages once taken.
                EXPECT_TRUE(shotNames().contains(QFileInfo(file).fileName())) << where;
                // The copy is checked only once the pictures folder exists beside the pages.
                if (QDir(kHtml + QStringLiteral("/imagens")).exists()) {
                    EXPECT_TRUE(QFileInfo(path).isFile()) << where << ": not copied beside the pages";
                }
                continue;
            }
            // A missing page ends the test here, since its ids could not be read.
            ASSERT_TRUE(QFileInfo(path).isFile()) << where << ": no such page";
            EXPECT_FALSE(file.endsWith(QLatin1String(".md"))) << where << ": link left to the Markdown source";
            if (!anchor.isEmpty()) {
                // The anchor must equal some element's id in the target page.
                EXPECT_TRUE(idsOf(path).contains(anchor)) << where << ": no such heading";
            }
        }
    }
}

} // namespace
