/*
 * Builds the open and save dialogs for a file request. fileDialogSetup turns the request's flags
 * into Qt's accept mode, file mode and options, and the constructor applies them along with the
 * name filters, default suffix, start folder and file name. When the user accepts, accept() checks
 * the first selected path with fileDialogRefusal; a refusal is shown as a warning and the dialog
 * stays open.
 */
#include "platform/filedialog.h"
#include "platform/services.h"

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QStandardPaths>
#include <algorithm>

namespace vb {
namespace {

// Read-only as a user sees it: marked so by its owner, or not writable by us.
bool readOnly(const QFileInfo& info) {
    // Either test makes a file read-only: a file with mode 0444 counts as read-only even for a
    // process that can still write it, such as root.
    return !info.isWritable() || !info.permission(QFile::WriteOwner);
}

} // namespace

FileDialogSetup fileDialogSetup(int flags, FileDialogKind kind) {
    FileDialogSetup s;
    // Qt's own dialog everywhere, so that every check below is made inside it.
    s.options |= QFileDialog::DontUseNativeDialog;
    if (kind == FileDialogKind::Save) {
        s.acceptMode = QFileDialog::AcceptSave;
        s.fileMode = QFileDialog::AnyFile;
        if (!(flags & FileFlag::OverwritePrompt))
            s.options |= QFileDialog::DontConfirmOverwrite;
    } else {
        s.acceptMode = QFileDialog::AcceptOpen;
        // ExistingFile makes Qt's dialog itself refuse a name that does not exist; without the
        // flag, any name passes.
        s.fileMode = flags & FileFlag::FileMustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile;
    }
    return s;
}

QString fileDialogRefusal(const QString& path, int flags, FileDialogKind kind) {
    const QFileInfo info(path);
    if (path.isEmpty() || info.isDir())
        return QString();  // the dialog opens a folder, it returns nothing
    const QFileInfo folder(info.absolutePath());
    // The folder is checked before the file, so a path in a missing folder reports the folder
    // rather than "File not found".
    if ((flags & FileFlag::PathMustExist) && !folder.isDir())
        return QStringLiteral("%1\nThis folder does not exist.\nCheck the folder name and try again.")
            .arg(QDir::toNativeSeparators(folder.filePath()));
    if ((flags & FileFlag::FileMustExist) && !info.exists())
        return QStringLiteral("%1\nFile not found.\nCheck the file name and try again.")
            .arg(info.fileName());
    if (flags & FileFlag::NoReadOnlyReturn) {
        if (info.exists() && readOnly(info))
            return QStringLiteral("%1\nThis file is read-only.\nTry again with a different file name.")
                .arg(info.fileName());
        // This applies only to saves whose folder exists; a missing folder has already been
        // refused above when PathMustExist is set.
        if (kind == FileDialogKind::Save && folder.isDir() && readOnly(folder))
            return QStringLiteral("%1\nThis folder cannot be written to.\nChoose another folder.")
                .arg(QDir::toNativeSeparators(folder.filePath()));
    }
    return QString();
}

QString documentsFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

FileDialog::FileDialog(QWidget* parent, const FileDialogRequest& r, FileDialogKind kind)
    : QFileDialog(parent, r.title), flags_(r.flags), kind_(kind) {
    const FileDialogSetup s = fileDialogSetup(r.flags, kind);
    setOptions(s.options);
    setAcceptMode(s.acceptMode);
    setFileMode(s.fileMode);
    const QStringList filters = qtFilters(r.filter);
    setNameFilters(filters);
    if (!filters.isEmpty()) {
        // filterIndex counts from 1 and is clamped: with 3 filters, 0 selects the first and 5
        // selects the third.
        const int idx = std::clamp(r.filterIndex, 1, int(filters.size())) - 1;
        selectNameFilter(filters[idx]);
    }
    if (!r.defaultExt.isEmpty())
        setDefaultSuffix(r.defaultExt);
    // Never the process's working folder, Qt's own start.
    setDirectory(r.folder.isEmpty() ? documentsFolder() : r.folder);
    if (!r.fileName.isEmpty())
        selectFile(r.fileName);  // a whole path opens its own folder
}

void FileDialog::accept() {
    const QStringList files = selectedFiles();
    // With no selection, the refusal is empty and Qt's own accept() decides.
    const QString refusal = files.isEmpty() ? QString() : fileDialogRefusal(files.first(), flags_, kind_);
    if (!refusal.isEmpty()) {
        // Told inside the dialog, which stays open for another choice.
        QMessageBox::warning(this, windowTitle().isEmpty() ? AppTitle : windowTitle(), refusal);
        return;
    }
    QFileDialog::accept();
}

} // namespace vb
