/*
 * Checks that Region keeps added rectangles as separate parts and drops empty ones and ones inside
 * a kept part. A new rectangle that encloses earlier parts replaces them. The count is capped at
 * 64 by joining parts while still covering everything added, and a taken region is emptied.
 */
#include <gtest/gtest.h>

#include <vector>

#include "toolkit/Region.h"

using namespace tk;

namespace {

TEST(Region, KeepsPartsApartUntilThereAreTooMany) {
    struct Case {
        const char* name;
        std::vector<TRect> added;
        std::vector<TRect> parts;
    } cases[] = {
        {"empty rectangles are nothing", {{0, 0, 0, 5}, {3, 3, 3, 3}}, {}},
        {"far apart stay apart", {{0, 0, 2, 2}, {50, 50, 52, 52}}, {{0, 0, 2, 2}, {50, 50, 52, 52}}},
        {"one inside another adds nothing", {{0, 0, 10, 10}, {2, 2, 4, 4}}, {{0, 0, 10, 10}}},
        {"one around others takes their place", {{2, 2, 4, 4}, {6, 6, 8, 8}, {50, 0, 51, 1}, {0, 0, 10, 10}},
         {{50, 0, 51, 1}, {0, 0, 10, 10}}},
    };
    for (const Case& c : cases) {
        Region r;
        for (const TRect& a : c.added) r.Add(a);
        EXPECT_EQ(r.Parts(), c.parts) << c.name;
        EXPECT_EQ(r.Empty(), c.parts.empty()) << c.name;
    }
    Region many;
    TRect around{};
    // The 100 one-pixel dots are three columns apart and never touch, so only joining keeps them
    // within 64 parts.
    for (int i = 0; i < 100; ++i) {
        const TRect dot{i * 3, i % 7, i * 3 + 1, i % 7 + 1};
        many.Add(dot);
        around = Union(around, dot);
        ASSERT_LE(many.Parts().size(), 64u);
    }
    EXPECT_EQ(many.Bounds(), around) << "joined, the parts still cover all that was added";
}

TEST(Region, TakenItIsEmptyAndKeepsNoPart) {
    Region r;
    r.Add({0, 0, 1, 1});
    std::vector<TRect> taken{{9, 9, 10, 10}};
    // TakeInto replaces what the vector held rather than appending, and leaves the region empty
    // and ready for new parts.
    r.TakeInto(taken);
    EXPECT_EQ(taken, (std::vector<TRect>{{0, 0, 1, 1}}));
    EXPECT_TRUE(r.Empty());
    r.Add({5, 5, 6, 6});
    EXPECT_EQ(r.Parts(), (std::vector<TRect>{{5, 5, 6, 6}}));
}

}  // namespace
