#pragma once
// What a text box shows of its text: the document's own formats with what the
// paragraphs' layouts lay over them (the links that detection finds).

#include <QStringList>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

// The format the character at position is shown in; that of a paragraph's end
// is empty.
inline QTextCharFormat shownFormat(const QTextDocument& doc, int position) {
    const QTextBlock block = doc.findBlock(position);
    const int offset = position - block.position();
    if (offset >= block.length() - 1)
        return {};
    QTextCursor c(const_cast<QTextDocument*>(&doc));
    c.setPosition(position + 1);  // the format of the character before
    QTextCharFormat f = c.charFormat();
    for (const QTextLayout::FormatRange& r : block.layout()->formats())
        if (r.start <= offset && offset < r.start + r.length)
            f.merge(r.format);
    return f;
}

// The runs of text shown underlined, each as one text, in the document's order.
inline QStringList underlinedRuns(const QTextDocument& doc) {
    QStringList runs;
    bool inRun = false;
    for (int p = 0; p + 1 < doc.characterCount(); ++p) {
        const bool underlined = shownFormat(doc, p).fontUnderline();
        if (underlined && !inRun)
            runs.append(QString());
        if (underlined)
            runs.back() += doc.characterAt(p);
        inRun = underlined;
    }
    return runs;
}
