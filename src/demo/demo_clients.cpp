/*
 * Builds the demo's sample clients, and stores them the way typed records are stored. Each Sample
 * pairs a name and a category with a body. The body is built from a MonthDays, so its dates fall
 * in the month of today. writeDemoClients joins the name and the body into a pane. It runs the
 * pane through NamePickUp, stageEditRecord and SaveEdit, and then reloads the register before the
 * next client. Once every client is saved, writeFolderFiles fills the first client's folder with a
 * photo, two attachments and a ledger. demoClientNames and demoClientFileNames read the same
 * sample list and file-name constants.
 */
#include "demo/demo_clients.h"

#include "core/clients/client_edit.h"
#include "core/clients/client_names.h"
#include "core/clients/client_register.h"
#include "core/clients/ledger.h"
#include "core/foundation/atomic_file.h"
#include "core/foundation/gbk.h"
#include "core/foundation/record_file.h"
#include "core/foundation/rtf_writer.h"
#include "demo/demo_pictures.h"

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// Days of the month of `today`, written in the forms the search knows.
class MonthDays
{
public:
    // All dates come from this one day, so the same today always gives the same text.
    explicit MonthDays(QDate today)
        : m_today(today)
    {}

    // Day n of the month (the last day when the month is shorter).
    QDate day(int n) const
    {
        // Clamps to the month's length: day(30) in a 28-day February gives the 28th.
        return QDate(m_today.year(), m_today.month(), std::min(n, m_today.daysInMonth()));
    }
    QDate today() const { return m_today; }

    static QString padded(QDate d) { return d.toString(u"yyyy-MM-dd"_s); }
    // For 2025-03-05 the four forms give "2025-03-05", "2025-3-5 ", "2025/3/5 " and the padded
    // form with full-width dashes. The plain and slash forms include a trailing space.
    static QString plain(QDate d) { return d.toString(u"yyyy-M-d"_s) + u' '; }
    static QString slashes(QDate d) { return d.toString(u"yyyy/M/d"_s) + u' '; }
    static QString wide(QDate d) { return d.toString(u"yyyy－MM－dd"_s); }

private:
    QDate m_today;
};

struct Sample {
    QString name;
    QString category;
    // Built when the clients are written, so the dates follow the month of that run's today.
    std::function<QString(const MonthDays &)> body;
};

