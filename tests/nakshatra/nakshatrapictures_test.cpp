/*
 * Checks the pixmaps from NakshatraPicture. Every key in the first column of NakshatraTable must
 * give a picture of the asked size, with a reddish name band at the top and a yellowish disc whose
 * middle differs from every other key's. Strings that are not exact keys, and a zero size, give a
 * null pixmap. A scaling test draws one key at the shown size and at double size, scales the large
 * one down smoothly, and counts pixels whose grey levels are far apart. countNear is the shared
 * helper that counts pixels lying within a tolerance of a colour on each channel.
 */
#include "birthstar/nakshatrainformation.h"

#include <gtest/gtest.h>

#include <QImage>

namespace nk = modBirthStarNakshatraInformation;

namespace {

const QSize kShownSize(150, 244);

// How many pixels of the area are close to the colour.
int countNear(const QImage& image, const QRect& area, QColor colour, int tolerance)
{
    // Bounds are inclusive, because QRect::right and bottom are left+width-1 and top+height-1, so
    // a 150x64 area visits exactly 9600 pixels. A pixel counts only if its red, green and blue
    // each lie within tolerance, and alpha is never read.
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (qAbs(c.red() - colour.red()) <= tolerance && qAbs(c.green() - colour.green()) <= tolerance
                && qAbs(c.blue() - colour.blue()) <= tolerance)
                ++count;
        }
    return count;
}

} // namespace

TEST(NakshatraPictures, EveryKeyHasItsOwnPictureWithNameAndEmblem)
{
    const QRect nameArea(0, 0, 150, 64);
    const QRect disc(40, 92, 70, 70);  // the middle of the yellow disc
    QList<QImage> emblems;
    for (const auto& row : nk::NakshatraTable()) {
        const QString key = row[0];
        SCOPED_TRACE(key.toStdString());
        const QPixmap picture = nk::NakshatraPicture(key, kShownSize);
        ASSERT_FALSE(picture.isNull());
        EXPECT_EQ(picture.size(), kShownSize);
        const QImage image = picture.toImage().convertToFormat(QImage::Format_RGB32);
        // With tolerance 40, a pixel of (230, 30, 20) counts as red but (240, 0, 0) does not,
        // since 240 - 196 = 44. More than 150 of the 9600 name-band pixels must qualify.
        EXPECT_GT(countNear(image, nameArea, QColor(196, 0, 0), 40), 150) << "red name";
        // The disc uses the wider tolerance 60 and needs more than 300 of the 4900 pixels in its
        // 70x70 square.
        EXPECT_GT(countNear(image, disc, QColor(255, 214, 40), 60), 300) << "yellow disc";
        // Each crop is compared with all earlier ones, so any two keys that share an emblem fail
        // under the later key's trace.
        const QImage emblem = image.copy(disc);
        for (const QImage& other : emblems)
            EXPECT_NE(emblem, other);
        emblems.append(emblem);
    }
    // This holds only if the loop ran once per table row, which ties the table's length to
    // NakshatraCount.
    EXPECT_EQ(emblems.size(), nk::NakshatraCount);
}

TEST(NakshatraPictures, NamesThatAreNotKeysHaveNoPicture)
{
    // Matching is exact: lower case, a trailing blank, other spellings and the empty string are
    // all rejected.
    for (const char* name : {"", "anuradha", "Anuradha ", "Jyeshta", "Purva Phalguni"})
        EXPECT_TRUE(nk::NakshatraPicture(QString::fromLatin1(name), kShownSize).isNull()) << name;
    // Even a valid key gives null when the size is empty.
    EXPECT_TRUE(nk::NakshatraPicture("Anuradha", QSize(0, 0)).isNull());
}

TEST(NakshatraPictures, ScalesToTheSizeAsked)
{
    const QPixmap small = nk::NakshatraPicture("Revati", kShownSize);
    const QPixmap large = nk::NakshatraPicture("Revati", kShownSize * 2);
    ASSERT_EQ(large.size(), kShownSize * 2);
    // Scaled back down, the large picture matches the shown one closely.
    const QImage a = small.toImage().convertToFormat(QImage::Format_RGB32);
    // Scaling with IgnoreAspectRatio to exactly kShownSize gives both images the same dimensions,
    // so the loop can index them alike.
    const QImage b = large.toImage()
                         .scaled(kShownSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                         .convertToFormat(QImage::Format_RGB32);
    int differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (qAbs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y))) > 64)
                ++differing;
    // Of 150 * 244 = 36600 pixels, at most 1829 may have grey levels more than 64 apart, since the
    // bound is 36600 / 20 = 1830 and the check is strict.
    EXPECT_LT(differing, a.width() * a.height() / 20);
}
