#pragma once
// The rows of one query over all the bimester's commitments, handed to the writer one
// commitment at a time as it walks the commitment list. The query orders its rows by
// commitment number and key as the list comes (a number missing first, as the
// database orders it), so the rows are read once, forward, and only those of the
// current commitment are held.
#include <QList>
#include <QSqlDatabase>
#include <QVariant>
#include <QVariantList>

#include <memory>
#include <optional>

namespace tcezq {

class SqlQuery;

namespace commitment {
struct BoundSql;
}

class RowsByCommitment {
public:
    // numberColumn and keyColumn: where the commitment's number and key are in a row.
    RowsByCommitment(const QSqlDatabase& db, const commitment::BoundSql& query, int numberColumn, int keyColumn);
    ~RowsByCommitment();

    // The rows of that commitment, in the query's order. Asking for a commitment that
    // comes before the last one asked for reads the rows again from the start.
    const QList<QVariantList>& rowsOf(const QVariant& number, const QVariant& key);

private:
    struct Position {
        std::optional<qint64> number; // none: the number is missing
        qint64 key = 0;
        bool operator<(const Position& o) const;
        bool operator==(const Position& o) const { return number == o.number && key == o.key; }
    };
    static Position positionOf(const QVariant& number, const QVariant& key);
    void restart();
    bool readRow(); // next row into pending_; false at the end

    const QSqlDatabase db_;
    const commitment::BoundSql& query_;
    const int numberColumn_;
    const int keyColumn_;
    std::unique_ptr<SqlQuery> rows_;
    int columns_ = 0;
    std::optional<Position> asked_;   // the commitment whose rows current_ holds
    QList<QVariantList> current_;
    std::optional<QVariantList> pending_; // a row read but not yet handed out
    bool ended_ = false;
};

} // namespace tcezq
