#include "engine/assets.h"

#include <malloc.h>
#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>
#include <unordered_map>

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
// Textures up to this size, once drawn, are kept much longer: they weigh little, and come by the hundred when a screen
// opens. Kept for good, they would add up over long play. The copies made beside one asked for go after the shorter
// while unless they are drawn.
constexpr int kSmallTexturePixels = 256 * 256;
constexpr double kKeepUnusedSmallSeconds = 120;

constexpr std::size_t kMaxSheetPositions = 1000;

// A frame decodes pictures up to the size of a card itself, for this long, and leaves the rest to the decoding threads.
constexpr int kLargestPictureDecodedInFrame = 512 * 512;
constexpr double kDecodingSecondsPerFrame = 0.003;
constexpr int kDecodingThreads = 2;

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

// A header may claim any size.
std::int64_t PixelCount(PixelSize size) { return static_cast<std::int64_t>(size.x) * size.y; }

double SecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

// A picture and its halved copies, ready to become textures.
struct Assets::Decoded {
  std::array<Bitmap, kLevelCount> levels;  // Level 0 is left empty unless it is asked for.
  std::array<Rect, kLevelCount> opaqueAreas;
  bool opaque = false;
  bool broken = true;
};

Assets::Decoded Assets::Decode(const std::string& file, bool full) {
  std::optional<Bitmap> bitmap = ReadPng(file);
  if (!bitmap) return {};
  Decoded decoded{.opaque = IsOpaque(*bitmap), .broken = false};
  decoded.levels[0] = std::move(*bitmap);
  for (int i = 1; i < kLevelCount; ++i) decoded.levels[i] = Halved(decoded.levels[i - 1]);
  if (!full) decoded.levels[0] = {};
  for (int i = 0; i < kLevelCount; ++i) {
    if (decoded.levels[i].pixels.empty()) continue;
    decoded.opaqueAreas[i] = decoded.opaque ? Rect{{0, 0}, {1, 1}} : OpaqueArea(decoded.levels[i]);
  }
  if (!decoded.opaque) {
    for (Bitmap& level : decoded.levels) BleedEdges(level);
  }
  return decoded;
}

// Threads that decode the pictures asked for, oldest first, and keep what they made until the main thread takes it.
class Assets::Decoder {
 public:
  Decoder() {
    for (int i = 0; i < kDecodingThreads; ++i) threads_.emplace_back([this] { Work(); });
  }

  // Finishes the pictures in hand and drops the rest.
  ~Decoder() {
    {
      const std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& thread : threads_) thread.join();
  }

  void Queue(std::size_t id, std::string file, bool full, double now) {
    {
      const std::lock_guard lock(mutex_);
      queue_.push_back({id, std::move(file), full, now});
    }
    wake_.notify_one();
  }

  std::optional<Decoded> Take(std::size_t id) {
    const std::lock_guard lock(mutex_);
    const auto found = ready_.find(id);
    if (found == ready_.end()) return std::nullopt;
    Decoded decoded = std::move(found->second.decoded);
    ready_.erase(found);
    return decoded;
  }

  bool IsBusy() const {
    const std::lock_guard lock(mutex_);
    return !queue_.empty() || working_ > 0;
  }

  void Finish() {
    std::unique_lock lock(mutex_);
    done_.wait(lock, [&] { return queue_.empty() && working_ == 0; });
  }

  // Lets go of what was asked for before `before` and not taken since, and gives the pictures it was made for.
  std::vector<std::size_t> DropAskedBefore(double before) {
    std::vector<std::size_t> dropped;
    const std::lock_guard lock(mutex_);
    std::erase_if(ready_, [&](const auto& entry) {
      if (entry.second.asked >= before) return false;
      dropped.push_back(entry.first);
      return true;
    });
    return dropped;
  }

 private:
  struct Request {
    std::size_t id;
    std::string file;
    bool full;
    double asked;
  };
  struct Result {
    Decoded decoded;
    double asked;
  };

  void Work() {
    std::unique_lock lock(mutex_);
    while (true) {
      wake_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
      if (stopping_) return;
      Request request = std::move(queue_.front());
      queue_.pop_front();
      ++working_;
      lock.unlock();
      Decoded decoded = Decode(request.file, request.full);
      lock.lock();
      ready_[request.id] = {std::move(decoded), request.asked};
      --working_;
      done_.notify_all();
    }
  }

  mutable std::mutex mutex_;
  std::condition_variable wake_;  // For the threads: work, or stop.
  std::condition_variable done_;  // For the main thread: a picture is decoded.
  std::deque<Request> queue_;
  int working_ = 0;
  std::unordered_map<std::size_t, Result> ready_;
  bool stopping_ = false;
  std::vector<std::thread> threads_;  // Last, so that they start after the rest is made.
};

struct Assets::Picture {
  struct Level {
    std::shared_ptr<Texture> texture;
    double lastUsed = 0;
    bool drawn = false;  // A copy made beside the one asked for may never be.
  };

