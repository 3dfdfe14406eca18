/*
 * Cleans and checks client names, which are also the names of folders in the clients directory.
 * ValidFileName strips forbidden characters from a typed first line, and clientNameFault judges
 * names brought in from elsewhere. clientFolderPath, clientLedgerPath and makeClientFolder refuse
 * any name isClientFolderName rejects before a path is built. ASC34Check turns straight quotes
 * into paired curly ones, and the caller keeps the pairing state between calls.
 */
#include "core/clients/client_names.h"

#include "core/foundation/atomic_file.h"
#include "core/foundation/record_file.h"

using namespace Qt::StringLiterals;

namespace {

constexpr char16_t OpeningQuote = u'\u201C'; // “
constexpr char16_t ClosingQuote = u'\u201D'; // ”

// True for an empty text too. isClientFolderName counts on that to refuse the empty name, while
// ValidFileName checks its input for emptiness first so that an empty line gets no warning.
bool onlyDotsAndBlanks(QStringView text)
{
    for (QChar c : text) {
        if (c != u'.' && !c.isSpace())
            return false;
    }
    return true;
}

} // namespace

bool isForbiddenNameCharacter(QChar c)
{
    switch (c.unicode()) {
    case u'"':
    case u'*':
    case u'/':
    case u':':
    case u'<':
    case u'>':
    case u'?':
    case u'\\':
    case u'|':
        return true;
    default:
        return false;
    }
}

ClientNotice forbiddenFirstLineNotice()
{
    return {u"首行禁用字符包括：\r\n\\  /  :  *  ?  |  \u201C  <  > \r\n等, 请重新录入!"_s,
            u"警告!"_s, ClientNotice::Icon::Warning};
}

ValidName ValidFileName(QStringView text)
{
    ValidName result;
    result.name.reserve(text.size());
    for (QChar c : text) {
        if (!isForbiddenNameCharacter(c))
            result.name.append(c);
    }
    // Nothing usable left of a line that was there: only forbidden
    // characters, or (as no folder can be named so) only dots and blanks.
    if (!text.isEmpty() && onlyDotsAndBlanks(result.name)) {
        result.name.clear();
        result.warning = forbiddenFirstLineNotice();
    }
    return result;
}

QString ASC34Check(QStringView text, int &QuoteToggle)
{
    QString out = text.toString();
    for (QChar &c : out) {
        if (c != u'"')
            continue;
        // Example with QuoteToggle 0: the text "a" "b gives “a” “b and leaves the toggle at 1, so
        // the first quote of the next call becomes a closing one.
        if (QuoteToggle == 0) {
            c = QChar(OpeningQuote);
            QuoteToggle = 1;
        } else {
            c = QChar(ClosingQuote);
            QuoteToggle = 0;
        }
    }
    return out;
}

bool isClientFolderName(QStringView name)
{
    if (onlyDotsAndBlanks(name)) // the empty name too
        return false;
    for (QStringView own : {u"clients.txt", u"remind.txt", u"class.txt"}) {
        if (name.compare(own, Qt::CaseInsensitive) == 0)
            return false;
    }
    for (QChar c : name) {
        if (c == u'\\' || c == u'/' || c == u'\0')
            return false;
    }
    return true;
}

std::optional<ClientNameFault> clientNameFault(QStringView name)
{
    // Tested before isClientFolderName, which also refuses the empty name, so that the fault
    // reported is Empty rather than Unusable.
    if (name.isEmpty())
        return ClientNameFault::Empty;
    if (!isClientFolderName(name))
        return ClientNameFault::Unusable;
    for (QChar c : name) {
        if (isForbiddenNameCharacter(c) || c.unicode() < 0x20 || c.unicode() == 0x7f)
            return ClientNameFault::Unusable;
    }
    // Counted in UTF-8 bytes, not characters: a Chinese character takes three, so 85 of them (255
    // bytes) pass and 86 give TooLong.
    if (name.toUtf8().size() > MaxFolderNameBytes)
        return ClientNameFault::TooLong;
    return std::nullopt;
}

std::optional<QString> clientFolderPath(QStringView name)
{
    if (!isClientFolderName(name))
        return std::nullopt;
    return clientsDirectory() + name;
}

std::optional<QString> clientLedgerPath(QStringView name)
{
    const auto folder = clientFolderPath(name);
    if (!folder)
        return std::nullopt;
    return *folder + u"\\PACC.txt"_s;
}

bool isClientsLeftover(const QStringList &names)
{
    // One name is a file directly in the clients folder. Two names are a client's folder and a
    // file in it: {"张三", "张三.jpg.AbCdEf"} is the leftover of that client's photo. Deeper paths
    // never count.
    if (names.size() == 1) {
        for (QStringView own : {u"clients.txt", u"remind.txt", u"class.txt"}) {
            if (AtomicFile::isLeftoverOf(names[0], own))
                return true;
        }
        return false;
    }
    if (names.size() == 2) {
        return AtomicFile::isLeftoverOf(names[1], u"PACC.txt") ||
               AtomicFile::isLeftoverOf(names[1], QString(names[0] + u".jpg"_s));
    }
    return false;
}

FileResult makeClientFolder(const RecordFile &files, QStringView name)
{
    const auto path = clientFolderPath(name);
    if (!path)
        return FileResult::failure(FileResult::Error::WriteFailed, name.toString(),
                                   u"不能作为客户文件夹的名称"_s);
    return files.makeDirectory(*path);
}
