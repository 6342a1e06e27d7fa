#pragma once
#include <string>

namespace varmex {

// Where the program keeps the files it writes. A portable installation (the executable's folder can be
// written) keeps them beside the executable; an installed one uses the user's own folders.
enum class UserFolder {
  Config,     // settings such as the chart settings
  Data,       // the program's own data: the recovery file, the user's profiles
  Documents,  // where the file dialogs start
};

// The executable's folder when it can be written, otherwise the user's folder of that kind (created when
// missing).
std::string writableFolder(UserFolder kind);
// The user's folder of that kind, whatever the executable's folder allows (created when missing).
std::string userFolder(UserFolder kind);
// True when files can be created in `folder`.
bool isWritableFolder(const std::string& folder);

}  // namespace varmex
