#include "platform/filedialog.h"
#include "platform/services.h"
#include "support/modal.h"
#include "support/scripted_services.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryDir>

namespace {

// A home of its own (HOME and XDG_CONFIG_HOME) and a working folder inside it
// that no dialog may start in.
class DialogFolder : public FormsTest {
protected:
    void SetUp() override {
        FormsTest::SetUp();
        ASSERT_TRUE(root.isValid());
        for (const char* name : {"HOME", "XDG_CONFIG_HOME"}) {
            saved.push_back({name, qgetenv(name), qEnvironmentVariableIsSet(name)});
        }
        qputenv("HOME", QFile::encodeName(home));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home + QStringLiteral("/.config")));
        savedWorking = QDir::currentPath();
        ASSERT_TRUE(QDir().mkpath(working));
        ASSERT_TRUE(QDir::setCurrent(working));
    }
    void TearDown() override {
        QDir::setCurrent(savedWorking);
        for (const auto& v : saved) {
            if (v.set)
                qputenv(v.name, v.value);
            else
                qunsetenv(v.name);
        }
        FormsTest::TearDown();
    }
    // A new folder under the home.
    QString folder(const QString& name) const {
        const QString path = home + QLatin1Char('/') + name;
        EXPECT_TRUE(QDir().mkpath(path));
        return path;
    }

    QTemporaryDir root;
    const QString home = root.filePath(QStringLiteral("home"));
    const QString working = home + QStringLiteral("/build");
    QString savedWorking;
    struct Saved {
        const char* name;
        QByteArray value;
        bool set;
    };
    std::vector<Saved> saved;
};

enum class Dialog { Open, Save, Print };

// Where each dialog was asked to start, through the seam: the folder of an open
// or save dialog, the folder of Print to File's file.
QString startOf(const ScriptedServices& sv, Dialog d) {
    switch (d) {
    case Dialog::Open: return sv.openRequests.empty() ? QString() : sv.openRequests.back().folder;
    case Dialog::Save: return sv.saveRequests.empty() ? QString() : sv.saveRequests.back().folder;
    case Dialog::Print:
        return sv.printRequests.empty() ? QString() : QFileInfo(sv.printRequests.back().outputFile).path();
    }
    return QString();
}

// Shows dialog d through the seam; the scripted answer is file, or Cancel when empty.
void show(ScriptedServices& sv, Dialog d, const QString& file) {
    const std::optional<QString> answer = file.isEmpty() ? std::nullopt : std::optional<QString>(file);
    switch (d) {
    case Dialog::Open:
        sv.openAnswers.push_back(answer);
        vb::services().openFileDialog(vb::FileDialogRequest{});
        break;
    case Dialog::Save:
        sv.saveAnswers.push_back(answer);
        vb::services().saveFileDialog(vb::FileDialogRequest{});
        break;
    case Dialog::Print:
        sv.printDialogAnswers.push_back(answer.has_value());
        if (answer)
            sv.printFiles.push_back(*answer);
        vb::services().printDialog(false);
        break;
    }
}

constexpr Dialog AllDialogs[] = {Dialog::Open, Dialog::Save, Dialog::Print};
const char* const DialogNames[] = {"open", "save", "print"};

} // namespace

// Before any file is chosen, every dialog starts in the user's documents folder
// (as the user's folder settings name it) or, without one, in the home folder;
// never in the working folder.
TEST_F(DialogFolder, BeforeAnyChoiceEveryDialogStartsInDocumentsOrHome) {
    const QString userDirs = home + QStringLiteral("/.config/user-dirs.dirs");
    const struct {
        const char* label;
        const char* documents;  // made under the home; null: none
        const char* userDirsLine;  // written to the user's folder settings; null: none
        const char* expected;  // under the home; empty: the home itself
    } rows[] = {
        {"no documents folder", nullptr, nullptr, ""},
        {"Documents", "Documents", nullptr, "Documents"},
        {"the documents folder the settings name", "Papers", "XDG_DOCUMENTS_DIR=\"$HOME/Papers\"\n", "Papers"},
        {"a named documents folder that is missing", nullptr, "XDG_DOCUMENTS_DIR=\"$HOME/Gone\"\n", ""},
    };
    folder(QStringLiteral(".config"));
    for (const auto& row : rows) {
        SCOPED_TRACE(row.label);
        for (const char* name : {"Documents", "Papers"})
            QDir(home + QLatin1Char('/') + QLatin1String(name)).removeRecursively();
        QFile::remove(userDirs);
        if (row.documents)
            folder(QString::fromLatin1(row.documents));
        if (row.userDirsLine) {
            QFile f(userDirs);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(row.userDirsLine);
        }
        const QString expected = *row.expected ? home + QLatin1Char('/') + QLatin1String(row.expected) : home;
        for (Dialog d : AllDialogs) {
            show(sv, d, QString());  // Cancel: nothing is chosen
            EXPECT_EQ(startOf(sv, d), expected) << DialogNames[int(d)];
        }
        EXPECT_EQ(sv.printRequests.back().outputFile, expected + QStringLiteral("/print.pdf"));
    }
}

