// fault_save_loop ROOT [--no-unnamed-temporary]
//
// Stores the first client's record of the killed-save test's register under
// the system drive ROOT again and again through the editor's save (SaveEdit,
// which rewrites the whole register), alternating between the two versions
// of kill_register.h, until it is killed. The register must hold version 0
// at the start. Prints "ready" once it is about to save, then "saved V"
// after each save of version V.
//
// With --no-unnamed-temporary the file system is taken to have no unnamed
// temporary files (O_TMPFILE), as FAT sticks and network shares have none:
// every replace then writes a named temporary file beside its target for
// the whole time it writes.
#include "kill_register.h"

#include "core/clients/client_edit.h"
#include "core/foundation/drive_map.h"
#include "core/foundation/record_file.h"

#include <QCoreApplication>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <dlfcn.h>
#include <fcntl.h>

using namespace Qt::StringLiterals;

namespace {

bool g_noUnnamedTemporary = false;

} // namespace

// The system's open, with unnamed temporary files refused when asked.
extern "C" int open64(const char *path, int flags, ...)
{
    int mode = 0;
    if ((flags & O_CREAT) != 0 || (flags & __O_TMPFILE) == __O_TMPFILE) {
        va_list arguments;
        va_start(arguments, flags);
        mode = va_arg(arguments, int);
        va_end(arguments);
    }
    if (g_noUnnamedTemporary && (flags & __O_TMPFILE) == __O_TMPFILE) {
        errno = EOPNOTSUPP;
        return -1;
    }
    using Open = int (*)(const char *, int, ...);
    static const auto real = reinterpret_cast<Open>(dlsym(RTLD_NEXT, "open64"));
    return real(path, flags, mode);
}

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const QStringList args = application.arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: fault_save_loop ROOT [--no-unnamed-temporary]\n");
        return 2;
    }
    g_noUnnamedTemporary = args.contains(u"--no-unnamed-temporary"_s);
    const DriveMap drives(args[1]);
    const RecordFile files(drives);

    ClientReg registers[2];
    const ClientRecord edited[2] = {killEdited(0), killEdited(1)};
    for (int v : {0, 1})
        registers[v].setRows(killRegister(v));

    std::printf("ready\n");
    std::fflush(stdout);
    for (int held = 0;; held = 1 - held) {
        const SaveEditResult saved = SaveEdit(files, registers[held], edited[1 - held]);
        if (!saved.saved()) {
            std::fprintf(stderr, "fault_save_loop: %s\n",
                         qPrintable(saved.notice ? saved.notice->text : u"not saved"_s));
            return 1;
        }
        std::printf("saved %d\n", 1 - held);
        std::fflush(stdout);
    }
}
