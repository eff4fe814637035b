// render --frames N -o FILE.gif: the morph as an animated GIF whose frames are the pictures that
// render draws at the same amount, --animate NAME=FROM:TO a parameter's run, and the refusals of
// their arguments.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/animation.h"
#include "canvas/gif_writer.h"
#include "tests/support/command_run.h"
#include "tests/support/gif_reader.h"
#include "tests/support/png_reader.h"
#include "tests/support/test_folder.h"

namespace {

// PathOf puts each output name under Directory_, so every file a run writes lands in the fixture's
// folder.
class AnimationRender : public TTestFolder {
 protected:
  std::string PathOf(const std::string& name) const { return (Directory_ / name).string(); }

  // Runs render with args and -o name; returns the run.
  TCommandRun Render(const std::string& name, std::vector<std::string> args) const {
    // Takes args by value, so prepending the command and appending -o leaves the caller's vector
    // as it was. The -o pair always comes last.
    args.insert(args.begin(), "render");
    args.insert(args.end(), {"-o", PathOf(name)});
    return RunCommand(args);
  }

  // Renders the same options to a PNG and reads it back as the reference for a GIF frame. Failures
  // are EXPECTs, so the calling test goes on to its comparison.
  TBitmap RenderedPng(const std::string& name, const std::vector<std::string>& args) const {
    const TCommandRun run = Render(name, args);
    EXPECT_EQ(run.Status, 0) << run.Err;
    TBitmap picture;
    std::string error;
    EXPECT_TRUE(ReadPng(PathOf(name), picture, error)) << error;
    return picture;
  }
};

TEST_F(AnimationRender, EachFrameIsThePictureOfItsMorphAndTheBytesRepeat) {
  // The view options go into both the animation and each still, so frames and stills differ only
  // in the morph amount.
  const std::vector<std::string> view = {"--grid", "4", "--labels"};
  std::vector<std::string> args = view;
  args.insert(args.end(), {"--frames", "3"});
  const TCommandRun run = Render("morph.gif", args);
  ASSERT_EQ(run.Status, 0) << run.Err;
  EXPECT_EQ(run.Err, "");

  TGifContents gif;
  std::string error;
  ASSERT_TRUE(ReadGif(PathOf("morph.gif"), gif, error)) << error;
  EXPECT_EQ(gif.Width, 500);
  EXPECT_EQ(gif.Height, 500);
  EXPECT_TRUE(gif.LoopsForever);
  EXPECT_EQ(gif.Delays, std::vector<int>(3, 67));
  ASSERT_EQ(gif.Frames.size(), 3u);
  // Three frames span the morph from 0 to 1 in equal steps: frame k lies at k / (3 - 1), which
  // gives 0, 0.5 and 1.
  const char* morphs[] = {"0", "0.5", "1"};
  for (size_t k = 0; k < 3; ++k) {
    SCOPED_TRACE(morphs[k]);
    std::vector<std::string> still = view;
    still.insert(still.end(), {"--morph", morphs[k]});
    EXPECT_EQ(gif.Frames[k], RenderedPng("still.png", still));
  }
  // Rules out frames that are all the same picture, which would make the per-frame matches prove
  // nothing.
  EXPECT_NE(gif.Frames[0], gif.Frames[2]);

  // A second run with the same arguments must give byte-identical output.
  ASSERT_EQ(Render("again.gif", args).Status, 0);
  EXPECT_EQ(FileContents(PathOf("again.gif")), FileContents(PathOf("morph.gif")));
}

TEST_F(AnimationRender, WithoutFramesAGifIsTheOnePicture) {
  // A .gif name without --frames gives a single frame, drawn at the given morph.
  const TCommandRun run = Render("one.gif", {"--morph", "0.25"});
  ASSERT_EQ(run.Status, 0) << run.Err;
  TGifContents gif;
  std::string error;
  ASSERT_TRUE(ReadGif(PathOf("one.gif"), gif, error)) << error;
  ASSERT_EQ(gif.Frames.size(), 1u);
  EXPECT_EQ(gif.Frames[0], RenderedPng("one.png", {"--morph", "0.25"}));
}

// A fault ends each frame's Draw; every frame is written as far as it went, and what the Draws
// say is said once.
TEST_F(AnimationRender, AFaultIsReportedOnceAndEveryFrameWritten) {
  // With --x1 and --x2 both 1, each frame's Draw meets a division by zero, as the expected message
  // shows. Status 3 marks the fault.
  const TCommandRun run = Render("fault.gif", {"--x1", "1", "--x2", "1", "--frames", "4"});
  EXPECT_EQ(run.Status, 3);
  const std::string fault = "nltransform render: Floating point division by zero\n";
  ASSERT_NE(run.Err.find(fault), std::string::npos) << run.Err;
  // find equals rfind only when the message occurs exactly once, so four faulting frames must not
  // print it four times.
  EXPECT_EQ(run.Err.find(fault), run.Err.rfind(fault)) << run.Err;
  TGifContents gif;
  std::string error;
  ASSERT_TRUE(ReadGif(PathOf("fault.gif"), gif, error)) << error;
  EXPECT_EQ(gif.Frames.size(), 4u);
}

// --animate runs one parameter, the others as --param gives them; frame k is what render draws
// with --param at from + k (to - from) / (count - 1).
TEST_F(AnimationRender, EachFrameOfAParametersRunIsThePictureOfItsValue) {
  const std::vector<std::string> formulas = {"--eq1",   "P[1]*COS(R)-P[2]*SIN(R)",
                                             "--eq2",   "K*(P[1]*SIN(R)+P[2]*COS(R))",
                                             "--param", "K=0.5",
                                             "--smooth"};
  std::vector<std::string> args = formulas;
  // With R=0:3 and 4 frames, frame k lies at 0 + k * 3 / 3 = k. The stills give R at 0 to 3, so
  // the later --param R=9 does not override the run.
  args.insert(args.end(), {"--animate", "R=0:3", "--frames", "4", "--param", "R=9"});
  const TCommandRun run = Render("turn.gif", args);
  ASSERT_EQ(run.Status, 0) << run.Err;
  EXPECT_EQ(run.Err, "");
  TGifContents gif;
  std::string error;
  ASSERT_TRUE(ReadGif(PathOf("turn.gif"), gif, error)) << error;
  ASSERT_EQ(gif.Frames.size(), 4u);
  const char* values[] = {"R=0", "R=1", "R=2", "R=3"};
  for (size_t k = 0; k < 4; ++k) {
    SCOPED_TRACE(values[k]);
    std::vector<std::string> still = formulas;
    // Each still sets R through --param next to the fixed K, using the value its frame should
    // have.
    still.insert(still.end(), {"--param", values[k]});
    EXPECT_EQ(gif.Frames[k], RenderedPng("still.png", still));
  }
  // Without --frames, the frames the windows offer first.
  ASSERT_EQ(Render("default.gif", {"--animate", "N=-1:1", "--eq1", "N*P[1]"}).Status, 0);
  ASSERT_TRUE(ReadGif(PathOf("default.gif"), gif, error)) << error;
  EXPECT_EQ(gif.Frames.size(), static_cast<size_t>(kInitialFrames));
}

TEST_F(AnimationRender, RefusesFramesItCannotDrawAndWritesNothing) {
  struct TCase {
    std::vector<std::string> Args;
    std::string Says;
  };
  const std::string range = "is not a whole number from 1 to 500";
  // The values 0 and 501 sit just outside the accepted 1 to 500. The values 2.5, ten and the empty
  // text are not whole numbers at all.
  const TCase cases[] = {
      {{"--frames", "0", "-o", PathOf("a.gif")}, "option --frames: '0' " + range},
      {{"--frames", "501", "-o", PathOf("a.gif")}, "option --frames: '501' " + range},
      {{"--frames", "2.5", "-o", PathOf("a.gif")}, "option --frames: '2.5' " + range},
      {{"--frames", "ten", "-o", PathOf("a.gif")}, "option --frames: 'ten' " + range},
      {{"--frames", "", "-o", PathOf("a.gif")}, "option --frames: '' " + range},
      {{"-o", PathOf("a.gif"), "--frames"}, "option --frames needs a value"},
      {{"--frames", "10", "-o", PathOf("a.png")}, "must end in .gif"},
      {{"--frames", "10", "-o", PathOf("a.svg")}, "must end in .gif"},
      {{"--frames", "10", "--morph", "0.5", "-o", PathOf("a.gif")}, "leave out --morph"},
      {{"--frames", "10", "-o", PathOf("missing/a.gif")}, "No such file or directory"},
      {{"-o", PathOf("a.jpg")}, "must end in .png, .svg or .gif"},
      {{"--animate", "R=0:1", "-o", PathOf("a.png")},
       "--animate writes an animation: the output file's name must end in .gif"},
      {{"--animate", "Q=0:1", "-o", PathOf("a.gif")},
       "option --animate: 'Q' is no parameter (R, S, Z, K, N)"},
      {{"--animate", "r=0:1", "-o", PathOf("a.gif")}, "'r' is no parameter"},
      {{"--animate", "R", "-o", PathOf("a.gif")}, "option --animate: 'R' is not NAME=FROM:TO"},
      {{"--animate", "R=1", "-o", PathOf("a.gif")}, "'R=1' is not NAME=FROM:TO"},
      {{"--animate", "R:1=2", "-o", PathOf("a.gif")}, "'R:1=2' is not NAME=FROM:TO"},
      {{"--animate", "R=0:x", "-o", PathOf("a.gif")},
       "option --animate: 'R=0:x' does not run between two finite decimal numbers"},
      {{"--animate", "R=:1", "-o", PathOf("a.gif")}, "two finite decimal numbers"},
      {{"--animate", "R=0:1e999", "-o", PathOf("a.gif")}, "two finite decimal numbers"},
      {{"--animate", "R=0:1:2", "-o", PathOf("a.gif")}, "two finite decimal numbers"},
      {{"--animate", "R=0:1", "--frames", "0", "-o", PathOf("a.gif")}, "'0' " + range},
  };
  // Every refusal must give status 2, name its problem on stderr and leave the folder empty, so a
  // rejected run creates no file.
  for (const TCase& c : cases) {
    std::vector<std::string> args = c.Args;
    args.insert(args.begin(), "render");
    const TCommandRun run = RunCommand(args);
    // args[2] exists in every case, because each case holds at least two arguments after render is
    // prepended.
    SCOPED_TRACE(args[1] + " " + args[2]);
    EXPECT_EQ(run.Status, 2);
    EXPECT_NE(run.Err.find(c.Says), std::string::npos) << run.Err;
    EXPECT_EQ(Entries(), std::vector<std::string>{});
  }
}

}  // namespace
