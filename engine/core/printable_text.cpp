/*
 * Walks the text once, copying printable ASCII and the multi-byte sequences SequenceLength
 * accepts, and writing the rest as escapes. Each step moves the index past exactly what it
 * handled.
 */
#include "engine/core/printable_text.hpp"

namespace {
constexpr char kHex[] = "0123456789abcdef";

// Taking the byte as unsigned keeps both halves within 0 to 15: 0x1B gives "\x1b".
void AppendByteEscape(std::string& out, unsigned char byte) {
    out += "\\x";
    out += kHex[byte >> 4];
    out += kHex[byte & 0xF];
}

// Length of the well-formed UTF-8 sequence starting at text[i] (2 to 4), or 0.
size_t SequenceLength(std::string_view text, size_t i) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    size_t length = lead >= 0xF0 && lead <= 0xF4 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 && lead <= 0xDF ? 2 : 0;
    // A sequence cut short by the end of the text stops here, so the checks below never read past
    // it.
    if (length == 0 || i + length > text.size()) return 0;
    for (size_t k = 1; k < length; ++k)
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
    // Overlong forms, UTF-16 surrogates and code points past U+10FFFF.
    if (lead == 0xE0 && byte(i + 1) < 0xA0) return 0;
    if (lead == 0xED && byte(i + 1) > 0x9F) return 0;
    if (lead == 0xF0 && byte(i + 1) < 0x90) return 0;
    if (lead == 0xF4 && byte(i + 1) > 0x8F) return 0;
    return length;
}
}  // namespace

std::string PrintableText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            if (c < 0x20 || c == 0x7F) AppendByteEscape(out, c);
            else out += static_cast<char>(c);
            ++i;
            continue;
        }
        size_t length = SequenceLength(text, i);
        if (length == 0) {
            // Only this byte is escaped and the scan resumes at the next, so E2 41 gives "\xe2A"
            // and the letter survives.
            AppendByteEscape(out, c);
            ++i;
            continue;
        }
        // U+0080..U+009F are the C1 controls (CSI among them), written C2 80..C2 9F.
        const auto second = static_cast<unsigned char>(text[i + 1]);
        if (c == 0xC2 && second < 0xA0) {
            out += "\\u00";
            out += kHex[second >> 4];
            out += kHex[second & 0xF];
        } else {
            out.append(text.substr(i, length));
        }
        i += length;
    }
    return out;
}
