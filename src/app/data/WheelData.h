#pragma once
// The prize wheel's section of the data file.
namespace app {

class DataReader;
struct GameData;

/// Reads "prizeWheel" (spin length, turns and pieces) into d.wheel; throws DataError.
void ReadWheel(const DataReader& r, GameData& d);

}  // namespace app
