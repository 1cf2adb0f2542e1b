// The committed documents are exactly what the engine computes: regenerate
// them all into a fresh folder and compare byte for byte, in both directions;
// the registry's list of documents likewise.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include <unistd.h>

#include "almanac/documents/text_files.h"

namespace fs = std::filesystem;

namespace {

std::set<std::string> xmlFilesIn(const fs::path& dir) {
    std::set<std::string> names;
    if (fs::exists(dir))
        for (const auto& e : fs::directory_iterator(dir))
            if (e.path().extension() == ".xml") names.insert(e.path().filename().string());
    return names;
}

class RegeneratedDocuments : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        out_ = fs::temp_directory_path() / ("panchang-regenerated-" + std::to_string(::getpid()));
        fs::remove_all(out_);
        const std::string command =
            std::string(GENERATOR_PATH) + " " + out_.string() + " " + (out_ / "document_list.h").string();
        status_ = std::system(command.c_str());
    }
    static void TearDownTestSuite() { fs::remove_all(out_); }

    static void expectSameFolder(const std::string& folder) {
        ASSERT_EQ(status_, 0) << "the generator failed";
        const fs::path committed = fs::path(DOCUMENT_ROOT) / folder;
        const fs::path fresh = out_ / folder;
        const auto committedNames = xmlFilesIn(committed);
        EXPECT_EQ(committedNames, xmlFilesIn(fresh)) << folder << " holds other documents than the engine writes";
        EXPECT_FALSE(committedNames.empty()) << folder << " holds no documents";
        for (const auto& name : committedNames) {
            if (!fs::exists(fresh / name)) continue;
            EXPECT_TRUE(almanac::readTextFile(committed / name) == almanac::readTextFile(fresh / name))
                << folder << "/" << name << " differs from what the engine computes now";
        }
    }

    static inline fs::path out_;
    static inline int status_ = -1;
};

TEST_F(RegeneratedDocuments, MonthsMatchTheEngine) { expectSameFolder("Months"); }
TEST_F(RegeneratedDocuments, ForecastsMatchTheEngine) { expectSameFolder("Rashifal"); }
TEST_F(RegeneratedDocuments, RegistryListMatchesTheCoveredMonths) {
    ASSERT_EQ(status_, 0) << "the generator failed";
    EXPECT_TRUE(almanac::readTextFile(REGISTRY_LIST) == almanac::readTextFile(out_ / "document_list.h"))
        << REGISTRY_LIST << " differs from the list the generator writes now";
}

}  // namespace
