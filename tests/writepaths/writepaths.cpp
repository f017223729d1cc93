/*
 * Helpers shared by the write path tests: stat queries on a path, setters that fail the test at
 * once, a switch of a child process to another user, a /proc/sys/fs setting put back on
 * destruction, and the fixture that saves each kind and checks what it wrote. SetUp fills the
 * report before save() and isNew() are used, and isNew() judges against reportLines and
 * recordFields as last set, so calling fillReport() changes what counts as new.
 */
#include "writepaths.h"

#include "platform/savefile.h"

#include <grp.h>
#include <unistd.h>

// lstat does not follow a symlink, so this reports the link itself; a failed lstat gives 0.
mode_t modeOf(const QString& path) {
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode : 0;
}

ino_t inodeOf(const QString& path) {
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
}

// A missing path gives uid_t(-1), which no test user has, so an ownership check fails instead of
// matching root's 0.
uid_t ownerOf(const QString& path) {
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_uid : uid_t(-1);
}

gid_t groupOf(const QString& path) {
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_gid : gid_t(-1);
}

// ASSERT_EQ in a void helper returns only from the helper, so the calling test goes on after a
// failure.
void setMode(const QString& path, mode_t mode) {
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0) << path.toStdString();
}

void setOwner(const QString& path, uid_t uid, gid_t gid) {
    ASSERT_EQ(::lchown(QFile::encodeName(path).constData(), uid, gid), 0) << path.toStdString();
}

void makeLink(const QString& to, const QString& at) {
    ASSERT_EQ(::symlink(QFile::encodeName(to).constData(), QFile::encodeName(at).constData()), 0)
        << at.toStdString();
}

QString linkTarget(const QString& path) {
    char buffer[4096];
    const ssize_t n = ::readlink(QFile::encodeName(path).constData(), buffer, sizeof buffer);
    // readlink does not end the buffer with a NUL, so n bounds the bytes; a failed or empty read
    // gives an empty string.
    return n > 0 ? QFile::decodeName(QByteArray(buffer, n)) : QString();
}

bool becomeUser(uid_t uid, gid_t gid, const std::vector<gid_t>& groups) {
    // The groups and gid must be set while still root; once setuid drops root, setgroups and
    // setgid would be refused.
    return ::setgroups(groups.size(), groups.data()) == 0 && ::setgid(gid) == 0 && ::setuid(uid) == 0;
}

bool becomeNobody() {
    return becomeUser(Nobody, Nobody);
}

KernelSetting::KernelSetting(const char* name) : path_(QStringLiteral("/proc/sys/fs/") + QLatin1String(name)) {
    QFile setting(path_);
    // was_ stays empty where the setting cannot be read, which set() takes as unreadable.
    if (setting.open(QIODevice::ReadOnly))
        was_ = now_ = setting.readAll().trimmed();
}

bool KernelSetting::set(const QByteArray& value) {
    if (was_.isEmpty()) {
        why_ = path_.toStdString() + " cannot be read";
        return false;
    }
    // No write where the value is already in place, so changed_ stays false and the destructor
    // leaves the setting alone.
    if (value == now_)
        return true;
    QFile setting(path_);
    if (!setting.open(QIODevice::WriteOnly) || setting.write(value + '\n') != value.size() + 1 || !setting.flush()) {
        why_ = path_.toStdString() + " is " + was_.toStdString() + " and cannot be set to " + value.toStdString() +
               " here";
        return false;
    }
    changed_ = true;
    now_ = value;
    return true;
}

KernelSetting::~KernelSetting() {
    // Only a successful set() is undone, back to the value read at construction.
    if (!changed_)
        return;
    QFile setting(path_);
    if (setting.open(QIODevice::WriteOnly))
        setting.write(was_ + '\n');
}

void WritePaths::SetUp() {
    FormsTest::SetUp();
    fillReport(20);
    // Replaces the 20 record fields fillReport just made, so a record starts with these four
    // fields while the report keeps 20 lines.
    recordFields = {QStringLiteral("Anna"), QStringLiteral("12"), QStringLiteral("March"), QStringLiteral("1990")};
    setMode(dir.path(), 0755);
}

void WritePaths::fillReport(int lines) {
    box.clear();
    QString text;
    recordFields.clear();
    for (int i = 0; i < lines; ++i) {
        text += QStringLiteral("Line %1 of the report\r\n").arg(i);
        recordFields << QStringLiteral("Line %1 of the record").arg(i);
    }
    box.setSelText(text);
    reportLines = lines;
}

bool WritePaths::save(Kind kind, const QString& path, QString& told) {
    told.clear();
    switch (kind) {
    case Kind::Print: {
        sv.messages.clear();
        sv.printFiles = {path};
        const bool ok = vb::printWithDialog(box);
        // Every message shown while printing is joined with '|', so an empty told means none was
        // shown.
        told = sv.messageTexts().join(QLatin1Char('|'));
        return ok;
    }
    case Kind::Record:
        return record::write(path, recordFields, &told);
    case Kind::Rtf:
        return rtf::save(box, path, &told);
    }
    return false;
}

bool WritePaths::save(Kind kind, const QString& path) {
    QString told;
    return save(kind, path, told) && told.isEmpty();
}

bool WritePaths::isNew(Kind kind, const QByteArray& bytes) const {
    switch (kind) {
    case Kind::Print:
        return vb::isWholePdf(bytes);
    case Kind::Record:
        return bytes == record::encode(recordFields);
    case Kind::Rtf:
        // An RTF counts as new by its header, its last numbered report line and its closing brace.
        return bytes.startsWith("{\\rtf1") &&
               bytes.contains(QStringLiteral("Line %1 of the report").arg(reportLines - 1).toUtf8()) &&
               bytes.trimmed().endsWith('}');
    }
    return false;
}

bool WritePaths::saveKeeping(const QString& path, const QByteArray& bytes, QString& told) {
    vb::SaveFile file(path, vb::SaveFile::Taken::Keep);
    const bool ok = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
    told = ok ? QString() : file.errorString();
    return ok;
}

QString WritePaths::folder(const QString& name, mode_t mode) {
    const QString path = dir.filePath(name);
    EXPECT_TRUE(QDir().mkpath(path));
    setMode(path, mode);
    return path;
}

std::string WritePaths::entries(const QString& folder) {
    // Hidden and System take in dot names, such as a temporary left behind by a save.
    return QDir(folder)
        .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)
        .join(QLatin1Char(' '))
        .toStdString();
}
