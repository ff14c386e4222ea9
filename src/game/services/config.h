#pragma once

#include <string>

#include "model/enums.h"

namespace lantern::game {

// What a build chooses: assets/config.json, and over it the file given with --config.
struct Config {
  GamePlatform platform = GamePlatform::Steam;
  // Holds the save folder. Empty for the user's own data folder; empty still when the user has no home, and then there
  // is no save folder at all.
  std::string dataFolder;

  bool connectServer = true;
  std::string serverIp = "127.0.0.1";
  int serverPort = 8000;

  // Outside pages. An empty address opens nothing.
  std::string chatGroupLink;
  std::string feedbackLink;
  std::string tapStoreLink;
  std::string steamStoreLink;

  // The store's keys, which are never logged, and what its local stand-in answers.
  std::string tapClientId;
  std::string tapClientToken;
  std::string tapAccountName;
  std::string tapAccountUnionId;
  int tapComplianceCode = 500;
  // Seconds of allowed play after which the stand-in reports that play time is used up; 0 for no limit.
  int tapPlaySeconds = 0;

  // Developer switches.
  bool upLoadData = true;
  bool useLocalData = false;
  bool saveIntoLocalFile = false;
  bool clearUserData = false;
  bool clearTutorialFinish = false;
  bool clearFinishStory = false;
  bool showDebugInput = false;
  bool showDatabaseButton = false;
  bool showErrorLog = false;
  EventType testEventType = EventType::None;

  LANTERN_FIELDS(Config, platform, dataFolder, connectServer, serverIp, serverPort, chatGroupLink, feedbackLink,
                 tapStoreLink, steamStoreLink, tapClientId, tapClientToken, tapAccountName, tapAccountUnionId,
                 tapComplianceCode, tapPlaySeconds, upLoadData, useLocalData, saveIntoLocalFile, clearUserData,
                 clearTutorialFinish, clearFinishStory, showDebugInput, showDatabaseButton, showErrorLog, testEventType)
};

// `base`, with the keys that the file gives replaced. Throws `DataError` for a file that cannot be read, is larger
// than a configuration can be, or holds a key or value that the game does not know, such as an enumeration's number
// outside its members or a server address that is no IPv4 address. The error is one line of printable text: what it
// quotes from the file or the path has its control characters and broken UTF-8 escaped.
Config LoadConfig(const std::string& path, Config base = {});

}  // namespace lantern::game
