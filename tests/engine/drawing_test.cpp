/*
 * Draws small scenes through a real engine and window and checks the pixels that come back, along
 * with the batches, textures and log lines behind them. A test writes its pictures as PNG files
 * into a temporary folder, builds nodes under the world or the overlay, then reads single pixels
 * or whole captures. Large pictures are decoded on other threads, so the order of asking,
 * finishing the decoding and drawing decides what a frame shows, and many tests stop between those
 * steps. The later tests work on bitmaps alone, and on the errors an engine throws.
 */
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "engine/error.h"
#include "engine/particles.h"
#include "engine/render/bitmap_ops.h"
#include "engine/render/frame_planner.h"
#include "engine/render/painter.h"
#include "engine/scene_walk.h"
#include "engine/widgets/image.h"
#include "engine/widgets/mesh_graphic.h"
#include "engine/widgets/pictures_ahead.h"
#include "fixture.h"
#include "support/environment.h"
#include "support/files.h"

namespace lantern::engine {

// googletest finds PrintTo by argument-dependent lookup, which doesn't look into unnamed
// namespaces, so this stands outside the one below. Without it a failed comparison would not show
// the four channels as readable numbers.
void PrintTo(Pixel pixel, std::ostream* out) { *out << fmt::format("{} {} {} {}", pixel.r, pixel.g, pixel.b, pixel.a); }

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// kDark is what a pixel reads where nothing was drawn: opaque black, not transparent.
constexpr Pixel kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255}, kDark{0, 0, 0, 255};

// Compares exactly, without tolerance. The loop runs over the pixels of the first bitmap, so the
// second must have at least as many; the callers pass captures of the same window.
int DifferingPixels(const Bitmap& a, const Bitmap& b) {
  int differing = 0;
  for (std::size_t i = 0; i < a.pixels.size(); ++i) differing += a.pixels[i] != b.pixels[i];
  return differing;
}

// A small real window, on SDL's driver that needs no display, and a folder of pictures.
class DrawingTest : private test::KeptEnvironment, private test::TempFolder, public EngineTest {
 protected:
  // Bases are built in the order they are declared: the environment is kept before Options changes
  // it, and the temporary folder exists before its path goes to the engine. They are destroyed in
  // reverse, so the engine goes before its folder. Clearing the log drops what the start wrote, so
  // that tests can compare the whole log.
  DrawingTest() : KeptEnvironment({"SDL_VIDEODRIVER", "ALSOFT_DRIVERS"}), EngineTest(Options(Path())) {
    logged_.clear();
  }

  // Static, because it runs while the base classes are still being built. The variables have to be
  // set before the engine is constructed with these options.
  static EngineOptions Options(const std::string& folder) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("ALSOFT_DRIVERS", "null", 1);
    return {.headless = false, .windowSize = {640, 360}, .assetFolder = folder};
  }

  // TempFolder is a private base, so a test body, which is a class derived from this one, can't
  // call Path itself.
  std::string Folder() const { return Path(); }
  std::string FileOf(const std::string& name) const { return Path() / "art" / (name + ".png"); }
  // The empty write comes first, so that the file and its folder are there when WritePng opens the
  // path. A failed ASSERT leaves only this helper; the test that called it goes on.
  void AddPicture(const std::string& name, const Bitmap& bitmap) {
    test::WriteBytes(FileOf(name), "");
    ASSERT_TRUE(WritePng(bitmap, FileOf(name)));
  }
  // Green, with a red top left corner a quarter as wide and high.
  void AddMarkedPicture(const std::string& name, PixelSize size) {
    // Filling a run from the first pixel of a row relies on a row's pixels lying side by side. A
    // picture of 8 by 8 gets a red corner of 2 by 2; below 4 pixels a side the corner vanishes.
    Bitmap bitmap(size, kGreen);
    for (int y = 0; y < size.y / 4; ++y) std::fill_n(&bitmap.At(0, y), size.x / 4, kRed);
    AddPicture(name, bitmap);
  }

  // Once every picture on show is decoded, or as the frame draws.
  Pixel Seen(float x, float y, bool whole = true) {
    // Scene coordinates start in the middle with y upwards, pixels at the top left with y
    // downwards, hence the half size and the minus. In a window of 640 by 360 with a canvas scale
    // of 1/6, (600, 300) is pixel (420, 130).
    Window& window = engine_.GetWindow();
    const PixelSize pixel = Vec2(window.Size()) / 2.f + Vec2(x, -y) * window.CanvasScale();
    return window.Capture(whole ? engine_.BuildWholeDrawList() : engine_.BuildDrawList()).At(pixel.x, pixel.y);
  }

  Assets& assets_ = engine_.GetAssets();
};

