#pragma once
// Reads an RTF file back with Debian's unrtf, as a word processor would.

#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <gtest/gtest.h>

// unrtf's rendering of path ("--text" or "--html"); fails the test when unrtf is
// missing or cannot read the file.
inline QString readBackWithUnrtf(const QString& path, const char* mode) {
    const QString unrtf = QStandardPaths::findExecutable(QStringLiteral("unrtf"));
    EXPECT_FALSE(unrtf.isEmpty()) << "unrtf is not installed; scripts/install-deps installs it";
    if (unrtf.isEmpty())
        return QString();
    QProcess p;
    p.start(unrtf, {QString::fromLatin1(mode), path});
    EXPECT_TRUE(p.waitForFinished(20000));
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return QString::fromUtf8(p.readAllStandardOutput());
}
