/*
 * Each scripted call records its request, then takes the front of its answer queue, or a fixed
 * default when that queue is empty. Printers are PDF printers writing into the fixture's temporary
 * folder unless printFiles queues a path. FormsTest installs the services and points the INI
 * settings store into that folder in SetUp; TearDown unloads every window, flushes deferred
 * deletes and pending events, then uninstalls the services.
 */
#include "support/scripted_services.h"
#include "platform/forms.h"

#include <QCoreApplication>
#include <QPrinter>
#include <QSettings>

namespace {
// The next queued dialog answer: a path, or Cancel when none is queued.
std::optional<QString> takeAnswer(std::deque<std::optional<QString>>& queue, const QString& defaultExt) {
    if (queue.empty())
        return std::nullopt;
    // A queued nullopt means Cancel; it is still popped, so the next answer lines up with the next
    // dialog.
    const bool cancelled = !queue.front().has_value();
    const QString path = cancelled ? QString() : queue.front().value();
    queue.pop_front();
    if (cancelled)
        return std::nullopt;
    // Open dialogs pass an empty extension here; save dialogs pass their request's defaultExt.
    return vb::withDefaultExtension(path, defaultExt);
}
} // namespace

ScriptedServices::ScriptedServices() = default;
ScriptedServices::~ScriptedServices() = default;

QString ScriptedServices::tempPath(const QString& name) const {
    return dir_.filePath(name);
}

QStringList ScriptedServices::messageTexts() const {
    QStringList out;
    for (const auto& m : messages)
        out << m.text;
    return out;
}

vb::MsgResult ScriptedServices::messageBox(const vb::MessageBoxRequest& request) {
    messages.push_back(request);
    if (!messageScripts.empty()) {
        auto script = messageScripts.front();
        messageScripts.pop_front();
        // The script runs before an answer is taken, so it acts while the box counts as shown, and
        // it may queue that answer itself.
        script(request);
    }
    if (!messageAnswers.empty()) {
        vb::MsgResult r = messageAnswers.front();
        messageAnswers.pop_front();
        return r;
    }
    return request.buttons == vb::MsgButtons::YesNo || request.buttons == vb::MsgButtons::YesNoCancel
               ? vb::MsgResult::No
               : vb::MsgResult::OK;
}

std::optional<QString> ScriptedServices::showOpenDialog(const vb::FileDialogRequest& request) {
    openRequests.push_back(request);
    return takeAnswer(openAnswers, QString());
}

std::optional<QString> ScriptedServices::showSaveDialog(const vb::FileDialogRequest& request) {
    saveRequests.push_back(request);
    return takeAnswer(saveAnswers, request.defaultExt);
}

std::shared_ptr<QPrinter> ScriptedServices::pdfPrinter() {
    auto printer = std::make_shared<QPrinter>(QPrinter::ScreenResolution);
    // The counter advances on every call, even when a queued file is used, so default names follow
    // the call count: print-1.pdf, print-2.pdf, and so on.
    QString file = tempPath(QStringLiteral("print-%1.pdf").arg(++printerCount_));
    if (!printFiles.empty()) {
        file = printFiles.front();
        printFiles.pop_front();
    }
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(file);
    printedFiles.push_back(file);
    return printer;
}

std::optional<vb::PrintChoice> ScriptedServices::showPrintDialog(const vb::PrintDialogRequest& request) {
    ++printDialogs;
    printRequests.push_back(request);
    bool print = true;
    if (!printDialogAnswers.empty()) {
        print = printDialogAnswers.front();
        printDialogAnswers.pop_front();
    }
    if (!print)
        return std::nullopt;
    vb::PrintChoice c;
    c.printer = pdfPrinter();
    // Selection-only printing needs both a request that offers a selection and printSelectionOnly.
    c.selectionOnly = request.hasSelection && printSelectionOnly;
    return c;
}

std::shared_ptr<QPrinter> ScriptedServices::defaultPrinter() {
    if (!hasDefaultPrinter)
        return nullptr;
    return pdfPrinter();
}

void ScriptedServices::openUrl(const QString& address) {
    if (vb::isWebAddress(address))
        openedUrls.push_back(address);
}

void ScriptedServices::clearClipboard() {
    ++clipboardClears;
}

void ScriptedServices::clearSelection() {
    ++selectionClears;
}

QDate ScriptedServices::today() {
    return todayValue;
}

QDateTime ScriptedServices::now() {
    // now() is noon of todayValue, so times derived from it stay on the same day.
    return QDateTime(todayValue, QTime(12, 0));
}

float ScriptedServices::rnd() {
    if (randomValues.empty())
        return 0.0f;
    float r = randomValues.front();
    randomValues.pop_front();
    return r;
}

bool ScriptedServices::previousInstance() {
    return anotherCopyRunning;
}

void ScriptedServices::runModal(QWidget& window) {
    ++modalRuns;
    // The window is only shown, not run in a loop, so runModal returns right after the script.
    window.show();
    if (!modalScripts.empty()) {
        auto script = modalScripts.front();
        modalScripts.pop_front();
        script(window);
    }
}

void ScriptedServices::endProgram() {
    ++programEnds;
}

QString ScriptedServices::programFolder() {
    return QCoreApplication::applicationDirPath();
}

void FormsTest::SetUp() {
    vb::setServices(&sv);
    // Settings land under the fixture's temporary folder, which goes away with the services
    // object.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, sv.tempPath(QStringLiteral("settings")));
}

void FormsTest::TearDown() {
    vb::Forms::resetForTests();
    // Objects queued for deletion are destroyed now, while sv is still installed; other pending
    // events run after.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    vb::setServices(nullptr);
}

bool FormsTest::isLoaded(const QWidget* w) {
    for (const vb::Form* f : vb::Forms::loaded())
        if (f == w)
            return true;
    return false;
}
