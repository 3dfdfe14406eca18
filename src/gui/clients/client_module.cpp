/*
 * Connects the client window's widgets to the client routines in core and keeps their results. It
 * loads the register into m_reg and runs searches that fill the record list and the page counters.
 * When a row is picked, it shows that client's text, photo and attachment folder, and it also
 * stores and deletes records. Each action reads and writes the Form1 given at construction,
 * through its widgets and its state. Shared state lives in m_reg, m_dateHits (the date matches of
 * the last search, read by rowClick), pick and editRecord. After a store or a delete, the code
 * clears the list buffer and the register, reloads, then searches again, in that order, so the
 * list matches the file.
 */
#include "gui/clients/client_module.h"

#include "core/calendar/calendar_line.h"
#include "core/calendar/schedule_rules.h"
#include "core/clients/client_classes.h"
#include "core/clients/client_names.h"
#include "core/clients/client_search.h"
#include "core/foundation/clock.h"
#include "core/foundation/date_text.h"
#include "core/foundation/install_paths.h"
#include "gui/mainwindow/form1.h"
#include "gui/mainwindow/record_list.h"
#include "gui/mainwindow/twips.h"

#include <QFileInfo>
#include <QSignalBlocker>

#include <QDateEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QTextEdit>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace {

// Maps the notice's icon onto the message-box icon; None, like any value not listed, falls through
// to MessageIcon::None.
MessageIcon iconOf(ClientNotice::Icon icon)
{
    switch (icon) {
    case ClientNotice::Icon::Information:
        return MessageIcon::Information;
    case ClientNotice::Icon::Warning:
        return MessageIcon::Warning;
    case ClientNotice::Icon::Critical:
        return MessageIcon::Critical;
    case ClientNotice::Icon::None:
        break;
    }
    return MessageIcon::None;
}

} // namespace

ClientModule::ClientModule(Form1 &form)
    : f(form)
{}

// The path is the install dir, then the clients dir, then the file name. readRemindFile and
// ensureRemindFile use it, while writeRemindFile builds its own path from state.ModuleDir.
QString ClientModule::remindFile()
{
    return InstallPaths::installDir() + InstallPaths::clientsDir() + u"remind.txt"_s;
}

void ClientModule::show(const ClientNotice &notice)
{
    // Every notice is shown with a single Ok button, and the last field is left empty.
    f.services().messageBoxes.show(
        {notice.text, notice.title, iconOf(notice.icon), MessageButtons::Ok, std::nullopt});
}

void ClientModule::clearRegister()
{
    m_reg = ClientReg();
}

void ClientModule::LoadClients()
{
    ClientsLoad load = ::LoadClients(f.files());
    // The register is replaced whole even when a notice comes back, so after a failed load m_reg
    // holds whatever ::LoadClients returned.
    m_reg = std::move(load.reg);
    if (load.notice)
        show(*load.notice);
}

void ClientModule::CustClass()
{
    const QStringList captions = ::CustClass(f.files(), f.state.ModuleDir.toString());
    // Captions fill category buttons 1 to 8 in order: 3 captions set buttons 1 to 3 and leave the
    // rest as they were, and captions past the eighth are dropped.
    for (int k = 1; k <= captions.size() && k <= 8; ++k)
        f.categoryButton(k)->setText(captions[k - 1]);
}

void ClientModule::categoryClick(int number)
{
    // With a name state other than 0, numbers up to 9 first file the selected row under the
    // current category; with state 0 the list and pane are cleared instead. The search runs again
    // in both cases.
    if (f.state.nameState() != 0) {
        if (number <= 9)
            ClientClass();
    } else {
        f.recordList().clearRows();
        f.clearPane();
    }
    FindClients(f.state.ClientDateFilter);
    f.state.RecordShown = 0;
}

