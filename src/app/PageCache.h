#pragma once
// The page cache of a database file opened without a server. Every connection of the
// program to that file shares one cache, whose size the connection that opens the file
// first decides; Qt's Firebird driver passes no such option, so a short-lived
// attachment that asks for the size opens the file first and leaves once the
// program's own connection is in. A file some connection of the program already has
// open keeps the cache it has.
//
//   { PageCacheSizer sizer(file, params.user, params.password, params.pageBuffers);
//     db.open(); }   // the cache keeps its size while any connection stays
#include <QString>

namespace tcezq {

// 8192 pages of 8 KB: 64 MB, enough to keep a large municipality's year in memory.
inline constexpr int kDefaultPageBuffers = 8192;
// More pages than this are not given (512 MB of 8 KB pages).
inline constexpr int kMaxPageBuffers = 65536;

class PageCacheSizer {
public:
    // pages 0: the engine's own default; nothing is attached. A file that cannot be
    // attached is left alone: the program's own connection reports why.
    PageCacheSizer(const QString& databaseFile, const QString& user, const QString& password, int pages);
    ~PageCacheSizer();
    PageCacheSizer(const PageCacheSizer&) = delete;
    PageCacheSizer& operator=(const PageCacheSizer&) = delete;

private:
    void* attachment_ = nullptr; // the engine's handle of the sizing attachment
};

} // namespace tcezq
