#include "core/registry/CalendarDocument.h"

#include <gtest/gtest.h>

namespace {

TEST(CalendarDocument, RecordsAreTakenByPosition) {
    const CalendarDocument document(
        "<level x=\"325\" y=\"100\"><record><Date>1</Date></record><record><Date>2</Date></record></level>");
    EXPECT_FALSE(document.record(0).exists());  // nothing before it is built
    document.build();
    EXPECT_EQ(document.record(0).value("Date"), "1");
    EXPECT_EQ(document.record(1).value("Date"), "2");
    EXPECT_FALSE(document.record(2).exists());
}

TEST(CalendarDocument, TextThatIsNotXmlLeavesItEmpty) {
    for (const char* text : {"", "<level><record>", "not xml at all"}) {
        const CalendarDocument document(text);
        document.build();
        EXPECT_TRUE(document.isBuilt());
        EXPECT_FALSE(document.root().exists()) << text;
        EXPECT_EQ(document.record(0).value("Thidi"), "") << text;
    }
}

}  // namespace
