#pragma once

#include <string>

#include "engine/audio/audio_source.h"
#include "game/services/singleton.h"
#include "model/media_records.h"

namespace lantern::game {

// Plays the music of each view and the sound effects that the screens ask for by name.
class AudioManager : public Singleton<AudioManager> {
 public:
  // Loads the two sound lists. Throws `DataError`.
  AudioManager();

  void PlaySoundEffect(SoundName name);
  // Changes to the music of a view: "Prepare", "Battle" or "Story". Every request runs to its end: one made while
  // another waits out the pause between tracks does not cancel it.
  void PlayBGM(std::string_view sceneName, bool hasTransitionTime);
  // Fades the music out.
  void PlayAmbient();
  void SetMusicVolume(float decibels);
  void SetEffectVolume(float decibels);

  SoundName currentBGM() const { return currentBGM_; }

 private:
  void Start() override;
  Routine ChangeMusic(SoundName music, float transitionSeconds);

  SoundDetailsList_SO soundDetailsListData_;
  SceneSoundList_SO sceneSoundListData_;
  AudioSource BGMSource_;
  SoundName currentBGM_ = SoundName::None;
};

inline void PlaySound(SoundName name) { AudioManager::Instance()->PlaySoundEffect(name); }

}  // namespace lantern::game
