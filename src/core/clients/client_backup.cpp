/*
 * Backs up the local clients folder to a drive's "\clients" folder, and restores such a folder
 * into the local archive. The small helpers read and write the remembered backup drive, test the
 * backup folder and its register, and work out the space a backup needs against what the drive
 * has. Restore works in three steps. It first builds the merged register from the local register
 * and the backup's records that pass readIncoming, using mergeClients. It then copies the backup's
 * files over the clients folder under restoreRule, and last rewrites the register with
 * rewriteClients. Each part left out becomes a RestoreRefusal, and restoreDoneNotice lists these
 * for the user.
 */
#include "core/clients/client_backup.h"

#include "core/clients/client_names.h"
#include "core/foundation/gbk.h"
#include "core/foundation/install_paths.h"
#include "core/foundation/record_file.h"

#include <QHash>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The same name serves registerOf's path and restoreRule, which keeps the backup's own register
// out of the copy whatever its letter case.
const QString registerName = u"clients.txt"_s;

QString registerOf(QChar drive)
{
    return backupFolder(drive) + u'\\' + registerName;
}

// The clients folder without its final backslash.
QString clientsFolder()
{
    QString folder = clientsDirectory();
    // Drops the trailing separator, so that copyTree, treeSize and makeDirectory get the folder
    // path itself.
    folder.chop(1);
    return folder;
}

// Megabytes cut to two decimals, in hundredths.
qint64 cutHundredths(qint64 bytes)
{
    // A megabyte here is 1,000,000 bytes, so 10,000 bytes make one hundredth. Integer division
    // cuts rather than rounds: 12,345,678 bytes gives 1234, shown as 12.34 MB.
    return bytes / 10000;
}

QString nameKey(const QString &name)
{
    // " zhang " and "ZHANG" give the same key, so mergeClients treats them as one client.
    return name.trimmed().toUpper();
}

// Every record of a register file; a missing file has none.
std::optional<ClientRecords> readRegister(const RecordFile &files, const QString &path,
                                          FileResult *result)
{
    // A missing register reads as empty rather than as a failure. Only a failed map gives nullopt,
    // with the reason left in result.
    if (!files.exists(path))
        return ClientRecords{};
    const auto mapped = files.map(path, result);
    if (!mapped)
        return std::nullopt;
    return readClientRecords(mapped->rawData());
}

} // namespace

QString backupDriveFile()
{
    return InstallPaths::installDir() + u"BackupDrv.txt"_s;
}

std::optional<QChar> lastBackupDrive(const RecordFile &files)
{
    auto reader = files.openForReading(backupDriveFile());
    if (!reader)
        return std::nullopt;
    RecordValue value;
    if (!reader->read(value))
        return std::nullopt;
    const QString text = value.toText().trimmed();
    // Accepts a lone letter or a letter followed by ':'. "E:" and "E:\x" give 'e', while "EF",
    // "1:" or an empty line give nullopt, as does a missing or unreadable file.
    if (text.isEmpty() || !text[0].isLetter() || (text.size() > 1 && text[1] != u':'))
        return std::nullopt;
    return text[0].toLower();
}

FileResult rememberBackupDrive(const RecordFile &files, QChar drive)
{
    RecordWriter writer = files.openForWriting(backupDriveFile());
    // A single record holding "x:" in lower case, the form lastBackupDrive reads back.
    writer.write({RecordValue(QString(drive.toLower()) + u':')});
    return writer.commit();
}

QString backupFolder(QChar drive)
{
    return QString(drive.toLower()) + u":\\clients"_s;
}

bool backupFolderHasFiles(const RecordFile &files, QChar drive)
{
    return !files.listFiles(backupFolder(drive)).isEmpty();
}

bool backupRegisterExists(const RecordFile &files, QChar drive)
{
    return files.exists(registerOf(drive));
}

bool backupRegisterHasRecords(const RecordFile &files, QChar drive)
{
    FileResult result;
    // A register that cannot be read counts as having no records; the failure reason is dropped.
    const auto records = readRegister(files, registerOf(drive), &result);
    return records && !records->rows.isEmpty();
}

