#pragma once
// The element and trigram pictures of the element tab, painted here, and the
// keyed picture lists that hold them.

#include <QObject>
#include <QPixmap>
#include <QString>
#include <array>
#include <vector>

namespace ninestarki {

inline constexpr int ElementPictureSize = 128;               // 128 by 128
inline constexpr int TrigramPictureWidth = 123, TrigramPictureHeight = 128;

// A circular yellow badge with the element's sign; a null pixmap for an unknown key.
QPixmap elementPicture(const QString& element);
// The trigram's lines from the bottom up, true for a whole line, false for a broken
// one; ok tells whether the key names one of the eight trigrams.
std::array<bool, 3> trigramLines(const QString& trigram, bool* ok = nullptr);
// A circular yellow badge with the trigram's three lines; null for an unknown key.
QPixmap trigramPicture(const QString& trigram);
// Vertical centre of line 0..2 (bottom up) in a trigram picture, for tests.
int trigramLineY(int line);

// A list of pictures looked up by key, in the order they were added.
class ImageList : public QObject {
    Q_OBJECT
public:
    explicit ImageList(const QString& objectName, QObject* parent = nullptr);
    void add(const QString& key, const QPixmap& picture);
    int count() const { return int(items_.size()); }
    // Position 1..count, as the list counts.
    QString key(int position) const;
    QPixmap picture(int position) const;

private:
    std::vector<std::pair<QString, QPixmap>> items_;
};

} // namespace ninestarki
