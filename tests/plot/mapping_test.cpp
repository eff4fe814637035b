// The mapping from the plane to pixels: SetScale's fields, PixelX and PixelY, and their faults.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "fp/float_fault.h"
#include "plot/draw2d.h"
#include "tests/support/white_draw2d.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

TEST(SetScale, DefaultWindowMapsOntoTheWholePicture) {
  TWhiteDraw2D draw;
  draw.SetScale(-3, 20, -2, 8);
  EXPECT_EQ(draw.ScaleX, 500.0 / 23.0);
  EXPECT_EQ(draw.ShiftX, 1500.0 / 23.0);
  EXPECT_EQ(draw.ScaleY, 50.0);
  EXPECT_EQ(draw.ShiftY, 400.0);

  struct Case {
    double World;
    int32_t Column;
    int32_t Row;
  };
  const Case cases[] = {{-3, 0, 550}, {0, 65, 400}, {20, 500, -600}, {8, 239, 0}, {-2, 22, 500}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.World);
    EXPECT_EQ(draw.PixelX(c.World), c.Column);
    EXPECT_EQ(draw.PixelY(c.World), c.Row);
  }
}

// The shifts are products with the stored scales, not with the unrounded quotients: 50 x
// 6.666666666666667 rounds to 333.33333333333337, where 1000 / 3 rounds to 333.3333333333333.
TEST(SetScale, ShiftsAreFormedFromTheStoredScales) {
  struct Case {
    double X1, X2, Y1, Y2;
    double ScaleX, ShiftX, ScaleY, ShiftY;
  };
  const Case cases[] = {
      {-50, 25, -25, 50, 6.666666666666667, 333.33333333333337, 6.666666666666667,
       333.33333333333337},
      {-50, 9, -9, 50, 8.4745762711864412, 423.72881355932208, 8.4745762711864412,
       423.72881355932208},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "[" << c.X1 << ", " << c.X2 << "]");
    TWhiteDraw2D draw;
    draw.SetScale(c.X1, c.X2, c.Y1, c.Y2);
    EXPECT_EQ(draw.ScaleX, c.ScaleX);
    EXPECT_EQ(draw.ShiftX, c.ShiftX);
    EXPECT_EQ(draw.ScaleY, c.ScaleY);
    EXPECT_EQ(draw.ShiftY, c.ShiftY);
  }
}

TEST(SetScale, UsesTheImageSizeOfTheLayoutBeforeSetPicture) {
  TDraw2D draw;
  draw.SetScale(-3, 20, -2, 8);
  EXPECT_EQ(draw.ScaleX, 500.0 / 23.0);
  EXPECT_EQ(draw.ScaleY, 50.0);
}

TEST(SetScale, FollowsThePictureSize) {
  TDraw2D draw;
  draw.SetPicture(200, 100);
  draw.SetScale(0, 10, 0, 10);
  EXPECT_EQ(draw.ScaleX, 20.0);
  EXPECT_EQ(draw.ScaleY, 10.0);
  EXPECT_EQ(draw.PixelX(10), 200);
  EXPECT_EQ(draw.PixelY(0), 100);
}

TEST(SetScale, ReversedWindowMirrorsWithoutFault) {
  TWhiteDraw2D draw;
  draw.SetScale(20, -3, 8, -2);
  EXPECT_EQ(draw.ScaleX, -500.0 / 23.0);
  EXPECT_EQ(draw.ScaleY, -50.0);
  EXPECT_EQ(draw.PixelX(20), 0);
  EXPECT_EQ(draw.PixelX(-3), 500);
  EXPECT_EQ(draw.PixelX(0), 435);
  EXPECT_EQ(draw.PixelY(-2), 0);
  EXPECT_EQ(draw.PixelY(8), 500);
}

