// The shortest text that reads back as the same float, in the standard's form for to_chars without a
// format: fixed or exponent notation, whichever is shorter (fixed on a tie); whole numbers longer than
// their significant digits are written exactly. Used by the browser build's <charconv>, and checked
// against the native standard library by web/tests/shortest_float_check.cpp.
#pragma once
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <system_error>

namespace tb_compat {

inline std::to_chars_result ShortestFloat(char* first, char* last, float value) {
    char text[48];
    char* out = text;
    if (std::signbit(value)) *out++ = '-';
    const float magnitude = std::fabs(value);
    if (std::isinf(magnitude)) {
        std::memcpy(out, "inf", 3), out += 3;
    } else if (std::isnan(magnitude)) {
        std::memcpy(out, "nan", 3), out += 3;
    } else if (magnitude == 0) {
        *out++ = '0';
    } else {
        // The fewest significant digits that read back as the same float.
        char scientific[32];
        for (int precision = 0; precision < 9; ++precision) {
            std::snprintf(scientific, sizeof scientific, "%.*e", precision, static_cast<double>(magnitude));
            if (std::strtof(scientific, nullptr) == magnitude) break;
        }
        char digits[16];
        int count = 0;
        const char* p = scientific;
        for (; *p != 'e'; ++p)
            if (*p != '.') digits[count++] = *p;
        const int exponent = std::atoi(p + 1);
        while (count > 1 && digits[count - 1] == '0') --count;

        char fixed[64];
        int fixedLength = 0;
        if (exponent + 1 > count) {
            // A whole number longer than its significant digits: its exact digits, as the
            // standard library writes it.
            fixedLength = std::snprintf(fixed, sizeof fixed, "%.0f", static_cast<double>(magnitude));
        } else if (exponent >= 0) {
            for (int i = 0; i < count; ++i) {
                if (i == exponent + 1) fixed[fixedLength++] = '.';
                fixed[fixedLength++] = i < count ? digits[i] : '0';
            }
        } else {
            fixed[fixedLength++] = '0';
            fixed[fixedLength++] = '.';
            for (int i = -1; i > exponent; --i) fixed[fixedLength++] = '0';
            for (int i = 0; i < count; ++i) fixed[fixedLength++] = digits[i];
        }
        char exponentForm[32];
        int exponentLength = 0;
        exponentForm[exponentLength++] = digits[0];
        if (count > 1) {
            exponentForm[exponentLength++] = '.';
            for (int i = 1; i < count; ++i) exponentForm[exponentLength++] = digits[i];
        }
        exponentLength += std::snprintf(exponentForm + exponentLength, sizeof exponentForm - exponentLength, "e%c%02d",
                                        exponent < 0 ? '-' : '+', std::abs(exponent));
        if (fixedLength <= exponentLength) std::memcpy(out, fixed, fixedLength), out += fixedLength;
        else std::memcpy(out, exponentForm, exponentLength), out += exponentLength;
    }
    const ptrdiff_t length = out - text;
    if (last - first < length) return {last, std::errc::value_too_large};
    std::memcpy(first, text, static_cast<size_t>(length));
    return {first + length, std::errc()};
}

}  // namespace tb_compat
