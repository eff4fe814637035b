// Pixel boxes by their pixels: half-open, so Right and Bottom lie outside and boxes that only
// touch share nothing.
#include "canvas/pixel_box.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The pixels of an 8 x 5 field, '#' where box contains them, one line per row.
std::string Art(const TPixelBox& box) {
  // Uses int64 coordinates for Contains. Only the 8 x 5 field from (0, 0) is looked at, so parts
  // of a box outside it do not show.
  std::string art;
  for (int64_t y = 0; y < 5; ++y) {
    for (int64_t x = 0; x < 8; ++x) art += box.Contains(x, y) ? '#' : '.';
    art += '\n';
  }
  return art;
}

TEST(PixelBox, HoldsLeftAndTopButNotRightAndBottom) {
  struct Case {
    const char* Name;
    TPixelBox Box;
    bool Empty;
    const char* Art;
  };
  // Boxes whose width or height is zero or below are empty. "beyond the field" covers x -3 to 1
  // and y -2 to 0, so only (0, 0) and (1, 0) show.
  const Case cases[] = {
      {"3 x 2", {1, 1, 4, 3}, false, "........\n.###....\n.###....\n........\n........\n"},
      {"one pixel", {6, 4, 7, 5}, false, "........\n........\n........\n........\n......#.\n"},
      {"no width", {2, 1, 2, 4}, true, "........\n........\n........\n........\n........\n"},
      {"no height", {2, 3, 6, 3}, true, "........\n........\n........\n........\n........\n"},
      {"reversed", {5, 4, 2, 1}, true, "........\n........\n........\n........\n........\n"},
      {"beyond the field",
       {-3, -2, 2, 1},
       false,
       "##......\n........\n........\n........\n........\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(c.Box.IsEmpty(), c.Empty);
    EXPECT_EQ(Art(c.Box), c.Art);
  }
}

TEST(PixelBox, IntersectedHoldsThePixelsOfBoth) {
  struct Case {
    const char* Name;
    TPixelBox A, B;
    bool Empty;
    const char* Art;
  };
  // "side by side" and "one above the other" share an edge coordinate, 3 and 2, which one box
  // holds and the other excludes. Their intersection is therefore empty.
  const Case cases[] = {
      {"overlap",
       {0, 0, 4, 3},
       {2, 1, 7, 5},
       false,
       "........\n..##....\n..##....\n........\n........\n"},
      {"one inside the other",
       {1, 1, 7, 5},
       {3, 2, 5, 3},
       false,
       "........\n........\n...##...\n........\n........\n"},
      {"side by side",
       {0, 0, 3, 5},
       {3, 0, 6, 5},
       true,
       "........\n........\n........\n........\n........\n"},
      {"one above the other",
       {1, 0, 5, 2},
       {1, 2, 5, 4},
       true,
       "........\n........\n........\n........\n........\n"},
      {"apart on both axes",
       {0, 0, 2, 2},
       {5, 3, 8, 5},
       true,
       "........\n........\n........\n........\n........\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    // Both orders are checked, so Intersected must give the same pixels whichever box it is called
    // on.
    for (const TPixelBox& both : {c.A.Intersected(c.B), c.B.Intersected(c.A)}) {
      EXPECT_EQ(both.IsEmpty(), c.Empty);
      EXPECT_EQ(Art(both), c.Art);
    }
  }
}

TEST(PixelBox, InflatedMovesTheLeftAndTopEdgesByStartAndTheOthersByEnd) {
  struct Case {
    const char* Name;
    TPixelBox Box;
    int64_t Start, End;
    const char* Art;
  };
  // "grown" turns {3, 2, 4, 3} into {2, 1, 6, 5}, and "shrunk" turns {0, 0, 8, 5} into {1, 1, 6,
  // 3}. "gone" turns {1, 1, 4, 4} into {3, 3, 3, 3}, which has no width.
  const Case cases[] = {
      {"grown", {3, 2, 4, 3}, 1, 2, "........\n..####..\n..####..\n..####..\n..####..\n"},
      {"shrunk", {0, 0, 8, 5}, -1, -2, "........\n.#####..\n.#####..\n........\n........\n"},
      {"gone", {1, 1, 4, 4}, -2, -1, "........\n........\n........\n........\n........\n"},
      {"unchanged", {3, 2, 5, 4}, 0, 0, "........\n........\n...##...\n...##...\n........\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(Art(c.Box.Inflated(c.Start, c.End)), c.Art);
  }
}

}  // namespace
