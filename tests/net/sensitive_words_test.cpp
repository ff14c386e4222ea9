/*
 * Checks how listed words are replaced in a text, one star for each occurrence, while bytes that
 * belong to no match pass through unchanged, even invalid UTF-8.
 */
#include "net/sensitive_words.h"

#include <gtest/gtest.h>

#include "support/files.h"

namespace lantern::test {
namespace {

TEST(SensitiveWords, MasksEachOccurrenceLiterallyInAnyCaseAndInListOrder) {
  // Each word works on the result of the words before it: with "a" then "*b", "ab" becomes "*b"
  // and then "*".
  const struct {
    std::vector<std::string> words;
    std::string raw, filtered;
  } cases[] = {
      {{"bad"}, "BadBADbad", "***"},
      {{"bad", ""}, "ba", "ba"},
      {{"ab", "b*"}, "abb", "*b"},
      {{"a", "*b"}, "ab", "*"},
      {{"a.c"}, "abc a.c", "abc *"},
      {{"坏蛋"}, "大坏蛋坏人", "大*坏人"},
      {{"ЗЛО", "straße"}, "зло STRASSE", "* *"},
      {{"s"}, "ßΐ", "ßΐ"},
      {{"bad"},
       "\xff"
       "bad\xe5",
       "\xff*\xe5"},
  };
  for (const auto& [words, raw, filtered] : cases) {
    EXPECT_EQ(net::SensitiveWords(words).RemoveSensitiveWords(raw), filtered);
  }
}

TEST(SensitiveWords, TheGamesListCoversBothLanguages) {
  EXPECT_EQ(net::SensitiveWords::Load(SourcePath("assets/data")).RemoveSensitiveWords("Bastard 王八蛋 江湖杂鱼"),
            "* * 江湖杂鱼");
}

}  // namespace
}  // namespace lantern::test
