#pragma once

#include "core/foundation/drive_map.h"
#include "core/foundation/record_file.h"

#include <QByteArrayView>
#include <QString>

// A system drive in a temporary folder (in memory where /dev/shm is there),
// made once per process, for the targets whose code reads files by their
// system paths.
class ScratchRoot
{
public:
    static ScratchRoot &instance();

    const RecordFile &files() const { return m_files; }
    // Puts exactly these bytes into the file of that system path.
    void put(const QString &systemPath, QByteArrayView bytes) const;
    void remove(const QString &systemPath) const;

private:
    ScratchRoot();
    QString m_folder;
    DriveMap m_drives;
    RecordFile m_files{m_drives};
};
