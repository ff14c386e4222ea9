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
// a while. A large picture, or a small one once the frame has spent its share of time on decoding, is decoded on a
// thread of its own and draws nothing until it is ready, a few frames later. A missing or broken picture is logged once
// and draws nothing.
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

  // The copy of the picture that looks best at `scale` window pixels per picture pixel, or the nearest copy ready
  // while that one is decoded. Null while none is.
  std::shared_ptr<Texture> TextureOf(Sprite sprite, float scale);
  // Call once per drawn frame, with the time in seconds.
  void ReleaseUnused(double now);

  // Starts decoding a large picture that will soon be drawn. What is not drawn within a while is let go.
  void Prefetch(Sprite sprite);
  // Of the pictures asked for ahead, in turn, once decoded: the copy that a picture as wide as the window would draw,
  // so that its texture can be made before the frame that first draws it. Null while there is none to make.
  std::shared_ptr<Texture> NextTextureAhead(int windowWidth);
  // Whether pictures asked for are still being decoded.
  bool IsDecoding() const;
  // Waits until they are.
  void FinishDecoding();
  bool IsDecoding(Sprite sprite) const;
  // The same, once it has taken in the picture if its decoding is over, as a frame that drew it would.
  bool StillDecoding(Sprite sprite);
  // Whether some copy of the picture can be drawn without decoding it.
  bool IsReady(Sprite sprite) const;
  // How many pictures this frame has asked for and left out because they were still being decoded.
  int MissingCount() const { return missing_; }
  // For a graphic that drew a stand-in for those it asked for since the count was `count`.
  void StoodInSince(int count) { missing_ = count; }

 private:
  struct Picture;
  struct Decoded;
  class Decoder;

  // Touches nothing shared, so it runs on any thread.
  static Decoded Decode(const std::string& file, bool full);

  std::string PictureFile(Sprite sprite) const;
  Picture& Lookup(Sprite sprite);
  void Load(Sprite sprite, Picture& picture, int level);
  void Queue(Sprite sprite, Picture& picture, bool full);
  void TakeDecoded(Sprite sprite, Picture& picture);
  void Adopt(Sprite sprite, Picture& picture, Decoded& decoded);

  std::string folder_;
  bool loadPixels_;
  double now_ = 0;
  double decodingThisFrame_ = 0;      // Seconds, on this thread.
  int missing_ = 0;                   // This frame.
  std::vector<Picture> pictures_;     // By Sprite::Id.
  std::vector<Sprite> ahead_;         // Asked for ahead, oldest first.
  std::unique_ptr<Decoder> decoder_;  // Made when first needed.
};

}  // namespace lantern::engine
