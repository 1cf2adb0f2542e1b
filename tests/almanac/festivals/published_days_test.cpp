// The days the published calendars give, which the lists must keep: the
// Telangana (TG) and Andhra Pradesh (AP) holiday lists as the newspapers
// printed the Government Orders, and the temples' notices. Days on which the
// sources disagree among themselves (Sankranti and the Islamic days of 2026)
// are left out.
#include <gtest/gtest.h>

#include <algorithm>

#include "days_named.h"

namespace {

using almanac::CivilDate;

struct PublishedDay {
    CivilDate date;
    const char* observance;
    const char* source;
};

constexpr const char* kTg2025 = "TG general holidays 2025 (Siasat, 10 Nov 2024; Sakshi Post, Dec 2024)";
constexpr const char* kTgOptional2025 = "TG optional holidays 2025 (Sakshi Post, 'Telangana public holidays 2025')";
constexpr const char* kTg2026 = "TG general holidays 2026 (Siasat, 10 Dec 2025; Deccan Chronicle, Dec 2025)";
constexpr const char* kTgOptional2026 = "TG optional holidays 2026 (The Hans India, Dec 2025)";
constexpr const char* kAp2026 = "AP general holidays 2026 (HT Telugu, 4 Dec 2025; India Herald)";

const PublishedDay kPublishedDays[] = {
    {{2025, 1, 13}, "భోగి", kTg2025},
    {{2025, 1, 14}, "మకర సంక్రాంతి", kTg2025},
    {{2025, 1, 15}, "కనుమ", kTgOptional2025},
    {{2025, 2, 3}, "వసంత పంచమి", kTgOptional2025},
    {{2025, 2, 26}, "మహా శివరాత్రి", kTg2025},
    {{2025, 3, 14}, "హోలీ", kTg2025},
    {{2025, 3, 30}, "శ్రీ విశ్వావసు నామ సంవత్సర ఉగాది", kTg2025},
    {{2025, 3, 31}, "రంజాన్", kTg2025},
    {{2025, 4, 6}, "శ్రీరామ నవమి", kTg2025},
    {{2025, 4, 6}, "భద్రాచలం సీతారామ కల్యాణం", "the temple's Kalyanam held (The Hans India, 6 Apr 2025)"},
    {{2025, 4, 10}, "మహావీర్ జయంతి", kTgOptional2025},
    {{2025, 4, 18}, "గుడ్ ఫ్రైడే", kTg2025},
    {{2025, 5, 12}, "బుద్ధ పూర్ణిమ", kTgOptional2025},
    {{2025, 6, 7}, "బక్రీద్", kTg2025},
    {{2025, 6, 27}, "జగన్నాథ రథయాత్ర", kTgOptional2025},
    {{2025, 7, 6}, "మొహర్రం", kTg2025},
    {{2025, 7, 21}, "బోనాలు", kTg2025},
    {{2025, 8, 8}, "వరలక్ష్మీ వ్రతం", kTgOptional2025},
    {{2025, 8, 9}, "రాఖీ పౌర్ణమి", kTgOptional2025},
    {{2025, 8, 16}, "శ్రీ కృష్ణాష్టమి", kTg2025},
    {{2025, 8, 27}, "వినాయక చవితి", kTg2025},
    {{2025, 9, 5}, "మిలాద్ ఉన్ నబీ", kTg2025},
    {{2025, 9, 21}, "ఎంగిలి పూల బతుకమ్మ (బతుకమ్మ ప్రారంభం)", kTg2025},
    {{2025, 9, 30}, "దుర్గాష్టమి", kTgOptional2025},
    {{2025, 10, 1}, "మహర్నవమి", kTgOptional2025},
    {{2025, 10, 2}, "విజయదశమి", "TG general holidays 2025 (Siasat, 10 Nov 2024)"},
    {{2025, 10, 19}, "నరక చతుర్దశి", kTgOptional2025},
    {{2025, 10, 20}, "దీపావళి", kTg2025},
    {{2025, 11, 5}, "కార్తీక పౌర్ణమి", kTg2025},
    {{2025, 12, 30}, "ముక్కోటి ఏకాదశి", "TTD's Vaikuntha Ekadasi at Tirumala (The Hans India, 30 Dec 2025)"},

    {{2026, 1, 23}, "వసంత పంచమి", kTgOptional2026},
    {{2026, 2, 15}, "మహా శివరాత్రి", kTg2026},
    {{2026, 3, 3}, "హోలీ", kTg2026},
    {{2026, 3, 19}, "శ్రీ పరాభవ నామ సంవత్సర ఉగాది", kTg2026},
    {{2026, 3, 19}, "శ్రీ పరాభవ నామ సంవత్సర ఉగాది", kAp2026},
    {{2026, 3, 26}, "భద్రాచలం సీతారామ కల్యాణం", "the temple's EO (The Hans India, 5 Mar 2026)"},
    {{2026, 3, 27}, "శ్రీరామ నవమి", kTg2026},
    {{2026, 3, 31}, "మహావీర్ జయంతి", kTgOptional2026},
    {{2026, 4, 3}, "గుడ్ ఫ్రైడే", kTg2026},
    {{2026, 5, 1}, "బుద్ధ పూర్ణిమ", kTgOptional2026},
    {{2026, 5, 27}, "బక్రీద్", kTg2026},
    {{2026, 8, 10}, "బోనాలు", kTg2026},
    {{2026, 8, 21}, "వరలక్ష్మీ వ్రతం", kAp2026},
    {{2026, 9, 4}, "శ్రీ కృష్ణాష్టమి", kTg2026},
    {{2026, 9, 14}, "వినాయక చవితి", kTg2026},
    {{2026, 9, 14}, "వినాయక చవితి", kAp2026},
    {{2026, 10, 11}, "ఎంగిలి పూల బతుకమ్మ (బతుకమ్మ ప్రారంభం)", "TG holidays 2026 on Sundays (Deccan Chronicle, Dec 2025)"},
    {{2026, 10, 18}, "సద్దుల బతుకమ్మ (బతుకమ్మ ముగింపు)", kTg2026},
    {{2026, 10, 18}, "దుర్గాష్టమి", kAp2026},
    {{2026, 10, 20}, "విజయదశమి", kTg2026},
    {{2026, 10, 21}, "విజయదశమి మరుసటి రోజు", kTg2026},
    {{2026, 11, 8}, "దీపావళి", kTg2026},
    {{2026, 11, 8}, "నరక చతుర్దశి", kTgOptional2026},
    {{2026, 11, 24}, "కార్తీక పౌర్ణమి", kTg2026},
};

class PublishedDays : public ::testing::TestWithParam<PublishedDay> {};

TEST_P(PublishedDays, TheListsKeepThem) {
    const PublishedDay& p = GetParam();
    const auto days = daysNamed(p.observance, p.date.year);
    EXPECT_NE(std::find(days.begin(), days.end(), p.date), days.end())
        << p.observance << " " << p.date.year << "-" << p.date.month << "-" << p.date.day << ": " << p.source;
}

INSTANTIATE_TEST_SUITE_P(Calendars, PublishedDays, ::testing::ValuesIn(kPublishedDays));

}  // namespace
