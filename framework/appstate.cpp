#include "framework/appstate.h"

#include "platform/platform.h"

std::string GameName = BuildGameName();
int InGame = 0;
int GameStart = 0;
int DebugMode = 1;
int MouseInput = 0;
int AvailablePlayers = 4;
std::vector<std::string> AuxDrivers;
int GameMode = 1;
int PlayDay = 0;
int GameLevel = 0;
int GameFlags = 0;
int GameBadges = 16;

std::string WeekFolder() {
    return Right("000" + Str(GameWeek), 3) + "/";
}

std::string BuildGameName() {
    // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) on a literal
    // + temporary string here.
    std::string name = "#";
    name += Str(GameWeek);
    name += " : " + GameName1 + " " + GameName2;
    return name;
}
