/*
 * Tests BMP decoding and 24-bit encoding, smooth scaling, and clipped box filling and picture
 * drawing. Test bitmaps are built from fixture::BmpSpec layouts by fixture::MakeBmp, decoded
 * through the local Decode helper, and compared pixel by pixel with the top row first. The refusal
 * test starts from one good bitmap and patches a single header field at its offset, so each case
 * breaks exactly one rule. The scaling tests cover averaging, interpolation, same size, plain
 * colours and very large sums. The clipping tests push boxes and patches past every edge of the
 * target.
 */
#include "platform/image.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "bmp_fixture.h"

namespace {

using platform::Colour;
using platform::Image;

// Colours are red, green, blue; the fixture's packed pixel values read as 0xRRGGBB, so 0x0000FF
// decodes to kBlue and 0x123456 to {0x12, 0x34, 0x56}.
constexpr Colour kRed{255, 0, 0};
constexpr Colour kGreen{0, 255, 0};
constexpr Colour kBlue{0, 0, 255};
constexpr Colour kWhite{255, 255, 255};
constexpr Colour kBlack{0, 0, 0};

// A refused bitmap yields an empty vector, which cannot equal any expected non-empty pixel list.
std::vector<Colour> Decode(const std::vector<std::uint8_t>& bytes) {
  const auto image = platform::DecodeBmp(bytes.data(), bytes.size());
  return image ? image->pixels : std::vector<Colour>{};
}

// Stored rows are bottom-up unless the height is negative; the decoded image is top row first.
TEST(DecodeBmp, MapsEveryKindToTheRightPixels) {
  // The layout's pixels are given in stored row order and hold palette indices when bits are 8, 4
  // or 1.
  struct Case {
    const char* what;
    fixture::BmpSpec layout;
    std::vector<Colour> expected;
  };
  // Traced: in the first case the stored rows are {blue, green, red} then {white, black, red}, and
  // since storage is bottom-up the second stored row comes out first. Three 24-bit pixels take 9
  // bytes, padded to 12. Three 4-bit indices end in the middle of a byte, and nine 1-bit ones
  // spill into a second byte, so the decoder must stop inside the byte and skip the padding.
  const std::vector<Case> cases = {
      {"24 bit, rows padded",
       {3, 2, 24, {}, {0x0000FF, 0x00FF00, 0xFF0000, 0xFFFFFF, 0, 0xFF0000}},
       {kWhite, kBlack, kRed, kBlue, kGreen, kRed}},
      {"24 bit top-down", {1, -2, 24, {}, {0xFF0000, 0x0000FF}}, {kRed, kBlue}},
      {"32 bit", {2, 1, 32, {}, {0x00FF00, 0xFFFFFF}}, {kGreen, kWhite}},
      {"8 bit palette", {3, 1, 8, {kRed, kGreen, kBlue}, {2, 0, 1}}, {kBlue, kRed, kGreen}},
      {"4 bit palette, odd width",
       {3, 2, 4, {kBlack, kWhite, kRed}, {1, 2, 0, 2, 2, 1}},
       {kRed, kRed, kWhite, kWhite, kRed, kBlack}},
      {"1 bit, nine columns cross a byte",
       {9, 1, 1, {kBlack, kWhite}, {1, 0, 0, 0, 0, 0, 0, 1, 1}},
       {kWhite, kBlack, kBlack, kBlack, kBlack, kBlack, kBlack, kWhite, kWhite}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Decode(fixture::MakeBmp(c.layout)), c.expected) << c.what;
  }
}

TEST(DecodeBmp, RefusesDamagedHeadersAndCutData) {
  // 4 by 3 at 8 bits gives 4-byte rows with no padding. Every index is 1 into a two-colour
  // palette, which leaves index 7 free to point past it.
  const fixture::BmpSpec good{4, 3, 8, {kRed, kGreen}, std::vector<std::uint32_t>(12, 1)};
  const auto bytes = fixture::MakeBmp(good);
  // Checks that the unpatched bitmap decodes, so each refusal below comes from its one changed
  // field.
  ASSERT_EQ(Decode(bytes).size(), 12u);

  // Writes value little-endian over width bytes; for example damaged(26, 2, 2) puts 0x02 0x00 in
  // the 16-bit planes field.
  auto damaged = [&](std::size_t at, std::uint32_t value, int width = 4) {
    auto copy = bytes;
    for (int i = 0; i < width; ++i)
      copy[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
    return copy;
  };
  // Offsets follow the standard header: 0 signature, 2 file size, 10 pixel offset, 14 info header
  // size, 18 width, 22 height, 26 planes, 28 bits, 30 compression, 46 colours used. A height of
  // 0x80000000 cannot be negated to mark top-down rows.
  const std::pair<const char*, std::vector<std::uint8_t>> cases[] = {
      {"no signature", damaged(0, 'X', 1)},
      {"file size beyond the data", damaged(2, static_cast<std::uint32_t>(bytes.size()) + 1)},
      {"pixels beyond the data", damaged(10, static_cast<std::uint32_t>(bytes.size()) - 4)},
      {"pixel offset inside the palette", damaged(10, 54)},
      {"info header too small", damaged(14, 12)},
      {"info header beyond the data", damaged(14, 0x7FFFFFFF)},
      {"zero width", damaged(18, 0)},
      {"negative width", damaged(18, 0xFFFFFFFF)},
      {"zero height", damaged(22, 0)},
      {"height of the smallest int", damaged(22, 0x80000000)},
      {"huge picture", damaged(18, 100000)},
      {"two planes", damaged(26, 2, 2)},
      {"16 bits", damaged(28, 16, 2)},
      {"compressed", damaged(30, 1)},
      {"more colours than the bits allow", damaged(46, 257)},
      {"index past the palette",
       [&] {
         auto copy = bytes;
         copy.back() = 7;
         return copy;
       }()},
      {"cut in the middle of the pixels",
       std::vector<std::uint8_t>(bytes.begin(), bytes.end() - 1)},
      {"cut in the header", std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 30)},
      {"empty", {}},
  };
  for (const auto& [what, data] : cases) {
    EXPECT_FALSE(platform::DecodeBmp(data.data(), data.size()).has_value()) << what;
  }
  // A null buffer is refused even when a non-zero size is given.
  EXPECT_FALSE(platform::DecodeBmp(nullptr, 100).has_value());
}

TEST(DecodeBmp, AFileSizeOfZeroIsAccepted) {
  auto bytes = fixture::MakeBmp({1, 1, 24, {}, {0x123456}});
  // Zeroing the file-size field must not lead to a refusal, although a size one past the data
  // does.
  bytes[2] = bytes[3] = bytes[4] = bytes[5] = 0;
  EXPECT_EQ(Decode(bytes), (std::vector<Colour>{{0x12, 0x34, 0x56}}));
}

TEST(EncodeBmp24, WritesABitmapThatDecodesToTheSameImage) {
  Image image = *platform::MakeImage(3, 2, kBlack);
  image.At(0, 0) = kRed;
  image.At(2, 1) = Colour{1, 2, 3};
  const auto bytes = platform::EncodeBmp24(image);
  // 54 header bytes plus two rows; bytes[28] is the low byte of the bits-per-pixel field.
  EXPECT_EQ(bytes.size(), 54u + 2 * 12) << "rows of 9 bytes padded to 12";
  EXPECT_EQ(bytes[28], 24);
  EXPECT_EQ(Decode(bytes), image.pixels);
  EXPECT_TRUE(platform::EncodeBmp24(Image{}).empty());
}

TEST(ScaleSmooth, AveragesWhenShrinkingAndInterpolatesWhenEnlarging) {
  Image checker = *platform::MakeImage(2, 2, kBlack);
  checker.At(0, 0) = kWhite;
  checker.At(1, 1) = kWhite;
  // Two white and two black pixels average to 127.5 per channel, which rounds to 128.
  EXPECT_EQ(platform::ScaleSmooth(checker, 1, 1)->pixels, (std::vector<Colour>{{128, 128, 128}}));

  Image ramp = *platform::MakeImage(2, 1, kBlack);
  ramp.At(1, 0) = Colour{200, 100, 0};
  // Pixel centres of the target at 0.125, 0.375, 0.625, 0.875 of the way: the outer ones
  // stay at the edge colours, the inner ones lie between.
  EXPECT_EQ(platform::ScaleSmooth(ramp, 4, 1)->pixels,
            (std::vector<Colour>{kBlack, {50, 25, 0}, {150, 75, 0}, {200, 100, 0}}));

  Image three = *platform::MakeImage(3, 1, kBlack);
  three.At(0, 0) = Colour{90, 0, 0};
  // Traced: the first target pixel covers source 0 fully and half of source 1, giving (90·1 +
  // 0·0.5)/1.5 = 60 red and 45/1.5 = 30 green.
  three.At(1, 0) = Colour{0, 90, 0};
  // 3 to 2: each target pixel covers one and a half source pixels.
  EXPECT_EQ(platform::ScaleSmooth(three, 2, 1)->pixels,
            (std::vector<Colour>{{60, 30, 0}, {0, 30, 0}}));
}

TEST(ScaleSmooth, KeepsAnImageOfTheSameSizeAndAPlainColour) {
  Image image = *platform::MakeImage(5, 4, Colour{10, 20, 30});
  image.At(3, 2) = kRed;
  EXPECT_EQ(platform::ScaleSmooth(image, 5, 4)->pixels, image.pixels);
  const Image plain = *platform::MakeImage(110, 300, Colour{7, 77, 177});
  // A plain colour must come out exactly plain whether shrunk, enlarged by uneven factors or taken
  // down to 1 by 1, so rounding must not drift.
  for (const auto& [width, height] : {std::pair{128, 350}, {40, 100}, {1, 1}, {333, 999}}) {
    const auto scaled = platform::ScaleSmooth(plain, width, height);
    ASSERT_TRUE(scaled.has_value());
    EXPECT_EQ(scaled->pixels,
              std::vector<Colour>(static_cast<std::size_t>(width) * height, Colour{7, 77, 177}));
  }
}

// So wide a source that a channel's sum outgrows 32 bits before it is divided: the result is
// still the exact average, rounded.
TEST(ScaleSmooth, AveragesExactlyWhereTheSumsPass32Bits) {
  Image wide;
  wide.width = 9000000;
  wide.height = 1;
  wide.pixels.assign(9000000, kBlack);
  std::fill(wide.pixels.begin(), wide.pixels.begin() + 4500000, kWhite);
  // Each of the three targets covers 3,000,000 source pixels; the middle one gets 1,500,000 white
  // and 1,500,000 black, so it averages 127.5 and rounds to 128.
  EXPECT_EQ(platform::ScaleSmooth(wide, 3, 1)->pixels,
            (std::vector<Colour>{kWhite, {128, 128, 128}, kBlack}));
}

TEST(ScaleSmooth, RefusesEmptySourcesAndImpossibleSizes) {
  const Image image = *platform::MakeImage(4, 4);
  EXPECT_FALSE(platform::ScaleSmooth(Image{}, 4, 4).has_value());
  EXPECT_FALSE(platform::ScaleSmooth(image, 0, 4).has_value());
  EXPECT_FALSE(platform::ScaleSmooth(image, 4, -1).has_value());
  // A target width of 100000 is refused, just as zero and negative sizes are.
  EXPECT_FALSE(platform::ScaleSmooth(image, 100000, 4).has_value());
}

TEST(FillBoxAndDrawImage, ClipToTheTarget) {
  Image image = *platform::MakeImage(3, 3, kBlack);
  // The box spans x 2 to 101 and y −5 to 0, so after clipping only pixel (2, 0) turns red.
  platform::FillBox(image, 2, -5, 100, 6, kRed);
  EXPECT_EQ(image.pixels, (std::vector<Colour>{kBlack, kBlack, kRed, kBlack, kBlack, kBlack, kBlack,
                                               kBlack, kBlack}));
  const Image patch = *platform::MakeImage(2, 2, kBlue);
  // The 2 by 2 patch at (−1, 2) keeps only its overlap with column 0, row 2.
  platform::DrawImage(image, patch, -1, 2);
  EXPECT_EQ(image.At(0, 2), kBlue);
  EXPECT_EQ(image.At(1, 2), kBlack);
  platform::DrawImage(image, patch, 1000, 1000);
  // x plus width is exactly 0 here, so the box ends before column 0 and nothing may be filled.
  platform::FillBox(image, -2147483647, -2147483647, 2147483647, 2147483647, kGreen);
  EXPECT_EQ(image.At(2, 2), kBlack);
  EXPECT_FALSE(platform::MakeImage(0, 1).has_value());
}

}  // namespace
