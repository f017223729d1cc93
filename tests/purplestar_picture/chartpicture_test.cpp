#include "purplestar/display/chartpicture.h"
#include "platform/processsetup.h"
#include "support/child_process.h"
#include "support/scripted_services.h"
#include "support/syscall_trace.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace modPurpleStarAstrologySaveForm;

namespace {

class ChartPicture : public FormsTest {
protected:
    void SetUp() override {
        FormsTest::SetUp();
        folder = sv.tempPath(QStringLiteral("Charts"));
        QDir().mkpath(folder);
        picture = QImage(40, 30, QImage::Format_RGB32);
        picture.fill(QColor(120, 40, 200));
    }
    void touch(const QString& name) {
        QFile f(folder + QLatin1Char('/') + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("taken");
    }
    QStringList entries() const { return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System); }
    // What the user sees in the folder: every name that is not hidden.
    QStringList visibleEntries() const { return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot); }
    // Exports image as "Anna.jpg" in a child that sets the signal up as the program does
    // and may write files of at most limit bytes: 0 when the export failed and said so.
    int exportOverLimit(const QImage& image, rlim_t limit) {
        return runInChild([&] {
            vb::prepareProcess();
            limitFileSize(limit);
            const SaveOutcome out = SaveChartPicture(image, folder + QStringLiteral("/Anna.jpg"));
            if (!out.path.isEmpty())
                return 1;
            return sv.messageTexts() == QStringList{QStringLiteral("The chart picture could not be saved.")} ? 0 : 2;
        });
    }
    QString folder;
    QImage picture;
};

} // namespace

TEST_F(ChartPicture, RequestedNamesAndTheirFiles) {
    struct { const char* chosen; const char* saved; } rows[] = {
        {"Anna", "Anna.jpg"},      {"Anna.jpeg", "Anna.jpg"},  {"Anna.JPG", "Anna.jpg"},
        {"My.Chart.jpg", "My.jpg"}, {"Chart.bmp", "Chart.jpg"},
    };
    for (auto r : rows) {
        SaveOutcome out = SaveChartPicture(picture, folder + QLatin1Char('/') + QString::fromLatin1(r.chosen));
        EXPECT_EQ(out.requestedFile, QString::fromLatin1(r.saved)) << r.chosen;
        EXPECT_EQ(out.folder, folder);
        EXPECT_EQ(out.path, folder + QLatin1Char('/') + QString::fromLatin1(r.saved)) << r.chosen;
        QImageReader reader(out.path);
        EXPECT_EQ(reader.format(), QByteArray("jpeg"));
        EXPECT_EQ(reader.size(), picture.size());
        QFile::remove(out.path);
    }
    EXPECT_TRUE(entries().isEmpty()) << entries().join(QLatin1Char(' ')).toStdString();  // no BMP left behind
    EXPECT_TRUE(sv.messages.empty());
}

TEST_F(ChartPicture, CopyNumbersNeverOverwrite) {
    touch(QStringLiteral("Anna.jpg"));
    touch(QStringLiteral("Anna.bmp"));  // a user's own BMP of that name stays untouched
    SaveOutcome first = SaveChartPicture(picture, folder + QStringLiteral("/Anna.jpg"));
    SaveOutcome second = SaveChartPicture(picture, folder + QStringLiteral("/Anna.jpg"));
    EXPECT_EQ(first.requestedFile, QStringLiteral("Anna.jpg"));
    EXPECT_EQ(first.path, folder + QStringLiteral("/Anna_001.jpg"));
    EXPECT_EQ(second.path, folder + QStringLiteral("/Anna_002.jpg"));
    QFile bmp(folder + QStringLiteral("/Anna.bmp"));
    ASSERT_TRUE(bmp.open(QIODevice::ReadOnly));
    EXPECT_EQ(bmp.readAll(), QByteArray("taken"));
    QFile jpg(folder + QStringLiteral("/Anna.jpg"));
    ASSERT_TRUE(jpg.open(QIODevice::ReadOnly));
    EXPECT_EQ(jpg.readAll(), QByteArray("taken"));
}

TEST_F(ChartPicture, AFolderOfThatNameCountsAsTaken) {
    QDir().mkpath(folder + QStringLiteral("/Anna.jpg"));
    EXPECT_EQ(SaveChartPicture(picture, folder + QStringLiteral("/Anna.jpg")).path, folder + QStringLiteral("/Anna_001.jpg"));
}

