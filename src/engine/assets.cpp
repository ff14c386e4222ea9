#include "engine/assets.h"

#include <malloc.h>
#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/error.h"
#include "engine/log.h"
#include "engine/render/bitmap_ops.h"

namespace lantern::engine {
namespace {

// Level 0 is the picture itself, and each further one is half the one before.
constexpr int kLevelCount = 4;
// Linear filtering stays smooth down to this scale. It lies well away from the scales of the common window sizes, so a
// picture that breathes does not flicker between two levels.
constexpr float kSmallestSmoothScale = 0.59f;

constexpr double kKeepUnusedSeconds = 10;
// Textures up to this size are kept for good: they weigh little, and come by the hundred when a screen opens.
constexpr int kSmallTexturePixels = 256 * 256;

constexpr std::size_t kMaxSheetPositions = 1000;

// A decoded picture weighs megabytes. Once the first of them is freed, the C library would serve the later ones from
// its heap, where the holes they leave are seldom given back, and the game would keep growing from one screen to the
// next. Blocks above this size are always mapped apart, and returned to the system when freed.
constexpr int kLargestHeapBlock = 256 * 1024;

// For the log: whether a file that cannot be read is there at all.
std::string_view FaultOf(const std::string& file) {
  std::error_code unknown;
  return std::filesystem::exists(file, unknown) ? "Broken" : "Missing";
}

int LevelFor(float scale) {
  int level = 0;
  for (; level + 1 < kLevelCount && scale < kSmallestSmoothScale; scale *= 2) ++level;
  return level;
}

}  // namespace

struct Assets::Picture {
  struct Level {
    std::shared_ptr<Texture> texture;
    double lastUsed = 0;
  };

  bool examined = false;
  PixelSize size{0, 0};  // Zero when missing.
  std::array<Level, kLevelCount> levels;
};

Assets::Assets(std::string folder, bool loadPixels) : folder_(std::move(folder)), loadPixels_(loadPixels) {
#ifdef M_MMAP_THRESHOLD
  if (loadPixels_) mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock);
#endif
}

Assets::~Assets() = default;

std::string Assets::PathOf(std::string_view relative) const { return fmt::format("{}/{}", folder_, relative); }

std::string Assets::PictureFile(Sprite sprite) const { return fmt::format("{}/art/{}.png", folder_, sprite.Name()); }

std::string Assets::ReadText(std::string_view relative) const {
  const std::string file = PathOf(relative);
  std::ifstream stream(file, std::ios::binary);
  if (!stream) throw StartError(fmt::format("Cannot read {}: {}", file, std::strerror(errno)));
  std::ostringstream text;
  text << stream.rdbuf();
  return text.str();
}

std::vector<Sprite> Assets::Sheet(std::string_view folder) const {
  std::vector<Sprite> sheet;
  std::error_code missing;
  for (const auto& entry : std::filesystem::directory_iterator(fmt::format("{}/art/{}", folder_, folder), missing)) {
    const std::string name = entry.path().stem().string();
    std::size_t position = 0;
    const bool numbered = std::from_chars(name.data(), name.data() + name.size(), position).ec == std::errc();
    if (!numbered || position >= kMaxSheetPositions || entry.path().extension() != ".png") continue;
    sheet.resize(std::max(sheet.size(), position + 1));
    sheet[position] = fmt::format("{}/{}", folder, name);
  }
  return sheet;
}

Vec2 Assets::SizeOf(Sprite sprite) { return Lookup(sprite).size; }

Assets::Picture& Assets::Lookup(Sprite sprite) {
  if (sprite.Id() >= pictures_.size()) pictures_.resize(sprite.Id() + 1);
  Picture& picture = pictures_[sprite.Id()];
  if (sprite && !std::exchange(picture.examined, true)) {
    const std::optional<PixelSize> size = ReadPngSize(PictureFile(sprite));
    if (!size) LogWarning("{} picture: {}", FaultOf(PictureFile(sprite)), PictureFile(sprite));
    picture.size = size.value_or(PixelSize(0));
  }
  return picture;
}

std::shared_ptr<Texture> Assets::TextureOf(Sprite sprite, float scale) {
  Picture& picture = Lookup(sprite);
  if (picture.size.x == 0) return nullptr;
  const int level = LevelFor(scale);
  if (!picture.levels[level].texture) Load(sprite, picture, level);
  picture.levels[level].lastUsed = now_;
  return picture.levels[level].texture;
}

// Makes all the halved levels at once, so that a picture that grows on screen is not decoded again for each.
void Assets::Load(Sprite sprite, Picture& picture, int level) {
  if (!loadPixels_) {
    picture.levels[level].texture = std::make_shared<Texture>(picture.size);
    return;
  }
  std::optional<Bitmap> bitmap = ReadPng(PictureFile(sprite));
  if (!bitmap) {
    LogWarning("Broken picture: {}", PictureFile(sprite));
    picture.size = {0, 0};
    return;
  }
  const bool opaque = IsOpaque(*bitmap);
  for (int i = 0; i < kLevelCount; ++i) {
    Bitmap current = std::exchange(*bitmap, Halved(*bitmap));
    if (picture.levels[i].texture || (i == 0 && level != 0)) continue;
    if (!opaque) BleedEdges(current);
    picture.levels[i] = {std::make_shared<Texture>(std::move(current), opaque), now_};
  }
}

void Assets::ReleaseUnused(double now) {
  now_ = now;
  for (Picture& picture : pictures_) {
    for (Picture::Level& level : picture.levels) {
      if (!level.texture || now - level.lastUsed < kKeepUnusedSeconds) continue;
      if (level.texture->Size().x * level.texture->Size().y > kSmallTexturePixels) level.texture.reset();
    }
  }
}

}  // namespace lantern::engine
