// Painting the fill: the mesh's pieces shaded by det J, counted per pixel, the fold dashed and a
// small legend of the shades.
#pragma once

#include <cstdint>

#include "canvas/color.h"
#include "plot/draw2d.h"
#include "view/fill_mesh.h"

// The orange of the pieces that reverse orientation and the colour of the dashed fold.
inline constexpr TColorRef kFillReversedColor = RGBColor(255, 140, 0);
inline constexpr TColorRef kFoldColor = RGBColor(190, 80, 0);

// The shades of the fill: |det J| from x1/4 (0) through x1 (kFillShades / 2) to x4 (the last),
// a shade for each half step of log2 |det J|; beyond the ends the ends.
inline constexpr int kFillShades = 9;
int FillShade(double stretch);
// The colour of a piece in shade over white, the image colour's light shade or, reversed, the
// orange's: darker for a smaller |det J|; covered by two or more pieces, darker again.
TColorRef FillColor(TColorRef imageColor, bool reversed, int shade, bool coveredTwice);

// Fills the image of every piece of mesh on draw2d's picture in its colour, multiplied into
// what lies below so that the grid still shows; a pixel belongs to a piece when its centre lies
// inside the piece's image (on a shared side, to one of the two), and one that two or more pieces
// cover is drawn darker, whatever their order. Then the fold and its image dashed, and the legend
// in the lower left corner. Lengths follow draw2d's line scale; the canvas's recording, if any,
// gets the pieces merged by colour. Nothing at all for a mesh without pieces. Polls the thread's
// cancel token as it goes. The pieces' images may visit about 64 times the picture's pixels in
// all; false when that left pieces out (a map that spreads them wide many times over).
bool DrawFill(TDraw2D& draw2d, const TFillMesh& mesh, TColorRef imageColor);