TEST_F(ChartPicture, DotInFolderNameDoesNotCutIt) {
    const QString dotted = sv.tempPath(QStringLiteral("anna.lee"));
    QDir().mkpath(dotted);
    SaveOutcome out = SaveChartPicture(picture, dotted + QStringLiteral("/Chart.jpg"));
    EXPECT_EQ(out.path, dotted + QStringLiteral("/Chart.jpg"));
    EXPECT_EQ(out.folder, dotted);
}

TEST_F(ChartPicture, LastCopyNumberAndTheFullCase) {
    touch(QStringLiteral("Anna.jpg"));
    for (int n = 1; n <= 998; ++n)
        touch(QStringLiteral("Anna_%1.jpg").arg(n, 3, 10, QLatin1Char('0')));
    EXPECT_EQ(SaveChartPicture(picture, folder + QStringLiteral("/Anna.jpg")).path, folder + QStringLiteral("/Anna_999.jpg"));
    EXPECT_TRUE(sv.messages.empty());
    const int before = int(entries().size());
    SaveOutcome full = SaveChartPicture(picture, folder + QStringLiteral("/Anna.jpg"));
    EXPECT_TRUE(full.path.isEmpty());
    ASSERT_EQ(sv.messages.size(), 1u);
    EXPECT_EQ(sv.messages[0].text, QStringLiteral("There are too many Copies of this file  Anna.jpg"));
    EXPECT_EQ(sv.messages[0].title, QStringLiteral(" UNABLE  TO  CREATE  NEW  FILE") + QStringLiteral("Anna.jpg"));
    EXPECT_EQ(sv.messages[0].icon, vb::MsgIcon::Critical);
    EXPECT_EQ(int(entries().size()), before);
}

TEST_F(ChartPicture, NameWithoutFolderGoesToTheProgramFolderUnderTheDate) {
    sv.todayValue = QDate(2026, 3, 9);
    const QString expected = sv.programFolder() + QStringLiteral("/20260309.jpg");
    EXPECT_EQ(MakeUniqueFileName(QString(), QString()), expected);
    EXPECT_EQ(MakeTimeStamp(false, QDateTime(QDate(2026, 3, 9), QTime(7, 5, 4, 32))), QStringLiteral("20260309070504032"));
    EXPECT_EQ(MakeTimeStamp(true, QDateTime(QDate(2026, 3, 9), QTime(7, 5, 4, 32))), QStringLiteral("20260309"));
    QString f = QStringLiteral("keep"), n = QStringLiteral("keep");
    SplitFolderAndFile(QStringLiteral("Anna.jpg"), f, n);
    EXPECT_EQ(f, QStringLiteral("keep"));
    EXPECT_EQ(n, QStringLiteral("keep"));
    SplitFolderAndFile(QStringLiteral("/Anna.jpg"), f, n);
    EXPECT_EQ(f, QStringLiteral("/"));
    EXPECT_EQ(n, QStringLiteral("Anna.jpg"));
    SplitFolderAndFile(QStringLiteral("/home/anna.lee/Chart.jpg"), f, n);
    EXPECT_EQ(f, QStringLiteral("/home/anna.lee"));
    EXPECT_EQ(n, QStringLiteral("Chart.jpg"));
}

namespace {

// A picture of the chart window's size, whose BMP (1.6 MB) is far larger than a
// limit of a few hundred kilobytes; and a tiny one whose BMP is smaller than its
// JPEG, so that a limit between the two stops the JPEG's write.
QImage chartSizedPicture() {
    QImage p(961, 578, QImage::Format_RGB32);
    for (int y = 0; y < p.height(); ++y)
        for (int x = 0; x < p.width(); ++x)
            p.setPixel(x, y, qRgb(x % 256, y % 256, (x * y) % 256));
    return p;
}

QImage tinyPicture() {
    QImage p(4, 4, QImage::Format_RGB32);
    p.fill(QColor(120, 40, 200));
    return p;
}

struct LimitCase {
    const char* stage;
    QImage (*picture)();
    rlim_t limit;
};
const LimitCase limitCases[] = {
    {"while writing the bitmap", chartSizedPicture, 200000},
    {"while writing the JPEG", tinyPicture, 300},
};

extern "C" void stopHere(int) {
    raise(SIGSTOP);
}

} // namespace

