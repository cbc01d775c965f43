/*
 * Draws sprites through a headless host and compares pixels, draw calls and log entries with
 * values worked out by hand. The flag picture, 20 pixels square with red above green, shows
 * orientation, tint and blending; a small sheet serves for trimmed frames. Textures and frames
 * come from shared caches, which two tests empty to show that sprites keep what they need.
 * Background loads are answered when the host steps.
 */
#include "drawingTest.h"

#include "core/files.h"
#include "render/renderer.h"
#include "render/spriteFrameCache.h"
#include "render/textureCache.h"

using namespace engine;

namespace {

// Pairs the values with the keys in order, so a short list leaves out the later keys: {2, 2}
// writes only x and y. There may be at most eight values, one for each key.
std::string frameEntry(std::string_view name, std::initializer_list<int> values)
{
    const char* keys[] = {"x", "y", "width", "height", "left", "top", "sourceWidth", "sourceHeight"};
    std::string entry = fmt::format("<key>{}</key><dict>", name);
    for (const char** key = keys; const int value : values)
        entry += fmt::format("<key>{}</key><integer>{}</integer>", *key++, value);
    return entry + "</dict>";
}

class Sprites : public DrawingTest {
protected:
    Sprites() { assets.writePicture("flag.png", halves(red, green)); }

    /// "red" is 8 x 6 pixels of a 40 x 30 picture, and has a green neighbour four pixels away.
    void writeSheet()
    {
        Image sheet = Image::blank(24, 10);
        for (std::ptrdiff_t row = 2; row < 8; ++row) {
            std::fill_n(sheet.pixels.begin() + row * 24 + 2, 8, red);
            std::fill_n(sheet.pixels.begin() + row * 24 + 14, 8, green);
        }
        assets.writePicture("sheet.png", sheet);
        // The frame "outside" starts at x 20 and is 8 wide, so it would end at 28 on a sheet of
        // 24; "partial" has no size. Both must be refused while "red" is accepted.
        assets.write("sheet.plist", R"(<?xml version="1.0"?><plist><dict><key>frames</key><dict>)" +
                                        frameEntry("red", {2, 2, 8, 6, 5, 4, 40, 30}) +
                                        frameEntry("outside", {20, 2, 8, 6, 0, 0, 8, 6}) +
                                        frameEntry("partial", {2, 2}) + "</dict></dict></plist>");
    }

    static Sprite* spriteOf(const Image& image, PixelFormat format = PixelFormat::Rgba8888)
    {
        return Sprite::createWithTexture(makeRef<Texture>(image, format).get());
    }
};

} // namespace

TEST_F(Sprites, StandUprightTurnClockwiseAndOutliveTheCache)
{
    add(Sprite::create("flag.png"), {50, 50});
    add(Sprite::create("flag.png"), {150, 50})->setRotation(90);
    // Emptied before anything is drawn, so the sprites' own references have to keep the picture.
    // The quarter turn brings the red top to the right.
    textures().clear();
    expectPixels(
        {{{50, 55}, red}, {{50, 45}, green}, {{155, 50}, red}, {{145, 50}, green}, {{61, 50}, black}});
}

TEST_F(Sprites, BlendTheirTintOpacityAndAlphaOverWhatIsBehind)
{
    // The lower half is white but fully transparent, and must not whiten the blue behind it.
    assets.writePicture("glass.png", halves(red.withAlpha(128), white.withAlpha(0)));
    add(ColourLayer::create(blue));
    add(Sprite::create("glass.png"), {50, 50});
    add(Sprite::create("flag.png"), {100, 50})->setOpacity(128);
    add(Sprite::create("flag.png"), {150, 50})->setColour({100, 0, 255});
    add(Sprite::create("flag.png"), {200, 50})->setBlend(blends::additive);
    Sprite* straight = add(Sprite::create("flag.png"), {250, 50});
    straight->setBlend(blends::straight);
    straight->setOpacity(128);

    // Red at opacity 128 over blue gives 128 red and leaves 127 blue. A tint multiplies, so {100,
    // 0, 255} on red gives {100, 0, 0}.
    expectPixels({{{50, 55}, {128, 0, 127}},
                  {{50, 45}, blue},
                  {{100, 55}, {128, 0, 127}},
                  {{150, 55}, {100, 0, 0}},
                  {{200, 55}, {255, 0, 255}},
                  {{250, 55}, {128, 0, 127}}});
    // Source-alpha factors used for the alpha channel too would give 128 * 128 / 255 + 127, about
    // 191, so alpha needs factors of its own to stay at 255.
    EXPECT_EQ(host.pixel({250, 55}).a, 255);
}

