/*
 * Icons are drawn on demand rather than taken from bitmaps. tileIcon hands QIcon a TileEngine that
 * holds a mark and a colour. The engine paints a rounded tile with the mark centred in white, at
 * whatever size and mode Qt asks for; pixmap paints the same picture onto a transparent pixmap.
 */
#include "ui/shell/NavIcons.h"

#include <QFont>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>

namespace tcezq {

namespace {

class TileEngine : public QIconEngine {
public:
    TileEngine(QString mark, QColor colour) : mark_(std::move(mark)), colour_(std::move(colour)) {}

    void paint(QPainter* p, const QRect& rect, QIcon::Mode mode, QIcon::State) override
    {
        QColor fill = colour_;
        // A disabled icon is painted on a fixed grey, whatever its colour.
        if (mode == QIcon::Disabled) fill = QColor(0xa0, 0xa0, 0xa0);
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        const QRectF r = QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5);
        const qreal radius = r.width() / 5;
        p->setPen(QPen(fill.darker(130), 1));
        p->setBrush(fill);
        p->drawRoundedRect(r, radius, radius);
        QFont font = p->font();
        font.setBold(true);
        // Marks of two or more characters get the smaller factor, and the size never drops below 6
        // pixels. At 24 px the drawing rect is 23 high, so one letter gets 13 px and two letters
        // get 9 px.
        font.setPixelSize(qMax(6, int(r.height() * (mark_.size() > 1 ? 0.42 : 0.6))));
        p->setFont(font);
        p->setPen(Qt::white);
        p->drawText(r, Qt::AlignCenter, mark_);
        p->restore();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        QPixmap pm(size);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        paint(&p, QRect(QPoint(0, 0), size), mode, state);
        return pm;
    }

    QIconEngine* clone() const override { return new TileEngine(mark_, colour_); }

private:
    QString mark_;
    QColor colour_;
};

} // namespace

QIcon tileIcon(const QString& mark, const QColor& colour)
{
    return QIcon(new TileEngine(mark, colour));
}

} // namespace tcezq
