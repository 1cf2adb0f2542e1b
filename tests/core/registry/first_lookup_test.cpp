#include <gtest/gtest.h>

#include "core/registry/LevelLoader.h"

namespace {

TEST(LevelLoaderFirstLookup, BuildsEveryDocumentTogether) {
    const CalendarDocument* const some[] = {&LevelLoader::december_2024, &LevelLoader::julyF_2026,
                                            &LevelLoader::meena_2025, &LevelLoader::december_2026};
    for (const CalendarDocument* document : some) EXPECT_FALSE(document->isBuilt());
    ASSERT_NE(LevelLoader::lookup("mesh_2025"), nullptr);
    for (const CalendarDocument* document : some) {
        EXPECT_TRUE(document->isBuilt());
        EXPECT_TRUE(document->record(0).exists());
    }
}

}  // namespace
