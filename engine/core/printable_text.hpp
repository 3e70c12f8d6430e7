#pragma once
// Text from files and command lines made safe to print on a terminal or as one log line: control
// characters (C0, DEL and C1, line breaks included) and bytes that are not UTF-8 become visible
// escapes ("\x1b", "\u009b"); everything else is kept as it is.
#include <string>
#include <string_view>

std::string PrintableText(std::string_view text);
