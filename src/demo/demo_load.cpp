/*
 * Builds a heavily loaded office on top of the demo install, without the sample clients.
 * writeLoadOffice reuses the law database when its index already holds options.laws documents.
 * Otherwise it rewrites the whole demo and doubles the largest content files to add documents. It
 * then writes generated clients with their folders, stretches the directory table by repeating its
 * own rows, and writes favourites from the first law records. Each helper returns a failure
 * message, empty on success, and the first nonempty message stops the chain.
 */
#include "demo/demo_load.h"

#include "core/clients/client_names.h"
#include "core/clients/client_register.h"
#include "core/directory/comcodes.h"
#include "core/foundation/atomic_file.h"
#include "core/foundation/gbk.h"
#include "core/foundation/install_paths.h"
#include "core/foundation/record_file.h"
#include "core/lawdb/digit_code.h"
#include "core/lawdb/favorites.h"
#include "core/lawdb/law_browse.h"
#include "core/lawdb/law_index.h"
#include "demo/demo_install.h"

#include <QFileInfo>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Lines a client's record is made of, taken in turn.
const QStringList ClientLines = {
    u"案由：买卖合同纠纷，对方逾期付款，已发律师函催告。"_s,
    u"联系人：财务部王经理，电话０２１－５５５０１２３４。"_s,
    u"开庭时间：2026-3-18 上午九时，第二法庭。"_s,
    u"证据清单：合同原件、送货单、对账单、往来邮件打印件。"_s,
    u"备注：客户希望调解结案，可接受分期付款方案。"_s,
    u"代理意见初稿已发客户确认，等待回复后提交法院。"_s,
    u"咨询记录：劳动合同到期不续签的经济补偿如何计算。"_s,
    u"网址：http://www.example.com/client 电子邮件：office@example.com"_s,
};

// Takes the lines cyclically from ClientLines, starting at k % size. The loop counts two bytes per
// character and stops once text.size() * 2 reaches bytes, so a size of 1024 stops at 512
// characters or more.
QString clientText(int k, int bytes)
{
    QString text = loadClientName(k) + u"\r\n"_s + loadClientWord(k) + u"\r\n"_s;
    // A line is about 60 bytes of GBK.
    for (int line = 0; text.size() * 2 < bytes; ++line)
        text += ClientLines[(k + line) % ClientLines.size()] + u"\r\n"_s;
    return text;
}

const QStringList Categories = {u"企业"_s, u"行政"_s, u"事业"_s,     u"公益"_s, u"私人"_s,
                                u"涉外"_s, u"刑事"_s, u"知识产权"_s, u"其他"_s};

QString writeClients(const RecordFile &files, const LoadOfficeOptions &options, qint64 &bytes)
{
    QList<ClientRecord> rows;
    rows.reserve(options.clients);
    for (int k = 1; k <= options.clients; ++k) {
        // A largeEvery of 0 means no large clients; with 100, clients 1, 101, 201 and so on are
        // large.
        const bool large = options.largeEvery > 0 && (k - 1) % options.largeEvery == 0;
        // Ordinary sizes lie between 1024 and 4095: k = 1 gives 1024 + 37 = 1061.
        const int size = large ? options.largeClientBytes : 1024 + (k * 37) % 3072;
        // The hour is 8 to 17: k = 1 gives 09:01:07.
        const QString time = u"%1:%2:%3"_s.arg(8 + k % 10, 2, 10, QChar(u'0'))
                                 .arg(k % 60, 2, 10, QChar(u'0'))
                                 .arg((k * 7) % 60, 2, 10, QChar(u'0'));
        // The dates go back k % 700 days, spreading over almost two years, and the categories
        // cycle through the list.
        rows.append({loadClientName(k),
                     options.today.addDays(-(k % 700)).toString(u"yyyy-MM-dd"_s) + u' ' + time,
                     Categories[k % Categories.size()], clientText(k, size)});
        // Each folder is made before the register is written; folders made before a failure stay.
        if (FileResult r = makeClientFolder(files, rows.back().name); !r)
            return r.message();
    }
    // The register is written once with all rows; its size on disk is then reported in bytes.
    if (FileResult r = rewriteClients(files, rows, {}); !r)
        return r.message();
    bytes = QFileInfo(files.hostPath(clientsRegisterPath())).size();
    return {};
}

