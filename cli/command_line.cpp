// Dispatching the command line to its subcommands.
#include "cli/command_line.h"

#include <unistd.h>

#include <cerrno>
#include <iostream>
#include <new>
#include <streambuf>
#include <string_view>
#include <system_error>

#include "cli/commands.h"

namespace {

struct TCommand {
  std::string_view Name;
  std::string_view Summary;
  TCommandFunction Run;
};

// One row per subcommand; its help lists them in this order.
constexpr TCommand kCommands[] = {
    {"eval", "evaluate formulas at a point", RunEvalCommand},
    {"jacobian", "print the Jacobian matrix of a map at a point and its determinant",
     RunJacobianCommand},
    {"compile", "print the postfix program of formulas", RunCompileCommand},
    {"render", "run one Draw and write the picture as PNG, SVG or GIF, or the morph as a GIF",
     RunRenderCommand},
    {"points", "run one Draw and print its sampled points as CSV", RunPointsCommand},
    {"help", "print a cheat-sheet: 'help formulas' or 'help complex'", RunHelpCommand},
};

void PrintUsage(std::ostream& out) {
  out << "Usage: nltransform COMMAND [ARGS...]\n"
         "Shows how a nonlinear map of the plane, given by two formulas, transforms a "
         "triangle.\n\nCommands:\n";
  for (const TCommand& command : kCommands) {
    // Names up to nine characters line their summaries up; a longer one still gets a blank.
    const size_t pad = command.Name.size() < 10 ? 10 - command.Name.size() : 1;
    out << "  " << command.Name << std::string(pad, ' ') << command.Summary << '\n';
  }
  out << "\nRun 'nltransform COMMAND --help' for the arguments of a command.\n";
}

// The subcommand named by args[0], or the usage; RunCommandLine sees that its output arrived.
int RunCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.empty() || args[0] == "--help" || args[0] == "-h") {
    PrintUsage(out);
    return kExitSuccess;
  }
  const std::vector<std::string> rest(args.begin() + 1, args.end());
  for (const TCommand& command : kCommands) {
    if (args[0] != command.Name) continue;
    try {
      return command.Run(rest, out, err);
    } catch (const std::bad_alloc&) {
      // Whatever was under way has let go of its memory by now; files written through a partial
      // file are left as they were.
      err << "nltransform " << command.Name << ": out of memory; the command was ended\n";
      return kExitFault;
    }
  }
  // One lesson's name alone opens the windows; more than one is no command either.
  if (args[0].ends_with(".nlt")) {
    err << "nltransform: the windows open one lesson at a time: 'nltransform " << args[0] << "'\n";
    return kExitUsage;
  }
  err << "nltransform: unknown command '" << args[0] << "'\n"
      << "Try 'nltransform --help'.\n";
  return kExitUsage;
}

// Standard output, written with the system's own calls so that a failure keeps its reason.
class TStandardOutput : public std::streambuf {
 public:
  TStandardOutput() { setp(Buffer_, Buffer_ + sizeof Buffer_); }
  // The errno of the first write that failed, or 0.
  int Error() const { return Error_; }

 protected:
  int_type overflow(int_type c) override {
    if (!Drain()) return traits_type::eof();
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
      *pptr() = traits_type::to_char_type(c);
      pbump(1);
    }
    return traits_type::not_eof(c);
  }
  int sync() override { return Drain() ? 0 : -1; }

 private:
  bool Drain() {
    const char* next = pbase();
    while (next < pptr()) {
      const ssize_t written = write(STDOUT_FILENO, next, static_cast<size_t>(pptr() - next));
      if (written < 0 && errno == EINTR) continue;
      if (written <= 0) {
        if (Error_ == 0) Error_ = written < 0 ? errno : EIO;
        setp(Buffer_, Buffer_ + sizeof Buffer_);
        return false;
      }
      next += written;
    }
    setp(Buffer_, Buffer_ + sizeof Buffer_);
    return true;
  }

  char Buffer_[1 << 16];
  int Error_ = 0;
};

}  // namespace

int RunCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const int status = RunCommand(args, out, err);
  // Output that never arrived (a full disk, a closed stdout, a reader that went away) is a
  // failure whatever the command found, so that no script takes a cut CSV for the result.
  const bool goodUntilNow = out.good();
  errno = 0;
  out.flush();
  if (out.good()) return status;
  err << "nltransform: cannot write the output";
  // Standard output keeps the first failure's reason; elsewhere the flush's own failure says
  // why, while an earlier one may be long overwritten.
  const auto* standard = dynamic_cast<const TStandardOutput*>(out.rdbuf());
  const int cause = standard != nullptr ? standard->Error() : goodUntilNow ? errno : 0;
  if (cause != 0) err << ": " << std::generic_category().message(cause);
  err << '\n';
  return kExitUsage;
}

int RunCommandLineOnStandardOutput(const std::vector<std::string>& args) {
  TStandardOutput buffer;
  std::ostream out(&buffer);
  return RunCommandLine(args, out, std::cerr);
}
