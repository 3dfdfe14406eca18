/*
 * Tests the name rules with no file access apart from makeClientFolder. ValidFileName strips nine
 * forbidden characters and warns when nothing usable remains. ASC34Check alternates quotes with a
 * toggle that carries between calls. clientFolderPath and clientLedgerPath accept only a single
 * folder name under the clients folder. isClientsLeftover recognises the temporary leftovers of an
 * interrupted save, and clientNameFault classifies names taken from a backup.
 */
#include "core/clients/client_names.h"
#include "support/install_tree.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(ValidFileName, RemovesTheNineCharactersAndWarnsWhenNothingIsLeft)
{
    // Only ASCII forbidden characters are removed; full-width look-alikes stay. A result of only
    // dots and blanks is emptied and warned about, while an empty input gives an empty name with
    // no warning.
    const struct {
        QString text;
        QString name;
        bool warned;
    } cases[] = {
        {u"a:b*c"_s, u"abc"_s, false},
        {u"\"华信\"<科技>|有限?公司/\\"_s, u"华信科技有限公司"_s, false},
        {u"＊全角：“字符”？"_s, u"＊全角：“字符”？"_s, false}, // look-alikes stay
        {u"a.b 有限公司."_s, u"a.b 有限公司."_s, false},
        {QString(), QString(), false},
        {u"**"_s, QString(), true},
        {u"\\/:*?|\"<>"_s, QString(), true},
        // No folder can be named with only dots and blanks.
        {u".."_s, QString(), true},
        {u"."_s, QString(), true},
        {u"*. .*"_s, QString(), true},
        {u"* *"_s, QString(), true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        const ValidName v = ValidFileName(c.text);
        EXPECT_EQ(v.name, c.name);
        EXPECT_EQ(v.warning.has_value(), c.warned);
        if (v.warning) {
            EXPECT_EQ(*v.warning, forbiddenFirstLineNotice());
        }
    }
}

TEST(ValidFileName, WarningText)
{
    const ClientNotice n = forbiddenFirstLineNotice();
    EXPECT_EQ(n.text, u"首行禁用字符包括：\r\n\\  /  :  *  ?  |  “  <  > \r\n等, 请重新录入!"_s);
    EXPECT_EQ(n.title, u"警告!"_s);
    EXPECT_EQ(n.icon, ClientNotice::Icon::Warning);
}

// The toggle persists between calls. Three quotes leave it at 1, so the next call begins with a
// closing quote. Two quotes leave it unchanged, and full-width quotes are not touched.
TEST(ASC34Check, AlternatesTheQuotesAcrossCalls)
{
    int toggle = 0;
    EXPECT_EQ(ASC34Check(u"a\"b\"c\"d"_s, toggle), u"a“b”c“d"_s);
    EXPECT_EQ(toggle, 1);
    EXPECT_EQ(ASC34Check(u"\"x\""_s, toggle), u"”x“"_s);
    EXPECT_EQ(toggle, 1);
    EXPECT_EQ(ASC34Check(u"没有引号“”"_s, toggle), u"没有引号“”"_s);
    EXPECT_EQ(toggle, 1);
}

TEST(ClientFolder, OnlyNamesOfOneFolderInsideTheClientsFolder)
{
    // A folder name is refused when it is empty, made only of dots and blanks, or holds a slash, a
    // backslash or NUL. "a:b" passes here even though ValidFileName would strip the colon. An
    // accepted name maps to the clients folder plus the name, and its ledger is PACC.txt inside.
    const struct {
        QString name;
        bool folder;
    } cases[] = {
        {u"华信科技"_s, true},     {u"a..b"_s, true},
        {u".档案"_s, true},        {u"a:b"_s, true},
        {QString(), false},        {u"."_s, false},
        {u".."_s, false},          {u"..."_s, false},
        {u" . "_s, false},         {u"  "_s, false},
        {u"a\\b"_s, false},        {u"a/b"_s, false},
        {u"..\\lawbase"_s, false}, {u"../../x"_s, false},
        {u"c:\\x"_s, false},       {u".."_s + QChar(u'\0') + u"x"_s, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        EXPECT_EQ(isClientFolderName(c.name), c.folder);
        const auto path = clientFolderPath(c.name);
        EXPECT_EQ(path.has_value(), c.folder);
        EXPECT_EQ(clientLedgerPath(c.name).has_value(), c.folder);
        if (path) {
            EXPECT_EQ(*path, u"c:\\program files\\quorix\\clients\\"_s + c.name);
            EXPECT_EQ(clientLedgerPath(c.name), *path + u"\\PACC.txt"_s);
        }
    }
}

TEST(ClientFolder, MakesTheFolderAndRefusesOtherNamesUntouched)
{
    InstallTree tree;
    const RecordFile files = tree.files();
    EXPECT_TRUE(makeClientFolder(files, u"华信科技"_s).ok());
    // Making an existing folder again still reports success.
    EXPECT_TRUE(makeClientFolder(files, u"华信科技"_s).ok()) << "a folder already there";
    EXPECT_TRUE(files.directoryExists(u"c:\\program files\\quorix\\clients\\华信科技"_s));

    const QStringList before = QDir(tree.root()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    // A register file is written first, so "CLIENTS.txt" collides with it in another letter case.
    // Every refused name must give WriteFailed and leave the install root listing unchanged.
    tree.writeRecords(clientsRegisterPath(), {});
    for (const QString &name :
         {u".."_s, u"..\\..\\escaped"_s, u"../escaped"_s, QString(), u"CLIENTS.txt"_s}) {
        const FileResult r = makeClientFolder(files, name);
        EXPECT_EQ(r.error, FileResult::Error::WriteFailed) << name.toStdString();
    }
    EXPECT_EQ(QDir(tree.root()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    EXPECT_EQ(files.listDirectories(u"c:\\program files\\quorix\\clients"_s),
              QStringList{u"华信科技"_s});
    EXPECT_EQ(files.listDirectories(u"c:\\program files\\quorix"_s),
              (QStringList{u"YellowPage"_s, u"clients"_s, u"lawbase"_s}));
}

TEST(ClientFolder, TheLeftoversOfACutOffSaveAreKnownOnlyBesideTheArchivesOwnFiles)
{
    // A leftover is an archive file's own name plus a dot and exactly six letters. At the clients
    // root that means the register, the remind file or CLASS.TXT, in any case. In a client folder
    // it means PACC.txt or the folder's own name with .jpg. A digit, five or seven letters, the
    // wrong place, or a deeper folder all fail.
    const struct {
        QStringList names; // below the clients folder
        bool leftover;
    } cases[] = {
        {{u"clients.txt.kQzpTe"_s}, true},
        {{u"remind.txt.ABCDEF"_s}, true},
        {{u"CLASS.TXT.abcdef"_s}, true},
        {{u"华信科技"_s, u"PACC.txt.YpVaXm"_s}, true},
        {{u"华信科技"_s, u"华信科技.jpg.OlBGzL"_s}, true},
        // Not six letters, not beside an own file, or not where it belongs.
        {{u"clients.txt.kQzp1e"_s}, false},
        {{u"clients.txt.kQzpT"_s}, false},
        {{u"clients.txt.kQzpTeX"_s}, false},
        {{u"clients.txt"_s}, false},
        {{u"clients.bak.kQzpTe"_s}, false},
        {{u"华信科技"_s, u"合同.doc.backup"_s}, false},
        {{u"华信科技"_s, u"李四.jpg.OlBGzL"_s}, false},
        {{u"华信科技"_s, u"clients.txt.kQzpTe"_s}, false},
        {{u"PACC.txt.YpVaXm"_s}, false},
        {{u"华信科技"_s, u"旧"_s, u"PACC.txt.YpVaXm"_s}, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.names.join(u'\\').toStdString());
        EXPECT_EQ(isClientsLeftover(c.names), c.leftover);
    }
}

TEST(ClientFolder, NamesFromABackupFollowTheRulesOfTheFirstLine)
{
    // Each 长 is three bytes of UTF-8, so 85 of them (255 bytes) pass and 86 (258 bytes) are
    // TooLong. Tabs and line breaks are Unusable, as are the archive's own file names such as
    // remind.txt.
    const struct {
        QString name;
        std::optional<ClientNameFault> fault;
    } cases[] = {
        {u"华信科技"_s, std::nullopt},
        {u" abc ltd "_s, std::nullopt},
        {QString(85, u'长'), std::nullopt}, // 255 bytes of UTF-8
        {QString(), ClientNameFault::Empty},
        {u"a:b"_s, ClientNameFault::Unusable},
        {u"a*b"_s, ClientNameFault::Unusable},
        {u"a\\b"_s, ClientNameFault::Unusable},
        {u".."_s, ClientNameFault::Unusable},
        {u"remind.txt"_s, ClientNameFault::Unusable},
        {u"a\tb"_s, ClientNameFault::Unusable},
        {u"a\r\nb"_s, ClientNameFault::Unusable},
        {QString(86, u'长'), ClientNameFault::TooLong},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        EXPECT_EQ(clientNameFault(c.name), c.fault);
    }
}