TEST_F(DrawingTest, DrawsInTreeOrderWithGroupAlphaClippingAndBlending) {
  // The overlay's node is added first and still has to cover the world's red, so the order between
  // the two layers doesn't come from the order of adding.
  overlay_.Add().At(-600, 0).Sized(300, 300).With<Image>(Rgb(0x0000ff));
  world_.Add().Sized(2400, 600).With<Image>(Rgb(0xff0000));
  // The child is 900 wide, but its clipping parent ends 150 from the middle. That is why (0, 200)
  // below still reads red.
  world_.Add().Sized(300, 300).Clipped().Add().Sized(900, 900).With<Image>(Rgb(0x00ff00));
  AddPicture("green", Bitmap({4, 4}, kGreen));
  world_.Add().At(600, 0).Sized(300, 300).Attach<Image>("green").Additive();
  // Alphas multiply down the tree: 0.5 * 0.5 * 255 is about 64 of white over black. The tolerance
  // of 2 leaves room for rounding.
  world_.Add().At(0, 700).SetAlpha(0.5f).Add().SetAlpha(0.5f).Sized(300, 300).With<Image>(kWhite);

  EXPECT_EQ(Seen(-600, 0), kBlue);
  EXPECT_EQ(Seen(0, 0), kGreen);
  EXPECT_EQ(Seen(0, 200), kRed);
  EXPECT_EQ(Seen(600, 0), (Pixel{255, 255, 0, 255}));
  EXPECT_NEAR(Seen(0, 700).r, 64, 2);
}

TEST_F(DrawingTest, FitsAPictureInEachWay) {
  AddMarkedPicture("marked", {400, 400});
  Image& image = world_.Add().Sized(2400, 1200).Attach<Image>("marked");
  // Stretched to 2400 by 1200, the red quarter spans x from -1200 to -600 and y from 300 to 600.
  EXPECT_EQ(Seen(-700, 400), kRed);
  EXPECT_EQ(Seen(-700, -400), kGreen);

  // Keeping its shape, the square picture becomes 1200 by 1200 and starts at x = -600. So -700 is
  // bare, and the red spans -600 to -300.
  image.PreserveAspect();
  EXPECT_EQ(Seen(-700, 400), kDark);
  EXPECT_EQ(Seen(-500, 400), kRed);

  // Covering the node takes 2400 by 2400, of which only y from -600 to 600 shows. The red corner
  // begins at y = 600 and is cut off.
  image.Cover();
  EXPECT_EQ(Seen(-700, 400), kGreen);

  // The left and top borders are 100 pixels of the picture, drawn at twice that size. The red
  // corner therefore fills x from -1200 to -1000 and y from 400 to 600, and the three points lie
  // just inside it, right of it and below it.
  image.Sliced({100, 0}, {0, 100}, 2);
  EXPECT_EQ(Seen(-1050, 450), kRed);
  EXPECT_EQ(Seen(-950, 450), kGreen);
  EXPECT_EQ(Seen(-1050, 350), kGreen);
}

TEST_F(DrawingTest, BatchesWhatIsSeenAndDropsTheRest) {
  AddMarkedPicture("marked", {8, 8});
  const auto add = [&]() -> Node& { return world_.Add().Sized(100, 100).With<Image>("marked"); };
  add();
  add().Hide();
  add().SetAlpha(0);
  // Its left edge is at 1950, outside the view; the next one's is at 1900, so a strip of it still
  // shows. With the first node that makes two opaque quads, or 8 vertices, and the half
  // transparent one needs a batch of its own.
  add().At(2000, 0);
  add().At(1950, 0);
  add().SetAlpha(0.5f);
  const DrawList& list = engine_.BuildDrawList();
  ASSERT_EQ(list.batches.size(), 2u);
  EXPECT_EQ(list.batches[0].vertexCount, 8);
  EXPECT_EQ(list.batches[0].blend, Blend::Opaque);
  EXPECT_EQ(list.batches[1].blend, Blend::Alpha);
}

