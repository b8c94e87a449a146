#pragma once
// Cookie night's fixed places and depths. A smaller depth is drawn in front.

namespace nevoria::cookie_night {

inline constexpr const char* kScene = "rCasa";
inline constexpr int kStoryLevel = 8;

/// Where Santa comes in (out of the fireplace) and where he flies toward.
inline constexpr double kEntranceX = 870, kEntranceY = 350;
inline constexpr double kFlightTowardX = 725, kFlightTowardY = 308;
/// Santa walks to a marker's x on this line.
inline constexpr double kMarkerLineY = 310;
/// The two light markers: by the tree (the gifts) and by the table (the cookies).
inline constexpr double kFirstMarkerX = 516, kFirstMarkerY = 310;
inline constexpr double kSecondMarkerX = 290, kSecondMarkerY = 275;
/// The places Santa's reach is tested at, one per marker.
inline constexpr double kGiftsPlaceX = 530, kCookiesPlaceX = 297, kPlacesY = 310;

// Depths: Santa and the markers at 0 (a marker, made after him, in front);
// the eating phase's buttons and prompt in front of Santa; the dimming
// screen, then the panels and their buttons.
inline constexpr double kEatingDepth = -2;
inline constexpr double kDimDepth = -1;
inline constexpr double kPanelDepth = -2;
inline constexpr double kPanelButtonDepth = -3;

}  // namespace nevoria::cookie_night
