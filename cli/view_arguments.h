// The view options on the command line of render and points, read from the view options' table.
#pragma once

#include <array>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/options.h"
#include "view/view_options.h"

// The texts of the view options as ReadOptions leaves them, until Apply checks them.
class TViewArguments {
 public:
  // One option per row of kViewOptionRows: "--labels" as a switch, "--grid N" with its text.
  std::vector<TOption> Options();
  // Makes view what the options start from, as a lesson file does: the view options given so
  // far are forgotten, those given later turn on over it. A text given so far that is no value
  // of its option is not forgotten: Apply refuses it all the same.
  void StartFrom(const TViewOptions& view);
  // Sets options to the start with each view option that was given turned on. Returns false
  // after a usage-error message on err for a text that is not a value of its option; options
  // is then unchanged.
  bool Apply(std::string_view command, TViewOptions& options, std::ostream& err) const;

 private:
  TViewOptions Start_;
  // Why the first text forgotten by StartFrom is no value of its option ("grid: ..."), if any.
  std::string Refused_;
  std::array<std::string, kViewOptionRows.size()> Texts_;
  std::array<bool, kViewOptionRows.size()> Seen_{};
};

// The help lines of the view options, from their table.
std::string ViewOptionsHelp();
