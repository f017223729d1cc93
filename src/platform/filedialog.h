#pragma once
// The open and save dialogs of QtServices: a request's common-dialog flags
// become the dialog's mode and options and the checks it makes before it
// accepts a file.

#include <QFileDialog>
#include <QString>

namespace vb {

struct FileDialogRequest;

// Flags of a file dialog request, in the common dialog's values.
namespace FileFlag {
inline constexpr int OverwritePrompt = 0x2;    // ask before replacing an existing file
inline constexpr int HideReadOnly = 0x4;       // no "open as read-only" choice (ours never has one)
inline constexpr int PathMustExist = 0x800;    // the file's folder must exist
inline constexpr int FileMustExist = 0x1000;   // only an existing file may be chosen
inline constexpr int NoReadOnlyReturn = 0x8000; // no read-only file, nor a folder that cannot be written
} // namespace FileFlag

enum class FileDialogKind { Open, Save };

struct FileDialogSetup {
    QFileDialog::AcceptMode acceptMode = QFileDialog::AcceptOpen;
    QFileDialog::FileMode fileMode = QFileDialog::ExistingFile;
    QFileDialog::Options options;
};
FileDialogSetup fileDialogSetup(int flags, FileDialogKind kind);

// Why the dialog must refuse path under flags, in words for the user; empty
// when the path may be returned. Covers the checks Qt's own dialog lacks.
QString fileDialogRefusal(const QString& path, int flags, FileDialogKind kind);

// The user's documents folder, or home when there is none.
QString documentsFolder();

// The dialog for a request, set up but not shown. It starts in the request's
// folder, or in documentsFolder() when the request names none.
class FileDialog : public QFileDialog {
public:
    FileDialog(QWidget* parent, const FileDialogRequest& request, FileDialogKind kind);
    int flags() const { return flags_; }

    void accept() override;

private:
    int flags_ = 0;
    FileDialogKind kind_;
};

} // namespace vb
