#pragma once

#include "demo/demo_install.h"

#include <QDate>
#include <QString>
#include <QStringList>

class DriveMap;

// The default install tree an installation carries: a folder laid out as
// drive c: ("program files/quorix/...", "program files/common files/lab/")
// holding what make-demo writes without the sample clients, whose dates are
// those of the day they are written. The build makes it in
// share/veridane/default beside bin/, and the install puts it in
// <prefix>/share/veridane/default; an office may put its own law collection
// or tables there before handing the program out.

// The default tree of a program whose executable is in `programDir`:
// programDir/../share/veridane/default when that folder exists, else the
// first "veridane/default" folder under `dataDirs` (the XDG data folders);
// empty when there is none.
QString findDefaultTree(const QString &programDir, const QStringList &dataDirs);

struct DefaultTreeResult {
    int copied = 0;
    int kept = 0;          // files already on the drive, left as they were
    bool lawsKept = false; // the drive had a law database; the tree's was not copied
    QString failure;       // why not every file was copied
    bool ok() const { return failure.isEmpty(); }
};

// Copies every file of the tree at the host folder `tree` to the same place
// on drive c: of `drives` unless a file of that name is there (letter case
// aside). The law database of the tree (the index, the content files and
// the favourites that name its documents) is copied only when the drive has
// no law database, so that a user's database is never mixed with another;
// its index is copied last, so that an interrupted copy leaves no index
// whose rows would not open. Each file is replaced atomically; the first
// failure stops the copy.
DefaultTreeResult copyDefaultTree(const DriveMap &drives, const QString &tree);

struct FirstStartResult {
    bool made = false; // the root was empty and has been filled
    DefaultTreeResult copied;
    DemoInstallResult demo;
    // Why the tree is not complete; the program still starts.
    QString failure() const { return copied.ok() ? demo.failure : copied.failure; }
};

// The first start on a root that has neither a law index nor any picture
// (needsDemoInstall): the default tree at `tree` is copied when there is one
// (`tree` not empty), then writeDemoInstall adds what is still missing (the
// sample clients of `today`, and the whole demo tree without a default
// tree). A root that is not empty is left alone.
FirstStartResult prepareFirstStart(const DriveMap &drives, const QString &tree, QDate today);
