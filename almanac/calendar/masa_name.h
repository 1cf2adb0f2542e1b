#pragma once
// The names of the lunar months: twelve, Chaitra first, and the leap month
// that repeats one of them.
#include <string>

namespace almanac {

enum Masa {
    Chaitra,
    Vaishakha,
    Jyeshtha,
    Ashadha,
    Shravana,
    Bhadrapada,
    Ashvayuja,
    Karthika,
    Margashira,
    Pushya,
    Magha,
    Phalguna,
};

struct MasaName {
    int masa = Chaitra;
    // A month in which the sun enters no sign: it takes the next month's
    // name, and only the rules written for a leap month apply in it.
    bool adhika = false;
    bool operator==(const MasaName&) const = default;
};

// The masa that follows one whose last day has the sun in `signBefore` at
// sunrise (Meena gives Chaitra), when its own last day has the sun in
// `signAtEnd`. A month through which the sun keeps its sign takes the name of
// the month after it, as a leap month.
MasaName masaFollowing(int signBefore, int signAtEnd);

// "చైత్ర", or the leap month's name with its prefix joined: "అధికజ్యేష్ట".
std::string masaText(MasaName name);

}  // namespace almanac
