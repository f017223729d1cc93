#include "common/textcodec.h"

namespace codec {
namespace {

QByteArray shift(const QByteArray& in, int by) {
    QByteArray out;
    out.reserve(in.size());
    for (char ch : in) {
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

QString EncodeString(const QString& s) {
    return QString::fromLatin1(encodeBytes(s.toUtf8()));
}

QString DecodeString(const QString& s) {
    return QString::fromUtf8(decodeBytes(s.toLatin1()));
}

} // namespace codec