// Pictures and panels of many kinds, drawn as the scene has them and as planned: the same pixels, fewer of them, in
// fewer batches.
TEST_F(DrawingTest, PlanningAFrameChangesNoPixel) {
  // A backdrop of one colour: SDL's software renderer, which these tests use, resamples a clipped picture a little
  // differently, where graphics hardware samples it as before.
  AddPicture("sky", Bitmap({64, 36}, {40, 90, 160, 255}));
  Bitmap panel({32, 32}, {200, 170, 120, 255});
  // The outer two pixels on each side let light through while the middle is opaque, so the panel
  // can hide what lies under its middle but not what lies under its rim.
  for (int i = 0; i < 32; ++i) {
    for (const int edge : {0, 1, 30, 31}) panel.At(i, edge) = panel.At(edge, i) = {90, 40, 20, 120};
  }
  AddPicture("panel", panel);
  AddMarkedPicture("a", {8, 8});
  AddPicture("b", Bitmap({4, 4}, {0, 0, 255, 160}));

  world_.Add().Sized(3840, 2160).With<Image>("sky");
  // Small pictures taking turns: a row apart, then some overlapping, some under the panel, one turned across its edge.
  for (int i = 0; i < 20; ++i) world_.Add().At(-1800 + i * 190, 900).Sized(150, 150).With<Image>(i % 2 ? "a" : "b");
  for (int i = 0; i < 12; ++i) {
    world_.Add().At(-1800 + i * 300, (i % 3 - 1) * 400.f).Sized(360, 360).With<Image>(i % 2 ? "a" : "b");
  }
  world_.Add().At(-900, 600).Rotated(30).Sized(600, 240).With<Image>("a");
  world_.Add().Sized(3840, 2160).SetAlpha(0.5f).With<Image>(Rgb(0x102030));
  Node& board = world_.Add().Sized(2400, 1440);
  board.Attach<Image>("panel").Sliced(48, 6);
  // The icons are 320 wide but only 260 apart, so neighbours overlap and must keep their order
  // though they alternate between two textures. The mirrored one has its corners the other way
  // round.
  for (int i = 0; i < 8; ++i) {
    Node& icon = board.Add().At(-900 + i * 260, i % 2 * 120.f).Sized(320, 320).With<Image>(i % 2 ? "a" : "b");
    if (i == 3) icon.Scaled(-1, 1);
  }
  board.Add().At(600, -400).Sized(1500, 900).With<Image>("sky");

  // Built first, because the whole list waits for every picture. The unplanned painting below then
  // finds them decoded, and the two captures differ only in the planning.
  const DrawList planned = engine_.BuildWholeDrawList();
  Window& window = engine_.GetWindow();
  DrawList asInTheScene;
  asInTheScene.size = window.Size();
  const float scale = window.CanvasScale();
  // Walks the scene straight into a list, without the planner. The transform is the one in Seen:
  // scale, turn y over, then move the origin to the middle of the window.
  SceneWalk::Paint(
      engine_.GetScene(),
      Painter(asInTheScene, assets_).WithToPixels({{scale, 0}, {0, -scale}, Vec2(asInTheScene.size) / 2.f}));

  EXPECT_EQ(DifferingPixels(window.Capture(planned), window.Capture(asInTheScene)), 0);

  // Of quads, each as the rectangle around it.
  const auto filled = [](const DrawList& list) {
    float area = 0;
    for (const DrawList::Batch& batch : list.batches) {
      // Four vertices make a quad. A turned quad counts as more than its own area, in both lists
      // alike: 600 by 240 turned by 30 degrees has a rectangle of about 640 by 508.
      for (int quad = batch.firstVertex; quad < batch.firstVertex + batch.vertexCount; quad += 4) {
        Rect bounds{list.vertices[quad].position, list.vertices[quad].position};
        for (int corner = 1; corner < 4; ++corner) {
          bounds.min = glm::min(bounds.min, list.vertices[quad + corner].position);
          bounds.max = glm::max(bounds.max, list.vertices[quad + corner].position);
        }
        // A quad wholly outside its clip gives a negative size, which would take area away or,
        // with both sides negative, add some; so it counts as zero.
        const Vec2 size = glm::max(bounds.Intersection(batch.clip).Size(), 0.f);
        area += size.x * size.y;
      }
    }
    return area;
  };
  // The backdrop and the shade lose the panel's middle, and what lies under it whole goes.
  float middle = 0;
  // The width limit leaves out covers as wide as the 640 pixel window, such as the backdrop. The
  // largest one left stands for the panel's opaque middle.
  for (const DrawList::Cover& cover : asInTheScene.covers) {
    if (cover.area.Size().x < 600) middle = std::max(middle, cover.area.Size().x * cover.area.Size().y);
  }
  // Two full layers lie under the panel, so planning should save its middle twice; the 0.9 allows
  // for a cut a little smaller than the cover.
  EXPECT_LT(filled(planned), filled(asInTheScene) - 2 * 0.9f * middle);
  EXPECT_LT(planned.batches.size() + 10, asInTheScene.batches.size());
}

// A pile of cards, then sparks of two kinds in turn, in a heap: planned in a moment however many there are, and drawn
// as they come.
TEST_F(DrawingTest, PlanningACrowdedFrameTakesAMoment) {
  constexpr int kCount = 20000;
  const auto spark = std::make_shared<Texture>(Bitmap({4, 4}, kRed));
  const auto ember = std::make_shared<Texture>(Bitmap({4, 4}, kBlue));
  DrawList crowded;
  crowded.size = engine_.GetWindow().Size();
  const Painter painter(crowded, assets_);
  for (int i = 0; i < kCount; ++i) {
    // The remainders repeat together only after 541 * 263 = 142283 cards, so all 20000 lie at
    // different places, in a heap where each overlaps many others.
    const Vec2 at(i * 37 % 541, i * 53 % 263);
    // The unsigned product wraps round by design of the type, and the shift keeps its upper 24
    // bits as the colour.
    painter.Fill({at, at + 100.f}, Rgb(static_cast<std::uint32_t>(i) * 2654435761u >> 8));
  }
  for (int i = 0; i < kCount; ++i) {
    // Only 35 places, 4 pixels apart, for sparks 8 pixels wide. Neighbours in turn use different
    // textures and overlap, so they can't be sorted by texture without changing the picture.
    const Vec2 at(300 + i % 7 * 4, 150 + i % 5 * 4);
    painter.Quad(i % 2 ? spark : ember, {at, at + 8.f}, Painter::kWholeTexture, kWhite);
  }

  // Planning changes the list in place, so it works on a copy and the untouched list remains for
  // the comparison. The clock covers Plan alone, not the captures.
  DrawList planned = crowded;
  FramePlanner planner;
  const auto start = std::chrono::steady_clock::now();
  planner.Plan(planned);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
  Window& window = engine_.GetWindow();
  EXPECT_EQ(DifferingPixels(window.Capture(planned), window.Capture(crowded)), 0);
}

