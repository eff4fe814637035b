// The subcommands of the command line, each in its own file, and their exit statuses.
#pragma once

#include <ostream>
#include <string>
#include <vector>

inline constexpr int kExitSuccess = 0;
inline constexpr int kExitUsage = 2;
inline constexpr int kExitFault = 3;

// A subcommand: args are those after its name. Returns one of the exit statuses above.
using TCommandFunction = int (*)(const std::vector<std::string>& args, std::ostream& out,
                                 std::ostream& err);

int RunEvalCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int RunJacobianCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int RunCompileCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int RunRenderCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int RunPointsCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int RunHelpCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