void ClientModule::FindClients(const QString &mode)
{
    ClientQuery query;
    query.Category = f.state.Category;
    query.CurCategoryName = f.state.CurCategoryName;
    query.keyWords = f.keyWords;
    query.keywordBoxBlank = f.Text1->text().trimmed().isEmpty();
    // The date filter comes from the mode, the picker's date, today and the reminder flag, all
    // combined inside FindClientsDate.
    query.date =
        FindClientsDate(mode, f.DTPicker1->date(), f.clock().today(), f.state.ReminderFlag);
    FindClientsResult result = ::FindClients(m_reg, query);
    RecordList &list = f.recordList();
    list.clearRows();
    list.ListBuffer = std::move(result.ListBuffer);
    m_dateHits = std::move(result.DateHits);
    f.TotalRecords->setCaption(QString::number(result.TotalRecords));
    f.RelevantRecords->setCaption(QString::number(result.RelevantRecords));
    const int n = result.RelevantRecords;
    // The page count is the ceiling of RelevantRecords over PageSize; were PageSize 20, 41 rows
    // would give 2 + 1 = 3 pages and 40 rows 2 pages.
    f.Label35->setCaption(
        QString::number(n / RecordList::PageSize + (n % RecordList::PageSize != 0 ? 1 : 0)));
    // A new search always starts on page 1, in both the caption and the text box.
    f.Progress->setCaption(u"1"_s);
    f.txtProgress->setText(u"1"_s);
    list.DisplayIndex13Buffer();
}

void ClientModule::ClientClass()
{
    QTreeWidgetItem *item = f.List1->currentItem();
    // With no current row, an empty row text is passed on.
    const QString row = item ? item->text(0) : QString();
    const ClientClassResult r =
        ::ClientClass(f.files(), m_reg, f.recordList().ListBuffer, f.RelevantRecords->number(),
                      f.paneText(), row, f.state.CurCategoryName);
    if (r.notice)
        show(*r.notice);
    // Only a written record with a current row updates column 1, so the list shows the new
    // category without a reload.
    if (r.written && item)
        item->setText(1, f.state.CurCategoryName);
}

void ClientModule::rowClick(const QString &rowText)
{
    // Both pick names take the untrimmed row text before the pane is cleared.
    pick.PickedName = rowText;
    pick.PrevName = rowText;
    f.clearPane();
    // The panel's visibility is read here so that the attachment panel is reopened for the new
    // client only if it was already open.
    const bool panelOpen = f.Frame2->isVisibleTo(&f);
    // CurClient is the trimmed text, while FindClientContents gets the upper-cased untrimmed text
    // and the date match below compares the untrimmed text.
    f.state.CurClient = rowText.trimmed();
    // The client's folder: one already there is fine, a name that is no
    // folder name is refused without touching the disk.
    (void)makeClientFolder(f.files(), f.state.CurClient);
    // refreshFiles and FindPhoto read CurClient, so it must be set before these calls.
    refreshFiles();
    FindClientContents(rowText.toUpper());
    if (panelOpen)
        openAttachments();
    f.state.RecordShown = 1;
    // The scan stops at the first hit with an empty name; each later hit with the same name
    // overwrites Text2, so the last match wins.
    for (const DateHit &hit : std::as_const(m_dateHits)) {
        if (hit.name.isEmpty())
            break;
        if (hit.name == rowText)
            f.Text2->setText(hit.date);
    }
}

void ClientModule::FindClientContents(const QString &name)
{
    // The pane is replaced only when contents are found, but the photo lookup runs either way.
    if (const auto text = ::FindClientContents(f.files(), name)) {
        f.setPaneText(*text);
        f.state.RecordShown = 1;
    }
    FindPhoto(f.state.CurClient);
}

bool ClientModule::paneBlank() const
{
    // A pane holding only whitespace counts as blank.
    const QString t = f.paneText().trimmed();
    return t.isEmpty() || t == u"\r\n";
}

void ClientModule::refreshFiles()
{
    QStringList files;
    // When CurClient gives no folder path, for example when it is empty, the list stays empty and
    // the label shows 0.
    if (const auto folder = clientFolderPath(f.state.CurClient))
        files = f.files().listFiles(*folder);
    // What a cut-off save of the ledger or the photo left is no attachment.
    files.removeIf([this](const QString &name) {
        return isClientsLeftover({f.state.CurClient, name});
    });
    f.File1->clear();
    f.File1->addItems(files);
    // Three files give a label of "附件(3)>>"; openAttachments treats the "附件>>>" label set by
    // paneEmptied as no client.
    f.Label23->setText(u"附件("_s + QString::number(files.size()) + u")>>"_s);
}