// A fault stops SetScale at the field being computed: the fields before it hold their new
// values, the ones from it on their old ones.
TEST(SetScale, FaultLeavesTheFieldsBeforeItStored) {
  struct Case {
    const char* Name;
    double X1, X2, Y1, Y2;
    TFloatFaultKind Kind;
    bool ScaleXStored;
  };
  const Case cases[] = {
      {"X2 = X1", 5, 5, 0, 10, TFloatFaultKind::DivisionByZero, false},
      {"Y2 = Y1", 0, 10, 3, 3, TFloatFaultKind::DivisionByZero, true},
      {"both equal", 1, 1, 1, 1, TFloatFaultKind::DivisionByZero, false},
      {"x range too narrow for a double scale", 0, 1e-320, 0, 10, TFloatFaultKind::Overflow, false},
      {"y range too narrow for a double scale", 0, 10, 0, 1e-320, TFloatFaultKind::Overflow, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    TWhiteDraw2D draw;
    draw.ScaleX = draw.ScaleY = draw.ShiftX = draw.ShiftY = 7.0;
    try {
      draw.SetScale(c.X1, c.X2, c.Y1, c.Y2);
      ADD_FAILURE() << "no fault";
    } catch (const TFloatFault& fault) {
      EXPECT_EQ(fault.Kind(), c.Kind);
    }
    EXPECT_EQ(draw.ScaleX, c.ScaleXStored ? 50.0 : 7.0);
    EXPECT_EQ(draw.ScaleY, 7.0);
    EXPECT_EQ(draw.ShiftX, 7.0);
    EXPECT_EQ(draw.ShiftY, 7.0);
  }
}

TEST(SetScale, EqualBoundsRaiseTheDivisionByZeroText) {
  TDraw2D draw;
  try {
    draw.SetScale(2, 2, -2, 8);
    ADD_FAILURE() << "no fault";
  } catch (const TFloatFault& fault) {
    EXPECT_STREQ(fault.what(), "Floating point division by zero");
  }
}

TEST(PixelX, RoundsHalfwayValuesToEven) {
  TWhiteDraw2D draw;
  draw.SetScale(0, 500, 0, 500);
  ASSERT_EQ(draw.ScaleX, 1.0);
  ASSERT_EQ(draw.ShiftX, 0.0);
  struct Case {
    double Value;
    int32_t Pixel;
  };
  const Case cases[] = {{2.5, 2}, {3.5, 4}, {-0.5, 0}, {-2.5, -2}, {2.4999, 2}, {2.5001, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Value);
    EXPECT_EQ(draw.PixelX(c.Value), c.Pixel);
    // Rows count down from ShiftY = 500, so row 500 - v is the same rounding of v.
    EXPECT_EQ(draw.PixelY(500 - c.Value), c.Pixel);
  }
}

// The product is kept in extended precision up to the rounding to a pixel: as a double,
// 0.1 x 25 would be exactly 2.5 and go to 2.
TEST(PixelX, RoundsTheExtendedProductOnce) {
  TDraw2D draw;
  draw.ScaleX = 0.1;
  draw.ScaleY = -0.1;
  EXPECT_EQ(draw.PixelX(25), 3);
  EXPECT_EQ(draw.PixelY(25), 3);
}

TEST(PixelX, ValueBeyondTheInt32RangeOrNotFiniteIsInvalid) {
  TWhiteDraw2D draw;
  draw.SetScale(0, 500, 500, 0);  // both are the identity: pixel = world
  ASSERT_EQ(draw.PixelY(3), 3);

  struct Edge {
    double Value;
    int32_t Pixel;
  };
  const Edge edges[] = {{2147483647.49, INT32_MAX},
                        {-2147483648.5, INT32_MIN}};  // the tie goes to the even end
  for (const Edge& edge : edges) {
    SCOPED_TRACE(edge.Value);
    EXPECT_EQ(draw.PixelX(edge.Value), edge.Pixel);
    EXPECT_EQ(draw.PixelY(edge.Value), edge.Pixel);
  }
  const double bad[] = {2147483647.5, -2147483648.51, 1e10, -1e300, kNaN, kInfinity, -kInfinity};
  for (const double value : bad) {
    SCOPED_TRACE(value);
    EXPECT_THROW(draw.PixelX(value), TFloatFault);
    EXPECT_THROW(draw.PixelY(value), TFloatFault);
    try {
      draw.PixelX(value);
    } catch (const TFloatFault& fault) {
      EXPECT_EQ(fault.Kind(), TFloatFaultKind::InvalidOperation);
      EXPECT_STREQ(fault.what(), "Invalid floating point operation");
    }
  }
}

}  // namespace