// The export stopped dead at the first write past a limit, the moment a crash or a
// kill -9 would end it: neither then nor after the kill does anything stand under
// a name the user sees, and the next export takes the chosen name.
TEST_F(ChartPicture, KilledPartWayLeavesNoPictureUnderTheChosenName) {
    for (const LimitCase& c : limitCases) {
        SCOPED_TRACE(c.stage);
        const QImage image = c.picture();
        std::fflush(nullptr);
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            alarm(60);
            std::signal(SIGXFSZ, stopHere);
            limitFileSize(c.limit);
            SaveChartPicture(image, folder + QStringLiteral("/Anna.jpg"));
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, WUNTRACED), pid);
        const bool stopped = WIFSTOPPED(status);
        EXPECT_TRUE(stopped) << "the export ended before the limit";
        EXPECT_TRUE(visibleEntries().isEmpty()) << visibleEntries().join(QLatin1Char(' ')).toStdString();
        kill(pid, SIGKILL);
        if (stopped) {
            ASSERT_EQ(waitpid(pid, &status, 0), pid);
        }
        EXPECT_TRUE(visibleEntries().isEmpty()) << visibleEntries().join(QLatin1Char(' ')).toStdString();
        // What a kill leaves, if anything, is hidden and the export's own: its BMP
        // or the picture's temporary.
        for (const QString& left : entries())
            EXPECT_TRUE(left.startsWith(QStringLiteral(".chart-")) || left.startsWith(QStringLiteral(".Anna.jpg.save-")))
                << left.toStdString();

        const SaveOutcome next = SaveChartPicture(image, folder + QStringLiteral("/Anna.jpg"));
        EXPECT_EQ(next.path, folder + QStringLiteral("/Anna.jpg"));
        EXPECT_EQ(QImageReader(next.path).size(), image.size());
        EXPECT_TRUE(sv.messages.empty());
        for (const QString& name : entries())
            QFile::remove(folder + QLatin1Char('/') + name);
    }
}

// Over a file-size limit, with the signal set up as the program sets it at its
// start, the export fails as told: the process lives on, says so, and leaves no
// file under the chosen name and no temporary.
TEST_F(ChartPicture, OverTheFileSizeLimitTheExportFailsAndTells) {
    for (const LimitCase& c : limitCases) {
        SCOPED_TRACE(c.stage);
        EXPECT_EQ(exportOverLimit(c.picture(), c.limit), 0);
        EXPECT_TRUE(entries().isEmpty()) << entries().join(QLatin1Char(' ')).toStdString();
    }
}

// Traced at every system call: the picture's temporaries (its BMP and JPEG) are
// the user's alone (0600) while they take data, so nobody else can open them to
// read it; the picture gets a new file's permissions.
TEST_F(ChartPicture, TemporariesStayPrivateUntilWhole) {
    TemporaryPrivacy privacy(folder, QStringLiteral("Anna.jpg"));
    std::string why;
    const int code = runTraced(
        [&] {
            ::umask(022);
            return SaveChartPicture(picture, folder + QStringLiteral("/Anna.jpg")).path.isEmpty() ? 1 : 0;
        },
        std::ref(privacy), why);
    if (code == -2)
        GTEST_SKIP() << why;
    EXPECT_EQ(code, 0);
    EXPECT_GT(privacy.dataWrites, 1);  // the BMP and the JPEG
    EXPECT_TRUE(privacy.exposed.isEmpty()) << privacy.exposed.join(QLatin1Char(' ')).toStdString();
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(folder + QStringLiteral("/Anna.jpg")).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0644u);
    EXPECT_EQ(entries(), QStringList{QStringLiteral("Anna.jpg")});
}