void ClientModule::FindPhoto(const QString &name)
{
    const auto folder = clientFolderPath(name);
    const QString photo = folder ? *folder + u'\\' + name + u".jpg"_s : QString();
    // The placeholder picture is shown when the name is empty, the pane is blank, there is no
    // folder, or the file <folder>\<name>.jpg does not exist.
    if (name.isEmpty() || paneBlank() || !folder || !f.files().exists(photo)) {
        f.Image6->showPicture(f.files(), u"objpics\\loadphoto.jpg"_s);
        return;
    }
    f.Image6->showFile(f.files().hostPath(photo));
}

void ClientModule::noClientMessage()
{
    // The wording depends only on whether the list holds any rows.
    f.services().messageBoxes.warning(f.recordList().rowCount() > 0 ? u"请先选择[列表框]中的客户!"_s
                                                                    : u"[列表框]中没有客户!"_s,
                                      u"提示："_s);
}

void ClientModule::photoClicked()
{
    // Photos are handled only in module 1.
    if (f.module() != 1)
        return;
    if (paneBlank()) {
        noClientMessage();
        return;
    }
    if (f.recordList().rowCount() == 0)
        return;
    const QString chosen =
        f.services().fileDialogs.openFile(u"加入客户照片"_s, QString(), QString());
    if (chosen.isEmpty())
        return;
    // The pane is checked again after the dialog returns, so no photo is copied for a pane that is
    // blank by then.
    if (paneBlank()) {
        noClientMessage();
        return;
    }
    // Only the upper-cased path containing ".JPG" is tested.
    if (!chosen.toUpper().contains(u".JPG")) {
        f.services().messageBoxes.warning(u"请换成JPG格式!"_s, u"提示："_s);
        return;
    }
    const auto folder = clientFolderPath(f.state.CurClient);
    if (!folder)
        return;
    // The copy goes to <folder>\<CurClient>.jpg, the path FindPhoto looks for. A failure is
    // reported, but the photo and the file list are refreshed anyway.
    const FileResult copied =
        f.files().copyFile(chosen, *folder + u'\\' + f.state.CurClient + u".jpg"_s);
    if (!copied)
        f.services().messageBoxes.critical(copied.message(), u"错误"_s);
    FindPhoto(f.state.CurClient);
    refreshFiles();
}

void ClientModule::openAttachments()
{
    if (paneBlank() || f.Label23->text() == u"附件>>>") {
        noClientMessage();
        return;
    }
    try {
        // The panel's left edge is placed 3080 twips left of the pane's right edge; on a SizeError
        // the panel keeps its place and is still shown.
        Twips::setLeft(f.Frame2, Twips::left(f.RichTextBox1) + Twips::width(f.RichTextBox1) - 3080);
    } catch (const Twips::SizeError &) {
    }
    f.Frame2->show();
    f.Frame2->raise();
    refreshFiles();
    f.sounds.clickSound();
}

void ClientModule::addAttachment()
{
    f.sounds.clickSound();
    const QString chosen =
        f.services().fileDialogs.openFile(u"添加客户资料"_s, QString(), QString());
    const auto folder = clientFolderPath(f.state.CurClient);
    // The dialog opens even when there is no folder path, in which case nothing is copied; the
    // file list is refreshed either way.
    if (!chosen.isEmpty() && folder) {
        const FileResult copied =
            f.files().copyFile(chosen, *folder + u'\\' + QFileInfo(chosen).fileName());
        if (copied)
            f.sounds.play(Sounds::Favorites);
        else
            f.services().messageBoxes.critical(copied.message(), u"错误"_s);
    }
    refreshFiles();
}

