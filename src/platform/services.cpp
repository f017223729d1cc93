#include "platform/services.h"
#include "platform/filedialog.h"
#include "platform/forms.h"
#include "platform/instancelock.h"
#include "platform/processsetup.h"
#include "platform/settings.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSpacerItem>
#include <QUrl>
#include <QWindow>
#include <algorithm>
#include <utility>
#include <vector>

namespace vb {
namespace {

Services* g_installed = nullptr;

QtServices& realServices() {
    static QtServices s;
    return s;
}

QRandomGenerator& generator() {
    static QRandomGenerator g(1u);
    return g;
}

} // namespace

Services& services() {
    return g_installed ? *g_installed : realServices();
}

void setServices(Services* s) {
    g_installed = s;
}

bool isWebAddress(const QString& address) {
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid())
        return false;
    const QString scheme = url.scheme().toLower();
    return (scheme == QLatin1String("http") || scheme == QLatin1String("https")) &&
           !url.host().isEmpty();
}

MsgResult MsgBox(const QString& text, MsgIcon icon, MsgButtons buttons, const QString& title) {
    if (Forms::ending()) {
        // Once the program ends no question is asked.
        return buttons == MsgButtons::YesNo || buttons == MsgButtons::YesNoCancel ? MsgResult::No
                                                                                 : MsgResult::OK;
    }
    return services().messageBox({text, icon, buttons, title});
}

QStringList qtFilters(const QString& windowsFilter) {
    QStringList out;
    const QStringList parts = windowsFilter.split(QLatin1Char('|'));
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString desc = parts[i];
        const QString patterns = QString(parts[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' '));
        if (!desc.contains(QLatin1Char('(')))
            desc += QStringLiteral(" (") + patterns + QLatin1Char(')');
        out << desc;
    }
    return out;
}

QString withDefaultExtension(const QString& path, const QString& defaultExt) {
    if (path.isEmpty() || defaultExt.isEmpty())
        return path;
    if (!QFileInfo(path).suffix().isEmpty())
        return path;
    return path + QLatin1Char('.') + defaultExt;
}

QWidget* dialogOwner() {
    return QApplication::activeWindow();
}

std::unique_ptr<QMessageBox> makeMessageBox(const MessageBoxRequest& request, QWidget* owner) {
    auto box = std::make_unique<QMessageBox>(owner);
    box->setWindowTitle(request.title.isEmpty() ? AppTitle : request.title);
    QString text = request.text;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    box->setTextFormat(Qt::PlainText);
    box->setText(text);
    switch (request.icon) {
    case MsgIcon::Critical: box->setIcon(QMessageBox::Critical); break;
    case MsgIcon::Question: box->setIcon(QMessageBox::Question); break;
    case MsgIcon::Exclamation: box->setIcon(QMessageBox::Warning); break;
    case MsgIcon::Information: box->setIcon(QMessageBox::Information); break;
    case MsgIcon::None: box->setIcon(QMessageBox::NoIcon); break;
    }
    switch (request.buttons) {
    case MsgButtons::OK: box->setStandardButtons(QMessageBox::Ok); break;
    case MsgButtons::OKCancel: box->setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case MsgButtons::YesNo: box->setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    case MsgButtons::YesNoCancel:
        box->setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    }
    // The box sizes itself to its layout's minimum: a row as wide as the frame
    // needs for the title. Added last, as setting the icon or buttons redoes the layout.
    if (auto* grid = qobject_cast<QGridLayout*>(box->layout())) {
        grid->addItem(new QSpacerItem(titleBarWidth(box->windowTitle()), 0, QSizePolicy::Fixed,
                                      QSizePolicy::Minimum),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }
    return box;
}

int titleBarWidth(const QString& title) {
    // Window managers draw the title in a bold face about the size of the
    // program's own text, beside square buttons about a line and a half high.
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    const QFontMetrics fm(font);
    const int button = fm.height() * 3 / 2;
    return fm.horizontalAdvance(title) + 4 * button + 2 * fm.height();
}

namespace {

bool keptAbove(const QWidget& w) {
    return w.windowFlags() & Qt::WindowStaysOnTopHint;
}

// Turns w's kept-above hint on or off in place: changing the widget's flags would
// hide a shown window and create it anew.
void setKeptAbove(QWidget& w, bool on) {
    const Qt::WindowFlags flags = w.windowFlags().setFlag(Qt::WindowStaysOnTopHint, on);
    w.overrideWindowFlags(flags);
    if (QWindow* handle = w.windowHandle())
        handle->setFlags(flags);
}

// Whether window is owned, directly or through its owners, by one of windows.
bool ownedByOneOf(const QWindow& window, const std::vector<QWindow*>& windows) {
    for (const QWindow* w = window.transientParent(); w; w = w->transientParent())
        if (std::find(windows.begin(), windows.end(), w) != windows.end())
            return true;
    return false;
}

} // namespace

KeptAboveWhileModal::KeptAboveWhileModal(QWidget& modal) : modal_(&modal) {
    std::vector<QWindow*> above;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != &modal && w->isVisible() && !w->isMinimized() && keptAbove(*w) && w->windowHandle())
            above.push_back(w->windowHandle());
    active_ = !above.empty();
    if (!active_)
        return;
    if (!keptAbove(modal)) {
        setKeptAbove(modal, true);
        hintAdded_ = true;
    }
    modal.winId();  // the native window, to be given its owner before it is shown
    QWindow* handle = modal.windowHandle();
    // A dialog of a modal window that stands over a kept-above window already
    // stands over it with its owner.
    if (!handle || ownedByOneOf(*handle, above))
        return;
    formerOwner_ = handle->transientParent();
    formerActive_ = QApplication::activeWindow();
    handle->setTransientParent(above.front());
    reowned_ = true;
}

