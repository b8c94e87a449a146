/*
 * Merges two save texts into one and reports which side has to be updated. The copy with the
 * higher revision is the base, and the other copy then adds larger progress numbers and owned
 * items. Comparing the result with the base, device settings left out, decides whether a new
 * revision is needed. This device's settings go in last.
 */
#include "core/cloud/save_merge.hpp"

#include <algorithm>
#include <array>
#include <cstring>

#include "core/save_file.hpp"
#include "runtime/services/ini.hpp"

namespace nevoria::cloud {

namespace {

constexpr const char* kStore = "store";
constexpr const char* kBalance = "balance";

struct KeyName {
  const char* section;
  const char* key;
};
// Progress that only grows in play: the larger value of either copy stands.
constexpr std::array kLargerWins = {
    KeyName{kStore, kBalance},
    KeyName{"story", "level"},
    KeyName{"xtreme", "score"},
};

std::optional<double> revision(const rt::IniDocument& doc) {
  return doc.number("cloud", "version");
}

// A key missing from `other` changes nothing, and one missing from `out` is taken over. With 120
// against 80, `out` ends at 120.
void keepLarger(const rt::IniDocument& other, rt::IniDocument& out, const char* section, const char* key) {
  const std::optional<double> theirs = other.number(section, key);
  if (!theirs) return;
  const std::optional<double> ours = out.number(section, key);
  if (!ours || *theirs > *ours) out.setNumber(section, key, *theirs);
}

// Zero counts as not owned, like a missing key. An item gained from the other copy is written as
// 1, whatever number stood there.
void keepOwned(const rt::IniDocument& other, rt::IniDocument& out, const char* key) {
  const std::optional<double> theirs = other.number(kStore, key);
  if (!theirs || *theirs == 0) return;
  const std::optional<double> ours = out.number(kStore, key);
  if (!ours || *ours == 0) out.setNumber(kStore, key, 1);
}

// The device's own settings, kept from this device's copy whatever wins.
constexpr const char* kPreferences = "preferences";

// Only keys present in `mine` are written, so a preference that just the winner has stays in the
// result.
void keepOwnSettings(const rt::IniDocument& mine, rt::IniDocument& out) {
  for (const rt::IniDocument::Entry& e : mine.entries()) {
    if (e.section != kPreferences) continue;
    // A quoted value is copied as text even when it looks like a number, so it keeps its kind.
    const std::optional<double> number = e.quoted ? std::nullopt : mine.number(e.section, e.key);
    if (number) {
      out.setNumber(e.section, e.key, *number);
    } else {
      out.setText(e.section, e.key, e.value);
    }
  }
}

// A save's text without the device's settings: what two devices share.
std::string shared(const rt::IniDocument& doc) {
  // Every value is stored as text here, so the result serves for comparing with another such text,
  // not as a save.
  rt::IniDocument out;
  for (const rt::IniDocument::Entry& e : doc.entries()) {
    if (e.section != kPreferences) out.setText(e.section, e.key, e.value);
  }
  return out.serialize();
}

}  // namespace

std::optional<double> saveRevision(std::string_view text) {
  return revision(rt::IniDocument::parse(text));
}

MergedSave mergeSaves(std::string_view local, std::string_view remote) {
  const rt::IniDocument mine = rt::IniDocument::parse(local);
  const rt::IniDocument theirs = rt::IniDocument::parse(remote);
  MergedSave m;
  const std::optional<double> theirRevision = revision(theirs);
  if (!theirRevision) {
    m.text = std::string(local);
    m.version = revision(mine).value_or(0);
    m.changesRemote = true;
    m.remoteUnreadable = true;
    return m;
  }
  const double myRevision = revision(mine).value_or(0);
  // A local copy with no revision counts as 0, so a remote at 0 only ties and the local one
  // stands.
  const bool theirsWin = *theirRevision > myRevision;
  const rt::IniDocument& winner = theirsWin ? theirs : mine;
  const rt::IniDocument& other = theirsWin ? mine : theirs;

  rt::IniDocument out = winner;
  for (const KeyName& k : kLargerWins) keepLarger(other, out, k.section, k.key);
  for (const SavedKeyName& k : savedKeyNames()) {
    if (std::strcmp(k.section, kStore) == 0 && std::strcmp(k.key, kBalance) != 0)
      keepOwned(other, out, k.key);
  }

  if (shared(out) == shared(winner)) {
    m.version = theirsWin ? *theirRevision : myRevision;
  } else {
    // With revisions 4 and 6 and something added from the older copy, the result is 7, above both.
    m.version = std::max(myRevision, *theirRevision) + 1;
    out.setNumber("cloud", "version", m.version);
  }
  keepOwnSettings(mine, out);
  m.text = out.serialize();
  // Compared with the local copy parsed and written out again, not with the raw text, so both
  // sides have the same layout.
  m.changesLocal = m.text != mine.serialize();
  m.changesRemote = shared(out) != shared(theirs);
  return m;
}

}  // namespace nevoria::cloud