void ClientModule::deleteAttachment()
{
    QListWidgetItem *item = f.File1->currentItem();
    const auto folder = clientFolderPath(f.state.CurClient);
    // A selected file and a folder path are both needed; the sound plays even when the discard
    // fails.
    if (item && folder) {
        // No question is asked: the file goes to the trash, where it can be got back.
        const FileResult removed = f.files().discardFile(*folder + u'\\' + item->text());
        if (!removed)
            f.services().messageBoxes.critical(removed.message(), u"错误"_s);
        f.sounds.play(Sounds::Kill);
    }
    refreshFiles();
}

void ClientModule::openAttachment(const QString &fileName)
{
    if (const auto folder = clientFolderPath(f.state.CurClient))
        f.services().shellOpen.open(f.files().hostPath(*folder + u'\\' + fileName), false);
}

void ClientModule::closeAttachments()
{
    f.Frame2->hide();
    f.sounds.clickSound();
}

void ClientModule::stageRecord(bool save)
{
    // 1. The name of the first line, and a stored record of that name.
    if (NamePickUp(f.paneText(), pick, QuoteToggle))
        f.state.NameState = 1;
    const NameSearchResult found = NameSearch(f.files(), m_reg, pick, f.state.nameState());
    if (found.found) {
        f.setPaneText(found.text);
        f.RichTextBox1->moveCursor(QTextCursor::End);
        f.state.NameState = 2;
    }
    // 2. The name as a folder name; the folder is made at once.
    const ValidName valid = ValidFileName(pick.PickedName);
    // After a warning the pane is cleared but the steps go on with valid.name; when that name is
    // empty, no folder is made.
    if (valid.warning) {
        show(*valid.warning);
        f.clearPane();
        f.RichTextBox1->setFocus();
    }
    if (!valid.name.isEmpty())
        (void)makeClientFolder(f.files(), valid.name);
    // 3. to 5.
    editRecord = stageEditRecord(valid.name, f.paneText(), f.state.CurCategoryName, f.clock().now(),
                                 QuoteToggle);
    // The category from stageEditRecord is overridden by what savedCategory returns for this name.
    editRecord.category =
        savedCategory(m_reg, valid.name, f.state.Category, f.state.CurCategoryName);
    if (!save)
        return;
    // 6. The second Enter in a row stores the record and lists it.
    const SaveEditResult saved = SaveEdit(f.files(), m_reg, editRecord);
    if (saved.notice)
        show(*saved.notice);
    // A record that could not be written stays in the pane, so nothing typed is lost.
    if (saved.outcome == SaveEditResult::Outcome::NotWritten)
        return;
    // Clearing the list buffer and the register before reloading keeps old rows out of the search
    // that follows.
    f.clearPane();
    f.recordList().ListBuffer.clear();
    clearRegister();
    LoadClients();
    FindClients(QString());
}

void ClientModule::paneEmptied()
{
    f.Label23->setText(u"附件>>>"_s);
    // The quote toggle starts again at 0 for the next record.
    QuoteToggle = 0;
    f.state.CurClient.clear();
    f.Image6->showPicture(f.files(), u"objpics\\loadphoto.jpg"_s);
    f.state.RecordShown = 0;
    f.File1->clear();
    f.Frame2->hide();
}

void ClientModule::setEditText(const QString &text)
{
    editRecord.text = text;
}

void ClientModule::noPaneText()
{
    pick.NameFound.clear();
    f.Image6->showPicture(f.files(), u"objpics\\loadphoto.jpg"_s);
}

void ClientModule::ensureRemindFile()
{
    // The file is written only when it is missing, with flag 0 and today's calendar key; an
    // existing file is left untouched.
    if (f.files().exists(remindFile()))
        return;
    RecordWriter w = f.files().openForWriting(remindFile());
    w.write({RecordValue(u"0"_s), RecordValue(calendarKey(f.clock().today()))});
    // A folder that cannot be written leaves the reminder off; nothing else depends on it.
    (void)w.commit();
}

FileResult ClientModule::writeRemindFile()
{
    RecordWriter w = f.files().openForWriting(f.state.ModuleDir.toString() + u"remind.txt"_s);
    // The flag is written as an int, followed by the picker's date, and the commit result goes
    // back to the caller.
    w.write(
        {RecordValue(int(f.state.ReminderFlag)), RecordValue(calendarKey(f.DTPicker1->date()))});
    return w.commit();
}

