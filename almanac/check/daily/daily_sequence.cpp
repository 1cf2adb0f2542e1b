#include "almanac/check/daily/daily_sequence.h"

#include <filesystem>
#include <stdexcept>

#include "almanac/check/daily/almanac_names.h"
#include "almanac/check/daily/element_streams.h"
#include "almanac/documents/text_files.h"

namespace almanac::check {
namespace {

template <class T>
OrNotToday<T> orNotToday(std::string_view text, std::optional<T> (*read)(std::string_view)) {
    if (text == kNotToday) return {std::nullopt, true};
    return {read(text), false};
}

std::optional<TimeRange> paddedRange(std::string_view text) { return parseTimeRange(text); }

ReadValues readValues(const Day& day) {
    const NotationSet set = day.set();
    ReadValues r;
    r.sunrise = parseClockTime(day[Field::Sunrise]);
    r.sunset = parseClockTime(day[Field::Sunset]);
    r.thidi = parseTransition(day[Field::Thidi], set);
    r.nakshatram = parseTransition(day[Field::Nakshatram], set);
    r.yogam = parseEndTimeList(day[Field::Yogam]);
    r.karanam = parseEndTimeList(day[Field::Karanam]);
    r.varjyam = parsePeriodList(day[Field::Varjyam]);
    r.amruthkalam = parsePeriodList(day[Field::Amruthkalam]);
    r.gulika = parseTimeRange(day[Field::Gulika], true);
    r.anandadiyoga = parseTimeRange(day[Field::Anandadiyoga]);
    r.abhijith = orNotToday<TimeRange>(day[Field::Abhijith], paddedRange);
    r.moonrise = orNotToday<int>(day[Field::Moonrise], parseUnpaddedClockTime);
    r.moonset = orNotToday<int>(day[Field::Moonset], parseUnpaddedClockTime);
    return r;
}


}  // namespace

const std::array<std::string_view, kFieldCount>& fieldNames() {
    static constexpr std::array<std::string_view, kFieldCount> names = {
        "Date",    "Rutuvu",  "Masam",    "Paksham",  "Kalam",       "Thidi",        "Week",
        "Nakshatram", "Yogam", "Karanam", "Rahuv",    "Yama",        "Varjyam",      "Gulika",
        "Dhurmuhurth", "Sunrise", "Sunset", "Moonrise", "Moonset",   "Sunsign",      "Moonsign",
        "Abhijith", "Amruthkalam", "Anandadiyoga", "Shubha", "Festival"};
    return names;
}

bool DailySequence::continues(std::size_t i) const {
    return i > 0 && i < days.size() && daysBetween(days[i - 1].date, days[i].date) == 1;
}

DailySequence readDailyTables(std::vector<DailyTableSource> sources) {
    DailySequence sequence;
    sequence.tables.reserve(sources.size());
    for (auto& source : sources) {
        DailyTable table{dailyTableName(source.month), source.month, notationSetOf(source.month.year),
                         source.firstDay,
                         source.lastDay ? source.lastDay : daysInMonth(source.month.year, source.month.month),
                         std::move(source.text), nullptr, {}};
        try {
            table.document = std::make_unique<platform::XmlDocument>(table.text);
        } catch (const std::runtime_error& e) {
            table.parseError = e.what();
        }
        sequence.tables.push_back(std::move(table));
    }
    static constexpr CivilDate kEpoch{2024, 1, 1};
    for (const auto& table : sequence.tables) {
        if (!table.document) continue;
        const auto level = table.document->root();
        // Records past the month's last day have no date; the record-count rule reports them.
        const int records = static_cast<int>(std::min<std::size_t>(level.childCount(), table.lastDay - table.firstDay + 1));
        for (int i = 0; i < records; ++i) {
            const auto record = level.child(static_cast<std::size_t>(i));
            Day day{&table, i + 1, {table.month.year, table.month.month, table.firstDay + i}, 0, {}, {}};
            day.minutesBase = static_cast<long>(daysBetween(kEpoch, day.date)) * 1440;
            for (std::size_t f = 0; f < kFieldCount; ++f) day.values[f] = record.value(fieldNames()[f]);
            day.read = readValues(day);
            sequence.days.push_back(std::move(day));
        }
    }
    followElementStreams(sequence);
    return sequence;
}

std::vector<DailyTableSource> committedDailyTables(const std::string& root) {
    std::vector<DailyTableSource> sources;
    for (const auto& month : coveredMonths()) {
        const auto file = std::filesystem::path(root) / "Months" / (dailyTableName(month) + ".xml");
        if (std::filesystem::exists(file)) sources.push_back({month, readTextFile(file)});
    }
    return sources;
}

}  // namespace almanac::check
