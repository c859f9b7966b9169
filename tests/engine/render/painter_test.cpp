/*
 * Checks the software painter pixel by pixel: sprites, slices, fills, clips, text, caching,
 * threads and saved pictures. Painted runs a drawing function on a fresh target of 100 by 100 and
 * returns the picture, which the tests probe at chosen points or count through with CountPixels.
 * Drawing coordinates start at the bottom left, while picture rows count from the top, so a height
 * of 15 is row 85. The caching tests compare counters rather than colours.
 */
#include "engine/render/painter.h"

#include "engine/render/font.h"
#include "engine/render/frame.h"
#include "engine/render/render_test.h"
#include "engine/render/software_target.h"
#include "engine/render/threaded_target.h"

namespace fenwold {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr int kSide = 100;
constexpr Rect kWhole{{}, {kSide, kSide}};
// A red corner on the test square shows which way up a sprite is drawn.
const std::string kRedTopLeft = R"(<rect width="20" height="20" fill="#f00"/>)";

Picture Painted(const std::function<void(Painter&)>& paint, Color background = kBlack) {
    SoftwareTarget target(kSide, kSide);
    target.Clear(background);
    Painter painter(target);
    paint(painter);
    return std::move(target).ToPicture();
}

// Walks exactly kSide by kSide pixels, so it fits pictures made by Painted.
int CountPixels(const Picture& picture, const std::function<bool(Color)>& matches) {
    int count = 0;
    for (int i = 0; i < kSide * kSide; ++i) count += matches(picture.Pixel(i % kSide, i / kSide));
    return count;
}

using PainterTest = RenderTest;

TEST_F(PainterTest, BadArtIsRefusedByName) {
    EXPECT_THAT([] { Sprite::Load("nowhere"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("art/nowhere.svg")));
    for (const char* document : {"", "a plum", R"(<svg width="9" height="9"><rect wid)", "<svg></svg>"}) {
        EXPECT_THAT([&] { LoadSvg(document); }, ThrowsMessage<std::runtime_error>(HasSubstr("art/test_")))
            << document;
    }
    // The size must come from the viewBox. A search for "width" that also matched the end of
    // "stroke-width" would find 3.
    EXPECT_EQ(LoadSvg(R"(<svg stroke-width="3" viewBox="0 0 30 20"></svg>)").Size(), (Vec2{30, 20}));
}

TEST_F(PainterTest, SpritesAreUprightAndTakeMirrorTintAndFlash) {
    const Sprite sprite = Square(kRedTopLeft);
    auto with = [&](const Paint& paint) {
        return Painted([&](Painter& p) { p.DrawSprite(sprite, kWhole, paint); });
    };

    EXPECT_THAT(with({}).Pixel(0, 0), LooksLike(kRed));
    EXPECT_THAT(with({}).Pixel(99, 99), LooksLike(kWhite));
    // Scaling x by -1 and moving by 100 maps x to 100 - x, so the red corner goes from the left to
    // the right.
    EXPECT_THAT(with({Affine::From({kSide, 0}, 0, {-1, 1})}).Pixel(99, 0), LooksLike(kRed));
    // White times the tint is (0, 1, 1), and half of it over black gives (0, 0.5, 0.5).
    EXPECT_THAT(with({.tint = {0, 1, 1, 0.5f}}).Pixel(50, 50), LooksLike(Color{0, 0.5f, 0.5f}));
    // A flash of 0.5 takes the colour halfway to white, so red becomes (1, 0.5, 0.5).
    EXPECT_THAT(with({.flash = 0.5f}).Pixel(5, 5), LooksLike(Color{1, 0.5f, 0.5f}));
    // A scale that is zero or not finite must draw nothing and leave the black background.
    for (float scale : {0.0f, NAN, INFINITY}) {
        EXPECT_THAT(with({Affine::From({}, 0, {scale, 1})}).Pixel(0, 50), LooksLike(kBlack));
    }
}

TEST_F(PainterTest, ATurnedSpriteHasASmoothEdgeAndNoDarkFringe) {
    const Sprite sprite = Square();
    auto paint = [&](Painter& p) {
        p.DrawSprite(sprite, {{-30, -30}, {60, 60}}, {Affine::From({50, 50}, 20, {1, 1})});
    };

    const int edgePixels = CountPixels(Painted(paint), [](Color c) { return c.r > 0.1f && c.r < 0.9f; });
    // The outline is 4 * 60 = 240 pixels long. Hard edges would give almost no middle tones, and a
    // wide blur more than one per pixel of outline.
    EXPECT_GT(edgePixels, 80);
    EXPECT_LT(edgePixels, 240) << "the edge is blurred";
    // White on white must stay white; edge colours mixed with transparent black would show as a
    // dark fringe.
    EXPECT_EQ(CountPixels(Painted(paint, kWhite), [](Color c) { return c.r < 0.99f; }), 0);
}

TEST_F(PainterTest, SlicesKeepTheirCornersAndLeaveNoSeam) {
    // Borders of 50 on both sides use up the whole sprite of 100 and leave no middle part to
    // stretch.
    for (SpriteBorders borders : {SpriteBorders{30, 30, 30, 30}, {50, 50, 50, 50}}) {
        const Sprite sprite = Square(kRedTopLeft, borders);
        const Picture picture = Painted(
            [&](Painter& p) { p.DrawSliced(sprite, kWhole, 0.35f, {.tint = kWhite.WithAlpha(0.5f)}); });
        EXPECT_THAT(picture.Pixel(5, 5), LooksLike(Color{0.5f, 0, 0}));
        // The red corner of 20 is drawn at the scale 0.35, which makes 7 by 7 pixels, however
        // large the whole is.
        EXPECT_EQ(CountPixels(picture, [](Color c) { return c.g < 0.25f; }), 7 * 7);
        // Half-transparent paint reveals errors: pieces that overlap would be brighter than 0.5,
        // and a gap between them darker.
        EXPECT_EQ(CountPixels(picture, [](Color c) { return std::abs(c.r - 0.5f) > 0.02f; }), 0);
    }
}

TEST_F(PainterTest, LargeTilesLeaveNoGap) {
    constexpr float kTile = 400.4f;
    const Sprite sprite = Square();
    const Picture picture = Painted([&](Painter& p) {
        // The shared edge at 50.7 falls inside a pixel. Blending 0.7 and then 0.3 of white over
        // black would give only 0.79, a visible line.
        for (float x : {50.7f - kTile, 50.7f}) p.DrawSprite(sprite, {{x, 0}, {kTile, kTile}}, {});
    });
    EXPECT_EQ(CountPixels(picture, [](Color c) { return c != kWhite; }), 0);
}

TEST_F(PainterTest, FillsGrowFromTheirOwnSide) {
    using enum Fill::Method;
    const Sprite sprite = Square();
    // The quarters that show, clockwise from the top right.
    const std::pair<Fill, std::string> cases[] = {
        {{Horizontal, 0.5f}, "..##"}, {{Vertical, 0.5f}, ".##."}, {{Radial, 0}, "...."},
        {{Radial, 0.25f}, "#..."},    {{Radial, 0.5f}, "##.."},   {{Radial, 0.75f}, "###."},
    };
    // Horizontal fills grow from the left, vertical ones from the bottom, and radial ones
    // clockwise from the top.
    for (const auto& entry : cases) {
        const Picture picture = Painted([&](Painter& p) { p.DrawSprite(sprite, kWhole, {}, entry.first); });
        auto at = [&](int x, int y) { return picture.Pixel(x, y).r > 0.5f ? '#' : '.'; };
        EXPECT_EQ((std::string{at(75, 25), at(75, 75), at(25, 75), at(25, 25)}), entry.second);
    }
}

TEST_F(PainterTest, ClipsNestAndEnd) {
    const Picture picture = Painted([](Painter& p) {
        const Painter::Clip outer(p, {{}, {50, 50}}, {});
        {
            // The inner clip reaches beyond the outer one, so only their common part counts: x
            // from 40 to 50 and y from 30 to 50, or 10 by 20.
            const Painter::Clip inner(p, {{40, 30}, {50, 50}}, {});
            p.DrawRect(kWhole, {.tint = kRed});
        }
        // The inner clip has ended but the outer one still holds, so the bar of 100 by 10 is cut
        // to 50 by 10.
        p.DrawRect({{}, {kSide, 10}}, {.tint = kBlue});
    });
    EXPECT_EQ(CountPixels(picture, [](Color c) { return c == kRed; }), 10 * 20);
    EXPECT_EQ(CountPixels(picture, [](Color c) { return c == kBlue; }), 50 * 10);
}

TEST_F(PainterTest, TextStandsOnItsBaselineInsideItsOutline) {
    constexpr float kSize = 100;
    const Picture picture = Painted([](Painter& p) {
        p.DrawText("I", {50 - Font::Width("I", kSize) / 2, 15}, kSize, {kRed, kBlue, 0.1f}, {});
    });
    // The baseline is in row 85 and the letter reaches up by its cap height. The outline is 0.1 of
    // 100, so it adds 10 pixels: row 92 is still blue, and row 97 is black.
    const int top = RoundToInt(85 - Font::CapHeight(kSize));
    for (int y : {top + 2, 83}) EXPECT_THAT(picture.Pixel(50, y), LooksLike(kRed)) << y;
    for (int y : {top - 8, top - 3, 87, 92}) EXPECT_THAT(picture.Pixel(50, y), LooksLike(kBlue)) << y;
    for (int y : {top - 13, 97}) EXPECT_THAT(picture.Pixel(50, y), LooksLike(kBlack)) << y;
    for (int x : {36, 63}) EXPECT_THAT(picture.Pixel(x, 50), LooksLike(kBlue)) << x;
}

TEST_F(PainterTest, TextIsKernedAndSurvivesBrokenBytes) {
    // Kerning pulls the V under the A, so the pair is narrower than its two letters apart.
    EXPECT_LT(Font::Width("AV", 100), Font::Width("A", 100) + Font::Width("V", 100) - 1);
    EXPECT_NEAR(Font::Width("é", 100), Font::Width("e", 100), 1);
    // 0xFF is invalid alone, and 0xE2 0x82 is a cut-off sequence of three bytes. Each counts as
    // one "?".
    EXPECT_EQ(Font::Width("\xFF\xE2\x82", 100), Font::Width("??", 100));
}

TEST_F(PainterTest, PoppingInRasterisesLittleAndASteadyFrameNothing) {
    const Sprite sprite = Square();
    SoftwareTarget window(500, 500, true);
    auto frame = [&](float scale, int score) {
        Painter painter(window);
        painter.DrawSprite(sprite, kWhole, {Affine::From({}, 0, {scale, scale})});
        painter.DrawText(std::to_string(score), {0, 20}, 40, {.outlineWidth = 0.1f}, {});
    };

    const auto before = RenderCounters::svgRasterisations;
    // Grows the sprite through 60 different scales up to 4, then holds it there. At most 8
    // rasterisations are allowed, so one per scale would fail.
    for (int i = 1; i <= 70; ++i) frame(std::min(static_cast<float>(i) / 15, 4.0f), 0);
    EXPECT_LE(RenderCounters::svgRasterisations - before, 8);

    const auto settled = std::pair(RenderCounters::svgRasterisations, RenderCounters::glyphRenders);
    // So far only the digit 0 was drawn, yet the scores up to 19 may not render a glyph, so the
    // other digits must be ready by now.
    for (int i = 0; i < 20; ++i) frame(4, i);
    EXPECT_EQ(std::pair(RenderCounters::svgRasterisations, RenderCounters::glyphRenders), settled);
}

TEST_F(PainterTest, RastersLongUnusedMakeRoomButThoseOnShowStay) {
    const Sprite steady = Square();
    const Sprite resized = Square();
    // Draws one sprite at a fixed size and the other at the given one, and returns how many
    // rasterisations that took.
    auto rasterisationsAt = [&](int size) {
        const auto before = RenderCounters::svgRasterisations;
        Painted([&](Painter& p) {
            p.DrawSprite(steady, kWhole, {});
            p.DrawSprite(resized, {{}, {1000, static_cast<float>(size)}}, {});
        });
        return RenderCounters::svgRasterisations - before;
    };
    rasterisationsAt(1000);
    // Exactly one each time: the new size has to be made, while the steady sprite, in use
    // throughout, must not be made again.
    for (int size = 1001; size <= 1012; ++size) EXPECT_EQ(rasterisationsAt(size), 1);
    EXPECT_EQ(rasterisationsAt(1008), 0);
    // The size 1000 was used longest ago and has been dropped, while 1008 above was still there.
    EXPECT_EQ(rasterisationsAt(1000), 1);
}

TEST_F(PainterTest, ThreadsDrawTheSamePixels) {
    const Sprite sprite = Square(R"(<circle cx="50" cy="50" r="30" fill="#f00"/>)");
    const auto draw = [&](RenderTarget& target, float shift) {
        target.Clear(kBlue);
        Painter painter(target);
        // The shapes overlap and let each other show through, so drawing them in another order
        // would change the pixels.
        for (float angle = 0; angle < 90; angle += 13) {
            const Paint paint{Affine::From({100 + shift, angle * 2.1f}, angle, {1, 1}),
                              kGreen.WithAlpha(0.6f)};
            painter.DrawSprite(sprite, kWhole, paint);
            painter.DrawRect({{-60, 0}, {50, 0.8f + angle / 9}}, paint);
        }
    };

    // The last strip is a short one.
    constexpr int kSide = 250;
    SoftwareTarget alone(kSide, kSide), shared(kSide, kSide);
    ThreadedTarget threads(shared, 3);
    for (const float shift : {0.0f, 17.3f, 40.5f}) {
        draw(alone, shift);
        draw(threads, shift);
        // Must come before the comparison: until then the threads may still be drawing into
        // `shared`.
        threads.Finish();
        EXPECT_TRUE(std::equal(alone.Pixels(), alone.Pixels() + kSide * kSide, shared.Pixels())) << shift;
    }
}

TEST_F(PainterTest, PicturesCanBeDrawnAndSaved) {
    const Picture corner = Painted(
        [](Painter& p) {
            p.DrawRect({{0, 50}, {50, 50}}, {.tint = kRed});
        },
        kBlue);
    // Puts the picture at half size in the lower left quarter, rows 50 to 99. Its red upper left
    // part then covers rows 50 to 74, and blue lies below.
    const Picture small = Painted([&](Painter& p) { p.DrawPicture(corner, {{}, {50, 50}}, {}); });
    EXPECT_THAT(small.Pixel(10, 60), LooksLike(kRed));
    EXPECT_THAT(small.Pixel(10, 90), LooksLike(kBlue));

    corner.SavePng(DataPath("corner.png"));
    // The signature at the start and the IEND chunk, which closes a PNG, show that the file was
    // written to its end.
    EXPECT_THAT(Files::Read(DataPath("corner.png")),
                testing::AllOf(testing::StartsWith("\x89PNG"), HasSubstr("IEND")));
    EXPECT_THAT([&] { corner.SavePng(DataPath("no/corner.png")); },
                ThrowsMessage<std::runtime_error>(HasSubstr("no/corner.png")));
}

}  // namespace
}  // namespace fenwold
