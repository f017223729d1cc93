#include "purplestar/display/chartpicture.h"
#include "platform/controls.h"
#include "platform/savefile.h"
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
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace modPurpleStarAstrologySaveForm {

QImage GrabFormClientArea(QWidget& window) {
    return vb::grabAsDrawn(window);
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

// Whether folder refuses name as longer than it takes. A name within the bytes
// the folder gives as its limit is taken; a longer one may be too (exFAT counts
// 255 characters, not bytes), so the system is asked for it.
bool nameTooLong(const QString& folder, const QString& name) {
    const long limit = ::pathconf(QFile::encodeName(folder).constData(), _PC_NAME_MAX);
    if (QFile::encodeName(name).size() <= (limit > 0 ? limit : NAME_MAX))
        return false;
    struct stat st {};
    return ::lstat(QFile::encodeName(folder + name).constData(), &st) != 0 && errno == ENAMETOOLONG;
}

// stem, or, where folder refuses stem + tail as too long, the longest start of
// stem cut between graphemes that it takes with tail.
QString fitStem(const QString& stem, const QString& tail, const QString& folder) {
    if (!nameTooLong(folder, stem + tail))
        return stem;
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, stem);
    graphemes.toEnd();
    qsizetype end;
    while ((end = graphemes.toPreviousBoundary()) > 0) {
        if (!nameTooLong(folder, stem.left(end) + tail))
            return stem.left(end);
    }
    return QString();
}

// The path MakeUniqueFileName() gives, or "" where every copy number is taken;
// fileName becomes the name it looked for.
QString uniqueFileName(QString folder, QString& fileName) {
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
    // A copy name the folder refuses as too long loses the stem's last graphemes.
    const QString stem = fitStem(fileName.left(dot).replace(QLatin1Char('.'), QLatin1Char('_')),
                                 QStringLiteral("_000") + ext, folder);
    for (int n = 1; n <= 999; ++n) {
        const QString candidate = stem + QLatin1Char('_') + QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0')) + ext;
        if (!FileExists(folder + candidate))
            return folder + candidate;
    }
    return QString();
}

void tellTooManyCopies(const QString& fileName) {
    vb::MsgBox(QStringLiteral("There are too many Copies of this file  ") + fileName, vb::MsgIcon::Critical,
               vb::MsgButtons::OK, QStringLiteral(" UNABLE  TO  CREATE  NEW  FILE") + fileName);
}

} // namespace

QString MakeUniqueFileName(QString folder, QString fileName) {
    const QString path = uniqueFileName(folder, fileName);
    if (path.isEmpty())
        tellTooManyCopies(fileName);
    return path;
}

namespace {

// The requested name: extension cut at the first dot of the file name, ".jpg" appended.
QString requestedName(const QString& fileName) {
    const int sep = int(fileName.lastIndexOf(QLatin1Char('/')));
    const int dot = int(fileName.indexOf(QLatin1Char('.'), sep + 1));
    return (dot >= 0 ? fileName.left(dot) : fileName) + QStringLiteral(".jpg");
}

QImage writtenAndRead(const QImage& picture, QFile& bmp) {
    if (!picture.save(&bmp, "BMP") || !bmp.flush() || !bmp.seek(0))
        return QImage();
    QImageReader reader(&bmp, "BMP");
    return reader.read();
}

// The picture as a BMP in folder, read back from its open file, which is gone
// when this returns; a null image where that fails. The file has no name where
// the file system allows (O_TMPFILE), so none is left in a folder that takes no
// name away again (chattr +a); else it is a hidden temporary, removed again.
QImage throughBmp(const QImage& picture, const QString& folder) {
    const int fd = ::open(QFile::encodeName(folder).constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (fd >= 0) {
        QFile bmp;
        if (!bmp.open(fd, QIODevice::ReadWrite, QFileDevice::AutoCloseHandle)) {
            ::close(fd);
            return QImage();
        }
        return writtenAndRead(picture, bmp);
    }
    QTemporaryFile bmp(folder + QStringLiteral("/.chart-XXXXXX.bmp"));
    if (!bmp.open())
        return QImage();
    return writtenAndRead(picture, bmp);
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
    // Takes the next free name for the picture; false when none is left, with
    // the name looked for in lookedFor.
    QString lookedFor;
    const auto findFreeName = [&] {
        lookedFor = file;
        finalPath = uniqueFileName(folder, lookedFor);
        if (finalPath.isEmpty())
            return false;
        QString finalFolder = folder, finalFile = file;
        SplitFolderAndFile(finalPath, finalFolder, finalFile);
        out.folder = finalFolder;
        return true;
    };
    if (!findFreeName()) {
        tellTooManyCopies(lookedFor);
        return out;
    }

    // The picture is saved as every file is, except that it never takes the
    // place of a file: it gets its name only once whole, so a write cut short by
    // a full disk, a file-size limit or a killed process never leaves part of it
    // under that name, and a name taken meanwhile moves it on to the next copy
    // number.
    const QImage fromBmp = throughBmp(picture, QFileInfo(finalPath).absolutePath());
    if (fromBmp.isNull()) {
        tellFailure();
        return out;
    }
    vb::SaveFile jpeg(finalPath, vb::SaveFile::Taken::Keep);
    if (!jpeg.open(QIODevice::WriteOnly)) {
        tellFailure(jpeg.errorString());
        return out;
    }
    // The save is given up before the user is told: while its temporary
    // exists, a logout waits. A commit that found the name taken still has it.
    QImageWriter writer(&jpeg, "jpeg");
    writer.setQuality(100);
    if (!writer.write(fromBmp)) {
        jpeg.close();
        tellFailure();
        return out;
    }
    for (int attempt = 0; !jpeg.commit(); ++attempt) {
        if (!jpeg.nameTaken() || attempt >= 999) {
            const QString why = jpeg.errorString();
            jpeg.close();
            tellFailure(why);
            return out;
        }
        if (!findFreeName()) {
            jpeg.close();
            tellTooManyCopies(lookedFor);
            return out;
        }
        jpeg.setFileName(finalPath);
    }
    out.path = finalPath;
    return out;
}

} // namespace modPurpleStarAstrologySaveForm
