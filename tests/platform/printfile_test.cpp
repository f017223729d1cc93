#include "platform/printfile.h"
#include "platform/processsetup.h"
#include "platform/richtextbox.h"
#include "support/child_process.h"
#include "support/files.h"
#include "support/modal.h"
#include "support/scripted_services.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTimer>
#include <QTemporaryDir>

namespace {

// Files may grow to this many bytes on the "full disk"; a printed report is larger.
constexpr rlim_t FullDiskLimit = 2048;

const struct {
    const char* label;
    bool (*print)(const vb::RichTextBox&);
} PrintPaths[] = {{"print dialog", vb::printWithDialog}, {"default printer", vb::printToDefaultPrinter}};

class PrintToFile : public FormsTest {
protected:
    void SetUp() override {
        FormsTest::SetUp();
        for (int i = 0; i < 40; ++i)
            box.setSelText(QStringLiteral("Line %1 of the report\r\n").arg(i));
    }
    // Everything in the folder printed into, hidden files included.
    QStringList files() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden); }

    vb::RichTextBox box;
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("report.pdf"));
};

} // namespace

// Printing to a file on a full disk (a file-size limit in a child that starts as
// the program does) keeps the old file byte for byte, leaves no temporary file
// and tells the user; the program lives on.
TEST_F(PrintToFile, AFullDiskKeepsTheOldFileAndTellsTheUser) {
    const QByteArray old = "%PDF-1.4\n% the old report\n%%EOF\n";
    for (const auto& path : PrintPaths) {
        writeRaw(target, old);
        sv.printFiles = {target};
        const int code = runInChild([&] {
            vb::prepareProcess();
            limitFileSize(FullDiskLimit);
            if (path.print(box))
                return 1;
            if (sv.messages.size() != 1 || sv.messages[0].icon != vb::MsgIcon::Critical)
                return 2;
            return sv.messages[0].text.startsWith(QStringLiteral("The report could not be printed to ") + target +
                                                  QStringLiteral(".\r"))
                       ? 0
                       : 3;
        });
        EXPECT_EQ(code, 0) << path.label;
        EXPECT_EQ(contents(target), old) << path.label;
        EXPECT_EQ(files(), QStringList{QStringLiteral("report.pdf")}) << path.label;
    }
}

// The PDF is painted into memory first: where it cannot be made whole there
// (its size over the file-size limit), that is what the user is told, not a full
// disk, which nothing has touched then.
TEST_F(PrintToFile, APdfThatCannotBeMadeInMemoryIsToldWithItsCause) {
    writeRaw(target, "old");
    for (const auto& path : PrintPaths) {
        sv.printFiles = {target};
        const int code = runInChild([&] {
            vb::prepareProcess();
            limitFileSize(FullDiskLimit);
            if (path.print(box) || sv.messages.size() != 1)
                return 1;
            const QString& told = sv.messages[0].text;
            if (told.contains(QStringLiteral("disk")))
                return 2;
            return told.contains(QStringLiteral("file-size limit")) ? 0 : 3;
        });
        EXPECT_EQ(code, 0) << path.label << " (1: printed or not told once, 2: told of a disk, 3: not of the limit)";
        EXPECT_EQ(contents(target), QByteArray("old")) << path.label;
    }
}

TEST_F(PrintToFile, APrintReplacesTheOldFileWholeAndKeepsItsPermissions) {
    const QFile::Permissions owner = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
    for (const auto& path : PrintPaths) {
        writeRaw(target, "old");
        ASSERT_TRUE(QFile::setPermissions(target, owner));
        sv.printFiles = {target};
        EXPECT_TRUE(path.print(box)) << path.label;
        const QByteArray pdf = contents(target);
        EXPECT_TRUE(pdf.startsWith("%PDF-")) << path.label;
        EXPECT_TRUE(pdf.endsWith("%%EOF\n")) << path.label;
        EXPECT_GT(pdf.size(), qsizetype(FullDiskLimit)) << path.label;
        const QFile::Permissions user = QFile::ReadUser | QFile::WriteUser | QFile::ExeUser;
        EXPECT_EQ(QFile::permissions(target) & ~user, owner) << path.label;
        EXPECT_EQ(files(), QStringList{QStringLiteral("report.pdf")}) << path.label;
    }
    EXPECT_TRUE(sv.messages.empty()) << sv.messageTexts().join(QLatin1Char('|')).toStdString();
}

