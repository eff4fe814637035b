// Replacing a file through a partial file beside it, renamed over the old one once complete.
#include "io/replace_file.h"

#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <mutex>
#include <system_error>

namespace {

// The signals that end the program while a file is being replaced: the partial file they
// would leave behind is removed before the signal takes its course.
constexpr int CleanupSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGXFSZ};

// The partial file being written, formatted in advance for the signal handler, which may call
// nothing but async-signal-safe functions. Changed only with the signals blocked.
char PartialPath[PATH_MAX];
volatile sig_atomic_t PartialOpen = 0;
struct sigaction PreviousActions[std::size(CleanupSignals)];
// Whether the handler is installed for each signal (an ignored signal is left alone).
volatile sig_atomic_t HandlerInstalled[std::size(CleanupSignals)];

// One file at a time: the file above is the only one the handler knows.
std::mutex WritingOne;

void RemovePartialAndResignal(int signal) {
  const int savedErrno = errno;
  if (PartialOpen) unlink(PartialPath);
  PartialOpen = 0;
  // The signal is blocked while this runs; raised again, it reaches what was there before
  // (usually the end of the program) as soon as this returns.
  for (size_t i = 0; i < std::size(CleanupSignals); ++i) {
    if (CleanupSignals[i] == signal && HandlerInstalled[i]) {
      sigaction(signal, &PreviousActions[i], nullptr);
      HandlerInstalled[i] = 0;
      raise(signal);
    }
  }
  errno = savedErrno;
}

// Blocks the cleanup signals in this thread; keeps the mask to restore.
class TCleanupSignalsBlocked {
 public:
  TCleanupSignalsBlocked() {
    sigset_t set;
    sigemptyset(&set);
    for (const int signal : CleanupSignals) sigaddset(&set, signal);
    pthread_sigmask(SIG_BLOCK, &set, &Previous_);
  }
  ~TCleanupSignalsBlocked() { pthread_sigmask(SIG_SETMASK, &Previous_, nullptr); }
  TCleanupSignalsBlocked(const TCleanupSignalsBlocked&) = delete;
  TCleanupSignalsBlocked& operator=(const TCleanupSignalsBlocked&) = delete;

 private:
  sigset_t Previous_;
};

// With the signals blocked: the handler takes over each signal that is not ignored.
void InstallCleanup() {
  struct sigaction action {};
  action.sa_handler = RemovePartialAndResignal;
  sigemptyset(&action.sa_mask);
  for (size_t i = 0; i < std::size(CleanupSignals); ++i) {
    sigaction(CleanupSignals[i], nullptr, &PreviousActions[i]);
    // An ignored signal, such as SIGHUP under nohup, stays ignored.
    HandlerInstalled[i] = PreviousActions[i].sa_handler != SIG_IGN ? 1 : 0;
    if (HandlerInstalled[i]) sigaction(CleanupSignals[i], &action, nullptr);
  }
}

// With the signals blocked: the signals go back to what they were, the file is forgotten.
void RemoveCleanup() {
  PartialOpen = 0;
  for (size_t i = 0; i < std::size(CleanupSignals); ++i) {
    if (HandlerInstalled[i]) sigaction(CleanupSignals[i], &PreviousActions[i], nullptr);
    HandlerInstalled[i] = 0;
  }
}

// The file that path names once symbolic links are followed, as an editor saving through a
// link does; path itself when it is no link or names nothing yet. Returns false with errno.
bool FollowLinks(std::string path, std::string& target) {
  // Linux gives up after 40 links in a path (ELOOP), and so does this: a longer chain is
  // taken for a loop.
  for (int hop = 0; hop < 40; ++hop) {
    struct stat status;
    if (lstat(path.c_str(), &status) != 0) {
      if (errno != ENOENT) return false;
      target = path;
      return true;
    }
    if (!S_ISLNK(status.st_mode)) {
      target = path;
      return true;
    }
    std::error_code failure;
    const std::filesystem::path link = std::filesystem::read_symlink(path, failure);
    if (failure) {
      errno = failure.value();
      return false;
    }
    // A relative link is read from the folder that holds it.
    path = (std::filesystem::path(path).parent_path() / link).string();
  }
  errno = ELOOP;
  return false;
}