  bool examined = false;
  bool decoding = false;  // On the decoding threads.
  PixelSize size{0, 0};   // Zero when missing.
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
  if (!picture.levels[level].texture) {
    if (picture.decoding) TakeDecoded(sprite, picture);
    if (picture.size.x == 0) return nullptr;
    if (!picture.levels[level].texture && !picture.decoding) Load(sprite, picture, level);
  }
  // The nearest level that is ready stands in while the right one is decoded.
  for (int distance = 0; distance < kLevelCount; ++distance) {
    for (const int nearby : {level - distance, level + distance}) {
      if (nearby < 0 || nearby >= kLevelCount || !picture.levels[nearby].texture) continue;
      picture.levels[nearby].lastUsed = now_;
      picture.levels[nearby].drawn = true;
      return picture.levels[nearby].texture;
    }
  }
  if (picture.decoding) ++missing_;
  return nullptr;
}

// Makes all the halved levels at once, so that a picture that grows on screen is not decoded again for each.
void Assets::Load(Sprite sprite, Picture& picture, int level) {
  if (!loadPixels_) {
    picture.levels[level].texture = std::make_shared<Texture>(picture.size);
    return;
  }
  const bool small = PixelCount(picture.size) <= kLargestPictureDecodedInFrame;
  if (!small || decodingThisFrame_ >= kDecodingSecondsPerFrame) {
    Queue(sprite, picture, level == 0);
    return;
  }
  const auto start = std::chrono::steady_clock::now();
  Decoded decoded = Decode(PictureFile(sprite), level == 0);
  decodingThisFrame_ += SecondsSince(start);
  Adopt(sprite, picture, decoded);
}

void Assets::Adopt(Sprite sprite, Picture& picture, Decoded& decoded) {
  if (decoded.broken) {
    LogWarning("Broken picture: {}", PictureFile(sprite));
    picture.size = {0, 0};
    return;
  }
  for (int i = 0; i < kLevelCount; ++i) {
    if (picture.levels[i].texture || decoded.levels[i].pixels.empty()) continue;
    picture.levels[i] = {std::make_shared<Texture>(std::move(decoded.levels[i]), decoded.opaqueAreas[i]), now_};
  }
}

void Assets::Queue(Sprite sprite, Picture& picture, bool full) {
  if (!decoder_) decoder_ = std::make_unique<Decoder>();
  decoder_->Queue(sprite.Id(), PictureFile(sprite), full, now_);
  picture.decoding = true;
}

void Assets::TakeDecoded(Sprite sprite, Picture& picture) {
  std::optional<Decoded> decoded = decoder_->Take(sprite.Id());
  if (!decoded) return;
  picture.decoding = false;
  Adopt(sprite, picture, *decoded);
}

void Assets::Prefetch(Sprite sprite) {
  if (!loadPixels_) return;
  Picture& picture = Lookup(sprite);
  if (PixelCount(picture.size) <= kLargestPictureDecodedInFrame || picture.decoding || IsReady(sprite)) return;
  Queue(sprite, picture, true);
  ahead_.push_back(sprite);
}

std::shared_ptr<Texture> Assets::NextTextureAhead(int windowWidth) {
  while (!ahead_.empty()) {
    const Sprite sprite = ahead_.front();
    Picture& picture = Lookup(sprite);
    if (picture.decoding) TakeDecoded(sprite, picture);
    if (picture.decoding) return nullptr;
    ahead_.erase(ahead_.begin());
    if (picture.size.x == 0) continue;
    const std::shared_ptr<Texture>& texture =
        picture.levels[LevelFor(static_cast<float>(windowWidth) / static_cast<float>(picture.size.x))].texture;
    if (texture) return texture;
  }
  return nullptr;
}

bool Assets::IsDecoding() const { return decoder_ && decoder_->IsBusy(); }

bool Assets::IsDecoding(Sprite sprite) const {
  return sprite.Id() < pictures_.size() && pictures_[sprite.Id()].decoding;
}

bool Assets::StillDecoding(Sprite sprite) {
  if (!IsDecoding(sprite)) return false;
  Picture& picture = pictures_[sprite.Id()];
  TakeDecoded(sprite, picture);
  return picture.decoding;
}

bool Assets::IsReady(Sprite sprite) const {
  return sprite.Id() < pictures_.size() &&
         std::ranges::any_of(pictures_[sprite.Id()].levels,
                             [](const Picture::Level& level) { return level.texture != nullptr; });
}

void Assets::FinishDecoding() {
  if (decoder_) decoder_->Finish();
}

void Assets::ReleaseUnused(double now) {
  now_ = now;
  decodingThisFrame_ = 0;
  missing_ = 0;
  if (decoder_) {
    for (const std::size_t id : decoder_->DropAskedBefore(now - kKeepUnusedSeconds)) pictures_[id].decoding = false;
  }
  for (Picture& picture : pictures_) {
    for (Picture::Level& level : picture.levels) {
      if (!level.texture || now - level.lastUsed < kKeepUnusedSeconds) continue;
      const bool small = PixelCount(level.texture->Size()) <= kSmallTexturePixels;
      if (!small || !level.drawn || now - level.lastUsed >= kKeepUnusedSmallSeconds) level = {};
    }
  }
}

}  // namespace lantern::engine
