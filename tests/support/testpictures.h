#pragma once

#include "tpicture.h"

#include <QBuffer>
#include <QColor>
#include <QImage>

// A picture of `image`, encoded as a JPEG by Qt's writer and decoded by the
// components' own libjpeg reader.
inline TPicture PictureOf(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 100);
    TPicture picture;
    picture.SetGraphic(TJpegImage::Decode(bytes));
    return picture;
}

// A solid-colour JPEG picture of the given size.
inline TPicture SolidPicture(int width, int height, QColor colour = QColor(128, 128, 128))
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return PictureOf(image);
}
