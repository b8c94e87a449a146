/*
 * Wraps each standard stream once, on first use, for all callers.
 */
#include "runtime/text_out.hpp"

namespace rt {

TextOut& standardOutput() {
  static FileOut out(stdout);
  return out;
}

TextOut& standardError() {
  static FileOut err(stderr);
  return err;
}

}  // namespace rt