TEST_F(DrawingTest, ATrailStaysBehindItsNode) {
  AddPicture("dot", Bitmap({4, 4}, kBlue));
  Node& node = world_.Add().At(-500, 0).Scaled(-1, 1);
  node.Attach<ParticleEmitter>(ParticleStyle{.sprite = "dot", .burst = 1, .endColor = kWhite, .trail = true});
  // The particle has to be emitted before the node moves, or there would be nothing to leave
  // behind at -500.
  driver_.Step();
  node.At(500, 0);
  EXPECT_EQ(Seen(-500, 0), kBlue);
  EXPECT_EQ(Seen(500, 0), kDark);
}

TEST_F(DrawingTest, AMeshIsFilledAgainOnlyWhenSomethingChanged) {
  struct Counting : MeshGraphic {
    void FillMesh(Mesh& mesh, const Rect& rect) override {
      ++fills;
      MeshGraphic::FillMesh(mesh, rect);
    }
    int fills = 0;
  };
  Counting& graphic = world_.Add().Sized(200, 200).Attach<Counting>();
  graphic.SetColor(Rgb(0xff0000));
  EXPECT_EQ(Seen(300, 0), kDark);
  // Moving the node must not fill the mesh again, so the count stays at one after two draws. The
  // new size brings the second fill, and the mark brings the third, made by GetMesh without any
  // drawing.
  graphic.GetNode().At(300, 0);
  EXPECT_EQ(Seen(300, 0), kRed);
  EXPECT_EQ(graphic.fills, 1);
  graphic.GetNode().Sized(900, 200);
  EXPECT_EQ(Seen(0, 0), kRed);
  graphic.MarkForRebuild();
  EXPECT_EQ(graphic.GetMesh().TriangleCount(), 2);
  EXPECT_EQ(graphic.fills, 3);
}

TEST_F(DrawingTest, UsesAHalvedCopyWhenSmallAndLetsLargeUnusedOnesGo) {
  AddMarkedPicture("large", {1600, 800});
  // A third of 1600 is about 533 pixels, so the copy of 800 is enough; two thirds is about 1067
  // and needs the full size. Asking starts the decoding, and FinishDecoding waits for it.
  EXPECT_EQ(assets_.TextureOf("large", 1.f / 3), nullptr) << "decoded on a thread of its own";
  assets_.FinishDecoding();
  EXPECT_EQ(assets_.TextureOf("large", 1.f / 3)->Size(), PixelSize(800, 400));
  EXPECT_EQ(assets_.TextureOf("large", 2.f / 3)->Size(), PixelSize(800, 400)) << "standing in for the full size";
  assets_.FinishDecoding();
  EXPECT_EQ(assets_.TextureOf("large", 2.f / 3)->Size(), PixelSize(1600, 800));

  // Weak pointers, since a shared one held here would count as a use and keep the texture alive.
  const std::weak_ptr<Texture> full = assets_.TextureOf("large", 1), half = assets_.TextureOf("large", 0.5f);
  assets_.ReleaseUnused(8);
  // Only the halved copy is asked for between the two releases, so only the full one goes. Asking
  // for the full size again first gives the half, then the full picture once it is decoded anew.
  assets_.TextureOf("large", 0.5f);
  assets_.ReleaseUnused(16);
  EXPECT_TRUE(full.expired());
  EXPECT_FALSE(half.expired());
  EXPECT_EQ(assets_.TextureOf("large", 1), half.lock());
  assets_.FinishDecoding();
  EXPECT_EQ(assets_.TextureOf("large", 1)->Size(), PixelSize(1600, 800));
  EXPECT_THAT(logged_, testing::IsEmpty());

  // A small copy that is drawn stays much longer; one only made beside it goes.
  AddMarkedPicture("icon", {512, 512});
  AddMarkedPicture("seal", {512, 512});
  const std::weak_ptr<Texture> icon = assets_.TextureOf("icon", 0.25f);
  assets_.TextureOf("seal", 1);
  assets_.ReleaseUnused(40);
  EXPECT_FALSE(icon.expired());
  EXPECT_FALSE(assets_.IsReady("seal"));
  assets_.ReleaseUnused(200);
  EXPECT_TRUE(icon.expired()) << "after a long while unused";
}

