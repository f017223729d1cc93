#pragma once
// Runs a piece of a test in a child process that this process traces, stopping
// it at every system call it makes: to look at what the child has done so far
// (the files it has made, their permissions) at the moment it writes.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <string>
#include <sys/types.h>

// A system call the traced child is about to make.
struct TracedCall {
    pid_t pid;
    long nr;
    unsigned long long args[6];
    // Set by the caller to an errno value: the call is not made and fails with it
    // (where callsCanBeFailed()).
    int failWith = 0;

    // The descriptor this call writes data to; -1 for any other call.
    int writtenFd() const;
    // The path of the file this call writes data to; empty for any other call.
    QString writtenFile() const;
    // The path of the file open as the child's descriptor fd; empty where none.
    QString fdPath(int fd) const;
    // The text (a path) that argument points to in the child; empty where it
    // cannot be read.
    QByteArray text(int argument) const;
};

// Whether a traced call can be made to fail here (TracedCall::failWith): on
// this processor architecture.
bool callsCanBeFailed();

// Runs body in a traced child and returns its exit code (-1 when it ended any
// other way). Before each system call of the child's main thread, atCall runs
// here while the child is stopped. Where this process cannot trace a child (no
// ptrace in a container, say), returns -2 with why set.
int runTraced(const std::function<int()>& body, const std::function<void(TracedCall&)>& atCall, std::string& why);

// Follows a traced child's calls for the temporaries in one folder, every file
// there but the chosen one, named or not (O_TMPFILE): none may take data while
// others may read or write it (mode beyond 0600), and a named one that others
// could open must never again take data, as what another user opened while it
// was so stays open to them.
class TemporaryPrivacy {
public:
    TemporaryPrivacy(const QString& folder, const QString& chosenName);
    void operator()(const TracedCall& call);

    int dataWrites = 0;      // calls that wrote data into a file in the folder
    QStringList exposed;     // "name 0644" for each such call after a wide temporary
    QString widest;          // the first wide temporary seen

private:
    QString folder_;
    QString chosen_;
};
