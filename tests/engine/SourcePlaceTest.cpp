// An invariant's message says where it was broken: the caller's file and line, not ours.
#include <gtest/gtest.h>

#include <string>

#include "engine/Assert.h"

namespace engine {
namespace {

SourcePlace Taken(SourcePlace where = SourcePlace::Here()) {
    return where;
}

TEST(SourcePlace, IsWhereTheCallWasMade) {
    const unsigned line = __LINE__ + 1;
    const SourcePlace place = Taken();
    EXPECT_EQ(place.line, line);
    EXPECT_NE(std::string(place.file).find("SourcePlaceTest.cpp"), std::string::npos);
}

}  // namespace
}  // namespace engine
