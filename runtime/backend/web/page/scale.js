// The size a picture is made at: the program's quarter-octave scale buckets
// (runtime/backend/common/draw_geometry.hpp), so a picture made ahead by the
// page is the one the program asks for.
export const BUCKETS_PER_OCTAVE = 4;
export const MIN_BUCKET = -16;
export const MAX_BUCKET = 12;
export const MAX_SIDE = 4096;
// A hair's tolerance, so that a scale of exactly a bucket is that bucket.
export const TOLERANCE = 1e-9;

// The bucket of a picture of natural size width × height drawn at `scale`:
// the smallest at least that large, within MAX_SIDE.
export function bucketOf(width, height, scale) {
  const s = scale > 0 && Number.isFinite(scale) ? scale : 1;
  let b = Math.ceil(Math.log2(s) * BUCKETS_PER_OCTAVE - TOLERANCE);
  b = Math.min(MAX_BUCKET, Math.max(MIN_BUCKET, b));
  while (b > MIN_BUCKET && Math.max(width, height) * 2 ** (b / BUCKETS_PER_OCTAVE) > MAX_SIDE) b--;
  return b || 0; // never -0
}

// The pixel size of that picture, at least one pixel a side.
export function bucketSize(width, height, scale) {
  const s = 2 ** (bucketOf(width, height, scale) / BUCKETS_PER_OCTAVE);
  return [Math.max(1, Math.round(width * s)), Math.max(1, Math.round(height * s))];
}
