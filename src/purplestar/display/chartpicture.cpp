#include "purplestar/display/chartpicture.h"
#include "platform/safewrite.h"
#include "platform/services.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QTemporaryFile>
#include <QTextBoundaryFinder>
#include <QWidget>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace modPurpleStarAstrologySaveForm {

QImage GrabFormClientArea(QWidget& window) {
    return window.grab().toImage();
}

QString MakeTimeStamp(bool dateOnly, const QDateTime& when) {
    const QString stamp = when.toString(QStringLiteral("yyyyMMddhhmmsszzz"));
    return dateOnly ? stamp.left(8) : stamp;
}

bool FileExists(const QString& path) {
    return !path.isEmpty() && (QFileInfo::exists(path) || QFileInfo(path).isSymLink());
}

void SplitFolderAndFile(const QString& path, QString& folder, QString& file) {
    const int p = int(path.lastIndexOf(QLatin1Char('/')));
    if (p >= 0) {
        // A name in the root folder keeps the root as its folder.
        folder = p == 0 ? path.left(1) : path.left(p);
        file = path.mid(p + 1);
    }
}

namespace {

// The longest file name, in bytes, that folder takes.
long nameLimit(const QString& folder) {
    const long limit = ::pathconf(QFile::encodeName(folder).constData(), _PC_NAME_MAX);
    return limit > 0 ? limit : NAME_MAX;
}

// stem, or its longest start cut between graphemes, such that stem + tail is
// at most limit bytes as a file name.
QString fitStem(const QString& stem, const QString& tail, long limit) {
    if (QFile::encodeName(stem + tail).size() <= limit)
        return stem;
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, stem);
    graphemes.toEnd();
    qsizetype end;
    while ((end = graphemes.toPreviousBoundary()) > 0) {
        if (QFile::encodeName(stem.left(end) + tail).size() <= limit)
            return stem.left(end);
    }
    return QString();
}

} // namespace

QString MakeUniqueFileName(QString folder, QString fileName) {
    if (folder.isEmpty())
        folder = vb::services().programFolder();
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    if (fileName.isEmpty())
        fileName = MakeTimeStamp(true, vb::services().now()) + QStringLiteral(".jpg");
    else if (!fileName.contains(QLatin1Char('.')))
        fileName += QStringLiteral(".jpg");
    else
        fileName.replace(QStringLiteral(".bmp"), QStringLiteral(".jpg"));
    if (!FileExists(folder + fileName))
        return folder + fileName;
    const int dot = int(fileName.lastIndexOf(QLatin1Char('.')));
    const QString ext = fileName.mid(dot);
    // A copy name the folder would not take loses the stem's last graphemes.
    const QString stem = fitStem(fileName.left(dot).replace(QLatin1Char('.'), QLatin1Char('_')),
                                 QStringLiteral("_000") + ext, nameLimit(folder));
    for (int n = 1; n <= 999; ++n) {
        const QString candidate = stem + QLatin1Char('_') + QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0')) + ext;
        if (!FileExists(folder + candidate))
            return folder + candidate;
    }
    vb::MsgBox(QStringLiteral("There are too many Copies of this file  ") + fileName, vb::MsgIcon::Critical,
               vb::MsgButtons::OK, QStringLiteral(" UNABLE  TO  CREATE  NEW  FILE") + fileName);
    return QString();
}