std::optional<ClientNotice> backupRefusal(const RecordFile &files)
{
    // The checks run in a fixed order: no register, then an unreadable one (with the read
    // failure's message), then one with no rows. nullopt means the backup may go ahead.
    if (!files.exists(clientsRegisterPath()))
        return ClientNotice{u"没有资料需要备份!"_s, u"警告!"_s, ClientNotice::Icon::Warning};
    FileResult result;
    const auto records = readRegister(files, clientsRegisterPath(), &result);
    if (!records)
        return clientsWriteFailedNotice(result, u"备份"_s);
    if (records->rows.isEmpty())
        return ClientNotice{u"没有客户资料!"_s, u"警告!"_s, ClientNotice::Icon::Warning};
    return std::nullopt;
}

ClientNotice readOnlyDriveNotice()
{
    return {u"该设备是只读设备!请重新选择驱动器。"_s, u"警告!"_s, ClientNotice::Icon::Warning};
}

ClientNotice driveUnavailableNotice(QChar drive)
{
    return {u"无法读取驱动器 "_s + drive.toUpper() + u": 的剩余空间。"_s +
                u"\r\n请确认该磁盘已经插入或连接。"_s,
            u"警告!"_s, ClientNotice::Icon::Warning};
}

BackupSpace BackupSpace::of(qint64 freeBytes, qint64 neededBytes)
{
    BackupSpace space;
    // Rounded half to even, as the user's figures always were.
    space.freeMB = qint64(std::llrint(double(cutHundredths(freeBytes)) / 100));
    space.neededHundredths = cutHundredths(neededBytes);
    return space;
}

ClientNotice lowSpaceNotice(const BackupSpace &space)
{
    // With 1234 hundredths needed, minimumMB is 13574/1000, shown as "13.574". The 'g' format with
    // 15 digits avoids trailing zeros and exponent notation.
    return {u"剩余空间不足!(需要不少于"_s + QString::number(space.minimumMB(), 'g', 15) +
                u"MB磁盘空间)。\r\n请选择其他磁盘或删除不必要的文件。"_s,
            u"警告!"_s, ClientNotice::Icon::Warning};
}

std::optional<BackupSpace> backupSpace(const Drives &drives, const RecordFile &files, QChar drive,
                                       bool replacing)
{
    const auto free = drives.freeBytes(drive.toLower());
    // A drive whose free space cannot be read gives no BackupSpace at all, which the caller turns
    // into driveUnavailableNotice.
    if (!free)
        return std::nullopt;
    // The size of the existing backup folder is added to the free bytes only when it is to be
    // replaced.
    const qint64 freed = replacing ? files.treeSize(backupFolder(drive)) : 0;
    return BackupSpace::of(*free + freed, files.treeSize(clientsFolder()));
}

FileResult BackUpClients(const RecordFile &files, QChar drive)
{
    // Unlike Restore, nothing here is checked or reported one entry at a time; only the overall
    // FileResult comes back.
    return files.copyTree(clientsFolder(), backupFolder(drive), isClientsLeftover);
}

ClientNotice backupFailedNotice(const FileResult &result)
{
    return {u"备份失败："_s + result.message(), u"备份-导出"_s, ClientNotice::Icon::Critical};
}

MergedClients mergeClients(QList<ClientRecord> local, const QList<ClientRecord> &incoming)
{
    MergedClients merged;
    merged.rows = std::move(local);
    // The first row of each name, as a search from the top finds it.
    QHash<QString, qsizetype> rowOf;
    rowOf.reserve(merged.rows.size() + incoming.size());
    // Only the first local row of each key is indexed. A later local row with the same key is
    // never replaced and stays as it is.
    for (qsizetype i = 0; i < merged.rows.size(); ++i)
        if (const QString key = nameKey(merged.rows[i].name); !rowOf.contains(key))
            rowOf.insert(key, i);
    for (const ClientRecord &record : incoming) {
        const QString key = nameKey(record.name);
        if (const auto it = rowOf.constFind(key); it != rowOf.cend()) {
            merged.rows[*it] = record;
            ++merged.replaced;
        } else {
            // Appended rows are indexed too, so a second incoming record with the same key
            // replaces the one just added. For example, local [A, a] with incoming [A, B, b] gives
            // [A', a, b'], with 2 replaced and 1 added.
            rowOf.insert(key, merged.rows.size());
            merged.rows.append(record);
            ++merged.added;
        }
    }
    return merged;
}

