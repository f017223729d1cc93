#pragma once
// The text codec applied to every record-file line and every setting name and
// value: each byte is shifted by one fixed amount; a byte whose shifted value
// leaves 0..255 is dropped. Text becomes bytes as UTF-8 before the shift.

#include <QByteArray>
#include <QString>

namespace codec {

inline constexpr int Shift = 3;

QByteArray encodeBytes(const QByteArray& plain);
QByteArray decodeBytes(const QByteArray& stored);

// UTF-8 to text as it was written: a leading U+FEFF is kept as a character, and
// an invalid or cut sequence becomes U+FFFD.
QString fromUtf8(const QByteArray& utf8);
// decodeBytes, then fromUtf8.
QString decodeText(const QByteArray& stored);

// Text forms, for the settings store: the shifted bytes carried as Latin-1 characters.
QString EncodeString(const QString& s);
QString DecodeString(const QString& s);

} // namespace codec
