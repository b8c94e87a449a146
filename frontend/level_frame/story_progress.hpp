#pragma once
// The story-progress rule every won story level applies: winning level N
// (scene number N of the scene order, 1 to 10) raises the stored progress
// to N when it is lower. Progress only rises: replaying a lower level
// changes nothing and writes nothing.

namespace nevoria {

class GameObject;

inline constexpr int kFirstStoryLevel = 1;
inline constexpr int kLastStoryLevel = 10;

/// Applies the rule for story level `storyLevel`; `level` is the object of
/// the level that won (it reaches the game state and the save file).
/// A number outside 1 to 10 is logged and changes nothing.
void winStoryLevel(const GameObject& level, int storyLevel);

}  // namespace nevoria