TEST_F(DrawingTest, APictureDecodedAheadDrawsAsOneDecodedInTheFrame) {
  Bitmap bitmap({1200, 400}, kGreen);
  // A translucent diagonal through the opaque green makes the captures depend on how transparency
  // is prepared, on either way of decoding.
  for (int x = 0; x < bitmap.size.x; ++x) bitmap.At(x, x % bitmap.size.y) = {255, 0, 0, 96};
  AddPicture("ahead", bitmap);
  assets_.Prefetch("ahead");
  EXPECT_TRUE(assets_.IsDecoding() || !assets_.TextureOf("ahead", 1));
  assets_.FinishDecoding();
  // With its file gone, the picture can only come from what was decoded ahead.
  std::filesystem::remove(FileOf("ahead"));
  Node& drawnAhead = world_.Add().Sized(1200, 400).With<Image>("ahead");
  const Bitmap ahead = engine_.GetWindow().Capture(engine_.BuildDrawList());

  AddPicture("inFrame", bitmap);
  drawnAhead.Hide();
  world_.Add().Sized(1200, 400).With<Image>("inFrame");
  EXPECT_TRUE(engine_.GetWindow().Capture(engine_.BuildWholeDrawList()).pixels == ahead.pixels);
  EXPECT_THAT(logged_, testing::IsEmpty());
}

TEST_F(DrawingTest, APictureAskedForAheadIsGivenOnceForItsTextureToBeMadeAtTheWindowsWidth) {
  AddPicture("wide", Bitmap({1280, 640}, kGreen));
  AddPicture("later", Bitmap({1280, 640}, kBlue));
  assets_.Prefetch("wide");
  assets_.Prefetch("later");
  assets_.FinishDecoding();
  // As wide as the window, the whole picture; for a window a quarter as wide, the copy halved twice.
  const std::shared_ptr<Texture> wide = assets_.NextTextureAhead(1280);
  ASSERT_TRUE(wide);
  EXPECT_EQ(wide->Size(), PixelSize(1280, 640));
  const std::shared_ptr<Texture> later = assets_.NextTextureAhead(320);
  ASSERT_TRUE(later);
  EXPECT_EQ(later->Size(), PixelSize(320, 160));
  // Each picture was handed out once, so nothing is left, whatever the width. The texture made
  // ahead is also the very one that TextureOf returns, not a second copy.
  EXPECT_FALSE(assets_.NextTextureAhead(1280));
  EXPECT_EQ(assets_.TextureOf("wide", 1), wide);
}

TEST_F(DrawingTest, AFrameDecodesItsShareOfPicturesAndTheRestFollow) {
  constexpr int kCount = 32;
  for (int i = 0; i < kCount; ++i) {
    AddMarkedPicture(fmt::format("card{}", i), {512, 512});
    // The nodes are 20 wide and 36 apart, so none hides another and every decoded picture adds one
    // quad of four vertices.
    world_.Add().At(-600 + 36 * i, 0).Sized(20, 20).With<Image>(fmt::format("card{}", i));
  }
  const auto drawn = [&] { return engine_.BuildDrawList().vertices.size() / 4; };
  EXPECT_LT(drawn(), kCount);
  assets_.FinishDecoding();
  EXPECT_EQ(drawn(), kCount);

  // A broken file found on a decoding thread is logged as one found in the frame.
  AddMarkedPicture("large", {1024, 1024});
  test::WriteBytes(FileOf("large"), test::ReadBytes(FileOf("large")).substr(0, 400));
  assets_.Prefetch("large");
  assets_.FinishDecoding();
  EXPECT_EQ(assets_.TextureOf("large", 1), nullptr);
  EXPECT_THAT(logged_, ElementsAre(testing::AllOf(HasSubstr("Broken"), HasSubstr("large.png"))));
}

TEST_F(DrawingTest, APictureStaysOnShowUntilTheOneThatReplacesItIsDecoded) {
  AddPicture("small", Bitmap({64, 64}, kGreen));
  AddPicture("large", Bitmap({1024, 1024}, kBlue));
  Image& image = world_.Add().Sized(300, 300).Attach<Image>("small");
  // The draws here pass false: a whole draw list would finish the decoding and skip the moment
  // under test. The small picture is there in its first frame; the large one has to wait.
  EXPECT_EQ(Seen(0, 0, false), kGreen);
  image.SetSprite("large");
  EXPECT_EQ(Seen(0, 0, false), kGreen);
  assets_.FinishDecoding();
  EXPECT_EQ(Seen(0, 0, false), kBlue);
  // With no file there is nothing to wait for, so the old picture goes at once.
  image.SetSprite("absent");
  EXPECT_EQ(Seen(0, 0, false), kDark);
}

