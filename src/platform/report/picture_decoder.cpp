/*
 * Decodes a stored picture in steps of rising cost: byte count, format and declared size are
 * checked before any pixels are read, and each refusal gives a null image.
 */
#include "platform/report/picture_decoder.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>

namespace quvel::report {

QImage decodePicture(std::string_view bytes, QSize largest) {
    if (bytes.empty() || bytes.size() > kMaxPictureBytes) return QImage();
    // The buffer reads the stored bytes in place; they outlive the reader.
    QByteArray data = QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&data);
    if (!buffer.open(QIODevice::ReadOnly)) return QImage();
    QImageReader reader(&buffer);
    // The format is taken from the bytes, as there is no file name to go by.
    reader.setDecideFormatFromContent(true);
    const QByteArray format = reader.format();
    if (format != "png" && format != "jpeg" && format != "bmp") return QImage();
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty() ||
        static_cast<long long>(size.width()) * size.height() > kMaxPicturePixels)
        return QImage();
    if (largest.isValid() && !largest.isEmpty() &&
        (size.width() > largest.width() || size.height() > largest.height()))
        reader.setScaledSize(size.scaled(largest, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
    QImage image = reader.read();
    return image.isNull() ? QImage() : image;
}

}  // namespace quvel::report
