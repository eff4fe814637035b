// PNG files: the pixels come back exactly, and a failed or interrupted save leaves no file
// behind and replaces nothing it should not.
#include "canvas/png_writer.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <thread>

#include "tests/support/png_reader.h"
#include "tests/support/test_folder.h"

namespace {

namespace fs = std::filesystem;

// The tests use its Directory_, Entries() and FileContents(). Google Test makes a new fixture for
// each test, and every Entries() check expects only the files that test made.
class PngFile : public TTestFolder {};

// Wraps a path in double quotes, the form in which the expected error messages name paths.
std::string Quoted(const fs::path& path) {
  return "\"" + path.string() + "\"";
}

// Each channel is the low byte of a Mersenne Twister draw. Different seeds give different
// pictures, so an old file cannot pass a read-back comparison.
TBitmap RandomBitmap(int width, int height, unsigned seed) {
  TBitmap bitmap(width, height);
  std::mt19937 random(seed);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      bitmap.SetPixel(x, y, RGBColor(random() & 0xFF, random() & 0xFF, random() & 0xFF));
    }
  }
  return bitmap;
}

TEST_F(PngFile, RoundTripKeepsEveryPixelAndReplacesAnOldFile) {
  const std::string path = (Directory_ / "picture.png").string();
  std::string error;
  // A 3 x 2 picture is written first, so the second write has an old file to replace.
  ASSERT_TRUE(WritePng(RandomBitmap(3, 2, 1), path, error)) << error;
  const TBitmap bitmap = RandomBitmap(7, 5, 2);
  ASSERT_TRUE(WritePng(bitmap, path, error)) << error;

  TBitmap read;
  ASSERT_TRUE(ReadPng(path, read, error)) << error;
  EXPECT_EQ(read, bitmap);
  // Only picture.png is left, so the replacement leaves no second or temporary file in the folder.
  EXPECT_EQ(Entries(), std::vector<std::string>{"picture.png"});

  // 8-bit RGB without interlacing: colour type 2 and bit depth 8 in the header.
  std::ifstream file(path, std::ios::binary);
  // A PNG starts with the 8-byte signature, then the IHDR chunk's 4-byte length and 4-byte type,
  // then width and height of 4 bytes each. Byte 24 is therefore the bit depth, byte 25 the colour
  // type and byte 28 the interlace method.
  std::vector<unsigned char> header(29);
  file.read(reinterpret_cast<char*>(header.data()), 29);
  EXPECT_EQ(header[24], 8);
  EXPECT_EQ(header[25], 2);
  EXPECT_EQ(header[28], 0);
}

