#pragma once
// A fresh file system of a given type in an image file, over a loop device,
// mounted for a test: for what only a real file system of that type shows
// (ext4's inode flags, exFAT through FUSE). Unmounted and detached as it goes.

#include <QString>
#include <QStringList>

class LoopMount {
public:
    enum class Type {
        Ext4,   // mkfs.ext4, mounted by the kernel
        Exfat,  // mkfs.exfat, mounted through FUSE (mount.exfat-fuse)
    };
    // An image of mebibytes in folder, mounted on folder/mount. Needs root.
    LoopMount(const QString& folder, Type type, int mebibytes = 16);
    ~LoopMount();
    LoopMount(const LoopMount&) = delete;
    LoopMount& operator=(const LoopMount&) = delete;

    bool mounted() const { return mounted_; }
    // Why it is not mounted.
    const QString& why() const { return why_; }
    const QString& folder() const { return mountPoint_; }

private:
    // Runs program to its end; false (with why_ set) when it cannot be run or fails.
    bool run(const QString& program, const QStringList& arguments, QString* output = nullptr);

    Type type_;
    QString image_, mountPoint_, device_, why_;
    bool mounted_ = false;
};