namespace {

// The requested name: extension cut at the first dot of the file name, ".jpg" appended.
QString requestedName(const QString& fileName) {
    const int sep = int(fileName.lastIndexOf(QLatin1Char('/')));
    const int dot = int(fileName.indexOf(QLatin1Char('.'), sep + 1));
    return (dot >= 0 ? fileName.left(dot) : fileName) + QStringLiteral(".jpg");
}

// The picture as a JPEG into jpeg, a new file in folder that no name the user
// sees points to yet, through a BMP beside it that is read back from its open
// file and removed with it. The JPEG's bytes reach the disk before it returns.
bool writeJpegThroughBmp(const QImage& picture, const QString& folder, QFileDevice& jpeg) {
    QTemporaryFile bmp(folder + QStringLiteral("/.chart-XXXXXX.bmp"));
    if (!bmp.open())
        return false;
    if (!picture.save(&bmp, "BMP") || !bmp.flush() || !bmp.seek(0))
        return false;
    QImageReader reader(&bmp, "BMP");
    const QImage fromBmp = reader.read();
    if (fromBmp.isNull())
        return false;
    QImageWriter writer(&jpeg, "jpeg");
    writer.setQuality(100);
    return writer.write(fromBmp) && jpeg.flush() && ::fsync(jpeg.handle()) == 0;
}

// Takes the free name to with a new empty file (which fails with EEXIST on a
// taken name) and moves the finished file from over that file. When the move
// fails, the empty file goes again unless something else stands there by now.
int moveOverReservedName(const char* from, const char* to) {
    const int fd = ::open(to, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return errno;
    struct stat reserved {};
    const bool known = ::fstat(fd, &reserved) == 0;
    ::close(fd);  // an open file moved over is kept aside by some FUSE file systems
    if (::rename(from, to) == 0)
        return 0;
    const int error = errno;
    struct stat now {};
    if (known && ::lstat(to, &now) == 0 && S_ISREG(now.st_mode) && now.st_size == 0 &&
        now.st_dev == reserved.st_dev && now.st_ino == reserved.st_ino)
        ::unlink(to);
    return error;
}

// Gives the finished file temp the name path without ever replacing anything
// standing there. Returns 0, or the error (EEXIST: the name is taken).
int publish(const QString& temp, const QString& path) {
    const QByteArray from = QFile::encodeName(temp);
    const QByteArray to = QFile::encodeName(path);
    if (::link(from.constData(), to.constData()) == 0)
        return 0;
    int error = errno;
    // A file system without hard links can still move a file to a free name.
    if (error == EPERM || error == EOPNOTSUPP || error == ENOSYS) {
        if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
            return 0;
        error = errno;
        // Nor with a move that refuses to replace (exFAT through FUSE: EINVAL).
        if (error == EINVAL || error == EOPNOTSUPP || error == ENOSYS)
            error = moveOverReservedName(from.constData(), to.constData());
    }
    return error;
}

void tellFailure(const QString& reason = QString()) {
    vb::MsgBox(reason.isEmpty() ? QStringLiteral("The chart picture could not be saved.")
                                : QStringLiteral("The chart picture could not be saved:\r") + reason,
               vb::MsgIcon::Critical);
}

} // namespace

SaveOutcome SaveChartPicture(const QImage& picture, const QString& fileName) {
    SaveOutcome out;
    const QString asked = requestedName(fileName);
    QString folder, file;
    SplitFolderAndFile(asked, folder, file);
    out.requestedFile = file;
    QString finalPath;
    // Takes the next free name for the picture; false (after telling the user)
    // when none is left.
    const auto findFreeName = [&] {
        finalPath = MakeUniqueFileName(folder, file);
        if (finalPath.isEmpty())
            return false;
        QString finalFolder = folder, finalFile = file;
        SplitFolderAndFile(finalPath, finalFolder, finalFile);
        out.folder = finalFolder;
        return true;
    };
    if (!findFreeName())
        return out;

    // The picture is written whole under a temporary name in the same folder and
    // only then given the chosen one, so a write cut short by a full disk, a
    // file-size limit or a killed process never leaves part of it under that name.
    // Every temporary is removed when it goes out of scope.
    const QString dir = QFileInfo(finalPath).absolutePath();
    QTemporaryFile jpeg(dir + QStringLiteral("/.chart-XXXXXX.jpg"));
    if (!jpeg.open()) {
        tellFailure(jpeg.errorString());
        return out;
    }
    // Both temporaries are made for the user alone (0600) and stay so while they
    // are written.
    if (!writeJpegThroughBmp(picture, dir, jpeg)) {
        tellFailure();
        return out;
    }
    // Whole: the picture gets the permissions of any new file, not the
    // temporary's own. (Where the file system keeps none, it keeps what it has.)
    (void)::fchmod(jpeg.handle(), vb::newFileMode());
    const QString temp = jpeg.fileName();
    // close() reports a failed final write only through error().
    jpeg.close();
    if (jpeg.error() != QFileDevice::NoError || !QFileInfo::exists(temp)) {
        tellFailure();
        return out;
    }
    // A name taken since it was found free moves on to the next copy number.
    for (int attempt = 0;; ++attempt) {
        const int error = publish(temp, finalPath);
        if (error == 0)
            break;
        if (error != EEXIST || attempt >= 999) {
            tellFailure(vb::systemError(error));
            return out;
        }
        if (!findFreeName())
            return out;
    }
    // Linked or moved: jpeg removes the temporary name (when it is still there)
    // as it goes out of scope, as on every other path.
    out.path = finalPath;
    return out;
}

} // namespace modPurpleStarAstrologySaveForm
