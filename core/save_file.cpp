#include "core/save_file.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "core/game_state.hpp"
#include "runtime/engine.hpp"
#include "runtime/number_text.hpp"
#include "runtime/services/ini.hpp"

namespace nevoria {

namespace {

// How the loader reads a present key.
enum class ReadRule {
  Number,  // as a number, unchanged
  Flag,    // as a number: 0 gives 0, any other number 1
  Text,    // as text, unchanged
};

// A text default that is only known at start-up.
enum class TextDefault { None, Today, DeviceLanguage };

struct SavedKey {
  const char* section;
  const char* key;
  ReadRule rule;
  double GameState::*number;
  std::string GameState::*text;
  double numberDefault;
  TextDefault textDefault;
};

constexpr SavedKey numberKey(const char* s, const char* k, double GameState::*f, double def) {
  return {s, k, ReadRule::Number, f, nullptr, def, TextDefault::None};
}
constexpr SavedKey flagKey(const char* s, const char* k, double GameState::*f, double def) {
  return {s, k, ReadRule::Flag, f, nullptr, def, TextDefault::None};
}
constexpr SavedKey textKey(const char* s, const char* k, std::string GameState::*f, TextDefault def) {
  return {s, k, ReadRule::Text, nullptr, f, 0, def};
}

constexpr const char* kCloud = "cloud";
constexpr const char* kRewards = "rewards";
constexpr const char* kPreferences = "preferences";
constexpr const char* kStory = "story";
constexpr const char* kXtreme = "xtreme";
constexpr const char* kSuit = "suit";
constexpr const char* kRacing = "racing";
constexpr const char* kStore = "store";

constexpr double kStartingBalance = 80;
constexpr double kFirstStreakDay = 1;
constexpr double kLastStreakDay = 5;
constexpr double kCoinsPerStreakDay = 5;

// The keys in the order the loader visits them (which is also the order a
// fresh file lists them in).
constexpr std::array kSavedKeys = {
    numberKey(kCloud, "version", &GameState::VERSION, 0),
    textKey(kRewards, "lastopen", &GameState::LastOpen, TextDefault::Today),
    numberKey(kRewards, "day", &GameState::RewardDay, kFirstStreakDay),
    flagKey(kRewards, "collected", &GameState::RewardCollected, 1),
    flagKey(kPreferences, "sound", &GameState::SOUND, 1),
    textKey(kPreferences, "language", &GameState::LANGUAGE, TextDefault::DeviceLanguage),
    numberKey(kStory, "level", &GameState::NivelModoHistoria, 0),
    numberKey(kXtreme, "score", &GameState::MejorPuntaje, 0),
    numberKey(kXtreme, "skin_trineos", &GameState::TrineoSanta, 0),
    numberKey(kSuit, "color", &GameState::TrajeSanta, 0),
    numberKey(kRacing, "skin", &GameState::TrineoCarreras, 0),
    numberKey(kStore, "balance", &GameState::Balance, kStartingBalance),
    flagKey(kStore, "no_ads", &GameState::NoAds, 0),
    flagKey(kStore, "levels", &GameState::Niveles, 0),
    flagKey(kStore, "santa_cup", &GameState::SantaCup, 0),
    flagKey(kStore, "trineo_santa_ice", &GameState::TrineoSantaIce, 0),
    flagKey(kStore, "trineo_santa_frozen", &GameState::TrineoSantaFrozen, 0),
    flagKey(kStore, "carreras_santa_ice", &GameState::CarrerasSantaIce, 0),
    flagKey(kStore, "carreras_santa_frozen", &GameState::CarrerasSantaFrozen, 0),
    flagKey(kStore, "carreras_duende_reno_ice", &GameState::CarrerasDuendeRenoIce, 0),
    flagKey(kStore, "carreras_duende_ice", &GameState::CarrerasDuendeIce, 0),
    flagKey(kStore, "carreras_duende_dos_ice", &GameState::CarrerasDuendeDosIce, 0),
    flagKey(kStore, "traje_santa_verde", &GameState::TrajeSantaVerde, 0),
    flagKey(kStore, "traje_santa_azul", &GameState::TrajeSantaAzul, 0),
    flagKey(kStore, "traje_santa_morado", &GameState::TrajeSantaMorado, 0),
    flagKey(kStore, "traje_santa_rosa", &GameState::TrajeSantaRosa, 0),
};

// The item codes of `compras`: the flag each one sets and its key.
struct Item {
  const char* code;
  double GameState::*flag;
  const char* key;
};

constexpr std::array kItems = {
    Item{"no_ads", &GameState::NoAds, "no_ads"},
    Item{"santa_cup", &GameState::SantaCup, "santa_cup"},
    Item{"all_levels", &GameState::Niveles, "levels"},
    Item{"santa_azul", &GameState::TrajeSantaAzul, "traje_santa_azul"},
    Item{"santa_verde", &GameState::TrajeSantaVerde, "traje_santa_verde"},
    Item{"santa_morado", &GameState::TrajeSantaMorado, "traje_santa_morado"},
    Item{"santa_rosa", &GameState::TrajeSantaRosa, "traje_santa_rosa"},
    Item{"trineo_ice", &GameState::TrineoSantaIce, "trineo_santa_ice"},
    Item{"trineo_frozen", &GameState::TrineoSantaFrozen, "trineo_santa_frozen"},
    Item{"carreras_ice", &GameState::CarrerasSantaIce, "carreras_santa_ice"},
    Item{"carreras_frozen", &GameState::CarrerasSantaFrozen, "carreras_santa_frozen"},
    Item{"duende_reno", &GameState::CarrerasDuendeRenoIce, "carreras_duende_reno_ice"},
    Item{"duende_ice", &GameState::CarrerasDuendeIce, "carreras_duende_ice"},
    Item{"duende_ice_s", &GameState::CarrerasDuendeDosIce, "carreras_duende_dos_ice"},
};

// A piece of a date text that reads as a whole number: digits only, not
// so many that the number could overflow.
std::optional<int> datePiece(const std::string& piece) {
  constexpr std::size_t kMaxDigits = 9;
  if (piece.empty() || piece.size() > kMaxDigits) return std::nullopt;
  int value = 0;
  for (char c : piece) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

// Marks a number read where a number key holds no number (or nothing).
constexpr double kNoNumber = std::numeric_limits<double>::quiet_NaN();

// A number of the file, held within what the game can show.
double readNumber(const rt::IniFile& file, const char* section, const char* key, double fallback) {
  const double v = file.readReal(section, key, fallback);
  return std::isnan(v) ? v : std::clamp(v, -SaveFile::kLargestNumber, SaveFile::kLargestNumber);
}

// What a present key gives its field by the key's read rule; nothing when a
// number key holds no number (`balance=1,234`, `no_ads=yes`).
std::optional<double> readField(const rt::IniFile& file, const SavedKey& k) {
  const double read = readNumber(file, k.section, k.key, kNoNumber);
  if (std::isnan(read)) return std::nullopt;
  return k.rule == ReadRule::Flag ? (read == 0 ? 0 : 1) : read;
}

void writeField(rt::IniFile& file, const SavedKey& k, const GameState& state) {
  if (k.rule == ReadRule::Text) {
    file.writeString(k.section, k.key, state.*k.text);
  } else {
    file.writeReal(k.section, k.key, state.*k.number);
  }
}

}  // namespace

// ---- Date text ----------------------------------------------------------------

std::string dateText(const rt::DateTime& date) {
  return std::to_string(date.day) + "/" + std::to_string(date.month) + "/" + std::to_string(date.year) + "/";
}

DateTextPieces splitDateText(const std::string& text) {
  DateTextPieces p;
  std::string piece;
  for (char c : text) {
    if (p.slashes == 3) break;
    if (c != '/') {
      piece += c;
      continue;
    }
    std::string& target = p.slashes == 0 ? p.day : p.slashes == 1 ? p.month : p.year;
    target = piece;
    piece.clear();
    ++p.slashes;
  }
  return p;
}

std::optional<rt::DateTime> DateTextPieces::date() const {
  if (slashes < 3) return std::nullopt;
  auto d = datePiece(day);
  auto m = datePiece(month);
  auto y = datePiece(year);
  if (!d || !m || !y || !rt::isValidDate(*y, *m, *d)) return std::nullopt;
  return rt::DateTime{*y, *m, *d, 0, 0, 0};
}

std::vector<SavedKeyName> savedKeyNames() {
  std::vector<SavedKeyName> out;
  out.reserve(kSavedKeys.size());
  for (const SavedKey& k : kSavedKeys) out.push_back({k.section, k.key, k.rule != ReadRule::Text});
  return out;
}

double rewardCoins(double day) {
  const double d =
      std::isfinite(day) ? std::clamp(std::floor(day), kFirstStreakDay, kLastStreakDay) : kFirstStreakDay;
  return d * kCoinsPerStreakDay;
}

// ---- SaveFile -----------------------------------------------------------------

rt::DateTime SaveFile::now() const {
  return engine_.clock().now();
}

void SaveFile::raiseRevision(rt::IniFile& file) {
  state_.VERSION += 1;
  file.writeReal(kCloud, "version", state_.VERSION);
}

// The file as found at the start of a session, the session's steps, and
// what the file now holds as far as this copy knows: the written document
// when the rewrite went through, the one found when it did not (its writes
// stay in memory and are written again by later operations). A file that
// could not be read tells nothing.
void SaveFile::session(const std::function<void(rt::IniFile&)>& steps) {
  rt::IniFile file(engine_.store(), kFileName);
  if (!file.readable()) {
    steps(file);
    return;
  }
  if (behind_) {
    engine_.log().line(std::string(kFileName) + " can be read again: the saved game is read in");
    readKeys(file);
    behind_ = false;
  } else {
    takeChanges(file);
  }
  rt::IniDocument found = file.document();
  steps(file);
  remember(file, std::move(found));
}

void SaveFile::remember(rt::IniFile& file, rt::IniDocument found) {
  // A held store (a replay being watched) writes nothing: the file is as found.
  if (file.close() && !engine_.store().held()) {
    seen_ = file.document();
  } else {
    seen_ = std::move(found);
  }
}

void SaveFile::carga_configuracion() {
  rt::IniFile file(engine_.store(), kFileName);
  // Under the folder's lock no other copy's rewrite is in flight, so every
  // temporary file is one an interrupted save left.
  if (!swept_ && file.locked()) {
    engine_.store().removeStaleTemporaries(kFileName);
    swept_ = true;
  }
  readKeys(file);
  behind_ = !file.readable();
  if (behind_) return;
  remember(file, file.document());
}

void SaveFile::readKeys(rt::IniFile& file) {
  for (const SavedKey& k : kSavedKeys) {
    if (k.rule == ReadRule::Text) {
      std::string& field = state_.*k.text;
      if (file.exists(k.section, k.key)) {
        field = file.readString(k.section, k.key, "");
        continue;
      }
      field = k.textDefault == TextDefault::Today ? dateText(now()) : engine_.device().language;
      file.writeString(k.section, k.key, field);
      continue;
    }
    double& field = state_.*k.number;
    if (const std::optional<double> read = readField(file, k)) {
      field = *read;
      continue;
    }
    if (file.exists(k.section, k.key)) file.notUnderstood();
    field = k.numberDefault;
    file.writeReal(k.section, k.key, field);
  }
}

// Only the keys whose stored value differs from what this copy last saw:
// what this copy holds in memory alone (the cup's racer) stays. A changed
// key that is gone or holds no number keeps this copy's value, written back.
void SaveFile::takeChanges(rt::IniFile& file) {
  if (!seen_) return;
  const rt::IniDocument& stored = file.document();
  for (const SavedKey& k : kSavedKeys) {
    if (stored.sameValue(*seen_, k.section, k.key)) continue;
    if (k.rule == ReadRule::Text && file.exists(k.section, k.key)) {
      state_.*k.text = file.readString(k.section, k.key, "");
      continue;
    }
    if (k.rule != ReadRule::Text) {
      if (const std::optional<double> read = readField(file, k)) {
        state_.*k.number = *read;
        continue;
      }
      if (file.exists(k.section, k.key)) file.notUnderstood();
    }
    writeField(file, k, state_);
  }
}

void SaveFile::refresh() {
  session([](rt::IniFile& /*file*/) {});
}

// The language, the sound and the best score are set by the caller before
// the operation; a session that reads the saved game in must not undo that.
void SaveFile::cambiar_idioma() {
  const std::string chosen = state_.LANGUAGE;
  session([&](rt::IniFile& file) {
    state_.LANGUAGE = chosen;
    file.writeString(kPreferences, "language", state_.LANGUAGE);
  });
}

void SaveFile::cambiar_sonido() {
  const double chosen = state_.SOUND;
  session([&](rt::IniFile& file) {
    state_.SOUND = chosen;
    file.writeReal(kPreferences, "sound", state_.SOUND == 1 ? 1 : 0);
  });
}

void SaveFile::compras(const std::string& item, double price) {
  session([&](rt::IniFile& file) {
    for (const Item& i : kItems) {
      if (item != i.code) continue;
      state_.*i.flag = 1;
      file.writeReal(kStore, i.key, 1);
    }
    state_.Balance -= price;
    file.writeReal(kStore, "balance", state_.Balance);
    raiseRevision(file);
  });
}

void SaveFile::obtiene_monedas(double amount) {
  session([&](rt::IniFile& file) {
    state_.Balance += amount;
    file.writeReal(kStore, "balance", state_.Balance);
    raiseRevision(file);
  });
}

// A best score set while the file could not be read was measured against
// the defaults: the saved one may be better still.
void SaveFile::puntos_trineo_extremo() {
  const double best = state_.MejorPuntaje;
  session([&](rt::IniFile& file) {
    state_.MejorPuntaje = std::max(best, state_.MejorPuntaje);
    file.writeReal(kXtreme, "score", state_.MejorPuntaje);
    raiseRevision(file);
  });
}

void SaveFile::nivel_modo_historia(double level) {
  session([&](rt::IniFile& file) {
    state_.NivelModoHistoria = level;
    file.writeReal(kStory, "level", level);
    raiseRevision(file);
  });
}

void SaveFile::cambia_skin_santa(double n) {
  session([&](rt::IniFile& file) {
    state_.TrajeSanta = n;
    file.writeReal(kSuit, "color", n);
    raiseRevision(file);
  });
}

void SaveFile::cambia_skin_trineo(double n) {
  session([&](rt::IniFile& file) {
    state_.TrineoSanta = n;
    file.writeReal(kXtreme, "skin_trineos", n);
    raiseRevision(file);
  });
}

void SaveFile::cambia_skin_carreras(double n) {
  session([&](rt::IniFile& file) {
    state_.TrineoCarreras = n;
    file.writeReal(kRacing, "skin", n);
    raiseRevision(file);
  });
}

// The span is taken from 00:00 of the stored date, so it counts calendar
// days: the first opening on the day after the last roll (at any hour)
// continues the streak, one two or more calendar days later restarts it,
// further openings on the same day change nothing.
//
// Two cases the game itself never writes:
// - a stored date later than today (the device clock was set back): the
//   stored date becomes today, nothing is paid and the streak day is kept,
//   so the next calendar day rolls as usual. Keeping the future date would
//   lock the player out until the clock caught up with it; paying would pay
//   on every swing of the clock.
// - a text that does not name a date in the date text form (an edited or
//   broken file): counted like a long absence, the streak starts again at
//   day 1 with the day's reward pending. The roll then writes today's date
//   in the proper form, so this pays once, not on every start.
void SaveFile::recompensa_diaria() {
  session([&](rt::IniFile& file) { roll(file); });
}

void SaveFile::roll(rt::IniFile& file) {
  const rt::DateTime present = now();
  const std::string today = dateText(present);
  state_.LastOpen = file.readString(kRewards, "lastopen", today);

  const DateTextPieces pieces = splitDateText(state_.LastOpen);
  engine_.log().line("fecha=" + pieces.joined());
  const std::optional<rt::DateTime> stored = pieces.date();

  constexpr double kRestartSpan = 2;  // any span of 2 days or more restarts the streak
  double span = kRestartSpan;
  if (stored) {
    span = rt::spanDays(*stored, present);
    engine_.log().line("diferencia dias=" + rt::formatNumber(span));
  } else {
    engine_.log().line("lastopen is not a date (" + state_.LastOpen + "): the streak starts again");
  }

  if (span < 0) {
    engine_.log().line("lastopen lies after today: today counts as the last roll");
    state_.LastOpen = today;
    file.writeString(kRewards, "lastopen", state_.LastOpen);
    return;
  }
  if (span < 1) return;

  state_.LastOpen = today;
  state_.RewardDay = readNumber(file, kRewards, "day", kFirstStreakDay);
  if (span < 2) {
    if (state_.RewardDay < kLastStreakDay) state_.RewardDay += 1;
  } else {
    state_.RewardDay = kFirstStreakDay;
  }
  state_.RewardCollected = 0;
  file.writeReal(kRewards, "collected", 0);
  file.writeString(kRewards, "lastopen", state_.LastOpen);
  file.writeReal(kRewards, "day", state_.RewardDay);
  raiseRevision(file);
}

void SaveFile::recompensa_cobrada() {
  session([&](rt::IniFile& file) {
    state_.RewardCollected = 1;
    file.writeReal(kRewards, "collected", 1);
  });
}

}  // namespace nevoria
