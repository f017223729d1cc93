#include "common/recordfile.h"
#include "platform/savefile.h"
#include "platform/processsetup.h"
#include "support/child_process.h"
#include "support/files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

using Writer = std::function<bool(const QString& path, qsizetype size, QString* error)>;

} // namespace

// A write that fails part-way (files limited to a few bytes, so writes fail with
// EFBIG as on a full disk) keeps the old file, leaves no temporary file and says
// why: for contents that stay in a write buffer as for larger ones.
TEST(SaveFile, AFailedWriteKeepsTheOldBytesAndSaysWhy) {
    const struct {
        const char* label;
        Writer write;
    } writers[] = {
        {"savefile", [](const QString& path, qsizetype size, QString* error) {
             return vb::saveBytes(path, QByteArray(size, 'n'), error);
         }},
        {"record", [](const QString& path, qsizetype size, QString* error) {
             QStringList fields;
             for (qsizetype n = 0; n < size; n += 100)
                 fields << QString(98, QLatin1Char('n'));
             return record::write(path, fields, error);
         }},
    };
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("old.nsk"));
    for (const auto& w : writers) {
        for (qsizetype size : {100, 20000, 300000}) {
            writeRaw(path, "old");
            const int code = runInChild([&] {
                vb::prepareProcess();
                limitFileSize(16);
                QString error;
                if (w.write(path, size, &error))
                    return 1;
                return error.isEmpty() ? 2 : 0;
            });
            EXPECT_EQ(code, 0) << w.label << ' ' << size;
            EXPECT_EQ(contents(path), QByteArray("old")) << w.label << ' ' << size;
            EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("old.nsk")})
                << w.label << ' ' << size;
        }
    }
}

TEST(SaveFile, AWriteWithinTheLimitReplacesTheOldFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("old.rtf"));
    writeRaw(path, "old");
    const int code = runInChild([&] {
        vb::prepareProcess();
        limitFileSize(1000);
        return vb::saveBytes(path, QByteArray(1000, 'n')) ? 0 : 1;
    });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(contents(path), QByteArray(1000, 'n'));
}