TEST_F(DrawingTest, APanelWithALargePictureComesInOnceItIsDecoded) {
  AddPicture("room", Bitmap({2048, 1024}, kBlue));
  AddPicture("seen", Bitmap({2048, 1024}, kGreen));
  Node& panel = world_.Add().Sized(600, 300);
  panel.Add().Stretched().With<Image>("room");
  // This picture has no file, but its node is hidden, so the reveal doesn't wait for it.
  panel.Add().With<Image>("ignored").Hide();
  const Tween reveal = RevealWithPictures(engine_, panel, 5);
  EXPECT_EQ(panel.Alpha(), 0) << "it waits for its room";
  EXPECT_TRUE(reveal.IsPlaying());
  driver_.Step();
  EXPECT_TRUE(IsFading(panel)) << "as long as the room is decoded";
  EXPECT_EQ(Seen(0, 0, false), kDark);
  assets_.FinishDecoding();
  driver_.Wait(0.3f);
  EXPECT_EQ(panel.Alpha(), 1);
  EXPECT_FALSE(IsFading(panel));
  EXPECT_EQ(Seen(0, 0, false), kBlue);

  panel.Add().Stretched().With<Image>("seen");
  assets_.Prefetch("seen");
  assets_.FinishDecoding();
  panel.SetAlpha(0.5f);
  EXPECT_FALSE(RevealWithPictures(engine_, panel, 5).WasStarted()) << "nothing to wait for";
  EXPECT_EQ(panel.Alpha(), 1);
}

// The node carries its reveal, so nothing that befalls the one who asked for it, or the tween itself, leaves the node
// hidden while its pictures are still being decoded.
TEST_F(DrawingTest, ARevealEndsWithItsNodeShownWhateverBefallsIt) {
  struct Asker : Component {};
  const std::vector<std::pair<std::string, std::function<void(Node&, Asker&, const Tween&)>>> mishaps{
      {"its asker stops its routines", [](Node&, Asker& asker, const Tween&) { asker.StopAllRoutines(); }},
      {"its asker is disabled", [](Node&, Asker& asker, const Tween&) { asker.SetEnabled(false); }},
      {"the node is hidden a while", [](Node& node, Asker&, const Tween&) { node.Hide(); }},
      {"it is killed", [](Node&, Asker&, const Tween& reveal) { reveal.Kill(); }},
      {"the node's tweens are killed", [](Node& node, Asker&, const Tween&) { KillTweens(node); }},
      {"every tween is killed, as when the camera is taken off",
       [](Node& node, Asker&, const Tween&) { KillAllTweens(node.GetScene()); }},
      {"another reveal replaces it", [this](Node& node, Asker&, const Tween&) {
         node.Add().At(200, 0).Sized(100, 100).With<Image>("also");
         RevealWithPictures(engine_, node, 5);
       }}};
  AddPicture("also", Bitmap({2048, 1024}, kGreen));
  int rooms = 0;
  for (const auto& [mishap, befall] : mishaps) {
    SCOPED_TRACE(mishap);
    // Each round needs a picture of a new name: one decoded in an earlier round would be ready,
    // and the reveal would have nothing to wait for.
    const std::string room = fmt::format("room{}", rooms++);
    AddPicture(room, Bitmap({2048, 1024}, kBlue));
    Node& panel = world_.Add().Sized(600, 300);
    panel.Add().Stretched().With<Image>(room);
    Asker& asker = panel.Attach<Asker>();
    const Tween reveal = RevealWithPictures(engine_, panel, 5);
    ASSERT_EQ(panel.Alpha(), 0);
    driver_.Step();
    // The step before lets the reveal run a little, the one after lets the mishap take effect, and
    // only then is the decoding finished. Show undoes the mishap that hides the node.
    befall(panel, asker, reveal);
    driver_.Step();
    assets_.FinishDecoding();
    driver_.Wait(0.3f);
    panel.Show();
    EXPECT_EQ(panel.Alpha(), 1);
    EXPECT_FALSE(IsFading(panel));
    EXPECT_EQ(Seen(0, 0), kBlue);
    panel.Destroy();
    driver_.Step();
  }
}

