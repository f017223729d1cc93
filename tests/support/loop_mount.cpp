/*
 * Builds a test file system in steps (image file, mkfs, losetup, mount), stopping at the first
 * failing step with why_ set by run. The destructor undoes only the steps that were reached: it
 * unmounts when mounted_ is set, detaches when device_ was set, then removes the image.
 */
#include "support/loop_mount.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <unistd.h>

LoopMount::LoopMount(const QString& folder, Type type, int mebibytes)
    : type_(type), image_(folder + QStringLiteral("/loop.img")), mountPoint_(folder + QStringLiteral("/mount")) {
    if (::geteuid() != 0) {
        why_ = QStringLiteral("needs root to attach a loop device and mount");
        return;
    }
    QDir().mkpath(mountPoint_);
    QFile file(image_);
    // The qint64 shift by 20 turns mebibytes into bytes (16 gives 16777216), and widening first
    // keeps large counts from overflowing int.
    if (!file.open(QIODevice::WriteOnly) || !file.resize(qint64(mebibytes) << 20)) {
        why_ = QStringLiteral("cannot make the image file");
        return;
    }
    file.close();
    const bool ext4 = type_ == Type::Ext4;
    if (!run(ext4 ? QStringLiteral("mkfs.ext4") : QStringLiteral("mkfs.exfat"),
             ext4 ? QStringList{QStringLiteral("-q"), image_} : QStringList{image_}))
        return;
    QString device;
    if (!run(QStringLiteral("losetup"), {QStringLiteral("--find"), QStringLiteral("--show"), image_}, &device))
        return;
    // losetup --show prints the device path followed by a newline, which trimmed removes before
    // the path is used.
    device_ = device.trimmed();
    if (!(ext4 ? run(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("ext4"), device_, mountPoint_})
               : run(QStringLiteral("mount.exfat-fuse"), {device_, mountPoint_})))
        return;
    mounted_ = true;
}

LoopMount::~LoopMount() {
    // exFAT is a FUSE mount, so fusermount -u is tried first; umount runs for ext4, or when
    // fusermount fails.
    if (mounted_ && (type_ != Type::Exfat || !run(QStringLiteral("fusermount"), {QStringLiteral("-u"), mountPoint_})))
        run(QStringLiteral("umount"), {mountPoint_});
    if (!device_.isEmpty())
        run(QStringLiteral("losetup"), {QStringLiteral("--detach"), device_});
    QFile::remove(image_);
}

bool LoopMount::run(const QString& program, const QStringList& arguments, QString* output) {
    const QString path = QStandardPaths::findExecutable(program, {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin"),
                                                                  QStringLiteral("/usr/bin"), QStringLiteral("/bin")});
    if (path.isEmpty()) {
        why_ = program + QStringLiteral(" is not installed (Debian e2fsprogs, mount, exfatprogs, exfat-fuse)");
        return false;
    }
    QProcess process;
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.start(path, arguments);
    // waitForFinished(-1) waits with no timeout; a crash or a nonzero exit counts as failure.
    const bool ran =
        process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    if (output)
        *output = QString::fromLocal8Bit(process.readAllStandardOutput());
    if (!ran)
        why_ = program + QStringLiteral(" failed: ") + QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
    return ran;
}
