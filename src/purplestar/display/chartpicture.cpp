#include "purplestar/display/chartpicture.h"
#include "platform/services.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QTemporaryFile>
#include <QWidget>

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
    for (int n = 1; n <= 999; ++n) {
        QString candidate = fileName;
        const int dot = int(candidate.lastIndexOf(QLatin1Char('.')));
        const QString stem = candidate.left(dot);
        const QString ext = candidate.mid(dot);
        candidate = QString(stem).replace(QLatin1Char('.'), QLatin1Char('_')) + QLatin1Char('_') +
                    QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0')) + ext;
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

// The BMP is written beside the target under a name of its own, read back and
// converted; it is removed on every path.
bool writeJpegThroughBmp(const QImage& picture, QFile& target) {
    QTemporaryFile bmp(QFileInfo(target.fileName()).absolutePath() + QStringLiteral("/.chart-XXXXXX.bmp"));
    if (!bmp.open())
        return false;
    if (!picture.save(&bmp, "BMP") || !bmp.flush())
        return false;
    QImageReader reader(bmp.fileName(), "BMP");
    const QImage fromBmp = reader.read();
    if (fromBmp.isNull())
        return false;
    QImageWriter writer(&target, "jpeg");
    writer.setQuality(100);
    if (!writer.write(fromBmp) || !target.flush())
        return false;
    // close() reports a failed final write only through error().
    target.close();
    return target.error() == QFileDevice::NoError;
}

} // namespace

SaveOutcome SaveChartPicture(const QImage& picture, const QString& fileName) {
    SaveOutcome out;
    const QString asked = requestedName(fileName);
    QString folder, file;
    SplitFolderAndFile(asked, folder, file);
    out.requestedFile = file;
    // A name taken between the check and the creation moves on to the next copy number.
    for (int attempt = 0; attempt < 3; ++attempt) {
        const QString finalPath = MakeUniqueFileName(folder, file);
        if (finalPath.isEmpty())
            return out;  // the user was told
        QString finalFolder = folder, finalFile = file;
        SplitFolderAndFile(finalPath, finalFolder, finalFile);
        out.folder = finalFolder;
        QFile target(finalPath);
        if (!target.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            if (FileExists(finalPath))
                continue;
            vb::MsgBox(QStringLiteral("The chart picture could not be saved:\r") + target.errorString(),
                       vb::MsgIcon::Critical);
            return out;
        }
        if (!writeJpegThroughBmp(picture, target)) {
            // QFile::remove() keeps a file whose close fails, so close it first.
            target.close();
            QFile::remove(finalPath);
            vb::MsgBox(QStringLiteral("The chart picture could not be saved."), vb::MsgIcon::Critical);
            return out;
        }
        out.path = finalPath;
        return out;
    }
    vb::MsgBox(QStringLiteral("The chart picture could not be saved."), vb::MsgIcon::Critical);
    return out;
}

} // namespace modPurpleStarAstrologySaveForm
