/*
 * Turns the client edit pane's key presses into register operations; the window keeps a NamePick
 * and the quote toggle between calls. The calls run in order: NamePickUp takes the name from the
 * pane's first line and resets NameFound when it changed, and NameSearch fills the pane from a
 * stored client. After these, stageEditRecord builds the record with a timestamp and category, and
 * SaveEdit validates it, rewrites "clients.txt" and makes the client's folder. ASC34Check runs
 * over the pane text in both NamePickUp and stageEditRecord, and QuoteToggle carries its state
 * from one call to the next.
 */
#include "core/clients/client_edit.h"

#include "core/clients/client_names.h"
#include "core/foundation/record_file.h"

using namespace Qt::StringLiterals;

namespace {

// Leading and trailing blanks removed, line breaks kept.
QStringView withoutSurroundingSpaces(QStringView text)
{
    // Only the space character is stripped. Tabs and line breaks stay, which QString::trimmed
    // would remove: " a\r\n b " gives "a\r\n b".
    while (!text.isEmpty() && text.front() == u' ')
        text = text.sliced(1);
    while (!text.isEmpty() && text.back() == u' ')
        text.chop(1);
    return text;
}

} // namespace

bool NamePickUp(QStringView paneText, NamePick &pick, int &QuoteToggle)
{
    const QString t = ASC34Check(paneText, QuoteToggle);
    const qsizetype cr = t.indexOf(u'\r');
    // A CR at position 0 is not taken as the end of the name. For example, "张三\r\n地址" gives "张三",
    // and "\r张三" trims to "张三".
    const QString name = (cr > 0 ? QStringView(t).first(cr) : QStringView(t)).trimmed().toString();
    pick.PickedName = name;
    // Letter case alone does not count as a change, so retyping "zhang" as "Zhang" keeps
    // NameFound.
    const bool changed = name.compare(pick.PrevName, Qt::CaseInsensitive) != 0;
    if (changed)
        pick.NameFound = u"0"_s;
    pick.PrevName = name;
    return changed;
}

NameSearchResult NameSearch(const RecordFile &files, const ClientReg &reg, NamePick &pick,
                            int NameState)
{
    NameSearchResult result;
    // Any value other than "" or "0", in practice "1", means the name was already matched, so
    // nothing is searched or created.
    if (!pick.NameFound.isEmpty() && pick.NameFound != u"0")
        return result;
    // The register is created even when NameState is not 1. registerCreated is set only when the
    // write succeeded, and a failure is left in created.
    if (!files.exists(clientsRegisterPath())) {
        RecordWriter empty = files.openForWriting(clientsRegisterPath());
        result.created = empty.commit();
        result.registerCreated = result.created.ok();
    }
    if (NameState != 1)
        return result;
    for (const ClientRecord &row : reg.rows()) {
        // Matching here ignores letter case, while SaveEdit matches names exactly.
        if (row.name.compare(pick.PickedName, Qt::CaseInsensitive) == 0) {
            result.found = true;
            result.text = row.text;
            pick.NameFound = u"1"_s;
            break;
        }
    }
    return result;
}

QString clientTimestamp(const QDateTime &now)
{
    return now.toString(u"yyyy-MM-dd HH:mm:ss"_s);
}

QString stagedCategory(QStringView CurCategoryName)
{
    // Only the "10" prefix is tested, so "10.全部" gives "其他".
    return CurCategoryName.startsWith(u"10") ? u"其他"_s : CurCategoryName.toString();
}

QString savedCategory(const ClientReg &reg, const QString &name, int Category,
                      QStringView CurCategoryName)
{
    if (Category == 10) {
        // Under Category 10, the first row whose name matches exactly, letter case included,
        // supplies the category.
        for (const ClientRecord &row : reg.rows()) {
            if (row.name == name)
                return row.category;
        }
    }
    return stagedCategory(CurCategoryName);
}

EditRecord stageEditRecord(const QString &validName, QStringView paneText,
                           QStringView CurCategoryName, const QDateTime &now, int &QuoteToggle)
{
    return {validName, clientTimestamp(now), stagedCategory(CurCategoryName),
            ASC34Check(paneText, QuoteToggle)};
}

SaveEditResult SaveEdit(const RecordFile &files, const ClientReg &reg, EditRecord record)
{
    SaveEditResult result;
    // If ValidFileName empties the name, its warning is the notice and the outcome stays NoName.
    ValidName valid = ValidFileName(record.name);
    record.name = valid.name;
    result.record = record;
    if (record.name.isEmpty()) {
        result.notice = valid.warning;
        return result;
    }
    const qsizetype cr = record.text.indexOf(u'\r');
    // Rejects both a text without any CR (-1) and one that starts with CR (0).
    if (cr < 1) {
        result.outcome = SaveEditResult::Outcome::NoSecondLine;
        return result;
    }
    qsizetype restAt = cr + 1;
    // Skips an LF after the CR, so both CR LF and a lone CR end the first line.
    if (restAt < record.text.size() && record.text[restAt] == u'\n')
        ++restAt;
    record.text =
        record.name + u"\r\n"_s + withoutSurroundingSpaces(QStringView(record.text).sliced(restAt));
    result.record = record;

    // A register that could not be read at load is never written over, since rewriting it would
    // lose the records it held.
    if (!reg.mayRewrite()) {
        result.outcome = SaveEditResult::Outcome::NotWritten;
        result.notice = clientsUnreadableNotice(reg, u"存盘"_s);
        return result;
    }
    QList<ClientRecord> rows = reg.rows();
    bool found = false;
    for (ClientRecord &row : rows) {
        // Every row with the exact name is replaced, not just the first.
        if (row.name == record.name) {
            row = record;
            found = true;
        }
    }
    if (!found)
        rows.append(record);
    if (FileResult written = rewriteClients(files, rows, reg.rest()); !written) {
        result.outcome = SaveEditResult::Outcome::NotWritten;
        result.notice = clientsWriteFailedNotice(written, u"存盘"_s);
        return result;
    }
    result.outcome = found ? SaveEditResult::Outcome::Replaced : SaveEditResult::Outcome::Appended;
    result.beyondRegister = !found && reg.isFull();
    // The folder is made only after the register was written, and a failure here leaves the
    // outcome as it is.
    result.folder = makeClientFolder(files, record.name);
    return result;
}