KeptAboveWhileModal::~KeptAboveWhileModal() {
    if (modal_ && reowned_ && modal_->windowHandle())
        modal_->windowHandle()->setTransientParent(formerOwner_);
    if (modal_ && hintAdded_)
        setKeptAbove(*modal_, false);
    // The window manager gives the keyboard back to the window the modal window
    // belonged to, the kept-above one: it goes back where it was.
    if (reowned_ && (!modal_ || !modal_->isVisible()) && formerActive_ && formerActive_->isVisible() &&
        !formerActive_->isMinimized())
        formerActive_->activateWindow();
}

namespace {

// Runs dialog modally, kept above in the stead of any window of ours kept above.
int execKeptAbove(QDialog& dialog) {
    const KeptAboveWhileModal above(dialog);
    return dialog.exec();
}

} // namespace

MsgResult QtServices::messageBox(const MessageBoxRequest& request) {
    // Owned by the active window, so it opens over it, also over a window kept on
    // top; should that window go meanwhile, it takes the box with it.
    QPointer<QMessageBox> box = makeMessageBox(request, dialogOwner()).release();
    const int answer = execKeptAbove(*box);
    delete box.data();
    switch (answer) {
    case QMessageBox::Yes: return MsgResult::Yes;
    case QMessageBox::No: return MsgResult::No;
    case QMessageBox::Cancel: return MsgResult::Cancel;
    default: return request.buttons == MsgButtons::YesNo ? MsgResult::No : MsgResult::OK;
    }
}

QString Services::dialogFolder() const {
    if (!lastFolder_.isEmpty() && QFileInfo(lastFolder_).isDir())
        return lastFolder_;
    return documentsFolder();
}

void Services::rememberFolderOf(const QString& file) {
    const QFileInfo info(file);
    if (!file.isEmpty() && info.isAbsolute())
        lastFolder_ = info.absolutePath();
}

std::optional<QString> Services::chooseFile(FileDialogRequest request, ShowFileDialog show) {
    request.folder = dialogFolder();
    std::optional<QString> chosen = (this->*show)(request);
    if (chosen)
        rememberFolderOf(*chosen);
    return chosen;
}

std::optional<QString> Services::openFileDialog(FileDialogRequest request) {
    return chooseFile(std::move(request), &Services::showOpenDialog);
}

std::optional<QString> Services::saveFileDialog(FileDialogRequest request) {
    return chooseFile(std::move(request), &Services::showSaveDialog);
}

std::optional<PrintChoice> Services::printDialog(bool hasSelection) {
    // The name Qt's own dialog gives a document without a name.
    const PrintDialogRequest request{hasSelection, QDir(dialogFolder()).filePath(QStringLiteral("print.pdf"))};
    std::optional<PrintChoice> choice = showPrintDialog(request);
    if (choice && choice->printer && choice->printer->outputFormat() == QPrinter::PdfFormat)
        rememberFolderOf(choice->printer->outputFileName());
    return choice;
}

static std::optional<QString> runFileDialog(const FileDialogRequest& r, FileDialogKind kind) {
    QPointer<FileDialog> dialog = new FileDialog(dialogOwner(), r, kind);
    const bool accepted = execKeptAbove(*dialog) == QDialog::Accepted && dialog && !dialog->selectedFiles().isEmpty();
    QString chosen = accepted ? dialog->selectedFiles().first() : QString();
    delete dialog.data();
    if (!accepted)
        return std::nullopt;
    if (kind == FileDialogKind::Save)
        chosen = withDefaultExtension(chosen, r.defaultExt);
    return chosen;
}

