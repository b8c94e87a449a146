/*
 * Runs a game on deterministic services over a data folder, and can tear the program down and
 * build it again in the same process. The services and the seed are in place before makeProgram,
 * which hands them to a new engine and has the factory make the app on it. A restart takes the
 * same path after resetting what belonged to the ended program.
 */
#include "runtime/backend/headless/host.hpp"

#include "runtime/number_text.hpp"
#include "runtime/text_file.hpp"
#include "runtime/text_split.hpp"

namespace rt {

HeadlessHost::HeadlessHost(GameFactory factory, std::filesystem::path dataDir, const Manifest& manifest,
                           TextOut* logEcho)
    : factory_(std::move(factory)), dataDir_(std::move(dataDir)), manifest_(manifest) {
  openDataFolder(dataDir_, logEcho);
  manifest_.setLog(log.get());
  setSeed(0);
  makeProgram();
}

HeadlessHost::~HeadlessHost() {
  app_.reset();
  engine_.reset();
}

void HeadlessHost::setSeed(std::uint64_t seed) {
  seed_ = seed;
  random.seed(seed);
  random.pinClockSeed(seed);
}

void HeadlessHost::makeProgram() {
  engine_ = std::make_unique<Engine>(servicesOf(*this, audio), manifest_);
  app_ = factory_(*engine_);
}

void HeadlessHost::restartProgram() {
  // The app was made on a reference to the engine, so it must go first.
  app_.reset();
  engine_.reset();
  // What lives only as long as the program starts afresh.
  audio.stopAll();
  scores.clear();
  FakeAds::Mode mode = ads.mode();
  ads = FakeAds();
  ads.setMode(mode);
  setSeed(seed_);
  // The flag is read before its owner is replaced, then set on the new object.
  bool failing = notifications->failing();
  notifications = std::make_unique<Notifications>(dataDir_ / kNotificationsFile);
  notifications->setFailing(failing);
  makeProgram();
}

void loadSoundLengths(FakeAudio& audio, const std::filesystem::path& index) {
  const std::string text = readTextFile(index).value_or("");
  for (const std::string_view line : piecesEndedBy(text)) {
    if (line.empty() || line[0] == '#') continue;
    const std::vector<std::string> words = wordsOf(line);  // name, file, seconds
    if (words.size() < 3) continue;
    if (auto s = parseNumber(words[2])) audio.setLength(words[0], *s);
  }
}

}  // namespace rt
