#pragma once
// Rich Text Format from a rich-text box: one font table, one colour table, and
// per text fragment its font, size (half-points), colour and bold. Text is always
// escaped, so no typed character can become a control word.

#include <QByteArray>
#include <QString>

class QFont;
class QTextDocument;

namespace vb { class RichTextBox; }

namespace rtf {

// Escapes text for an RTF body: \ { } escaped, tab as \tab, a line break inside a
// paragraph as \line, other control characters dropped, every character above
// 127 as \uN followed by its Windows-1252 byte (or ?) as \'xx.
QByteArray escapeText(const QString& text);

// The whole document; fragments without a size of their own take defaultFont's.
QByteArray fromDocument(const QTextDocument& document, const QFont& defaultFont);
QByteArray fromBox(const vb::RichTextBox& box);

// Saves the box's whole content through vb::SaveFile. On failure false is returned
// and error (when given) says why; the old file stays as it was unless that says
// it may be damaged.
bool save(const vb::RichTextBox& box, const QString& path, QString* error = nullptr);

} // namespace rtf
