#pragma once
// The daily tables read back as one sequence of days, in date order across
// the months, each day's values read into their notations.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "almanac/astro/civil_date.h"
#include "almanac/check/daily/day_record_values.h"
#include "almanac/documents/covered_months.h"
#include "platform/xml/xml_document.h"

namespace almanac::check {

enum class Field {
    Date, Rutuvu, Masam, Paksham, Kalam, Thidi, Week, Nakshatram, Yogam, Karanam, Rahuv, Yama, Varjyam,
    Gulika, Dhurmuhurth, Sunrise, Sunset, Moonrise, Moonset, Sunsign, Moonsign, Abhijith, Amruthkalam,
    Anandadiyoga, Shubha, Festival,
};
inline constexpr std::size_t kFieldCount = 26;
// The element names of a record, in their order.
const std::array<std::string_view, kFieldCount>& fieldNames();
inline std::string_view fieldName(Field field) { return fieldNames()[static_cast<std::size_t>(field)]; }

// One table as stored. An excerpt holds only the days firstDay..lastDay of its month.
struct DailyTableSource {
    CoveredMonth month;
    std::string text;
    int firstDay = 1;
    int lastDay = 0;  // 0: the month's last day
};

struct DailyTable {
    std::string name;  // "December_2024"
    CoveredMonth month;
    NotationSet set;
    int firstDay;
    int lastDay;
    std::string text;
    std::unique_ptr<platform::XmlDocument> document;  // nothing when the text is not well-formed XML
    std::string parseError;
};

// A period value or the not-today text.
template <class T>
struct OrNotToday {
    std::optional<T> value;
    bool notToday = false;
    bool valid() const { return value || notToday; }
};

// The values of one record in their notations; a value that breaks its
// notation reads as nothing (or as an invalid OrNotToday).
struct ReadValues {
    std::optional<int> sunrise, sunset;  // minutes after midnight
    std::optional<Transition> thidi, nakshatram;
    std::optional<EndTimeList> yogam, karanam;
    std::optional<PeriodList> varjyam, amruthkalam;
    std::optional<TimeRange> gulika, anandadiyoga;
    OrNotToday<TimeRange> abhijith;
    OrNotToday<int> moonrise, moonset;
};

struct Day {
    const DailyTable* table;
    int position;      // 1-based record position in its table
    CivilDate date;
    long minutesBase;  // minutes from a fixed epoch to this day's midnight
    std::array<std::string, kFieldCount> values;
    ReadValues read;

    const std::string& operator[](Field field) const { return values[static_cast<std::size_t>(field)]; }
    NotationSet set() const { return table->set; }
    long absolute(int minutes) const { return minutesBase + minutes; }
};

// One named element of a cycle as the days name it, in order.
struct StreamItem {
    enum class Step { Afresh, Same, Next };  // against the item before it
    std::size_t day;
    std::size_t part;  // 0-based place inside the day's value
    std::string name;
    Step step;
    std::optional<long> end;       // absolute minutes, where the value gives an end
    std::optional<int> position;   // in the cycle, where the names fix it
};
struct ElementStream {
    std::vector<StreamItem> items;
    std::vector<std::size_t> breaks;  // items whose name does not follow the items before
};

struct DailySequence {
    std::vector<DailyTable> tables;
    std::vector<Day> days;  // date order
    ElementStream tithis, nakshatras, yogas, karanas;

    // days[i] is the day after days[i - 1], so values carry over between them.
    bool continues(std::size_t i) const;
};

// Reads the tables in the order given (date order).
DailySequence readDailyTables(std::vector<DailyTableSource> sources);

// The covered months' tables as committed under root/Months; a month whose
// file is missing is left out.
std::vector<DailyTableSource> committedDailyTables(const std::string& root);

}  // namespace almanac::check
