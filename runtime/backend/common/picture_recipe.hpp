#pragma once
// How a backend makes the picture of an image from its manifest line: the
// attributes that say which plate carries it and where its words go, and
// the placeholder drawn for an image without art (a tinted box with a dark
// edge and the image's name).

#include <array>
#include <cstdint>
#include <string>

#include "runtime/types.hpp"

namespace rt {

class Log;
struct ImageInfo;

namespace placeholder {
inline constexpr std::uint8_t kAlpha = 215;
inline constexpr std::uint8_t kTintBase = 110;
inline constexpr double kEdge = 2;
inline constexpr int kNameSize = 14;
inline constexpr Colour kInk{20, 20, 28};
/// A steady tint from the name, so the same placeholder always looks the same.
Colour tint(const std::string& name);
}  // namespace placeholder

/// The art files that may draw a frame of an image, best first:
/// NAME_<frame>.svg for a frame, NAME.svg for a still; either stands in for
/// the other when only it exists.
std::array<std::string, 2> artFileNames(const std::string& name, int frame, int frames);
/// An attribute of the image's manifest line ("" when absent).
std::string imageAttr(const ImageInfo& image, const std::string& key);
/// Whether the image carries words (`label=1`).
bool carriesWords(const ImageInfo& image);
/// The art the image is drawn from: its `plate=`, else its own name.
std::string plateOf(const ImageInfo& image);
/// The box its words go in, in natural pixels: its `textbox=X,Y,W,H`, else
/// the whole image (a textbox that does not read is logged once).
Box wordsBox(const ImageInfo& image, Log* log);
/// The size its words start from: its `labelsize=`, else `fontSize`.
double wordsStartSize(const ImageInfo& image, double fontSize);

}  // namespace rt
