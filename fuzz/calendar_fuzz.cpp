// The calendar table on any bytes: the calendar line of the day the table's
// first record names, of a fixed day and of today is made without fail, and
// a day the table holds shows its fields.
#include "fuzz_targets.h"
#include "scratch_root.h"

#include "core/calendar/calendar_line.h"
#include "core/foundation/install_paths.h"
#include "core/foundation/record_reader.h"

using namespace Qt::StringLiterals;

void Fuzz::calendar(QByteArrayView data)
{
    const QByteArray table = data.toByteArray();
    const ScratchRoot &root = ScratchRoot::instance();
    root.put(InstallPaths::calendarFile(), table);

    const QDate today(2026, 12, 13);
    QStringList keys = {calendarKey(today), u"2003-8-22"_s, u"03-8-22"_s, QString()};
    RecordReader reader(table);
    for (int i = 0; i < 3 && !reader.atEnd(); ++i) {
        const auto first = reader.nextField();
        if (!first)
            break;
        keys.append(RecordReader::toValue(*first).toText().left(64));
        while (const auto field = reader.nextField())
            if (field->endsRecord)
                break;
    }

    for (const QString &key : keys) {
        const CalendarLookup found = lookupCalendarDay(table, key);
        if (found.fields)
            Fuzz::fuzzCheck(found.fields->size() >= 6, "a day found has its six fields");
        const CalendarLine before{u"公元之前"_s, PlainDayColour};
        const CalendarLine line =
            CalendarShow(root.files(), InstallPaths::calendarFile(), key, today, before);
        if (found.fields && key.contains(u'-'))
            Fuzz::fuzzCheck(line.caption.isEmpty() || line.caption.contains(found.fields->at(2)),
                            "the line of a day found shows its lunar month");
        (void)markedToday(line.caption);
    }
}
