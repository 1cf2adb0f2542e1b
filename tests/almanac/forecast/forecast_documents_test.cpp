// The twelve committed forecasts pass every rule of their form, are what the
// engine writes, and reach the reader with their characters as stored.
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include <unistd.h>

#include "almanac/check/forecasts/forecast_rules.h"
#include "almanac/documents/text_files.h"
#include "almanac/forecast/forecasts.h"
#include "almanac/forecast/zodiac_signs.h"
#include "platform/xml/xml_document.h"

namespace almanac {
namespace {

namespace fs = std::filesystem;
using forecast::kSignWords;

fs::path committedPath(int sign) {
    return fs::path(DOCUMENT_ROOT) / "Rashifal" / (forecast::forecastDocumentName(sign) + ".xml");
}

std::size_t occurrences(const std::string& text, std::string_view part) {
    std::size_t count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
    return count;
}

TEST(ForecastDocuments, EveryCommittedForecastPassesTheValidator) {
    for (int sign = 0; sign < forecast::kSignCount; ++sign) {
        const std::string document = almanac::readTextFile(committedPath(sign));
        ASSERT_FALSE(document.empty()) << committedPath(sign) << " is missing";
        for (const auto& f : check::checkForecast(kSignWords[sign], document))
            ADD_FAILURE() << kSignWords[sign] << ": " << check::describe(f);
    }
}

TEST(ForecastDocuments, TheWriterWritesEachSignsDocumentUnderItsName) {
    const fs::path dir = fs::temp_directory_path() / ("panchang-forecasts-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    writeForecasts(dir);
    for (int sign = 0; sign < forecast::kSignCount; ++sign) {
        const std::string written = almanac::readTextFile(dir / (forecast::forecastDocumentName(sign) + ".xml"));
        EXPECT_EQ(written, forecastXml(std::string(kSignWords[sign]))) << kSignWords[sign];
        EXPECT_TRUE(check::checkForecast(kSignWords[sign], written).empty()) << kSignWords[sign];
    }
    fs::remove_all(dir);
    EXPECT_THROW(forecastXml("leo"), std::invalid_argument);
    EXPECT_THROW(forecastXml("Mesh"), std::invalid_argument);
}

TEST(ForecastDocuments, TheReaderKeepsTheJulyPairAndEveryNonJoiner) {
    const std::string pair = "జూల\u0C46\u0C56";  // the vowel sign AI in two parts
    const std::string single = "జూల\u0C48";
    const std::string zwnj = "\u200C";
    for (int sign = 0; sign < forecast::kSignCount; ++sign) {
        const std::string stored = almanac::readTextFile(committedPath(sign));
        const platform::XmlDocument document(stored);
        const auto record = document.root().child("record");
        ASSERT_TRUE(record.exists()) << kSignWords[sign];
        const std::string shown = record.markup();
        EXPECT_EQ(occurrences(shown, pair), 1u) << kSignWords[sign];
        EXPECT_EQ(occurrences(shown, single), 0u) << kSignWords[sign];
        EXPECT_EQ(occurrences(record.text(), pair), 1u) << kSignWords[sign];
        // Six month names end in a non-joiner; the reader drops none.
        EXPECT_GE(occurrences(stored, zwnj), 6u) << kSignWords[sign];
        EXPECT_EQ(occurrences(shown, zwnj), occurrences(stored, zwnj)) << kSignWords[sign];
    }
}

}  // namespace
}  // namespace almanac
