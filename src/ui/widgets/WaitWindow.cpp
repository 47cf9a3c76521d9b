/*
 * Builds the frameless, always-on-top wait window and the notice that owns it. begin replaces any
 * previous window with a new one, shows and paints it at once, then sets its title to the step's
 * caption. end deletes the window, and the destructor calls end.
 */
#include "ui/widgets/WaitWindow.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QProgressBar>
#include <QScreen>

namespace tcezq {
namespace {

QPixmap background(const QSize& size)
{
    // The pixmap starts uninitialised, and the gradient fill then covers every pixel.
    QPixmap pixmap(size);
    QPainter p(&pixmap);
    QLinearGradient g(0, 0, size.width(), size.height());
    g.setColorAt(0, QColor(0x17, 0x3b, 0x6c));
    g.setColorAt(1, QColor(0x4a, 0x7f, 0xc1));
    p.fillRect(pixmap.rect(), g);
    p.setPen(QColor(255, 255, 255, 90));
    // The rectangle is shrunk by one so the right and bottom edges of the faint outline fall
    // inside the pixmap.
    p.drawRect(pixmap.rect().adjusted(0, 0, -1, -1));
    return pixmap;
}

} // namespace

WaitWindow::WaitWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("frmAguardeVista"));
    setAttribute(Qt::WA_DeleteOnClose);
    // Showing the window does not take the focus away from the window the person is using.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFixedSize(187, 45);
    // About 86% opaque: 220/255 ≈ 0.863.
    setWindowOpacity(220.0 / 255.0);

    image_ = new QLabel(this);
    image_->setObjectName(QStringLiteral("Img"));
    image_->setGeometry(rect());
    image_->setPixmap(background(size()));

    lblCaption_ = new QLabel(QStringLiteral("Aguarde..."), this);
    lblCaption_->setObjectName(QStringLiteral("lblCaption"));
    lblCaption_->setGeometry(rect());
    lblCaption_->setAlignment(Qt::AlignCenter);
    lblCaption_->setAttribute(Qt::WA_TranslucentBackground);
    lblCaption_->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    QFont font = lblCaption_->font();
    font.setPointSize(13);
    font.setBold(true);
    lblCaption_->setFont(font);

    progress_ = new QProgressBar(this);
    progress_->setObjectName(QStringLiteral("PROGRESS"));
    // A 2-pixel bar along the bottom edge, laid over the picture and the caption.
    progress_->setGeometry(0, height() - 2, width(), 2);
    // Range 0..1: showEvent hides the bar while the maximum stays 1.
    progress_->setRange(0, 1);
    progress_->setValue(0);
    progress_->setTextVisible(false);

    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void WaitWindow::showEvent(QShowEvent* event)
{
    lblCaption_->setText(QStringLiteral("Aguarde..."));
    progress_->setVisible(progress_->maximum() != 1);
    QWidget::showEvent(event);
}

QtWaitNotice::~QtWaitNotice()
{
    end();
}

void QtWaitNotice::begin(const QString& caption)
{
    end();
    window_ = new WaitWindow;
    window_->show();
    // The step that follows does not let the window process its events: paint now.
    window_->repaint();
    window_->setWindowTitle(caption);
}

void QtWaitNotice::end()
{
    // QPointer turns null if the window was already destroyed elsewhere, so it is never deleted
    // twice.
    if (window_)
        delete window_.data();
    window_ = nullptr;
}

} // namespace tcezq