std::optional<QString> QtServices::showOpenDialog(const FileDialogRequest& request) {
    return runFileDialog(request, FileDialogKind::Open);
}

std::optional<QString> QtServices::showSaveDialog(const FileDialogRequest& request) {
    return runFileDialog(request, FileDialogKind::Save);
}

std::optional<PrintChoice> QtServices::showPrintDialog(const PrintDialogRequest& request) {
    const bool hasSelection = request.hasSelection;
    // Shown with no printer installed as well: it offers printing to a PDF file.
    auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    catchWriteSignals();  // the print support has just ignored SIGPIPE
    if (!request.outputFile.isEmpty()) {
        // Print to File's box shows the printer's file; a ".pdf" name makes a PDF
        // printer of it, so the default printer, if any, is chosen again.
        const QPrinter::OutputFormat format = printer->outputFormat();
        printer->setOutputFileName(request.outputFile);
        printer->setOutputFormat(format);
    }
    QPointer<QPrintDialog> dialog = new QPrintDialog(printer.get(), dialogOwner());
    QAbstractPrintDialog::PrintDialogOptions options = dialog->options();
    options.setFlag(QAbstractPrintDialog::PrintSelection, hasSelection);
    options.setFlag(QAbstractPrintDialog::PrintPageRange, false);
    dialog->setOptions(options);
    if (hasSelection)
        printer->setPrintRange(QPrinter::Selection);
    const bool accepted = execKeptAbove(*dialog) == QDialog::Accepted && dialog;
    delete dialog.data();
    if (!accepted)
        return std::nullopt;
    PrintChoice choice;
    choice.selectionOnly = printer->printRange() == QPrinter::Selection;
    choice.printer = printer;
    return choice;
}

std::shared_ptr<QPrinter> QtServices::defaultPrinter() {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    catchWriteSignals();  // the print support has just ignored SIGPIPE
    if (info.isNull())
        return nullptr;
    return std::make_shared<QPrinter>(info, QPrinter::HighResolution);
}

void QtServices::openUrl(const QString& address) {
    if (!isWebAddress(address))
        return;
    QDesktopServices::openUrl(QUrl(address, QUrl::StrictMode));
}

void QtServices::clearClipboard() {
    if (QClipboard* cb = QGuiApplication::clipboard())
        cb->clear();
}

void QtServices::clearSelection() {
    QClipboard* cb = QGuiApplication::clipboard();
    if (cb && cb->supportsSelection() && cb->ownsSelection())
        cb->clear(QClipboard::Selection);
}

QDate QtServices::today() {
    return QDate::currentDate();
}

QDateTime QtServices::now() {
    return QDateTime::currentDateTime();
}

void QtServices::randomize() {
    generator().seed(quint32(QDateTime::currentMSecsSinceEpoch()));
}

float QtServices::rnd() {
    // 24 random bits: every value is exact in single precision and below 1.
    return float(generator().bounded(1u << 24)) / float(1u << 24);
}

QString instanceLockPath() {
    return settingsFolder() + QLatin1Char('/') + appExeName() + QStringLiteral(".lock");
}

bool QtServices::previousInstance() {
    static InstanceLock lock;  // held until the process ends
    if (lock.isHeld())
        return false;
    makePrivateFolder(QFile::encodeName(settingsFolder()));
    // Only a lock that another copy holds refuses the start; a lock file that cannot be
    // had at all says nothing about other copies.
    return lock.tryLock(QFile::encodeName(instanceLockPath())) == InstanceLock::Result::HeldElsewhere;
}

void QtServices::runModal(QWidget& window) {
    QPointer<QWidget> guard(&window);
    const KeptAboveWhileModal above(window);
    window.setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    auto* form = qobject_cast<Form*>(&window);
    if (form)
        QObject::connect(form, &Form::hiddenOrUnloaded, &loop, &QEventLoop::quit);
    QObject::connect(&window, &QObject::destroyed, &loop, &QEventLoop::quit);
    window.show();
    window.raise();
    window.activateWindow();
    if (guard && guard->isVisible())
        loop.exec();
    if (guard)
        guard->setWindowModality(Qt::NonModal);
}

void QtServices::endProgram() {
    QCoreApplication::exit(0);
}

QString QtServices::programFolder() {
    return QCoreApplication::applicationDirPath();
}

} // namespace vb