// The demo's own directory records, then copies of them as numbered branches.
QString writeDirectory(const RecordFile &files, int rowCount)
{
    QList<Record> own;
    // Reads the four-field rows the demo install wrote. Reading stops at the end or at the first
    // row that fails.
    if (auto reader = files.openForReading(comCodesPath())) {
        QString name, prefix, code, cls;
        while (!reader->atEnd() && reader->readFields(name, prefix, code, cls))
            own.append({name, prefix, code, cls});
    }
    // With no rows to copy, nothing is written.
    if (own.isEmpty())
        return u"号码簿没有记录: "_s + files.hostPath(comCodesPath());
    RecordWriter writer = files.openForWriting(comCodesPath());
    // The first own.size() rows are copied unchanged; later ones get a branch number of k /
    // own.size(). With 5 own rows, k = 7 is branch 1. A rowCount below own.size() shortens the
    // table, and 0 leaves it empty.
    for (int k = 0; k < rowCount; ++k) {
        Record record = own[k % own.size()];
        if (k >= own.size())
            record[0] = record[0].toText() + u"（分部"_s + QString::number(k / own.size()) + u'）';
        writer.write(record);
    }
    if (FileResult r = writer.commit(); !r)
        return r.message();
    return {};
}

// Replaces any favourites file. It takes the first min(count, laws.count()) records in index
// order, all dated today.
QString writeFavorites(const RecordFile &files, int count, QDate today)
{
    const LawTables laws = LoadIndex2(files);
    RecordWriter writer = files.openForWriting(favoritesPath());
    for (int k = 1; k <= std::min(count, laws.count()); ++k)
        writer.write({today.toString(u"yyyy-MM-dd"_s), lawRow(laws.record(k)), QString()});
    if (FileResult r = writer.commit(); !r)
        return r.message();
    return {};
}

int countDocuments(const QByteArray &bytes)
{
    // Each document carries one title label, so the number of label occurrences in the GBK bytes
    // is taken as the number of documents.
    static const QByteArray label = Gbk::encode(LawLabels::Title);
    return int(bytes.count(label));
}

// Older copies of whole months: the largest month files are written twice
// over until `extra` documents are added. Returns the documents of all
// content files, or -1 on failure (with `failure` set).
int addExtraDocuments(const RecordFile &files, int extra, QString &failure)
{
    const QString folder = InstallPaths::contentDir();
    struct Month {
        QString name;
        qint64 size;
    };
    QList<Month> months;
    int documents = 0;
    for (const QString &name : files.listFiles(folder)) {
        const QString host = files.hostPath(folder + name);
        documents += countDocuments(files.readAll(folder + name).value_or(QByteArray()));
        // That file's documents are counted but it is never doubled.
        if (name != contentFileName(0, 0) + u".dll"_s)
            months.append({name, QFileInfo(host).size()});
    }
    // Largest first, so the fewest files reach extra.
    std::sort(months.begin(), months.end(),
              [](const Month &a, const Month &b) { return a.size > b.size; });
    int added = 0;
    for (const Month &m : std::as_const(months)) {
        // Whole files are added, so the total can pass extra; an extra of 0 adds nothing.
        if (added >= extra)
            break;
        const QByteArray bytes = files.readAll(folder + m.name).value_or(QByteArray());
        // The new content is the old bytes twice, so each file adds the documents of one copy.
        if (FileResult r =
                AtomicFile::replace(files.hostPath(folder + m.name), QByteArray(bytes + bytes));
            !r) {
            failure = r.message();
            return -1;
        }
        added += countDocuments(bytes);
    }
    // Documents before doubling plus those added.
    return documents + added;
}

} // namespace

QString loadClientName(int k)
{
    // k is padded to five digits: k = 42 gives "00042" inside the name.
    return u"负载客户%1有限公司"_s.arg(k, 5, 10, QChar(u'0'));
}

QString loadClientWord(int k)
{
    return u"档案号Q%1X"_s.arg(k, 5, 10, QChar(u'0'));
}

LoadOfficeResult writeLoadOffice(const DriveMap &drives, const LoadOfficeOptions &options)
{
    LoadOfficeResult result;
    const RecordFile files(drives);
    // When options.laws is 0 and there is no index, the count is 0 as well, so this is also true.
    const bool lawsThere = LoadIndex2(files).count() == options.laws;
    DemoInstallOptions demo;
    demo.laws = options.laws;
    demo.today = options.today;
    demo.clients = false;
    // Without a matching index, every demo file is rewritten, not just the law database.
    demo.overwrite = !lawsThere;
    if (lawsThere)
        demo.laws = 0;
    const DemoInstallResult made = writeDemoInstall(drives, demo);
    if (!made.ok()) {
        result.failure = made.failure;
        return result;
    }
    // When the law database is reused, contentDocuments keeps its default.
    if (!lawsThere) {
        result.contentDocuments = addExtraDocuments(files, options.extraDocuments, result.failure);
        if (!result.ok())
            return result;
    }
    // Clients, directory and favourites follow in turn, each only when the previous step
    // succeeded.
    result.failure = writeClients(files, options, result.registerBytes);
    if (result.ok())
        result.failure = writeDirectory(files, options.directoryRows);
    if (result.ok())
        result.failure = writeFavorites(files, options.favorites, options.today);
    return result;
}
