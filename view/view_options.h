// The view options: extras of the picture that are all off unless the user turns one on.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

// With every option off the Draw is the classic one, pixel for pixel.
struct TViewOptions {
  bool Labels = false;          // A, B, C at the vertices, A', B', C' at their images
  bool Smooth = false;          // adaptive sampling of the images, broken at jumps
  int Grid = 0;                 // N + 1 lines each way and their images; 0 is off
  std::optional<double> Morph;  // draw the images of (1 - S) P + S P'; absent is off
  bool Fit = false;             // a window that holds the triangle and its image
  bool Equal = false;           // one unit as long on x as on y

  // Whether any option is on.
  bool AnyOn() const { return Labels || Smooth || Grid != 0 || Morph.has_value() || Fit || Equal; }
  // Whether the Draw itself changes (fit and equal only change the window beforehand).
  bool ChangesDrawing() const { return Labels || Smooth || Grid != 0 || Morph.has_value(); }
  bool operator==(const TViewOptions&) const = default;
};

// What kind of value an option takes.
enum class TViewOptionKind { Switch, Count, Amount };

// One view option as the command line, the panel and lesson files know it.
struct TViewOptionRow {
  std::string_view Name;      // "grid": the command line spells it "--grid"
  std::string_view Argument;  // "N", "S", or empty for a switch
  TViewOptionKind Kind;
  double Min = 0;  // the range of a Count or Amount, both ends included
  double Max = 0;
  double Initial = 0;     // the value a Count or Amount starts from where it is not given
  std::string_view Help;  // one line
  // Turns the option on with value (a Count arrives whole and in range), off, and reads it.
  void (*Set)(TViewOptions&, double value);
  void (*Clear)(TViewOptions&);
  bool (*On)(const TViewOptions&);
};

// Every view option, in the order the help lists them.
extern const std::array<TViewOptionRow, 6> kViewOptionRows;

// Turns the option of row on in options; value is the text of its argument (ignored for a
// switch). A Count is a whole number and an Amount a decimal number, both written as a number
// field writes them (no blanks, no hexadecimal) and within the row's range. Returns false with a
// message in error when the text is not such a value; options is then unchanged.
bool SetViewOption(TViewOptions& options, const TViewOptionRow& row, std::string_view value,
                   std::string& error);
