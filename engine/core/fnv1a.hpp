#pragma once
// FNV-1a, 64 bits: a small hash that is the same on every machine, for fingerprints of files and of
// game state (not for security).
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

class Fnv1a {
public:
    void AddBytes(std::string_view bytes) {
        for (char c : bytes) {
            hash ^= static_cast<unsigned char>(c);
            hash *= 0x100000001b3ULL;
        }
    }
    void Add(uint32_t value) {
        for (int i = 0; i < 4; ++i) {
            hash ^= (value >> (8 * i)) & 0xFF;
            hash *= 0x100000001b3ULL;
        }
    }
    void Add(int value) { Add(static_cast<uint32_t>(value)); }
    void Add(bool value) { Add(value ? 1u : 0u); }
    // By bit pattern, with -0 taken as 0.
    void Add(float value) {
        const float same = value == 0.f ? 0.f : value;
        uint32_t bits = 0;
        std::memcpy(&bits, &same, sizeof bits);
        Add(bits);
    }

    uint64_t Value() const { return hash; }
    // 16 hex digits.
    std::string Hex() const {
        char text[17];
        std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
        return text;
    }

private:
    uint64_t hash = 0xcbf29ce484222325ULL;
};
