// The nltransform executable as a process: standard output that cannot be written, and Ctrl+C
// in the middle of a long Draw.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Where the child's standard output goes.
enum class TStdout { DevNull, DevFull, Closed, BrokenPipe };

// Starts the executable with args, SIGPIPE ignored, its stdout as how says and its stderr
// into errFd (or /dev/null for -1), its address space limited to addressSpace bytes and the
// files it writes to fileSize bytes (SIGXFSZ ignored, so that writing beyond fails with EFBIG).
pid_t Start(const std::vector<std::string>& args, TStdout how, int errFd,
            rlim_t addressSpace = RLIM_INFINITY, rlim_t fileSize = RLIM_INFINITY) {
  int outPipe[2] = {-1, -1};
  if (how == TStdout::BrokenPipe && pipe(outPipe) != 0) return -1;
  const pid_t child = fork();
  if (child != 0) {
    // No one reads the pipe: the child's writes to it fail, as when 'head -1' has gone.
    if (outPipe[0] >= 0) close(outPipe[0]);
    if (outPipe[1] >= 0) close(outPipe[1]);
    return child;
  }
  std::signal(SIGPIPE, SIG_IGN);
  if (addressSpace != RLIM_INFINITY) {
    const rlimit limit{addressSpace, addressSpace};
    setrlimit(RLIMIT_AS, &limit);
  }
  if (fileSize != RLIM_INFINITY) {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{fileSize, fileSize};
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  const int devNull = open("/dev/null", O_WRONLY);
  dup2(errFd >= 0 ? errFd : devNull, 2);
  switch (how) {
    case TStdout::DevNull: dup2(devNull, 1); break;
    case TStdout::DevFull: dup2(open("/dev/full", O_WRONLY), 1); break;
    case TStdout::Closed: close(1); break;
    case TStdout::BrokenPipe:
      dup2(outPipe[1], 1);
      close(outPipe[0]);
      break;
  }
  std::vector<char*> argv{const_cast<char*>(NLT_EXECUTABLE)};
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  execv(NLT_EXECUTABLE, argv.data());
  _exit(127);
}

// The status as a shell shows it: 128 + the signal's number for a process a signal ended.
int ShellStatus(int status) {
  return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
}

struct TProcess {
  int Status;
  std::string Err;
};

TProcess RunToEnd(const std::vector<std::string>& args, TStdout how,
                  rlim_t addressSpace = RLIM_INFINITY, rlim_t fileSize = RLIM_INFINITY) {
  int errPipe[2];
  if (pipe(errPipe) != 0) return {-1, "no pipe"};
  const pid_t child = Start(args, how, errPipe[1], addressSpace, fileSize);
  close(errPipe[1]);
  std::string err;
  char buffer[4096];
  for (ssize_t got; (got = read(errPipe[0], buffer, sizeof buffer)) > 0;) err.append(buffer, got);
  close(errPipe[0]);
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) != child) return {-1, "not started"};
  return {ShellStatus(status), err};
}

TEST(Process, OutputThatCannotBeWrittenIsAnError) {
  const std::vector<std::vector<std::string>> commands = {
      {"points"}, {"eval", "1+1"}, {"compile", "X"}, {"--help"}, {"render", "--help"}};
  struct TCase {
    const char* Name;
    TStdout How;
    const char* Reason;
  };
  const TCase cases[] = {
      {"> /dev/full", TStdout::DevFull, "No space left on device"},
      {"closed stdout", TStdout::Closed, "Bad file descriptor"},
      {"| head -1 with SIGPIPE ignored", TStdout::BrokenPipe, "Broken pipe"},
  };
  for (const std::vector<std::string>& args : commands) {
    SCOPED_TRACE(testing::PrintToString(args));
    const TProcess written = RunToEnd(args, TStdout::DevNull);
    EXPECT_EQ(written.Status, 0);
    EXPECT_EQ(written.Err, "");
    for (const TCase& c : cases) {
      SCOPED_TRACE(c.Name);
      const TProcess run = RunToEnd(args, c.How);
      EXPECT_EQ(run.Status, 2);
      EXPECT_EQ(run.Err, std::string("nltransform: cannot write the output: ") + c.Reason + "\n");
    }
  }
}

// CPU time the process has used, in clock ticks.
long CpuTicks(pid_t pid) {
  std::ifstream file("/proc/" + std::to_string(pid) + "/stat");
  std::string stat;
  std::getline(file, stat);
  // After the name in parentheses: state, then ten fields, then user and system time.
  std::istringstream fields(stat.substr(stat.rfind(')') + 2));
  std::string field;
  long user = 0;
  long system = 0;
  for (int i = 0; i < 11; ++i) fields >> field;
  fields >> user >> system;
  return user + system;
}

