// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#include "picture_data.h"

#include "report_writing.h"

#include <QBuffer>
#include <QMimeData>

namespace {

const QString png_type = u"image/png"_qs;

// A picture offered as PNG and as Qt's own image, the PNG written on demand.
class PictureData : public QMimeData
{
public:
    explicit PictureData(const QImage &picture)
        : picture(picture)
    {
        setImageData(picture);
    }

    QStringList formats() const override { return QStringList{png_type} << QMimeData::formats(); }
    bool hasFormat(const QString &type) const override { return type == png_type || QMimeData::hasFormat(type); }

protected:
    QVariant retrieveData(const QString &type, QMetaType preferred) const override
    {
        if (type != png_type)
            return QMimeData::retrieveData(type, preferred);
        if (png.isEmpty()) {
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            // A lighter compression than the default: the program pasting waits on it.
            constexpr int quality = 80;
            picture.save(&buffer, "PNG", quality);
        }
        return png;
    }

private:
    QImage picture;
    mutable QByteArray png;
};

} // namespace

QMimeData *report_data(const Report &report)
{
    auto *data = new QMimeData;
    data->setHtml(report_html(report));
    data->setText(report_text(report));
    return data;
}

QMimeData *picture_data(const QImage &picture)
{
    return new PictureData(picture);
}
