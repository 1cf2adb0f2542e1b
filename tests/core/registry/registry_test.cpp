#include "core/registry/LevelLoader.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "almanac/documents/covered_months.h"
#include "core/registry/documents.h"
#include "tests/core/support/document_files.h"

namespace {

struct Registered {
    std::string key;
    std::string file;
    int records;  // a daily table's days; 1 for the other documents
};

std::string lowerInitial(std::string word) {
    word[0] = static_cast<char>(word[0] - 'A' + 'a');
    return word;
}

int daysIn(int year, int month) {
    using namespace std::chrono;
    return static_cast<int>(unsigned(year_month_day_last(std::chrono::year(year) / std::chrono::month(month + 1) / last).day()));
}

// Every key the app may build, made the way the app makes them: month word,
// "_" or "F_", year; sign word, "_", 2025.
std::vector<Registered> everyKey() {
    std::vector<std::pair<int, int>> months{{2024, 11}};
    for (int year : {2025, 2026})
        for (int month = 0; month < 12; ++month) months.emplace_back(year, month);
    std::vector<Registered> keys;
    for (const auto& [year, month] : months) {
        const std::string word = almanac::monthClassWord(month + 1);
        keys.push_back({lowerInitial(word) + "_" + std::to_string(year), "Months/" + word + "_" + std::to_string(year) + ".xml",
                        daysIn(year, month)});
        keys.push_back({lowerInitial(word) + "F_" + std::to_string(year),
                        "Months/" + word + "F_" + std::to_string(year) + ".xml", 1});
    }
    for (std::string sign : {"Mesh", "Vrishabha", "Mithun", "Karka", "Simha", "Kanya", "Thula", "Vrichika", "Dhanu",
                             "Makara", "Kumba", "Meena"})
        keys.push_back({lowerInitial(sign) + "_" + std::to_string(2025), "Rashifal/" + sign + "_2025.xml", 1});
    return keys;
}

TEST(LevelLoader, EveryKeyFindsTheDocumentOfItsFile) {
    const auto keys = everyKey();
    ASSERT_EQ(keys.size(), 62u);
    for (const auto& r : keys) {
        SCOPED_TRACE(r.key);
        const CalendarDocument* document = LevelLoader::lookup(r.key);
        ASSERT_NE(document, nullptr);
        // Compared whole; a difference names the file, not its text.
        EXPECT_TRUE(document->xmlText() == document_files::text(r.file)) << "embedded text differs from " << r.file;
        EXPECT_EQ(document->root().name(), "level");
        EXPECT_TRUE(document->record(std::size_t(r.records) - 1).exists());
        EXPECT_FALSE(document->record(std::size_t(r.records)).exists());
    }
}

TEST(LevelLoader, KeysAreSpelledAsTheAppBuildsThem) {
    // April is "aprial", and the forecast year is appended as digits.
    EXPECT_EQ(LevelLoader::lookup("aprialF_2025"), &Months::AprialF_2025::data);
    EXPECT_EQ(LevelLoader::lookup("aprial_2026"), &Months::Aprial_2026::data);
    EXPECT_EQ(LevelLoader::lookup("mesh_" + std::to_string(2025)), &Rashifal::Mesh_2025::data);
}

TEST(LevelLoader, MembersHoldTheirClassesDocuments) {
    const std::pair<const CalendarDocument*, const CalendarDocument*> members[] = {
        {&LevelLoader::december_2024, &Months::December_2024::data},
        {&LevelLoader::decemberF_2024, &Months::DecemberF_2024::data},
        {&LevelLoader::aprial_2025, &Months::Aprial_2025::data},
        {&LevelLoader::december_2026, &Months::December_2026::data},
        {&LevelLoader::novemberF_2026, &Months::NovemberF_2026::data},
        {&LevelLoader::mesh_2025, &Rashifal::Mesh_2025::data},
        {&LevelLoader::vrishabha_2025, &Rashifal::Vrishabha_2025::data},
    };
    for (const auto& [member, data] : members) EXPECT_EQ(member, data);
}

TEST(LevelLoader, SecondLookupGivesTheSameBuiltDocument) {
    const CalendarDocument* first = LevelLoader::lookup("march_2025");
    const std::string_view firstName = first->record(0).name();
    const CalendarDocument* second = LevelLoader::lookup(std::string("march") + "_" + "2025");
    EXPECT_EQ(first, second);
    // Built again, the names would lie in a new parse.
    EXPECT_EQ(second->record(0).name().data(), firstName.data());
}

TEST(LevelLoader, KeysThatNameNoDocumentFindNone) {
    for (const char* key : {"april_2025", "november_2024", "january_2027", "december_2023", "Mesh_2025",
                            "mesh_2026", "march_2025 ", "", "marchf_2025"})
        EXPECT_EQ(LevelLoader::lookup(key), nullptr) << '"' << key << '"';
}

}  // namespace
