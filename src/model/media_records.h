#pragma once

// The tables that say what the game reads out and plays: texts and sounds.

#include <string>
#include <vector>

#include "model/enums.h"

namespace lantern {

struct LanguageItem {
  int Id = 0;
  std::string ChineseSimplified;
  std::string English;

  LANTERN_FIELDS(LanguageItem, Id, ChineseSimplified, English)
};

struct LocalizationData_SO {
  std::vector<LanguageItem> LanguageData;

  LANTERN_FIELDS(LocalizationData_SO, LanguageData)
};

struct SoundDetails {
  SoundName soundName = SoundName::None;
  std::string soundClip;
  float soundPitchMin = 0.8f;
  float soundPitchMax = 1.2f;
  float soundVolume = 0.2f;

  LANTERN_FIELDS(SoundDetails, soundName, soundClip, soundPitchMin, soundPitchMax, soundVolume)
};

struct SoundDetailsList_SO {
  std::vector<SoundDetails> soundDetailsList;

  // The first record of that name, or null.
  const SoundDetails* GetSoundDetails(SoundName name) const {
    for (const SoundDetails& details : soundDetailsList) {
      if (details.soundName == name) return &details;
    }
    return nullptr;
  }

  LANTERN_FIELDS(SoundDetailsList_SO, soundDetailsList)
};

struct SceneSoundItem {
  std::string sceneName;
  SoundName music = SoundName::None;

  LANTERN_FIELDS(SceneSoundItem, sceneName, music)
};

struct SceneSoundList_SO {
  std::vector<SceneSoundItem> sceneSoundList;

  // The first item of that view, or null.
  const SceneSoundItem* GetSceneItem(std::string_view sceneName) const {
    for (const SceneSoundItem& item : sceneSoundList) {
      if (item.sceneName == sceneName) return &item;
    }
    return nullptr;
  }

  LANTERN_FIELDS(SceneSoundList_SO, sceneSoundList)
};

}  // namespace lantern