// The list is rebuilt on each call. Its order is register order, and its first entry is the client
// whose folder gets the files.
QList<Sample> samples()
{
    using D = MonthDays;
    return {
        {u"青禾数码科技有限公司"_s, u"企业"_s,
         [](const D &m) -> QString {
             return u"法定代表人：周明远\r\n联系人：林小帆（法务主管）\r\n"
                    u"电子邮件：linxiaofan@example.com\r\n网址：http://www.example.com/qinghe\r\n"
                    u"案由：软件开发合同纠纷，我方为原告。\r\n开庭时间："_s +
                    D::padded(m.today()) +
                    u" 上午九时三十分，云川市高新区人民法院第三法庭。\r\n"
                    u"待办：整理交付验收记录和往来邮件。"_s;
         }},
        {u"晨光食品有限公司"_s, u"企业"_s,
         [](const D &m) -> QString {
             return u"常年法律顾问单位，合同审查每月一次。\r\n买卖合同纠纷一审已胜诉，"
                    u"对方未履行，申请强制执行。\r\n执行立案日期："_s +
                    D::plain(m.day(3)) + u"\r\n联系人：赵一鸣（财务部）"_s;
         }},
        {u"云川市城南区市场监督管理局"_s, u"行政"_s,
         [](const D &m) -> QString {
             return u"行政复议案件代理：某商户不服行政处罚决定。\r\n答辩材料提交期限："_s +
                    D::slashes(m.day(20)) +
                    u"\r\n经办人：孙立群\r\n参考：http://www.example.org/chengnan/notice"_s;
         }},
        {u"云川第三中学"_s, u"事业"_s,
         [](const D &) -> QString {
             return u"劳动争议咨询：教师聘用合同续签问题。\r\n"
                    u"已出具书面意见，等待校务会讨论结果。\r\n联系人：何老师"_s;
         }},
        {u"蓝溪助学基金会"_s, u"公益"_s,
         [](const D &m) -> QString {
             return u"章程修订和理事会决议的合规审查。\r\n理事会会议："_s + D::wide(m.day(12)) +
                    u" 下午两点\r\n秘书处邮箱：office@example.org"_s;
         }},
        {u"李晓梅"_s, u"私人"_s,
         [](const D &m) -> QString {
             return u"离婚纠纷，涉及房产分割和子女抚养。\r\n调解时间："_s + D::padded(m.day(28)) +
                    u"\r\n当事人希望调解解决，不愿公开审理。"_s;
         }},
        {u"Northwind Trading Limited"_s, u"涉外"_s,
         [](const D &m) -> QString {
             return u"Contact: Ms. Helen Grant, helen.grant@example.com\r\n"
                    u"Website: https://www.example.com/northwind\r\n"
                    u"国际货物买卖合同纠纷，仲裁地云川。\r\n仲裁开庭："_s +
                    D::plain(m.today()) + u"\r\n需要准备英文证据材料的翻译件。"_s;
         }},
        {u"王建国"_s, u"刑事"_s,
         [](const D &m) -> QString {
             return u"涉嫌职务侵占罪，审查起诉阶段，担任辩护人。\r\n会见时间："_s +
                    D::plain(m.day(8)) + u"\r\n家属联系人：王丽（女儿）"_s;
         }},
        {u"墨石文化传媒有限公司"_s, u"知识产权"_s,
         [](const D &m) -> QString {
             return u"“墨石”商标被他人抢注，已提出无效宣告请求。\r\n补充证据截止："_s +
                    D::padded(m.day(25)) +
                    u"\r\n另有两件作品著作权登记在办。\r\n联系人：钱晓（品牌部）"_s;
         }},
        {u"陈立"_s, u"其他"_s,
         [](const D &) -> QString {
             return u"个人咨询：房屋租赁押金退还问题。\r\n已电话答复，建议先书面催告。"_s;
         }},
    };
}

const QString ContractFile = u"法律顾问合同.rtf"_s;
const QString RecordFileName = u"交付验收记录.txt"_s;

// The photo's file name is the client's name with ".jpg".
QString photoFile(const QString &client)
{
    return client + u".jpg"_s;
}

// The contract of the first sample client, as a word processor opens it.
QByteArray contract(const QString &client, QDate signedOn)
{
    const QString date = signedOn.toString(u"yyyy年M月d日"_s);
    return writeRtf({
        {u"常年法律顾问合同\n\n"_s},
        {u"甲方："_s + client + u"\n乙方：本所\n\n"_s},
        {u"一、乙方指派律师担任甲方的常年法律顾问，期限一年。\n"_s},
        {u"二、顾问费为人民币壹仟元整（1000.00元），分期支付。\n"_s},
        {u"三、乙方为甲方审查合同、出具法律意见、参与商务谈判。\n"_s},
        {u"四、诉讼和仲裁案件的代理另行签订委托合同。\n\n"_s},
        {u"签订日期："_s + date + u"\n"_s, true},
    });
}

QByteArray acceptanceRecord(QDate day)
{
    // Stored as GBK bytes rather than through writeRtf like the contract.
    return Gbk::encode(
        QString(u"交付验收记录（摘录）\r\n"
                u"验收日期："_s +
                day.toString(u"yyyy-MM-dd"_s) +
                u"\r\n"
                u"一、软件按合同附件一的功能清单交付，共十二项。\r\n"
                u"二、对方确认第一至第九项合格，其余三项提出异议，未书面说明理由。\r\n"
                u"三、交付当日的往来邮件已打印，附卷备查。\r\n"_s));
}

