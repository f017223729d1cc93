/*
 * Shifts every byte up by Shift to store text and down by Shift to read it, dropping any byte
 * pushed outside 0..255. Text passes through UTF-8 before the shift, and the settings forms carry
 * the shifted bytes as Latin-1 characters, one character per byte.
 */
#include "common/textcodec.h"

#include <QStringDecoder>

namespace codec {
namespace {

QByteArray shift(const QByteArray& in, int by) {
    QByteArray out;
    out.reserve(in.size());
    for (char ch : in) {
        // Widening through unsigned char keeps bytes above 127 positive: with Shift 3, byte 65
        // stores as 68, while 254 would become 257 and is dropped.
        const int d = int(static_cast<unsigned char>(ch)) + by;
        if (d >= 0 && d <= 255)
            out.append(static_cast<char>(d));
    }
    return out;
}

} // namespace

QByteArray encodeBytes(const QByteArray& plain) {
    return shift(plain, Shift);
}

QByteArray decodeBytes(const QByteArray& stored) {
    return shift(stored, -Shift);
}

QString fromUtf8(const QByteArray& utf8) {
    // QString::fromUtf8 would drop a leading byte-order mark.
    QStringDecoder decoder(QStringConverter::Utf8,
                           QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    return decoder.decode(utf8);
}

QString decodeText(const QByteArray& stored) {
    return fromUtf8(decodeBytes(stored));
}

QString EncodeString(const QString& s) {
    return QString::fromLatin1(encodeBytes(s.toUtf8()));
}

QString DecodeString(const QString& s) {
    return decodeText(s.toLatin1());
}

} // namespace codec
