// Input streams over real files: what reaches `cur`, where the data end, skipping, opening by
// name, and whom a stream's verdict charges.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "kalvrin/kalvrin.h"
#include "kalvrin/open.h"
#include "kalvrin/text.h"
#include "tests/support/verdict.h"

namespace {

class Streams : public testing::Test {
 protected:
  void SetUp() override {
    // Under /tmp, so that a path of 79 bytes still has room for a file name.
    std::string pattern = "/tmp/kalvrin-stream-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    directory_ = pattern;
  }
  void TearDown() override {
    for (auto& stream : streams_) stream->f.Close();
    std::filesystem::remove_all(directory_);
  }

  std::string Path(const std::string& name) const { return directory_ + "/" + name; }

  std::string Write(const std::string& name, std::string_view bytes) const {
    std::ofstream(Path(name), std::ios::binary).write(bytes.data(), std::ssize(bytes));
    return Path(name);
  }

  // A fresh stream; streams are large and live on the heap.
  InStream& Open(const std::string& path, TMode mode = _Input) {
    streams_.push_back(std::make_unique<InStream>());
    streams_.back()->init(TString::FromBytes(path), mode);
    return *streams_.back();
  }
  InStream& OpenBytes(std::string_view bytes) { return Open(Write("file", bytes)); }

  // Everything the stream delivers until its end.
  static std::string Drain(InStream& stream) {
    std::string data;
    for (; !stream.eof(); stream.NextChar()) data += stream.cur;
    return data;
  }

  std::string directory_;

