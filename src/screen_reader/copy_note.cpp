// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#include "copy_note.h"

#include "screen_reader_notice.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

CopyNote::CopyNote(QWidget *parent)
    : QLabel(parent)
    , notice(new ScreenReaderNotice(parent->window()))
{
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
}

void CopyNote::copy(const QString &text, const QString &what)
{
    QGuiApplication::clipboard()->setText(text);
    say_copied(what);
}

void CopyNote::copy(QMimeData *data, const QString &what)
{
    QGuiApplication::clipboard()->setMimeData(data);
    say_copied(what);
}

void CopyNote::say_copied(const QString &what)
{
    const QString said = tr("Copied %1.").arg(what);
    setText(said);
    notice->announce(said);
}
