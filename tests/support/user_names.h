#pragma once

#include <string>
#include <vector>

namespace lantern::test {

// Names that would stand as empty rows on a board: each character is a format or control character, a code point
// ignored by default, a mark with nothing to sit on, a space or a filler drawn as a blank. Alone, repeated and mixed.
inline const std::vector<std::string> kNamesThatShowNothing = {
    "",
    "\u2066",
    "\u202E",
    "\u00AD",
    "\u034F",
    "\uFE0F",
    "\U000E0001",
    "\u2064",
    "\u00AD\u00AD\u00AD",
    "\uFE0F\uFE0F\uFE0F\uFE0F",
    "\U000E0001\U000E0041\U000E007F",
    " \u2066 \u202E\u3000",
    "\u034F \u2064\u00A0\u00AD ",
    "\u115F\u1160\u3164\uFFA0\u2800",
    "\u0301\u0308",  // marks on nothing
    "\u20DD",
    "\u2028\u2029\x7F\x01\t\u0085",
    "\u200B\u2060\uFEFF\u180E",
    "\u0378",  // not assigned
};

// Names that show, though some of their characters do not.
inline const std::vector<std::string> kNamesThatShow = {
    "文",
    "提灯行者",
    "Jose\u0301 Zoe\u0308",  // accents written as marks after their letters
    "مُحَمَّد",
    "नमस्ते",
    "कः",
    "\u0903",  // a spacing mark takes room and ink even alone
    "\u2066\u00ADa\u200B\uFE0F",
    " \u3000\u2028文\u3164 ",
    "\uE500",  // private use, which the typeface draws a little of
};

}  // namespace lantern::test
