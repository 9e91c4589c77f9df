#pragma once

// The game's shared singletons, gone between tests so each starts from the files alone. A
// fixture destroys the managers only it uses first, then calls reset(): the assets, the court,
// the helpers and the battle managers, then the catalogue and the archive they read.
namespace GameSingletons {
void reset();
}  // namespace GameSingletons
