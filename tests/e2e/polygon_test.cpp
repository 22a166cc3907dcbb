// The polygon checker judged end to end: each verdict of its decision table, the boundaries of
// the 1e-5 tolerance in extended arithmetic, and the run-time errors of its bounded arrays and
// of real overflow.
#include <gtest/gtest.h>

#include <string>

#include "tests/e2e/harness.h"
#include "tests/support/reports.h"

namespace {

constexpr const char* kOk = "ok";
constexpr const char* kWrong = "WA Неверный ответ";
constexpr const char* kFormat = "PE Неверный формат вывода";
constexpr const char* kFail = "Облом";

// The right triangle with legs 4 and 3: area 6.
constexpr const char* kTriangle = "3 3\n0 0\n4 0\n0 3\n";
// A triangle of area exactly eps: the legs 1 and 0.00002, which reads as exactly 2 * eps.
constexpr const char* kEpsTriangle = "3 3\n0 0\n1 0\n0 0.00002\n";
// The same area with the legs 0.00002 and 1, lying along the x axis.
constexpr const char* kEpsTriangleLying = "3 3\n0 0\n0.00002 0\n0 1\n";
// A triangle of area exactly 2 * eps: the legs 1 and 0.00004, which reads as exactly 4 * eps.
constexpr const char* kTwoEpsTriangle = "3 3\n0 0\n1 0\n0 0.00004\n";
// A test whose shoelace sum, rounded at every step, lies 3.2e-7 above the exact area of the
// jury's polygon, 4 7 9 6 7 9 6 7 9 6.
constexpr const char* kTenOfTen =
    "10 10\n649515.103 54209.172\n612815.966 660161.149\n259543.923 -52755.707\n"
    "-484745.487 -994556.471\n318993.654 -826647.24\n-762195.078 -383156.344\n"
    "753981.654 -789435.747\n-34373.591 -975327.924\n749689.547 913329.923\n"
    "471408.688 52882.747\n";
// Texts that read as exact neighbours of the tolerance eps = 0xA7C5AC471B478423p-80:
constexpr const char* kTwoEps = "1.9999999999999999999898e-05";         // 2 * eps
constexpr const char* kTwoEpsAndUlp = "2.0000000000000000001552e-05";   // 2 * eps + 2^-79
constexpr const char* kEpsAndTwoUlps = "1.0000000000000000001603e-05";  // eps + 2^-79
// The four points of a rectangle of area 12, with two points inside it.
constexpr const char* kExample = "4 6\n0 0\n4 0\n1 1\n4 3\n0 3\n2 2\n";

struct Case {
  const char* name;
  std::string input, output, answer;
  const char* verdict;
  std::string comment;  // UTF-8; the readers' messages begin with a space of their own
  int exit_status;
};

void PrintTo(const Case& c, std::ostream* os) {
  *os << c.name;
}

class PolygonTable : public testing::TestWithParam<Case> {};

TEST_P(PolygonTable, GivesTheVerdictOfTheTable) {
  const Case& c = GetParam();
  e2e::Sandbox box;
  box.Write("in", c.input);
  box.Write("out", e2e::ToCp866(c.output));
  box.Write("ans", c.answer);
  const e2e::RunResult result = box.Run({"in", "out", "ans"});
  EXPECT_EQ(result.exit_status, c.exit_status) << result;
  EXPECT_EQ(result.err, std::string(c.verdict) + " " + c.comment + " \n") << result;
  EXPECT_EQ(result.out, "");
}

// clang-format off
const Case kCases[] = {
  {"Accepted", kExample, "12\n1 2 4 5\n", "12", kOk, "ok!", 0},
  {"ClockwiseFromAnotherStart", kExample, "12\n4 2 1 5\n", "12", kOk, "ok!", 0},
  {"TrailingBlanksAfterAcceptedAnswer", kExample, "12 1 2 4 5 \t\r\n\r\n  ", "12", kOk, "ok!", 0},
  {"TrailingDataAfterAcceptedAnswer", kExample, "12\n1 2 4 5\n6", "12", kFormat,
   "Лишняя информация в выходном файле", 3},

  {"ZeroClaimJuryZero", kTriangle, "0", "0", kOk, "ok!", 0},
  {"ZeroClaimWrittenAsEps", kTriangle, "0.00001", "0", kOk, "ok!", 0},
  {"ZeroClaimWrittenAsExponent", kTriangle, "-1e-5", "-0.0000099", kOk, "ok!", 0},
  {"ZeroClaimIgnoresAnyM", "-500 3\n0 0\n4 0\n0 3\n", "0", "0", kOk, "ok!", 0},
  {"ZeroClaimFollowedByPointNumbers", kTriangle, "0 1 2 3", "0", kFormat,
   "Лишняя информация в выходном файле", 3},
  {"ZeroClaimJuryNonZero", kTriangle, "0 1 2 3", "5", kWrong, "Should NOT be zero!", 2},
  {"ZeroClaimJuryJustAboveEps", kTriangle, "0", kEpsAndTwoUlps, kWrong, "Should NOT be zero!", 2},
  // The largest area reads as eps itself: a zero for the jury as for the contestant, so that
  // both honest answers, the zero and the area with its vertices, are accepted.
  {"ZeroClaimOfTheEpsTriangle", kEpsTriangleLying, "0", "0.00001", kOk, "ok!", 0},
  {"ZeroClaimOfTheEpsTriangleWrittenAsEps", kEpsTriangleLying, "0.00001", "0.00001", kOk, "ok!", 0},
  {"EpsWithVerticesIsAZeroClaimWithExtraData", kEpsTriangleLying, "0.00001 1 2 3", "0.00001",
   kFormat, "Лишняя информация в выходном файле", 3},
  {"EpsTriangleStatedAboveEps", kEpsTriangleLying, "0.000015 1 2 3", "0.00001", kOk, "ok!", 0},

  {"PointNumberZero", kTriangle, "6 1 0 3", "6", kWrong, "Странные вершины!", 2},
  {"PointNumberNegative", kTriangle, "6 -1 2 3", "6", kWrong, "Странные вершины!", 2},
  {"PointNumberAboveN", kTriangle, "6 1 2 4", "6", kWrong, "Странные вершины!", 2},
  {"BadPointNumberBeforeOutputEnds", kTriangle, "6 4", "6", kWrong, "Странные вершины!", 2},
  {"NoPointsAtAll", "3 0\n", "6 1 2 3", "6", kWrong, "Странные вершины!", 2},
  {"NegativePointCount", "3 -2\n", "6 1 2 3", "6", kWrong, "Странные вершины!", 2},

  {"AreaOfAnotherPolygon", kTriangle, "6.1 1 2 3", "6", kWrong, "Считать, блин, не умеешь!", 2},
  {"NegativeStatedArea", kTriangle, "-6 1 2 3", "6", kWrong, "Считать, блин, не умеешь!", 2},
  {"NoVerticesListed", "0 3\n0 0\n4 0\n0 3\n", "6", "6", kWrong, "Считать, блин, не умеешь!", 2},
  {"OneVertex", "1 3\n0 0\n4 0\n0 3\n", "6 2", "6", kWrong, "Считать, блин, не умеешь!", 2},
  {"TwoVertices", "2 3\n0 0\n4 0\n0 3\n", "6 2 3", "6", kWrong, "Считать, блин, не умеешь!", 2},
  {"OnePointRepeated", kTriangle, "6 2 2 2", "6", kWrong, "Считать, блин, не умеешь!", 2},
  // |eps - 2 eps| is exactly eps: not more than the tolerance.
  {"StatedDiffersFromRecomputedByExactlyEps", kEpsTriangle, std::string(kTwoEps) + " 1 2 3",
   kTwoEps, kOk, "ok!", 0},
  {"StatedDiffersFromRecomputedByEpsAndAnUlp", kEpsTriangle, std::string(kTwoEpsAndUlp) + " 1 2 3",
   kTwoEpsAndUlp, kWrong, "Считать, блин, не умеешь!", 2},

  {"JuryLarger", kTriangle, "6 1 2 3", "7", kWrong, "There is a better solution!", 2},
  {"ContestantLarger", kTriangle, "6 1 2 3", "5", kFail, "Attantion!!!", 4},
  // The listed polygon beats the jury's area by exactly eps: a beaten jury.
  {"ListedPolygonLargerByExactlyEps", kTwoEpsTriangle, std::string(kTwoEps) + " 1 2 3", "0.00001",
   kFail, "Attantion!!!", 4},
  // The stated area beats the jury's, but the listed polygon does not: it only overstates it.
  {"OverstatedAreaOfAPolygonNoLargerThanTheJurys", kTenOfTen,
   "4277059137501.812884 4 7 9 6 7 9 6 7 9 6", "4277059137501.812874", kWrong,
   "Считать, блин, не умеешь!", 2},
  {"OverstatedAreaOfAPolygonLargerByJustUnderEps", kTwoEpsTriangle,
   std::string(kTwoEpsAndUlp) + " 1 2 3", kEpsAndTwoUlps, kWrong, "Считать, блин, не умеешь!", 2},
  // A polygon of area eps, a zero, beats no jury, not even one whose area is 0.
  {"AZeroPolygonBeatsNoJury", kEpsTriangleLying, "0.000015 1 2 3", "0", kWrong,
   "Считать, блин, не умеешь!", 2},
  // The jury's area is exactly eps above the stated one: no match, so it is the better one.
  {"JuryLargerByExactlyEps", kEpsTriangle, std::string(kEpsAndTwoUlps) + " 1 2 3", kTwoEpsAndUlp,
   kWrong, "There is a better solution!", 2},
  {"JuryLargerByJustUnderEps", kEpsTriangle, std::string(kEpsAndTwoUlps) + " 1 2 3", kTwoEps, kOk,
   "ok!", 0},
  // The stated area beats the jury's by exactly eps, the polygon (of area eps) not at all.
  {"StatedAreaLargerByExactlyEps", kEpsTriangle, std::string(kTwoEps) + " 1 2 3", "0.00001", kWrong,
   "Считать, блин, не умеешь!", 2},

  // Coordinates up to a million: in 64-bit doubles the recomputed area misses the stated
  // 152631015373.61 by more than 1e-5; only the extended format computes it within the tolerance.
  {"NeedsExtendedPrecision",
   "3 3\n352863.3 -978444.9\n799731.7 -975326.2\n-206246.5 -299233.0\n",
   "152631015373.610\n1 2 3\n", "152631015373.61", kOk, "ok!", 0},

  // 1.00001 reads as a REAL whose distance from 1 exceeds eps by half of 2^-64: a wrong answer on
  // every processor only if each computes in the 80-bit format (in binary128 it is within eps).
  {"AreaOfOneStatedAsOnePlusDecimalEps", "3 3\n0 0\n2 0\n0 1\n", "1.00001 1 2 3", "1", kWrong,
   "Считать, блин, не умеешь!", 2},

  {"BadOutput", kTriangle, "six 1 2 3", "6", kFormat, " Вместо \"six\" ожидалось вещественное", 3},
  // Beyond the largest REAL, whatever a processor's own long double could hold.
  {"StatedAreaBeyondTheLargestReal", kTriangle, "1e4933 1 2 3", "6", kFormat,
   " Вместо \"1e4933\" ожидалось вещественное", 3},
  {"BadAnswerReportedBeforeBadOutput", kTriangle, "six", "6,0", kFail,
   " Вместо \"6,0\" ожидалось вещественное (ans)", 4},
  {"ElevenPointsButTheEleventhIsNoNumber", "3 11\n0 0\n1 0\n0 1\n1 1\n2 0\n0 2\n2 2\n3 0\n0 3\n"
   "3 3\nx 0\n", "0", "0", kFail, " Вместо \"x\" ожидалось вещественное (in)", 4},
  {"TwelfthVertexIsNoNumber", "12 3\n0 0\n4 0\n0 3\n", "6 1 2 3 1 2 3 1 2 3 1 2 x", "6", kFormat,
   " Вместо \"x\" ожидалось дл. целое", 3},
  {"ElevenVerticesWithZeroClaim", "11 3\n0 0\n4 0\n0 3\n", "0", "0", kOk, "ok!", 0},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Polygon, PolygonTable, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

struct RunTimeErrorCase {
  const char* name;
  std::string input, output;
  int error;
};

void PrintTo(const RunTimeErrorCase& c, std::ostream* os) {
  *os << c.name;
}

class PolygonRunTimeError : public testing::TestWithParam<RunTimeErrorCase> {};

// A run-time error ends the run at once: one line on the standard output, the error number as
// the exit status, nothing on the console and no result file, even though one is named.
TEST_P(PolygonRunTimeError, EndsTheRunWithoutAVerdict) {
  const RunTimeErrorCase& c = GetParam();
  e2e::Sandbox box;
  box.Write("in", c.input);
  box.Write("out", c.output);
  box.Write("ans", "6");
  const e2e::RunResult result = box.Run({"in", "out", "ans", "res"});
  EXPECT_EQ(result.exit_status, c.error) << result;
  EXPECT_TRUE(e2e::IsRunTimeErrorLine(result.out, c.error)) << result;
  EXPECT_EQ(result.err, "");
  EXPECT_FALSE(box.Exists("res"));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Polygon, PolygonRunTimeError, testing::Values(
  RunTimeErrorCase{"ElevenPoints",
   "3 11\n0 0\n1 0\n0 1\n1 1\n2 0\n0 2\n2 2\n3 0\n0 3\n3 3\n4 x\n", "0", 201},
  RunTimeErrorCase{"ElevenVertices", "11 3\n0 0\n4 0\n0 3\n", "6 1 2 3 1 2 3 1 2 3 1 2", 201},
  RunTimeErrorCase{"TwelveVertices", "12 3\n0 0\n4 0\n0 3\n", "6 1 2 3 1 2 3 1 2 3 1 2 3 x", 201},
  RunTimeErrorCase{"NegativeVertexCount", "-1 3\n0 0\n4 0\n0 3\n", "6", 201},
  RunTimeErrorCase{"ProductOverflows", "3 3\n0 0\n1e4000 0\n0 1e4000\n", "6 1 2 3", 205},
  // Coordinates far inside the range whose product is not: an overflow that the x87 traps and
  // that the software REAL tests for, on a processor that traps nothing.
  RunTimeErrorCase{"ProductOfCoordinatesOf1e3000Overflows", "3 3\n0 0\n1e3000 0\n0 1e3000\n",
   "6 1 2 3", 205},
  RunTimeErrorCase{"DifferenceOverflows",
   "3 3\n0 0\n1e2466 -1e2466\n1e2466 1e2466\n", "6 1 2 3", 205}),
  [](const testing::TestParamInfo<RunTimeErrorCase>& info) { return info.param.name; });
// clang-format on

// The location names the failing access: the same from run to run, another for another access.
TEST(PolygonRunTimeErrorLocation, IdentifiesTheFailingAccess) {
  e2e::Sandbox box;
  box.Write("ans", "6");
  box.Write("out", "6 1 2 3 1 2 3 1 2 3 1 2 3");
  box.Write("points", "3 11\n0 0\n1 0\n0 1\n1 1\n2 0\n0 2\n2 2\n3 0\n0 3\n3 3\n4 0\n");
  box.Write("closing", "11 3\n0 0\n4 0\n0 3\n");
  box.Write("vertices", "12 3\n0 0\n4 0\n0 3\n");
  const std::string points = box.Run({"points", "out", "ans"}).out;
  EXPECT_EQ(box.Run({"points", "out", "ans"}).out, points);
  EXPECT_NE(box.Run({"closing", "out", "ans"}).out, points);
  EXPECT_NE(box.Run({"vertices", "out", "ans"}).out, points);
  EXPECT_NE(box.Run({"vertices", "out", "ans"}).out, box.Run({"closing", "out", "ans"}).out);
}

// The verdict reaches the judging system through the result file as well.
TEST(PolygonResultFile, CarriesTheVerdict) {
  e2e::Sandbox box;
  box.Write("in", kTriangle);
  box.Write("out", "6.5 1 2 3");
  box.Write("ans", "6");
  const e2e::RunResult result = box.Run({"in", "out", "ans", "res"});
  EXPECT_EQ(result.exit_status, 0) << result;
  EXPECT_EQ(result.err, "\n");
  EXPECT_EQ(box.Read("res"),
            test_support::ResultFileText(2, e2e::ToCp866("WA Неверный ответ"),
                                         e2e::ToCp866("Считать, блин, не умеешь!")));
}

}  // namespace
