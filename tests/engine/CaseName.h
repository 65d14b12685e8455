#pragma once
// Names parameterised cases after their `name` field.
#include <gtest/gtest.h>

#include <concepts>
#include <ostream>
#include <string>

namespace engine::test {

/// Prints a case as its name in failure messages (instead of its raw bytes).
template <class Case>
requires requires(const Case& c) {
    { c.name } -> std::convertible_to<const char*>;
}
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

struct CaseName {
    template <class P>
    std::string operator()(const ::testing::TestParamInfo<P>& param) const {
        return param.param.name;
    }
};

}  // namespace engine::test
