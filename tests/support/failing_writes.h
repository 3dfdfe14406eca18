#pragma once

#include "core/foundation/file_result.h"

#include <QString>

#include <functional>

// Ways to make file writes fail for real, for tests of what a failed write
// leaves behind.

// Runs `write` while no file may grow beyond `bytes`, as on a full disk:
// a write past the limit fails.
FileResult withFileSizeLimit(qint64 bytes, const std::function<FileResult()> &write);

// Runs `write` with `folder` read-only. The superuser may write anywhere, so
// then the write runs in a child process under an unprivileged user; its
// result comes back as the error kind only.
FileResult inReadOnlyFolder(const QString &folder, const std::function<FileResult()> &write);

// Runs `work` while `file` cannot be read, as after a disk error: its
// permissions are taken away. The superuser reads it all the same, so then
// `work` runs in a child process under an unprivileged user, with the
// folder `tree` (which holds the file) opened to that user; the result comes
// back as the error kind only. Everything is given back afterwards.
FileResult withUnreadableFile(const QString &file, const QString &tree,
                              const std::function<FileResult()> &work);
