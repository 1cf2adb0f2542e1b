#include "almanac/check/festivals/festival_list_check.h"

#include <algorithm>

#include "almanac/check/festivals/list_line.h"
#include "almanac/check/festivals/read_list.h"
#include "almanac/documents/covered_months.h"
#include "almanac/documents/text_files.h"
#include "core/AMPU.h"
#include "platform/xml/xml_document.h"

namespace almanac::check {
namespace {

constexpr std::string_view kFieldSeparator = " , ";
constexpr std::size_t kMaxFieldNames = 2;

}  // namespace

ListMonth markedListMonth(int year, int month) {
    const auto y = static_cast<std::size_t>(year - 2024);
    const auto m = static_cast<std::size_t>(month - 1);
    const MoonDays& moon = AMPU::ampuArray.at(y).at(m);
    ListMonth out{festivalListName({year, month}), year, month, {moon.AM}, {moon.PU}, AMPU::festArray.at(y).at(m)};
    if (moon.AM1) out.newMoonDays.push_back(*moon.AM1);
    if (moon.PU1) out.fullMoonDays.push_back(*moon.PU1);
    return out;
}

const std::vector<FestivalListRule>& festivalListRules() {
    static const std::vector<FestivalListRule> rules = [] {
        std::vector<FestivalListRule> all = {
            {"container", "root `level` x=\"325\" y=\"100\", one `record` of text and empty `br` elements only"},
            {"line-form", "each line is its text, \"<br></br>\" and a line feed"},
            {"day-number", "a line opens with the two-digit day, 01 to the month's last"},
            {"gap", "two blanks and a tab after the day, or two tabs (and a blank) on a continuation"},
            {"separator", "names joined by \" , \""},
            {"line-end", "a line ends with a name or \" ,\", and at most one blank"},
            {"name", "Telugu words, single blanks, hyphens inside words, one bracketed second name"},
            {"zero-width", "a zero-width non-joiner only after a virama"},
            {"normalisation", "names in normalisation form C"},
        };
        for (const ListRuleCheck& c : listRuleChecks()) all.push_back(c.rule);
        all.push_back({"festival-field", "a day record's Festival names stand among that day's names in the list"});
        return all;
    }();
    return rules;
}

FestivalFindings checkFestivalList(const ListMonth& month, std::string_view xml) {
    ReadList list = readList(month, xml);
    FestivalFindings findings = std::move(list.findings);
    if (list.containerBroken) return findings;
    for (const ListRuleCheck& c : listRuleChecks()) c.check(list, findings);
    return findings;
}

std::map<int, std::vector<std::string>> listNamesByDay(const ListMonth& month, std::string_view xml) {
    return readList(month, xml).names;
}

FestivalFindings checkFestivalFields(const ListMonth& month, std::string_view listXml, std::string_view dailyTable,
                                     const std::vector<std::string>& festivalValues) {
    const auto names = listNamesByDay(month, listXml);
    FestivalFindings findings;
    for (std::size_t i = 0; i < festivalValues.size(); ++i) {
        const std::string& value = festivalValues[i];
        if (value.empty()) continue;
        const int day = static_cast<int>(i) + 1;
        auto fault = [&](std::string text) {
            findings.push_back({std::string(dailyTable), day, "festival-field", inQuotes(value) + ": " + text});
        };
        const auto fieldNames = split(value, kFieldSeparator);
        if (fieldNames.size() > kMaxFieldNames) fault("holds one or two names");
        const auto it = names.find(day);
        for (std::string_view name : fieldNames) {
            const bool listed =
                it != names.end() && std::find(it->second.begin(), it->second.end(), name) != it->second.end();
            if (!listed) fault(inQuotes(name) + " is not among the day's names in " + month.document);
        }
    }
    return findings;
}

std::vector<std::string> festivalValuesOf(std::string_view dailyTableXml) {
    platform::XmlDocument table(dailyTableXml);
    const platform::XmlElement root = table.root();
    std::vector<std::string> values;
    for (std::size_t i = 0; i < root.childCount(); ++i) values.push_back(root.child(i).value("Festival"));
    return values;
}

FestivalFindings checkCommittedFestivalLists(const std::filesystem::path& monthsDir) {
    FestivalFindings findings;
    for (CoveredMonth m : coveredMonths()) {
        const ListMonth month = markedListMonth(m.year, m.month);
        const auto file = monthsDir / (month.document + ".xml");
        if (!std::filesystem::exists(file)) {
            findings.push_back({month.document, 0, "container", "no such document in " + monthsDir.string()});
            continue;
        }
        const FestivalFindings more = checkFestivalList(month, readTextFile(file));
        findings.insert(findings.end(), more.begin(), more.end());
    }
    return findings;
}

FestivalFindings checkCommittedFestivalFields(const std::filesystem::path& monthsDir) {
    FestivalFindings findings;
    for (CoveredMonth m : coveredMonths()) {
        const ListMonth month = markedListMonth(m.year, m.month);
        const std::string table = dailyTableName(m);
        const auto tableFile = monthsDir / (table + ".xml");
        const auto listFile = monthsDir / (month.document + ".xml");
        if (!std::filesystem::exists(tableFile) || !std::filesystem::exists(listFile)) {
            findings.push_back({table, 0, "festival-field", "the daily table or its festival list is missing"});
            continue;
        }
        const FestivalFindings more =
            checkFestivalFields(month, readTextFile(listFile), table, festivalValuesOf(readTextFile(tableFile)));
        findings.insert(findings.end(), more.begin(), more.end());
    }
    return findings;
}

}  // namespace almanac::check
