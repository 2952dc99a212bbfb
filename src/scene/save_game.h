// The saved-game writer: version 120, a 101-word header, the progress record, the 512 event
// flags and one block of placement states for every area whose group keeps them.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

class Area;

namespace save {

// 1 "saves.tdx", 2 "save%02d.tdx", 3 "savef%d.tdx", 4 "demo%02d.tdx"; empty for another kind.
std::string SaveFileName(int32_t kind, int32_t slot);
// The user-data folder followed by the file name of the kind.
std::string BuildSavePath(int32_t kind, int32_t slot);
// One area's block after its id: the counts (characters, items, gimmicks), then the records of
// characters, gimmicks and items, 48 bytes each.
void WritePlacementStates(const Area& area, std::vector<uint8_t>& out);
// The whole file as the writer produces it, from the running game.
std::vector<uint8_t> BuildSaveBytes(int32_t headerValue);

}  // namespace save

// Writes the file whole or not at all; a file that cannot be written keeps the old one and ends
// the program with the message that the folder cannot be written to.
void SaveGame(int32_t kind, int32_t slot, int32_t headerValue);