TEST_F(Sprites, KeepTheirTintInOneDrawCallWithUntintedOnes)
{
    // Untinted on either side, so that neither the first nor the last quad decides for the batch.
    add(Sprite::create("flag.png"), {50, 50});
    add(Sprite::create("flag.png"), {100, 50})->setColour({100, 0, 255});
    add(Sprite::create("flag.png"), {150, 50});

    expectPixels({{{50, 55}, red}, {{100, 55}, {100, 0, 0}}, {{100, 45}, black}, {{150, 55}, red}});
    EXPECT_EQ(stage().renderer().drawCalls(), 1);
}

TEST_F(Sprites, ShareDrawCallsAndCostNoneWhenUnseen)
{
    constexpr int moreThanOneBatch = 17000;
    // Each of these sprites spans -19 to 1, so it touches the screen and cannot be skipped.
    for (int i = 0; i < moreThanOneBatch; ++i)
        add(Sprite::create("flag.png"), {-9, -9});
    // Neither this block, out of view, nor the transparent layer may interrupt the run of flags,
    // or there would be more than two draw calls.
    add(block(white, {{500, 0}, {10, 10}}));
    add(ColourLayer::create(white.withAlpha(0)));
    add(Sprite::create("flag.png"), {50, 50});

    expectPixels({{{50, 55}, red}});
    EXPECT_EQ(stage().renderer().drawCalls(), 2);
}

TEST_F(Sprites, FramesKeepTheirUntrimmedPlaceAndSheetsCanBeAddedAgain)
{
    writeSheet();
    spriteFrames().addSheet("sheet.plist");
    Sprite* sprite = add(Sprite::createWithFrameName("red"), {120, 115});
    spriteFrames().clear();
    textures().clear();
    EXPECT_EQ(sprite->contentSize(), (Size{40, 30}));
    // The untrimmed 40 x 30 picture has its top left corner at (100, 130). The frame lies 5 to the
    // right and 4 down, so its top is at 126 and its bottom, 6 lower, at 120.
    EXPECT_EQ(ink(), (Rect{{105, 120}, {8, 6}}));
    EXPECT_EQ(spriteFrames().find("red"), nullptr);

    // Clearing must also forget that the sheet was added, or this call would bring nothing back.
    spriteFrames().addSheet("sheet.plist");
    EXPECT_NE(spriteFrames().find("red"), nullptr);
    for (const char* damaged : {"outside", "partial"}) {
        EXPECT_EQ(spriteFrames().find(damaged), nullptr);
        EXPECT_TRUE(host.log.contains(damaged));
    }
}

TEST_F(Sprites, AShrunkFrameNeitherBleedsNorShimmersAsItMoves)
{
    writeSheet();
    spriteFrames().addSheet("sheet.plist");
    Sprite* sprite = add(Sprite::createWithFrameName("red"));
    sprite->setScaleX(0.5F);

    // A pixel that the edge creeps over must fade, not flip.
    int last = 255;
    // The right edge lies at x - 3.5 and moves from 101 to 99.5, crossing the watched pixel in ten
    // steps. An even fade loses about 26 a step, so a change of more than 60 is a jump.
    for (int tenths = 0; tenths <= 15; ++tenths) {
        const float x = 104.5F - 0.1F * static_cast<float>(tenths);
        sprite->setPosition({x, 115});
        const Colour pixel = host.pixel({100.5F, 123});
        EXPECT_LE(std::abs(pixel.r - last), 60) << x;
        EXPECT_EQ(pixel.g, 0);
        last = pixel.r;
    }
    EXPECT_EQ(last, 0);
}

