/*
 * Checks the country lookup and the comparison of its result with a country code. A lookup runs as
 * a task on a GEO object and leaves its answer in static data, which IsCountry and LastGeoCode
 * then read. A failed lookup keeps an earlier answer, or stores fallback values when there was
 * none.
 */
#include <gtest/gtest.h>

#include <string>

#include "kit/geo/geo.hpp"
#include "kit/services/kit_world.hpp"

using Brindlewerk::GEO::GEO;
using Code = GEO::GEOCode;
using testing_support::KitWorld;

namespace {

struct GeoWorld : KitWorld {
    GeoWorld() { geo = world.engine().CreateObject("GEO")->AddComponent<GEO>(); }
    // Runs a lookup to its end; true when the callback ran.
    bool Lookup() {
        // The callback reports the end of the lookup, not its success: it also runs after a server
        // error.
        bool called = false;
        geo->Launch([&called] { called = true; });
        RunUntil([&called] { return called; });
        return called;
    }
    GEO* geo = nullptr;
};

TEST(GEO, IsCountryComparesTheReportedCodeOrTheChineseLanguage) {
    struct Case {
        const char* language;
        const char* code;
        Code asked;
        bool expected;
    };
    // China matches by the code "CH" or by any of three language names, so a Chinese system with
    // the code "US" still counts. EN needs the exact code; an English system or "GB" is not
    // enough. Codes are case-sensitive, and ANY matches even with no code.
    const Case cases[] = {
        {"English", "", Code::ANY, true},
        {"English", "", Code::EN, false},
        {"English", "", Code::CH, false},
        {"ChineseSimplified", "", Code::CH, true},
        {"ChineseTraditional", "US", Code::CH, true},
        {"Chinese", "", Code::CH, true},
        {"English", "CH", Code::CH, true},
        {"English", "EN", Code::EN, true},
        {"English", "GB", Code::EN, false},
        {"English", "ch", Code::CH, false},
        {"ChineseSimplified", "", Code::EN, false},
    };
    for (const Case& c : cases) {
        GeoWorld w;
        w.world.engine().application().systemLanguage = c.language;
        // Writing the code straight into the static data tests the comparison without a lookup.
        GEO::Info.Data.Code = c.code;
        EXPECT_EQ(GEO::IsCountry(c.asked), c.expected) << c.language << " " << c.code << " " << GEO::NameOf(c.asked);
    }
}

TEST(GEO, ALookupKeepsTheAnswerAndItsCode) {
    GeoWorld w;
    EXPECT_EQ(GEO::LastGeoCode(), "None");
    w.server.Reply("/country", 200, R"({"ip": {"ip": "198.51.100.4", "country_code": "CH", "city": "Bern"}, "x": 1})");
    EXPECT_TRUE(w.Lookup());
    EXPECT_EQ(GEO::Info.Data.IP, "198.51.100.4");
    EXPECT_EQ(GEO::Info.Data.Code, "CH");
    EXPECT_EQ(GEO::LastGeoCode(), "CH");
    EXPECT_TRUE(GEO::IsCountry(Code::CH));

    // A later failed lookup keeps what was found.
    w.server.Reply("/country", 500, "down");
    EXPECT_TRUE(w.Lookup());
    EXPECT_EQ(GEO::Info.Data.Code, "CH");
    EXPECT_TRUE(w.world.LogContains("HTTP error 500"));
}

TEST(GEO, LookupsThatFindNoAddressFallBack) {
    struct Case {
        const char* name;
        int status;
        const char* body;
    };
    // A country without an address is not kept: in the second and third rows the reply says "DE",
    // but the code becomes "None".
    const Case cases[] = {
        {"server error", 500, "down"},
        {"empty address", 200, R"({"ip": {"ip": "", "country_code": "DE"}})"},
        {"no ip member", 200, R"({"country_code": "DE"})"},
        {"not JSON", 200, "<html>"},
    };
    for (const Case& c : cases) {
        // A new world for each case leaves no earlier answer to keep, so the fallback has to
        // appear.
        GeoWorld w;
        w.server.Reply("/country", c.status, c.body);
        EXPECT_TRUE(w.Lookup()) << c.name;
        EXPECT_EQ(GEO::Info.Data.IP, "0.0.0.0") << c.name;
        EXPECT_EQ(GEO::Info.Data.Code, "None") << c.name;
        EXPECT_EQ(GEO::LastGeoCode(), "None") << c.name;
        // The reply body is logged as received, which shows why a lookup found nothing.
        EXPECT_TRUE(w.world.LogContains(c.body)) << c.name;
    }
}

}  // namespace