// The ledger: the year's fee and two payments, the last one before today.
FileResult writeLedger(const RecordFile &files, const QString &path, QDate today)
{
    // day(n) is n days before today: with today 2025-03-20, day(10) gives "2025-03-10".
    const auto day = [&](int daysBefore) {
        return today.addDays(-daysBefore).toString(u"yyyy-MM-dd"_s);
    };
    LedgerTable table;
    const QString currency = u"人民币"_s;
    // The fee is dated 60 days back, the same day the contract is signed. The two payments, 45 and
    // 10 days back, total 500.5, and all three use today's year.
    RefreshPAccount(table, currency, {u"1000"_s, day(60), u"年度法律顾问费"_s}, today.year());
    enterPayment(table, currency, {u"300"_s, day(45), u"首期"_s}, std::nullopt, today.year());
    enterPayment(table, currency, {u"200.5"_s, day(10), u"第二期"_s}, std::nullopt, today.year());
    return SavePACC(files, path, table);
}

// The photo, the attachments and the ledger of the first sample client.
FileResult writeFolderFiles(const RecordFile &files, const QString &client, QDate today,
                            int &written)
{
    // The trailing backslash lets each file name be appended directly.
    const QString folder = *clientFolderPath(client) + u'\\';
    const QByteArray photo = encodeDemoPicture(drawDemoClientLogo(), photoFile(client));
    const std::pair<QString, QByteArray> contents[] = {
        {photoFile(client), photo},
        {ContractFile, contract(client, today.addDays(-60))},
        {RecordFileName, acceptanceRecord(today.addDays(-20))},
    };
    // Each file counts once it is written; on a failure, written holds the number done so far.
    for (const auto &[name, bytes] : contents) {
        if (FileResult r = AtomicFile::replace(files.hostPath(folder + name), bytes); !r)
            return r;
        ++written;
    }
    // The ledger is written last and counted as the fourth file, the one demoClientFileNames lists
    // as "PACC.txt".
    if (FileResult r = writeLedger(files, *clientLedgerPath(client), today); !r)
        return r;
    ++written;
    return FileResult::success();
}

} // namespace

QStringList demoClientFileNames()
{
    // Sorted by name, so the order does not follow the order of writing.
    QStringList names{photoFile(demoClientNames().front()), ContractFile, RecordFileName,
                      u"PACC.txt"_s};
    names.sort();
    return names;
}

QStringList demoClientNames()
{
    QStringList names;
    for (const Sample &s : samples())
        names.append(s.name);
    return names;
}

DemoClientResult writeDemoClients(const DriveMap &drives, QDate today, bool overwrite)
{
    DemoClientResult result;
    const RecordFile files(drives);
    // A register already there without overwrite leaves everything untouched, including the first
    // client's folder.
    if (files.exists(clientsRegisterPath()) && !overwrite) {
        result.kept = true;
        return result;
    }
    const MonthDays month(today);
    // Each sample as typed: the name, Enter, the text, Enter twice; the
    // register is read again after each save, as the window does.
    ClientReg reg;
    // Timestamps start at 9:00 and advance seven minutes per client, so ten samples run from 9:00
    // to 10:03.
    QTime time(9, 0);
    for (const Sample &s : samples()) {
        // The pane holds the name line followed by the body, as a user types it.
        const QString pane = s.name + u"\r\n"_s + s.body(month);
        NamePick pick;
        int quoteToggle = 0;
        // NamePickUp fills both pick and quoteToggle from the pane; both then go into the staged
        // record.
        NamePickUp(pane, pick, quoteToggle);
        const QString name = ValidFileName(pick.PickedName).name;
        const EditRecord record =
            stageEditRecord(name, pane, s.category, QDateTime(today, time), quoteToggle);
        const SaveEditResult saved = SaveEdit(files, reg, record);
        // Clients saved before this one stay; the message is the save's notice when it has one.
        if (!saved.saved()) {
            result.failure = saved.notice ? saved.notice->text : u"客户档案没有存盘: "_s + name;
            return result;
        }
        ++result.written;
        // Reloaded so that the next SaveEdit works on the register as it now is on the drive.
        const ClientsLoad load = LoadClients(files);
        reg = load.reg;
        time = time.addSecs(7 * 60);
    }
    const QString first = demoClientNames().front();
    // Written only after every client is saved; a failure here leaves written at the full count.
    if (FileResult r = writeFolderFiles(files, first, today, result.files); !r)
        result.failure = r.message();
    return result;
}