TEST_F(Sprites, MissingAndDamagedFilesAreNamedAndGiveNull)
{
    assets.write("empty.png", "");
    assets.write("text.png", "not a picture");
    assets.writePicture("cut.png", halves(red, green));
    // Sixty bytes keep the PNG signature and header, 33 bytes together, so the loss shows only
    // further on.
    std::filesystem::resize_file(assets.path() / "cut.png", 60);
    assets.writePicture("wide.png", Image::blank(Image::longestSide + 1, 1));
    assets.writePicture("bent.png", halves(red, green));
    std::string bent = *files().read("bent.png");
    // The closing chunk takes 12 bytes and the checksum before it 4, so the byte 20 from the end
    // is still data.
    bent[bent.size() - 20] ^= 0x40; // In the last picture data, under its checksum.
    assets.write("bent.png", bent);
    const std::array pictures{"missing.png", "empty.png", "text.png", "cut.png", "wide.png", "bent.png"};
    for (const char* file : pictures) {
        EXPECT_EQ(Sprite::create(file), nullptr) << file;
        EXPECT_TRUE(host.log.contains(file)) << file;
    }
    // Asked for again, at once or in the background, each is neither read nor named again.
    host.log.clear();
    int answers = 0;
    for (const char* file : pictures) {
        EXPECT_EQ(Sprite::create(file), nullptr) << file;
        textures().loadAsync(file, [&answers](Texture* texture) { answers += texture == nullptr; });
    }
    host.step();
    // A remembered failure must still answer its callback, or the caller would wait for ever.
    EXPECT_EQ(answers, std::ssize(pictures));
    EXPECT_THAT(host.log.problems(), testing::IsEmpty());

    assets.write("cut.plist", "<plist><dict><key>fra");
    assets.write("bare.plist", R"(<?xml version="1.0"?><plist><dict></dict></plist>)");
    for (const char* file : {"missing.plist", "cut.plist", "bare.plist"}) {
        spriteFrames().addSheet(file);
        EXPECT_TRUE(host.log.contains(file)) << file;
    }
    EXPECT_EQ(Sprite::createWithFrameName("nowhere"), nullptr);
    EXPECT_TRUE(host.log.contains("nowhere"));
}

TEST_F(Sprites, BackgroundLoadsAlwaysCompleteLaterInTheFormatOfTheCall)
{
    std::vector<Texture*> loaded;
    const auto record = [&](Texture* texture) { loaded.push_back(texture); };
    // The format in force at the call counts: by the time these loads complete, the default is
    // already another.
    textures().setDefaultFormat(PixelFormat::Rgba4444);
    for (const char* file : {"flag.png", "missing.png", "flag.png"})
        textures().loadAsync(file, record);
    textures().setDefaultFormat(PixelFormat::Rgba8888);
    EXPECT_TRUE(loaded.empty());
    host.step();
    // The texture is already there, yet the callback must wait for the next step like the others,
    // so the count stays at 3.
    textures().loadAsync("flag.png", record);
    EXPECT_EQ(loaded.size(), 3U);
    host.step();

    Texture* flag = textures().load("flag.png").get();
    EXPECT_THAT(loaded, testing::ElementsAre(flag, nullptr, flag, flag));
    EXPECT_EQ(flag->format(), PixelFormat::Rgba4444);
}

TEST_F(Sprites, SixteenBitsMipmapsAndRepeatsAreHonoured)
{
    // In four bits 110 is 6 of 15, which comes back as 6 * 17 = 102. The transparent half matters,
    // as an opaque picture is stored differently.
    add(spriteOf(halves({110, 110, 110}, {0, 0, 0, 0}), PixelFormat::Rgba4444), {50, 50});
    add(spriteOf(halves({4, 110, 251}, red), PixelFormat::Rgba4444), {100, 50});

    // Plain filtering would hit only the black rows. In 16 bits, a quarter of white is 4 of 15.
    Image stripes = halves(black, black, 96);
    for (std::ptrdiff_t row = 0; row < 96; row += 4)
        std::fill_n(stripes.pixels.begin() + row * 96, 96, white);
    // Mipmaps built later at x 150, and with the texture at x 190.
    for (const auto& [format, y] :
         {std::pair(PixelFormat::Rgba8888, 50), std::pair(PixelFormat::Rgba4444, 150)}) {
        Sprite* shrunk = add(spriteOf(stripes, format), {150, static_cast<float>(y)});
        shrunk->setScale(0.125F);
        shrunk->texture()->generateMipmaps();
        Sprite* madeShrunk = add(Sprite::createWithTexture(makeRef<Texture>(stripes, format, true).get()),
                                 {190, static_cast<float>(y)});
        madeShrunk->setScale(0.125F);
    }

    const Ref<Texture> tile = textures().load("flag.png");
    tile->setRepeating(true);
    add(Sprite::createWithTexture(tile.get(), {{}, {60, 60}}), {230, 30});

    expectPixels({{{50, 55}, {102, 102, 102}},
                  {{150, 50}, {64, 64, 64}},
                  {{150, 150}, {68, 68, 68}},
                  {{190, 50}, {64, 64, 64}},
                  {{190, 150}, {68, 68, 68}},
                  {{255, 15}, red},
                  {{255, 5}, green}});
    // With five, six and five bits, 4 becomes 0, 110 becomes 27 of 63, or 109, and 251 becomes 31
    // of 31, or 255.
    EXPECT_EQ(host.pixel({100, 55}), (Colour{0, 109, 255}));
}

