// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app_icon.h"

#include <QEvent>
#include <QString>
#include <QTimer>
#include <QWidget>

namespace {

// Waits for the window's first paint, then, once the paint is done, sets
// the icon and goes.
class IconAfterFirstPaint : public QObject
{
public:
    explicit IconAfterFirstPaint(QWidget &window)
        : QObject(&window)
        , window(window)
        , after_paint(new QTimer(this))
    {
        after_paint->setSingleShot(true);
        after_paint->setInterval(0);
        connect(after_paint, &QTimer::timeout, this, [this] {
            this->window.setWindowIcon(app_icon());
            deleteLater();
        });
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            after_paint->start();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget &window;
    QTimer *after_paint;
};

} // namespace

QIcon app_icon()
{
    return QIcon(QStringLiteral(":/icons/%1-48.png").arg(QStringLiteral(VELTRANE_APP_ID)));
}

void set_app_icon_once_painted(QWidget &window)
{
    new IconAfterFirstPaint(window);
}