TEST_F(PrintToFile, AFolderThatIsMissingIsTold) {
    const QString missing = dir.filePath(QStringLiteral("gone/report.pdf"));
    sv.printFiles = {missing};
    EXPECT_FALSE(vb::printWithDialog(box));
    ASSERT_EQ(sv.messages.size(), 1u);
    EXPECT_EQ(sv.messages[0].icon, vb::MsgIcon::Critical);
    EXPECT_TRUE(sv.messages[0].text.startsWith(QStringLiteral("The report could not be printed to ") + missing));
    EXPECT_TRUE(files().isEmpty());
}

// A printed PDF counts as whole; losing, adding or cutting any bytes is seen.
TEST_F(PrintToFile, OnlyAnUndamagedPdfCountsAsWhole) {
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(target);
    ASSERT_TRUE(box.printTo(printer, false));
    const QByteArray pdf = contents(target);
    ASSERT_TRUE(vb::isWholePdf(pdf));

    const qsizetype xref = pdf.lastIndexOf("\nxref\n") + 1;
    ASSERT_GT(xref, 100);
    const struct {
        const char* label;
        QByteArray bytes;
    } damaged[] = {
        {"empty", QByteArray()},
        {"cut at the size limit", pdf.first(FullDiskLimit)},
        {"cut before the end mark", pdf.first(pdf.size() - 6)},
        {"cut inside the table", pdf.first(xref + 40)},
        {"a byte lost in the first object", QByteArray(pdf).remove(20, 1)},
        {"a byte lost in the middle", QByteArray(pdf).remove(pdf.size() / 2, 1)},
        {"a byte lost before the table", QByteArray(pdf).remove(xref - 2, 1)},
        {"a byte added in the middle", QByteArray(pdf).insert(pdf.size() / 2, 'x')},
        {"a block written twice", pdf.first(xref / 2) + pdf.sliced(xref / 2 - 512)},
    };
    for (const auto& d : damaged)
        EXPECT_FALSE(vb::isWholePdf(d.bytes)) << d.label;
}

// With no printer installed, a print with a dialog still offers the real dialog
// (whose "Print to File" is the way to a PDF); a print without one says why it cannot.
TEST_F(PrintToFile, WithoutAPrinterOnlyThePrintWithoutADialogIsRefused) {
    SCOPED_TRACE(QPrinterInfo::availablePrinters().isEmpty() ? "no printer installed" : "a printer installed");
    // The scripted services with the real print dialog, which a refusal would skip.
    struct RealPrintDialog : ScriptedServices {
        std::optional<vb::PrintChoice> showPrintDialog(const vb::PrintDialogRequest& request) override {
            return vb::QtServices().showPrintDialog(request);
        }
    } services;
    services.hasDefaultPrinter = false;
    vb::setServices(&services);
    const struct {
        const char* label;
        bool (*print)(const vb::RichTextBox&);
        bool dialogShown;
        QStringList told;
    } rows[] = {
        {"print dialog", vb::printWithDialog, true, {}},
        {"default printer", vb::printToDefaultPrinter, false,
         {QStringLiteral("No printer is installed, so the report cannot be printed.")}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.label);
        services.messages.clear();
        bool printed = true, dialogShown = false;
        withModalDialog([&] { printed = row.print(box); },
                        [&](QDialog& dialog) {
                            dialogShown = qobject_cast<QPrintDialog*>(&dialog) != nullptr;
                            dialog.reject();
                        });
        EXPECT_FALSE(printed);  // cancelled or refused
        EXPECT_EQ(dialogShown, row.dialogShown);
        EXPECT_EQ(services.messageTexts(), row.told);
    }
}

// The real print dialog is shown whether or not a printer is installed.
TEST_F(PrintToFile, ThePrintDialogIsShownWithOrWithoutAPrinter) {
    SCOPED_TRACE(QPrinterInfo::availablePrinters().isEmpty() ? "no printer installed" : "a printer installed");
    bool printDialogShown = false;
    QTimer poll;
    // Cancels the dialog once it is up.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (QWidget* m = QApplication::activeModalWidget()) {
            printDialogShown = qobject_cast<QPrintDialog*>(m) != nullptr;
            if (auto* dialog = qobject_cast<QDialog*>(m))
                dialog->reject();
        }
    });
    poll.start(10);
    vb::QtServices real;
    EXPECT_FALSE(real.printDialog(false).has_value());
    poll.stop();
    EXPECT_TRUE(printDialogShown);
    EXPECT_TRUE(sv.messages.empty()) << sv.messageTexts().join(QLatin1Char('|')).toStdString();
}
