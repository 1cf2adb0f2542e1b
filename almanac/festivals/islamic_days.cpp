#include "almanac/festivals/gregorian_days.h"

namespace almanac {

const std::vector<DatedDay>& islamicDays() {
    static const std::vector<DatedDay> days = {
        {{2025, 3, 2}, "రంజాన్ ఉపవాసాలు ప్రారంభం"},
        {{2025, 3, 31}, "రంజాన్"},
        {{2025, 6, 7}, "బక్రీద్"},
        {{2025, 7, 6}, "మొహర్రం"},
        {{2025, 9, 5}, "మిలాద్ ఉన్ నబీ"},
        {{2026, 2, 19}, "రంజాన్ ఉపవాసాలు ప్రారంభం"},
        {{2026, 3, 21}, "రంజాన్"},
        {{2026, 5, 27}, "బక్రీద్"},
        {{2026, 6, 26}, "మొహర్రం"},
        {{2026, 8, 25}, "మిలాద్ ఉన్ నబీ"},
    };
    return days;
}

}  // namespace almanac
