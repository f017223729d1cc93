#pragma once
// Scripted stand-ins for everything that waits for a person or leaves the process.
// A test fixture installs one per test; the answers are queued, the calls recorded.

#include "platform/services.h"

#include <QTemporaryDir>
#include <deque>
#include <functional>
#include <vector>

namespace vb { class Form; }

class ScriptedServices : public vb::Services {
public:
    ScriptedServices();
    ~ScriptedServices() override;

    // Recorded calls.
    std::vector<vb::MessageBoxRequest> messages;
    std::vector<vb::FileDialogRequest> openRequests, saveRequests;
    std::vector<vb::PrintDialogRequest> printRequests;
    std::vector<QString> openedUrls;
    int clipboardClears = 0;
    int selectionClears = 0;
    int printDialogs = 0;
    int programEnds = 0;
    std::vector<QString> printedFiles;   // PDF files the printers wrote to

    // Answers. Empty queues: message boxes answer OK (No for Yes/No questions),
    // dialogs answer Cancel, the generator answers 0.
    std::deque<vb::MsgResult> messageAnswers;
    std::deque<std::optional<QString>> openAnswers, saveAnswers;
    std::deque<bool> printDialogAnswers;   // true: print; false: Cancel
    bool printSelectionOnly = false;
    // The files the next printers write to ("Print to File"); when none is
    // queued, a new print-N.pdf in the temporary folder.
    std::deque<QString> printFiles;
    bool hasDefaultPrinter = true;
    std::deque<float> randomValues;
    QDate todayValue = QDate(2026, 6, 15);
    bool anotherCopyRunning = false;
    // Runs while a window is shown modally; by default the window is left shown.
    std::deque<std::function<void(QWidget&)>> modalScripts;
    // Runs while a message box is shown, before it is answered.
    std::deque<std::function<void(const vb::MessageBoxRequest&)>> messageScripts;
    int modalRuns = 0;

    QString tempPath(const QString& name) const;
    // Texts of the recorded message boxes.
    QStringList messageTexts() const;

    vb::MsgResult messageBox(const vb::MessageBoxRequest& request) override;
    std::optional<QString> showOpenDialog(const vb::FileDialogRequest& request) override;
    std::optional<QString> showSaveDialog(const vb::FileDialogRequest& request) override;
    std::optional<vb::PrintChoice> showPrintDialog(const vb::PrintDialogRequest& request) override;
    std::shared_ptr<QPrinter> defaultPrinter() override;
    void openUrl(const QString& address) override;
    void clearClipboard() override;
    void clearSelection() override;
    QDate today() override;
    QDateTime now() override;
    void randomize() override {}
    float rnd() override;
    bool previousInstance() override;
    void runModal(QWidget& window) override;
    void endProgram() override;
    QString programFolder() override;

private:
    std::shared_ptr<QPrinter> pdfPrinter();
    QTemporaryDir dir_;
    int printerCount_ = 0;
};

// Installs ScriptedServices, redirects the settings store into a temporary
// folder, and unloads every window after the test.
#include <gtest/gtest.h>
class FormsTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    ScriptedServices sv;
    // Whether w is a loaded window (one that Forms::loaded() lists).
    static bool isLoaded(const QWidget* w);
};
