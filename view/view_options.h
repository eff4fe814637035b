// The view options: extras of the picture that are all off unless the user turns one on.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The axes of the picture: the classic ones (red, with a power-of-ten unit), or plain numbers on
// round steps that never overlap, pinned to the frame when an axis lies off the picture.
enum class TAxesStyle : uint8_t { Classic, Readable };

// With every option off the Draw is the classic one, pixel for pixel.
struct TViewOptions {
  bool Labels = false;          // A, B, C at the vertices, A', B', C' at their images
  bool Smooth = false;          // adaptive sampling of the images, broken at jumps
  int Grid = 0;                 // N + 1 lines each way and their images; 0 is off
  std::optional<double> Morph;  // draw the images of (1 - amount) P + amount P'; absent is off
  bool Fit = false;             // a window that holds the triangle and its image
  bool Equal = false;           // one unit as long on x as on y
  TAxesStyle Axes = TAxesStyle::Classic;
  bool Fill = false;  // the image of the triangle's inside, shaded by det J

  // Whether any option is on.
  bool AnyOn() const { return ChangesDrawing() || Fit || Equal; }
  // Whether the Draw itself changes (fit and equal only change the window beforehand).
  bool ChangesDrawing() const {
    return Labels || Smooth || Grid != 0 || Morph.has_value() || Axes != TAxesStyle::Classic ||
           Fill;
  }
  bool operator==(const TViewOptions&) const = default;
};

// What kind of value an option takes: none, a whole number, a decimal number, or one of two words.
enum class TViewOptionKind { Switch, Count, Amount, Choice };

// One view option as the command line, the panel and lesson files know it.
struct TViewOptionRow {
  std::string_view Name;      // "grid": the command line spells it "--grid"
  std::string_view Argument;  // "N", "AMOUNT", "readable|classic", or empty for a switch
  TViewOptionKind Kind;
  double Min = 0;  // the range of a Count or Amount, both ends included
  double Max = 0;
  double Initial = 0;     // the value a Count or Amount starts from where it is not given
  std::string_view Help;  // one line
  // Turns the option on with value (a Count arrives whole and in range, a Choice as the index of
  // its word), off, and reads it; a Choice is on with its second word, off with its first.
  void (*Set)(TViewOptions&, double value);
  void (*Clear)(TViewOptions&);
  bool (*On)(const TViewOptions&);
  // A Choice's two words, the first the one it starts with.
  std::array<std::string_view, 2> Choices = {};
};

// Every view option, in the order the help lists them.
extern const std::array<TViewOptionRow, 8> kViewOptionRows;

// Turns the option of row on in options; value is the text of its argument (ignored for a
// switch). A Count is a whole number and an Amount a decimal number, both written as a number
// field writes them (no blanks, no hexadecimal) and within the row's range; a Choice one of its
// two words. Returns false with a message in error when the text is not such a value; options
// is then unchanged.
bool SetViewOption(TViewOptions& options, const TViewOptionRow& row, std::string_view value,
                   std::string& error);
