#pragma once
// SaveFile: config.ini and the operations that write GameState through to
// it. Each operation is one open–write–close of the file (one session of the
// save store, which rewrites the file atomically at its close, under the
// data folder's lock), so the file matches the record after every operation.
// There is no other save step. Another copy of the game (a second window, a
// second tab) may write the file between two operations: each operation
// first takes what that copy stored into GameState and then applies its own
// change to it, so coins add to the stored balance and nothing is lost.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "runtime/services/calendar.hpp"
#include "runtime/services/ini.hpp"

namespace rt {
class Engine;
class IniFile;
}  // namespace rt

namespace nevoria {

struct GameState;

/// The date text form of `rewards` / `lastopen`: day, month and four-digit
/// year, each followed by "/", without leading zeros (5 January 2020 is
/// "5/1/2020/").
std::string dateText(const rt::DateTime& date);

/// A date text split as the daily-reward roll splits it: the characters
/// before the first, second and third "/" become day, month and year; what
/// follows the third "/" is dropped.
struct DateTextPieces {
  std::string day;
  std::string month;
  std::string year;
  int slashes = 0;  // slashes seen, up to 3

  /// The pieces run together, as the "fecha=" log line shows them.
  [[nodiscard]] std::string joined() const { return day + month + year; }
  /// 00:00:00 of the date the pieces name; nothing when a piece is missing,
  /// is not a whole number of digits, or the day does not exist.
  [[nodiscard]] std::optional<rt::DateTime> date() const;
};
DateTextPieces splitDateText(const std::string& text);

/// The section and key of every saved field, in the order the loader visits them.
struct SavedKeyName {
  const char* section;
  const char* key;
  bool number = true;  // read as a number (false: as text)
};
std::vector<SavedKeyName> savedKeyNames();

/// Coins of a daily-reward streak day (5 per day, days 1 to 5; a day outside
/// them, from an edited file, counts as the nearest of them).
double rewardCoins(double day);

class SaveFile {
 public:
  static constexpr const char* kFileName = "config.ini";
  /// Every number read from the file is held within ±this: nine digits, far
  /// beyond anything play reaches, so an edited file never draws a number
  /// wider than the screen.
  static constexpr double kLargestNumber = 999999999;

  SaveFile(GameState& state, rt::Engine& engine) : state_(state), engine_(engine) {}

  /// The loader: visits every key in file order; a missing key (or a number
  /// key that holds no number) gets its default, written at once; a present
  /// key is read by its read rule. Revision not raised. The first time, it
  /// also clears away what an interrupted save left. When the file is there
  /// but cannot be read, the game plays on from the defaults and the first
  /// operation that can read the file again reads it in before its own steps.
  void carga_configuracion();

  // ---- The nine write-through operations ----

  /// Writes `preferences` / `language`. Revision not raised.
  void cambiar_idioma();
  /// Writes `preferences` / `sound` (1 when sound is on, else 0). Revision not raised.
  void cambiar_sonido();
  /// Sets the flag the item code names and writes it as 1 (an unknown code
  /// sets nothing), then lowers the balance by `price` and writes it. Raised.
  void compras(const std::string& item, double price);
  /// Adds `amount` to the balance and writes it (also for 0). Raised.
  void obtiene_monedas(double amount);
  /// Writes the best Xtreme score (the caller has set it). Raised.
  void puntos_trineo_extremo();
  /// Sets and writes the story progress. Raised.
  void nivel_modo_historia(double level);
  /// Sets and writes Santa's suit. Raised.
  void cambia_skin_santa(double n);
  /// Sets and writes Santa's sleigh. Raised.
  void cambia_skin_trineo(double n);
  /// Sets and writes the racing sleigh. Raised.
  void cambia_skin_carreras(double n);

  // ---- The two reward writes ----

  /// The daily-reward roll (start-up): on the first opening of a new
  /// calendar day, moves the streak on and leaves the day's reward pending.
  void recompensa_diaria();
  /// The reward dialog's write: the day's reward is given. Revision not raised.
  void recompensa_cobrada();

  /// Takes into GameState what another copy of the game stored since this
  /// one last read or wrote the file; writes nothing unless a key is gone.
  void refresh();

 private:
  /// Raises the revision; the last write of an operation before it closes.
  void raiseRevision(rt::IniFile& file);
  /// One open–write–close of the file around an operation's steps.
  void session(const std::function<void(rt::IniFile&)>& steps);
  /// The loader's visit of every key.
  void readKeys(rt::IniFile& file);
  /// Reads the keys another copy changed since `seen_` into GameState.
  void takeChanges(rt::IniFile& file);
  /// Closes the session and keeps what the file now holds as far as this
  /// copy knows: the written document, or `found` when the rewrite failed.
  void remember(rt::IniFile& file, rt::IniDocument found);
  /// The daily-reward roll's steps.
  void roll(rt::IniFile& file);
  [[nodiscard]] rt::DateTime now() const;

  GameState& state_;
  rt::Engine& engine_;
  bool swept_ = false;                   // stale temporary files removed
  bool behind_ = false;                  // the loader could not read the file: memory holds defaults
  std::optional<rt::IniDocument> seen_;  // the file as this copy last read or wrote it
};

}  // namespace nevoria
