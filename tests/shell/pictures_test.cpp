#include "shell/frmmain.h"
#include "shell/pictures.h"
#include "platform/controls.h"
#include "support/scripted_services.h"

#include <QLabel>

namespace {
class Pictures : public FormsTest {};
} // namespace

TEST_F(Pictures, EachPictureIsPaintedOnceAndShared) {
    EXPECT_EQ(shell::programIcon(48).cacheKey(), shell::programIcon(48).cacheKey());
    EXPECT_NE(shell::programIcon(48).cacheKey(), shell::programIcon(32).cacheKey());
    EXPECT_EQ(shell::programIcon(32).size(), QSize(32, 32));
    EXPECT_EQ(shell::programWindowIcon().cacheKey(), shell::programWindowIcon().cacheKey());
    EXPECT_EQ(shell::programWindowIcon().availableSizes().size(), 4);
    EXPECT_EQ(shell::logoPicture().cacheKey(), shell::logoPicture().cacheKey());
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(shell::readingIcon(i).cacheKey(), shell::readingIcon(i).cacheKey()) << i;
        if (i > 0) {
            EXPECT_NE(shell::readingIcon(i).toImage(), shell::readingIcon(i - 1).toImage()) << i;
        }
    }
    // A copy that its user paints over leaves the shared picture as it was.
    const QImage painted = shell::programIcon(16).toImage();
    QPixmap mine = shell::programIcon(16);
    mine.fill(Qt::red);
    EXPECT_EQ(shell::programIcon(16).toImage(), painted);
}

TEST_F(Pictures, MainWindowShowsEachReadingPictureTwiceFromOnePainting) {
    frmMain& main = vb::Forms::get<frmMain>();
    for (int pair = 0; pair < 5; ++pair) {
        auto* left = main.findChild<QLabel*>(vb::arrayName(QStringLiteral("picIcon"), 2 * pair));
        auto* right = main.findChild<QLabel*>(vb::arrayName(QStringLiteral("picIcon"), 2 * pair + 1));
        ASSERT_TRUE(left && right) << pair;
        EXPECT_FALSE(left->pixmap().isNull());
        EXPECT_EQ(left->pixmap().cacheKey(), right->pixmap().cacheKey()) << pair;
    }
}
