// How the game's 900 × 506 view sits in a canvas of any size, as the
// program's Letterbox places it (runtime/backend/common/letterbox.cpp):
// scaled to fit whole, centred; the program fills the two spare sides
// (kSide in web_canvas.hpp).
export const VIEW_WIDTH = 900;
export const VIEW_HEIGHT = 506;

export function fit(outputWidth, outputHeight) {
  // A canvas shrunk to nothing keeps a usable, tiny scale.
  const width = Math.max(outputWidth, 1), height = Math.max(outputHeight, 1);
  const scale = Math.min(width / VIEW_WIDTH, height / VIEW_HEIGHT);
  return { scale, left: (width - VIEW_WIDTH * scale) / 2, top: (height - VIEW_HEIGHT * scale) / 2 };
}

// The canvas at the device's own pixels for a box of cssWidth × cssHeight
// at pixel ratio `ratio`, so a 3x screen gets 3x pixels.
export function devicePixels(cssWidth, cssHeight, ratio) {
  const r = ratio || 1;
  return [Math.max(1, Math.round(cssWidth * r)), Math.max(1, Math.round(cssHeight * r))];
}
