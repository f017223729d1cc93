#pragma once
// The chart picture export: a window captured and written as a JPEG at quality
// 100 through a temporary BMP, saved through vb::SaveFile, never over an
// existing file.

#include <QDateTime>
#include <QImage>
#include <QString>

class QWidget;

namespace modPurpleStarAstrologySaveForm {

// The window's client area as a picture: the window as drawn, whichever of its
// controls has the keyboard focus.
QImage GrabFormClientArea(QWidget& window);

// Local date and time as 17 digits (yyyyMMddhhmmsszzz), or its first 8 when dateOnly.
QString MakeTimeStamp(bool dateOnly, const QDateTime& when);

// True when anything (file, folder or link) has that path: such a name is taken.
bool FileExists(const QString& path);

// Splits at the last separator; without one, folder and file keep their values.
void SplitFolderAndFile(const QString& path, QString& folder, QString& file);

// A full path that does not exist yet, or "" (after telling the user) when the
// name and its 999 copy numbers are all taken. An empty folder is the program's
// folder; an empty file name is the local date as 8 digits and ".jpg". A copy
// name that the folder refuses as too long has its stem cut between whole
// characters until it takes it.
QString MakeUniqueFileName(QString folder, QString fileName);

struct SaveOutcome {
    QString requestedFile;  // the file name asked for, ".jpg" appended, before any copy number
    QString folder;         // the folder the picture went to
    QString path;           // the JPEG written, or "" when none was
};

// Writes picture as a JPEG under fileName with its extension made ".jpg", adding
// a copy number when that name is taken. The temporary BMP is always removed.
// Tells the user when no picture could be written.
SaveOutcome SaveChartPicture(const QImage& picture, const QString& fileName);

} // namespace modPurpleStarAstrologySaveForm
