#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"
#include "engine/sprite.h"

namespace lantern::engine {

class Texture;

// The files under the asset folder. Pictures are decoded when first drawn and let go when they have not been drawn for
// a while. A missing or broken picture is logged once and draws nothing.
class Assets {
 public:
  // Without `loadPixels` textures are blank and only the pictures' headers are read.
  Assets(std::string folder, bool loadPixels);
  ~Assets();

  // The full path of a file such as "data/ItemData.json".
  std::string PathOf(std::string_view relative) const;
  // Throws StartError when the file cannot be read.
  std::string ReadText(std::string_view relative) const;

  // The pictures of a folder under art/ whose files are named "<position>-<name>", each at its position. A position
  // without a file holds no picture.
  std::vector<Sprite> Sheet(std::string_view folder) const;
  // In the picture's pixels; zero when it is missing.
  Vec2 SizeOf(Sprite sprite);

  // The copy of the picture that looks best at `scale` window pixels per picture pixel, or null.
  std::shared_ptr<Texture> TextureOf(Sprite sprite, float scale);
  // Call once per drawn frame, with the time in seconds.
  void ReleaseUnused(double now);

 private:
  struct Picture;

  std::string PictureFile(Sprite sprite) const;
  Picture& Lookup(Sprite sprite);
  void Load(Sprite sprite, Picture& picture, int level);

  std::string folder_;
  bool loadPixels_;
  double now_ = 0;
  std::vector<Picture> pictures_;  // By Sprite::Id.
};

}  // namespace lantern::engine
