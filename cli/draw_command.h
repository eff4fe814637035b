// One Draw for the command line, with what it finds and any fault on stderr.
#pragma once

#include <cstddef>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/draw_run.h"
#include "app/panel_texts.h"
#include "cli/options.h"
#include "plot/draw2d.h"
#include "plot/picture_scale.h"
#include "view/view_options.h"

// Reads the options of command, which runs one Draw: the field options, extra and the view
// options, into texts and view. Returns true when the command goes on; otherwise status is its
// exit status, after the help (help, the field and view options' help, then statusHelp) on out
// or a usage error on err. With parameters (which extra's --param fills), a lesson's parameters
// are given to those that no --param gives a value.
bool ReadDrawOptions(std::string_view command, const std::vector<std::string>& args,
                     std::span<const TOption> extra, std::string_view help,
                     std::string_view statusHelp, TPanelTexts& texts, TViewOptions& view,
                     std::ostream& out, std::ostream& err, int& status,
                     TParameters* parameters = nullptr);

// The column, after the two blanks before the options, where the help of each option of render
// and points starts.
inline constexpr size_t kDrawHelpColumn = 24;

// The picture options of render and points: --size W[xH] and, for render, --scale K or
// --scale presentation. Options() points into this object, which must outlive their reading.
struct TPictureArguments {
  TPictureSize Size;
  double Scale = 1;
  bool Presentation = false;  // the scale of presentation mode for Size, whatever Scale says

  std::vector<TOption> Options(bool withScale);
  // The scale of lines and texts that the options ask for.
  double LineScale() const;
};

// The help lines of the picture options.
std::string PictureOptionsHelp(bool withScale);

// Writes the diagnosis of both formulas to err, prepares draw2d as the program does at start-up
// (a white picture, 500 x 500 unless size says otherwise), runs the Draw from texts with hooks,
// then writes the report's lines and any floating-point fault's text to err. Returns
// kExitSuccess, or kExitFault when a fault ended the run.
int RunDraw(std::string_view command, TDraw2D& draw2d, const TPanelTexts& texts, std::ostream& err,
            const TDrawHooks& hooks = {}, TPictureSize size = {});
