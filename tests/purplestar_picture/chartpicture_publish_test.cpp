// The chart picture on file systems without hard links or a move that refuses to
// replace: such calls made to fail in a child process, and a real exFAT stick
// through FUSE where one can be mounted.

#include "purplestar/display/chartpicture.h"
#include "support/child_process.h"
#include "support/files.h"
#include "support/loop_mount.h"
#include "support/scripted_services.h"
#include "support/syscall_filter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

using namespace modPurpleStarAstrologySaveForm;

namespace {

// From now on, in the calling process, the file system calls fail as on exFAT
// through FUSE: unnamed files (O_TMPFILE) with EOPNOTSUPP, link and linkat with
// EPERM, renameat2 with flags with EINVAL. A moveErrno other than 0 makes every
// other rename fail with it as well. False when the filter cannot be installed.
bool failLikeExfat(int moveErrno) {
    SyscallFilter filter;
    constexpr unsigned unnamed = O_TMPFILE & ~O_DIRECTORY;
#ifdef __NR_open
    filter.failWithBits(__NR_open, 1, unnamed, EOPNOTSUPP);
#endif
    filter.failWithBits(__NR_openat, 2, unnamed, EOPNOTSUPP);
#ifdef __NR_link
    filter.fail(__NR_link, EPERM);
#endif
    filter.fail(__NR_linkat, EPERM);
    filter.failWithBits(__NR_renameat2, 4, ~0u, EINVAL);
    if (moveErrno != 0) {
#ifdef __NR_rename
        filter.fail(__NR_rename, moveErrno);
#endif
        filter.fail(__NR_renameat, moveErrno);
        filter.fail(__NR_renameat2, moveErrno);
    }
    return filter.install();
}

class ChartPicturePublish : public FormsTest {
protected:
    void SetUp() override {
        FormsTest::SetUp();
        picture = QImage(40, 30, QImage::Format_RGB32);
        picture.fill(QColor(120, 40, 200));
    }
    static QStringList entries(const QString& folder) {
        return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }
    // True when path holds a JPEG of the picture's size.
    bool isThePicture(const QString& path) const {
        QImageReader reader(path);
        return reader.format() == "jpeg" && reader.size() == picture.size();
    }
    QImage picture;
};

} // namespace

