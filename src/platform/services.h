#pragma once
// Everything that waits for a person or leaves the process goes through Services,
// so that tests can script it. The program installs QtServices; tests install
// their own implementation with setServices().

#include <QDate>
#include <QDateTime>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class QMessageBox;
class QPrinter;

namespace vb {

// The application title every message box bears.
inline const QString AppTitle = QStringLiteral("Skyloom Star Astrology");
// The program title, caption of the start-up, main, closing and About windows.
inline const QString ProgramTitle = QStringLiteral("Skyloom Star Astrology v1.25");

enum class MsgIcon { None, Critical, Question, Exclamation, Information };
enum class MsgButtons { OK, OKCancel, YesNo, YesNoCancel };
enum class MsgResult { OK, Cancel, Yes, No };

struct MessageBoxRequest {
    QString text;          // lines joined by "\r" or "\n"
    MsgIcon icon = MsgIcon::None;
    MsgButtons buttons = MsgButtons::OK;
    QString title;         // empty: the application title
};

// A common-dialog file request. The filter is written the Windows way:
// "Description (*.ext)|*.ext|Other (*.*)|*.*".
struct FileDialogRequest {
    QString title;
    QString filter;
    int filterIndex = 1;      // 1-based, as the common dialog counts
    QString defaultExt;       // without the dot; appended to a name typed without one
    QString fileName;         // initial file name, shown in the folder; or a whole path
    int flags = 0;            // FileFlag values (platform/filedialog.h)
    QString folder;           // the folder the dialog starts in; Services sets it
};

// A print dialog request.
struct PrintDialogRequest {
    bool hasSelection = false;  // whether the "Selection" range may be offered
    QString outputFile;         // what Print to File's file box starts with; Services sets it
};

// The printer that the print dialog returns. selectionOnly is true when the user
// asked to print the selection.
struct PrintChoice {
    std::shared_ptr<QPrinter> printer;
    bool selectionOnly = false;
};

class Services {
public:
    virtual ~Services() = default;

    virtual MsgResult messageBox(const MessageBoxRequest& request) = 0;
    // The open, save and print dialogs start in dialogFolder(): an open or save
    // dialog shows its file name there, Print to File starts with print.pdf there.
    // Cancel gives nullopt.
    std::optional<QString> openFileDialog(FileDialogRequest request);
    std::optional<QString> saveFileDialog(FileDialogRequest request);
    // hasSelection: whether the "Selection" range may be offered.
    std::optional<PrintChoice> printDialog(bool hasSelection);
    // The folder of the file last chosen in one of these dialogs in this run (Print
    // to File's included) while it is still there; else the user's documents
    // folder, or home without one.
    QString dialogFolder() const;
    // The default printer, or null when none is installed.
    virtual std::shared_ptr<QPrinter> defaultPrinter() = 0;

    // Opens an address in the user's default browser; does not wait, reports nothing.
    virtual void openUrl(const QString& address) = 0;
    virtual void clearClipboard() = 0;
    // Empties the selection clipboard (the X11 primary selection) where the system
    // has one and what it holds came from this program.
    virtual void clearSelection() = 0;

    virtual QDate today() = 0;
    virtual QDateTime now() = 0;
    virtual void randomize() = 0;          // seed from the clock
    virtual float rnd() = 0;               // uniform, 0 <= r < 1

    // Another copy of the program is running. A lock that cannot be had at all never
    // refuses the start.
    virtual bool previousInstance() = 0;

    // Runs a modal window: returns once the window is hidden or unloaded.
    virtual void runModal(QWidget& window) = 0;
    // Ends the program (leaves every event loop).
    virtual void endProgram() = 0;

    // The folder of the program's executable.
    virtual QString programFolder() = 0;

protected:
    // Show the dialogs, their starting folder and file set.
    virtual std::optional<QString> showOpenDialog(const FileDialogRequest& request) = 0;
    virtual std::optional<QString> showSaveDialog(const FileDialogRequest& request) = 0;
    virtual std::optional<PrintChoice> showPrintDialog(const PrintDialogRequest& request) = 0;

private:
    using ShowFileDialog = std::optional<QString> (Services::*)(const FileDialogRequest&);
    std::optional<QString> chooseFile(FileDialogRequest request, ShowFileDialog show);
    void rememberFolderOf(const QString& file);
    QString lastFolder_;
};

Services& services();
// Installs s (not owned) as the services in use; null restores the real ones.
void setServices(Services* s);

// Only http and https addresses may be handed to the browser.
bool isWebAddress(const QString& address);

// The single-copy lock file: beside the settings file, so one per user, whatever the
// environment.
QString instanceLockPath();

// The real implementation over Qt.
class QtServices : public Services {
public:
    MsgResult messageBox(const MessageBoxRequest& request) override;
    std::optional<QString> showOpenDialog(const FileDialogRequest& request) override;
    std::optional<QString> showSaveDialog(const FileDialogRequest& request) override;
    std::optional<PrintChoice> showPrintDialog(const PrintDialogRequest& request) override;
    std::shared_ptr<QPrinter> defaultPrinter() override;
    void openUrl(const QString& address) override;
    void clearClipboard() override;
    void clearSelection() override;
    QDate today() override;
    QDateTime now() override;
    void randomize() override;
    float rnd() override;
    bool previousInstance() override;
    void runModal(QWidget& window) override;
    void endProgram() override;
    QString programFolder() override;
};

// "Desc (*.a)|*.a|All (*.*)|*.*" -> Qt's "Desc (*.a);;All (*.*)" list.
QStringList qtFilters(const QString& windowsFilter);
// Appends ".ext" when the file name has no suffix.
QString withDefaultExtension(const QString& path, const QString& defaultExt);

// The window that owns a dialog or message box raised now: the active window,
// or null when none of ours is active.
QWidget* dialogOwner();
// The message box QtServices shows for a request, owned by owner; not shown. It
// is at least titleBarWidth() of its title wide.
std::unique_ptr<QMessageBox> makeMessageBox(const MessageBoxRequest& request, QWidget* owner);
// The width a window frame needs to show title whole beside its icon and its
// minimize, maximize and close buttons.
int titleBarWidth(const QString& title);

// While it lives, a modal window shown while another window of ours is kept above
// all others stands directly over that window: it belongs to it (its transient for
// the window manager, which keeps a window's transients over it, in its layer, and
// raises them with it) and is kept above itself. The kept-above window keeps its
// place, so no other window of ours comes between the two, and a click on it
// leaves the modal window on top with the keyboard. Made before the window is
// shown; when it ends, the modal window has its hint and owner back.
class KeptAboveWhileModal {
public:
    explicit KeptAboveWhileModal(QWidget& modal);
    ~KeptAboveWhileModal();
    KeptAboveWhileModal(const KeptAboveWhileModal&) = delete;
    KeptAboveWhileModal& operator=(const KeptAboveWhileModal&) = delete;
    // Whether the modal window stands over a window kept above.
    bool active() const { return active_; }

private:
    QPointer<QWidget> modal_;
    bool active_ = false;
    bool hintAdded_ = false;
    bool reowned_ = false;
    QPointer<QWindow> formerOwner_;   // the modal window's own owner, when reowned
    QPointer<QWidget> formerActive_;  // the active window, when reowned
};

// Shows a message box with the application title.
MsgResult MsgBox(const QString& text, MsgIcon icon = MsgIcon::None,
                 MsgButtons buttons = MsgButtons::OK, const QString& title = QString());

} // namespace vb
