/*
 * Paints each file state's icon with QPainter on a blank 16x16 transparent pixmap and pairs each
 * state with its Portuguese caption. stateIcon paints a new pixmap on every call; nothing is
 * cached. The helpers share the canvas and the outlined disc the round icons start from.
 */
#include "ui/panel/StateIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace tcezq {

namespace {

// Every coordinate below assumes this square; QIcon scales the pixmap when another size is asked
// for.
constexpr int kSize = 16;

QPixmap canvas()
{
    QPixmap pm(kSize, kSize);
    // A new QPixmap's pixels are undefined, so it is cleared before any drawing.
    pm.fill(Qt::transparent);
    return pm;
}

void disc(QPainter& p, const QColor& fill)
{
    // darker(140) divides the fill's brightness by 1.4: a brightest channel of 0x9e (158) gives an
    // outline near 113 (158 / 1.4 ≈ 112.9).
    p.setPen(QPen(fill.darker(140), 1));
    p.setBrush(fill);
    // The half-pixel origin puts the 1-pixel pen on pixel centres. Since 1.5 + 13 = 14.5, a margin
    // is left and the disc is centred on (8, 8).
    p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
}

QPixmap drawGenerated()
{
    QPixmap pm = canvas();
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    disc(p, QColor(0x2e, 0x9e, 0x44));
    p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF({QPointF(4.5, 8.5), QPointF(7, 11), QPointF(11.5, 5)}));
    return pm;
}

QPixmap drawWithErrors()
{
    QPixmap pm = canvas();
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    disc(p, QColor(0xd3, 0x2f, 0x2f));
    p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap));
    // The two diagonals cross at (8, 8), the disc's centre.
    p.drawLine(QPointF(5.5, 5.5), QPointF(10.5, 10.5));
    p.drawLine(QPointF(10.5, 5.5), QPointF(5.5, 10.5));
    return pm;
}

QPixmap drawDataProblem()
{
    QPixmap pm = canvas();
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath triangle;
    triangle.moveTo(8, 1.5);
    triangle.lineTo(15, 14.5);
    triangle.lineTo(1, 14.5);
    triangle.closeSubpath();
    p.setPen(QPen(QColor(0xb2, 0x6a, 0x00), 1));
    p.setBrush(QColor(0xff, 0xb3, 0x00));
    p.drawPath(triangle);
    p.setPen(QPen(Qt::black, 1.8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(8, 6), QPointF(8, 9.5));
    // With a round-capped 1.8 pen, the single point shows as a dot under the stroke.
    p.drawPoint(QPointF(8, 12.2));
    return pm;
}

QPixmap drawBeingFilled()
{
    QPixmap pm = canvas();
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // A sheet with lines being written.
    p.setPen(QPen(QColor(0x1f, 0x5f, 0xa8), 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(2.5, 1.5, 11, 13));
    p.setPen(QPen(QColor(0x1f, 0x5f, 0xa8), 1.2));
    p.drawLine(QPointF(4.5, 5), QPointF(11.5, 5));
    p.drawLine(QPointF(4.5, 8), QPointF(11.5, 8));
    p.setPen(QPen(QColor(0x9f, 0xbf, 0xe0), 1.2, Qt::DotLine));
    // The last line is dotted and paler, a line not yet written.
    p.drawLine(QPointF(4.5, 11), QPointF(11.5, 11));
    return pm;
}

// A page whose lines run out of their margin.
QPixmap drawOutOfLayout()
{
    QPixmap pm = canvas();
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x6a, 0x1b, 0x9a), 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(1.5, 1.5, 10, 13));
    p.setPen(QPen(QColor(0x6a, 0x1b, 0x9a), 1.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(3.5, 5), QPointF(9.5, 5));
    p.setPen(QPen(QColor(0xd3, 0x2f, 0x2f), 1.6, Qt::SolidLine, Qt::RoundCap));
    // The middle line runs to x = 14.5, past the page's right edge at 1.5 + 10 = 11.5.
    p.drawLine(QPointF(3.5, 8), QPointF(14.5, 8));
    p.setPen(QPen(QColor(0x6a, 0x1b, 0x9a), 1.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(3.5, 11), QPointF(9.5, 11));
    return pm;
}

} // namespace

QIcon stateIcon(FileState state)
{
    switch (state) {
    case FileState::CreatedWithErrors: return QIcon(drawWithErrors());
    case FileState::Generated: return QIcon(drawGenerated());
    case FileState::DataProblem: return QIcon(drawDataProblem());
    case FileState::BeingFilled: return QIcon(drawBeingFilled());
    case FileState::OutOfLayout: return QIcon(drawOutOfLayout());
    }
    // Reached only for a value outside the enumerators, such as a cast int; the caller gets a null
    // QIcon.
    return {};
}

QString stateCaption(FileState state)
{
    switch (state) {
    case FileState::CreatedWithErrors: return QStringLiteral("Arquivo Criado com Erros");
    case FileState::Generated: return QStringLiteral("Arquivo Gerado com Sucesso");
    case FileState::DataProblem: return QStringLiteral("Problemas ao Recuperar os Dados");
    case FileState::BeingFilled: return QStringLiteral("Arquivo sendo Preenchido");
    case FileState::OutOfLayout: return QStringLiteral("Arquivo Fora do Leiaute");
    }
    // Likewise, an unknown value gives an empty caption.
    return {};
}

} // namespace tcezq
