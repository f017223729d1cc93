// A save written in place (the file has a second hard link, so no new file can
// take its place) over an old file of 512 MiB, with new content of 100 bytes,
// 16 MiB and 256 MiB. Measured: the time of the save, and the most memory the
// process held during it beyond what it held before (the new content already
// counted): peak_MiB, from VmHWM after resetting it through
// /proc/self/clear_refs.
// Goal: the memory a save takes grows with the new content (at most the old
// bytes it overwrites, kept to put back), never with the old file's size.
//
// The old file is written anew before each save, outside the timing, in the
// temporary folder (TMPDIR), which needs 1 GiB free.

#include "platform/savefile.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <cstring>
#include <unistd.h>

namespace {

constexpr qint64 MiB = qint64(1) << 20;
constexpr qint64 OldSize = 512 * MiB;

// A line of the process's status ("VmHWM:", "VmRSS:") in MiB.
double statusMiB(const char* key) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(qsizetype(std::strlen(key))).trimmed().split(' ').first().toDouble() / 1024;
    }
    return -1;
}

// From now on VmHWM counts from what the process holds now.
void resetPeak() {
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

bool writeOldFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const QByteArray block(MiB, 'o');
    for (qint64 done = 0; done < OldSize; done += MiB)
        if (file.write(block) != block.size())
            return false;
    return file.flush();
}

void BM_SaveInPlaceOverALargeFile(benchmark::State& state) {
    const qint64 newSize = state.range(0);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("large.nsk"));
    const QString second = dir.filePath(QStringLiteral("second link"));
    const QByteArray content(newSize, 'n');
    double peak = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(second);
        if (!writeOldFile(path) ||
            ::link(QFile::encodeName(path).constData(), QFile::encodeName(second).constData()) != 0) {
            state.SkipWithError("the old file or its second hard link cannot be made in the temporary folder");
            return;
        }
        resetPeak();
        const double before = statusMiB("VmRSS:");
        state.ResumeTiming();
        QString error;
        if (!vb::saveBytes(path, content, &error)) {
            state.SkipWithError(error.toLocal8Bit().constData());
            return;
        }
        state.PauseTiming();
        peak = std::max(peak, statusMiB("VmHWM:") - before);
        if (QFileInfo(second).size() != newSize) {
            state.SkipWithError("the save did not write in place");
            return;
        }
        state.ResumeTiming();
    }
    state.counters["new_MiB"] = double(newSize) / MiB;
    state.counters["old_MiB"] = double(OldSize) / MiB;
    state.counters["peak_MiB"] = peak;
}
BENCHMARK(BM_SaveInPlaceOverALargeFile)->Arg(100)->Arg(16 * MiB)->Arg(256 * MiB)->Iterations(2)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