TEST_F(Sprites, TallPicturesReachTheDriverWholeBandByBand)
{
    // Three colours of 2,048 rows each. A picture goes over and comes back in bands of fewer pixels, which
    // for this width end in the middle of a colour, on an odd row, and leave a short band at the bottom.
    constexpr int side = 33;
    constexpr int third = 2048;
    Image opaque = Image::blank(side, 3 * third);
    for (const auto& [index, colour] : {std::pair(0, red), std::pair(1, green), std::pair(2, blue)})
        std::fill_n(opaque.pixels.begin() + std::ptrdiff_t{index} * third * side, third * side, colour);
    // In 16 bits an opaque picture takes another format.
    Image clear = opaque;
    clear.pixels.back() = white.withAlpha(0);

    struct Way {
        float x;
        const Image& picture;
        PixelFormat format;
        bool madeWithMipmaps;
        bool mipmappedLater;
    };
    for (const Way way : {Way{50, clear, PixelFormat::Rgba4444, false, false},
                          Way{150, clear, PixelFormat::Rgba8888, true, false},
                          Way{250, clear, PixelFormat::Rgba4444, false, true},
                          Way{350, opaque, PixelFormat::Rgba4444, true, false}}) {
        const auto texture = makeRef<Texture>(way.picture, way.format, way.madeWithMipmaps);
        if (way.mipmappedLater)
            texture->generateMipmaps();
        add(Sprite::createWithTexture(texture.get()), {way.x, 150})->setScale(1, 1.0F / 32);
    }

    // At 1/32 the 6,144 rows take 192 pixels, from y 54 to 246, 64 for each colour. The outer
    // points lie 2 pixels from the ends, where a lost band would show.
    for (const float x : {50.0F, 150.0F, 250.0F, 350.0F})
        expectPixels({{{x, 244}, red}, {{x, 214}, red}, {{x, 150}, green}, {{x, 86}, blue}, {{x, 56}, blue}});
}

TEST_F(Sprites, ThatShareAProgramKeepTheirOwnUniforms)
{
    const Ref<Program> program = Program::create("mix", R"(
        precision mediump float;
        varying vec2 v_texCoord;
        uniform sampler2D u_texture;
        uniform mat3 u_mix;
        uniform float u_gain;
        void main() { gl_FragColor = vec4(u_mix * texture2D(u_texture, v_texCoord).rgb * u_gain, 1.0); })");
    const auto addMixed = [&](Vec2 position, std::array<float, 9> mix, float gain) {
        const auto state = makeRef<ProgramState>(program);
        state->setUniform("u_gain", gain);
        // The callback is used when the sprite is drawn, after addMixed has returned, so it holds
        // its own copy of the matrix.
        state->setUniformCallback("u_mix",
                                  [mix](Program& used, int location) { used.setMatrix3(location, mix); });
        add(Sprite::create("flag.png"), position)->setProgramState(state);
    };
    // GLSL matrices are stored by columns, so the first three numbers are what red turns into; the
    // remaining six are zero.
    addMixed({50, 50}, {0, 0, 1}, 1);
    addMixed({100, 50}, {0, 1, 0}, 0.5F);

    // A program that fails to compile must still accept uniforms and leave its sprite drawn in the
    // usual way.
    const auto faulty = makeRef<ProgramState>(Program::create("broken", "void main() { oops }"));
    faulty->setUniform("u_gain", 1);
    add(Sprite::create("flag.png"), {150, 50})->setProgramState(faulty);

    expectPixels({{{50, 55}, blue}, {{100, 55}, {0, 128, 0}}, {{150, 55}, red}});
    EXPECT_TRUE(host.log.contains("broken"));
}

TEST(Texture, MayOutliveItsViewWithoutHarmingTheNext)
{
    const Image image{1, 1, {green}};
    Ref<Texture> survivor;
    {
        const support::HeadlessHost first;
        survivor = makeRef<Texture>(image, PixelFormat::Rgba8888);
    }
    support::HeadlessHost second;
    Scene& scene = second.show();
    Sprite* sprite = Sprite::createWithTexture(makeRef<Texture>(image, PixelFormat::Rgba8888).get());
    sprite->setScale(100);
    scene.addChild(sprite);
    // Released while the second host is in use, whose driver may have given the new texture the
    // same number; deleting by that number would take the green away.
    survivor = nullptr;
    EXPECT_EQ(second.pixel({10, 10}), green);
}