// What the new file takes over from the one it replaces: its owner, group and mode bits.
struct TKept {
  bool Exists = false;
  uid_t Owner = 0;
  gid_t Group = 0;
  mode_t Mode = 0;
};

// The folder that holds target.
std::string FolderOf(const std::string& target) {
  const std::string folder = std::filesystem::path(target).parent_path().string();
  return folder.empty() ? "." : folder;
}

// Why no new file can be made beside target, code being the system's answer: the folder's fault,
// and named as such, where the folder may not be written.
std::string FolderRefusal(const std::string& target, int code) {
  if (code == EACCES || code == EROFS || code == EPERM) {
    return "the folder " + QuotedPath(FolderOf(target)) +
           " cannot be written: " + SystemMessage(code);
  }
  return SystemMessage(code);
}

// Why target may not be replaced, or an empty text; sets kept to what the new file takes over
// from the one it replaces (nothing when there is none).
std::string RefusalToReplace(const std::string& target, TKept& kept) {
  struct stat status;
  if (stat(target.c_str(), &status) != 0) {
    if (errno != ENOENT) return SystemMessage(errno);
    // A file not there yet: its folder must take a new one.
    if (faccessat(AT_FDCWD, FolderOf(target).c_str(), W_OK | X_OK, AT_EACCESS) != 0) {
      return FolderRefusal(target, errno);
    }
    return {};
  }
  if (S_ISDIR(status.st_mode)) return SystemMessage(EISDIR);
  if (!S_ISREG(status.st_mode)) return "Not a regular file";
  // access() lets the superuser write anything; a file no one may write is refused all the same.
  if ((status.st_mode & 0222) == 0) return SystemMessage(EACCES);
  if (faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) return SystemMessage(errno);
  // The new file is made beside it: a file that may be written in a folder that may not is the
  // folder's fault.
  if (faccessat(AT_FDCWD, FolderOf(target).c_str(), W_OK | X_OK, AT_EACCESS) != 0) {
    return FolderRefusal(target, errno);
  }
  kept = {true, status.st_uid, status.st_gid, status.st_mode & 07777};
  return {};
}

// Gives file the owner, group and mode bits of the file it replaces, as far as the process may:
// an owner or group it may not give is left as the new file has it, and then setuid and setgid
// are dropped, as the system would drop them for such a change.
void TakeOver(FILE* file, const TKept& kept) {
  if (!kept.Exists) return;
  const int descriptor = fileno(file);
  struct stat status;
  if (fstat(descriptor, &status) != 0) return;
  mode_t mode = kept.Mode;
  if (status.st_uid != kept.Owner || status.st_gid != kept.Group) {
    // Owner and group at once; failing that, the group alone (a member may give it).
    if (fchown(descriptor, kept.Owner, kept.Group) != 0 &&
        fchown(descriptor, static_cast<uid_t>(-1), kept.Group) != 0) {
      mode &= ~static_cast<mode_t>(S_ISUID | S_ISGID);
    } else if (fstat(descriptor, &status) == 0 && status.st_uid != kept.Owner) {
      mode &= ~static_cast<mode_t>(S_ISUID);
    }
  }
  // A file system without Unix permissions keeps its own.
  static_cast<void>(fchmod(descriptor, mode));
}

// The file that path names once links are followed, in target, and what its replacement takes
// over from it; false with errorPrefix and the reason in error when it may not be replaced.
bool FindTarget(const std::string& path, const std::string& errorPrefix, std::string& target,
                TKept& kept, std::string& error) {
  if (!FollowLinks(path, target)) {
    error = errorPrefix + SystemMessage(errno);
    return false;
  }
  const std::string refusal = RefusalToReplace(target, kept);
  if (!refusal.empty()) error = errorPrefix + refusal;
  return refusal.empty();
}