namespace {

// A name as a line of the report shows it: on one line, a long one cut short.
QString shownName(QString name)
{
    constexpr qsizetype Longest = 24;
    // Longer names keep their first 24 UTF-16 units, followed by an ellipsis.
    if (name.size() > Longest)
        name = name.first(Longest) + u'…';
    for (QChar &c : name) {
        // Control characters such as CR and LF become spaces, so each refusal stays on one line of
        // the notice.
        if (c.unicode() < 0x20)
            c = u' ';
    }
    return name;
}

QString nameFaultText(ClientNameFault fault)
{
    switch (fault) {
    case ClientNameFault::Empty:
        return u"名称为空"_s;
    case ClientNameFault::Unusable:
        return u"名称不能用作文件夹名"_s;
    case ClientNameFault::TooLong:
        return u"名称过长"_s;
    }
    // Reached only for a value outside the three cases; it gives an empty reason.
    return {};
}

QString recordWhat(int number, const QString &name)
{
    // For example, number 3 and name "张三" give "第3条记录“张三”". With an empty name, the quoted part is
    // left off.
    QString what = u"第"_s + QString::number(number) + u"条记录"_s;
    if (!name.isEmpty())
        what += u'“' + shownName(name) + u'”';
    return what;
}

// The records of a backup's register that a restore can take, and those it
// cannot. Reading goes on past a record it refuses; a record cut off by the
// end of the file (a field missing, or a quoted field never closed) ends it.
struct IncomingRecords {
    QList<ClientRecord> rows;
    QList<RestoreRefusal> refused;
};

IncomingRecords readIncoming(const QByteArray &bytes)
{
    IncomingRecords in;
    RecordReader reader(bytes);
    // number counts every record, refused ones included, so a reported number matches the record's
    // position in the file.
    for (int number = 1; !reader.atEnd(); ++number) {
        ClientFields fields;
        const bool whole = readClientFields(reader, fields);
        // A record cut off before its first field has no name bytes, so its name reads as empty.
        const QByteArrayView rawName = fields[0] ? fields[0]->bytes : QByteArrayView();
        const QString name = Gbk::decode(rawName);
        if (!whole) {
            in.refused.append({recordWhat(number, name) + u"起"_s, u"记录不完整，文件在此中断"_s});
            // Nothing after a cut-off record can be read, so reading stops here. "起" marks that
            // everything from this record on is lost.
            break;
        }
        // Decoding and encoding again must give back the same bytes; a mismatch means the name
        // held bytes that are not GBK. An empty name skips this test and is refused by
        // clientNameFault instead.
        if (!rawName.isEmpty() && Gbk::encode(name) != rawName.toByteArray()) {
            in.refused.append({recordWhat(number, name), u"名称含有不是GBK编码的字节"_s});
            continue;
        }
        if (const auto fault = clientNameFault(name)) {
            in.refused.append({recordWhat(number, name), nameFaultText(*fault)});
            continue;
        }
        // Reached only when readClientFields reported the record whole, and these are the three
        // fields after the name.
        in.rows.append({name, Gbk::decode(fields[1]->bytes), Gbk::decode(fields[2]->bytes),
                        Gbk::decode(fields[3]->bytes)});
    }
    return in;
}

// What the copy of the backup folder takes: not the register (it is merged),
// not the leftovers of a cut-off save, and folders only under a client's name.
std::optional<QString> restoreRule(const QStringList &names, bool folder)
{
    // names is the path below the backup folder, split into parts. A value leaves the entry out:
    // empty text for the register and the leftovers, a fault's text for a bad folder name. nullopt
    // lets the entry be copied.
    if (names.size() == 1 && !folder && names[0].compare(registerName, Qt::CaseInsensitive) == 0)
        return QString();
    if (!folder && isClientsLeftover(names))
        return QString();
    // Only top-level folders, which stand for clients, are held to the client-name rules; deeper
    // folders are copied as they are.
    if (names.size() == 1 && folder) {
        if (const auto fault = clientNameFault(names[0]))
            return nameFaultText(*fault);
    }
    return std::nullopt;
}

RestoreRefusal refusalOf(const RecordFile::LeftOut &left)
{
    using Why = RecordFile::LeftOut::Why;
    QString why;
    switch (left.why) {
    case Why::Rule:
        // Why::Rule carries the text that restoreRule returned.
        why = left.reason;
        break;
    case Why::SymbolicLink:
        why = u"是符号链接"_s;
        break;
    case Why::NotAFileOrFolder:
        why = u"不是普通文件或文件夹"_s;
        break;
    case Why::UnreadableName:
        why = u"名称的编码无法识别"_s;
        break;
    case Why::NameWithBackslash:
        why = u"名称含有“\\”"_s;
        break;
    case Why::FolderInTheWay:
        why = u"本机的同名文件夹在此位置"_s;
        break;
    case Why::FileInTheWay:
        why = u"本机的同名文件在此位置"_s;
        break;
    }
    QStringList shown;
    for (const QString &name : left.names)
        shown.append(shownName(name));
    // Each part of the path is shortened and then joined with backslashes, for example
    // "张三\附件.doc".
    return {shown.join(u'\\'), why};
}

} // namespace