// A reveal asked for later decides: one that finds its pictures ready shows the node at once, though an earlier reveal
// still waits for a picture that no longer shows; and a fade that another starts has the last word over a reveal.
TEST_F(DrawingTest, TheLastRevealOrFadeOfANodeDecidesItsAlpha) {
  AddPicture("ready", Bitmap({2048, 1024}, kGreen));
  AddPicture("slow", Bitmap({2048, 1024}, kBlue));
  assets_.Prefetch("ready");
  assets_.FinishDecoding();
  Node& panel = world_.Add().Sized(600, 300);
  panel.Add().Stretched().With<Image>("ready");
  Node& slow = panel.Add().Stretched().With<Image>("slow");
  ASSERT_TRUE(RevealWithPictures(engine_, panel, 5).WasStarted());
  driver_.Step();
  slow.Hide();
  EXPECT_FALSE(RevealWithPictures(engine_, panel, 5).WasStarted());
  driver_.Step();
  EXPECT_EQ(panel.Alpha(), 1) << "the earlier reveal still holds it";
  EXPECT_FALSE(IsFading(panel));
  assets_.FinishDecoding();
  driver_.Wait(0.3f);
  EXPECT_EQ(panel.Alpha(), 1);

  // "slow" has been decoded by now, so a new reveal needs a picture under another name to have
  // something to wait for.
  slow.Show().Get<Image>()->SetSprite("slow2");
  AddPicture("slow2", Bitmap({2048, 1024}, kBlue));
  ASSERT_TRUE(RevealWithPictures(engine_, panel, 5).WasStarted());
  driver_.Step();
  Fade(panel, 0.5f, 0.1f);
  // Checked twice: while the picture is still being decoded, and after it is done, when the
  // replaced reveal might have set the alpha to 1.
  driver_.Wait(0.3f);
  EXPECT_EQ(panel.Alpha(), 0.5f) << "the reveal it replaced";
  assets_.FinishDecoding();
  driver_.Wait(0.3f);
  EXPECT_EQ(panel.Alpha(), 0.5f) << "the reveal it replaced";
}

// Neither its own end nor a kill of every tween touches a node that is gone.
TEST_F(DrawingTest, ARevealTouchesNothingOnceItsNodeIsGone) {
  AddPicture("room", Bitmap({2048, 1024}, kBlue));
  Node& panel = world_.Add().Sized(600, 300);
  panel.Add().Stretched().With<Image>("room");
  const Tween reveal = RevealWithPictures(engine_, panel, 5);
  driver_.Step();
  panel.Destroy();
  // The panel reference must not be used from here on. The reveal is a handle of its own and may
  // still be asked and killed; the calls after the check pass by not crashing.
  driver_.Step();
  EXPECT_FALSE(reveal.IsPlaying());
  KillAllTweens(engine_.GetScene());
  reveal.Kill();
  assets_.FinishDecoding();
  driver_.Wait(0.3f);
}

TEST_F(DrawingTest, AssetsGoWithPicturesStillWaitingToBeDecoded) {
  for (int i = 0; i < 6; ++i) AddMarkedPicture(fmt::format("big{}", i), {1024, 1024});
  auto assets = std::make_unique<Assets>(Folder(), true);
  for (int i = 0; i < 6; ++i) assets->Prefetch(fmt::format("big{}", i));
  // Destroyed with pictures still queued or being decoded. There is nothing to expect but that
  // this returns.
  assets.reset();
}

// The bytes of a file whose header claims a picture of about a million pixels to a side, which would not fit in memory.
std::string WithVastHeader(std::string png) {
  constexpr std::size_t kHeaderChunk = 12, kHeaderLength = 17;  // Its name, then the size, then its check.
  // Width and height are the first two fields of the header, four bytes each with the highest
  // first. The bytes make 999999; the explicit length is needed because the first of them is zero.
  for (const std::size_t offset : {kHeaderChunk + 4, kHeaderChunk + 8})
    png.replace(offset, 4, std::string_view("\x00\x0f\x42\x3f", 4));
  // The CRC-32 that PNG keeps for a chunk, over its name and data: 4 + 13 = 17 bytes. It has to
  // match the new size, or a decoder could refuse the file for its check before it looks at the
  // size.
  std::uint32_t check = 0xffffffff;
  for (std::size_t i = kHeaderChunk; i < kHeaderChunk + kHeaderLength; ++i) {
    check ^= static_cast<std::uint8_t>(png[i]);
    for (int bit = 0; bit < 8; ++bit) check = check >> 1 ^ (check & 1 ? 0xedb88320 : 0);
  }
  check = ~check;
  for (int i = 0; i < 4; ++i) png[kHeaderChunk + kHeaderLength + i] = static_cast<char>(check >> (24 - 8 * i));
  return png;
}

TEST_F(DrawingTest, AMissingOrBrokenPictureIsLoggedOnceAndDrawsNothing) {
  AddMarkedPicture("cut", {64, 64});
  // Made from "cut" while that is still a whole picture, so it comes before the shortening. The 40
  // bytes left of "cut" hold the signature and header, 33 bytes, and almost nothing after them.
  test::WriteBytes(FileOf("vast"), WithVastHeader(test::ReadBytes(FileOf("cut"))));
  test::WriteBytes(FileOf("cut"), test::ReadBytes(FileOf("cut")).substr(0, 40));
  test::WriteBytes(FileOf("junk"), "no picture");
  world_.Add().Sized(200, 200).With<Image>("absent").With<Image>("cut").With<Image>("junk").With<Image>("vast");
  EXPECT_EQ(Seen(0, 0), kDark);
  // The second draw is there for the log below, which must not name a picture twice.
  EXPECT_EQ(Seen(0, 0), kDark);
  EXPECT_EQ(assets_.SizeOf("vast"), Vec2(0));
  EXPECT_THAT(logged_, ElementsAre(testing::AllOf(HasSubstr("Missing"), HasSubstr("absent.png")),
                                   testing::AllOf(HasSubstr("Broken"), HasSubstr("cut.png")),
                                   testing::AllOf(HasSubstr("Broken"), HasSubstr("junk.png")),
                                   testing::AllOf(HasSubstr("Broken"), HasSubstr("vast.png"))));
}