// With the signals blocked: opens a new file beside target that no one else has, named
// ".NAME.nltransform-partial-PID", with the owner, group and permissions of kept (the usual ones
// for none), and hands it to the signal handler. Returns null with errno.
FILE* CreatePartialBeside(const std::string& target, const TKept& kept) {
  const std::filesystem::path place(target);
  // Long names are shortened so that the partial file's name stays within the usual 255 bytes.
  const std::string name = place.filename().string().substr(0, 200);
  const std::string stem = "." + name + ".nltransform-partial-" + std::to_string(getpid());
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::string leaf = attempt == 0 ? stem : stem + "-" + std::to_string(attempt);
    const std::string partial = (place.parent_path() / leaf).string();
    if (partial.size() >= sizeof PartialPath) {
      errno = ENAMETOOLONG;
      return nullptr;
    }
    std::memcpy(PartialPath, partial.c_str(), partial.size() + 1);
    // "x": fail rather than reuse a file that is already there.
    FILE* file = std::fopen(PartialPath, "wbx");
    if (file != nullptr) {
      PartialOpen = 1;
      // As an editor does.
      TakeOver(file, kept);
      return file;
    }
    if (errno != EEXIST) return nullptr;
  }
  return nullptr;
}

// Writes text, flushes it to the disk and closes file; returns an empty text or what went wrong.
std::string WriteTextAndClose(const std::string& text, FILE* file) {
  std::string problem;
  if (std::fwrite(text.data(), 1, text.size(), file) != text.size()) problem = SystemMessage(errno);
  return FlushAndClose(file, problem);
}

}  // namespace

std::string SystemMessage(int code) {
  return std::generic_category().message(code);
}

std::string QuotedPath(const std::string& path) {
  return "\"" + path + "\"";
}

std::string FlushAndClose(FILE* file, std::string problem) {
  if (problem.empty() && (std::fflush(file) != 0 || fsync(fileno(file)) != 0)) {
    problem = SystemMessage(errno);
  }
  if (std::fclose(file) != 0 && problem.empty()) problem = SystemMessage(errno);
  return problem;
}

bool ReplaceFile(const std::string& path, const std::string& errorPrefix,
                 const std::function<std::string(FILE*)>& write, std::string& error) {
  std::string target;
  TKept kept;
  if (!FindTarget(path, errorPrefix, target, kept, error)) return false;

  const std::lock_guard<std::mutex> one(WritingOne);
  FILE* file = nullptr;
  {
    const TCleanupSignalsBlocked blocked;
    InstallCleanup();
    file = CreatePartialBeside(target, kept);
    if (file == nullptr) {
      const int failure = errno;
      RemoveCleanup();
      error = errorPrefix + FolderRefusal(target, failure);
      return false;
    }
  }
  std::string problem;
  try {
    problem = write(file);
  } catch (...) {
    // Short of memory, say: the file is as good as unwritten.
    const TCleanupSignalsBlocked blocked;
    unlink(PartialPath);
    RemoveCleanup();
    throw;
  }

  const TCleanupSignalsBlocked blocked;
  if (problem.empty() && std::rename(PartialPath, target.c_str()) != 0) {
    problem = SystemMessage(errno);
  }
  if (!problem.empty()) unlink(PartialPath);
  RemoveCleanup();
  if (!problem.empty()) {
    error = errorPrefix + problem;
    return false;
  }
  return true;
}

bool CanReplaceFile(const std::string& path, const std::string& errorPrefix, std::string& error) {
  std::string target;
  TKept kept;
  return FindTarget(path, errorPrefix, target, kept, error);
}

bool ReplaceFileWithText(const std::string& path, const std::string& text,
                         const std::string& errorPrefix, std::string& error) {
  return ReplaceFile(
      path, errorPrefix, [&text](FILE* file) { return WriteTextAndClose(text, file); }, error);
}