TEST_F(PngFile, FailedSaveExplainsAndLeavesNoFile) {
  const TBitmap bitmap = RandomBitmap(4, 4, 3);
  // A directory named taken.png and a regular file named plain-file set up the second and third
  // cases.
  fs::create_directories(Directory_ / "taken.png");
  std::ofstream(Directory_ / "plain-file") << "x";
  struct Case {
    const char* Name;
    fs::path Path;
  };
  const Case cases[] = {
      {"missing folder", Directory_ / "missing" / "picture.png"},
      {"folder in the way", Directory_ / "taken.png"},
      {"file as a folder", Directory_ / "plain-file" / "picture.png"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    std::string error;
    EXPECT_FALSE(WritePng(bitmap, c.Path.string(), error));
    // Each failure message must contain the path that was asked for.
    EXPECT_NE(error.find(c.Path.string()), std::string::npos) << error;
    // After each failed save the folder holds just the two entries made above, so no partial file
    // stayed behind. taken.png must also still be an empty directory.
    EXPECT_EQ(Entries(), (std::vector<std::string>{"plain-file", "taken.png"}));
    EXPECT_TRUE(fs::is_empty(Directory_ / "taken.png"));
  }
  std::string error;
  // A bitmap 0 pixels wide is refused and creates no file.
  EXPECT_FALSE(WritePng(TBitmap(0, 5), (Directory_ / "empty.png").string(), error));
  EXPECT_FALSE(fs::exists(Directory_ / "empty.png"));
}

TEST_F(PngFile, FollowsALinkToARegularFileAndKeepsItsPermissions) {
  const TBitmap bitmap = RandomBitmap(5, 3, 5);
  fs::create_directories(Directory_ / "sub");
  struct Case {
    const char* Name;
    fs::path Link;
    fs::path Target;  // what the link names, from the link's folder
    bool TargetExists;
  };
  // Order matters here. "link to a link" points at relative.png, the link made by the first case,
  // so it writes through two links to sub/picture.png. That file then already exists and keeps the
  // mode set in the first case.
  const Case cases[] = {
      {"relative link", Directory_ / "relative.png", "sub/picture.png", true},
      {"absolute link", Directory_ / "absolute.png", Directory_ / "sub" / "absolute-target.png",
       true},
      {"link to a link", Directory_ / "twice.png", "relative.png", true},
      {"link to nothing yet", Directory_ / "dangling.png", "sub/new.png", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    // The target is resolved from the link's folder, the same way the system resolves a relative
    // link.
    const fs::path target = c.Link.parent_path() / c.Target;
    if (c.TargetExists && !fs::exists(target)) {
      // An existing target gets the content "old" and mode 0640, which the save must keep.
      std::ofstream(target) << "old";
      fs::permissions(target,
                      fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    }
    fs::create_symlink(c.Target, c.Link);
    std::string error;
    ASSERT_TRUE(WritePng(bitmap, c.Link.string(), error)) << error;
    // The link itself stays a link with the same text. Only its target is replaced, or, for a
    // dangling link, created.
    EXPECT_TRUE(fs::is_symlink(c.Link));
    EXPECT_EQ(fs::read_symlink(c.Link), c.Target);
    TBitmap read;
    ASSERT_TRUE(ReadPng(c.Link.string(), read, error)) << error;
    EXPECT_EQ(read, bitmap);
    if (c.TargetExists) {
      // fs::status follows the link, so this reads the target's mode.
      EXPECT_EQ(fs::status(c.Link).permissions(),
                fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    }
  }
  // The dangling case created new.png inside sub, so the top folder holds only the four links and
  // sub.
  EXPECT_EQ(Entries(), (std::vector<std::string>{"absolute.png", "dangling.png", "relative.png",
                                                 "sub", "twice.png"}));
}

TEST_F(PngFile, RefusesWhatIsNoRegularFileOrMayNotBeWrittenAndLeavesItAlone) {
  const TBitmap bitmap = RandomBitmap(4, 4, 6);
  fs::create_directories(Directory_ / "folder");
  // Links to the folder, the fifo and the read-only file check that the refusal looks through a
  // link at what the link names.
  fs::create_directory_symlink("folder", Directory_ / "link-to-folder");
  ASSERT_EQ(mkfifo((Directory_ / "fifo").c_str(), 0644), 0);
  fs::create_symlink("fifo", Directory_ / "link-to-fifo");
  std::ofstream(Directory_ / "read-only.png") << "keep";
  fs::permissions(Directory_ / "read-only.png", fs::perms::owner_read | fs::perms::group_read);
  fs::create_symlink("read-only.png", Directory_ / "link-to-read-only");
  // A device like /dev/null; only the superuser may make one.
  const bool device = mknod((Directory_ / "device").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
  // The listing after all setup. Every refused save must leave it the same, so no partial file is
  // left behind.
  const std::vector<std::string> before = Entries();

  struct Case {
    const char* Name;
    const char* File;
    const char* Says;
  };
  const Case cases[] = {
      {"folder", "folder", "Is a directory"},
      {"link to a folder", "link-to-folder", "Is a directory"},
      {"fifo", "fifo", "Not a regular file"},
      {"link to a fifo", "link-to-fifo", "Not a regular file"},
      {"read-only file", "read-only.png", "Permission denied"},
      {"link to a read-only file", "link-to-read-only", "Permission denied"},
      {"device", "device", "Not a regular file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    // mknod works only for the superuser. Without the device the device case is skipped.
    if (std::string(c.File) == "device" && !device) continue;
    const fs::path path = Directory_ / c.File;
    std::string error;
    EXPECT_FALSE(WritePng(bitmap, path.string(), error));
    EXPECT_NE(error.find(Quoted(path)), std::string::npos) << error;
    // Says holds text each message must contain besides the quoted path, such as "Is a directory"
    // for the folder and its link.
    EXPECT_NE(error.find(c.Says), std::string::npos) << error;
    EXPECT_EQ(Entries(), before);
  }
  // The targets themselves are untouched: the folder stays empty, the fifo stays a fifo and the
  // read-only file still reads "keep".
  EXPECT_TRUE(fs::is_empty(Directory_ / "folder"));
  EXPECT_TRUE(fs::is_fifo(Directory_ / "fifo"));
  EXPECT_EQ(FileContents(Directory_ / "read-only.png"), "keep");
  if (device) {
    EXPECT_TRUE(fs::is_character_file(Directory_ / "device"));
  }
}

// A child process writes a picture large enough to take a while; the test watches for the
// partial file, signals the child, and sees what is left.
TEST_F(PngFile, ASignalWhileWritingRemovesThePartialFile) {
  // Random bytes compress poorly, so the 2000 x 2000 picture stays large and its writing takes
  // long enough to be caught midway.
  TBitmap large(2000, 2000);
  std::mt19937_64 random(7);
  for (int y = 0; y < large.Height(); ++y) {
    for (size_t i = 0; i < large.RowBytes(); ++i) large.Row(y)[i] = random() & 0xFF;
  }
  const fs::path path = Directory_ / "large.png";
  struct Case {
    const char* Name;
    int Signal;  // sent once the partial file is there
    bool FileSizeLimit;
    bool Ignored;  // the child ignores Signal, as under nohup, and finishes the picture
  };
  // "over the file-size limit" sends no signal. Instead, the 10000-byte limit set in the child
  // makes the kernel raise SIGXFSZ once the write passes it.
  const Case cases[] = {
      {"interrupted", SIGINT, false, false},
      {"terminated", SIGTERM, false, false},
      {"hung up", SIGHUP, false, false},
      {"quit", SIGQUIT, false, false},
      {"over the file-size limit", 0, true, false},
      {"hung up under nohup", SIGHUP, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // Resets these signals to their default actions in the child, so each one ends it as it
      // would an ordinary program, whatever handlers the parent had.
      for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGXFSZ}) {
        std::signal(signal, SIG_DFL);
      }
      // The signal is ignored before writing begins, so the later kill has no effect and the child
      // completes the picture.
      if (c.Ignored) std::signal(c.Signal, SIG_IGN);
      const rlimit noCore{0, 0};
      // SIGQUIT and SIGXFSZ dump core by default, and a zero core limit keeps a core file from
      // being written.
      setrlimit(RLIMIT_CORE, &noCore);
      if (c.FileSizeLimit) {
        const rlimit small{10000, 10000};
        setrlimit(RLIMIT_FSIZE, &small);
      }
      std::string error;
      // _exit leaves without running the exit handlers and destructors copied from the parent. The
      // exit code is 0 on success and 1 on failure.
      _exit(WritePng(large, path.string(), error) ? 0 : 1);
    }
    if (c.Signal != 0) {
      // The name the writer gives its partial file, which includes the child's process id.
      const std::string partial = ".large.png.nltransform-partial-" + std::to_string(child);
      int status = 0;
      // Polls every millisecond until the partial file appears or the child has ended. waitpid
      // with WNOHANG reports the child's end by a non-zero result.
      while (!fs::exists(Directory_ / partial) && waitpid(child, &status, WNOHANG) == 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
      // At this point the partial file is the only entry, and large.png is not there yet.
      EXPECT_EQ(Entries(), std::vector<std::string>{partial});
      kill(child, c.Signal);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    if (c.Ignored) {
      // Under an ignored signal the child must exit with 0 and leave only the finished large.png.
      // That file is removed so the next case starts from an empty folder.
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
      EXPECT_EQ(Entries(), std::vector<std::string>{"large.png"});
      fs::remove(path);
      continue;
    }
    // The child must die of the signal itself, or of SIGXFSZ in the limit case. It must also leave
    // the folder empty: the partial file gone and no large.png made.
    ASSERT_TRUE(WIFSIGNALED(status)) << "exit status " << WEXITSTATUS(status);
    EXPECT_EQ(WTERMSIG(status), c.FileSizeLimit ? SIGXFSZ : c.Signal);
    EXPECT_EQ(Entries(), std::vector<std::string>{});
  }
}

// Runs check in a child process as the user nobody, where the test runs as root, so that
// permissions apply; true when it passed.
bool AsNobody(const std::function<bool()>& check) {
  // The check runs in a forked child, so a change of user there leaves the test process as it was.
  const pid_t child = fork();
  if (child == 0) {
    // setgid comes before setuid because once root is given up the process may no longer change
    // its group. If either call fails the child exits with 2, which counts as not passed. A user
    // who is not root runs check as themselves.
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(2);
    _exit(check() ? 0 : 1);
  }
  int status = 0;
  // True only when the child was forked, was reaped and exited with 0.
  return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) &&
         WEXITSTATUS(status) == 0;
}

TEST_F(PngFile, ReplacingKeepsTheOwnerGroupAndEveryModeBit) {
  const fs::path path = Directory_ / "shared.png";
  std::ofstream(path) << "old";
  const bool root = geteuid() == 0;
  // Root may give the file to anyone; others keep their own, with setgid for their own group.
  const uid_t owner = root ? 65534 : geteuid();
  const gid_t group = root ? 65534 : getegid();
  ASSERT_EQ(chown(path.c_str(), owner, group), 0);
  // 02664 is the setgid bit with rw-rw-r--. All twelve mode bits, setgid included, must survive
  // the replacement, and so must owner and group.
  ASSERT_EQ(chmod(path.c_str(), 02664), 0);
  std::string error;
  ASSERT_TRUE(WritePng(RandomBitmap(3, 3, 1), path.string(), error)) << error;
  struct stat status {};
  ASSERT_EQ(stat(path.c_str(), &status), 0);
  EXPECT_EQ(status.st_uid, owner);
  EXPECT_EQ(status.st_gid, group);
  EXPECT_EQ(status.st_mode & 07777, 02664u);
}

TEST_F(PngFile, AFolderThatMayNotBeWrittenIsNamedAsTheCause) {
  const fs::path folder = Directory_ / "read-only";
  fs::create_directories(folder);
  const fs::path path = folder / "open.png";
  std::ofstream(path) << "old";
  // The file is readable and writable by everyone, so only the folder's lack of write permission
  // can stop the save.
  fs::permissions(path, fs::perms::all & ~fs::perms::owner_exec & ~fs::perms::group_exec &
                            ~fs::perms::others_exec);
  // The folder allows reading and entering but no writing, for everyone.
  fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                              fs::perms::group_exec | fs::perms::others_read |
                              fs::perms::others_exec);
  // Others may enter Directory_, so user nobody can reach the folder.
  fs::permissions(Directory_, fs::perms::others_exec, fs::perm_options::add);
  const std::string expected = "Cannot save the picture to " + Quoted(path) + ": the folder " +
                               Quoted(folder) + " cannot be written: Permission denied";
  for (const fs::path& target : {path, folder / "new.png"}) {
    SCOPED_TRACE(target.string());
    // Puts the target's quoted name in place of the path in expected. It keeps the text before the
    // first quote and everything from the first colon on. For folder / "new.png" the message names
    // new.png and the same folder.
    const std::string wanted = expected.substr(0, expected.find('"')) + Quoted(target) +
                               expected.substr(expected.find(':'));
    EXPECT_TRUE(AsNobody([&] {
      std::string error, before;
      // Both the check before saving and the save itself must refuse, each with exactly the wanted
      // message. A mismatch is printed to stderr from the child, where no assertion can report it.
      const bool refused = !CanWritePicture(target.string(), before) &&
                           !WritePng(RandomBitmap(3, 3, 1), target.string(), error);
      if (error != wanted || before != wanted) std::fprintf(stderr, "%s\n", error.c_str());
      return refused && error == wanted && before == wanted;
    }));
  }
  // Gives the folder back its write permission so it can be removed after the test.
  fs::permissions(folder, fs::perms::owner_all);
}

TEST_F(PngFile, ReadingSomethingElseFailsWithoutTouchingTheBitmap) {
  std::ofstream(Directory_ / "not.png") << "not a picture at all";
  TBitmap bitmap = RandomBitmap(2, 2, 4);
  const TBitmap before = bitmap;
  std::string error;
  // A text file and a missing file both fail, and the bitmap keeps its old pixels after both.
  EXPECT_FALSE(ReadPng((Directory_ / "not.png").string(), bitmap, error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(ReadPng((Directory_ / "missing.png").string(), bitmap, error));
  EXPECT_EQ(bitmap, before);
}

}  // namespace
