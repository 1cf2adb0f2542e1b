#include "almanac/daily/weekday_slots.h"

namespace almanac::daily {
namespace {

constexpr WeekdaySlots kSlots[7] = {
    {"సా|| 04-30ల 06-00", "ప|| 12-00ల 01-30", "సా|| 04-25ల 05-13"},  // Sunday
    {"ఉ|| 07-30ల 09-00", "ఉ|| 10-30ల 11-30", "ప|| 12-24ల 01-12<br> ప|| 02-46ల 03-34"},  // Monday
    {"సా|| 03-00ల 04-30", "ఉ|| 09-00ల 10-30", "ఉ|| 08-24ల 09-12 <br> రా|| 10-46ల 11-36"},  // Tuesday
    {"ప|| 12-00ల 01-30", "ఉ|| 07-30ల 09-00", "ప|| 11-36ల 12-34"},  // Wednesday
    {"ప|| 01-30ల 03-00", "ఉ|| 06-00ల 07-30", "ఉ|| 10-00ల 10-48<br>  ప|| 02-48ల 03-36"},  // Thursday
    {"ఉ|| 10-30ల 12-00", "సా|| 03-00ల 04-30", "ఉ|| 08-24ల 09-12<br>  ప|| 12-28ల 01-12"},  // Friday
    {"ఉ|| 09-00ల 10-30", "ప|| 01-30ల 03-00", "ఉ|| 06-30ల 07-36"},  // Saturday
};

}  // namespace

const WeekdaySlots& weekdaySlots(int weekday) { return kSlots[weekday]; }

}  // namespace almanac::daily
