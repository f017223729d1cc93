#pragma once
// What the write path tests share: every way the program saves a file the user
// chose (Print to File, a record, the Flying Star RTF), saved as the user would
// save it, and the users, folders and kernel settings the tests set up.

#include "common/recordfile.h"
#include "flyingstar/rtfwriter.h"
#include "platform/printfile.h"
#include "platform/richtextbox.h"
#include "support/files.h"
#include "support/scripted_services.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <string>
#include <sys/stat.h>
#include <sys/types.h>
#include <vector>

enum class Kind { Print, Record, Rtf };

struct KindRow {
    Kind kind;
    const char* label;
    const char* extension;
};
inline constexpr KindRow Kinds[] = {
    {Kind::Print, "print", ".pdf"}, {Kind::Record, "record", ".nsk"}, {Kind::Rtf, "rtf", ".rtf"}};

// The user a test runs as where it needs one other than root.
constexpr uid_t Nobody = 65534;

// Users and groups the kernel knows by number alone: a test process may run as
// one and give files to one without an account. The user who saves is Owner,
// whose own group is Private; Owner and Colleague share Project; Stranger shares
// nothing with them.
constexpr uid_t Owner = 64201;
constexpr uid_t Colleague = 64202;
constexpr uid_t Stranger = 64203;
constexpr gid_t Project = 64210;
constexpr gid_t Private = 64211;

mode_t modeOf(const QString& path);
ino_t inodeOf(const QString& path);
uid_t ownerOf(const QString& path);
gid_t groupOf(const QString& path);
void setMode(const QString& path, mode_t mode);
void setOwner(const QString& path, uid_t uid, gid_t gid);
void makeLink(const QString& to, const QString& at);
QString linkTarget(const QString& path);

// For the calling (child) process: from root to uid with group gid and the
// supplementary groups, for good.
bool becomeUser(uid_t uid, gid_t gid, const std::vector<gid_t>& groups = {});
bool becomeNobody();

// A kernel setting under /proc/sys/fs, set for a test and put back as it goes.
class KernelSetting {
public:
    explicit KernelSetting(const char* name);  // "protected_fifos"
    ~KernelSetting();
    KernelSetting(const KernelSetting&) = delete;
    KernelSetting& operator=(const KernelSetting&) = delete;
    // False, with why() saying so, where it cannot be read or set.
    bool set(const QByteArray& value);
    const std::string& why() const { return why_; }

private:
    QString path_;
    QByteArray was_, now_;
    bool changed_ = false;
    std::string why_;
};

class WritePaths : public FormsTest {
protected:
    void SetUp() override;

    // Fills the report box with lines numbered from 0 and the record with as many
    // fields. To start with, the report has 20 lines and the record a name and date.
    void fillReport(int lines);
    // Saves kind to path as the user would: false with what the user is told.
    bool save(Kind kind, const QString& path, QString& told);
    bool save(Kind kind, const QString& path);
    // Whether bytes are what a save of kind writes.
    bool isNew(Kind kind, const QByteArray& bytes) const;
    QString folder(const QString& name, mode_t mode = 0755);
    // Every name in folder, hidden ones too, joined by spaces.
    static std::string entries(const QString& folder);

    // Saves bytes through the device as the chart picture does, never over a
    // file (SaveFile::Taken::Keep): false with what the user is told.
    static bool saveKeeping(const QString& path, const QByteArray& bytes, QString& told);

    vb::RichTextBox box;
    QStringList recordFields;
    int reportLines = 0;
    QTemporaryDir dir;
};
