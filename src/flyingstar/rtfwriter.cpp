#include "flyingstar/rtfwriter.h"
#include "platform/richtextbox.h"
#include "platform/savefile.h"

#include <QColor>
#include <QFont>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextDocument>
#include <QTextFragment>
#include <cmath>

namespace rtf {
namespace {

// Windows-1252 bytes 0x80..0x9F; 0 where the code page has no character.
constexpr char16_t Cp1252High[32] = {
    0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
    0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178,
};

// The Windows-1252 byte of a character, or '?' when it has none.
unsigned char cp1252Byte(char16_t c) {
    // Bytes 0xA0..0xFF are the same characters in Unicode, so they map straight through; e.g. é
    // (0xE9) gives byte 0xE9.
    if (c >= 0xA0 && c <= 0xFF)
        return static_cast<unsigned char>(c);
    // Other characters are looked up in the table, where position i stands for byte 0x80 + i. The
    // zero entries never match, because escapeText passes only characters of 0x80 and up.
    for (int i = 0; i < 32; ++i)
        if (Cp1252High[i] == c)
            return static_cast<unsigned char>(0x80 + i);
    return '?';
}

// Writes a byte as RTF's hex escape with lowercase digits; e.g. 0xE9 gives \'e9.
void appendHexByte(QByteArray& out, unsigned char b) {
    static const char digits[] = "0123456789abcdef";
    out += "\\'";
    out += digits[b >> 4];
    out += digits[b & 0xF];
}

// RTF font sizes are in half-points: 9.75 pt gives 19.5, rounded to 20. The floor of 1 keeps a
// zero or negative size from being written.
int halfPoints(double points) {
    return std::max(1, int(std::lround(points * 2.0)));
}

struct FontTable {
    QStringList families;
    // Returns the family's position, appending it on first sight, so each family appears once and
    // its index stays fixed for the \f numbers.
    int indexOf(const QString& family) {
        int i = int(families.indexOf(family));
        if (i < 0) {
            families << family;
            i = int(families.size()) - 1;
        }
        return i;
    }
};

struct ColorTable {
    QList<QRgb> colors;  // entry 0 of the written table is "auto", so these start at 1
    // An invalid colour maps to 0, the table's automatic entry. Other colours are shared by RGB
    // and numbered from 1; e.g. the first colour met gets \cf1.
    int indexOf(const QColor& color) {
        if (!color.isValid())
            return 0;
        const QRgb rgb = color.rgb();
        int i = int(colors.indexOf(rgb));
        if (i < 0) {
            colors << rgb;
            i = int(colors.size()) - 1;
        }
        return i + 1;
    }
};

// Uses the format's first family; without one it falls back to the default font's first family, or
// to family() when that list is empty.
QString familyOf(const QTextCharFormat& f, const QFont& defaultFont) {
    const QStringList families = f.fontFamilies().toStringList();
    if (!families.isEmpty())
        return families.first();
    const QStringList defaults = defaultFont.families();
    return defaults.isEmpty() ? defaultFont.family() : defaults.first();
}

} // namespace

QByteArray escapeText(const QString& text) {
    QByteArray out;
    out.reserve(text.size() + 16);
    for (QChar qc : text) {
        const char16_t c = qc.unicode();
        // Backslash and braces are written as escaped literals, so typed text can never open a
        // group or a control word.
        if (c == u'\\' || c == u'{' || c == u'}') {
            out += '\\';
            out += char(c);
        } else if (c == u'\t') {
            out += "\\tab ";
        } else if (c == 0x2028 || c == u'\v') {
            out += "\\line ";
        } else if (c < 0x20 || c == 0x7F || c == 0xFFFC || c == 0x2029) {
            // Control characters and object placeholders carry no text.
        } else if (c < 0x80) {
            out += char(c);
        } else {
            out += "\\u";
            out += QByteArray::number(int(static_cast<std::int16_t>(c)));
            appendHexByte(out, cp1252Byte(c));
        }
    }
    return out;
}

QByteArray fromDocument(const QTextDocument& document, const QFont& defaultFont) {
    FontTable fonts;
    ColorTable colors;
    // Seeding the default family first makes it font 0, matching \deff0 and the \f0 of the opening
    // \pard.
    fonts.indexOf(familyOf(QTextCharFormat(), defaultFont));
    // A font sized in pixels reports no positive point size, so 10 pt is used then.
    const double defaultPoints = defaultFont.pointSizeF() > 0 ? defaultFont.pointSizeF() : 10.0;

    QByteArray body;
    body += "\\pard\\plain\\f0\\fs" + QByteArray::number(halfPoints(defaultPoints)) + ' ';
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        // \par goes only between blocks, so the last paragraph gets no trailing break.
        if (block != document.begin())
            body += "\\par\n";
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid())
                continue;
            const QTextCharFormat f = fragment.charFormat();
            const double points = f.hasProperty(QTextFormat::FontPointSize) && f.fontPointSize() > 0
                                      ? f.fontPointSize()
                                      : defaultPoints;
            // Only an explicit foreground is written; otherwise the colour is invalid and the run
            // gets \cf0.
            const QColor color = f.hasProperty(QTextFormat::ForegroundBrush) ? f.foreground().color() : QColor();
            body += "{\\f" + QByteArray::number(fonts.indexOf(familyOf(f, defaultFont)));
            body += "\\fs" + QByteArray::number(halfPoints(points));
            body += "\\cf" + QByteArray::number(colors.indexOf(color));
            // Weights above Medium count as bold, so DemiBold and heavier write \b.
            if (f.fontWeight() > QFont::Medium)
                body += "\\b";
            if (f.fontItalic())
                body += "\\i";
            if (f.fontUnderline())
                body += "\\ul";
            body += ' ';
            body += escapeText(fragment.text());
            body += "}";
        }
    }

    QByteArray out = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n{\\fonttbl";
    for (int i = 0; i < fonts.families.size(); ++i)
        out += "{\\f" + QByteArray::number(i) + "\\fnil\\fcharset0 " + escapeText(fonts.families[i]) + ";}";
    // The empty first entry is colour 0, the automatic one that ColorTable::indexOf returns for
    // invalid colours.
    out += "}\n{\\colortbl ;";
    for (QRgb rgb : colors.colors)
        out += "\\red" + QByteArray::number(qRed(rgb)) + "\\green" + QByteArray::number(qGreen(rgb)) + "\\blue" +
               QByteArray::number(qBlue(rgb)) + ';';
    out += "}\n";
    out += body;
    out += "\n}\n";
    return out;
}

QByteArray fromBox(const vb::RichTextBox& box) {
    // The document's own default font supplies the size and family for fragments that set none.
    return fromDocument(*box.document(), box.document()->defaultFont());
}

bool save(const vb::RichTextBox& box, const QString& path, QString* error) {
    return vb::saveBytes(path, fromBox(box), error);
}

} // namespace rtf
