// Each rule can fail: short excerpts of computed tables keep every rule, and
// one fault put into them makes exactly the rule it breaks fire.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <set>

#include "almanac/check/daily/daily_rules.h"
#include "almanac/documents/text_files.h"

namespace almanac::check {
namespace {

using Texts = std::map<std::string, std::string>;  // table name -> stored text
using Edit = std::function<void(Texts&)>;

struct Excerpt {
    CoveredMonth month;
    int firstDay;
    int lastDay;
    const char* file;
};
// Late March into early April 2025 (2025 notation set): the new moon, the
// start of Chaitra, a month boundary, Wednesdays, a varjyam past midnight and
// a day without moonset. Mid-May 2026 (2026 notation set): the new moon that
// opens the leap month, a sun-sign change, karanas tied to the tithis.
const std::vector<Excerpt> kSpring2025 = {{{2025, 3}, 26, 31, "March_2025_26-31.xml"},
                                          {{2025, 4}, 1, 5, "Aprial_2025_1-5.xml"}};
const std::vector<Excerpt> kLeapMonth2026 = {{{2026, 5}, 14, 19, "May_2026_14-19.xml"}};

std::string readFixture(const char* file) { return readTextFile(std::filesystem::path(FIXTURE_DIR) / file); }

Texts fixtureTexts(const std::vector<Excerpt>& excerpts) {
    Texts texts;
    for (const auto& e : excerpts) texts[dailyTableName(e.month)] = readFixture(e.file);
    return texts;
}

std::vector<Finding> validate(const std::vector<Excerpt>& excerpts, const Texts& texts) {
    std::vector<DailyTableSource> sources;
    for (const auto& e : excerpts) sources.push_back({e.month, texts.at(dailyTableName(e.month)), e.firstDay, e.lastDay});
    return validateDailyTables(readDailyTables(std::move(sources)));
}

// Offset of the n-th (1-based) record's start tag.
std::size_t recordAt(const std::string& text, int n) {
    std::size_t at = 0;
    for (int i = 0; i < n; ++i) {
        at = text.find("<record>", i == 0 ? 0 : at + 1);
        if (at == std::string::npos) throw std::runtime_error("fixture has no such record");
    }
    return at;
}

int firstDayOf(const std::string& table) {
    for (const auto* excerpts : {&kSpring2025, &kLeapMonth2026})
        for (const auto& e : *excerpts)
            if (dailyTableName(e.month) == table) return e.firstDay;
    throw std::runtime_error("no such fixture table");
}

// Sets the stored text of one element of one day's record.
Edit set(std::string table, int day, Field field, std::string stored) {
    return [=](Texts& texts) {
        auto& text = texts.at(table);
        const std::string open = std::string("<").append(fieldName(field)).append(">");
        const std::string close = std::string("</").append(fieldName(field)).append(">");
        const std::size_t start = text.find(open, recordAt(text, day - firstDayOf(table) + 1)) + open.size();
        const std::size_t end = text.find(close, start);
        text.replace(start, end - start, stored);
    };
}

// Replaces the first stretch of stored text `from` at or after the day's record.
Edit replace(std::string table, int day, std::string from, std::string to) {
    return [=](Texts& texts) {
        auto& text = texts.at(table);
        const std::size_t at = text.find(from, recordAt(text, day - firstDayOf(table) + 1));
        if (at == std::string::npos) throw std::runtime_error("fixture lacks " + from);
        text.replace(at, from.size(), to);
    };
}

Edit prepend(std::string table, std::string text) {
    return [=](Texts& texts) { texts.at(table).insert(0, text); };
}

Edit copyLastRecord(std::string table) {
    return [=](Texts& texts) {
        auto& text = texts.at(table);
        const std::size_t start = text.rfind("  <record>");
        const std::size_t end = text.rfind("</level>");
        text.insert(end, text.substr(start, end - start));
    };
}

// The same element set on each of the days.
std::vector<Edit> setOnDays(std::string table, std::vector<int> days, Field field, std::string stored) {
    std::vector<Edit> edits;
    for (int day : days) edits.push_back(set(table, day, field, stored));
    return edits;
}

std::vector<Edit> join(std::initializer_list<std::vector<Edit>> parts) {
    std::vector<Edit> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

std::set<std::string> firedRules(const std::vector<Finding>& findings) {
    std::set<std::string> rules;
    for (const auto& f : findings) rules.insert(f.rule);
    return rules;
}

std::string listed(const std::vector<Finding>& findings) {
    std::string text;
    for (const auto& f : findings) text += "\n  " + describe(f);
    return text;
}

TEST(DailyTableFixtures, KeepEveryRuleAsComputed) {
    for (const auto* excerpts : {&kSpring2025, &kLeapMonth2026}) {
        const auto findings = validate(*excerpts, fixtureTexts(*excerpts));
        EXPECT_TRUE(findings.empty()) << listed(findings);
    }
}

struct FaultCase {
    const char* fault;
    const std::vector<Excerpt>* fixture;
    std::vector<Edit> edits;
    const char* rule;
};

const char* const M = "March_2025";
const char* const A = "Aprial_2025";
const char* const Y = "May_2026";
using F = Field;

std::vector<FaultCase> faultCases() {
    const auto* S = &kSpring2025;
    const auto* L = &kLeapMonth2026;
    return {
        // The stored form.
        {"a table that breaks off", S, {replace(M, 27, "</Week>", "")}, "well-formed"},
        {"an XML declaration", S, {prepend(M, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n")}, "document prolog"},
        {"a comment between records", S, {replace(M, 27, "<record>", "<!-- day 27 --><record>")}, "document prolog"},
        {"root attribute y=\"101\"", S, {[](Texts& t) { t.at(A).replace(0, 23, "<level x=\"325\" y=\"101\">"); }}, "root element"},
        {"root attribute z", S, {[](Texts& t) { t.at(A).replace(0, 23, "<level x=\"325\" y=\"100\" z=\"1\">"); }}, "root element"},
        {"a record with an attribute", S, {replace(A, 2, "<record>", "<record day=\"2\">")}, "record children"},
        {"text between records", S, {replace(A, 2, "<record>", "x<record>")}, "record children"},
        {"a character reference", S, {replace(A, 3, "<Shubha>మ", "<Shubha>&#x0C2E;")}, "entity references"},
        {"a record more than days", S, {copyLastRecord(A)}, "record count"},
        {"Shubha after Festival", S,
         {[](Texts& t) {
             auto& text = t.at(A);
             const std::size_t shubha = text.find("    <Shubha>");
             const std::size_t festival = text.find("    <Festival>", shubha);
             const std::size_t end = text.find("</Festival>\n", festival) + 12;
             text.replace(shubha, end - shubha, text.substr(festival, end - festival) + text.substr(shubha, festival - shubha));
         }},
         "record elements"},
        {"an attribute on a value", S, {replace(A, 2, "<Sunsign>", "<Sunsign sign=\"1\">")}, "record elements"},
        {"an element inside a value", S, {set(A, 2, F::Festival, "<b/>")}, "record elements"},
        {"Date with a leading zero", S, {set(A, 2, F::Date, "02")}, "Date"},

        // Characters, names and notations.
        {"a Telugu digit", S, {set(A, 3, F::Shubha, "మ. ౧౧:55ల 12:44, షష్టి సామాన్యము")}, "value characters"},
        {"a zero-width non-joiner", S, {set(A, 3, F::Festival, "శ్రీ\u200Cపంచమి")}, "value characters"},
        {"a masa from no list", S, {set(M, 28, F::Masam, "ఫాల్గుణం")}, "names"},
        {"a nakshatra in the 2026 form", S, {replace(A, 1, "కృత్తిక", "కృతిక")}, "names"},
        {"a yoga in the 2026 form", S, {replace(A, 1, "విష్కుమ్భ", "విష్కంభము")}, "names"},
        {"Bhadra named in the 2025 set", S, {set(M, 28, F::Karanam, "భద్ర 09:00am శకునే 07:56pm")}, "names"},
        {"a clock time in a 2025 Thidi", S, {replace(M, 26, "03-46 am", "03:46am")}, "Thidi notation"},
        {"no sunrise mark", S, {replace(M, 27, "☀శతభిషం", "శతభిషం")}, "Nakshatram notation"},
        {"yogas out of time order", S, {set(M, 29, F::Yogam, "శుక్ల 10:03pm బ్రహ్మ 02:07am")}, "Yogam notation"},
        {"a karana with the whole-day mark", S, {set(M, 28, F::Karanam, "శకునే పూర్తి")}, "Karanam notation"},
        {"ranges joined without a blank", S, {set(M, 26, F::Varjyam, "07:36am – 09:07am,10:00pm – 11:30pm")}, "Varjyam notation"},
        {"an unpadded amrita kalam", S, {set(M, 26, F::Amruthkalam, "4:40pm – 6:11pm")}, "Amruthkalam notation"},
        {"a padded Gulika", S, {set(M, 28, F::Gulika, "09:22am – 10:50am")}, "Gulika notation"},
        {"Abhijith with one time", S, {set(M, 27, F::Abhijith, "11:57am")}, "Abhijith notation"},
        {"an unpadded Anandadiyoga", S, {set(M, 27, F::Anandadiyoga, "4:34am – 5:22am")}, "Anandadiyoga notation"},
        {"an unpadded Sunrise", S, {set(A, 4, F::Sunrise, "6:02am")}, "Sunrise notation"},
        {"an unpadded Sunset", S, {set(A, 4, F::Sunset, "6:23pm")}, "Sunset notation"},
        {"a padded Moonrise", S, {set(M, 26, F::Moonrise, "03:51am")}, "Moonrise notation"},
        {"a Moonset with a blank before pm", S, {set(M, 26, F::Moonset, "3:29 pm")}, "Moonset notation"},
        {"three festivals", S, {set(M, 30, F::Festival, "ఉగాది , హోళీ , దీపావళి")}, "Festival notation"},
        {"festivals joined by a bare comma", S, {set(M, 30, F::Festival, "ఉగాది,హోళీ")}, "Festival notation"},
        {"an empty 2025 Shubha", S, {set(A, 1, F::Shubha, " ")}, "Shubha"},
        {"a filled 2026 Shubha", L, {set(Y, 15, F::Shubha, "అశ్విని మంచిది")}, "Shubha"},

        // Weekday rules.
        {"Thursday's Week on a Wednesday", S, {set(M, 26, F::Week, "గురు(బృహస్పతి)వారం")}, "Week"},
        {"Monday's durmuhurtham without its blank", S,
         {set(M, 31, F::Dhurmuhurth, "ప|| 12-24ల 01-12&lt;br&gt;ప|| 02-46ల 03-34")}, "weekday slots"},
        {"Sunday's rahu kalam on a Monday", S, {set(M, 31, F::Rahuv, "సా|| 04-30ల 06-00")}, "weekday slots"},
        {"a wrong Gulika part", S, {set(M, 26, F::Gulika, "1:31pm – 3:02pm")}, "Gulika"},
        {"Gulika three minutes late", S, {set(M, 27, F::Gulika, "9:21am – 10:53am")}, "Gulika"},

        // The running elements.
        {"the tithi mark past a tithi ending after sunrise", S,
         {set(M, 31, F::Thidi, "విదియ 09-12 am ☀తదియ ప్రారం||")}, "Thidi sunrise mark"},
        {"the nakshatra mark on one ending before sunrise", S,
         {replace(A, 3, "☀రోహిణి 07-02 am", "☀రోహిణి 05-50 am")}, "Nakshatram sunrise mark"},
        {"a tithi left out", S, {set(M, 30, F::Thidi, "☀పాడ్యమి 12-50 pm తదియ ప్రారం||")}, "Thidi sequence"},
        {"a day opening with another tithi", S, {replace(A, 1, "తదియ 05-43 am", "పంచమి 05-43 am")}, "Thidi sequence"},
        {"a nakshatra that does not carry over", S, {replace(A, 1, "కృత్తిక ప్రారం||", "రోహిణి ప్రారం||")},
         "Nakshatram sequence"},
        {"a yoga left out", S, {set(M, 30, F::Yogam, "వైధృతి 05:54pm")}, "Yogam sequence"},
        {"a karana left out", S, {set(M, 27, F::Karanam, "తైతుల 01:43am పణజి 11:04pm")}, "Karanam sequence"},
        {"a second half not ending with its tithi", L, {replace(Y, 18, "కౌలవ 05:54pm", "కౌలవ 05:58pm")},
         "Karanam and Thidi"},
        {"a first half far from the tithi's middle", L, {replace(Y, 18, "భాలవ 07:46am", "భాలవ 08:30am")},
         "Karanam and Thidi"},
        {"a dark day written bright", S, {set(M, 27, F::Paksham, "శుక్లపక్షం")}, "Paksham"},
        {"Masam kept past the new moon", S,
         {set(M, 30, F::Masam, "ఫాల్గుణ"), set(M, 30, F::Rutuvu, "శిశిర"), set(M, 30, F::Kalam, "శీతాకాలం")}, "Masam"},
        {"every masa named one on", S,
         join({setOnDays(M, {26, 27, 28, 29}, F::Masam, "చైత్ర"), setOnDays(M, {26, 27, 28, 29}, F::Rutuvu, "వసంత"),
               setOnDays(M, {26, 27, 28, 29}, F::Kalam, "ఎండాకాలం"), setOnDays(M, {30, 31}, F::Masam, "వైశాఖ"),
               setOnDays(A, {1, 2, 3, 4, 5}, F::Masam, "వైశాఖ")}),
         "Masam and Sunsign"},
        {"the leap month written as Jyeshtha", L, setOnDays(Y, {17, 18, 19}, F::Masam, "జ్యేష్ట"), "leap month"},
        {"a ritu not of the masa", S, {set(M, 26, F::Rutuvu, "వసంత")}, "Rutuvu and Kalam"},
        {"a kalam not of the masa", S, {set(A, 2, F::Kalam, "వర్షాకాలం")}, "Rutuvu and Kalam"},

        // Signs.
        {"the sun changing sign on the 3rd", S, setOnDays(A, {3, 4, 5}, F::Sunsign, "మేషం"), "Sunsign"},
        {"the sun skipping a sign", L, setOnDays(Y, {16, 17, 18, 19}, F::Sunsign, "మిధునం"), "Sunsign"},
        {"the moon one day in a sign", S, {set(M, 28, F::Moonsign, "మీనం")}, "Moonsign"},
        {"the moon four days in a sign", S, setOnDays(A, {4, 5}, F::Moonsign, "వృషభం"), "Moonsign"},

        // Times against sunrise and sunset.
        {"Sunrise before 05:41am", L,
         {set(Y, 15, F::Sunrise, "05:40am"), set(Y, 15, F::Gulika, "7:18am – 8:55am"),
          set(Y, 15, F::Abhijith, "11:44am – 12:37pm")},
         "Sunrise range"},
        {"Sunset after 06:56pm", L,
         {set(Y, 15, F::Sunset, "06:57pm"), set(Y, 15, F::Gulika, "7:23am – 9:02am"),
          set(Y, 15, F::Abhijith, "11:54am – 12:47pm")},
         "Sunset range"},
        {"Abhijith on a Wednesday", S, {set(M, 26, F::Abhijith, "11:57am – 12:46pm")}, "Abhijith"},
        {"no Abhijith on a Thursday", S, {set(M, 27, F::Abhijith, "ఈరోజు లేదు")}, "Abhijith"},
        {"Abhijith off the midday", S, {set(M, 27, F::Abhijith, "12:01pm – 12:50pm")}, "Abhijith"},
        {"Abhijith shorter than a fifteenth of the day", S, {set(M, 27, F::Abhijith, "11:59am – 12:44pm")}, "Abhijith"},
        {"Anandadiyoga twenty minutes late", S, setOnDays(M, {26, 27, 28}, F::Anandadiyoga, "05:03am – 05:51am"),
         "Anandadiyoga"},
        {"Anandadiyoga moved on a single day", S, {set(A, 3, F::Anandadiyoga, "04:33am – 05:21am")},
         "Anandadiyoga runs"},
        {"a two-hour varjyam", S, {set(M, 26, F::Varjyam, "07:36am – 09:36am")}, "Varjyam"},
        {"the varjyam past midnight repeated", S, {set(A, 3, F::Varjyam, "12:00am – 01:30am, 12:22pm – 01:53pm")},
         "Varjyam"},
        {"a short amrita kalam", S, {set(M, 26, F::Amruthkalam, "04:40pm – 05:50pm")}, "Amruthkalam"},
        {"no moonrise on a day it rises", S, {set(M, 27, F::Moonrise, "ఈరోజు లేదు")}, "Moonrise days"},
        {"a moonset where the moon does not set", S, {set(A, 4, F::Moonset, "11:58pm")}, "Moonset days"},
    };
}

TEST(DailyTableFixtures, EachFaultFiresExactlyItsRule) {
    for (const auto& c : faultCases()) {
            auto texts = fixtureTexts(*c.fixture);
        for (const auto& edit : c.edits) edit(texts);
        const auto findings = validate(*c.fixture, texts);
        EXPECT_EQ(firedRules(findings), std::set<std::string>{c.rule}) << c.fault << listed(findings);
    }
}

// Every rule of the table is shown failing by some fault above.
TEST(DailyTableFixtures, EveryRuleHasAFault) {
    std::set<std::string> shown;
    for (const auto& c : faultCases()) shown.insert(c.rule);
    for (const auto& rule : dailyRules()) EXPECT_TRUE(shown.count(rule.name)) << "no fault shows \"" << rule.name << "\" failing";
}

}  // namespace
}  // namespace almanac::check
