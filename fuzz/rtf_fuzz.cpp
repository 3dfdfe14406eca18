// The rich-text reader on any bytes, as a help text or as a document, and
// the writer and reader together: what the writer makes of a text reads
// back as that text.
#include "fuzz_targets.h"

#include "core/foundation/gbk.h"
#include "core/foundation/rtf_writer.h"
#include "core/help/rtf_reader.h"

using namespace Qt::StringLiterals;

namespace {

// The text as the reader gives back what the writer made of it: every
// line end a paragraph end, control characters other than the tab left out
// (a word processor shows none), and the paragraph mark that closes the
// document opening no empty paragraph after it.
QString asRead(const QString &text)
{
    QString t = text;
    t.replace(u"\r\n"_s, u"\n"_s);
    t.replace(u'\r', u'\n');
    t.removeIf([](QChar c) { return c.unicode() < 0x20 && c != u'\t' && c != u'\n'; });
    return t;
}

} // namespace

void Fuzz::rtf(QByteArrayView data)
{
    const QList<RichTextRun> runs = readRtf(data);
    for (const RichTextRun &run : runs)
        if (run.colour)
            Fuzz::fuzzCheck(*run.colour <= 0xFFFFFF, "a colour is three bytes");
    (void)plainText(runs);
    (void)plainText(readHelpText(data));

    // The bytes as text, split into a plain and a red run at a point the
    // first byte chooses.
    const QString text = Gbk::decode(data);
    qsizetype cut = data.isEmpty() ? 0 : static_cast<unsigned char>(data[0]) % (text.size() + 1);
    // A character, and a line end, stay whole.
    if (cut > 0 && cut < text.size() &&
        (text[cut].isLowSurrogate() || (text[cut - 1] == u'\r' && text[cut] == u'\n')))
        --cut;

    const QList<RtfRun> written = {{text.first(cut), false}, {text.sliced(cut), true}};
    const QString back = plainText(readRtf(writeRtf(written)));
    Fuzz::fuzzCheck(back == asRead(text), "a written text reads back as the same text");
}
