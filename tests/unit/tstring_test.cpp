#include <gtest/gtest.h>

#include <string>

#include "kalvrin/kalvrin.h"

namespace {

TEST(TString, LiteralsAreStoredInCodePage866) {
  const TString text = "Облом Ёё ok";
  EXPECT_EQ(text.view(), "\x8e\xa1\xab\xae\xac \xf0\xf1 ok");
}

TEST(TString, EveryJoinIsCutAt255) {
  const TString half = TString::FromBytes(std::string(200, 'a'));
  const TString joined = half + " (" + half + ")";
  EXPECT_EQ(joined.size(), 255u);
  EXPECT_EQ(joined.view(), std::string(200, 'a') + " (" + std::string(53, 'a'));
  EXPECT_EQ(TString::FromBytes(std::string(300, 'b')).size(), 255u);
}

}  // namespace