TEST_F(DrawingTest, ASheetIsListedByPositionAndKeepsItsGaps) {
  // The leading number is the position, so 0 and 3 give four entries with two empty between them.
  // A name without a number is left out.
  for (const char* name : {"003-axe", "000-sword", "notes"}) test::WriteBytes(FileOf(std::string("sheet/") + name), "");
  EXPECT_THAT(assets_.Sheet("sheet"),
              ElementsAre(Sprite("sheet/000-sword"), Sprite(), Sprite(), Sprite("sheet/003-axe")));
  EXPECT_TRUE(assets_.Sheet("absent").empty());
}

TEST_F(DrawingTest, FullScreenDrawsInAtMostTheChosenResolution) {
  Window& window = engine_.GetWindow();
  const PixelSize desktop = window.DesktopSize();
  window.SetResolution(desktop * 4, true);
  EXPECT_EQ(window.Size(), desktop);
  // The shape of the desktop is kept, so halving the width alone halves the height too. In a
  // window the shape asked for is kept: on a desktop of 1024 by 768, asking for 2048 by 768 gives
  // 1024 by 384.
  window.SetResolution({desktop.x / 2, desktop.y}, true);
  EXPECT_EQ(window.Size(), desktop / 2);
  window.SetResolution({desktop.x * 2, desktop.y}, false);
  EXPECT_EQ(window.Size(), PixelSize(desktop.x, desktop.y / 2));
}

TEST(Bitmap, TransparentPixelsDarkenNeitherHalvingNorFiltering) {
  Bitmap bitmap({5, 2});
  bitmap.At(0, 0) = kRed;
  // Five columns halve to three, rounded up. The alpha is averaged, 255 / 4 being about 64, but
  // the colour is weighted by alpha, so clear pixels don't darken the red.
  EXPECT_THAT(Halved(bitmap).pixels, ElementsAre(Pixel{255, 0, 0, 64}, Pixel{}, Pixel{}));
  // Gives clear pixels the colour of their neighbours and leaves their alpha at 0, so that
  // filtering across the edge mixes in red and not black.
  BleedEdges(bitmap);
  EXPECT_EQ(bitmap.At(1, 1), (Pixel{255, 0, 0, 0}));
}

TEST(Bitmap, OpaqueAreaKeepsAPixelClearOfWhatShowsThrough) {
  EXPECT_EQ(OpaqueArea(Bitmap({4, 4}, kRed)), (Rect{{0, 0}, {1, 1}}));
  EXPECT_TRUE(OpaqueArea(Bitmap()).Empty());
  // A frame two pixels wide that lets light through, one corner clear as well.
  Bitmap framed({10, 8}, kRed);
  for (int x = 0; x < 10; ++x) framed.At(x, 0) = framed.At(x, 7) = {};
  for (int y = 0; y < 8; ++y) framed.At(0, y) = framed.At(1, y) = framed.At(9, y) = {};
  // Even an alpha of 254 counts as showing through, so row 1 is given up. That leaves columns 2 to
  // 8 and rows 2 to 6; one pixel less on each side gives x from 3/10 to 8/10 and y from 3/8 to
  // 6/8.
  framed.At(2, 1) = {255, 0, 0, 254};
  EXPECT_EQ(OpaqueArea(framed), (Rect{{0.3f, 0.375f}, {0.8f, 0.75f}}));
  // A single clear pixel in the middle leaves no area at all, not a smaller one beside it.
  framed.At(5, 4).a = 0;
  EXPECT_TRUE(OpaqueArea(framed).Empty());
}

TEST(StartErrors, NameTheFault) {
  const auto failsWith = [](const char* text) { return testing::ThrowsMessage<StartError>(HasSubstr(text)); };
  EXPECT_THAT([] { Engine().GetAssets().ReadText("data/absent.json"); }, failsWith("data/absent.json: No such file"));

  const test::KeptEnvironment kept{"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY"};
  // Without a driver named, SDL looks for a display itself, and the next two lines leave it
  // neither an X11 nor a Wayland one.
  unsetenv("SDL_VIDEODRIVER");
  setenv("DISPLAY", "", 1);
  setenv("WAYLAND_DISPLAY", "absent", 1);
  EXPECT_THAT([] { Engine({.headless = false}); }, failsWith("No display"));
}

}  // namespace
}  // namespace lantern::engine