// One point of P[1]^2147483647 near x = 1 takes seconds, and the Draw samples 600 of them.
TEST(Process, CtrlCEndsALongDrawWithoutAFile) {
  const fs::path directory =
      fs::path(testing::TempDir()) / ("nlt_process_" + std::to_string(getpid()));
  fs::remove_all(directory);
  fs::create_directories(directory);
  const std::vector<std::string> longDraw = {"--eq1", "P[1]^2147483647", "--a1", "1.0000001",
                                             "--b1",  "1.0000002",       "--c1", "1.00000015"};
  struct TCase {
    const char* Command;
    int Signal;
  };
  const TCase cases[] = {
      {"render", SIGINT}, {"render", SIGTERM}, {"points", SIGINT}, {"points", SIGTERM}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::string(c.Command) + " " + strsignal(c.Signal));
    std::vector<std::string> args = {c.Command};
    args.insert(args.end(), longDraw.begin(), longDraw.end());
    if (args[0] == "render") {
      args.push_back("-o");
      args.push_back((directory / "long.png").string());
    }
    const pid_t child = Start(args, TStdout::DevNull, -1);
    ASSERT_GT(child, 0);
    // Well into the run: past start-up and the fonts, inside the axes or the first point.
    int status = 0;
    while (CpuTicks(child) < sysconf(_SC_CLK_TCK) / 3 && waitpid(child, &status, WNOHANG) == 0) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(child, c.Signal);
    // The run would take the better part of an hour; a child that ignored the signal is
    // killed rather than waited for.
    pid_t ended = 0;
    for (int i = 0; i < 3000 && ended == 0; ++i) {
      ended = waitpid(child, &status, WNOHANG);
      if (ended == 0) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (ended == 0) {
      kill(child, SIGKILL);
      waitpid(child, &status, 0);
      ADD_FAILURE() << "the signal did not end the run";
      continue;
    }
    EXPECT_EQ(ShellStatus(status), 128 + c.Signal);
    EXPECT_TRUE(fs::is_empty(directory));
  }
  fs::remove_all(directory);
}

// A fresh, empty folder for one test's files.
fs::path EmptyFolder(const std::string& name) {
  const fs::path directory =
      fs::path(testing::TempDir()) / ("nlt_" + name + "_" + std::to_string(getpid()));
  fs::remove_all(directory);
  fs::create_directories(directory);
  return directory;
}

// The sanitizers reserve far more address space than any limit here leaves.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

constexpr rlim_t kGigabyte = rlim_t{1} << 30;

// Inputs whose images swing faster than the pixels: followed to every pixel, they took minutes
// and many gigabytes.
TEST(Process, SteepDrawsFinishWithinAGigabyteAndSaySo) {
  if (kSanitized) GTEST_SKIP() << "address space limits do not suit the sanitizers";
  const fs::path directory = EmptyFolder("steep");
  const std::string svg = (directory / "s.svg").string(), png = (directory / "g.png").string();
  struct TCase {
    std::vector<std::string> Args;
    bool SampledToTheLimit;
  };
  const TCase cases[] = {
      {{"render", "-o", svg, "--smooth", "--grid", "100", "--eq1", "X", "--eq2", "SIN(1000*X)"},
       true},
      {{"render", "-o", svg, "--smooth", "--grid", "100", "--eq1", "X", "--eq2", "SIN(10000*X)"},
       true},
      {{"points", "--smooth", "--grid", "100", "--eq1", "X", "--eq2", "SIN(10000*X)"}, true},
      // Its swings are finer than a pixel, and so not followed.
      {{"render", "-o", png, "--x2", "1e6", "--eq1", "X", "--eq2", "SIN(X)", "--grid", "1"}, false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.Args));
    const TProcess run = RunToEnd(c.Args, TStdout::DevNull, kGigabyte);
    EXPECT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(
        run.Err.find("sampled to the limit; steep parts are drawn coarser") != std::string::npos,
        c.SampledToTheLimit)
        << run.Err;
  }
  EXPECT_GT(fs::file_size(svg), 0u);
  EXPECT_GT(fs::file_size(png), 0u);
  fs::remove_all(directory);
}

TEST(Process, RunningOutOfMemoryEndsTheCommandWithoutAFile) {
  if (kSanitized) GTEST_SKIP() << "address space limits do not suit the sanitizers";
  const fs::path directory = EmptyFolder("memory");
  // The least room, in steps of 16 MiB, in which the classic Draw is written.
  const std::string classic = (directory / "classic.png").string();
  rlim_t room = 32 << 20;
  while (room < kGigabyte &&
         RunToEnd({"render", "-o", classic}, TStdout::DevNull, room).Status != 0) {
    room += 16 << 20;
  }
  ASSERT_LT(room, kGigabyte);
  fs::remove(classic);
  // A steep grid needs some 100 MiB more than that.
  const std::string svg = (directory / "s.svg").string();
  for (const char* command : {"render", "points"}) {
    SCOPED_TRACE(command);
    std::vector<std::string> args = {command, "--smooth", "--grid", "100",
                                     "--eq1", "X",        "--eq2",  "SIN(1000*X)"};
    if (args[0] == "render") args.insert(args.end(), {"-o", svg});
    const TProcess run = RunToEnd(args, TStdout::DevNull, room);
    EXPECT_EQ(run.Status, 3) << run.Err;
    EXPECT_NE(run.Err.find("nltransform " + args[0] + ": out of memory; the command was ended\n"),
              std::string::npos)
        << run.Err;
    EXPECT_TRUE(fs::is_empty(directory));
  }
  fs::remove_all(directory);
}

// A file-size limit (ulimit -f) with SIGXFSZ ignored: the write fails with EFBIG rather than a
// signal, and the partial file goes all the same.
TEST(Process, AWriteThatFailsLeavesNoPartialFileAndSaysWhy) {
  const fs::path directory = EmptyFolder("too_large");
  for (const char* name : {"x.png", "x.svg"}) {
    SCOPED_TRACE(name);
    const std::string path = (directory / name).string();
    const TProcess run = RunToEnd({"render", "-o", path}, TStdout::DevNull, RLIM_INFINITY, 1000);
    EXPECT_EQ(run.Status, 2);
    EXPECT_EQ(run.Err,
              "nltransform render: Cannot save the picture to \"" + path + "\": File too large\n");
    EXPECT_TRUE(fs::is_empty(directory));
  }
  fs::remove_all(directory);
}

}  // namespace