void ClientModule::readRemindFile()
{
    // The picker's date set here is no pick of the user's: it lists nothing.
    const QSignalBlocker quiet(f.DTPicker1);
    // The flag and date are reset first, so a missing or short file leaves the flag at 0 and the
    // date invalid.
    f.state.ReminderFlag = 0;
    m_reminderDate = QDate();
    if (auto reader = f.files().openForReading(remindFile())) {
        qint16 flag = 0;
        RecordValue date;
        if (reader->read(flag))
            f.state.ReminderFlag = flag;
        if (reader->read(date)) {
            if (auto d = parseDateText(date.toText()))
                m_reminderDate = *d;
        }
    }
    // Flag 1 locks the picker on the stored date, or on today when that date did not parse; any
    // other value enables the picker on today.
    if (f.state.ReminderFlag != 1) {
        f.DTPicker1->setDate(f.clock().today());
        f.DTPicker1->setEnabled(true);
    } else {
        f.DTPicker1->setDate(m_reminderDate.isValid() ? m_reminderDate : f.clock().today());
        f.DTPicker1->setEnabled(false);
    }
}

void ClientModule::applyScheduleCaption()
{
    const QSignalBlocker quiet(f.DTPicker1);
    // This is the same split as readRemindFile, but with the caption; under flag 1 the picker's
    // date is left as it is.
    if (f.state.ReminderFlag != 1) {
        f.label14->setCaption(ScheduleCaption.toString());
        f.DTPicker1->setDate(f.clock().today());
        f.DTPicker1->setEnabled(true);
    } else {
        f.label14->setCaption(ReminderCaption.toString());
        f.DTPicker1->setEnabled(false);
    }
}

void ClientModule::deleteClicked()
{
    if (!f.files().exists(clientsRegisterPath())) {
        f.services().messageBoxes.warning(u"没有任何客户!"_s, u"警告!"_s);
        return;
    }
    DeleteClient();
    // CurClient is cleared even when DeleteClient returned early after a failed write.
    f.state.CurClient.clear();
}

void ClientModule::DeleteClient()
{
    const QString name = f.state.CurClient.trimmed();
    // The register without the client's rows; the rows it cannot hold
    // stay. It is written first: when it cannot be written (a full disk),
    // the client keeps its record and its folder.
    QList<ClientRecord> kept;
    int removed = 0;
    for (const ClientRecord &row : m_reg.rows()) {
        // Names are compared trimmed and without regard to case. An empty CurClient matches
        // nothing, so removed stays 0 and the register is not rewritten.
        if (!name.isEmpty() && row.name.trimmed().compare(name, Qt::CaseInsensitive) == 0)
            ++removed;
        else
            kept.append(row);
    }
    if (removed > 0) {
        const FileResult written =
            m_reg.mayRewrite() ? rewriteClients(f.files(), kept, m_reg.rest()) : m_reg.loadError();
        if (!written) {
            show(m_reg.mayRewrite() ? clientsWriteFailedNotice(written, u"删除"_s)
                                    : clientsUnreadableNotice(m_reg, u"删除"_s));
            return;
        }
    }
    // Then the folder goes to the trash (no question is asked, so it can be
    // got back); a name that is no folder name never reaches the disk.
    if (!name.isEmpty()) {
        if (const auto folder = clientFolderPath(name))
            (void)f.files().discardTree(*folder);
        refreshFiles();
    }
    // One kill sound plays per removed row; two matching rows give two sounds.
    for (int i = 0; i < removed; ++i)
        f.sounds.killSound();
    // The list again, on the same page.
    f.recordList().ListBuffer.clear();
    clearRegister();
    LoadClients();
    f.recordList().clearRows();
    // FindClients resets the page caption to 1, so the page is saved before it and put back in
    // both widgets after.
    const QString page = f.Progress->caption();
    FindClients(QString());
    f.Progress->setCaption(page);
    f.txtProgress->setText(page);
    f.clearPane();
}
