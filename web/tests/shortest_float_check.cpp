// Checks the browser build's float to_chars against the native standard library's, over every kind
// of float: random bit patterns, small fractions and whole numbers. Prints the first differences.
#include <charconv>
#include <cstdint>
#include <cstring>
#include <iostream>
#include <random>
#include <string>

#include "../compat/shortest_float.hpp"

int main() {
    long checked = 0, different = 0;
    auto check = [&](float f) {
        char a[64], b[64];
        std::string expected(a, std::to_chars(a, a + sizeof a, f).ptr);
        std::string actual(b, tb_compat::ShortestFloat(b, b + sizeof b, f).ptr);
        ++checked;
        if (expected != actual && ++different <= 10) std::cout << expected << " written as " << actual << "\n";
    };
    std::mt19937 random(1);
    for (int i = 0; i < 2000000; ++i) {
        std::uint32_t bits = random();
        float f;
        std::memcpy(&f, &bits, sizeof f);
        if (!std::isnan(f)) check(f);
    }
    for (int i = -100000; i < 100000; ++i) {
        check(static_cast<float>(i) / 64.f);
        check(static_cast<float>(i) * 0.01f);
        check(static_cast<float>(i) * 1000.f);
    }
    std::cout << different << " of " << checked << " floats written differently\n";
    return different == 0 ? 0 : 1;
}
