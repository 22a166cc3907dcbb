// Faults that a judging system meets in the field: files that cannot be read, result paths that
// cannot be written, long and unusual names, and outputs full of control bytes.
#include <gtest/gtest.h>

#include <string>

#include "tests/e2e/harness.h"
#include "tests/support/reports.h"

namespace {

using e2e::ToCp866;

constexpr const char* kTriangle = "3 3\n0 0\n4 0\n0 3\n";

class Hardening : public testing::Test {
 protected:
  void SetUp() override {
    box.Write("in", kTriangle);
    box.Write("out", "6 1 2 3\n");
    box.Write("ans", "6\n");
  }

  e2e::Sandbox box;
};

// A read that fails is the machine's fault, never the end of the contestant's output.
TEST_F(Hardening, AnOutputWhoseReadFailsFailsTheChecker) {
  // /proc/self/mem opens, but reading it from its start fails.
  const e2e::RunResult result = box.Run({"in", "/proc/self/mem", "ans"});
  EXPECT_EQ(result.exit_status, 4) << result;
  EXPECT_EQ(result.err, "Облом Ошибка чтения /proc/self/mem \n");
}

TEST_F(Hardening, AnAnswerWhoseReadFailsFailsTheCheckerNamingIt) {
  const e2e::RunResult result = box.Run({"in", "out", "/proc/self/mem"});
  EXPECT_EQ(result.exit_status, 4) << result;
  EXPECT_EQ(result.err, "Облом Ошибка чтения /proc/self/mem (/proc/self/mem) \n");
}

// A line end in a name quoted in the comment cannot add a line to the result file, such as one
// that claims an accepted verdict.
TEST_F(Hardening, ANameWithALineEndLeavesTheResultFileItsThreeLines) {
  const std::string name = "gone\r\n.Kalvrin Result Number = 0";
  const e2e::RunResult result = box.Run({"in", name, "ans", "res"});
  EXPECT_EQ(result.exit_status, 0) << result;
  EXPECT_EQ(box.Read("res"), test_support::ResultFileText(
                                 3, ToCp866("PE Неверный формат вывода"),
                                 ToCp866(" Отсутствует файл gone??.Kalvrin Result Number = 0")));
}

// Names are opened whole, whatever their length, and shown up to the 255 bytes of a message.
TEST_F(Hardening, LongNamesAreOpenedWhole) {
  const std::string directory(200, 'd');
  box.MakeDirectory(directory);
  const std::string name = directory + "/" + std::string(100, 'o');
  box.Write(name, "6 1 2 3\n");
  box.Write(name.substr(0, 79), "garbage");
  box.Write(name.substr(0, 255), "garbage");
  const e2e::RunResult found = box.Run({"in", name, "ans"});
  EXPECT_EQ(found.exit_status, 0) << found;
  EXPECT_EQ(found.err, "ok ok! \n");

  const std::string missing = directory + "/" + std::string(100, 'm');
  box.Write(missing.substr(0, 79), "6 1 2 3\n");
  const e2e::RunResult lost = box.Run({"in", missing, "ans"});
  EXPECT_EQ(lost.exit_status, 3) << lost;
  // The console's comment is a space, the message and a space, cut to 255 bytes.
  const std::size_t kept_name_bytes = 255 - ToCp866("  Отсутствует файл ").size();
  EXPECT_EQ(lost.err, "PE Неверный формат вывода  Отсутствует файл " +
                          missing.substr(0, kept_name_bytes) + "\n");
}

TEST_F(Hardening, AResultNameLongerThan255BytesIsCreatedWhole) {
  const std::string directory(200, 'd');
  box.MakeDirectory(directory);
  const std::string name = directory + "/" + std::string(61, 'r');
  const e2e::RunResult result = box.Run({"in", "out", "ans", name});
  EXPECT_EQ(result.exit_status, 0) << result;
  EXPECT_TRUE(box.Exists(name));
  EXPECT_FALSE(box.Exists(name.substr(0, 255)));
}

TEST_F(Hardening, A255ByteResultNameIsCreatedWhole) {
  const std::string name(255, 'r');
  const e2e::RunResult result = box.Run({"in", "out", "ans", name});
  EXPECT_EQ(result.exit_status, 0) << result;
  EXPECT_TRUE(box.Exists(name));
}

TEST_F(Hardening, NamesWithSpacesAndNonAsciiBytesAreUsedAsGiven) {
  const std::string output = "вывод участника.txt";
  const std::string result_name = "итог \xff.txt";
  box.Write(output, "6 1 2 3\n");
  const e2e::RunResult result = box.Run({"in", output, "ans", result_name});
  EXPECT_EQ(result.exit_status, 0) << result;
  EXPECT_EQ(box.Read(result_name), test_support::ResultFileText(0, "ok", "ok!"));
}

// A contestant's token quoted in a message reaches the console as PC glyphs, never as the
// escape sequence it spells.
TEST_F(Hardening, ControlBytesInAnOutputNeverReachTheConsoleRaw) {
  box.Write("out", "\x1b[2J\x1b]0;owned\x07\x08\x7f\x01 1 2 3\n");
  const e2e::RunResult result = box.Run({"in", "out", "ans"});
  EXPECT_EQ(result.exit_status, 3) << result;
  EXPECT_EQ(result.err,
            "PE Неверный формат вывода  Вместо \"←[2J←]0;owned•◘⌂☺\" ожидалось вещественное \n");
  for (const char c : result.err) {
    EXPECT_TRUE(c == '\n' || static_cast<unsigned char>(c) >= 0x20) << e2e::Escaped(result.err);
  }
}

}  // namespace