// Without link and renameat2, the picture still reaches a free name, never over a
// taken one; a move that fails is told and leaves neither the picture, nor an empty
// file under the name, nor a temporary.
TEST_F(ChartPicturePublish, WithoutLinksThePictureStillNeverReplacesAFile) {
    if (!SyscallFilter::available())
        GTEST_SKIP() << "no system call filter for this processor architecture";
    const QString folder = sv.tempPath(QStringLiteral("Charts"));
    QDir().mkpath(folder);
    writeRaw(folder + QStringLiteral("/Anna.jpg"), "taken");
    const struct {
        const char* label;
        int moveErrno;
        QStringList after;  // the folder's entries after the export
    } cases[] = {
        {"the move succeeds", 0, {QStringLiteral("Anna.jpg"), QStringLiteral("Anna_001.jpg")}},
        {"the move fails", EIO, {QStringLiteral("Anna.jpg")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const QString expected = c.moveErrno == 0 ? folder + QStringLiteral("/Anna_001.jpg") : QString();
        const QStringList told = c.moveErrno == 0 ? QStringList()
            : QStringList{QStringLiteral("The chart picture could not be saved:\r") +
                          QString::fromLocal8Bit(std::strerror(c.moveErrno))};
        const int code = runInChild([&] {
            if (!failLikeExfat(c.moveErrno))
                return 3;
            const QByteArray probe = QFile::encodeName(folder + QStringLiteral("/Anna.jpg"));
            const QByteArray freeName = QFile::encodeName(folder + QStringLiteral("/probe"));
            if (::link(probe.constData(), freeName.constData()) == 0 || errno != EPERM ||
                ::renameat2(AT_FDCWD, probe.constData(), AT_FDCWD, freeName.constData(), RENAME_NOREPLACE) == 0 ||
                errno != EINVAL)
                return 4;
            const SaveOutcome out = SaveChartPicture(picture, folder + QStringLiteral("/Anna.jpg"));
            if (out.path != expected)
                return 1;
            return sv.messageTexts() == told ? 0 : 2;
        });
        ASSERT_NE(code, 3) << "cannot install the system call filter";
        ASSERT_NE(code, 4) << "the filter does not make link and renameat2 fail";
        EXPECT_EQ(code, 0) << "1: wrong path, 2: wrong message";
        EXPECT_EQ(entries(folder), c.after) << entries(folder).join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(contents(folder + QStringLiteral("/Anna.jpg")), QByteArray("taken"));
        if (!expected.isEmpty()) {
            EXPECT_TRUE(isThePicture(expected));
            QFile::remove(expected);
        }
    }
}

// On an exFAT stick through FUSE, where link and renameat2 fail, the picture is
// saved, and a second one under the same name takes a copy number, cut only as
// far as exFAT refuses the longer name.
TEST_F(ChartPicturePublish, SavedToAnExfatStick) {
    const LoopMount stick(sv.tempPath(QStringLiteral("exfat")), LoopMount::Type::Exfat);
    if (!stick.mounted())
        GTEST_SKIP() << "no exFAT stick: " << stick.why().toStdString();
    const QString folder = stick.folder();

    // The file system is one this test is for.
    writeRaw(folder + QStringLiteral("/probe"), "probe");
    const QByteArray probe = QFile::encodeName(folder + QStringLiteral("/probe"));
    const QByteArray freeName = QFile::encodeName(folder + QStringLiteral("/free"));
    errno = 0;
    EXPECT_NE(::link(probe.constData(), freeName.constData()), 0);
    EXPECT_EQ(errno, EPERM);
    errno = 0;
    EXPECT_NE(::renameat2(AT_FDCWD, probe.constData(), AT_FDCWD, freeName.constData(), RENAME_NOREPLACE), 0);
    EXPECT_EQ(errno, EINVAL);
    ASSERT_TRUE(QFile::remove(folder + QStringLiteral("/probe")));

    const SaveOutcome first = SaveChartPicture(picture, folder + QStringLiteral("/Anna.jpg"));
    EXPECT_EQ(first.path.toStdString(), (folder + QStringLiteral("/Anna.jpg")).toStdString());
    const QByteArray firstBytes = contents(first.path);
    const SaveOutcome second = SaveChartPicture(picture, folder + QStringLiteral("/Anna.jpg"));
    EXPECT_EQ(second.path.toStdString(), (folder + QStringLiteral("/Anna_001.jpg")).toStdString());
    EXPECT_TRUE(sv.messageTexts().isEmpty()) << sv.messageTexts().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(isThePicture(first.path));
    EXPECT_TRUE(isThePicture(second.path));
    EXPECT_EQ(contents(first.path), firstBytes);
    EXPECT_EQ(entries(folder), (QStringList{QStringLiteral("Anna.jpg"), QStringLiteral("Anna_001.jpg")}))
        << entries(folder).join(QLatin1Char(' ')).toStdString();

    // exFAT takes names of 255 characters, not bytes: a name of 254 two-byte
    // letters is saved, and its copy loses only what makes it longer than that.
    const QString stem(250, QChar(0xE9));
    const SaveOutcome longName = SaveChartPicture(picture, folder + QLatin1Char('/') + stem + QStringLiteral(".jpg"));
    EXPECT_EQ(longName.path, folder + QLatin1Char('/') + stem + QStringLiteral(".jpg"));
    const SaveOutcome longCopy = SaveChartPicture(picture, folder + QLatin1Char('/') + stem + QStringLiteral(".jpg"));
    EXPECT_TRUE(longCopy.path == folder + QLatin1Char('/') + stem.left(247) + QStringLiteral("_001.jpg"))
        << "a copy name of " << QFileInfo(longCopy.path).fileName().size() << " characters, not 255";
    EXPECT_TRUE(isThePicture(longCopy.path));
    EXPECT_TRUE(sv.messageTexts().isEmpty()) << sv.messageTexts().join(QLatin1Char('\n')).toStdString();
}

// In a folder with the append-only flag (chattr +a), where no name can be taken
// away again, the picture is saved, a second one takes a copy number, and
// nothing else stays in the folder. On ext4 in an image file.
TEST_F(ChartPicturePublish, SavedToAnAppendOnlyFolder) {
    const LoopMount ext4(sv.tempPath(QStringLiteral("ext4")), LoopMount::Type::Ext4);
    if (!ext4.mounted())
        GTEST_SKIP() << "no ext4 file system: " << ext4.why().toStdString();
    const QString folder = ext4.folder() + QStringLiteral("/appending");
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(setInodeFlags(folder, FS_APPEND_FL)) << std::strerror(errno);
    const SaveOutcome first = SaveChartPicture(picture, folder + QStringLiteral("/Anna.jpg"));
    const SaveOutcome second = SaveChartPicture(picture, folder + QStringLiteral("/Anna.jpg"));
    EXPECT_TRUE(sv.messageTexts().isEmpty()) << sv.messageTexts().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(first.path.toStdString(), (folder + QStringLiteral("/Anna.jpg")).toStdString());
    EXPECT_EQ(second.path.toStdString(), (folder + QStringLiteral("/Anna_001.jpg")).toStdString());
    EXPECT_TRUE(isThePicture(first.path));
    EXPECT_TRUE(isThePicture(second.path));
    EXPECT_EQ(entries(folder), (QStringList{QStringLiteral("Anna.jpg"), QStringLiteral("Anna_001.jpg")}))
        << entries(folder).join(QLatin1Char(' ')).toStdString();
    ASSERT_TRUE(setInodeFlags(folder, FS_APPEND_FL, false));
}