RestoreResult Restore(const RecordFile &files, QChar drive)
{
    RestoreResult out;
    // 1. The merged register, before anything changes.
    auto local = readRegister(files, clientsRegisterPath(), &out.result);
    if (!local)
        return out;
    IncomingRecords incoming;
    // Without a backup register, nothing comes in: the merged register equals the local one, and
    // the files are still copied.
    if (files.exists(registerOf(drive))) {
        const auto mapped = files.map(registerOf(drive), &out.result);
        if (!mapped)
            return out;
        incoming = readIncoming(mapped->rawData());
    }
    // Only the rows are moved out, so local->rest stays intact for step 3.
    MergedClients merged = mergeClients(std::move(local->rows), incoming.rows);
    out.refused = std::move(incoming.refused);

    // 2. The backup's files over the local ones, its register aside.
    const QString to = clientsFolder();
    // The clients folder is made before the copy; a failure stops the restore before any file is
    // copied.
    if (out.result = files.makeDirectory(to); !out.result)
        return out;
    RecordFile::CheckedCopy copied = files.copyTreeChecked(backupFolder(drive), to, restoreRule);
    for (const RecordFile::LeftOut &left : std::as_const(copied.leftOut))
        out.refused.append(refusalOf(left));
    // If the copy fails partway, some files may already be replaced, but the local register is
    // still untouched because step 3 has not run.
    if (out.result = copied.result; !out.result)
        return out;

    // 3. The merged register in one step.
    if (out.result = rewriteClients(files, merged.rows, local->rest); !out.result)
        return out;
    // The counts are filled in only after the register was written.
    out.written = int(merged.rows.size());
    out.replaced = merged.replaced;
    out.added = merged.added;
    return out;
}

ClientNotice restoreFailedNotice(const FileResult &result)
{
    return {u"恢复失败："_s + result.message(), u"恢复-导入"_s, ClientNotice::Icon::Critical};
}

ClientNotice restoreDoneNotice(const RestoreResult &result)
{
    ClientNotice notice{u"资料恢复成功!"_s, u"恢复-导入"_s, ClientNotice::Icon::Information};
    if (result.refused.isEmpty())
        return notice;
    notice.icon = ClientNotice::Icon::Warning;
    notice.text += u"\r\n\r\n以下备份内容有误，没有恢复："_s;
    // The list is capped at RestoreRefusalLines: 23 refusals give 20 lines and then "……另有3项".
    const qsizetype shown = std::min<qsizetype>(result.refused.size(), RestoreRefusalLines);
    for (qsizetype i = 0; i < shown; ++i)
        notice.text += u"\r\n"_s + result.refused[i].what + u"："_s + result.refused[i].why;
    if (result.refused.size() > shown)
        notice.text += u"\r\n……另有"_s + QString::number(result.refused.size() - shown) + u"项"_s;
    return notice;
}
