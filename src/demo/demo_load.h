#pragma once

#include <QDate>
#include <QString>

class DriveMap;

// A law office at the sizes the program is built for, to try it under load
// and to measure it: on top of the demo install tree (writeDemoInstall),
//  - a law database of `laws` documents (writeDemoLaws) whose content files
//    hold `extraDocuments` more documents than the index (older copies of a
//    month's documents), so that a full-text search of a word every document
//    holds finds more than the result list keeps;
//  - a client register of `clients` invented clients, each with its folder:
//    texts of one to four KB, every `largeEvery`-th one (the first among
//    them) of `largeClientBytes` of text;
//  - a directory of `directoryRows` records: the demo's own, then copies of
//    them under numbered branch names;
//  - `favorites` favourites, the first rows of the law list.
// The same options give the same files.
struct LoadOfficeOptions {
    int laws = 180000;
    int extraDocuments = 2000;
    int clients = 10000;
    int largeEvery = 1000;
    int largeClientBytes = 1 << 20;
    int directoryRows = 20000;
    int favorites = 2500;
    QDate today;
};

struct LoadOfficeResult {
    // Documents in the content files, undated ones included; 0 when the law
    // database was there and kept.
    int contentDocuments = 0;
    qint64 registerBytes = 0;
    QString failure;
    bool ok() const { return failure.isEmpty(); }
};

// The name of client k (1-based) of the load office.
QString loadClientName(int k);
// A word that only client k's text holds.
QString loadClientWord(int k);

// Writes the load office on the system drive of `drives`, replacing the
// register, the directory and the favourites there; a law database already
// there is kept when it has `laws` documents and made anew otherwise.
LoadOfficeResult writeLoadOffice(const DriveMap &drives, const LoadOfficeOptions &options);
