/*
 * Attaches briefly to a database file with a parameter block carrying the user, the password and a
 * DefaultDbCachePages entry, so the cache is sized before the program's connection opens the file.
 * The destructor detaches it. When the attach fails, attachment_ stays null and the destructor
 * does nothing.
 */
#include "app/PageCache.h"

#include <QByteArray>

#include <ibase.h>

namespace tcezq {

PageCacheSizer::PageCacheSizer(const QString& databaseFile, const QString& user, const QString& password, int pages)
{
    if (pages <= 0)
        return;
    // Each length goes into the block as a single byte, so user and password are cut to 255 bytes.
    const QByteArray u = user.toLocal8Bit().left(255);
    const QByteArray p = password.toLocal8Bit().left(255);
    QByteArray dpb;
    dpb.append(char(isc_dpb_version1));
    dpb.append(char(isc_dpb_user_name)).append(char(u.size())).append(u);
    dpb.append(char(isc_dpb_password)).append(char(p.size())).append(p);
    // The engine opened without a server takes configuration entries from the
    // attachment (a page count asked for with isc_dpb_num_buffers it leaves aside).
    const QByteArray config = "DefaultDbCachePages=" + QByteArray::number(pages);
    dpb.append(char(isc_dpb_config)).append(char(config.size())).append(config);

    ISC_STATUS_ARRAY status;
    isc_db_handle db = 0;
    const QByteArray name = databaseFile.toLocal8Bit();
    // A return of 0 means success; only then is the handle kept on the heap behind the void*
    // member.
    if (isc_attach_database(status, 0, name.constData(), &db, short(dpb.size()), dpb.constData()) == 0)
        attachment_ = new isc_db_handle(db);
}

PageCacheSizer::~PageCacheSizer()
{
    if (!attachment_)
        return;
    auto* db = static_cast<isc_db_handle*>(attachment_);
    ISC_STATUS_ARRAY status;
    isc_detach_database(status, db);
    delete db;
}

} // namespace tcezq
