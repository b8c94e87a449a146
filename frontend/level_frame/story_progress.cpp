#include "frontend/level_frame/story_progress.hpp"

#include <string>

#include "core/game_object.hpp"
#include "core/game_state.hpp"
#include "core/save_file.hpp"

namespace nevoria {

void winStoryLevel(const GameObject& level, int storyLevel) {
  if (storyLevel < kFirstStoryLevel || storyLevel > kLastStoryLevel) {
    level.engine().log().line("story progress: no story level " + std::to_string(storyLevel));
    return;
  }
  // Another window may have won further meanwhile: the rule looks at the
  // progress as it is stored now.
  level.vibrate(GameObject::kWinVibration);
  level.save().refresh();
  if (level.state().NivelModoHistoria < storyLevel) level.save().nivel_modo_historia(storyLevel);
}

}  // namespace nevoria
