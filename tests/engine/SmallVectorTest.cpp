/*
 * Checks a vector that keeps its first values inside the object and moves to outside storage when
 * they no longer fit. An inside capacity of 2 makes lists of four and five values cross that
 * border.
 */
#include <gtest/gtest.h>

#include <vector>

#include "s2d/SmallVector.h"

namespace {

using s2d::SmallVector;

// The end is exclusive: a pointer just past the object's last byte is not inside it.
bool inside(const void* p, const void* object, size_t size) {
    const char* c = static_cast<const char*>(p);
    const char* o = static_cast<const char*>(object);
    return c >= o && c < o + size;
}

TEST(SmallVectorTest, FirstValuesLiveInsideAndLongerListsMoveOutInOrder) {
    SmallVector<int, 2> list;
    list.push_back(1);
    list.push_back(2);
    EXPECT_TRUE(inside(list.begin(), &list, sizeof list));
    list.push_back(3);
    list.push_back(4);
    list.push_back(5);
    EXPECT_FALSE(inside(list.begin(), &list, sizeof list));
    EXPECT_EQ(std::vector<int>(list.begin(), list.end()), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(list.size(), 5u);
    EXPECT_EQ(list.front(), 1);
}

TEST(SmallVectorTest, EraseRemovesARangeAndKeepsTheOrderOfTheRest) {
    struct Case {
        size_t from;
        size_t to;
        std::vector<int> left;
    };
    // The end of the range is exclusive: 1..3 removes the values 2 and 3. The empty range 2..2
    // removes nothing, and 0..4 leaves an empty list.
    for (const Case& c : {Case{0, 1, {2, 3, 4}}, Case{1, 3, {1, 4}}, Case{2, 4, {1, 2}}, Case{0, 4, {}},
                          Case{2, 2, {1, 2, 3, 4}}}) {
        SmallVector<int, 2> list;
        for (int v : {1, 2, 3, 4}) list.push_back(v);
        list.erase(list.begin() + c.from, list.begin() + c.to);
        EXPECT_EQ(std::vector<int>(list.begin(), list.end()), c.left) << c.from << ".." << c.to;
        EXPECT_EQ(list.empty(), c.left.empty());
    }
}

}  // namespace