// A name of 255 bytes, the longest a folder takes, is saved under that name; once
// taken, its copies lose the stem's last whole characters (graphemes) so that the
// copy name fits too, and the file first saved stays as it was.
TEST_F(ChartPicture, TheLongestNameIsSaved) {
    const QString eAcute = QStringLiteral("e\u0301");              // one grapheme, 3 bytes
    const QString galaxy = QString::fromUcs4(U"\U0001F30C", 1);  // a surrogate pair, 4 bytes
    struct Row {
        const char* what;
        QString stem;  // 251 bytes
        QString kept;  // the stem's longest start that leaves 8 bytes for "_NNN.jpg"
    };
    const Row rows[] = {
        {"ASCII", QString(251, QLatin1Char('n')), QString(247, QLatin1Char('n'))},
        {"two-byte letters", QString(125, QChar(0xE9)) + QLatin1Char('n'), QString(123, QChar(0xE9))},
        {"combining marks", eAcute.repeated(83) + QStringLiteral("nn"), eAcute.repeated(82)},
        {"four-byte letters", galaxy.repeated(62) + QStringLiteral("nnn"), galaxy.repeated(61)},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        const QString name = r.stem + QStringLiteral(".jpg");
        ASSERT_EQ(QFile::encodeName(name).size(), 255);
        const SaveOutcome out = SaveChartPicture(picture, folder + QLatin1Char('/') + name);
        EXPECT_EQ(out.path, folder + QLatin1Char('/') + name);
        EXPECT_EQ(QImageReader(out.path).size(), picture.size());
        QFile first(out.path);
        ASSERT_TRUE(first.open(QIODevice::ReadOnly));
        const QByteArray firstBytes = first.readAll();
        first.close();

        QStringList copies;
        for (int n = 1; n <= 2; ++n) {
            const QString copy = r.kept + QStringLiteral("_%1.jpg").arg(n, 3, 10, QLatin1Char('0'));
            const SaveOutcome again = SaveChartPicture(picture, folder + QLatin1Char('/') + name);
            EXPECT_EQ(again.requestedFile, name);
            EXPECT_EQ(again.path.toStdString(), (folder + QLatin1Char('/') + copy).toStdString());
            EXPECT_LE(QFile::encodeName(QFileInfo(again.path).fileName()).size(), 255);
            EXPECT_EQ(QImageReader(again.path).size(), picture.size()) << n;
            copies << copy;
        }
        EXPECT_TRUE(sv.messages.empty()) << sv.messageTexts().join(QLatin1Char('|')).toStdString();
        ASSERT_TRUE(first.open(QIODevice::ReadOnly));
        EXPECT_EQ(first.readAll(), firstBytes);
        first.close();
        QStringList expected = copies << name;
        expected.sort();
        QStringList left = entries();  // no temporaries
        left.sort();
        EXPECT_EQ(left.join(QLatin1Char('|')).toStdString(), expected.join(QLatin1Char('|')).toStdString());
        for (const QString& f : entries())
            QFile::remove(folder + QLatin1Char('/') + f);
        sv.messages.clear();
    }
}

// The picture's name is taken by the time its save commits, and so is every
// copy number: the save is given up before the user is told that there are too
// many copies, so that no temporary stands beside the picture while that box
// waits for the user, and a logout then ends the program at once.
TEST_F(ChartPicture, AllCopyNumbersTakenAtTheCommitAreToldWithTheSaveGivenUp) {
    int report[2];
    ASSERT_EQ(::pipe(report), 0);
    bool taken = false;
    std::string why;
    const int code = runTraced(
        [&] {
            ::close(report[0]);
            sv.messageScripts.push_back([&](const vb::MessageBoxRequest& box) {
                // What the folder holds at the box; then a logout.
                const QByteArray seen = (QStringList{box.text} << entries()).join(QLatin1Char('|')).toUtf8() + '\n';
                (void)!::write(report[1], seen.constData(), size_t(seen.size()));
                ::raise(SIGTERM);
                (void)!::write(report[1], "held\n", 5);  // still here: the request waits
            });
            SaveChartPicture(picture, folder + QStringLiteral("/Anna.jpg"));
            return 0;
        },
        [&](const TracedCall& call) {
            if (taken || !QFileInfo(call.writtenFile()).fileName().startsWith(QStringLiteral(".Anna.jpg.save-")))
                return;
            taken = true;
            touch(QStringLiteral("Anna.jpg"));
            for (int n = 1; n <= 999; ++n)
                touch(QStringLiteral("Anna_%1.jpg").arg(n, 3, 10, QLatin1Char('0')));
        },
        why);
    ::close(report[1]);
    QByteArray told;
    char buffer[65536];
    for (ssize_t n; (n = ::read(report[0], buffer, sizeof buffer)) > 0;)
        told.append(buffer, n);
    ::close(report[0]);
    if (code == -2)
        GTEST_SKIP() << why;
    ASSERT_TRUE(taken) << "the picture's save never wrote into its temporary";
    const QList<QByteArray> lines = told.split('\n');
    ASSERT_FALSE(lines.isEmpty());
    const QStringList atTheBox = QString::fromUtf8(lines[0]).split(QLatin1Char('|'));
    EXPECT_EQ(atTheBox.value(0), QStringLiteral("There are too many Copies of this file  Anna.jpg"));
    QStringList hidden;
    for (const QString& name : atTheBox.mid(1))
        if (name.startsWith(QLatin1Char('.')))
            hidden << name;
    EXPECT_TRUE(hidden.isEmpty()) << "at the box: " << hidden.join(QLatin1Char(' ')).toStdString();
    EXPECT_FALSE(told.contains("held")) << "a logout at the box waited";
    EXPECT_EQ(code, -1) << "the program did not end by the logout";
    EXPECT_EQ(entries().size(), 1000);
}
