// Writes the full-size office the load tests run on:
//   make_load_office ROOT [TODAY]
// A law database already in ROOT at full size is kept; the rest is written
// anew, so that every run of the tests starts from the same data.
#include "core/foundation/drive_map.h"
#include "demo/demo_load.h"

#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: make_load_office ROOT [YYYY-MM-DD]\n");
        return 2;
    }
    LoadOfficeOptions options;
    options.today = argc > 2 ? QDate::fromString(QString::fromLocal8Bit(argv[2]), Qt::ISODate)
                             : QDate(2026, 12, 10);
    QElapsedTimer timer;
    timer.start();
    const LoadOfficeResult r = writeLoadOffice(DriveMap(QString::fromLocal8Bit(argv[1])), options);
    if (!r.ok()) {
        std::fprintf(stderr, "make_load_office: %s\n", r.failure.toLocal8Bit().constData());
        return 1;
    }
    std::printf("load office in %s: register %.1f MB, content documents %d, %.1f s\n", argv[1],
                double(r.registerBytes) / 1e6, r.contentDocuments, double(timer.elapsed()) / 1e3);
    return 0;
}
