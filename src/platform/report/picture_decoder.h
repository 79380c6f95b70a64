// Stored pictures (an asset's photo, an employee's photo) read back as images: the bytes of a
// PNG, JPEG or BMP file, as a picture field keeps them. Reading is bounded, so a damaged or
// oversized picture costs neither the memory nor the time of decoding it whole.
#pragma once

#include <QImage>
#include <QSize>
#include <cstddef>
#include <string_view>

namespace quvel::report {

// The most bytes a stored picture is read from, and the most pixels its file may declare.
inline constexpr std::size_t kMaxPictureBytes = std::size_t{16} << 20;
inline constexpr long long kMaxPicturePixels = 24'000'000;

// The picture in `bytes`, made no larger than `largest` (its proportions kept) when that is
// given. A null image when the bytes are no PNG, JPEG or BMP, exceed the bounds above, or do not
// decode: a blank or damaged picture is not an error, it just shows nothing.
QImage decodePicture(std::string_view bytes, QSize largest = QSize());

}  // namespace quvel::report