// Every dialog starts in the folder of the file last saved, opened or printed to
// through any dialog; a Cancel changes nothing; a folder that has gone gives way
// to the documents folder.
TEST_F(DialogFolder, EveryDialogStartsInTheFolderOfTheFileLastChosen) {
    const QString documents = folder(QStringLiteral("Documents"));
    const QString a = folder(QStringLiteral("readings")), b = folder(QStringLiteral("old readings")),
                  c = folder(QStringLiteral("printed"));
    const struct {
        const char* label;
        Dialog dialog;
        QString answer;  // empty: Cancel
        QString start;   // expected
    } steps[] = {
        {"the first save", Dialog::Save, a + QStringLiteral("/Anna.nsk"), documents},
        {"an open after a save", Dialog::Open, b + QStringLiteral("/Bob.bir"), a},
        {"a save after an open, cancelled", Dialog::Save, QString(), b},
        {"a print after the cancel, to a file", Dialog::Print, c + QStringLiteral("/report.pdf"), b},
        {"an open after printing to a file", Dialog::Open, QString(), c},
        {"a print after the open, cancelled", Dialog::Print, QString(), c},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.label);
        show(sv, step.dialog, step.answer);
        EXPECT_EQ(startOf(sv, step.dialog), step.start);
    }
    ASSERT_TRUE(QDir(c).removeRecursively());
    for (Dialog d : AllDialogs) {
        show(sv, d, QString());
        EXPECT_EQ(startOf(sv, d), documents) << "after the folder has gone: " << DialogNames[int(d)];
    }
}

// The real dialogs start where they are asked: the open and save dialogs in the
// folder with the name given there, Print to File's box with print.pdf there.
TEST_F(DialogFolder, TheRealDialogsStartInTheFolderOfTheFileLastChosen) {
    const QString documents = folder(QStringLiteral("Documents"));
    const QString charts = folder(QStringLiteral("charts"));
    vb::QtServices real;
    vb::setServices(&real);
    QString shownFolder, shownFile;
    const auto record = [&](QDialog& dialog) {
        auto& files = dynamic_cast<QFileDialog&>(dialog);
        shownFolder = files.directory().absolutePath();
        shownFile = files.selectedFiles().value(0);
    };

    // Before any choice: the documents folder; the chosen file is remembered.
    const QString chosen = charts + QStringLiteral("/Anna.jpg");
    vb::FileDialogRequest picture;
    picture.fileName = QStringLiteral("Anna.jpg");
    std::optional<QString> saved;
    ASSERT_TRUE(withModalDialog([&] { saved = real.saveFileDialog(picture); },
                                [&](QDialog& d) {
                                    record(d);
                                    dynamic_cast<QFileDialog&>(d).selectFile(chosen);
                                    d.accept();
                                }));
    EXPECT_EQ(shownFolder, documents);
    EXPECT_EQ(shownFile, documents + QStringLiteral("/Anna.jpg"));
    EXPECT_EQ(saved, chosen);

    // After it: that file's folder, for the next save with its name, an open and a print.
    ASSERT_TRUE(withModalDialog([&] { real.saveFileDialog(picture); },
                                [&](QDialog& d) {
                                    record(d);
                                    d.reject();
                                }));
    EXPECT_EQ(shownFolder, charts);
    EXPECT_EQ(shownFile, chosen);
    ASSERT_TRUE(withModalDialog([&] { real.openFileDialog(vb::FileDialogRequest{}); },
                                [&](QDialog& d) {
                                    record(d);
                                    d.reject();
                                }));
    EXPECT_EQ(shownFolder, charts);

    SCOPED_TRACE(QPrinterInfo::availablePrinters().isEmpty() ? "no printer installed" : "a printer installed");
    QString printToFile;
    ASSERT_TRUE(withModalDialog([&] { real.printDialog(false); },
                                [&](QDialog& d) {
                                    if (auto* box = d.findChild<QLineEdit*>(QStringLiteral("filename")))
                                        printToFile = box->text();
                                    d.reject();
                                }));
    EXPECT_EQ(printToFile, charts + QStringLiteral("/print.pdf"));
}