 private:
  std::vector<std::unique_ptr<InStream>> streams_;
};

TEST_F(Streams, AFileWithoutDataIsAtItsEndAtOnce) {
  for (std::string_view bytes :
       {std::string_view(""), std::string_view("\x1a"), std::string_view("\x1a 5 6\n")}) {
    SCOPED_TRACE(testing::PrintToString(std::string(bytes)));
    InStream& stream = OpenBytes(bytes);
    EXPECT_EQ(stream.cur, EofChar);
    EXPECT_TRUE(stream.eof());
    EXPECT_TRUE(stream.opened);
  }
}

// A missing file and a directory leave an input stream empty, and say nothing until the stream
// is looked at.
TEST_F(Streams, AMissingInputIsEmpty) {
  std::filesystem::create_directory(Path("dir"));
  for (const std::string& path : {Path("missing"), Path("dir")}) {
    for (TMode mode : {_Input, _Answer}) {
      SCOPED_TRACE(path);
      InStream& stream = Open(path, mode);
      EXPECT_EQ(stream.cur, EofChar);
      EXPECT_TRUE(stream.opened);
      EXPECT_EQ(stream.name.view(), path);
      EXPECT_EQ(stream.mode, mode);
      EXPECT_EQ(stream.f.state(), kalvrin::SequentialFile::State::kMissing);
    }
  }
}

// Every byte value but 26 reaches `cur` unchanged and in order: no line-end translation, no
// code page, no sign trouble above 127.
TEST_F(Streams, EveryByteButTheEndMarkReachesCurUnchanged) {
  std::string bytes;
  for (int b = 0; b < 256; ++b) {
    if (b != EofChar) bytes += static_cast<char>(b);
  }
  EXPECT_EQ(Drain(OpenBytes(bytes)), bytes);
}

TEST_F(Streams, AByte26EndsTheDataWhereverItStands) {
  EXPECT_EQ(Drain(OpenBytes("ab\x1a"
                            "cd\n")),
            "ab");
  // Past the first buffer load, too.
  const std::string large(kalvrin::SequentialFile::kBufferSize + 3, 'q');
  EXPECT_EQ(Drain(OpenBytes(large + "\x1a"
                                    "tail")),
            large);
}

// `eof` looks at `cur` alone: the last character is current and eof is still false.
TEST_F(Streams, TheEndComesOnlyWithTheNextCharAfterTheLast) {
  InStream& stream = OpenBytes("5\r\n");
  const std::vector<char> walk = {'5', '\r', '\n', EofChar, EofChar, EofChar};
  for (std::size_t step = 0; step < walk.size(); ++step) {
    SCOPED_TRACE(step);
    EXPECT_EQ(stream.cur, walk[step]);
    EXPECT_EQ(stream.eof(), walk[step] == EofChar);
    stream.NextChar();
  }
}

TEST_F(Streams, SkipStopsAtTheFirstCharacterOutsideTheSet) {
  InStream& stream = OpenBytes("x  ");
  stream.skip(Blanks);
  EXPECT_EQ(stream.cur, 'x');

  InStream& blanks = OpenBytes("  \r\n\t y z");
  blanks.skip(Blanks);
  EXPECT_EQ(blanks.cur, 'y');
  blanks.NextChar();
  EXPECT_EQ(blanks.cur, ' ');
}

// A set that holds the end mark still stops at the end of the file, and at a byte 26 that
// ends the data, whatever follows it.
TEST_F(Streams, SkipStopsAtTheEndOfTheData) {
  const CharSet letters_and_mark{'a', 'b', EofChar};
  InStream& whole = OpenBytes("aaa");
  whole.skip(letters_and_mark);
  EXPECT_TRUE(whole.eof());

  InStream& marked = OpenBytes(
      "ab\x1a"
      "x");
  marked.skip(letters_and_mark);
  EXPECT_TRUE(marked.eof());
}

// Long runs of blanks are passed over in bulk; the bulk must end exactly where single steps
// would, across buffer loads and at an end mark.
TEST_F(Streams, SkipAcrossBufferLoads) {
  const std::string blanks(kalvrin::SequentialFile::kBufferSize * 2 + 5, ' ');
  struct Case {
    std::string bytes;
    char stop;
  };
  for (const Case& c : {Case{blanks + "x", 'x'},
                        Case{blanks + "\x1a"
                                      "x",
                             EofChar},
                        Case{blanks, EofChar}, Case{" " + blanks + "\r\n7", '7'}}) {
    InStream& stream = OpenBytes(c.bytes);
    stream.skip(Blanks);
    EXPECT_EQ(stream.cur, c.stop);
  }
}

// A long run is passed over a vector at a time; it must still stop exactly where single steps
// would: at any place within a vector, on a byte that only looks like a blank (11, 12, 9 + 128),
// at an end mark, for sets of fewer members than the scan compares, and for sets too large for
// it, which are scanned byte by byte.
TEST_F(Streams, BulkSkipStopsWhereSingleStepsWould) {
  const CharSet high{' ', 0xC8};  // a member above 127
  const CharSet single{'\r'};
  const CharSet five{'a', 'b', 'c', 'd', 'q'};
  struct Set {
    const CharSet& set;
    std::string_view members;
  };
  for (const Set& s :
       {Set{Blanks, " \t\r\n"}, Set{high, " \xc8"}, Set{single, "\r"}, Set{five, "abcdq"}}) {
    for (std::size_t length : {40, 63, 64, 65, 127, 128, 129, 161, 200}) {
      for (char stop : {'x', '\x0b', '\x0c', '\x89', EofChar}) {
        std::string bytes;
        for (std::size_t i = 0; i < length; ++i) bytes += s.members[i * 7 % s.members.size()];
        InStream& stream = OpenBytes(bytes + stop + "y");
        stream.skip(s.set);
        SCOPED_TRACE(testing::Message() << s.members << " " << length << " " << int{stop});
        EXPECT_EQ(stream.cur, stop);
      }
    }
  }
}

TEST_F(Streams, TwoStreamsOnOneFileReadItEachFromItsStart) {
  const std::string path = Write("shared", "12");
  InStream& first = Open(path);
  first.NextChar();
  InStream& second = Open(path, _Answer);
  EXPECT_EQ(first.cur, '2');
  EXPECT_EQ(second.cur, '1');
  EXPECT_EQ(Drain(second), "12");
}

// A pipe hands over what has been written so far: a short read is not the end of the data,
// and a token may come in several pieces. Only a byte 26 or the writer's close ends it, also
// when the judge has set the pipe not to wait, so that a read finds no data yet.
class PipeOnStandardInput : public testing::TestWithParam<bool> {};

INSTANTIATE_TEST_SUITE_P(Streams, PipeOnStandardInput, testing::Bool(),
                         [](const auto& info) { return info.param ? "NotWaiting" : "Waiting"; });

TEST_P(PipeOnStandardInput, IsReadInShortPieces) {
  int ends[2];
  ASSERT_EQ(::pipe(ends), 0);
  if (GetParam()) {
    ASSERT_EQ(::fcntl(ends[0], F_SETFL, O_NONBLOCK), 0);
  }
  const int saved_input = ::dup(STDIN_FILENO);
  ASSERT_EQ(::dup2(ends[0], STDIN_FILENO), STDIN_FILENO);
  ::close(ends[0]);
  std::thread writer([writing = ends[1]] {
    for (std::string_view piece : {"1", "23", "4 ", " 5", "6\n", "7", "\x1a 9"}) {
      EXPECT_EQ(::write(writing, piece.data(), piece.size()), std::ssize(piece));
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ::close(writing);
  });
  auto stream = std::make_unique<InStream>();
  kalvrin::OpenStandardInput(*stream, "stdin", _Output);
  EXPECT_EQ(stream->ReadLongint(), 1234);
  EXPECT_EQ(stream->ReadLongint(), 56);
  EXPECT_EQ(stream->ReadLongint(), 7);
  EXPECT_TRUE(stream->OnlyBlanksLeft());
  writer.join();
  ::dup2(saved_input, STDIN_FILENO);
  ::close(saved_input);
}

// A judging system passes full paths, often longer than the 79 bytes of old systems: the file
// is opened by its whole name, never by a cut one, even when a decoy stands at the cut.
TEST_F(Streams, ALongNameOpensTheFileOfTheWholeName) {
  const std::string prefix = directory_ + "/";
  ASSERT_LT(prefix.size(), 79u);
  const std::string decoy = std::string(79 - prefix.size(), 'n');
  Write(decoy, "z");
  const std::string whole = prefix + decoy + "-and-more";
  Write(decoy + "-and-more", "w");

  InStream& stream = Open(whole);
  EXPECT_EQ(stream.cur, 'w');
  EXPECT_EQ(stream.name.view(), whole);

  std::filesystem::remove(whole);
  EXPECT_EQ(Open(whole).f.state(), kalvrin::SequentialFile::State::kMissing);
}

// --- whom a stream's verdict charges ---

using test_support::Verdict;
using test_support::VerdictOf;

// A directory opens like a file and fails only at its first read: it is missing all the same.
TEST_F(Streams, AMissingOutputFileEndsTheRunAtOnce) {
  std::filesystem::create_directory(Path("dir"));
  for (const std::string& path : {Path("missing"), Path("dir")}) {
    EXPECT_EQ(VerdictOf([&] { Open(path, _Output); }),
              (Verdict{_PE, " Отсутствует файл " + TString::FromBytes(path)}));
  }
}

// Asked whether its data are exhausted, a missing input or answer fails the checker, naming
// the file: a checker that reads while data are left must not judge against nothing. A reader
// finds no token there, as in any exhausted stream.
TEST_F(Streams, AMissingInputFailsTheCheckerWhenLookedAt) {
  const std::string path = Path("missing");
  const TString missing = " Отсутствует файл " + TString::FromBytes(path);
  const TString no_token = " Неожиданный конец файла (" + TString::FromBytes(path) + ")";
  struct Look {
    const char* name;
    void (*look)(InStream&);
    const TString& comment;
  };
  const Look looks[] = {
      {"eof", [](InStream& s) { EXPECT_TRUE(s.eof()); }, missing},
      {"skip", [](InStream& s) { s.skip(Blanks); }, missing},
      {"NextChar", [](InStream& s) { s.NextChar(); }, missing},
      {"OnlyBlanksLeft", [](InStream& s) { EXPECT_TRUE(s.OnlyBlanksLeft()); }, missing},
      {"ReadWord", [](InStream& s) { s.ReadWord(Blanks, Blanks); }, no_token},
      {"ReadLongWord", [](InStream& s) { s.ReadLongWord(1000); }, no_token},
      {"ReadCharacter", [](InStream& s) { s.ReadCharacter(); }, no_token},
  };
  for (TMode mode : {_Input, _Answer}) {
    for (const Look& look : looks) {
      SCOPED_TRACE(look.name);
      InStream& stream = Open(path, mode);
      EXPECT_EQ(VerdictOf([&] { look.look(stream); }), (Verdict{_Fail, look.comment}));
    }
  }
}

// A file that the machine does not let the checker open, here for a name too long for the
// system, fails the checker whoever's file it is.
TEST_F(Streams, AFileTheMachineCannotOpenFailsTheChecker) {
  const std::string path = Path(std::string(300, 'n'));
  for (TMode mode : {_Output, _Input, _Answer}) {
    auto stream = std::make_unique<InStream>();
    EXPECT_EQ(VerdictOf([&] { kalvrin::OpenStream(*stream, path.c_str(), mode); }),
              (Verdict{_Fail, " Невозможно открыть файл " + TString::FromBytes(path)}));
  }
}

// A read that fails is the machine's fault, never the end of the data, in whoever's file.
// /proc/self/mem opens, but reading it from its start fails.
TEST_F(Streams, AReadThatFailsFailsTheChecker) {
  for (TMode mode : {_Output, _Input, _Answer}) {
    const TString named = mode == _Output ? "" : " (/proc/self/mem)";
    EXPECT_EQ(VerdictOf([&] { Open("/proc/self/mem", mode); }),
              (Verdict{_Fail, TString("Ошибка чтения /proc/self/mem") + named}));
  }
}

// What a test puts on the standard input, given back to the test's own when it ends.
class StandardInput {
 public:
  StandardInput() : saved_(::dup(STDIN_FILENO)) {}
  ~StandardInput() {
    ::dup2(saved_, STDIN_FILENO);
    ::close(saved_);
  }
  StandardInput(const StandardInput&) = delete;
  StandardInput& operator=(const StandardInput&) = delete;

 private:
  int saved_;
};

// The master side of a terminal gives what was written to the other side, then fails its read
// once that side is closed: the token that the failure cuts is never delivered.
TEST_F(Streams, AReadThatFailsAfterTheFirstDataFailsTheChecker) {
  const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
  ASSERT_GE(master, 0);
  ASSERT_EQ(::grantpt(master), 0);
  ASSERT_EQ(::unlockpt(master), 0);
  const int other_side = ::open(::ptsname(master), O_RDWR | O_NOCTTY);
  ASSERT_GE(other_side, 0);
  ASSERT_EQ(::write(other_side, "12 34", 5), 5);
  ::close(other_side);
  const StandardInput keep;
  ::dup2(master, STDIN_FILENO);
  ::close(master);
  auto stream = std::make_unique<InStream>();
  kalvrin::OpenStandardInput(*stream, "stdin", _Output);
  EXPECT_EQ(stream->ReadLongint(), 12);
  EXPECT_EQ(VerdictOf([&] { stream->ReadLongint(); }), (Verdict{_Fail, "Ошибка чтения stdin"}));
}

// Only a judge can leave the standard input closed, or make it a directory.
TEST_F(Streams, AStandardInputThatIsNoFileFailsTheChecker) {
  struct Case {
    const char* name;
    TString comment;
  };
  const Case cases[] = {{"closed", " Невозможно открыть файл stdin (дескриптор не открыт)"},
                        {"directory", " Невозможно открыть файл stdin (это каталог)"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const StandardInput keep;
    if (std::string_view(c.name) == "closed") {
      ::close(STDIN_FILENO);
    } else {
      const int directory = ::open(directory_.c_str(), O_RDONLY);
      ::dup2(directory, STDIN_FILENO);
      ::close(directory);
    }
    auto stream = std::make_unique<InStream>();
    EXPECT_EQ(VerdictOf([&] { kalvrin::OpenStandardInput(*stream, "stdin", _Output); }),
              (Verdict{_Fail, c.comment}));
  }
}

// The contestant is charged with the verdict asked for; the checker with a failure that
// names its file.
TEST_F(Streams, OnlyTheOutputStreamKeepsTheVerdictAskedFor) {
  const std::string path = Write("data", "1");
  InStream& output = Open(path, _Output);
  EXPECT_EQ(VerdictOf([&] { output.QUIT(_WA, "bad"); }), (Verdict{_WA, "bad"}));
  for (TMode mode : {_Input, _Answer}) {
    InStream& stream = Open(path, mode);
    EXPECT_EQ(VerdictOf([&] { stream.QUIT(_WA, "bad"); }),
              (Verdict{_Fail, "bad (" + TString::FromBytes(path) + ")"}));
  }
}

// A joined message keeps its first 255 bytes, losing the end of a long name and the bracket.
TEST_F(Streams, ALongFileNameIsCutFromTheMessage) {
  const std::string path = Path(std::string(255 - Path("").size(), 'L'));
  InStream& stream = Open(path, _Answer);
  EXPECT_EQ(VerdictOf([&] { stream.QUIT(_PE, "bad"); }),
            (Verdict{_Fail, TString::FromBytes(("bad (" + path).substr(0, 255))}));
}

}  // namespace

namespace {

using test_support::Verdict;
using test_support::VerdictOf;

// A pipe cannot be read again, so its lines are counted as each load leaves the buffer: the
// refusal's location is the same as a file's, across loads and with tokens cut by them.
TEST(PipeOnStandardInputLocations, AreCountedAsTheDataGo) {
  std::string data;
  for (int i = 0; i < 100000; ++i) data += "1\n";
  data += std::string(4000, '\n') + "  xyz";
  int ends[2];
  ASSERT_EQ(::pipe(ends), 0);
  const int saved_input = ::dup(STDIN_FILENO);
  ASSERT_EQ(::dup2(ends[0], STDIN_FILENO), STDIN_FILENO);
  ::close(ends[0]);
  std::thread writer([writing = ends[1], &data] {
    for (std::size_t at = 0; at < data.size(); at += 1000) {
      const std::string_view piece = std::string_view(data).substr(at, 1000);
      EXPECT_EQ(::write(writing, piece.data(), piece.size()), std::ssize(piece));
    }
    ::close(writing);
  });
  kalvrin::text_form = {.utf8 = true, .language = kalvrin::Language::kEnglish};
  auto stream = std::make_unique<InStream>();
  kalvrin::OpenStandardInput(*stream, "stdin", _Output);
  for (int i = 0; i < 100000; ++i) ASSERT_EQ(stream->ReadDecimal(), 1);
  EXPECT_EQ(VerdictOf([&] { stream->ReadDecimal(); }),
            (Verdict{_PE,
                     "expected a decimal integer, found \"xyz\" (output, line 104001, "
                     "column 3)"}));
  kalvrin::text_form = {};
  writer.join();
  ::dup2(saved_input, STDIN_FILENO);
  ::close(saved_input);
}

}  // namespace
